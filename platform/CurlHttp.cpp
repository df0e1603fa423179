#include "platform/CurlHttp.h"

#include "platform/Ascii.h"

#include <curl/curl.h>
#include <stdexcept>

namespace platform {

struct CurlHttp::Transfer {
    ~Transfer() {
        if (easy) {
            curl_easy_cleanup(easy);
        }
    }
    CURL* easy = nullptr;
    std::size_t cap = 0;
    bool overCap = false;
    bool badAddress = false;
    char detail[CURL_ERROR_SIZE] = {};
    std::shared_ptr<HttpResult> result = std::make_shared<HttpResult>();
};

std::size_t CurlHttp::receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (t.result->body.size() + bytes > t.cap) {
        t.overCap = true;
        return 0; // ends the transfer
    }
    t.result->body.append(data, bytes);
    return bytes;
}

CurlHttp::CurlHttp(Scheduler& scheduler, Options options)
    : options_(std::move(options)), driver_(scheduler, *this) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK || !(multi_ = curl_multi_init())) {
        throw std::runtime_error("the HTTP client (libcurl) cannot start");
    }
}

CurlHttp::~CurlHttp() {
    for (auto& [easy, transfer] : transfers_) {
        curl_multi_remove_handle(multi_, transfer->easy);
        transfer->result->error = "cancelled: the HTTP client was closed";
        transfer->result->body.clear();
        transfer->result->done = true;
    }
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

std::unique_ptr<CurlHttp::Transfer> CurlHttp::prepare(std::string_view url, Kind kind) const {
    auto t = std::make_unique<Transfer>();
    t->cap = maxBytes(kind);
    const bool secure = Ascii::startsWithNoCase(url, "https://");
    if (!secure && !Ascii::startsWithNoCase(url, "http://")) {
        t->badAddress = true;
        return t;
    }
    t->easy = curl_easy_init();
    if (!t->easy) {
        t->badAddress = true;
        return t;
    }
    CURL* e = t->easy;
    const std::string address(url);
    curl_easy_setopt(e, CURLOPT_URL, address.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Once on https, a redirect may not drop to plain http.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, options_.maxRedirects);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, options_.totalTimeoutMs);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caFile.empty()) {
        curl_easy_setopt(e, CURLOPT_CAINFO, options_.caFile.c_str());
    }
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->cap));
    curl_easy_setopt(e, CURLOPT_USERAGENT, "chan");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlHttp::receive);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->detail);
    return t;
}

void CurlHttp::settle(Transfer& t, int code) {
    HttpResult& r = *t.result;
    r.done = true;
    if (t.badAddress) {
        r.error = "not an http: or https: address";
        return;
    }
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    if (t.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "the response is larger than " + std::to_string(t.cap) + " bytes";
    } else if (code != CURLE_OK) {
        r.error = curl_easy_strerror(static_cast<CURLcode>(code));
        if (t.detail[0] != '\0') {
            r.error += std::string(": ") + t.detail;
        }
    } else if (status < 200 || status > 299) {
        r.error = "HTTP status " + std::to_string(status);
    }
    if (!r.error.empty()) {
        r.body.clear();
    }
}

std::shared_ptr<const HttpResult> CurlHttp::start(std::string_view url, Kind kind) {
    std::unique_ptr<Transfer> t = prepare(url, kind);
    if (t->badAddress || curl_multi_add_handle(multi_, t->easy) != CURLM_OK) {
        t->badAddress = true;
        settle(*t, CURLE_OK);
        return t->result;
    }
    std::shared_ptr<const HttpResult> result = t->result;
    transfers_.emplace(t->easy, std::move(t));
    driver_.requestFrames(true);
    return result;
}

HttpResult CurlHttp::fetch(std::string_view url, Kind kind) {
    std::unique_ptr<Transfer> t = prepare(url, kind);
    const CURLcode code = t->badAddress ? CURLE_OK : curl_easy_perform(t->easy);
    settle(*t, code);
    return *t->result;
}

void CurlHttp::poll(int waitMs) {
    if (transfers_.empty()) {
        return;
    }
    int running = 0;
    curl_multi_perform(multi_, &running);
    if (waitMs > 0 && running > 0) {
        curl_multi_poll(multi_, nullptr, 0, waitMs, nullptr);
        curl_multi_perform(multi_, &running);
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        const auto it = transfers_.find(message->easy_handle);
        if (it == transfers_.end()) {
            continue;
        }
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(multi_, it->second->easy);
        settle(*it->second, code);
        transfers_.erase(it);
    }
    if (transfers_.empty()) {
        driver_.requestFrames(false);
    }
}

} // namespace platform

#include "platform/CurlHttp.h"

#include "platform/Ascii.h"

#include <stdexcept>

namespace platform {

struct CurlHttp::Transfer {
    explicit Transfer(const CurlLibrary& library) : curl(library) {}
    ~Transfer() {
        if (easy) {
            curl.easyCleanup(easy);
        }
    }
    const CurlLibrary& curl;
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
    : options_(std::move(options)), curl_(CurlLibrary::load(options_.library)),
      driver_(scheduler, *this) {
    if (curl_->globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        throw std::runtime_error("the HTTP client (libcurl) cannot start");
    }
    if (!(multi_ = curl_->multiInit())) {
        curl_->globalCleanup();
        throw std::runtime_error("the HTTP client (libcurl) cannot start");
    }
}

CurlHttp::~CurlHttp() {
    for (auto& [easy, transfer] : transfers_) {
        curl_->multiRemoveHandle(multi_, transfer->easy);
        transfer->result->error = "cancelled: the HTTP client was closed";
        transfer->result->body.clear();
        transfer->result->done = true;
    }
    transfers_.clear();
    curl_->multiCleanup(multi_);
    curl_->globalCleanup();
}

std::unique_ptr<CurlHttp::Transfer> CurlHttp::prepare(std::string_view url, Kind kind) const {
    auto t = std::make_unique<Transfer>(*curl_);
    t->cap = maxBytes(kind);
    const bool secure = Ascii::startsWithNoCase(url, "https://");
    if (!secure && !Ascii::startsWithNoCase(url, "http://")) {
        t->badAddress = true;
        return t;
    }
    t->easy = curl_->easyInit();
    if (!t->easy) {
        t->badAddress = true;
        return t;
    }
    CURL* e = t->easy;
    const std::string address(url);
    curl_->easySetopt(e, CURLOPT_URL, address.c_str());
    curl_->easySetopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Once on https, a redirect may not drop to plain http.
    curl_->easySetopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_->easySetopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_->easySetopt(e, CURLOPT_MAXREDIRS, options_.maxRedirects);
    curl_->easySetopt(e, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
    curl_->easySetopt(e, CURLOPT_TIMEOUT_MS, options_.totalTimeoutMs);
    curl_->easySetopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_->easySetopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caFile.empty()) {
        curl_->easySetopt(e, CURLOPT_CAINFO, options_.caFile.c_str());
    }
    curl_->easySetopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_->easySetopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->cap));
    curl_->easySetopt(e, CURLOPT_USERAGENT, "chan");
    curl_->easySetopt(e, CURLOPT_WRITEFUNCTION, &CurlHttp::receive);
    curl_->easySetopt(e, CURLOPT_WRITEDATA, t.get());
    curl_->easySetopt(e, CURLOPT_ERRORBUFFER, t->detail);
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
    t.curl.easyGetinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    if (t.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "the response is larger than " + std::to_string(t.cap) + " bytes";
    } else if (code != CURLE_OK) {
        r.error = t.curl.easyStrerror(static_cast<CURLcode>(code));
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
    if (t->badAddress || curl_->multiAddHandle(multi_, t->easy) != CURLM_OK) {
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
    const CURLcode code = t->badAddress ? CURLE_OK : curl_->easyPerform(t->easy);
    settle(*t, code);
    return *t->result;
}

void CurlHttp::poll(int waitMs) {
    if (transfers_.empty()) {
        return;
    }
    int running = 0;
    curl_->multiPerform(multi_, &running);
    if (waitMs > 0 && running > 0) {
        curl_->multiPoll(multi_, nullptr, 0, waitMs, nullptr);
        curl_->multiPerform(multi_, &running);
    }
    int left = 0;
    while (CURLMsg* message = curl_->multiInfoRead(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        const auto it = transfers_.find(message->easy_handle);
        if (it == transfers_.end()) {
            continue;
        }
        const CURLcode code = message->data.result;
        curl_->multiRemoveHandle(multi_, it->second->easy);
        settle(*it->second, code);
        transfers_.erase(it);
    }
    if (transfers_.empty()) {
        driver_.requestFrames(false);
    }
}

} // namespace platform

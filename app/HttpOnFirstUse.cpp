#include "app/HttpOnFirstUse.h"

#include <exception>

namespace chan {

std::shared_ptr<const platform::HttpResult> HttpOnFirstUse::start(std::string_view url, Kind kind) {
    if (platform::Http* http = client()) {
        return http->start(url, kind);
    }
    return std::make_shared<const platform::HttpResult>(failed());
}

platform::HttpResult HttpOnFirstUse::fetch(std::string_view url, Kind kind) {
    platform::Http* http = client();
    return http ? http->fetch(url, kind) : failed();
}

platform::Http* HttpOnFirstUse::client() {
    if (!client_ && error_.empty()) {
        try {
            client_ = make_();
        } catch (const std::exception& e) {
            error_ = e.what();
        }
        if (!client_ && error_.empty()) {
            error_ = "no HTTP client";
        }
        if (!client_ && log_) {
            log_->error("no downloads this session: " + error_);
        }
    }
    return client_.get();
}

platform::HttpResult HttpOnFirstUse::failed() const {
    platform::HttpResult result;
    result.done = true;
    result.error = error_;
    return result;
}

} // namespace chan

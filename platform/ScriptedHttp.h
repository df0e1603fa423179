#pragma once

#include "platform/Http.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Test double: downloads stay pending until the test settles them (finish, fail), so timing
// cases run in virtual time; answers set ahead with answer() settle a download as it starts and
// serve fetch(). Keeps every address asked for.
class ScriptedHttp final : public Http {
public:
    std::shared_ptr<const HttpResult> start(std::string_view url, Kind kind) override {
        requested_.emplace_back(url);
        auto result = std::make_shared<HttpResult>();
        if (const auto it = answers_.find(std::string(url)); it != answers_.end()) {
            *result = settle(it->second, kind);
        } else {
            pending_.emplace_back(std::string(url), kind, result);
        }
        return result;
    }
    HttpResult fetch(std::string_view url, Kind kind) override {
        requested_.emplace_back(url);
        const auto it = answers_.find(std::string(url));
        return it == answers_.end() ? HttpResult{true, 0, {}, "no answer scripted"}
                                    : settle(it->second, kind);
    }

    // Every later download of url gets this status and body (an error for a status outside
    // 2xx, or for a body over the kind's cap).
    void answer(std::string url, long status, std::string body) {
        answers_[std::move(url)] = HttpResult{true, status, std::move(body), {}};
    }
    // Every later download of url fails with no response.
    void refuse(std::string url, std::string error) {
        answers_[std::move(url)] = HttpResult{true, 0, {}, std::move(error)};
    }

    // Settles the oldest pending download of url; false when none is pending.
    bool finish(std::string_view url, long status, std::string body) {
        return settlePending(url, HttpResult{true, status, std::move(body), {}});
    }
    bool fail(std::string_view url, std::string error) {
        return settlePending(url, HttpResult{true, 0, {}, std::move(error)});
    }

    const std::vector<std::string>& requested() const { return requested_; }
    std::size_t pending() const { return pending_.size(); }

private:
    struct Pending {
        Pending(std::string u, Kind k, std::shared_ptr<HttpResult> r)
            : url(std::move(u)), kind(k), result(std::move(r)) {}
        std::string url;
        Kind kind;
        std::shared_ptr<HttpResult> result;
    };

    static HttpResult settle(HttpResult r, Kind kind) {
        if (!r.error.empty()) {
            return r;
        }
        if (r.status < 200 || r.status > 299) {
            r.error = "HTTP status " + std::to_string(r.status);
            r.body.clear();
        } else if (r.body.size() > maxBytes(kind)) {
            r.error = "the response is larger than " + std::to_string(maxBytes(kind)) + " bytes";
            r.body.clear();
        }
        return r;
    }
    bool settlePending(std::string_view url, HttpResult r) {
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            if (it->url == url) {
                *it->result = settle(std::move(r), it->kind);
                pending_.erase(it);
                return true;
            }
        }
        return false;
    }

    std::map<std::string, HttpResult> answers_;
    std::vector<Pending> pending_;
    std::vector<std::string> requested_;
};

} // namespace platform

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// What a download reports: polled by the game each frame (done), then read once.
struct HttpResult {
    bool done = false;
    // The response's status code; 0 when no response came.
    long status = 0;
    std::string body;
    // Empty on success (a response with a 2xx status); otherwise why the download failed.
    std::string error;
};

// The host's HTTP client: downloads started and then polled (the game's loop never waits), and a
// blocking read for helpers written that way. Every download has a size cap by its kind; a
// body over it fails. Addresses are http: or https:, nothing else.
class Http {
public:
    enum class Kind { Page, Document, Picture };

    // The most a body of each kind may hold.
    static constexpr std::size_t maxBytes(Kind kind) {
        switch (kind) {
        case Kind::Page:
            return 64 * 1024;
        case Kind::Document:
            return 256 * 1024;
        case Kind::Picture:
            return 2 * 1024 * 1024;
        }
        return 0;
    }

    virtual ~Http() = default;

    // Starts a download; the result is filled in on the main thread, never before start returns
    // unless it could not even start (then it is done with an error at once).
    virtual std::shared_ptr<const HttpResult> start(std::string_view url, Kind kind) = 0;
    // Downloads at once, blocking the caller until the response arrives or fails.
    virtual HttpResult fetch(std::string_view url, Kind kind) = 0;
};

// The condition of co_await until() that holds once a download has ended. It keeps no share of
// the result: the waiting sequence keeps its own.
inline std::function<bool()> finished(const std::shared_ptr<const HttpResult>& download) {
    const HttpResult* result = download.get();
    return [result] { return result->done; };
}

} // namespace platform

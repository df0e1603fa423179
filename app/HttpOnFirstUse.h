#pragma once

#include "platform/Http.h"
#include "platform/Log.h"

#include <functional>
#include <memory>
#include <string>

namespace chan {

// An HTTP client made at its first download: starting libcurl (and the TLS library under it)
// costs milliseconds and megabytes that a session downloading nothing, or nothing yet, never
// needs before its first frame. A client that cannot start (the maker throws: say libcurl is
// not installed) fails each download with the reason, written once to the log, and the game
// goes on.
class HttpOnFirstUse final : public platform::Http {
public:
    using Maker = std::function<std::unique_ptr<platform::Http>()>;
    explicit HttpOnFirstUse(Maker make, platform::Log* log = nullptr)
        : make_(std::move(make)), log_(log) {}

    std::shared_ptr<const platform::HttpResult> start(std::string_view url, Kind kind) override;
    platform::HttpResult fetch(std::string_view url, Kind kind) override;

    bool made() const { return client_ != nullptr; }

private:
    platform::Http* client();
    platform::HttpResult failed() const;

    Maker make_;
    platform::Log* log_;
    std::unique_ptr<platform::Http> client_;
    // Why the client could not start; it is not tried again.
    std::string error_;
};

} // namespace chan

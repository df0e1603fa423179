#pragma once

#include "platform/Http.h"

namespace platform {

// No network: every download fails at once with the same error, so headless runs, the simulator
// and screenshots never reach out and always do the same.
class OfflineHttp final : public Http {
public:
    static constexpr std::string_view ERROR = "offline: no network in this run";

    std::shared_ptr<const HttpResult> start(std::string_view, Kind) override {
        return std::make_shared<const HttpResult>(offline());
    }
    HttpResult fetch(std::string_view, Kind) override { return offline(); }

private:
    static HttpResult offline() { return HttpResult{true, 0, {}, std::string(ERROR)}; }
};

} // namespace platform

#pragma once

#include "platform/Actor.h"
#include "platform/CurlLibrary.h"
#include "platform/Http.h"
#include "platform/Scheduler.h"

#include <map>
#include <memory>
#include <string>

namespace platform {

// HTTP over libcurl's multi interface, moved on from the main loop: once per frame (an actor of
// the scheduler, asking for frames while a download runs) the transfers advance without
// waiting; no thread of our own. Certificates are always verified; connections and whole
// transfers time out; redirects are followed a few times and never from https: to http:; a
// body over its kind's cap ends the transfer. Only http: and https: are spoken. libcurl is
// loaded by the constructor, which throws std::runtime_error when it cannot be.
class CurlHttp final : public Http {
public:
    struct Options {
        long connectTimeoutMs = 10'000;
        long totalTimeoutMs = 30'000;
        long maxRedirects = 5;
        // Extra certificate authorities (a PEM file), for a test server; empty: the system's.
        std::string caFile;
        // The libcurl to load when the client starts.
        std::string library = CurlLibrary::FILE;
    };

    CurlHttp(Scheduler& scheduler, Options options);
    explicit CurlHttp(Scheduler& scheduler) : CurlHttp(scheduler, Options{}) {}
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    std::shared_ptr<const HttpResult> start(std::string_view url, Kind kind) override;
    HttpResult fetch(std::string_view url, Kind kind) override;

    // Moves every transfer on and settles those that ended, waiting at most waitMs for
    // something to happen (0 from the frame loop).
    void poll(int waitMs = 0);
    std::size_t active() const { return transfers_.size(); }

private:
    struct Transfer;
    class Driver final : public Actor {
    public:
        Driver(Scheduler& scheduler, CurlHttp& http) : Actor(scheduler), http_(http) {}
        void onFrame() override { http_.poll(0); }

    private:
        CurlHttp& http_;
    };

    std::unique_ptr<Transfer> prepare(std::string_view url, Kind kind) const;
    static void settle(Transfer& transfer, int code);
    // libcurl's write callback: appends to the body, or ends the transfer past the cap.
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* user);

    Options options_;
    std::shared_ptr<const CurlLibrary> curl_;
    void* multi_ = nullptr;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
    Driver driver_;
};

} // namespace platform

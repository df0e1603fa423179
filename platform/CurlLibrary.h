#pragma once

#include "platform/SharedLibrary.h"

#include <curl/curl.h>
#include <memory>
#include <string>

namespace platform {

// libcurl's entry points, the library loaded when the first HTTP client starts rather than
// linked: libcurl and the TLS, HTTP/2 and directory libraries under it are some forty files
// the loader would otherwise resolve before every first frame.
struct CurlLibrary {
    // The library's name as the package installs it (its soname).
    static constexpr const char* FILE = "libcurl.so.4";

    // Throws std::runtime_error naming the file and what is missing.
    static std::shared_ptr<const CurlLibrary> load(const std::string& file = FILE);

    CURLcode (*globalInit)(long) = nullptr;
    void (*globalCleanup)() = nullptr;
    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    CURLM* (*multiInit)() = nullptr;
    CURLMcode (*multiCleanup)(CURLM*) = nullptr;
    CURLMcode (*multiAddHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiRemoveHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiPerform)(CURLM*, int*) = nullptr;
    CURLMcode (*multiPoll)(CURLM*, curl_waitfd[], unsigned int, int, int*) = nullptr;
    CURLMsg* (*multiInfoRead)(CURLM*, int*) = nullptr;

private:
    explicit CurlLibrary(const std::string& file) : library_(file) {}

    SharedLibrary library_;
};

} // namespace platform

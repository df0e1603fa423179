#pragma once

#include "platform/AppBridge.h"
#include "platform/Http.h"
#include "platform/Log.h"

#include <string>
#include <string_view>

namespace chan {

// System helpers: an internet check, a short blocking HTTP read, and whether another app is
// installed or starting it. None raises an error to its caller: failures give the empty text or
// false, and are logged.
class HamHeThong {
public:
    // Characters read from a response body.
    static constexpr std::size_t DO_DAI_DOC = 80;

    // kiemTraMang: the connectivity test page; dauHieu: the text that page holds.
    HamHeThong(platform::Http& http, platform::AppBridge& ungDung, platform::Log& log,
               std::string kiemTraMang, std::string dauHieu);

    bool checkInternet();
    // A status from 200 to 298: the first DO_DAI_DOC characters of the body, padded to
    // DO_DAI_DOC with zero characters; anything else the empty text.
    std::string GetHtmlFromUri(std::string_view resource);
    bool IsAppInstalled(std::string_view bundleID);
    // True when the app is installed, even if starting it then failed.
    bool OpenApp(std::string_view bundleID);

private:
    // Logs the lookup; false (logged) for an id that cannot name an app.
    bool timUngDung(std::string_view bundleID);

    platform::Http& http_;
    platform::AppBridge& ungDung_;
    platform::Log& log_;
    std::string kiemTraMang_;
    std::string dauHieu_;
};

} // namespace chan

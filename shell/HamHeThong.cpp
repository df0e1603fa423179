/*
 * Judges the connection by whether a marker turns up in the start of a fetched page, and puts an
 * app id through one validity check before the bridge looks it up or launches it.
 */
#include "shell/HamHeThong.h"

#include "platform/Utf8.h"

#include <utility>

namespace chan {

HamHeThong::HamHeThong(platform::Http& http, platform::AppBridge& ungDung, platform::Log& log,
                       std::string kiemTraMang, std::string dauHieu)
    : http_(http), ungDung_(ungDung), log_(log), kiemTraMang_(std::move(kiemTraMang)),
      dauHieu_(std::move(dauHieu)) {}

bool HamHeThong::checkInternet() {
    const std::string html = GetHtmlFromUri(kiemTraMang_);
    if (html.empty()) {
        log_.info("No connection");
        return false;
    }
    // Only the first DO_DAI_DOC characters are searched: a ten-letter marker starting at character
    // 75 is cut and gives false. An empty body with status 200 also gets here, as 80 zero
    // characters.
    return html.find(dauHieu_) != std::string::npos;
}

std::string HamHeThong::GetHtmlFromUri(std::string_view resource) {
    if (resource.empty()) {
        return {};
    }
    const platform::HttpResult r = http_.fetch(resource, platform::Http::Kind::Page);
    if (r.status < 200 || r.status > 298 || !r.error.empty()) {
        return {};
    }
    // Whole characters of UTF-8; a byte that is not UTF-8 counts as one.
    std::size_t at = 0;
    // Counting characters, not bytes, keeps the cut from splitting a letter: 100 two-byte letters
    // give 80 letters in 160 bytes.
    std::size_t characters = 0;
    while (at < r.body.size() && characters < DO_DAI_DOC) {
        if (!platform::Utf8::next(r.body, at)) {
            ++at;
        }
        ++characters;
    }
    return r.body.substr(0, at) + std::string(DO_DAI_DOC - characters, '\0');
}

bool HamHeThong::timUngDung(std::string_view bundleID) {
    log_.info(" ********LaunchOtherApp ");
    if (!platform::AppBridge::validId(bundleID)) {
        log_.error("exception not an app id (" + std::to_string(bundleID.size()) + " bytes)");
        return false;
    }
    return ungDung_.isInstalled(bundleID);
}

bool HamHeThong::IsAppInstalled(std::string_view bundleID) {
    return timUngDung(bundleID);
}

bool HamHeThong::OpenApp(std::string_view bundleID) {
    if (!timUngDung(bundleID)) {
        return false;
    }
    if (!ungDung_.launch(bundleID)) {
        log_.error("exception cannot start " + std::string(bundleID));
    }
    return true;
}

} // namespace chan

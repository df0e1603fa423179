#include "platform/CurlLibrary.h"

namespace platform {

std::shared_ptr<const CurlLibrary> CurlLibrary::load(const std::string& file) {
    std::shared_ptr<CurlLibrary> curl(new CurlLibrary(file));
    const SharedLibrary& so = curl->library_;
    so.find(curl->globalInit, "curl_global_init");
    so.find(curl->globalCleanup, "curl_global_cleanup");
    so.find(curl->easyInit, "curl_easy_init");
    so.find(curl->easyCleanup, "curl_easy_cleanup");
    so.find(curl->easySetopt, "curl_easy_setopt");
    so.find(curl->easyGetinfo, "curl_easy_getinfo");
    so.find(curl->easyPerform, "curl_easy_perform");
    so.find(curl->easyStrerror, "curl_easy_strerror");
    so.find(curl->multiInit, "curl_multi_init");
    so.find(curl->multiCleanup, "curl_multi_cleanup");
    so.find(curl->multiAddHandle, "curl_multi_add_handle");
    so.find(curl->multiRemoveHandle, "curl_multi_remove_handle");
    so.find(curl->multiPerform, "curl_multi_perform");
    so.find(curl->multiPoll, "curl_multi_poll");
    so.find(curl->multiInfoRead, "curl_multi_info_read");
    return curl;
}

} // namespace platform

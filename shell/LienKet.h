#pragma once

#include "platform/ConfigFile.h"
#include "shell/ThongTinApp.h"

#include <string>
#include <string_view>

namespace chan {

// The addresses the table screen's menu opens: settings of the player's settings file, empty
// (nothing opened) until set there.
struct LienKet {
    // Keys of the settings file.
    static constexpr std::string_view KEY_EMAIL_GOP_Y = "feedback_email";
    static constexpr std::string_view KEY_TRANG_CUA_HANG = "store_page";
    static constexpr std::string_view KEY_TRANG_MANG_XA_HOI = "social_page";

    static constexpr std::string_view TIEU_DE = "?subject=Góp ý game Chắn ";
    static constexpr std::string_view NOI_DUNG =
        "&body=(Để tiện việc sửa lỗi, bạn mô tả lỗi rõ ràng, có ảnh chụp màn hình thì càng tốt)";
    // The toast of a button whose address is not set.
    static constexpr std::string_view CHUA_CO_DIA_CHI = "Chưa đặt địa chỉ cho mục này";
    static constexpr double THOI_GIAN_CHUA_CO_DIA_CHI = 2.0;

    // Where players' feedback e-mail goes.
    std::string emailGopY;
    // The game's page in the app store ("Bình chọn").
    std::string trangCuaHang;
    // The maker's page on a social network.
    std::string trangMangXaHoi;

    static LienKet tu(const platform::ConfigFile& caiDat);

    // The feedback link: "mailto:", the address, the subject part (the fixed text, the system's
    // name and the version with nothing between them) and the body part; not escaped.
    static std::string gopY(const ThongTinApp& app, std::string_view email);
};

} // namespace chan

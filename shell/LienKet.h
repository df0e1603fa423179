#pragma once

#include "platform/ConfigFile.h"
#include "shell/ThongTinApp.h"

#include <string>
#include <string_view>

namespace chan {

// The addresses the game opens or fetches: settings of the player's settings file, each empty
// (nothing opened, nothing fetched) until set there.
struct LienKet {
    // Keys of the settings file.
    static constexpr std::string_view KEY_EMAIL_GOP_Y = "feedback_email";
    static constexpr std::string_view KEY_TRANG_CUA_HANG = "store_page";
    static constexpr std::string_view KEY_TRANG_MANG_XA_HOI = "social_page";
    static constexpr std::string_view KEY_CAU_HINH_QUANG_CAO = "advert_config_url";
    // Overrides the settings file's advert configuration address when set (even to empty).
    static constexpr std::string_view ENV_CAU_HINH_QUANG_CAO = "CHAN_ADVERT_CONFIG_URL";
    static constexpr std::string_view KEY_QUANG_CAO_NHA = "house_adverts_url";
    static constexpr std::string_view KEY_KIEM_TRA_MANG = "connectivity_url";
    static constexpr std::string_view KEY_DAU_HIEU_MANG = "connectivity_marker";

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
    // The remote advert configuration document, fetched when the table screen opens.
    std::string cauHinhQuangCao;
    // The house adverts' document (banners, interstitials, the promotion).
    std::string quangCaoNha;
    // The connectivity test page and the text it must hold.
    std::string kiemTraMang;
    std::string dauHieuMang;

    static LienKet tu(const platform::ConfigFile& caiDat,
                      const platform::DataDir::Environment& env);

    // The feedback link: "mailto:", the address, the subject part (the fixed text, the system's
    // name and the version with nothing between them) and the body part; not escaped.
    static std::string gopY(const ThongTinApp& app, std::string_view email);
};

} // namespace chan

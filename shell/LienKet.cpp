/*
 * Collects the configured addresses into one value from the settings and the environment, and
 * joins the pieces of the feedback mail link.
 */
#include "shell/LienKet.h"

namespace chan {

LienKet LienKet::tu(const platform::ConfigFile& caiDat, const platform::DataDir::Environment& env) {
    LienKet l;
    l.emailGopY = caiDat.get(KEY_EMAIL_GOP_Y);
    l.trangCuaHang = caiDat.get(KEY_TRANG_CUA_HANG);
    l.trangMangXaHoi = caiDat.get(KEY_TRANG_MANG_XA_HOI);
    l.cauHinhQuangCao = env(ENV_CAU_HINH_QUANG_CAO).value_or(caiDat.get(KEY_CAU_HINH_QUANG_CAO));
    l.quangCaoNha = caiDat.get(KEY_QUANG_CAO_NHA);
    l.kiemTraMang = caiDat.get(KEY_KIEM_TRA_MANG);
    l.dauHieuMang = caiDat.get(KEY_DAU_HIEU_MANG);
    return l;
}

// An empty `email` still gives a link, starting "mailto:?subject=", so the result cannot show that
// the address is unset.
std::string LienKet::gopY(const ThongTinApp& app, std::string_view email) {
    std::string link = "mailto:";
    link += email;
    link += TIEU_DE;
    link += ThongTinApp::tenNenTang(app.nenTang);
    link += app.phienBan;
    link += NOI_DUNG;
    return link;
}

} // namespace chan

#include "shell/LienKet.h"

namespace chan {

LienKet LienKet::tu(const platform::ConfigFile& caiDat) {
    return LienKet{caiDat.get(KEY_EMAIL_GOP_Y), caiDat.get(KEY_TRANG_CUA_HANG),
                   caiDat.get(KEY_TRANG_MANG_XA_HOI)};
}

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

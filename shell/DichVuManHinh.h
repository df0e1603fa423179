#pragma once

#include "platform/Leaderboard.h"
#include "platform/UrlOpener.h"
#include "shell/LienKet.h"
#include "shell/QuangCao.h"
#include "shell/ThongTinApp.h"

namespace chan {

// What the screens need beyond the host's services. Every reference must outlive the screens.
struct DichVuManHinh {
    QuangCao& quangCao;
    platform::Leaderboard& bangXepHang;
    platform::UrlOpener& moLienKet;
    ThongTinApp app;
    LienKet lienKet;
};

} // namespace chan

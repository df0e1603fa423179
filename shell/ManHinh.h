#pragma once

#include "platform/Adverts.h"
#include "platform/Leaderboard.h"
#include "platform/ScreenDirector.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"
#include "shell/LienKet.h"
#include "shell/ThongTinApp.h"

namespace chan {

// What the screens use beyond the host's services. A service left null gets the desktop's
// own: no advert network, score boards kept in the store, links opened with xdg-open. Given
// services must outlive the screen director.
struct NguonManHinh {
    platform::Adverts* quangCao = nullptr;
    platform::Leaderboard* bangXepHang = nullptr;
    platform::UrlOpener* moLienKet = nullptr;
    ThongTinApp app;
    // The menu's addresses; unset ones open nothing.
    LienKet lienKet;
};

// Makes the game's screens loadable by name: "MainMenu" (the lobby), "PhongChoi" (the table)
// and "ThuNghiem" (the card test layout).
void themManHinh(platform::ScreenDirector& screens, platform::Services& services,
                 const NguonManHinh& nguon = {});

} // namespace chan

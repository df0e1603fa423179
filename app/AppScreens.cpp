#include "app/AppScreens.h"

#include "shell/ManHinh.h"

#ifndef CHAN_VERSION
#define CHAN_VERSION "unknown"
#endif

namespace chan {

void addScreens(platform::ScreenDirector& screens, platform::Services& services,
                const platform::ConfigFile& settings, platform::Adverts* adverts,
                platform::UrlOpener* links) {
    NguonManHinh nguon;
    nguon.app = {ThongTinApp::NenTang::Khac, CHAN_VERSION};
    nguon.lienKet = LienKet::tu(settings, platform::DataDir::processEnvironment);
    nguon.quangCao = adverts;
    nguon.moLienKet = links;
    themManHinh(screens, services, nguon);
}

} // namespace chan

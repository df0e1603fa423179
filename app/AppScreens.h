#pragma once

#include "platform/Adverts.h"
#include "platform/ConfigFile.h"
#include "platform/ScreenDirector.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"

namespace chan {

// Makes the game's screens ("MainMenu", "PhongChoi", ...) loadable by name, for every host.
// settings: the player's settings file (the menu's addresses).
// adverts, links: the host's advert network and URL opener, if it has its own (they must outlive
// the screens).
void addScreens(platform::ScreenDirector& screens, platform::Services& services,
                const platform::ConfigFile& settings, platform::Adverts* adverts = nullptr,
                platform::UrlOpener* links = nullptr);

} // namespace chan

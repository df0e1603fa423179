#pragma once

#include "platform/ConfigFile.h"
#include "platform/ScreenDirector.h"
#include "platform/Services.h"

namespace chan {

// Makes the game's screens ("MainMenu", "PhongChoi", ...) loadable by name, for every host.
// settings: the player's settings file (the menu's addresses).
void addScreens(platform::ScreenDirector& screens, platform::Services& services,
                const platform::ConfigFile& settings);

} // namespace chan

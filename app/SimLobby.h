#pragma once

#include "platform/NullAdverts.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessHost.h"
#include "shell/QuangCao.h"
#include "shell/SanhCho.h"

#include <memory>

namespace chan {

// The lobby the simulator's random human visits between rounds, made as the "MainMenu" screen
// makes it, in its own scene on the run's host: its rules, its statistics (on the run's store)
// and its deal keypad. No advert network.
class SimLobby {
public:
    explicit SimLobby(platform::HeadlessHost& host);
    ~SimLobby();
    SimLobby(const SimLobby&) = delete;
    SimLobby& operator=(const SimLobby&) = delete;

    SanhCho& lobby() const { return *lobby_; }
    platform::Scene& scene() { return scene_; }

private:
    platform::Scene scene_;
    platform::NullAdverts adverts_;
    QuangCao quangCao_;
    std::unique_ptr<SanhCho> lobby_;
};

} // namespace chan

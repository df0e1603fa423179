#pragma once

#include "platform/Http.h"
#include "platform/ImageDecoder.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "platform/Screens.h"
#include "platform/SeedSource.h"
#include "platform/Sound.h"
#include "platform/Store.h"

namespace platform {

// The host's services, handed to screens and game objects by reference: nothing reaches for a
// global. The host that makes it owns every service and outlives whatever holds this. (The
// adverts, the leaderboard and the URL opener belong to the screens: see the shell.)
struct Services {
    Scheduler& scheduler;
    Store& store;
    RandomSource& random; // the general source; generator objects are seeded from seeds
    SeedSource& seeds;
    Log& log;
    Sound& sound;
    Vibration& vibration;
    Screens& screens;
    Http& http;
    ImageDecoder& images;
};

} // namespace platform

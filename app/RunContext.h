#pragma once

#include "app/Options.h"
#include "platform/ConfigFile.h"
#include "platform/Log.h"
#include "platform/Store.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace chan {

// What every host is started with, made once by runApp.
struct RunContext {
    const Options& options;
    std::filesystem::path dataDir;
    std::uint64_t seed;
    platform::Log& log;
    platform::Store& store;
    // The player's settings file.
    const platform::ConfigFile& settings;
    std::ostream& out;
    std::ostream& err;
};

} // namespace chan

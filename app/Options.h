#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace chan {

// Everything the command line can say, parsed and checked.
struct Options {
    enum class Command { Play, Sim, Help, Version };

    Command command = Command::Play;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::string> log; // a file, or "-" for standard error
    // Play: the window front end reads the last three.
    bool headless = false;
    bool memoryStore = false; // --memory-store: keep nothing, touch no store file
    std::optional<std::string> scene;
    std::optional<std::filesystem::path> screenshot;
    std::optional<double> after; // seconds of game time
    // Sim.
    int rounds = 0;
    bool monkey = false; // --mode monkey: the random human in the human seat
    std::vector<std::pair<std::string, std::string>> settings; // --set KEY=VALUE, in order
    bool json = false;
    bool listOptions = false;                    // --options: list what --set takes, and stop
    std::optional<std::filesystem::path> events; // --events FILE: the run's event log

    static constexpr const char* LOG_TO_STANDARD_ERROR = "-";
    static constexpr const char* FIRST_SCENE = "MainMenu";

    bool logToStandardError() const { return log == LOG_TO_STANDARD_ERROR; }
    std::string sceneOrFirst() const { return scene.value_or(FIRST_SCENE); }
};

} // namespace chan

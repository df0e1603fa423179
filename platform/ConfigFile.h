#pragma once

#include "platform/DataDir.h"
#include "platform/Log.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

// The player's settings file: lines of `key = value`, blank lines and lines starting with '#'
// ignored, spaces round the key and the value trimmed. A file that is missing reads as empty;
// one that cannot be read, and every line that is not `key = value`, is logged and skipped, so
// a broken file never stops the game.
class ConfigFile {
public:
    static constexpr std::string_view FILE_NAME = "chan.conf";

    ConfigFile() = default;

    // $XDG_CONFIG_HOME/chan/chan.conf, else ~/.config/chan/chan.conf; empty without HOME.
    static std::filesystem::path defaultPath(const DataDir::Environment& environment);

    static ConfigFile load(const std::filesystem::path& file, Log& log);
    static ConfigFile parse(std::string_view text, Log& log, std::string_view source = "config");

    // The value of a key, or `fallback` when the key is absent.
    std::string get(std::string_view key, std::string_view fallback = {}) const;
    void set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace platform

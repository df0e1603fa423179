#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Where the game's pictures and sounds are read from.
class AssetDir {
public:
    // The folder an installed program keeps them in, relative to the folder of its binary.
    static constexpr const char* INSTALLED = "../share/chan";
    // A file every asset folder holds: a folder without it is not one.
    static constexpr const char* MARKER = "cards.atlas";

    // By precedence: `fromEnvironment` ($CHAN_ASSET_DIR) when set and not empty; the installed
    // folder beside the binary `program` when it holds the assets; else `builtIn` (the source
    // tree the program was built from).
    static std::filesystem::path choose(const std::optional<std::string>& fromEnvironment,
                                        const std::filesystem::path& program,
                                        const std::filesystem::path& builtIn);

    // The running program's own file (/proc/self/exe); empty when it cannot be read.
    static std::filesystem::path runningProgram();
};

} // namespace platform

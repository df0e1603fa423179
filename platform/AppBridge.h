#pragma once

#include <string_view>

namespace platform {

// Other programs of the player's system, named by an id (a desktop entry's name or a program's
// name): whether one is installed, and starting it. Only plain ids are looked up: letters,
// digits, '.', '_' and '-', not starting with '.' or '-', at most 255 bytes.
class AppBridge {
public:
    virtual ~AppBridge() = default;

    virtual bool isInstalled(std::string_view id) = 0;
    // Starts it without waiting; false when it is not installed or cannot be started.
    virtual bool launch(std::string_view id) = 0;

    static bool validId(std::string_view id);
};

} // namespace platform

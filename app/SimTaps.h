#pragma once

#include "platform/Vec2.h"

#include <optional>
#include <vector>

namespace platform {
class Button;
class Node;
class Scene;
} // namespace platform

namespace chan {

// What a player can tap, found the way a player finds it: by where a tap lands. A button the
// scene shows may still be out of reach, covered by another button or off the screen.
class SimTaps {
public:
    // A point of the button's touch area, on the screen, where the scene routes a tap to this
    // button; none when it is hidden, disabled, covered everywhere or off the screen. Tries the
    // centre first, then a grid over the area, so the visible corner of a card in a fan is found.
    static std::optional<platform::Vec2> tapPoint(const platform::Scene& scene,
                                                  const platform::Button& button);

    // Every button under `root` shown in the tree and enabled, in tree order (reachable or not).
    static std::vector<platform::Button*> shownButtons(const platform::Node& root);
};

} // namespace chan

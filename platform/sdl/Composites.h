#pragma once

#include "platform/Vec2.h"
#include "platform/sdl/Handles.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace platform::sdl {

// Pictures composed from several sprites (a card's face, marks and frame), kept by a key that
// describes everything drawn into them, so an unchanged card is one picture to draw. A picture
// not drawn in a frame is dropped at the frame's end: memory follows what is on the screen.
class Composites {
public:
    struct Picture {
        TextureHandle texture;
        // The picture's centre and size in the units of the subtree it shows.
        Vec2 centre;
        Vec2 size;
        std::uint64_t lastUsed = 0;
    };

    // The picture made under `key`, or null; a found picture counts as used this frame.
    const Picture* find(const std::string& key);
    const Picture& add(std::string key, Picture picture);
    void endFrame();
    std::size_t size() const { return pictures_.size(); }

private:
    std::unordered_map<std::string, Picture> pictures_;
    std::uint64_t frame_ = 0;
};

} // namespace platform::sdl

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform::sdl {

// Where each named sprite lies in the atlas picture, read from the plain-text table that
// tools/make-atlas writes beside it: one sprite a line, "name x y w h" in pixels of the picture
// (y from the top); lines starting with '#' and blank lines are ignored. A sprite is drawn
// stretched to its widget's size, so the table holds no logical sizes.
class SpriteTable {
public:
    struct Rect {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
    };

    // Throws std::runtime_error naming the line and what is wrong with it: a line that is not
    // five fields, a number that is not a whole number, an empty or negative rectangle, a name
    // given twice, or a table with no sprite at all.
    static SpriteTable parse(std::string_view text);

    // Throws std::runtime_error when a sprite reaches outside a picture of the given size.
    void checkFits(int pictureWidth, int pictureHeight) const;

    std::optional<Rect> find(std::string_view name) const;
    std::size_t size() const { return sprites_.size(); }
    const std::map<std::string, Rect, std::less<>>& all() const { return sprites_; }

private:
    std::map<std::string, Rect, std::less<>> sprites_;
};

} // namespace platform::sdl

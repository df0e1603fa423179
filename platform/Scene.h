#pragma once

#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/Rect.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/Vec2.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Button;

// Owns the root of a scene graph and answers the questions of the host: which button is under a
// tap, which button a key presses, whether anything changed since the last drawing.
//
// Screen coordinates are those of the root: logical units, origin at the centre of the screen,
// y up. The logical screen is 1280 x 720 unless the host sets another size (a wider window
// shows a wider logical surface of the same height). The front end converts window pixels.
//
// Nodes destroyed while the scene runs are kept, detached and invisible, until the safe point
// collectGarbage(), which tap() and pressKey() run when their handler returns and the host runs
// once per frame.
class Scene {
public:
    static constexpr float DEFAULT_WIDTH = 1280.0f;
    static constexpr float DEFAULT_HEIGHT = 720.0f;

    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Node& root() { return *root_; }
    const Node& root() const { return *root_; }

    Vec2 screenSize() const { return screenSize_; }
    // Sets the logical screen size and re-applies every anchor. Non-positive or non-finite
    // sides throw std::invalid_argument.
    void setScreenSize(Vec2 size);
    // The screen in root coordinates: centred on the origin.
    Rect screenRect() const { return Rect::centred({}, screenSize_); }

    // The topmost enabled button, shown in the tree, whose touch area holds the point (root
    // coordinates): the highest depth wins, then the later in drawing order (tree order).
    // Null when none.
    Button* buttonAt(Vec2 point) const;
    // Every enabled button shown in the tree, in tree order, reachable or not.
    std::vector<Button*> shownButtons() const;
    // Clicks buttonAt(point), then collects garbage. True when a button caught the tap. A tap
    // is a press and a release at one point (headless runs, tests); no look is shown, as no
    // frame is drawn between the two.
    bool tap(Vec2 point);

    // A mouse or a finger, in root coordinates. A press shows the button under it pressed; the
    // button clicks when the release comes inside it (where a tap there would reach it), and a
    // release elsewhere cancels. With no button held, the button under a moving mouse shows
    // hovered. pointerReleased() collects garbage and says whether a button caught the click.
    void pointerPressed(Vec2 point);
    void pointerMoved(Vec2 point);
    bool pointerReleased(Vec2 point);
    // The mouse left the window: nothing is hovered.
    void pointerLeft();
    // The looks again for where the pointer last was, after the scene changed under a still
    // mouse (a button hidden, another shown there); the window host calls it every frame.
    void refreshPointer();
    // The button held down by the pointer, or null.
    Button* pressedButton() const { return pressed_.get(); }

    // A turn of the mouse wheel: presses the topmost button bound to "Up" or "Down" (a list
    // that scrolls), never a shortcut of those keys, which belong to the keyboard.
    bool scroll(bool up);

    // The topmost enabled button, shown in the tree, bound to the key; null when none.
    Button* buttonForKey(std::string_view key) const;
    // Clicks buttonForKey(key), or when no button takes the key runs its shortcut, then
    // collects garbage. True when a button or a shortcut took the key.
    bool pressKey(std::string_view key);

    // A key that acts with no button of its own (Ctrl+Q, F1): a desktop habit that no tap
    // reaches, so nothing that presses the shown buttons runs it by chance. A button bound to
    // the same key goes first. Setting a key again replaces its handler; an empty one removes it.
    void setShortcut(std::string key, std::function<void()> handler);

    // Changes whenever something visible in the scene changes; the window redraws only when it
    // differs from the value of the last drawing.
    std::uint64_t revision() const { return revision_; }
    void markChanged() { ++revision_; }

    // Applies every anchor of the tree, parents before children.
    void applyAnchors();

    // Frees the nodes destroyed since the last call. Call only where no handler of theirs runs.
    void collectGarbage();
    // Destroyed nodes waiting for collectGarbage().
    std::size_t pendingDestroyed() const { return graveyard_.size(); }

private:
    friend class Node;
    void bury(std::unique_ptr<Node> node);
    // Something that decides where a tap goes changed: the list of buttons is rebuilt.
    void markTapsChanged() { ++tapsRevision_; }

    // A shown button with its world transform, ready for point tests.
    struct Hit {
        Button* button;
        Transform::Inverse world;
    };
    // The shown, enabled buttons, topmost first, as they were at hitsRevision_: rebuilt by one
    // walk of the tree when a button moved, showed, hid, came, went or was enabled or disabled,
    // so routing a tap is a scan of a short list. Other changes (a text, a picture, a colour)
    // leave it alone.
    const std::vector<Hit>& hits() const;
    template <class Test> Button* topmost(Test test) const;

    mutable std::vector<Hit> hits_;
    mutable std::vector<Button*> shownInTreeOrder_;
    mutable std::uint64_t hitsRevision_ = ~std::uint64_t{0};
    std::uint64_t tapsRevision_ = 0;

    // Shows the look on the button and takes it off the one that had it.
    static void moveLook(Ref<Button>& holder, Button* button, Button::Look look);

    Ref<Button> hovered_;
    Ref<Button> pressed_;
    std::optional<Vec2> pointer_;

    std::unique_ptr<Node> root_;
    std::vector<std::unique_ptr<Node>> graveyard_;
    std::map<std::string, std::function<void()>, std::less<>> shortcuts_;
    Vec2 screenSize_{DEFAULT_WIDTH, DEFAULT_HEIGHT};
    std::uint64_t revision_ = 0;
};

} // namespace platform

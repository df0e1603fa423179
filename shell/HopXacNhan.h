#pragma once

#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/Vec2.h"

#include <functional>
#include <string>
#include <string_view>

namespace chan {

// The question asked before something is lost (a round in progress, the statistics): a plate
// over the screen with the question and two buttons, the first doing it, the second leaving
// things as they were. While it is shown nothing under it can be pressed.
class HopXacNhan {
public:
    static constexpr std::string_view TEN = "HopXacNhan";
    // Over the panels and the round-end panel, under the toast.
    static constexpr int DEPTH = 8000;
    // A shield wide enough for the widest window's logical surface.
    static constexpr platform::Vec2 CHE{8000.0f, 8000.0f};

    // Builds the box under `cha`, hidden.
    explicit HopXacNhan(platform::Node& cha);
    ~HopXacNhan();
    HopXacNhan(const HopXacNhan&) = delete;
    HopXacNhan& operator=(const HopXacNhan&) = delete;

    // Shows the question; "chuCo" on the button that runs `khiCo` (after the box is closed),
    // "chuKhong" on the one that only closes it. A question asked while one is shown replaces
    // it.
    void hoi(std::string_view cauHoi, std::string_view chuCo, std::string_view chuKhong,
             std::function<void()> khiCo);
    // The first button's answer, as if pressed.
    void dongY();
    // Closes the box without doing anything.
    void dong();
    bool isShown() const { return goc && goc->isShown(); }
    // The question shown (empty when none): the caller tells its own questions apart by it.
    std::string_view cauHoi() const { return cauHoi_; }

    platform::Ref<platform::Node> goc;
    platform::Ref<platform::Button> nen; // the shield over the screen
    platform::Ref<platform::Label> lblCauHoi;
    platform::Ref<platform::Button> btCo;
    platform::Ref<platform::Button> btKhong;

private:
    std::function<void()> khiCo_;
    std::string cauHoi_;
};

} // namespace chan

#pragma once

#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Store.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chan {

// Called after a toggle with the option's new value, `show`: 1 on, 0 off.
using MyEventCheckBoxClick = std::function<void(int show)>;

// A two-state control that shows one stored option and toggles it when tapped.
//
// It binds to a subtree with a tap area (a Button) holding the children "goCo" (the on mark),
// "goKhong" (the off mark) and the Label "labNoiDung" (the option's text); tao() builds one.
// The object must stay where it was made (the button's handler points at it); destroying it
// unhooks that handler and leaves the nodes to their owner.
class CheckBox {
public:
    // Layout of tao(), in logical units; the marks sit at the left end of the row.
    static constexpr float RONG = 480.0f;
    static constexpr float CAO = 60.0f;
    static constexpr float CO_DAU = 44.0f;
    static constexpr int CO_CHU = 30;

    // Builds a control's nodes under parent: an invisible tap area named `name` with the two
    // marks (sprites "checkbox-on" and "checkbox-off") and the label. Marks and text are
    // drawn at depth + 1.
    static platform::Button& tao(platform::Node& parent, std::string name, int depth = 0);

    // Throws std::invalid_argument naming a child that `nut` lacks.
    CheckBox(platform::Button& nut, platform::Store& store, platform::Log& log);
    ~CheckBox();
    CheckBox(const CheckBox&) = delete;
    CheckBox& operator=(const CheckBox&) = delete;

    // Binds the control to a stored option: shows `noidung` and the mark of the stored value
    // of `key` (default `macDinh`): on exactly when it is 1.
    void addInfo(std::string_view key, std::string_view noidung, int macDinh);

    // The tap: toggles from the on mark, stores the new value under sKey, then calls every
    // handler with it. A write the store refuses is logged, undoes the toggle (so the mark, the
    // store and the handlers never disagree) and is told to khiKhongLuu, which shows it to the
    // player. Does nothing before addInfo().
    void OncClick();
    void khiKhongLuu(std::function<void()> handler) { khiKhongLuu_ = std::move(handler); }

    // Adds a handler of callBack; returns the number that removes it.
    int themCallBack(MyEventCheckBoxClick handler);
    void boCallBack(int so);

    bool isOn() const { return goCo && goCo->isShown(); }
    const std::string& key() const { return sKey; }
    // The tap area.
    const platform::Button* nut() const { return nut_.get(); }

    platform::Ref<platform::Sprite> goCo;
    platform::Ref<platform::Sprite> goKhong;
    platform::Ref<platform::Label> labNoiDung;

private:
    void hienGiaTri(int giaTri);

    std::string sKey;
    std::vector<std::pair<int, MyEventCheckBoxClick>> callBack;
    std::function<void()> khiKhongLuu_;
    int soCuoi_ = 0;
    platform::Ref<platform::Button> nut_;
    platform::Store& store_;
    platform::Log& log_;
};

} // namespace chan

#pragma once

#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/Sound.h"
#include "platform/Store.h"
#include "widgets/CheckBox.h"
#include "widgets/HangSo.h"

#include <array>
#include <functional>
#include <string>

namespace chan {

// The settings panel of the table screen: the stored options, each applied at once where the
// screen shows it (the rule label, the pot display, the sound volume, the hint); the table
// reads the others when it needs them.
//
// The panel builds its own nodes under the parent given (hidden until show()); the rule label
// and the pot display belong to the table screen and are passed in (either may be empty). The
// object must stay where it was made; destroying it destroys its nodes.
class CaiDat {
    // First, so the controls below can bind to the nodes it builds.
    platform::Ref<platform::Button> goc_;

public:
    // Hides the banner advert if there is one; empty when the screen has no adverts.
    using AnBanner = std::function<void()>;

    // Layout, in logical units: a panel in the middle of the screen, one row per option.
    static constexpr float RONG = 600.0f;
    static constexpr float CAO = 540.0f;
    static constexpr float KHOANG_DONG = 64.0f;
    static constexpr float CO_NUT_DONG = 64.0f;
    // Above the table and its cards, below nothing but the toast.
    static constexpr int DO_SAU = 500;

    static constexpr const char* CHU_LUAT_U_4_11 = "Luật ù 4-11 ";
    static constexpr const char* CHU_LUAT_NANG_CAO = "Luật nâng cao";

    CaiDat(platform::Node& parent, platform::Store& store, platform::Sound& sound,
           platform::Log& log, platform::Ref<platform::Node> goGa,
           platform::Ref<platform::Label> lblLuat, AnBanner anBanner = {});
    ~CaiDat();
    CaiDat(const CaiDat&) = delete;
    CaiDat& operator=(const CaiDat&) = delete;

    // The rule label's text for the stored options; the table screen shows the same.
    static std::string chuLuat(const platform::Store& store);

    // Opens the panel; the first time, wires the controls and shows their stored values.
    void show();
    // The close button: hides the banner advert, if there is one, and the panel.
    void close();
    bool isShown() const { return goc_ && goc_->isShown(); }

    void setUpGame();
    // Shows the pot display by the stored option (not by `show`).
    void showGa(int show);
    void kieuU411(int show);
    void luatNangCao(int show);
    // Sets the interface volume to `show`: 1 full, 0 silent.
    void amThanh(int show);
    // Quick play takes effect where the table reads the option.
    void nghiNhanh(int show);
    // Told when the store refuses an option's new value (the option stays as it was).
    void khiKhongLuu(const std::function<void()>& handler);
    // Told the hint's new value when the player switches it.
    void khiDoiGoiY(std::function<void(int)> handler) { doiGoiY_ = std::move(handler); }
    // The controls in the order of HangSo::CAC_TUY_CHON.
    std::array<CheckBox*, HangSo::SO_TUY_CHON> cacHop();

    platform::Ref<platform::Node> goGa;
    platform::Ref<platform::Label> lblLuat;
    CheckBox chbDung;
    CheckBox chbTieng;
    CheckBox chbGa;
    CheckBox chb4;
    CheckBox chbNangCao;
    CheckBox chbNghiNhanh;
    CheckBox chbGoiY;

    // The panel's own nodes, for the screen and for tests.
    platform::Button& nutDong() const { return *nutDong_; }
    platform::Node& goc() const { return *goc_; }

private:
    static platform::Button& taoGoc(platform::Node& parent);
    static platform::Button& nutCua(platform::Button& goc, const char* ten);

    platform::Ref<platform::Button> nutDong_;
    platform::Store& store_;
    platform::Sound& sound_;
    AnBanner anBanner_;
    std::function<void(int)> doiGoiY_;
    bool daNoi_ = false;
};

} // namespace chan

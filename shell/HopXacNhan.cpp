/*
 * Builds the box once and reuses it for each question. hoi() stores the text and the action and
 * shows the box; the buttons lead to dongY() or dong(). Both ways go through dong(), which forgets
 * the question and the action.
 */
#include "shell/HopXacNhan.h"

#include "platform/Sprite.h"
#include "shell/BoCucBan.h"

#include <string>
#include <utility>

namespace chan {

namespace {

constexpr platform::Vec2 KICH_THUOC{680.0f, 250.0f};
constexpr platform::Vec2 NUT{200.0f, 56.0f};

} // namespace

HopXacNhan::HopXacNhan(platform::Node& cha) {
    auto& hop = cha.addChild<platform::Node>(std::string(TEN));
    goc = hop;
    auto& che = hop.addChild<platform::Button>("nenXacNhan");
    // The shield lies lowest of the box's pieces, with the plate one depth above and the texts and
    // buttons two, so it covers the table without covering the answers.
    che.setSize(CHE);
    che.setDepth(DEPTH);
    nen = che;
    auto& tam = hop.addChild<platform::Sprite>("tam");
    tam.setSpriteName(BoCucBan::SPRITE_PANEL);
    tam.setSize(KICH_THUOC);
    tam.setDepth(DEPTH + 1);
    auto& cau = BoCucBan::taoNhan(hop, "cauHoi", "", {0.0f, 45.0f}, 28, DEPTH + 2);
    cau.setColour(BoCucBan::VANG);
    lblCauHoi = cau;
    btCo = BoCucBan::taoNut(hop, "btCoXacNhan", "", {-120.0f, -60.0f}, NUT, DEPTH + 2);
    btCo->setOnClick([this] { dongY(); });
    btCo->setKey("Return");
    btKhong = BoCucBan::taoNut(hop, "btKhongXacNhan", "", {120.0f, -60.0f}, NUT, DEPTH + 2);
    btKhong->setOnClick([this] { dong(); });
    hop.hide();
}

HopXacNhan::~HopXacNhan() {
    if (goc) {
        goc->destroy();
    }
}

void HopXacNhan::hoi(std::string_view cauHoi, std::string_view chuCo, std::string_view chuKhong,
                     std::function<void()> khiCo) {
    cauHoi_ = std::string(cauHoi);
    khiCo_ = std::move(khiCo);
    if (lblCauHoi) {
        lblCauHoi->setText(cauHoi_);
    }
    auto chu = [](platform::Button* nut, std::string_view text) {
        if (auto* nhan = nut ? nut->findChild<platform::Label>("chu") : nullptr) {
            nhan->setText(std::string(text));
        }
    };
    chu(btCo.get(), chuCo);
    chu(btKhong.get(), chuKhong);
    if (goc) {
        goc->show();
    }
}

void HopXacNhan::dongY() {
    // The action is moved out first because dong() clears khiCo_, and it runs last so that it can
    // ask a new question without the box being closed on it.
    std::function<void()> viec = std::move(khiCo_);
    dong();
    if (viec) {
        viec();
    }
}

void HopXacNhan::dong() {
    khiCo_ = nullptr;
    cauHoi_.clear();
    if (goc) {
        goc->hide();
    }
}

} // namespace chan

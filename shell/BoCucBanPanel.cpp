// The table screen's panels: the start buttons and the round's scores, the list of winning
// combinations, the settings panel's dressing.

#include "platform/Sprite.h"
#include "platform/Widget.h"
#include "rules/CuocSac.h"
#include "shell/BoCucBan.h"
#include "shell/CaiDat.h"
#include "table/ChoNgoi.h"
#include "table/PhongChoi.h"

#include <string>

namespace chan {

namespace {

using platform::Vec2;

// The start buttons and the round's scores take the place of the human's move buttons, which
// are hidden from the round's end until the next deal: clear of the fan and of every row.
constexpr Vec2 VI_TRI_DIEM{490.0f, -268.0f};
// The plate is as wide as the two start buttons and their gap, 124 + 16 + 124. Centred at y -268,
// it spans -353 to -183, inside the table's lower edge at -360.
constexpr Vec2 KICH_THUOC_DIEM{264.0f, 170.0f};
// A button 52 high centred here reaches down to y -170, which leaves 13 units above the score
// plate.
constexpr Vec2 VI_TRI_BAT_DAU{490.0f, -144.0f};

// The winning-combinations panel.
constexpr Vec2 KICH_THUOC_DS_CUOC{760.0f, 560.0f};
// Entries fill the left column first. There are two x positions, so 22 entries fit; a 23rd would
// land on the twelfth.
constexpr int SO_DONG_CUOC = 11;
constexpr float DONG_CUOC = 38.0f;

// Moves every widget of a subtree up by `lech` depth levels, keeping their order.
void nangDepth(platform::Node& node, int lech) {
    // A node that is not a widget has no depth to move, but its children are still visited because
    // widgets may sit below it.
    if (auto* widget = dynamic_cast<platform::Widget*>(&node)) {
        widget->setDepth(widget->depth() + lech);
    }
    for (platform::Node* con : node.children()) {
        nangDepth(*con, lech);
    }
}

} // namespace

void BoCucBan::datBatDau() {
    if (ban_.cacNutBatDauGame) {
        platform::Node& nhom = *ban_.cacNutBatDauGame;
        nhom.setPosition(VI_TRI_BAT_DAU);
        // Positions are relative to the group: centres at -70 and 70 leave 16 units between the
        // buttons.
        btVanMoi = taoNut(nhom, "btVanMoi", CHU_VAN_MOI, {-(NUT.x + 16.0f) / 2.0f, 0.0f});
        btXemNoc = taoNut(nhom, "btXemNoc", CHU_XEM_NOC, {(NUT.x + 16.0f) / 2.0f, 0.0f});
    }
    if (ban_.dsDiem) {
        platform::Node& bang = *ban_.dsDiem;
        bang.setPosition(VI_TRI_DIEM);
        auto& plate = bang.addChild<platform::Sprite>("nen");
        plate.setSpriteName(SPRITE_PANEL);
        plate.setSize(KICH_THUOC_DIEM);
        plate.setDepth(DEPTH_NUT);
        // The rows sit at y 48, 16, -16 and -48, centred on the plate. They start empty;
        // capNhatDiem fills them through lblDiemVan.
        for (std::size_t i = 0; i < lblDiemVan.size(); ++i) {
            auto& dong =
                taoNhan(bang, "diem" + std::to_string(i), "",
                        {-KICH_THUOC_DIEM.x / 2.0f + 16.0f, 48.0f - 32.0f * static_cast<float>(i)},
                        20, DEPTH_NUT + 1);
            dong.setAlignment(platform::Label::Alignment::Left);
            lblDiemVan[i] = dong;
        }
    }
}

void BoCucBan::datDsCuoc(platform::Node& goc) {
    auto& panel = goc.addChild<platform::Node>("goDsCuoc");
    BoCucBan::taoTam(panel, "nen", KICH_THUOC_DS_CUOC, DEPTH_PANEL);
    const float dinh = KICH_THUOC_DS_CUOC.y / 2.0f;
    taoNhan(panel, "tieuDe", TIEU_DE_CUOC, {0.0f, dinh - 36.0f}, 28, DEPTH_PANEL + 1)
        .setColour(VANG);
    for (int id = 0; id < CuocSac::SO_CUOC; ++id) {
        // For example, id 13 gives column 1, row 2, so x is 20 and y is 280 - 84 - 76 = 120. A
        // column's last row sits at y -184, above the close button's top edge at -214.
        const int cot = id / SO_DONG_CUOC;
        const int dong = id % SO_DONG_CUOC;
        const float x = cot == 0 ? -KICH_THUOC_DS_CUOC.x / 2.0f + 40.0f : 20.0f;
        const float y = dinh - 84.0f - DONG_CUOC * static_cast<float>(dong);
        auto& ten = taoNhan(panel, "cuoc" + std::to_string(id), CuocSac::ten(id), {x, y}, 22,
                            DEPTH_PANEL + 1);
        ten.setAlignment(platform::Label::Alignment::Left);
        auto& diem =
            taoNhan(panel, "diem" + std::to_string(id), std::to_string(CuocSac::diem(id)) + " điểm",
                    {x + 300.0f, y}, 22, DEPTH_PANEL + 1);
        diem.setAlignment(platform::Label::Alignment::Right);
        diem.setColour(VANG);
    }
    btDongDsCuoc = taoNut(panel, "btDong", CHU_DONG, {0.0f, -dinh + 40.0f}, NUT, DEPTH_PANEL + 2);
    panel.hide();
    goDsCuoc = panel;
}

void BoCucBan::datCaiDat(CaiDat& caiDat) {
    platform::Node& goc = caiDat.goc();
    // The shift is 3500 - 500 = 3000, which puts the panel's plate on DEPTH_CAI_DAT. It must come
    // before the nodes added below, whose depths are already final; a second call on the same
    // panel would lift it again.
    nangDepth(goc, DEPTH_CAI_DAT - CaiDat::DO_SAU);
    auto& lot = goc.addChild<platform::Sprite>("lot");
    lot.setSpriteName(SPRITE_PANEL);
    lot.setSize(CaiDat::RONG, CaiDat::CAO);
    lot.setDepth(DEPTH_CAI_DAT - 1);
    for (CheckBox* chb : caiDat.cacHop()) {
        if (chb->labNoiDung) {
            chb->labNoiDung->setColour(platform::Colour::white());
        }
    }
    // The close button sits on the panel's corner, clear of the first option's tap area.
    trangTriNut(caiDat.nutDong(), {CaiDat::CO_NUT_DONG, CaiDat::CO_NUT_DONG});
    caiDat.nutDong().setPosition(CaiDat::RONG / 2.0f - 8.0f, CaiDat::CAO / 2.0f - 8.0f);
    if (!caiDat.nutDong().findChild<platform::Label>("chu")) {
        taoNhan(caiDat.nutDong(), "chu", "×", {}, 36, caiDat.nutDong().depth() + 1);
    }
    // Centred at y -310, the link buttons start 16 units below the panel's bottom edge at -270.
    // Being children of its root, they hide with it.
    const float y = -CaiDat::CAO / 2.0f - 40.0f;
    const Vec2 co{150.0f, 48.0f};
    const int depth = DEPTH_CAI_DAT + 4;
    btBinhChon = taoNut(goc, "btBinhChon", CHU_BINH_CHON, {-170.0f, y}, co, depth);
    btGopY = taoNut(goc, "btGopY", CHU_GOP_Y, {0.0f, y}, co, depth);
    btTrangMang = taoNut(goc, "btTrangMang", CHU_TRANG_MANG, {170.0f, y}, co, depth);
}

void BoCucBan::capNhatDiem() {
    for (int i = 0; i < 4; ++i) {
        const ChoNgoi& cho = ban_.choNgoi(i);
        DiemDaHien& daHien = diemDaHien_[static_cast<std::size_t>(i)];
        const auto& nhanDiem = lblDiem[static_cast<std::size_t>(i)];
        const auto& nhanDong = lblDiemVan[static_cast<std::size_t>(i)];
        // An empty score handle never counts as a match, so such a seat goes on to the text
        // comparisons below.
        if (daHien.diem && daHien.diem == nhanDiem && daHien.dong == nhanDong &&
            daHien.so == cho.Diem() && daHien.ten == cho.Ten) {
            continue;
        }
        daHien = {nhanDiem, nhanDong, cho.Diem(), cho.Ten};
        const std::string diem = cho.sDiem();
        // Each label is compared on its own: a changed name alters the row's text but leaves the
        // plate's score as it was.
        if (auto& nhan = lblDiem[static_cast<std::size_t>(i)]; nhan && nhan->text() != diem) {
            nhan->setText(diem);
        }
        const std::string dong = cho.Ten + ": " + diem;
        if (auto& nhan = lblDiemVan[static_cast<std::size_t>(i)]; nhan && nhan->text() != dong) {
            nhan->setText(dong);
        }
    }
}

} // namespace chan

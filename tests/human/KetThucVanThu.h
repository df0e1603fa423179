#pragma once

// A table for the round-end panel's tests: four plain seats (the first the human's), the panel
// built from its template and handed to the table, and recording doubles for every service.
// Tests give a seat its cards and tally directly, then open the panel as the win sequence does.

#include "cards/Card.h"
#include "human/KetThucVan.h"
#include "platform/LocalLeaderboard.h"
#include "platform/NullAdverts.h"
#include "table/ChoNgoi.h"
#include "table/PhongChoi.h"
#include "tests/support/BaiMau.h"
#include "tests/support/DichVuThu.h"
#include "views/DanhSachBai.h"
#include "widgets/HangSo.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace chan::test {

class KetThucVanThu : public DichVuThu {
public:
    KetThucVanThu()
        : DichVuThu(1, 2),
          ban(std::make_unique<PhongChoi>(dichVu(), scene.root(),
                                          [](PhongChoi& p, platform::Node& cho, int viTri) {
                                              auto seat = std::make_unique<ChoNgoi>(p, cho);
                                              seat->isMay = viTri != 0;
                                              return seat;
                                          })),
          kt(std::make_unique<KetThucVan>(*ban, KetThucVan::tao(scene.root(), log), bangXepHang,
                                          quangCao)) {
        ban->endGame = kt.get();
        for (int i = 0; i < 4; ++i) {
            ban->choNgoi(i).thongKe.vanMoi();
        }
        docLuat();
    }
    ~KetThucVanThu() {
        kt.reset(); // before the table it points at
        ban.reset();
    }

    // The round's rules read from the options now, as the table reads them when a round starts
    // (the fixture deals none): tests that change an option call it again.
    void docLuat() {
        const auto bat = [this](std::string_view key, int macDinh) {
            return store.getInt(key, macDinh) == 1;
        };
        ban->van.luat = {.u411 = bat(HangSo::KEY_U_4_11, HangSo::MAC_DINH_U_4_11),
                         .nangCao = bat(HangSo::KEY_NANG_CAO, HangSo::MAC_DINH_NANG_CAO),
                         .ga = bat(HangSo::KEY_GA, HangSo::MAC_DINH_GA)};
    }

    // The table ends the round on this seat's win, as its win sequence does: a computer winner
    // is paid, and the panel opens.
    void thang(ChoNgoi& cho, const DsBai& W) { ban->batDauChienThang(cho, W); }

    // Records for the cards written as text ("V5 V5 N7 C"), kept for the life of the fixture.
    DsBai the(std::string_view text) { return cacMau_.emplace_back(text).ds(); }

    ChoNgoi& nguoi() { return ban->nguoiChoi(); }
    ChoNgoi& may(int viTri) { return ban->choNgoi(viTri); }
    ChonCuocXuong& chon() { return kt->chonCuoc; }

    // The result line as the player reads it, left to right: the score change, the winner's
    // name when it stands apart, the text.
    std::string dong() const {
        std::string s;
        for (const platform::Label* chu :
             {kt->haBai.thayDoi.get(), kt->haBai.nguoiThang.get(), kt->haBai.cuocXuong.get()}) {
            if (chu && chu->isShown() && !chu->text().empty()) {
                s += (s.empty() ? "" : " ") + chu->text();
            }
        }
        return s;
    }

    // The cards a row shows, in child order, as text.
    static std::string hang(const DanhSachBai& row) { return viet(row.ListBaiDangHien()); }

    // A tap on the screen where the player sees the node.
    bool cham(const platform::Node& node) { return scene.tap(node.worldPosition()); }
    bool chamNut(std::string_view ten) {
        platform::Node* nut = kt->goc->findDescendant(ten);
        return nut && cham(*nut);
    }

    platform::LocalLeaderboard bangXepHang{store, log};
    platform::NullAdverts quangCao;
    std::unique_ptr<PhongChoi> ban;
    std::unique_ptr<KetThucVan> kt;

private:
    std::deque<BaiMau> cacMau_;
};

} // namespace chan::test

// The table's rows at their fullest, by geometry: every seat's discard row, its two taken rows
// and the human's fan filled with the most cards each can hold, then no two of them may meet,
// none may meet a plate, a button, the stock or the round's score box, and all stay on the
// screen; at 16:9, at 4:3 and at the smallest window.

#include "GameBan.h"
#include "human/NguoiChoi.h"
#include "platform/Label.h"
#include "platform/Sprite.h"
#include "views/Bai.h"
#include "views/DanhSachChanCa.h"
#include "views/DanhSachQuat.h"
#include "views/MauBai.h"

#include <deque>
#include <string>
#include <vector>

namespace chan::test {
namespace {

using platform::Node;
using platform::Rect;
using platform::Vec2;

// The most cards each row can hold in a round. A discard row holds a seat's passed draws, its
// discards nobody took and discards returned to it: a seat gets about a quarter of the turns,
// and a turn ends on a draw (22 drawable) or a take (at most 10 a seat), which keeps it well
// under its two lines of ten. A taken row holds one card of each pair: hand and taken cards
// never pass 20. The fan is a dealt hand of 20.
constexpr int TOI_DA_DANH = 20;
constexpr int TOI_DA_AN = 10;
constexpr int TOI_DA_QUAT = 20;

struct Manh {
    std::string ten;
    Rect vung;
};

bool giaoNhau(const Rect& a, const Rect& b) {
    return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() &&
           b.bottom() < a.top();
}

bool trong(const Rect& ngoai, const Rect& r) {
    return r.left() >= ngoai.left() && r.right() <= ngoai.right() && r.bottom() >= ngoai.bottom() &&
           r.top() <= ngoai.top();
}

std::string inVung(const Rect& r) {
    return "[" + std::to_string(static_cast<int>(r.left())) + ", " +
           std::to_string(static_cast<int>(r.right())) + "] x [" +
           std::to_string(static_cast<int>(r.bottom())) + ", " +
           std::to_string(static_cast<int>(r.top())) + "]";
}

// The screen rectangle a node's own area covers, turned and scaled as drawn.
Rect vungCua(const Node& node) {
    const Rect cuc = node.localBounds();
    Rect r = Rect::centred(node.toWorld(cuc.min), {});
    for (const Vec2 g :
         {cuc.min, cuc.max, Vec2{cuc.min.x, cuc.max.y}, Vec2{cuc.max.x, cuc.min.y}}) {
        r = r.including(node.toWorld(g));
    }
    return r;
}

// The card faces under a row, together.
std::optional<Rect> vungBai(const Node& hang) {
    std::optional<Rect> r;
    for (const Node* con : hang.children()) {
        const auto* bai = dynamic_cast<const Bai*>(con);
        if (!bai || !bai->sNen() || !bai->isShownInTree()) {
            continue;
        }
        const Rect mat = vungCua(*bai->sNen());
        r = r ? r->including(mat.min).including(mat.max) : mat;
    }
    return r;
}

class BoCucHangTest : public GameBan, public ::testing::WithParamInterface<Vec2> {
protected:
    BoCucHangTest() : GameBan(manHinh(GetParam())) {}

    static platform::HeadlessHost::Options manHinh(Vec2 co) {
        platform::HeadlessHost::Options o;
        o.width = static_cast<int>(co.x);
        o.height = static_cast<int>(co.y);
        return o;
    }

    Bai& bai(Node& cha) {
        theBai_.emplace_back(static_cast<int>(theBai_.size() % 9) + 1,
                             static_cast<int>(theBai_.size() % 3));
        Bai& b = MauBai::tao(cha);
        b.capNhatBai(theBai_.back());
        return b;
    }

    // Every row of every seat at its fullest, in the sizes the table gives its cards.
    void dayHang() {
        for (int i = 0; i < 4; ++i) {
            ChoNgoi& cho = game->choNgoi(i);
            cho.thuHetBaiDanh();
            for (int k = 0; k < TOI_DA_DANH; ++k) {
                Bai& b = bai(*cho.dsBaiDanh);
                b.scaleBai(Bai::SCALE_MAY_CHON);
                cho.dsBaiDanh->themBai(b, true);
            }
            for (int k = 0; k < TOI_DA_AN; ++k) {
                Bai& tay = bai(cho.dsBaiAn->danhSachDuoi());
                Bai& an = bai(cho.dsBaiAn->danhSachTren());
                tay.scaleBai(Bai::SCALE_MAY);
                an.scaleBai(Bai::SCALE_MAY);
                cho.dsBaiAn->themBai(tay, an);
            }
        }
        DanhSachQuat& quat = *this->quat();
        quat.xoaHetBai();
        for (int k = 0; k < TOI_DA_QUAT; ++k) {
            Bai& b = bai(quat);
            b.scaleBai(Bai::SCALE_NGUOI_CHOI);
            quat.themBai(b, true);
        }
        quat.xoeQuat();
        // Whichever card the player raises: all of them raised covers every choice.
        for (Bai* b : quat.ListBai()) {
            b->setNenY(Bai::BAI_CAO_CHON);
        }
    }

    std::vector<Manh> cacHang() const {
        std::vector<Manh> ra;
        const char* ten[] = {"human", "right", "top", "left"};
        for (int i = 0; i < 4; ++i) {
            const ChoNgoi& cho = game->choNgoi(i);
            const std::string ai = ten[i];
            if (auto r = vungBai(*cho.dsBaiDanh)) {
                ra.push_back({ai + " discards", *r});
            }
            auto tren = vungBai(cho.dsBaiAn->danhSachTren());
            auto duoi = vungBai(cho.dsBaiAn->danhSachDuoi());
            if (tren && duoi) {
                ra.push_back({ai + " taken", tren->including(duoi->min).including(duoi->max)});
            }
        }
        if (auto r = vungBai(*quat())) {
            ra.push_back({"fan", *r});
        }
        return ra;
    }

    // What else lies on the table during a round, and what the round's end adds.
    std::vector<Manh> cacManhKhac() const {
        std::vector<Manh> ra;
        const char* ten[] = {"human", "right", "top", "left"};
        for (int i = 0; i < 4; ++i) {
            const ChoNgoi& cho = game->choNgoi(i);
            if (auto* bien = cho.goc->findChild<platform::Sprite>("bien")) {
                ra.push_back({std::string(ten[i]) + " plate", vungCua(*bien)});
            }
            ra.push_back({std::string(ten[i]) + " turn ring", vungCua(*cho.spNghi)});
        }
        const BoCucBan& bc = game->boCuc();
        ra.push_back({"stock", vungCua(*bc.noc)});
        ra.push_back({"pot", vungCua(*bc.goGa->findChild<platform::Sprite>("nen"))});
        ra.push_back({"scores", vungCua(*game->dsDiem->findChild<platform::Sprite>("nen"))});
        for (const platform::Button* nut :
             {game->btBoc.get(), game->btDanh.get(), game->btAn.get(), game->btDuoi.get(),
              game->btChiu.get(), game->btU.get(), game->btHuy.get(), bc.btThoat.get(),
              bc.btMoi.get(), bc.btCaiDat.get(), bc.btHuongDan.get(), game->btDsCuoc.get(),
              bc.btVanMoi.get(), bc.btXemNoc.get()}) {
            ra.push_back({nut->name(), vungCua(*nut)});
        }
        return ra;
    }

    DanhSachQuat* quat() const {
        return dynamic_cast<NguoiChoi&>(game->nguoiChoi()).dsBaiTay.get();
    }

private:
    std::deque<Card> theBai_;
};

TEST_P(BoCucHangTest, FullRowsNeverMeetAndStayOnTheScreen) {
    taoBan();
    dayHang();
    const Rect man = scene.screenRect();
    const std::vector<Manh> hang = cacHang();
    ASSERT_EQ(hang.size(), 9u);
    for (std::size_t i = 0; i < hang.size(); ++i) {
        EXPECT_TRUE(trong(man, hang[i].vung)) << hang[i].ten << " " << inVung(hang[i].vung);
        for (std::size_t j = i + 1; j < hang.size(); ++j) {
            EXPECT_FALSE(giaoNhau(hang[i].vung, hang[j].vung))
                << hang[i].ten << " " << inVung(hang[i].vung) << " meets " << hang[j].ten << " "
                << inVung(hang[j].vung);
        }
    }
}

TEST_P(BoCucHangTest, FullRowsLeavePlatesButtonsStockAndScoresClear) {
    taoBan();
    dayHang();
    const Rect man = scene.screenRect();
    for (const Manh& manh : cacManhKhac()) {
        EXPECT_TRUE(trong(man, manh.vung)) << manh.ten << " " << inVung(manh.vung);
        for (const Manh& h : cacHang()) {
            EXPECT_FALSE(giaoNhau(manh.vung, h.vung))
                << manh.ten << " " << inVung(manh.vung) << " lies on " << h.ten << " "
                << inVung(h.vung);
        }
    }
}

TEST_P(BoCucHangTest, TheStockCountSitsBesideThePile) {
    taoBan();
    const Rect coc = vungCua(*game->boCuc().noc);
    EXPECT_FALSE(coc.contains(game->lblSoCay->worldPosition()));
}

TEST_P(BoCucHangTest, TheLastRoundsScoresGoWithTheNextDeal) {
    // They share their place with the move buttons, which come back with the deal.
    taoBan();
    game->Phat();
    ASSERT_TRUE(game->dsDiem->isShownInTree());
    bam(game->boCuc().btVanMoi);
    chay(1.0);
    EXPECT_GE(game->soVan(), 2);
    EXPECT_FALSE(game->dsDiem->isShownInTree());
}

TEST_P(BoCucHangTest, TheRulesShownAtTheEndKeepOffTheRoundNumberAndTheRows) {
    taoBan();
    dayHang();
    // The widest rule text at its size, and the round number's line.
    const Rect luat = Rect::centred(game->lblLuat->worldPosition(), {300.0f, 24.0f});
    const Rect soBan = Rect::centred(game->lblSoBan->worldPosition(), {200.0f, 20.0f});
    EXPECT_FALSE(giaoNhau(luat, soBan)) << inVung(luat) << " " << inVung(soBan);
    for (const Manh& h : cacHang()) {
        EXPECT_FALSE(giaoNhau(luat, h.vung)) << h.ten << " " << inVung(h.vung);
    }
}

INSTANTIATE_TEST_SUITE_P(ManHinh, BoCucHangTest,
                         ::testing::Values(Vec2{1280.0f, 720.0f}, Vec2{1024.0f, 768.0f},
                                           Vec2{320.0f, 180.0f}, Vec2{1920.0f, 1080.0f}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

} // namespace
} // namespace chan::test

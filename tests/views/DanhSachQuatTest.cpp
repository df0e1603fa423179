#include "views/DanhSachQuat.h"

#include "BaiThu.h"
#include "platform/MemoryLog.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace chan::test {
namespace {

class DanhSachQuatTest : public ::testing::Test {
protected:
    platform::MemoryLog log;
    CanhBai canh;
    DanhSachQuat& quat = canh.scene.root().addChild<DanhSachQuat>(log, "quat");
};

struct CaXep {
    const char* ten;
    const char* tay;
    const char* quat;
};

void PrintTo(const CaXep& ca, std::ostream* os) {
    *os << ca.tay;
}

class XepBaiTest : public DanhSachQuatTest, public ::testing::WithParamInterface<CaXep> {};

TEST_P(XepBaiTest, GroupsPairsThenNearPairsThenLooseCards) {
    const std::vector<Bai*> truoc = canh.themVao(quat, GetParam().tay);
    quat.xepBai();
    const std::vector<Bai*> sau = quat.ListBai();
    EXPECT_EQ(viet(sau), GetParam().quat);

    // The same views, each exactly once, and no mark left behind.
    std::vector<Bai*> a = truoc;
    std::vector<Bai*> b = sau;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
    for (const Bai* bai : sau) {
        EXPECT_FALSE(bai->chuyen);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tay, XepBaiTest,
    ::testing::Values(CaXep{"VoiDuMuoiChinQuan",
                            "V2 S9 N5 N5 V7 V5 S3 S3 S3 V8 N8 C V4 V4 V4 V4 S6 V6 S2",
                            "N5 N5 V4 V4 V4 V4 S3 S3 V8 N8 V6 S6 V2 S2 C S9 V7 V5 S3"},
                      CaXep{"BonQuanGiongNhau", "S9 V4 V4 N2 V4 V4", "V4 V4 V4 V4 S9 N2"},
                      CaXep{"BaQuanGiongNhau", "S3 V9 S3 S3", "S3 S3 V9 S3"},
                      CaXep{"NamQuanMotSo", "V5 S5 N5 S5 S5", "S5 S5 N5 V5 S5"},
                      CaXep{"CaBaChat", "V6 S6 N6", "N6 V6 S6"},
                      CaXep{"ChanCungSoCa", "V5 N5 N5", "N5 N5 V5"},
                      CaXep{"KhongQuanNaoCungSo", "V2 S9 N5 C V7", "C S9 V7 N5 V2"},
                      CaXep{"MotQuan", "N7", "N7"}, CaXep{"Rong", "", ""}),
    [](const auto& info) { return std::string(info.param.ten); });

TEST_F(DanhSachQuatTest, AStaleGroupingMarkLosesNoCard) {
    const auto bai = canh.themVao(quat, "V2 N5 S9");
    bai[1]->chuyen = true;
    quat.xepBai();
    EXPECT_EQ(viet(quat.ListBai()), "S9 N5 V2");
}

struct CaXoe {
    const char* tay;
    float goc; // the fan's own angle on the screen (parent 10 degrees + the fan's own)
    std::vector<float> quay;
};

void PrintTo(const CaXoe& ca, std::ostream* os) {
    *os << ca.tay << " at " << ca.goc;
}

class XoeQuatTest : public DanhSachQuatTest, public ::testing::WithParamInterface<CaXoe> {};

TEST_P(XoeQuatTest, TurnsTheCardsTwelveAndAHalfDegreesApartAboutTheFansAngle) {
    const CaXoe& ca = GetParam();
    auto& cha = canh.scene.root().addChild<platform::Node>();
    cha.setRotation(10);
    cha.adopt(quat);
    quat.setRotation(ca.goc - 10);
    canh.themVao(quat, ca.tay);

    quat.xoeQuat();
    const auto bai = quat.ListBai();
    ASSERT_EQ(bai.size(), ca.quay.size());
    for (std::size_t i = 0; i < bai.size(); ++i) {
        EXPECT_NEAR(bai[i]->worldRotation(), ca.quay[i], 1e-4) << "card " << i;
    }
}

std::vector<float> nuaVong(float goc) {
    std::vector<float> quay;
    for (int i = 0; i < 19; ++i) {
        quay.push_back(goc + 112.5f - 12.5f * static_cast<float>(i));
    }
    return quay;
}

INSTANTIATE_TEST_SUITE_P(
    Quat, XoeQuatTest,
    ::testing::Values(
        CaXoe{"N7", 0, {0}}, CaXoe{"N7", 30, {30}},
        // grouped first: the nine before the two
        CaXoe{"V2 V9", 0, {6.25f, -6.25f}}, CaXoe{"V2 V9", -20, {-13.75f, -26.25f}},
        CaXoe{"V2 V3 V4", 10, {22.5f, 10, -2.5f}},
        CaXoe{"V2 S9 N5 N5 V7 V5 S3 S3 S3 V8 N8 C V4 V4 V4 V4 S6 V6 S2", 0, nuaVong(0)},
        CaXoe{"V2 S9 N5 N5 V7 V5 S3 S3 S3 V8 N8 C V4 V4 V4 V4 S6 V6 S2", 15, nuaVong(15)}));

TEST_F(DanhSachQuatTest, SpreadingGroupsAndLaysDepthsOverTheRowsOfItsDepth) {
    quat.DEPTH(7);
    canh.themVao(quat, "V2 S9 S9");
    quat.xoeQuat();
    const auto bai = quat.ListBai();
    EXPECT_EQ(viet(bai), "S9 S9 V2");
    EXPECT_EQ(bai[0]->Depth(), 507);
    EXPECT_EQ(bai[1]->Depth(), 515);
    EXPECT_EQ(bai[2]->Depth(), 523);
}

TEST_F(DanhSachQuatTest, SpreadingLeavesWhereTheCardsSitToTheGrid) {
    quat.setCellSize(10, 0);
    const auto bai = canh.themVao(quat, "V2 S9 N5");
    quat.xoeQuat();
    EXPECT_EQ(viet(quat.ListBai()), "S9 N5 V2");
    EXPECT_EQ(viet(quat.ListBaiDangHien()), "V2 S9 N5");
    EXPECT_EQ(bai[0]->position().x, 0);

    quat.capNhatDsBai(); // the grid takes the list order
    EXPECT_EQ(viet(quat.ListBaiDangHien()), "S9 N5 V2");
    EXPECT_EQ(bai[1]->position().x, 0);
    EXPECT_EQ(bai[0]->position().x, 20);
    EXPECT_EQ(bai[1]->Depth(), 0);
}

TEST_F(DanhSachQuatTest, LookupsAndRemovalsByCard) {
    const auto bai = canh.themVao(quat, "V2 S9 V2");
    EXPECT_EQ(quat.getBai(docQuan("V2")), bai[0]);
    EXPECT_EQ(quat.getBai(docQuan("N2")), nullptr);
    EXPECT_EQ(quat.removeBai(docQuan("N2")), nullptr);
    EXPECT_EQ(quat.soBai(), 3u);

    EXPECT_EQ(quat.removeBai(docQuan("V2")), bai[0]);
    EXPECT_EQ(quat.getBai(docQuan("V2")), bai[2]);
    quat.removeBai(*bai[1]);
    EXPECT_EQ(quat.ListBai(), (std::vector<Bai*>{bai[2]}));
    quat.removeBai(*bai[1]); // no longer listed
    EXPECT_EQ(quat.soBai(), 1u);
    // Removals leave the views where they are, shown.
    EXPECT_EQ(quat.childCount(), 3u);
    EXPECT_EQ(bai[0]->parent(), &quat);
}

TEST_F(DanhSachQuatTest, LookupsByPosition) {
    const auto bai = canh.themVao(quat, "V2 S9 N5");
    EXPECT_EQ(quat.getBaiAt(1), bai[1]);
    EXPECT_EQ(quat.getBaiAt(3), nullptr);
    EXPECT_EQ(quat.getBaiAt(-1), nullptr);

    quat.removeBaiAt(1);
    EXPECT_EQ(viet(quat.ListBai()), "V2 N5");
    EXPECT_EQ(log.infos(), (std::vector<std::string>{"removeBaiAt stt= 1: 9--2"}));

    quat.removeBaiAt(5);
    EXPECT_EQ(viet(quat.ListBai()), "V2 N5");
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(DanhSachQuatTest, RemovingTheSelectedCardClearsTheSelection) {
    // A claim takes three identical cards out; one of them may be the raised one.
    const auto bai = canh.themVao(quat, "S3 S3 S3 V9");
    bai[2]->onClick();
    ASSERT_EQ(quat.BaiDuocChon(), bai[2]);
    for (int i = 0; i < 3; ++i) {
        quat.removeBai(docQuan("S3"));
    }
    EXPECT_EQ(quat.BaiDuocChon(), nullptr);

    bai[3]->onClick();
    quat.removeBai(*bai[3]);
    EXPECT_EQ(quat.BaiDuocChon(), nullptr);
}

TEST_F(DanhSachQuatTest, RemoveTatCaCayChangesNothing) {
    canh.themVao(quat, "V2 V2");
    EXPECT_TRUE(quat.removeTatCaCay(docQuan("V2")).empty());
    EXPECT_EQ(quat.soBai(), 2u);
}

TEST_F(DanhSachQuatTest, InDsWritesRankAndSuit) {
    const auto bai = canh.themVao(quat, "S5 V9");
    EXPECT_EQ(DanhSachQuat::inDs(bai), "5_2, 9_0, ");
}

// --- The keyboard's focus ------------------------------------------------------------------------

// The outline's card, or null; fails when more than one card holds one.
const Bai* vienTren(const DanhSachQuat& quat) {
    const Bai* co = nullptr;
    for (const Bai* bai : quat.ListBai()) {
        if (bai->sNen()->findChild(DanhSachQuat::TEN_TIEU_DIEM)) {
            EXPECT_EQ(co, nullptr) << "a second outline";
            co = bai;
        }
    }
    return co;
}

int viTriNang(const DanhSachQuat& quat) {
    const auto ds = quat.ListBai();
    const auto it =
        std::find_if(ds.begin(), ds.end(), [](const Bai* b) { return b->nenY() != Bai::BAI_CAO; });
    return it == ds.end() ? -1 : static_cast<int>(it - ds.begin());
}

struct CaPhim {
    const char* phim; // L R U D: Left, Right, Up (or Space), Down
    bool choBam;      // the cards can be tapped now
    int tieuDiem;
    int nang;
};

void PrintTo(const CaPhim& ca, std::ostream* os) {
    *os << '"' << ca.phim << '"';
}

class PhimQuatTest : public DanhSachQuatTest, public ::testing::WithParamInterface<CaPhim> {};

TEST_P(PhimQuatTest, TheArrowsMoveTheFocusAndRaiseItsCard) {
    const auto bai = canh.themVao(quat, "V2 S9 N5 V7 S3");
    quat.xoeQuat();
    for (Bai* b : bai) {
        b->enabledButton(GetParam().choBam);
    }
    for (const char* c = GetParam().phim; *c; ++c) {
        switch (*c) {
        case 'L':
            quat.diTieuDiem(-1);
            break;
        case 'R':
            quat.diTieuDiem(1);
            break;
        case 'U':
            quat.nangTieuDiem();
            break;
        default:
            quat.haTieuDiem();
            break;
        }
    }
    EXPECT_EQ(quat.viTriTieuDiem(), GetParam().tieuDiem);
    EXPECT_EQ(viTriNang(quat), GetParam().nang);
    EXPECT_EQ(vienTren(quat), quat.baiTieuDiem());
    if (const Bai* co = vienTren(quat)) {
        const auto* vien = co->sNen()->findChild<platform::Sprite>(DanhSachQuat::TEN_TIEU_DIEM);
        EXPECT_EQ(vien->depth(), co->sNen()->depth() - 1) << "under the face";
        EXPECT_GT(vien->width(), co->sNen()->width());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Phim, PhimQuatTest,
    ::testing::Values(CaPhim{"", true, -1, -1},      // a mouse-only player sees nothing
                      CaPhim{"L", true, 2, -1},      // the first key shows the focus only
                      CaPhim{"U", true, 2, -1},      //
                      CaPhim{"LL", true, 1, -1},     //
                      CaPhim{"LLLLLL", true, 0, -1}, // stops at the left end
                      CaPhim{"RRRRRR", true, 4, -1}, // and at the right end
                      CaPhim{"LU", true, 2, 2},      //
                      CaPhim{"LUU", true, 2, 2},     // Up never drops
                      CaPhim{"LURU", true, 3, 3},    // raising another drops the first
                      CaPhim{"LUD", true, 2, -1},    //
                      CaPhim{"LURD", true, 3, 2},    // Down drops only the focused card
                      CaPhim{"LU", false, 2, -1}));  // nothing while the cards cannot be tapped

TEST_F(DanhSachQuatTest, TheFocusShowsOnTheRaisedCardAndFollowsItsCard) {
    auto bai = canh.themVao(quat, "V2 S9 N5 V7");
    quat.xoeQuat();
    for (Bai* b : bai) {
        b->enabledButton(true);
    }
    Bai& raised = *quat.getBaiAt(3);
    raised.onClick(); // by the mouse
    EXPECT_EQ(vienTren(quat), nullptr);
    quat.diTieuDiem(1);
    EXPECT_EQ(quat.baiTieuDiem(), &raised);

    // A card that sorts before it: the focus keeps its card, not its place.
    canh.themVao(quat, "S9");
    quat.xoeQuat();
    EXPECT_EQ(quat.baiTieuDiem(), &raised);
    EXPECT_EQ(vienTren(quat), &raised);

    // The focused card leaves the fan: its outline stays behind, and the next spread puts the
    // focus on the card that took its place.
    const int at = quat.viTriTieuDiem();
    quat.removeBai(raised);
    EXPECT_EQ(raised.sNen()->findChild(DanhSachQuat::TEN_TIEU_DIEM), nullptr);
    quat.xoeQuat();
    EXPECT_EQ(quat.viTriTieuDiem(), std::min(at, static_cast<int>(quat.soBai()) - 1));
    EXPECT_EQ(vienTren(quat), quat.baiTieuDiem());

    // An empty fan has no focus to show.
    while (quat.soBai() > 0) {
        quat.removeBaiAt(0);
    }
    quat.xoeQuat();
    EXPECT_EQ(quat.viTriTieuDiem(), -1);
    quat.nangTieuDiem();
    quat.diTieuDiem(-1);
    EXPECT_EQ(quat.baiTieuDiem(), nullptr);
}

} // namespace
} // namespace chan::test

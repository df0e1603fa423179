// The round-end panel: a computer's win paid by the table and shown at once, the laid-out
// hand, the human's win with the declaration panel, the stock, closing, banners and the side
// areas.

#include "KetThucVanThu.h"
#include "platform/Anchor.h"
#include "platform/Label.h"
#include "platform/Widget.h"
#include "widgets/HangSo.h"

#include <climits>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using chan::ChoNgoi;
using chan::DsBai;
using chan::KetThucVan;
using chan::test::KetThucVanThu;

class KetThucVanTest : public testing::Test, public KetThucVanThu {
protected:
    bool hien(const platform::Ref<platform::Node>& node) const { return node && node->isShown(); }
    // Which of the four areas are shown: card area, combination buttons, declaration, lay-out.
    std::string vung() const {
        std::string s;
        s += hien(kt->listBai) ? 'T' : '-';
        s += hien(kt->chonCuoc.cacCuoc) ? 'C' : '-';
        s += hien(kt->chonCuoc.chonCuoc) ? 'X' : '-';
        s += hien(kt->haBai.goc) ? 'H' : '-';
        return s;
    }
    std::string ketQua() const { return kt->haBai.cuocXuong->text(); }

    // A computer seat holding a won hand: hand pairs and near-pairs, taken pairs, and the
    // winning pair taken last (the records listed as the winning cards).
    DsBai choMayThang(ChoNgoi& may) {
        may.lBaiTrenTay = the("V2 V2 N3 S3 V4 V4");
        may.lBaiAn = the("N6 N6 S8 V8");
        DsBai W = the("S7 S7");
        may.lBaiAn.insert(may.lBaiAn.end(), W.begin(), W.end());
        return W;
    }
};

TEST_F(KetThucVanTest, AComputerWinIsPaidAtOnceWithItsResultLine) {
    struct Ca {
        const char* ten;
        int ga; // the stored pot option; -1 leaves it unset (on by default)
        bool baoNguoi;
        bool bachThuChi; // Chì and Bạch thủ (5 points, 1 pot) instead of one Lèo (5, none)
        std::string dong;
        int diemMay;   // the winner's score after, from 10
        int diemNguoi; // the human's, from 20
    };
    const Ca cases[] = {
        {"noPot", -1, false, false, "Tri Huyện ù: Có Lèo, 5 điểm", 15, 20},
        {"onePotDefaultOn", -1, false, true, "Tri Huyện ù: Chì, Bạch thủ 1 gà, 10 điểm", 20, 20},
        {"potsOff", 0, false, true, "Tri Huyện ù: Chì, Bạch thủ, 5 điểm", 15, 20},
        {"humanReported", 1, true, true, "Tri Huyện ù: Chì, Bạch thủ 1 gà, 10 điểm. Bạn bị báo: -5",
         20, 15},
    };
    for (const Ca& c : cases) {
        SCOPED_TRACE(c.ten);
        KetThucVanThu ban;
        if (c.ga >= 0) {
            ban.store.setInt(chan::HangSo::KEY_GA, c.ga);
            ban.docLuat();
        }
        ChoNgoi& may = ban.may(2);
        may.Diem(10);
        ban.nguoi().Diem(20);
        ban.may(1).Diem(7);
        ban.may(3).Diem(-4);
        ban.nguoi().isBao = c.baoNguoi;
        if (c.bachThuChi) {
            may.thongKe.isBachThu = true;
            may.thongKe.isChi = true;
        } else {
            may.thongKe.iSoLeo = 1;
        }
        const DsBai W = choMayThang(may);

        ban.thang(may, W);

        EXPECT_EQ(ban.kt->haBai.cuocXuong->text(), c.dong);
        EXPECT_EQ(may.Diem(), c.diemMay);
        EXPECT_EQ(ban.nguoi().Diem(), c.diemNguoi);
        EXPECT_EQ(ban.store.getInt(chan::HangSo::KEY_DIEM_MAY2, 0), c.diemMay);
        EXPECT_EQ(ban.store.getInt(chan::HangSo::KEY_DIEM_NGUOI_CHOI, 0), c.diemNguoi);
        // The other computer seats pay nothing.
        EXPECT_EQ(ban.store.getInt(chan::HangSo::KEY_DIEM_MAY1, 0), 7);
        EXPECT_EQ(ban.store.getInt(chan::HangSo::KEY_DIEM_MAY3, 0), -4);
        EXPECT_TRUE(ban.kt->isShown());
        EXPECT_FALSE(ban.chon().dangXuong());
    }
}

// The winner at the top of the range and the reported human at the bottom: both stay at the
// ends, in the seats and in the store.
TEST_F(KetThucVanTest, AComputerWinAtTheLimitOfTheScoresSaturates) {
    KetThucVanThu ban;
    ChoNgoi& may = ban.may(2);
    may.Diem(INT_MAX - 2);
    ban.nguoi().Diem(INT_MIN + 1);
    ban.nguoi().isBao = true;
    may.thongKe.iSoLeo = 1;
    const DsBai W = choMayThang(may);

    ban.thang(may, W);

    EXPECT_EQ(may.Diem(), INT_MAX);
    EXPECT_EQ(ban.nguoi().Diem(), INT_MIN);
    EXPECT_EQ(ban.store.getInt(chan::HangSo::KEY_DIEM_MAY2, 0), INT_MAX);
    EXPECT_EQ(ban.store.getInt(chan::HangSo::KEY_DIEM_NGUOI_CHOI, 0), INT_MIN);
}

TEST_F(KetThucVanTest, AComputerWinShowsOnlyTheLaidOutHand) {
    ChoNgoi& may = this->may(1);
    const DsBai W = choMayThang(may);
    thang(may, W);
    EXPECT_EQ(vung(), "---H");
    EXPECT_EQ(kt->listBai->position(), KetThucVan::VI_TRI_MAY);
    EXPECT_EQ(kt->choNgoi, &may);
    EXPECT_EQ(kt->listU, W);
}

TEST_F(KetThucVanTest, TheLaidOutHandShowsPairsNearPairsAndTheWinningCardsOnce) {
    struct Ca {
        const char* ten;
        const char* tay;
        const char* an;    // taken before the win
        const char* thang; // the winning cards, appended to the taken cards by the win
        const char* chan;
        const char* ca;
    };
    const Ca cases[] = {
        {"pairWin", "V2 V2 N3 S3 V4 V4", "N6 N6 S8 V8", "S7 S7", "V4 V4 V2 V2 N6 N6",
         "N3 S3 S8 V8"},
        {"nearPairWin", "V2 V2", "N6 N6", "V5 N5", "V2 V2 N6 N6", ""},
        {"claimWin", "V2 V2", "N6 N6", "V9 V9 V9 V9", "V2 V2 N6 N6", ""},
        {"dealtHandWin", "V2 V2 N3 S3", "", "", "V2 V2", "N3 S3"},
        // A near-pair win whose hand card matches an earlier taken pair: that pair stays whole.
        {"winCardMatchesEarlierPair", "V2 V2", "V5 V5 N6 N6", "V5 N5", "V2 V2 V5 V5 N6 N6", ""},
        // Two cards that are neither (never in a won hand) are left out.
        {"loneCardsLeftOut", "V2 N9", "N6 N6", "", "N6 N6", ""},
    };
    for (const Ca& c : cases) {
        SCOPED_TRACE(c.ten);
        KetThucVanThu ban;
        ChoNgoi& may = ban.may(3);
        may.lBaiTrenTay = ban.the(c.tay);
        may.lBaiAn = ban.the(c.an);
        const DsBai W = ban.the(c.thang);
        may.lBaiAn.insert(may.lBaiAn.end(), W.begin(), W.end());
        const DsBai tayTruoc = may.lBaiTrenTay;
        const DsBai anTruoc = may.lBaiAn;

        ban.thang(may, W);

        EXPECT_EQ(hang(*ban.kt->haBai.dsChan), c.chan);
        EXPECT_EQ(hang(*ban.kt->haBai.dsCa), c.ca);
        EXPECT_EQ(hang(*ban.kt->haBai.dsU), c.thang);
        EXPECT_EQ(chan::test::viet(may.lBaiAn), chan::test::viet(anTruoc))
            << "the winner's own taken cards are untouched";
        EXPECT_EQ(may.lBaiTrenTay.size(), tayTruoc.size());
        for (const auto* row : {ban.kt->haBai.dsChan.get(), ban.kt->haBai.dsU.get()}) {
            for (chan::Bai* bai : row->ListBai()) {
                EXPECT_FLOAT_EQ(bai->scale().x, chan::HaBai::SCALE);
            }
        }
    }
}

TEST_F(KetThucVanTest, ANewLayOutReplacesTheLastOne) {
    ChoNgoi& may = this->may(1);
    const DsBai W = choMayThang(may);
    thang(may, W);
    kt->An();
    ChoNgoi& khac = this->may(2);
    khac.lBaiTrenTay = the("N9 N9");
    const DsBai W2 = the("C C");
    khac.lBaiAn = W2;
    thang(khac, W2);
    EXPECT_EQ(hang(*kt->haBai.dsChan), "N9 N9");
    EXPECT_EQ(hang(*kt->haBai.dsCa), "");
    EXPECT_EQ(hang(*kt->haBai.dsU), "C C");
    // A longer lay-out after a shorter one: the rows' views show the new cards, in order, and
    // nothing of the earlier ones lingers.
    kt->An();
    ChoNgoi& ba = this->may(3);
    ba.lBaiTrenTay = the("V2 V2 N3 S3 V4 V4");
    const DsBai W3 = the("S7 S7");
    ba.lBaiAn = the("N6 N6 S8 V8");
    ba.lBaiAn.insert(ba.lBaiAn.end(), W3.begin(), W3.end());
    thang(ba, W3);
    EXPECT_EQ(hang(*kt->haBai.dsChan), "V4 V4 V2 V2 N6 N6");
    EXPECT_EQ(hang(*kt->haBai.dsCa), "N3 S3 S8 V8");
    EXPECT_EQ(hang(*kt->haBai.dsU), "S7 S7");
    for (const auto* row : {kt->haBai.dsChan.get(), kt->haBai.dsCa.get(), kt->haBai.dsU.get()}) {
        EXPECT_EQ(row->childCount(), row->soBai());
        EXPECT_EQ(row->ListBaiDangHien().size(), row->soBai()) << "children in the list's order";
        for (chan::Bai* bai : row->ListBai()) {
            EXPECT_FLOAT_EQ(bai->scale().x, chan::HaBai::SCALE);
        }
    }
}

class KetThucVanNguoiTest : public KetThucVanTest {
protected:
    // The human won on a near-pair with these cards; two discards shown in his row.
    void nguoiThang() {
        ChoNgoi& ban = nguoi();
        ban.lBaiTrenTay = the("V2 V2 N3 S3 V4 V4 N9 N9");
        ban.lBaiAn = the("N6 N6");
        W = the("V5 N5");
        ban.lBaiAn.insert(ban.lBaiAn.end(), W.begin(), W.end());
        ban.thongKe.isChi = true;
        ban.thongKe.cardAnCuoi = *W.back();
        for (chan::Card* card : the("S2 V7")) {
            ban.phongChoi.van.hienThem(ban.viTri(), card);
            ban.phongChoi.van.hienThem(ban.viTri(), card);
            ban.dsBaiDanh->themBai(ban.taoBai(*card, *ban.dsBaiDanh), true);
        }
        ban.Diem(10);
        kt->hienKetThucVan(ban, W, nullptr);
    }
    DsBai W;
};

TEST_F(KetThucVanNguoiTest, AHumanWinShowsHisCardsWithTheDeclarationPanel) {
    nguoiThang();
    EXPECT_TRUE(kt->isShown());
    EXPECT_EQ(vung(), "TCX-");
    EXPECT_EQ(kt->listBai->position(), KetThucVan::VI_TRI_NGUOI);
    EXPECT_EQ(kt->chonCuoc.thongKe, &nguoi().thongKe);
    EXPECT_TRUE(kt->chonCuoc.dangXuong());
    EXPECT_EQ(kt->dsBaiTay->soBai(), 8u);
    for (chan::Bai* bai : kt->dsBaiTay->ListBai()) {
        EXPECT_FLOAT_EQ(bai->scale().x, chan::Bai::SCALE_NGUOI_CHOI);
    }
    // Taken cards two by two: the second of each two on top, the first below.
    EXPECT_EQ(hang(kt->dsChanCa->danhSachTren()), "N6 N5");
    EXPECT_EQ(hang(kt->dsChanCa->danhSachDuoi()), "N6 V5");
    EXPECT_EQ(hang(*kt->dsDanh), "S2 V7");
    EXPECT_EQ(nguoi().Diem(), 10) << "nothing is paid before the declaration";
}

TEST_F(KetThucVanNguoiTest, ATapWaitsForTheDeclarationThenCloses) {
    nguoiThang();
    ASSERT_TRUE(scene.tap({0.0f, -340.0f}));
    EXPECT_TRUE(kt->isShown()) << "the declaration is still waiting";

    ASSERT_TRUE(chamNut(chan::ChonCuocXuong::tenNut(chan::CuocSac::CHI)));
    ASSERT_TRUE(chamNut(chan::ChonCuocXuong::NUT_XUONG));
    EXPECT_EQ(vung(), "---H");
    EXPECT_EQ(ketQua(), "Chì, 3 điểm");
    EXPECT_EQ(hang(*kt->haBai.dsChan), "N9 N9 V4 V4 V2 V2 N6 N6");
    EXPECT_EQ(hang(*kt->haBai.dsCa), "N3 S3");
    EXPECT_EQ(hang(*kt->haBai.dsU), "V5 N5");
    EXPECT_EQ(nguoi().Diem(), 13);

    ASSERT_TRUE(scene.tap({0.0f, -340.0f}));
    EXPECT_FALSE(kt->isShown());
    EXPECT_EQ(kt->choNgoi, nullptr);
    EXPECT_TRUE(kt->listU.empty());
    EXPECT_EQ(kt->dsBaiTay->childCount(), 0u);
    EXPECT_EQ(kt->dsChanCa->danhSachTren().childCount(), 0u);
    EXPECT_EQ(kt->dsDanh->childCount(), 0u);
    EXPECT_EQ(hang(*kt->haBai.dsU), "V5 N5") << "the lay-out stays until the next one";
}

TEST_F(KetThucVanNguoiTest, ADeclarationAtTheLimitOfTheScoresSaturates) {
    nguoiThang();
    nguoi().Diem(INT_MAX - 1);
    ASSERT_TRUE(chamNut(chan::ChonCuocXuong::tenNut(chan::CuocSac::CHI)));
    ASSERT_TRUE(chamNut(chan::ChonCuocXuong::NUT_XUONG));
    EXPECT_EQ(ketQua(), "Chì, 3 điểm");
    EXPECT_EQ(nguoi().Diem(), INT_MAX);
    EXPECT_EQ(store.getInt(chan::HangSo::KEY_DIEM_NGUOI_CHOI, 0), INT_MAX);
}

TEST_F(KetThucVanNguoiTest, AResultWithNoWinOnShowChangesNothing) {
    kt->hienKetQuaXuong("Chì, 3 điểm");
    EXPECT_FALSE(kt->isShown());
    EXPECT_EQ(ketQua(), "");
    EXPECT_TRUE(log.contains("no win on show"));
}

// The result text stays as judged; what it cost stands beside it, and the human's own win
// names him as a computer's result names its winner.
TEST_F(KetThucVanTest, TheResultLineShowsTheScoreChangeAndTheWinner) {
    enum class Ai { May, Nguoi, NguoiTreoTranh, NguoiBao };
    struct Ca {
        const char* ten;
        Ai ai;
        bool luat411;
        bool chi; // the human declares Chì (his hand's only combination), else nothing
        std::string dong;
    };
    const Ca cases[] = {
        {"computer", Ai::May, false, false, "+5 Tri Huyện ù: Có Lèo, 5 điểm"},
        {"right", Ai::Nguoi, false, true, "+3 Bạn ù: Chì, 3 điểm"},
        {"wrong", Ai::Nguoi, false, false, "−2 Bạn ù: Xuông. Xướng sai. (Chì)"},
        {"rule411", Ai::Nguoi, true, true, "−11 Bạn ù không đủ 4 điểm, bạn bị phạt 11 điểm"},
        {"treoTranh", Ai::NguoiTreoTranh, false, false, "±0 Bạn bị treo tranh, 0 điểm"},
        {"reported", Ai::NguoiBao, false, false, "−3 Bạn ù: Lỗi: Ăn cạ sai, -3 điểm"},
    };
    for (const Ca& c : cases) {
        SCOPED_TRACE(c.ten);
        KetThucVanThu ban;
        ban.store.setInt(chan::HangSo::KEY_U_4_11, c.luat411 ? 1 : 0);
        ban.docLuat();
        if (c.ai == Ai::May) {
            ChoNgoi& may = ban.may(2);
            may.thongKe.iSoLeo = 1;
            ban.thang(may, choMayThang(may));
        } else {
            ChoNgoi& nguoi = ban.nguoi();
            nguoi.lBaiTrenTay = ban.the("V2 V2");
            nguoi.thongKe.isChi = true;
            nguoi.isTreoTranh = c.ai == Ai::NguoiTreoTranh;
            nguoi.isBao = c.ai == Ai::NguoiBao;
            nguoi.sLoi = "Ăn cạ sai";
            ban.kt->hienKetThucVan(nguoi, {}, nullptr);
            if (ban.chon().dangXuong()) {
                if (c.chi) {
                    ASSERT_TRUE(ban.chamNut(chan::ChonCuocXuong::tenNut(chan::CuocSac::CHI)));
                }
                ASSERT_TRUE(ban.chamNut(chan::ChonCuocXuong::NUT_XUONG));
            }
        }
        EXPECT_EQ(ban.dong(), c.dong);
    }
    // A line given as text alone shows nothing beside it.
    KetThucVanThu ban;
    ban.thang(ban.may(1), {});
    ban.kt->hienKetQuaXuong("Chì, 3 điểm");
    EXPECT_EQ(ban.dong(), "Chì, 3 điểm");
}

TEST(HaBaiThayDoi, GainsLossesAndNoChange) {
    const struct {
        int thayDoi;
        std::string chu;
    } cases[] = {{14, "+14"},
                 {1, "+1"},
                 {0, "±0"},
                 {-2, "−2"},
                 {-11, "−11"},
                 {INT_MAX, "+2147483647"},
                 {INT_MIN, "−2147483648"}};
    for (const auto& c : cases) {
        EXPECT_EQ(chan::HaBai::chuThayDoi(c.thayDoi), c.chu) << c.thayDoi;
    }
}

TEST_F(KetThucVanTest, TheStockIsShownInOrderInTheCardArea) {
    kt->dsBaiTay->themBai(kt->taoBai(*the("V3").front(), *kt->dsBaiTay), true);
    kt->HienNoc(the("C V9 S2"));
    EXPECT_TRUE(kt->isShown());
    EXPECT_EQ(vung(), "T---");
    EXPECT_EQ(hang(*kt->dsNoc), "C V9 S2");
    for (chan::Bai* bai : kt->dsNoc->ListBai()) {
        EXPECT_FLOAT_EQ(bai->scale().x, 1.0f);
    }
    EXPECT_EQ(kt->dsBaiTay->soBai(), 1u) << "the other rows keep what they showed";
    kt->HienNoc(the("N4"));
    EXPECT_EQ(hang(*kt->dsNoc), "N4");
    ASSERT_TRUE(scene.tap({0.0f, 0.0f}));
    EXPECT_FALSE(kt->isShown());
    EXPECT_EQ(kt->dsNoc->childCount(), 0u);
}

TEST_F(KetThucVanTest, TheDebugViewOpensOnlyOverTheScoresOrWithTheSwitch) {
    const DsBai tay = the("V2 V3");
    kt->HienDebug(tay, nullptr, nullptr, false);
    EXPECT_FALSE(kt->isShown());

    ban->van.chuyen(chan::GiaiDoan::MoiU); // the round held
    kt->HienDebug(tay, nullptr, nullptr, false);
    EXPECT_FALSE(kt->isShown()) << "the score panel is not shown";

    ban->dsDiem->show();
    kt->HienDebug(tay, nullptr, nullptr, false);
    EXPECT_TRUE(kt->isShown());
    EXPECT_EQ(vung(), "T---");
    EXPECT_EQ(kt->dsBaiTay->soBai(), 2u);

    kt->An();
    ban->van.roi(chan::GiaiDoan::MoiU);
    kt->isDebug = true;
    kt->HienDebug(tay, nullptr, nullptr, false);
    EXPECT_TRUE(kt->isShown());
}

TEST_F(KetThucVanTest, ABottomBannerOnlyWhenTheSettingIsOn) {
    ChoNgoi& may = this->may(1);
    const DsBai W = choMayThang(may);
    thang(may, W);
    EXPECT_EQ(quangCao.counts(), platform::NullAdverts::Counts{});

    kt->hienBannerTrong = true;
    thang(may, W);
    EXPECT_EQ(quangCao.counts().bannerRequests, 1);
    EXPECT_EQ(quangCao.counts().bannerShows, 1);
    EXPECT_EQ(quangCao.bannerPlace(), platform::Adverts::BannerPlace::Bottom);
    EXPECT_EQ(quangCao.bannerUnit(), chan::HangSo::AA_BANNER_1);

    kt->hienKetQuaXuong("x"); // after a declaration too
    EXPECT_EQ(quangCao.counts().bannerRequests, 2);
    EXPECT_EQ(quangCao.counts().bannerShows, 2);
}

TEST_F(KetThucVanTest, TheSideAreasFollowTheScreensRatio) {
    struct Ca {
        int rong;
        int cao;
        bool doi;
        float trai; // left edge of leftBai from the screen's left edge
        float phai; // left edge of rightBai from the screen's right edge
    };
    const Ca cases[] = {{1440, 720, true, 70.0f, -70.0f},
                        {1280, 720, true, 5.0f, -50.0f},
                        {1080, 720, false, 0.0f, 0.0f},
                        {1152, 720, false, 0.0f, 0.0f}}; // 1.6 exactly: unchanged
    for (const Ca& c : cases) {
        SCOPED_TRACE(c.rong);
        KetThucVanThu ban;
        ban.scene.setScreenSize({static_cast<float>(c.rong), static_cast<float>(c.cao)});
        auto& trai = *ban.kt->leftBai;
        auto& phai = *ban.kt->rightBai;
        const platform::Vec2 traiTruoc = trai.position();
        const platform::Vec2 phaiTruoc = phai.position();
        ban.kt->batDau(c.rong, c.cao);
        const float nua = static_cast<float>(c.rong) / 2.0f;
        const auto canhTrai = [](const platform::Anchor& a) {
            return a.toWorld({-a.size().x / 2.0f, 0.0f}).x;
        };
        if (c.doi) {
            EXPECT_FLOAT_EQ(canhTrai(trai), -nua + c.trai);
            EXPECT_FLOAT_EQ(canhTrai(phai), nua + c.phai);
        } else {
            EXPECT_EQ(trai.position(), traiTruoc);
            EXPECT_EQ(phai.position(), phaiTruoc);
        }
        EXPECT_EQ(trai.position().y, traiTruoc.y);
    }
    EXPECT_EQ(KetThucVan::lechManHinh(0, 720), std::nullopt);
}

// Everything the panel draws, except the fan whose outer cards turn past the lower edge by
// design, lies on the 1280 x 720 screen: plates, buttons, markers, the card rows and the width
// each wrapped text may take.
TEST_F(KetThucVanTest, EveryViewOfThePanelFitsTheScreen) {
    const auto ngoai = [&](const platform::Node& goc) {
        std::vector<std::string> ra;
        const platform::Rect man = scene.screenRect();
        const std::function<void(const platform::Node&)> xem = [&](const platform::Node& n) {
            if (!n.isShown() || &n == kt->dsBaiTay.get()) {
                return;
            }
            if (const auto* w = dynamic_cast<const platform::Widget*>(&n)) {
                const platform::Vec2 tam = w->worldPosition();
                const platform::Vec2 ti = w->worldScale();
                float rong = w->width() * ti.x;
                float trai = tam.x - rong / 2.0f;
                if (const auto* chu = dynamic_cast<const platform::Label*>(w)) {
                    rong = chu->width() * ti.x; // 0 keeps the line whole: its button holds it
                    trai = chu->alignment() == platform::Label::Alignment::Left ? tam.x
                                                                                : tam.x - rong / 2;
                }
                const float cao = w->height() * ti.y;
                if (trai < man.left() - 0.5f || trai + rong > man.right() + 0.5f ||
                    tam.y - cao / 2.0f < man.bottom() - 0.5f ||
                    tam.y + cao / 2.0f > man.top() + 0.5f) {
                    ra.push_back(n.parent()->name() + "/" + n.name());
                }
            }
            for (const platform::Node* con : n.children()) {
                xem(*con);
            }
        };
        xem(goc);
        return ra;
    };

    ChoNgoi& ban = nguoi();
    ban.lBaiTrenTay = the("V2 V2 N3 S3 V4 V4 N9 N9 S8 S8 C C V7 N7");
    ban.lBaiAn = the("N6 N6 S5 V5 S9 S9 V8 N8 S6 S6");
    for (chan::Card* card : the("S2 V3 N4 S6 V6 N2 S7 V9 N5 S4 V7 N7 S3 V2")) {
        ban.phongChoi.van.hienThem(ban.viTri(), card);
        ban.dsBaiDanh->themBai(ban.taoBai(*card, *ban.dsBaiDanh), true);
    }
    kt->hienKetThucVan(ban, {}, nullptr);
    EXPECT_THAT(ngoai(*kt->goc), testing::IsEmpty()) << "the declaration";

    chon().onClickXUONG();
    EXPECT_THAT(ngoai(*kt->goc), testing::IsEmpty()) << "the human's lay-out";

    kt->An();
    ChoNgoi& may = this->may(1);
    may.lBaiTrenTay = the("V2 V2 N3 S3 V4 V4 N9 N9 S8 S8 C C V7 N7 V3 V3");
    may.lBaiAn = the("N6 N6 S5 V5 S9 S9 S9 S9");
    thang(may, the("S9 S9 S9 S9"));
    EXPECT_THAT(ngoai(*kt->goc), testing::IsEmpty()) << "a computer's lay-out";

    kt->An();
    kt->HienNoc(the("V2 V3 V4 V5 V6 V7 V8 V9 N2 N3 N4 N5 N6 N7 N8 N9 S2 S3 S4 S5 S6 S7 S8"));
    EXPECT_THAT(ngoai(*kt->goc), testing::IsEmpty()) << "the stock";
}

} // namespace

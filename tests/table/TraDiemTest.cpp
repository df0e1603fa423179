// Scoring through the table: a computer's win paid as the table ends the round, with or without
// a round-end panel, and the human's win settled by his round's marks or judged and paid from
// his declaration, on the tally a real round gave him.

#include "BanThu.h"
#include "widgets/HangSo.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace chan::thu {
namespace {

// Wins on a drawn 9s: Bạch thủ (the lone 9s), Có Tôm (3v 7v 7n), Địa ù (the stock still full),
// 6 points and no pot.
constexpr std::string_view THANG_9S = "2v 2v 3v 3v 4v 4v 5v 5v 6v 6v 7v 7n 8v 8n 3n 3s 4n 4s 9s";

constexpr std::array<std::string_view, 4> KEY_DIEM = {HangSo::KEY_DIEM_NGUOI_CHOI,
                                                      HangSo::KEY_DIEM_MAY1, HangSo::KEY_DIEM_MAY2,
                                                      HangSo::KEY_DIEM_MAY3};

// Scores 10, 20, 30, 40 before the round, so that every change shows.
void datDiem(BanThu& t) {
    for (int i = 0; i < 4; ++i) {
        t.p().choNgoi(i).Diem(10 * (i + 1));
    }
}

// The seats' scores, each checked against its stored score.
std::array<int, 4> diem(BanThu& t) {
    std::array<int, 4> ra{};
    for (int i = 0; i < 4; ++i) {
        ra[static_cast<std::size_t>(i)] = t.p().choNgoi(i).Diem();
        EXPECT_EQ(t.store.getInt(KEY_DIEM[static_cast<std::size_t>(i)], -999),
                  ra[static_cast<std::size_t>(i)])
            << "the stored score of seat " << i;
    }
    return ra;
}

TEST(TraDiem, AComputerWinIsPaidAsTheTableEndsTheRoundWithOrWithoutAPanel) {
    struct Ca {
        const char* ten;
        bool coPanel;
        bool baoNguoi; // the human reported this round: he pays the win's points
        bool thong;    // the winner holds the streak mark from an earlier round
        std::string dong;
        std::array<int, 4> diemSau;
    };
    const Ca cases[] = {
        {"panel",
         true,
         false,
         false,
         "Lý Trưởng ù: Bạch thủ, Có Tôm, Địa ù, 6 điểm",
         {10, 20, 30, 46}},
        {"noPanel", false, false, false, "", {10, 20, 30, 46}},
        {"noPanelHumanReported", false, true, false, "", {4, 20, 30, 46}},
        {"panelHumanReported",
         true,
         true,
         false,
         "Lý Trưởng ù: Bạch thủ, Có Tôm, Địa ù, 6 điểm. Bạn bị báo: -6",
         {4, 20, 30, 46}},
        // The mark counts when held before the win, not when the win gives it.
        {"noPanelStreak", false, false, true, "", {10, 20, 30, 47}},
    };
    for (const Ca& c : cases) {
        SCOPED_TRACE(c.ten);
        BanThu t(TuyChonBan{.cachAn = KHONG_AN, .coPanel = c.coPanel});
        datDiem(t);
        t.moBan(keBai(3, {"", "", "", THANG_9S}, "9s"));
        PhongChoi& p = t.p();
        ChoNgoi& ly = p.may3();
        ly.thongKe.isThong = c.thong;
        p.nguoiChoi().isBao = c.baoNguoi;
        t.chay(PhongChoi::DOI_DANH);
        t.bam(p.btBoc); // the human draws the 9s, on which Lý Trưởng wins
        t.chay(PhongChoi::DOI_U_BAI - EPS);
        EXPECT_EQ(diem(t), (std::array<int, 4>{10, 20, 30, 40})) << "nothing paid before the end";
        t.chay(EPS);

        EXPECT_TRUE(p.daXongVan());
        EXPECT_EQ(diem(t), c.diemSau);
        EXPECT_TRUE(ly.thongKe.isThong);
        if (c.coPanel) {
            ASSERT_EQ(t.panel.lanHien.size(), 1U);
            ASSERT_TRUE(t.panel.lanHien[0].daTra.has_value());
            EXPECT_EQ(t.panel.lanHien[0].daTra->text, c.dong);
            EXPECT_EQ(t.panel.lanHien[0].daTra->diem, c.diemSau[3] - 40);
        } else {
            EXPECT_TRUE(t.panel.lanHien.empty());
        }
        t.chay(60.0);
        EXPECT_EQ(diem(t), c.diemSau) << "paid once";
    }
}

// What the declaration panel hands the table: the marks first, then, unless they settled the
// win, the declared tally. No panel here: the table's operations alone.
TEST(TraDiem, TheHumansWinIsSettledByHisMarksOrJudgedAndPaidFromHisDeclaration) {
    struct Xuong {
        bool bachThu = false;
        bool diaU = false;
        int tom = 0;
    };
    const Xuong DUNG{true, true, 1};
    const Xuong THIEU{true, true, 0};
    const Xuong THUA{true, true, 2};
    const Xuong DIA_U{false, true, 0};                      // 3 points, short
    const Xuong KHONG_GI{};                                 // "Xuông"
    enum class Dau { Khong, TreoTranh, Bao, TreoTranhBoU }; // his marks of the round
    struct Ca {
        const char* ten;
        bool u411;
        Dau dau;
        Xuong xuong; // what he declares, when the marks leave it to the declaration
        int ketQua;  // the judgement, -1 for none
        std::string dong;
        int diemSau; // from 10
        bool thong;  // the streak mark after (none before)
    };
    using TK = TongKeNguoiChoi;
    const Ca cases[] = {
        {"right", false, Dau::Khong, DUNG, TK::DUNG_CUOC, "Bạch thủ, Có Tôm, Địa ù, 6 điểm", 16,
         true},
        {"short", false, Dau::Khong, THIEU, TK::THIEU_CUOC,
         "Bạch thủ, Địa ù, 5 điểm. Xướng thiếu cước. (Bạch thủ, Có Tôm, Địa ù)", 15, true},
        {"wrong", false, Dau::Khong, KHONG_GI, TK::SAI_CUOC,
         "Xuông. Xướng sai. (Bạch thủ, Có Tôm, Địa ù)", 8, false},
        {"excess", false, Dau::Khong, THUA, TK::THUA_CUOC,
         "Bạch thủ, 2 Tôm, Địa ù. Xướng thừa cước. (Bạch thủ, Có Tôm, Địa ù)", 3, false},
        {"rule411Short", true, Dau::Khong, DIA_U, TK::THIEU_CUOC,
         "Bạn ù không đủ 4 điểm, bạn bị phạt 11 điểm", -1, true},
        {"rule411Right", true, Dau::Khong, DUNG, TK::DUNG_CUOC, "Bạch thủ, Có Tôm, Địa ù, 6 điểm",
         16, true},
        {"reported", false, Dau::Bao, {}, -1, "Lỗi: Ăn cạ sai, -6 điểm", 4, false},
        {"treoTranh", false, Dau::TreoTranh, {}, -1, "Bạn bị treo tranh, 0 điểm", 10, false},
        {"boUOverTreoTranh", false, Dau::TreoTranhBoU, {}, -1, "Lỗi: Bỏ ù, -12 điểm", -2, false},
    };
    for (const Ca& c : cases) {
        SCOPED_TRACE(c.ten);
        BanThu t(TuyChonBan{.u411 = c.u411, .cachAn = KHONG_AN, .coPanel = false});
        t.moBan(keBai(1, {THANG_9S, "", "", ""}, "9s"));
        PhongChoi& p = t.p();
        ChoNgoi& nguoi = p.nguoiChoi();
        nguoi.Diem(10);
        t.chay(PhongChoi::DOI_DANH + PhongChoi::DOI_LUOT_MOI); // Tri Huyện draws the 9s
        ASSERT_TRUE(t.hien(p.btU));
        t.bam(p.btU);
        t.chay(PhongChoi::DOI_U_BAI);
        ASSERT_TRUE(p.daXongVan());
        ASSERT_EQ(nguoi.thongKe.sCuoc(), "Bạch thủ, Có Tôm, Địa ù");
        nguoi.isTreoTranh = c.dau == Dau::TreoTranh || c.dau == Dau::TreoTranhBoU;
        if (c.dau == Dau::Bao) {
            nguoi.isBao = true;
            nguoi.sLoi = "Ăn cạ sai";
        }
        if (c.dau == Dau::TreoTranhBoU) {
            nguoi.isUBao = true;
            nguoi.isUBaoPhat8D2N = true;
            nguoi.sLoi = "Bỏ ù";
        }

        const std::optional<KetQuaVan> ngay = p.phatTruocXuong();
        ASSERT_EQ(ngay.has_value(), c.dau != Dau::Khong);
        KetQuaVan ketQua;
        if (ngay) {
            ketQua = *ngay;
        } else {
            TongKeNguoiChoi tuXuong;
            tuXuong.vanMoi();
            tuXuong.isBachThu = c.xuong.bachThu;
            tuXuong.isDiaU = c.xuong.diaU;
            tuXuong.iSoTom = c.xuong.tom;
            ketQua = p.traDiemXuong(tuXuong);
        }
        EXPECT_EQ(ketQua.text, c.dong);
        EXPECT_EQ(ketQua.ketQua, c.ketQua);
        EXPECT_EQ(ketQua.diem, c.diemSau - 10);
        EXPECT_EQ(diem(t)[0], c.diemSau);
        EXPECT_EQ(nguoi.thongKe.isThong, c.thong);
    }
}

// The 4-11 rule counts as it stood when the round started: changed during the round, before the
// win is judged, it counts from the next round.
TEST(TraDiem, AnOptionChangedDuringTheRoundCountsFromTheNextOne) {
    struct Ca {
        const char* ten;
        bool u411Truoc; // at the round's start
        bool u411Sau;   // set before the declaration
        std::string dong;
        int diem;
    };
    const Ca cases[] = {
        {"ruleTurnedOnLate", false, true,
         "Địa ù, 3 điểm. Xướng thiếu cước. (Bạch thủ, Có Tôm, Địa ù)", 3},
        {"ruleTurnedOffLate", true, false, "Bạn ù không đủ 4 điểm, bạn bị phạt 11 điểm", -11},
    };
    for (const Ca& c : cases) {
        SCOPED_TRACE(c.ten);
        BanThu t(TuyChonBan{.u411 = c.u411Truoc, .cachAn = KHONG_AN, .coPanel = false});
        t.moBan(keBai(1, {THANG_9S, "", "", ""}, "9s"));
        PhongChoi& p = t.p();
        t.chay(PhongChoi::DOI_DANH + PhongChoi::DOI_LUOT_MOI);
        ASSERT_TRUE(t.hien(p.btU));
        t.bam(p.btU);
        t.chay(PhongChoi::DOI_U_BAI);
        ASSERT_TRUE(p.daXongVan());
        t.datTuyChon(HangSo::KEY_U_4_11, c.u411Sau);
        ASSERT_FALSE(p.phatTruocXuong().has_value());
        TongKeNguoiChoi tuXuong;
        tuXuong.vanMoi();
        tuXuong.isDiaU = true;
        const KetQuaVan ketQua = p.traDiemXuong(tuXuong);
        EXPECT_EQ(ketQua.text, c.dong);
        EXPECT_EQ(ketQua.diem, c.diem);
    }
}

} // namespace
} // namespace chan::thu

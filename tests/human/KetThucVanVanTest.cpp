// The round-end panel reached through a real round: the table deals, a computer dealer wins on
// its dealt hand, and the panel pays it and shows its line.

#include "KetThucVanThu.h"
#include "table/KichBanChia.h"
#include "widgets/HangSo.h"

#include <gtest/gtest.h>

namespace {

using chan::test::KetThucVanThu;

chan::KichBanChia caiThang(int cai) {
    chan::KichBanChia kb;
    kb.cai = cai;
    // Ten pairs, eight of them red: Thập thành, Tám đỏ and Thiên ù, two pots.
    for (const char* chu : {"V9", "V9", "N9", "N9", "S9", "S9", "V8", "V8", "N8", "N8",
                            "S8", "S8", "V7", "V7", "N7", "N7", "S7", "S7", "V6", "V6"}) {
        kb.tay[static_cast<std::size_t>(cai)].push_back(chan::test::docQuan(chu));
    }
    return kb;
}

TEST(KetThucVanVan, AComputerDealerWinningOnItsDealtHandIsPaidThroughThePanel) {
    struct Ca {
        const char* ten;
        int ga;
        std::string dong;
        int diem;
    };
    const Ca cases[] = {
        {"potsOn", 1, "Chánh Tổng ù: Thập thành, Tám đỏ, Thiên ù 2 gà, 28 điểm", 28},
        {"potsOff", 0, "Chánh Tổng ù: Thập thành, Tám đỏ, Thiên ù, 18 điểm", 18},
    };
    for (const Ca& c : cases) {
        SCOPED_TRACE(c.ten);
        KetThucVanThu ban;
        ban.store.setInt(chan::HangSo::KEY_GA, c.ga);
        ban.ban->datKichBanChia(caiThang(1));
        ban.ban->moBan();
        ban.scheduler.advance(2.0);

        EXPECT_TRUE(ban.kt->isShown());
        EXPECT_EQ(ban.kt->haBai.cuocXuong->text(), c.dong);
        EXPECT_EQ(ban.kt->choNgoi, &ban.may(1));
        EXPECT_EQ(ban.hang(*ban.kt->haBai.dsChan),
                  "S9 S9 N9 N9 V9 V9 S8 S8 N8 N8 V8 V8 S7 S7 N7 N7 V7 V7 V6 V6");
        EXPECT_EQ(ban.hang(*ban.kt->haBai.dsU), "");
        EXPECT_EQ(ban.may(1).Diem(), c.diem);
        EXPECT_EQ(ban.store.getInt(chan::HangSo::KEY_DIEM_MAY1, -999), c.diem);
        EXPECT_EQ(ban.store.getInt(chan::HangSo::KEY_DIEM_NGUOI_CHOI, -999), 0);
        EXPECT_TRUE(ban.ban->isKetThucVan());

        // The player closes the panel and may look at the stock over the scores.
        ASSERT_TRUE(ban.scene.tap({0.0f, 0.0f}));
        EXPECT_FALSE(ban.kt->isShown());
        ban.kt->HienNoc(ban.ban->bobai().xemNoc());
        EXPECT_EQ(ban.kt->dsNoc->soBai(), static_cast<std::size_t>(ban.ban->bobai().soBaiConLai()));
    }
}

} // namespace

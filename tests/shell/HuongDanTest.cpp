// The rules plate: what it teaches, how it wraps, and how it scrolls within its window.

#include "shell/HuongDan.h"

#include "platform/Label.h"
#include "platform/Scene.h"
#include "rules/CuocSac.h"
#include "rules/Loi.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace chan {
namespace {

using Kieu = HuongDan::Dong::Kieu;

std::size_t soChu(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool coDong(const std::vector<HuongDan::Dong>& noiDung, const std::string& chu) {
    return std::any_of(noiDung.begin(), noiDung.end(), [&](const HuongDan::Dong& d) {
        return d.chu.find(chu) != std::string::npos;
    });
}

TEST(HuongDanNoiDung, TeachesEveryCombinationWithItsPointsAndEveryViolation) {
    const std::vector<HuongDan::Dong> noiDung = HuongDan::noiDung();
    for (int id = 0; id < CuocSac::SO_CUOC; ++id) {
        const std::string dau =
            std::string(CuocSac::ten(id)) + " (" + std::to_string(CuocSac::diem(id)) + " điểm";
        EXPECT_TRUE(coDong(noiDung, dau)) << dau;
    }
    for (int loi = 0; loi < Loi::SO_LOI; ++loi) {
        EXPECT_TRUE(coDong(noiDung, std::string(Loi::ten(loi)))) << Loi::ten(loi);
    }
    for (const char* chu : {"4-11", "Gà", "Xướng", "chíu", "Ctrl+N", "Ctrl+Q", "F11", "Esc"}) {
        EXPECT_TRUE(coDong(noiDung, chu)) << chu;
    }
}

TEST(HuongDanNoiDung, LinesFitTheirWidthAndEveryCardIsARealPicture) {
    int soHangBai = 0;
    for (const HuongDan::Dong& d : HuongDan::noiDung()) {
        if (d.kieu == Kieu::Chu) {
            EXPECT_LE(soChu(d.chu), HuongDan::CHU_MOT_DONG) << d.chu;
        }
        for (const std::string& bai : d.bai) {
            EXPECT_FALSE(HuongDan::tenHinh(bai).empty()) << bai;
        }
        soHangBai += d.kieu == Kieu::Bai ? 1 : 0;
    }
    EXPECT_GE(soHangBai, CuocSac::SO_CUOC) << "an example hand for every combination";
}

TEST(HuongDanNoiDung, WrapsAtSpacesCountingLettersNotBytes) {
    struct Case {
        const char* doan;
        std::size_t toiDa;
        std::vector<std::string> dong;
    };
    const Case cases[] = {
        {"", 10, {}},
        {"một hai ba", 10, {"một hai ba"}}, // ten letters, more bytes
        {"một hai ba bốn", 10, {"một hai ba", "bốn"}},
        {"  cách   xa  ", 20, {"cách xa"}},
        {"quáquáquáquá ngắn", 5, {"quáquáquáquá", "ngắn"}}, // a long word stands alone
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HuongDan::ngatDong(c.doan, c.toiDa), c.dong) << c.doan;
    }
    EXPECT_EQ(HuongDan::tenHinh("V5"), "5-vanj");
    EXPECT_EQ(HuongDan::tenHinh("N9*"), "9-van");
    EXPECT_EQ(HuongDan::tenHinh("S2"), "2-sach");
    EXPECT_EQ(HuongDan::tenHinh("CC"), "10-van");
    EXPECT_EQ(HuongDan::tenHinh("X5"), "");
    EXPECT_EQ(HuongDan::tenHinh("V1"), "");
}

class HuongDanCuonTest : public ::testing::Test {
protected:
    HuongDanCuonTest() { huongDan.mo(); }

    // Every line node shown lies inside the window of lines.
    void trongKhung() {
        const platform::Node* khung = huongDan.goc->findChild("cacDong");
        ASSERT_NE(khung, nullptr);
        ASSERT_FALSE(khung->children().empty());
        for (const platform::Node* n : khung->children()) {
            const float y = n->worldPosition().y;
            EXPECT_LE(y, HuongDan::DINH_NOI_DUNG) << n->name();
            EXPECT_GE(y, HuongDan::DAY_NOI_DUNG) << n->name();
        }
    }

    platform::Scene scene;
    HuongDan huongDan{scene.root()};
};

TEST_F(HuongDanCuonTest, ScrollsByLineAndPageWithinTheText) {
    trongKhung();
    EXPECT_EQ(huongDan.dongDau(), 0);
    EXPECT_GT(huongDan.dauToiDa(), 20) << "more than a page of rules";
    huongDan.cuon(-3);
    EXPECT_EQ(huongDan.dongDau(), 0);

    EXPECT_TRUE(scene.pressKey("Down"));
    EXPECT_EQ(huongDan.dongDau(), 1);
    EXPECT_TRUE(scene.pressKey("PageDown"));
    const int trang = huongDan.dongDau() - 1;
    EXPECT_GT(trang, 3);
    trongKhung();
    EXPECT_TRUE(scene.pressKey("Up"));
    EXPECT_EQ(huongDan.dongDau(), trang);

    huongDan.cuon(10'000);
    EXPECT_EQ(huongDan.dongDau(), huongDan.dauToiDa());
    EXPECT_EQ(huongDan.dongCuoi(), huongDan.soDong()) << "the last line is reachable";
    trongKhung();
}

TEST_F(HuongDanCuonTest, AClosedPlateTakesNoKeyAndCoversWhatIsUnderIt) {
    EXPECT_EQ(scene.buttonAt({0.0f, 0.0f}), huongDan.nen.get());
    huongDan.btDong->click();
    EXPECT_FALSE(huongDan.isShown());
    EXPECT_FALSE(scene.pressKey("Down"));
    scene.pressKey("PageDown");
    EXPECT_EQ(huongDan.dongDau(), 0);
}

} // namespace
} // namespace chan

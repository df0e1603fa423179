// A card view used again: put back as the template made it (Bai::lamMoi), it is what a new
// view would be, as the comparison of two subtrees (GiongMau) reads them.

#include "BaiThu.h"
#include "platform/Button.h"
#include "platform/Ref.h"
#include "views/GiongMau.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace chan::test {
namespace {

struct CaDoi {
    const char* ten;
    std::function<void(Bai&)> doi;
};

// What the table, the fan and the screen's marks do to a card view while it plays.
const CaDoi CAC_DOI[] = {
    {"lifted, as selected", [](Bai& b) { b.setNenY(Bai::BAI_CAO_CHON); }},
    {"its button enabled", [](Bai& b) { b.enabledButton(true); }},
    {"scaled and turned",
     [](Bai& b) {
         b.scaleBai(0.8f);
         b.setRotation(12.5f);
     }},
    {"placed", [](Bai& b) { b.setPosition(40.0f, -7.0f); }},
    {"marked drawn", [](Bai& b) { b.boc(); }},
    {"hinted", [](Bai& b) { b.goiY(true); }},
    {"an outline hung on its face",
     [](Bai& b) { b.sNen()->addChild<platform::Sprite>("vien").setSpriteName("nen"); }},
    {"its face pressed", [](Bai& b) { b.sNen()->setLook(platform::Button::Look::Pressed); }},
    {"given another depth", [](Bai& b) { b.Depth(48); }},
    {"hidden", [](Bai& b) { b.hide(); }},
};

TEST(GiongMau, FindsEveryChangeOfAUse) {
    for (const CaDoi& ca : CAC_DOI) {
        SCOPED_TRACE(ca.ten);
        CanhBai canh;
        Bai& a = canh.bai("V5");
        Bai& b = canh.bai("V5");
        ASSERT_EQ(GiongMau::khac(a, b), "");
        ca.doi(b);
        EXPECT_NE(GiongMau::khac(a, b), "");
    }
    CanhBai canh;
    EXPECT_NE(GiongMau::khac(canh.bai("V5"), canh.bai("N5")), "") << "another face";
}

TEST(LamMoiBai, AViewUsedEveryWayIsANewOneAgain) {
    CanhBai canh;
    DanhSachBai& hang = canh.scene.root().addChild<DanhSachBai>("hang");
    Bai& dung = *canh.themVao(hang, "S7").front();
    for (const CaDoi& ca : CAC_DOI) {
        ca.doi(dung);
    }
    platform::Ref<Bai> cu(dung);
    platform::Ref<platform::Button> matCu(*dung.sNen());

    dung.lamMoi();
    Card& moiQuan = canh.quan("N9");
    dung.capNhatBai(moiQuan);
    Bai& moi = canh.bai("N9");

    EXPECT_EQ(GiongMau::khac(dung, moi), "");
    EXPECT_FALSE(cu) << "handles of its earlier use read empty";
    EXPECT_FALSE(matCu);
    EXPECT_EQ(dung.danhSach(), nullptr);
    EXPECT_EQ(dung.card(), &moiQuan);
    // Its face still answers a tap once it is in a row again.
    hang.themBai(dung, true);
    dung.capNhatBai(moiQuan, hang);
    dung.enabledButton(true);
    ASSERT_TRUE(dung.sNen()->click());
    EXPECT_EQ(hang.BaiDuocChon(), &dung);
}

} // namespace
} // namespace chan::test

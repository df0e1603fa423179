// Card views gliding between rows, in virtual time: the frames between two places at the right
// times, a move that arrives mid-glide finishing the first glide, a new view coming in from its
// source, and nothing asked of the host once every card has landed.

#include "views/TruotBai.h"

#include "BaiThu.h"
#include "platform/Scheduler.h"

#include <gtest/gtest.h>

namespace chan::test {
namespace {

using platform::Transform;
using platform::Vec2;

class TruotBaiTest : public ::testing::Test {
protected:
    static constexpr double T = TruotBai::THOI_GIAN;
    static constexpr Vec2 NGUON{-500.0f, 0.0f};

    platform::Scheduler lich;
    CanhBai canh;
    platform::Node& ban = canh.scene.root().addChild<platform::Node>("ban");
    DanhSachBai& a = ban.addChild<DanhSachBai>("a");
    DanhSachBai& b = ban.addChild<DanhSachBai>("b");
    DanhSachBai& c = ban.addChild<DanhSachBai>("c");
    TruotBai truot{lich, ban, [](const Bai&) { return Transform{NGUON, 0.0f, {1.0f, 1.0f}}; }};

    TruotBaiTest() {
        a.setPosition(0.0f, 0.0f);
        b.setPosition(100.0f, 200.0f);
        b.setRotation(90.0f);
        c.setPosition(-100.0f, -100.0f);
        for (DanhSachBai* hang : {&a, &b, &c}) {
            truot.theoDoi(*hang);
        }
    }

    // Time moves to `t` and a frame runs there, as in a window.
    void den(double t) {
        lich.advance(t - lich.now());
        lich.frame();
    }

    // A view that has landed in row a.
    Bai& daNam() {
        Bai& bai = *canh.themVao(a, "V2").front();
        den(lich.now());
        den(lich.now() + T);
        return bai;
    }

    static Vec2 giua(Vec2 tu, Vec2 den, double phan) {
        const float k = TruotBai::doanDuong(phan);
        return tu + (den - tu) * k;
    }
};

TEST_F(TruotBaiTest, AMovedViewIsDrawnOnItsWayAtEachFrameAndLandsWhereTheRowPutIt) {
    Bai& bai = daNam();
    ASSERT_EQ(truot.soDangTruot(), 0u);
    b.themBai(bai, true);
    const Vec2 noiDen = bai.worldPosition();
    const float gocDen = bai.worldRotation();
    lich.frame(); // the move's own frame: still where it was
    EXPECT_EQ(bai.worldPosition(), (Vec2{0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(bai.worldRotation(), 0.0f);
    EXPECT_TRUE(lich.wantsFrames());
    const double batDau = lich.now();
    for (const double phan : {0.25, 0.5, 0.9}) {
        den(batDau + phan * T);
        const Vec2 p = bai.worldPosition();
        const Vec2 mongDoi = giua({0.0f, 0.0f}, noiDen, phan);
        EXPECT_NEAR(p.x, mongDoi.x, 1e-3) << phan;
        EXPECT_NEAR(p.y, mongDoi.y, 1e-3) << phan;
        EXPECT_NEAR(bai.worldRotation(), gocDen * TruotBai::doanDuong(phan), 1e-3) << phan;
    }
    den(batDau + T);
    EXPECT_EQ(bai.position(), (Vec2{0.0f, 0.0f})); // its cell in b, as the grid laid it
    EXPECT_FLOAT_EQ(bai.rotation(), 0.0f);
    EXPECT_EQ(truot.soDangTruot(), 0u);
    EXPECT_FALSE(lich.wantsFrames());
}

TEST_F(TruotBaiTest, TheWayGoneIsFastFirstAndWholeAtTheEnd) {
    EXPECT_FLOAT_EQ(TruotBai::doanDuong(0.0), 0.0f);
    EXPECT_FLOAT_EQ(TruotBai::doanDuong(1.0), 1.0f);
    EXPECT_FLOAT_EQ(TruotBai::doanDuong(2.0), 1.0f);
    EXPECT_GT(TruotBai::doanDuong(0.5), 0.5f);
    EXPECT_LT(TruotBai::doanDuong(0.5), TruotBai::doanDuong(0.6));
}

TEST_F(TruotBaiTest, AMoveArrivingMidGlideFinishesTheFirstThenGoesOn) {
    Bai& bai = daNam();
    b.themBai(bai, true);
    const Vec2 trongB = bai.worldPosition();
    den(lich.now());
    den(lich.now() + T / 2);
    ASSERT_NE(bai.worldPosition(), trongB);
    c.themBai(bai, true);
    const Vec2 trongC = bai.worldPosition();
    lich.frame();
    // The glide to b is over: the next starts from b.
    EXPECT_NEAR(bai.worldPosition().x, trongB.x, 1e-3);
    EXPECT_NEAR(bai.worldPosition().y, trongB.y, 1e-3);
    const double batDau = lich.now();
    den(batDau + T / 2);
    const Vec2 mongDoi = giua(trongB, trongC, 0.5);
    EXPECT_NEAR(bai.worldPosition().x, mongDoi.x, 1e-3);
    EXPECT_NEAR(bai.worldPosition().y, mongDoi.y, 1e-3);
    den(batDau + T);
    EXPECT_EQ(bai.worldPosition(), trongC);
}

TEST_F(TruotBaiTest, AViewSeenForTheFirstTimeComesInFromItsSource) {
    Bai& bai = *canh.themVao(c, "N5").front();
    const Vec2 noiDen = bai.worldPosition();
    lich.frame();
    EXPECT_EQ(bai.worldPosition(), NGUON);
    den(lich.now() + T / 2);
    const Vec2 mongDoi = giua(NGUON, noiDen, 0.5);
    EXPECT_NEAR(bai.worldPosition().x, mongDoi.x, 1e-3);
    den(lich.now() + T);
    EXPECT_EQ(bai.worldPosition(), noiDen);
}

TEST_F(TruotBaiTest, ReorderingARowGlidesEveryViewThatChangedCell) {
    a.setCellSize(40.0f, 0.0f);
    const auto ds = canh.themVao(a, "V2 V3 V4");
    den(lich.now());
    den(lich.now() + T);
    // The first goes to the end: the other two move one cell left.
    a.themBai(*ds[0], true);
    lich.frame();
    EXPECT_EQ(truot.soDangTruot(), 3u);
    EXPECT_EQ(ds[1]->position(), (Vec2{40.0f, 0.0f}));
    den(lich.now() + T);
    EXPECT_EQ(ds[1]->position(), (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(ds[0]->position(), (Vec2{80.0f, 0.0f}));
}

TEST_F(TruotBaiTest, AViewTakenOutOfEveryWatchedRowStopsWhereItWasPut) {
    Bai& bai = daNam();
    b.themBai(bai, true);
    den(lich.now());
    den(lich.now() + T / 2);
    auto& khac = canh.scene.root().addChild<platform::Node>("khac");
    khac.adopt(bai);
    bai.setPosition(7.0f, 7.0f);
    den(lich.now() + T / 4);
    EXPECT_EQ(bai.position(), (Vec2{7.0f, 7.0f}));
    EXPECT_FALSE(lich.wantsFrames());
}

// A view kept and put back as new between two rounds (even mid-glide, with no frame between)
// comes in from its source like a new one, not from where it lay before.
TEST_F(TruotBaiTest, AViewUsedAgainComesInFromItsSourceLikeANewOne) {
    for (bool giuaDuong : {false, true}) {
        SCOPED_TRACE(giuaDuong ? "put back mid-glide" : "put back at rest");
        Bai& bai = daNam();
        if (giuaDuong) {
            b.themBai(bai, true);
            den(lich.now());
            den(lich.now() + T / 2);
        }
        auto& cat = canh.scene.root().addChild<platform::Node>("cat");
        cat.adopt(bai);
        bai.lamMoi();
        bai.capNhatBai(canh.quan("N7"), c);
        c.themBai(bai, true);
        const Vec2 noiDen = bai.worldPosition();
        lich.frame();
        EXPECT_EQ(bai.worldPosition(), NGUON);
        den(lich.now() + T);
        EXPECT_EQ(bai.worldPosition(), noiDen);
        c.xoaHetBai();
        den(lich.now());
    }
}

} // namespace
} // namespace chan::test

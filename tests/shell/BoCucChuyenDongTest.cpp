// The table's motion: in a host that draws motion (the window's vibration) the dealt hand glides
// in from the stock and the table shakes when it vibrates; a headless host gets neither, so its
// runs are as they were.

#include "GameBan.h"
#include "human/NguoiChoi.h"
#include "platform/Shake.h"
#include "platform/ShakingVibration.h"
#include "views/DanhSachQuat.h"
#include "views/TruotBai.h"

namespace chan::test {
namespace {

using platform::Vec2;

// Made before the host that hands it out.
struct CoRung {
    platform::ShakingVibration rung;
};

platform::HeadlessHost::Options voiRung(platform::Vibration& rung) {
    platform::HeadlessHost::Options o;
    o.vibration = &rung;
    return o;
}

class BoCucChuyenDongTest : private CoRung, public GameBan {
protected:
    BoCucChuyenDongTest() : GameBan(voiRung(CoRung::rung)) {}

    platform::ShakingVibration& rung() { return CoRung::rung; }
    DanhSachQuat& quat() { return *dynamic_cast<NguoiChoi&>(game->nguoiChoi()).dsBaiTay; }
    // A frame at `giay` seconds from now, as a window runs one.
    void khungSau(double giay) {
        host.scheduler().advance(giay);
        host.scheduler().frame();
    }
};

TEST_F(BoCucChuyenDongTest, TheDealtHandGlidesInFromTheStockAndRestsInTheFan) {
    taoBan(false);
    ASSERT_NE(game->boCuc().truotBai(), nullptr);
    game->moBan();
    std::vector<platform::Transform> noiNghi;
    for (const Bai* bai : quat().ListBai()) {
        noiNghi.push_back(bai->localTransform());
    }
    ASSERT_GE(noiNghi.size(), 19u);
    host.scheduler().frame();
    const TruotBai& truot = *game->boCuc().truotBai();
    EXPECT_GE(truot.soDangTruot(), noiNghi.size());
    const Vec2 noc = game->boCuc().noc->worldPosition();
    for (const Bai* bai : quat().ListBai()) {
        // On the stock: within the pile's length of its middle.
        EXPECT_LT(std::abs(bai->worldPosition().x - noc.x), 70.0f);
        EXPECT_LT(std::abs(bai->worldPosition().y - noc.y), 20.0f);
    }
    EXPECT_TRUE(host.scheduler().wantsFrames());
    khungSau(TruotBai::THOI_GIAN);
    EXPECT_EQ(truot.soDangTruot(), 0u);
    const auto ds = quat().ListBai();
    for (std::size_t i = 0; i < ds.size(); ++i) {
        EXPECT_EQ(ds[i]->localTransform(), noiNghi[i]) << i;
    }
}

TEST_F(BoCucChuyenDongTest, AVibrationShakesTheTableForAMoment) {
    taoBan();
    platform::Node& ban = *game->goc;
    const Vec2 nghi = ban.position();
    rung().vibrate();
    khungSau(0.05);
    EXPECT_NE(ban.position(), nghi);
    EXPECT_TRUE(game->boCuc().lac()->isShaking());
    khungSau(platform::Shake::SECONDS);
    EXPECT_EQ(ban.position(), nghi);
    EXPECT_FALSE(game->boCuc().lac()->isShaking());
}

TEST_F(BoCucChuyenDongTest, ATableThatIsGoneLeavesNoHandlerBehind) {
    taoBan();
    game.reset();
    rung().vibrate(); // would reach the destroyed table's shake
    EXPECT_EQ(rung().count(), 1);
}

class BoCucKhongChuyenDongTest : public GameBan {};

TEST_F(BoCucKhongChuyenDongTest, AHeadlessHostGetsNoMotionAndCardsRestAtOnce) {
    taoBan();
    EXPECT_EQ(game->boCuc().truotBai(), nullptr);
    EXPECT_EQ(game->boCuc().lac(), nullptr);
    const platform::Transform truoc = game->goc->localTransform();
    host.services().vibration.vibrate();
    host.scheduler().frame();
    EXPECT_EQ(game->goc->localTransform(), truoc);
    EXPECT_EQ(host.vibration().count(), 1);
}

} // namespace
} // namespace chan::test

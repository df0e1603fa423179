// The fan by the keyboard on the real table: the arrows reach the human's fan through the
// scene's keys, and a panel's own keys go first.

#include "GameBan.h"
#include "human/NguoiChoi.h"
#include "platform/Label.h"
#include "views/DanhSachQuat.h"

namespace chan::test {
namespace {

class GamePhimQuatTest : public GameBan {
protected:
    void SetUp() override {
        KichBanChia kb;
        kb.cai = 0; // the human plays first: the fan can be tapped
        taoBan(kb);
        ASSERT_EQ(game->nguoiDangDanh(), &game->nguoiChoi());
    }
    NguoiChoi& nguoi() { return dynamic_cast<NguoiChoi&>(game->nguoiChoi()); }
    DanhSachQuat& quat() { return *nguoi().dsBaiTay; }
};

TEST_F(GamePhimQuatTest, ArrowsAndSpaceRaiseTheFocusedCardOfTheFan) {
    EXPECT_EQ(quat().viTriTieuDiem(), -1);
    EXPECT_TRUE(scene.pressKey("Right")); // shows the focus
    const int giua = quat().viTriTieuDiem();
    ASSERT_GE(giua, 0);
    scene.pressKey("Left");
    scene.pressKey("Left");
    EXPECT_EQ(quat().viTriTieuDiem(), giua - 2);
    EXPECT_EQ(nguoi().baiDuocChonView(), nullptr);
    scene.pressKey("Space");
    EXPECT_EQ(nguoi().baiDuocChonView(), quat().baiTieuDiem());
    scene.pressKey("Down");
    EXPECT_EQ(nguoi().baiDuocChonView(), nullptr);
    scene.pressKey("Right");
    scene.pressKey("Up");
    ASSERT_NE(nguoi().baiDuocChonView(), nullptr);
    EXPECT_EQ(nguoi().baiDuocChonView(), quat().getBaiAt(giua - 1));
    // The raised card goes with the move button, as a tapped one does.
    const std::size_t truoc = quat().soBai();
    const Bai* chon = nguoi().baiDuocChonView();
    bam(game->btDanh);
    EXPECT_EQ(quat().soBai(), truoc - 1);
    const auto ds = quat().ListBai();
    EXPECT_EQ(std::find(ds.begin(), ds.end(), chon), ds.end());
}

TEST_F(GamePhimQuatTest, TheRulesPanelKeepsItsOwnArrows) {
    scene.pressKey("Left");
    game->onClickHuongDan();
    const int truoc = quat().viTriTieuDiem();
    scene.pressKey("Up"); // scrolls the rules
    scene.pressKey("Down");
    EXPECT_EQ(nguoi().baiDuocChonView(), nullptr);
    scene.pressKey("Left"); // no button of the rules takes it
    EXPECT_EQ(quat().viTriTieuDiem(), truoc - 1);
}

TEST_F(GamePhimQuatTest, EveryMoveButtonShowsItsKey) {
    for (const auto* nut : {&game->btBoc, &game->btAn, &game->btDanh, &game->btDuoi, &game->btChiu,
                            &game->btU, &game->btHuy}) {
        ASSERT_TRUE(*nut);
        const auto* phim = (*nut)->findChild<platform::Label>("phim");
        ASSERT_NE(phim, nullptr) << (*nut)->name();
        EXPECT_FALSE((*nut)->key().empty()) << (*nut)->name();
        EXPECT_EQ(phim->text(), (*nut)->key()) << (*nut)->name();
    }
}

} // namespace
} // namespace chan::test

// The card test layout drawn for real by the software renderer with the committed atlas: the
// picture must show cards where the views are, and a tapped fan card must be drawn higher.
#include "SdlTesting.h"
#include "platform/MemoryLog.h"
#include "platform/Rng.h"
#include "platform/Scene.h"
#include "platform/sdl/AssetFiles.h"
#include "platform/sdl/Offscreen.h"
#include "views/Bai.h"
#include "views/DanhSachNgang.h"
#include "views/DanhSachQuat.h"
#include "views/ThuNghiem.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using platform::Vec2;

// Card faces are ivory; the empty surface around them is dark.
bool laMatBai(const std::array<std::uint8_t, 4>& p) {
    return p[0] > 170 && p[1] > 160;
}

// Most of the upright card whose lower edge is centred at (x, bottom) is face colour; ink of the
// characters and the frame cover the rest.
bool coBaiTai(const platform::sdl::Offscreen& picture, int x, int bottom) {
    const int halfWidth = static_cast<int>(chan::Bai::KICH_THUOC.x / 2) - 4;
    const int height = static_cast<int>(chan::Bai::KICH_THUOC.y) - 8;
    int ivory = 0;
    int all = 0;
    for (int y = bottom - 4; y > bottom - 4 - height; --y) {
        for (int dx = -halfWidth; dx <= halfWidth; ++dx, ++all) {
            ivory += laMatBai(picture.pixel(x + dx, y)) ? 1 : 0;
        }
    }
    return ivory * 2 > all;
}

// Logical point (origin at the centre, y up) to a pixel of the 1280 x 720 picture.
int pixelX(Vec2 p) {
    return static_cast<int>(640.0f + p.x);
}
int pixelY(Vec2 p) {
    return static_cast<int>(360.0f - p.y);
}

// The first card pixel from the top in column x, between rows top and bottom.
std::optional<int> dinhCot(const platform::sdl::Offscreen& picture, int x, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
        if (laMatBai(picture.pixel(x, y))) {
            return y;
        }
    }
    return std::nullopt;
}

class ThuNghiemRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdltest::useHeadlessDrivers();
        layout_ = &chan::ThuNghiem::tao(scene_.root(), 7, general_, log_);
    }

    platform::Scene scene_;
    platform::Rng general_{11};
    platform::MemoryLog log_;
    chan::ThuNghiem* layout_ = nullptr;
    platform::sdl::Offscreen picture_{platform::sdl::AssetFiles::in(CHAN_SOURCE_DIR "/assets"),
                                      log_};
};

TEST_F(ThuNghiemRenderTest, DrawsEveryRowCardWhereItsViewIs) {
    picture_.render(scene_);
    ASSERT_EQ(picture_.width(), 1280);
    ASSERT_EQ(picture_.height(), 720);

    const std::vector<chan::Bai*> row = layout_->ngang().ListBai();
    ASSERT_EQ(row.size(), 19u);
    for (const chan::Bai* bai : row) {
        // The view's origin is the middle of the card's lower edge.
        const Vec2 edge = bai->worldPosition();
        EXPECT_TRUE(coBaiTai(picture_, pixelX(edge), pixelY(edge)))
            << "no card drawn above " << edge.x << ", " << edge.y;
    }
    // Right of the fan, below the row, the surface is empty.
    EXPECT_FALSE(coBaiTai(picture_, 1200, 560));
}

TEST_F(ThuNghiemRenderTest, ATappedFanCardIsDrawnHigher) {
    chan::DanhSachQuat& fan = layout_->quat();
    chan::Bai* middle = fan.getBaiAt(9);
    ASSERT_NE(middle, nullptr);
    const float scale = middle->worldScale().y;
    const Vec2 pivot = middle->worldPosition();
    const int column = pixelX(pivot);
    const int bottom = pixelY(pivot);
    // Scan below the horizontal row, which spans the same columns higher up.
    const chan::Bai* rowCard = layout_->ngang().ListBai().front();
    const int top = pixelY(rowCard->worldPosition()) + 2;

    picture_.render(scene_);
    const std::optional<int> before = dinhCot(picture_, column, top, bottom);
    ASSERT_TRUE(before.has_value());

    // Near the top of the card, where no later card of the fan covers it.
    const Vec2 tap = middle->toWorld({0.0f, chan::Bai::KICH_THUOC.y - 10.0f});
    ASSERT_TRUE(scene_.tap(tap));
    ASSERT_EQ(fan.BaiDuocChon(), middle);

    picture_.render(scene_);
    const std::optional<int> after = dinhCot(picture_, column, top, bottom);
    ASSERT_TRUE(after.has_value());
    const float rise = (chan::Bai::BAI_CAO_CHON - chan::Bai::BAI_CAO) * scale;
    EXPECT_NEAR(*before - *after, rise, 2.0f);

    // A second tap drops it back.
    ASSERT_TRUE(scene_.tap(middle->toWorld({0.0f, chan::Bai::KICH_THUOC.y - 10.0f})));
    picture_.render(scene_);
    EXPECT_EQ(dinhCot(picture_, column, top, bottom), before);
}

// The focus outline's gold, as the software renderer draws the tinted card face.
bool laVang(const std::array<std::uint8_t, 4>& p) {
    return p[0] > 200 && p[1] > 130 && p[1] < 200 && p[2] < 60;
}

int demVang(const platform::sdl::Offscreen& picture) {
    int vang = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            vang += laVang(picture.pixel(x, y)) ? 1 : 0;
        }
    }
    return vang;
}

TEST_F(ThuNghiemRenderTest, TheKeyboardFocusIsOutlinedOnItsCardOnly) {
    chan::DanhSachQuat& fan = layout_->quat();
    picture_.render(scene_);
    const int truoc = demVang(picture_); // the gold of the card art
    EXPECT_EQ(fan.findDescendant(chan::DanhSachQuat::TEN_TIEU_DIEM), nullptr)
        << "nothing new before the keyboard is used";

    fan.diTieuDiem(1);
    fan.diTieuDiem(-1);
    const chan::Bai* focused = fan.baiTieuDiem();
    ASSERT_NE(focused, nullptr);
    picture_.render(scene_);
    EXPECT_GT(demVang(picture_) - truoc, 300) << "an outline round a whole card";
    // Along the top of the card, above its face: the outline's band, where no later card of
    // the fan covers it (its left half).
    const auto* vien =
        focused->sNen()->findChild<platform::Sprite>(chan::DanhSachQuat::TEN_TIEU_DIEM);
    ASSERT_NE(vien, nullptr);
    const float bandY = vien->height() / 2.0f - chan::DanhSachQuat::VIEN_TIEU_DIEM / 2.0f;
    int vang = 0;
    for (const float x : {-20.0f, -10.0f, 0.0f}) {
        const Vec2 p = vien->toWorld({x, bandY});
        vang += laVang(picture_.pixel(pixelX(p), pixelY(p))) ? 1 : 0;
    }
    EXPECT_GE(vang, 2) << "the outline shows above the focused card";
}

} // namespace

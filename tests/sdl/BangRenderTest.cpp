// The rules and the statistics plates drawn for real with the committed atlas and the game's
// font: their text is on the picture, every widget they draw lies on the 1280 x 720 screen (text
// measured with the font it is drawn in), and scrolling changes what is shown.
#include "SdlTesting.h"
#include "platform/DrawList.h"
#include "platform/Label.h"
#include "platform/MemoryLog.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"
#include "platform/sdl/AssetFiles.h"
#include "platform/sdl/Offscreen.h"
#include "shell/BangThongKe.h"
#include "shell/HuongDan.h"

#include <SDL_ttf.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace {

using platform::Vec2;

// Text in white or gold on the dark plate.
bool laChu(const std::array<std::uint8_t, 4>& p) {
    return p[0] > 200 && p[1] > 190;
}

class BangRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdltest::useHeadlessDrivers();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    }
    void TearDown() override {
        for (auto& [size, font] : fonts_) {
            TTF_CloseFont(font);
        }
        TTF_Quit();
    }

    TTF_Font* font(int size) {
        TTF_Font*& f = fonts_[size];
        if (!f) {
            f = TTF_OpenFont(platform::sdl::AssetFiles::SYSTEM_FONT, size);
        }
        return f;
    }

    // Every widget drawn, as the renderer places it, inside the screen; the number of labels.
    int kiemTraTrongManHinh(const std::string& canh) {
        int soChu = 0;
        for (const platform::DrawItem& item : platform::DrawList::of(scene_)) {
            Vec2 size = item.widget->size();
            Vec2 centre = item.world.position;
            if (const auto* label = dynamic_cast<const platform::Label*>(item.widget)) {
                int w = 0;
                int h = 0;
                TTF_Font* f = font(label->fontSize());
                if (!f || TTF_SizeUTF8(f, label->text().c_str(), &w, &h) != 0) {
                    ADD_FAILURE() << "cannot measure " << label->text();
                    continue;
                }
                size = {static_cast<float>(w), static_cast<float>(h)};
                if (label->alignment() == platform::Label::Alignment::Left) {
                    centre.x += size.x / 2.0f;
                } else if (label->alignment() == platform::Label::Alignment::Right) {
                    centre.x -= size.x / 2.0f;
                }
                ++soChu;
            }
            const float nuaW = size.x * item.world.scale.x / 2.0f;
            const float nuaH = size.y * item.world.scale.y / 2.0f;
            EXPECT_GE(centre.x - nuaW, -640.5f) << canh << ": " << item.widget->name();
            EXPECT_LE(centre.x + nuaW, 640.5f) << canh << ": " << item.widget->name();
            EXPECT_GE(centre.y - nuaH, -360.5f) << canh << ": " << item.widget->name();
            EXPECT_LE(centre.y + nuaH, 360.5f) << canh << ": " << item.widget->name();
        }
        return soChu;
    }

    // Text pixels in the rectangle (picture pixels, top-left origin).
    int diemChu(int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                n += laChu(picture_.pixel(x, y)) ? 1 : 0;
            }
        }
        return n;
    }

    platform::Scene scene_;
    platform::MemoryLog log_;
    platform::sdl::Offscreen picture_{platform::sdl::AssetFiles::in(CHAN_SOURCE_DIR "/assets"),
                                      log_};
    std::map<int, TTF_Font*> fonts_;
};

TEST_F(BangRenderTest, EveryPageOfTheRulesShowsTextOnTheScreen) {
    chan::HuongDan huongDan(scene_.root());
    huongDan.mo();
    int trang = 0;
    while (true) {
        picture_.render(scene_);
        if (const char* dir = std::getenv("CHAN_TEST_PICTURES")) {
            picture_.savePng(std::string(dir) + "/huong-dan-" + std::to_string(trang) + ".png");
        }
        const std::string canh = "page " + std::to_string(trang);
        EXPECT_GT(kiemTraTrongManHinh(canh), 3) << canh;
        EXPECT_GT(diemChu(40, 80, 1100, 700), 500) << canh << ": no text drawn";
        EXPECT_LE(log_.errors().size(), 0u) << canh << ": " << log_.errors().front();
        if (huongDan.dongDau() == huongDan.dauToiDa()) {
            break;
        }
        const int dau = huongDan.dongDau();
        huongDan.xuongTrang();
        ASSERT_GT(huongDan.dongDau(), dau);
        ++trang;
        ASSERT_LT(trang, 60) << "the rules never end";
    }
    EXPECT_GE(trang, 5) << "the rules span several pages";
    // Back at the top, the first heading is drawn again.
    huongDan.cuon(-10'000);
    picture_.render(scene_);
    EXPECT_EQ(huongDan.dongDau(), 0);
    EXPECT_GT(diemChu(40, 80, 400, 130), 100) << "the first heading";
}

TEST_F(BangRenderTest, TheStatisticsAndTheirPlotFitTheScreen) {
    platform::MemoryStore store;
    chan::ThongKe thongKe(store);
    for (int i = 0; i < 150; ++i) {
        chan::VanDaChoi van;
        van.soBan = 100'000'000 + static_cast<std::uint64_t>(i);
        van.nguoiThang = i % 5 == 0 ? -1 : i % 4;
        van.diem = i % 13;
        van.ketQuaXuong = van.nguoiThang == 0 ? i % 4 : -1;
        van.diemSau = {(i % 40) - 20, i, -i, 0};
        thongKe.ghi(van);
    }
    chan::BangThongKe bang(scene_.root(), thongKe);
    bang.mo();
    picture_.render(scene_);
    EXPECT_GE(kiemTraTrongManHinh("statistics"), 10);
    EXPECT_GT(diemChu(100, 100, 640, 420), 1000) << "the lines of text";
    // The plot: gold bars above its zero line, red ones below.
    int vang = 0;
    int do_ = 0;
    for (int y = 190; y < 450; ++y) {
        for (int x = 760; x < 1140; ++x) {
            const auto p = picture_.pixel(x, y);
            vang += (p[0] > 200 && p[1] > 170 && p[2] < 170) ? 1 : 0;
            do_ += (p[0] > 180 && p[1] < 110 && p[2] < 110) ? 1 : 0;
        }
    }
    EXPECT_GT(vang, 300);
    EXPECT_GT(do_, 300);
}

} // namespace

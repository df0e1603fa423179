// The corner of a card in the hand's fan, drawn for real by the software renderer with the
// committed atlas: the strip that the next card of the fan leaves uncovered must tell every one
// of the 25 faces apart, hold both value marks, and show the rank large enough to read.
#include "SdlTesting.h"
#include "cards/Card.h"
#include "cards/Giatri.h"
#include "platform/MemoryLog.h"
#include "platform/Rng.h"
#include "platform/Scene.h"
#include "platform/sdl/AssetFiles.h"
#include "platform/sdl/Offscreen.h"
#include "views/Bai.h"
#include "views/DanhSachQuat.h"
#include "views/MauBai.h"
#include "views/ThuNghiem.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace {

using platform::Vec2;
using platform::sdl::Offscreen;

constexpr float SCALE = chan::Bai::SCALE_NGUOI_CHOI;
constexpr Vec2 CARD = chan::Bai::KICH_THUOC;
// Cards per line of the test picture, and where the first one's lower edge lies.
constexpr int PER_LINE = 14;
constexpr float STEP_X = 80.0f;
constexpr Vec2 FIRST{-560.0f, 20.0f};
constexpr float LINE_STEP = -360.0f; // whole pixels at 960 x 540 too

// What a fan card shows of itself: its own rectangle less the next card, which the fan turns
// GOC_XOE degrees clockwise about the same lower edge and draws over it. p is in the card's
// units, from the middle of its lower edge, y up; `margin` keeps clear of both borders.
bool uncovered(Vec2 p, float margin) {
    const double a = chan::DanhSachQuat::GOC_XOE * std::numbers::pi / 180.0;
    const double inNext = p.x * std::cos(a) - p.y * std::sin(a); // x in the next card's frame
    const float half = CARD.x / 2.0f;
    return p.x >= -half + margin && p.x <= half - margin && p.y >= margin &&
           p.y <= CARD.y - margin && inNext < -half - margin;
}

// The strip above holds for a fan whose cards share one pivot, at the hand's scale, each turned
// GOC_XOE clockwise from the one before and drawn over it: the card test layout's fan is one.
TEST(GocBaiFan, CardsShareOnePivotAndStepClockwise) {
    platform::Scene scene;
    platform::Rng general{11};
    platform::MemoryLog log;
    const auto& fan = chan::ThuNghiem::tao(scene.root(), 7, general, log).quat();
    const std::vector<chan::Bai*>& cards = fan.ListBai();
    ASSERT_GE(cards.size(), 2u);
    for (std::size_t i = 1; i < cards.size(); ++i) {
        const Vec2 gap = cards[i]->worldPosition() - cards[0]->worldPosition();
        EXPECT_NEAR(gap.x, 0.0f, 0.01f) << i;
        EXPECT_NEAR(gap.y, 0.0f, 0.01f) << i;
        EXPECT_NEAR(cards[i]->worldScale().y, SCALE, 1e-4f) << i;
        EXPECT_NEAR(cards[i - 1]->worldRotation() - cards[i]->worldRotation(),
                    chan::DanhSachQuat::GOC_XOE, 1e-3f)
            << i;
        EXPECT_GT(cards[i]->Depth(), cards[i - 1]->Depth()) << i;
    }
}

struct Face {
    int so;
    int chat;
};

// The distinct faces of the deck: ranks 2 to 9 in the three suits, and Chi chi (25; the other
// cards are copies of these).
std::vector<Face> allFaces() {
    std::vector<Face> faces;
    for (int chat : {chan::Giatri::VANJ, chan::Giatri::VAWN, chan::Giatri::SACH}) {
        for (int so = chan::Giatri::NHI; so <= chan::Giatri::CUU; ++so) {
            faces.push_back({so, chat});
        }
    }
    faces.push_back({chan::Giatri::CHI_CHI, chan::Giatri::VAWN});
    return faces;
}

std::string name(const Face& f) {
    return f.so == chan::Giatri::CHI_CHI
               ? "Chi chi"
               : std::to_string(f.so) + "-" + std::string(chan::Giatri::getChat(f.chat));
}

using Pixel = std::array<std::uint8_t, 4>;

// Every face upright at the fan's scale, side by side on whole pixels, so that the same point of
// two cards falls on the same pixel of each.
class GocBaiRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdltest::useHeadlessDrivers();
        for (const Face& f : faces_) {
            const int i = static_cast<int>(views_.size());
            chan::Bai& view = chan::MauBai::tao(scene_.root());
            view.capNhatBai(cards_.emplace_back(f.so, f.chat));
            view.scaleBai(SCALE);
            view.setPosition(FIRST.x + STEP_X * static_cast<float>(i % PER_LINE),
                             FIRST.y + LINE_STEP * static_cast<float>(i / PER_LINE));
            view.Depth(chan::Bai::SO_CON * i);
            views_.push_back(&view);
        }
    }

    // Calls f(x, y, p) for each pixel of the picture around the card, p being the pixel's centre
    // in the card's units, from the middle of its lower edge.
    template <typename F>
    static void forCard(const Offscreen& picture, const chan::Bai& view, F f) {
        const float ppu = static_cast<float>(picture.width()) / 1280.0f;
        const Vec2 origin = view.worldPosition();
        const float half = CARD.x / 2.0f * SCALE + 2.0f; // clear of the neighbours
        const int left = static_cast<int>((640.0f + origin.x - half) * ppu);
        const int right = static_cast<int>((640.0f + origin.x + half) * ppu);
        const int top = static_cast<int>((360.0f - origin.y - CARD.y * SCALE) * ppu) - 1;
        const int bottom = static_cast<int>((360.0f - origin.y) * ppu) + 1;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                const Vec2 world{(static_cast<float>(x) + 0.5f) / ppu - 640.0f,
                                 360.0f - (static_cast<float>(y) + 0.5f) / ppu};
                f(x, y, (world - origin) / SCALE);
            }
        }
    }

    // The picture's pixels in a card's uncovered strip, in one order for every card.
    static std::vector<Pixel> strip(const Offscreen& picture, const chan::Bai& view, float margin) {
        std::vector<Pixel> out;
        forCard(picture, view, [&](int x, int y, Vec2 p) {
            if (uncovered(p, margin)) {
                out.push_back(picture.pixel(x, y));
            }
        });
        return out;
    }

    static int difference(const Pixel& a, const Pixel& b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    }

    platform::Scene scene_;
    platform::MemoryLog log_;
    std::deque<chan::Card> cards_;
    std::vector<Face> faces_ = allFaces();
    std::vector<chan::Bai*> views_;
    platform::sdl::AssetFiles files_ = platform::sdl::AssetFiles::in(CHAN_SOURCE_DIR "/assets");
};

// Each pair of faces differs, inside the strip, by a patch of clearly different pixels the size
// of a stroke of a glyph or more, on the full-size table and on a 960 x 540 window.
TEST_F(GocBaiRenderTest, EveryPairOfFacesDiffersInTheUncoveredStrip) {
    ASSERT_EQ(faces_.size(), 25u);
    struct Size {
        int width;
        int height;
        int minimum; // differing pixels, at least
    };
    for (const Size size : {Size{1280, 720, 120}, Size{960, 540, 70}}) {
        Offscreen picture(files_, log_, size.width, size.height);
        picture.render(scene_);
        std::vector<std::vector<Pixel>> strips;
        for (const chan::Bai* view : views_) {
            strips.push_back(strip(picture, *view, 1.5f));
        }
        int fewest = -1;
        for (std::size_t a = 0; a < strips.size(); ++a) {
            for (std::size_t b = a + 1; b < strips.size(); ++b) {
                ASSERT_EQ(strips[a].size(), strips[b].size());
                const auto differing =
                    std::count_if(strips[a].begin(), strips[a].end(),
                                  [&, i = std::size_t{0}](const Pixel& p) mutable {
                                      return difference(p, strips[b][i++]) > 120;
                                  });
                fewest = fewest < 0 ? static_cast<int>(differing)
                                    : std::min(fewest, static_cast<int>(differing));
                EXPECT_GE(differing, size.minimum) << name(faces_[a]) << " and " << name(faces_[b])
                                                   << " at " << size.width << " x " << size.height;
            }
        }
        RecordProperty("fewest_differing_" + std::to_string(size.width), fewest);
    }
}

// Both value marks lie in the strip: what they add to the card is drawn where no later fan card
// covers it, the turned one (for the cards the fan turns past a quarter) as well as the upright.
TEST_F(GocBaiRenderTest, BothValueMarksLieInTheUncoveredStrip) {
    Offscreen whole(files_, log_);
    whole.render(scene_);
    for (const char* mark : {"tren", "duoi"}) {
        for (chan::Bai* view : views_) {
            (std::string(mark) == "tren" ? view->tren() : view->duoi())->hide();
        }
        Offscreen without(files_, log_);
        without.render(scene_);
        for (std::size_t i = 0; i < views_.size(); ++i) {
            // The mark's pixels, and those of them inside the strip.
            int all = 0;
            int inside = 0;
            forCard(whole, *views_[i], [&](int x, int y, Vec2 p) {
                if (difference(whole.pixel(x, y), without.pixel(x, y)) > 60) {
                    ++all;
                    inside += uncovered(p, 0.0f) ? 1 : 0;
                }
            });
            EXPECT_GT(all, 150) << mark << " of " << name(faces_[i]) << " draws almost nothing";
            EXPECT_GE(inside * 100, all * 97)
                << mark << " of " << name(faces_[i]) << ": " << all - inside << " of its " << all
                << " pixels are under the next card";
        }
        for (chan::Bai* view : views_) {
            view->tren()->show();
            view->duoi()->show();
        }
    }
}

// The numeral of the top mark is at least 22 pixels tall on the 1280 x 720 table at the fan's
// scale: measured as the rows of dark ink above the suit character, on the black cards of each
// rank.
TEST_F(GocBaiRenderTest, RankNumeralIsAtLeast22PixelsTall) {
    Offscreen picture(files_, log_);
    picture.render(scene_);
    // The rank's part of the top mark: above the suit sprite, in the card's units from the middle
    // of its lower edge.
    const float faceCentre = CARD.y / 2.0f;
    const float bottom = faceCentre + chan::MauBai::VI_TRI_TREN.y + chan::MauBai::Y_CHAT_TRONG_DAU +
                         chan::MauBai::KICH_THUOC_CHAT.y / 2.0f;
    const float top =
        faceCentre + chan::MauBai::VI_TRI_TREN.y + chan::MauBai::KICH_THUOC_SO.y / 2.0f;
    const float left = chan::MauBai::VI_TRI_TREN.x - chan::MauBai::KICH_THUOC_SO.x / 2.0f;
    const float right = chan::MauBai::VI_TRI_TREN.x + chan::MauBai::KICH_THUOC_SO.x / 2.0f;
    int measured = 0;
    int smallest = 0;
    for (std::size_t i = 0; i < views_.size(); ++i) {
        if (faces_[i].chat != chan::Giatri::VAWN || faces_[i].so == chan::Giatri::CHI_CHI) {
            continue;
        }
        int first = -1;
        int last = -1;
        forCard(picture, *views_[i], [&](int x, int y, Vec2 p) {
            const Pixel c = picture.pixel(x, y);
            const bool inRank = p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
            if (inRank && std::max({c[0], c[1], c[2]}) < 90) {
                first = first < 0 ? y : first;
                last = y;
            }
        });
        ASSERT_GE(first, 0) << "no numeral on " << name(faces_[i]);
        EXPECT_GE(last - first + 1, 22) << name(faces_[i]);
        smallest = measured++ == 0 ? last - first + 1 : std::min(smallest, last - first + 1);
    }
    EXPECT_EQ(measured, 8);
    RecordProperty("smallest_numeral_px", smallest);
}

} // namespace

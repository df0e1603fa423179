#pragma once

#include "platform/Actor.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/Scheduler.h"
#include "platform/Sprite.h"
#include "table/PhongChoi.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace chan {

// Says every move beside the plate of the seat that made it ("Chánh Tổng ăn Nhị Vạn", "Bạn
// dưới") for THOI_GIAN seconds: it goes at the first frame after that. Frames come with the
// table's steps; only when none is due within THOI_GIAN_TOI_DA (an idle table waiting for the
// player) does the line set a timer of its own, so while the table plays the lines add no
// wake-up (and no redraw) of their own. A seat's next move replaces its line at once.
// Presentation only: nothing of the round waits on the timer.
class BaoNuoc final : public platform::Actor {
public:
    static constexpr double THOI_GIAN = 2.0;
    // At most: past the table's longest wait of its own (the human's automatic first discard
    // under quick play), so a line never needs a wake-up of its own while the table plays.
    static constexpr double THOI_GIAN_TOI_DA = PhongChoi::DOI_TU_DANH_CAI + 1.0;
    static constexpr std::string_view AN = "anBaoNuoc";
    static constexpr int CO_CHU = 20;
    static constexpr float CAO = 34.0f;
    // Over the rows and the fan, under the move buttons and the panels.
    static constexpr int DEPTH = 1900;

    // Builds one hidden line per seat beside its name plate (the plates must be in place).
    BaoNuoc(platform::Scheduler& scheduler, PhongChoi& ban);
    ~BaoNuoc() override;
    BaoNuoc(const BaoNuoc&) = delete;
    BaoNuoc& operator=(const BaoNuoc&) = delete;

    // Shows the line beside seat `cho` (0 to 3); see the class for when it goes.
    void bao(int cho, std::string chu);
    void an(int cho);
    // Hides the lines that have been up THOI_GIAN.
    void onFrame() override;
    bool dangHien(int cho) const;
    std::string chu(int cho) const;
    // The line's node of a seat (its text and plate), for the layout and for tests.
    platform::Node* dong(int cho) const;

    // A generous width of a line at CO_CHU, so its plate holds the whole text.
    static float rong(std::string_view chu);

private:
    void henAn();

    struct Dong {
        platform::Ref<platform::Node> goc;
        platform::Ref<platform::Sprite> nen;
        platform::Ref<platform::Label> chu;
        // Which side of the line stays put: -1 its left end, 0 its middle, 1 its right end.
        int canh = 0;
        double tu = 0.0; // when it was shown
    };
    std::array<Dong, 4> dong_;
};

} // namespace chan

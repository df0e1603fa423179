#pragma once

#include "platform/Actor.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "views/Bai.h"
#include "views/DanhSachBai.h"

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace chan {

// Card views glide to their places: once a frame it looks at the views in the rows it watches;
// a view whose place changed since it last rested (another row, another cell, turned or scaled
// by a move) glides there from where it rested, and a view seen for the first time glides in
// from where `nguon` says, over THOI_GIAN seconds, easing in to land. Presentation only: the
// rows lay their views out as before and the game reads the same places; the glide only draws
// the view on its way back to the place the layout gave it. A view moved again while it still
// glides finishes that glide first: the next one starts where the first was going.
//
// Made only where the host draws motion (a window): a headless run never makes one, so it
// asks for no frames and seeded runs stay as they were.
class TruotBai final : public platform::Actor {
public:
    static constexpr double THOI_GIAN = 0.25; // seconds, whatever the distance

    // Where a new view comes from, in `goc`'s coordinates: the stock for a drawn or dealt card,
    // a seat for a card it shows from its hand.
    using Nguon = std::function<platform::Transform(const Bai&)>;

    // goc: the node the glides are reckoned in (the table's root: shaking it moves nothing).
    TruotBai(platform::Scheduler& scheduler, platform::Node& goc, Nguon nguon);

    void theoDoi(DanhSachBai& hang);

    // Views on their way now.
    std::size_t soDangTruot() const;

    // The share of the way a glide has gone after `phan` of its time (0 to 1): fast, then easing.
    static float doanDuong(double phan);

    void onFrame() override;

private:
    struct TrangThai {
        platform::Ref<Bai> bai;
        platform::Ref<platform::Node> cha; // the row it rests in
        platform::Transform nghi;          // its own place there, as the layout set it
        platform::Transform den;           // that place in goc's coordinates
        platform::Transform tu;            // where the glide began, in goc's coordinates
        platform::Transform daDat;         // what the glide set last
        double batDau = 0;
        bool truot = false;
    };

    // The view's transform in goc's coordinates; nullopt when it is not under goc.
    std::optional<platform::Transform> trongGoc(const platform::Node& node) const;
    void batDau(TrangThai& tt, Bai& bai, platform::Transform tu);
    void dat(TrangThai& tt, Bai& bai, const platform::Transform& trongGoc);
    void xem(Bai& bai);

    platform::Ref<platform::Node> goc_;
    Nguon nguon_;
    std::vector<platform::Ref<DanhSachBai>> hang_;
    std::unordered_map<const Bai*, TrangThai> trangThai_;
};

} // namespace chan

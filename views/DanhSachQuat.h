#pragma once

#include "cards/Card.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "views/DanhSachBai.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Log;
}

namespace chan {

// The human's hand as a fan: groups the cards into pairs, near-pairs and loose cards, and turns
// them 12.5 degrees apart about the fan's own angle. None of its removals touch the grid or
// destroy a view: the caller hands the view to another row (which adopts it) or empties the
// fan, then spreads it again.
class DanhSachQuat : public DanhSachBai {
public:
    static constexpr float GOC_XOE = 12.5f; // degrees between neighbouring cards
    static constexpr int LECH_QUAT = 500;   // depth offset: the fan lies over rows of its DEPTH

    // log: the developer line of removeBaiAt.
    explicit DanhSachQuat(platform::Log& log, std::string name = {});

    // Groups the cards (xepBai), lays their depths at DEPTH + 500 + 8 i and turns card i to
    // ((n - 1) / 2 - i) * 12.5 degrees plus the fan's own angle on the screen. Rotation and depth
    // only: where the cards sit is the grid's business.
    void xoeQuat();

    // Orders the list: pairs and groups of four identical cards (highest key first; three
    // identical give a pair and a loose card), then near-pair groups (highest rank first, the
    // group's highest suit last), then loose cards (highest key first). The key is
    // rank * 10 + suit. Every card ends in the list exactly once; no chuyen mark stays set.
    void xepBai();

    // The view at list position stt; null outside the list.
    Bai* getBaiAt(int stt) const;
    // Logs and takes the view at stt off the list; outside the list logs an error and changes
    // nothing.
    void removeBaiAt(int stt);
    // The first listed view of the card's rank and suit, or null.
    Bai* getBai(const Card& card) const;
    // The same search; the view found is taken off the list and returned.
    Bai* removeBai(const Card& card);
    // Takes the view off the list; nothing when it is not listed.
    void removeBai(Bai& bai);
    // An empty list; changes nothing.
    std::vector<Bai*> removeTatCaCay(const Card& card);

    // "<rank>_<suit>, " for each view.
    static std::string inDs(const std::vector<Bai*>& listBai);

    // --- The keyboard's focus -------------------------------------------------------------------
    // A card of the fan that the arrow keys move along and raise. It is drawn (an outline round
    // the card, TIEU_DIEM_*) only once the keyboard was used: the first key shows it on the
    // raised card, else on the middle one, and does nothing else.
    static constexpr std::string_view TEN_TIEU_DIEM = "tieuDiem";
    static constexpr std::uint32_t MAU_TIEU_DIEM = 0xFFC400;
    static constexpr float VIEN_TIEU_DIEM = 5.0f; // the outline's width beyond the face

    // Left (-1) and Right (+1): the focus moves one card, and stops at either end.
    void diTieuDiem(int buoc);
    // Up: raises the focused card, as a tap on it does (nothing when it is raised already or
    // cannot be tapped now). Down: drops it when raised.
    void nangTieuDiem();
    void haTieuDiem();
    // The focused card's list position; -1 while the focus is not shown or the fan is empty.
    int viTriTieuDiem() const;
    Bai* baiTieuDiem() const;

private:
    // Shows the focus when it is hidden: true when it was (the key that showed it does no more).
    bool hienTieuDiem();
    // Draws the outline on the focused card, after any change of the fan.
    void datTieuDiem();

    platform::Log& log_;
    bool coTieuDiem_ = false;
    platform::Ref<Bai> baiTieuDiem_;
    int viTri_ = 0;
    platform::Ref<platform::Sprite> vien_;
};

} // namespace chan

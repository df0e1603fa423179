#pragma once

#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/Vec2.h"
#include "table/ChoNguoiChoi.h"
#include "views/Bai.h"
#include "views/DanhSachQuat.h"

#include <array>
#include <string_view>

namespace chan {

class PhongChoi;

// The human seat on the table screen, "Bạn": his hand on screen as a fan of tappable card
// views, and the table's move buttons bound to his moves. The player taps a card in the fan,
// then presses a button; the press becomes a move (NuocDi) with the selected card, which the
// seat checks and carries out (ChoNguoiChoi). The fan plays its own views.
//
// The table shows and hides the buttons as the turn goes and schedules the automatic moves of
// quick play.
class NguoiChoi : public ChoNguoiChoi {
public:
    // Scale of the cards in the fan.
    static constexpr float SCALE_QUAT = Bai::SCALE_NGUOI_CHOI;
    // Where the human's pieces sit, relative to the seat's node (low in the middle of the
    // table). The fan's cards turn about one point and sweep a half circle above it, so the
    // fan sits clear of the move buttons below it; the discards go above the fan, the taken
    // cards and the turn marker beside it.
    static constexpr std::string_view TEN_QUAT = "dsBaiTay";
    static constexpr platform::Vec2 VI_TRI_QUAT{0.0f, -130.0f};
    static constexpr platform::Vec2 VI_TRI_DANH{-120.0f, 140.0f};
    static constexpr platform::Vec2 VI_TRI_AN{240.0f, -30.0f};
    static constexpr platform::Vec2 VI_TRI_TOI_LUOT{-290.0f, -60.0f};
    static constexpr int DEPTH_QUAT = 1000;

    // Builds the fan under the seat's node.
    NguoiChoi(PhongChoi& phongChoi, platform::Node& cho);

    // The player's hand on screen: one tappable view per hand card, kept in step with the hand.
    platform::Ref<DanhSachQuat> dsBaiTay;

    // --- The round ----------------------------------------------------------------------------
    // The seat's rows, then the fan, emptied.
    void thuHetBaiDanh() override;
    // The seat's round reset, then the fan emptied.
    void xoaHetBai() override;

    // --- Buttons (bound by the seat: a press is the move with the card selected in the fan) --
    void onClikBoc() { bam(NuocDi::Loai::Boc); }
    void onClikAn() { bam(NuocDi::Loai::An); }
    void onClikDanh() { bam(NuocDi::Loai::Danh); }
    void onClikDuoi() { bam(NuocDi::Loai::Duoi); }
    void onClikChiu() { bam(NuocDi::Loai::Chiu); }
    void onClickU() { bam(NuocDi::Loai::U); }
    void onClickHuy() { bam(NuocDi::Loai::Huy); }

    // --- Automatic moves ----------------------------------------------------------------------
    void tuDuoi();
    void tuBocNoc();

    // The card selected in the fan, and its view (null when none is); chonBai raises the card's
    // view in the fan as a tap does.
    Bai* baiDuocChonView() const;
    Card* baiDuocChon() const override;
    void chonBai(Card* card) override;

protected:
    void hienTay() override;
    // The fan's first card of that value, or of those three (the hand's copies of a value are
    // alike; a card played leaves the fan as its view goes to a row).
    Card* chonQuanTuDanh(Card& card) override;
    bool chonBaChiu(const Card& moi, std::array<Card*, 3>& ba) override;
    void thaViewTay(Bai& view) override;
    void sauNuoc() override;

private:
    void boChon();
};

} // namespace chan

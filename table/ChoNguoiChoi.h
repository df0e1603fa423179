#pragma once

#include "rules/TongKeNguoiChoi.h"
#include "table/ChoNgoi.h"
#include "van/NuocDi.h"

#include <array>
#include <optional>

namespace chan {

class PhongChoi;

// The human's seat, "Bạn", as the table knows it: his moves arrive as values (NuocDi), are
// checked against the rules and carried out. Without the advanced rules an illegal move is
// refused with its message in the toast; with them it is carried out, recorded against the
// player (paid for at the end of the round) and the message shown. A dealt winning hand is
// offered (the win button, the cancel button under the 4-11 rule, the automatic win under
// quick play), never won by itself.
//
// The seat has no screen of its own: the views of the cards it plays are made when played. The
// human seat of the table screen (a layer above) keeps his hand in a fan and overrides the
// hooks below to play the cards in the order the fan shows them.
class ChoNguoiChoi : public ChoNgoi {
public:
    // How long a violation's message stays in the toast.
    static constexpr double THOI_GIAN_LOI = 1.0;

    // Binds the table's seven move buttons to this seat: a press is the move of its kind with
    // the selected card.
    ChoNguoiChoi(PhongChoi& phongChoi, platform::Node& cho);
    ~ChoNguoiChoi() override;

    // A press of the button of this kind (what the bound buttons call).
    void bam(NuocDi::Loai loai);

    // Carries out the move (a move of another seat, or of a kind the table holds closed, is
    // refused). Each move cancels the pending automatic move of its kind first, so a move the
    // player made is never made a second time. True when the move was made; false when it was
    // refused or there was nothing to do (no card given, nothing on offer).
    bool apDung(const NuocDi& nuoc) override;

    // The seat's round reset, and the dealt win's bookkeeping.
    void xoaHetBai() override;
    // Takes the hand (hienTay shows it) and offers a dealt win of 20 cards.
    void chiaBai(DsBai _listBai) override;
    // The automatic discard: the selected card when its discard is legal, else the last card of
    // the hand whose discard is legal; when no card may legally be discarded, the hand's last
    // card, so that the round goes on. Never shows a message.
    void tuDanh() override;

    // The card the player has selected for his next move, or null; chonBai selects a hand card
    // (null: none). A move with a card clears the selection.
    virtual Card* baiDuocChon() const { return duocChon_; }
    virtual void chonBai(Card* card) { duocChon_ = card; }

protected:
    // The hand was dealt: show it.
    virtual void hienTay() {}
    // The hand card the automatic discard plays for `card` (a seat that shows its hand plays
    // the first card of that value it shows; null: it shows none).
    virtual Card* chonQuanTuDanh(Card& card) { return &card; }
    // The three hand cards of the claimed card's value to claim with, in the order they are
    // laid out; false when there are not three.
    virtual bool chonBaChiu(const Card& moi, std::array<Card*, 3>& ba);
    // After a take, a discard or a claim: the hand's display follows the hand, and nothing
    // stays selected.
    virtual void sauNuoc() { duocChon_ = nullptr; }

    // A discard while a dealt win is still open lets that win go: the tally forgets the dealt
    // win's combinations and an offer still shown is closed.
    void boUChia();

private:
    bool anBai(Card* tay);
    bool danhBai(Card* tay);
    bool chiuBai();
    // Records an illegal take carried out under the advanced rules.
    void ghiLoiAn(int code);
    // Shows a violation's message in the toast and writes it to the debug log.
    void baoLoi(int code);

    // The tally as it was before a dealt win was scored on it; set while that win is open.
    std::optional<TongKeNguoiChoi> thongKeTruocUChia_;
    Card* duocChon_ = nullptr;
};

} // namespace chan

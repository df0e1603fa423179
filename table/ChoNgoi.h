#pragma once

#include "cards/Card.h"
#include "platform/Actor.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/Sequence.h"
#include "platform/Sprite.h"
#include "rules/BaiChoNgoi.h"
#include "rules/TongKeNguoiChoi.h"
#include "van/CuaCho.h"
#include "van/NuocDi.h"
#include "views/Bai.h"
#include "views/DanhSachBai.h"
#include "views/DanhSachChanCa.h"

#include <string>

namespace chan {

class PhongChoi;

// One player's place at the table: the running score (stored at once on every change), the
// seat's pieces on screen, and its part of the round (its cards, its state within the turn, its
// tally and violation marks), which lives in the round's model (CuaCho) and is reached here by
// the same names. The seat carries out its player's moves on the model and its views and
// reports each to the table, which decides what happens next.
//
// The computer and human seats live in layers above the table and override the virtual
// operations below: the three of the round (thuHetBaiDanh, xoaHetBai, chiaBai) and the three
// choices the table asks of a seat (tinhAn, tinhDanh, tuDanh). The bodies here are those of a
// plain computer seat that never takes and discards its last legal card.
class ChoNgoi : public platform::Actor {
public:
    // States within the turn.
    static constexpr int CHUA_DEN_LUOT = CuaCho::CHUA_DEN_LUOT;
    static constexpr int DEN_LUOT = CuaCho::DEN_LUOT;
    static constexpr int AN = CuaCho::AN;
    static constexpr int BOC_BAI = CuaCho::BOC_BAI;
    static constexpr int CHIU = CuaCho::CHIU;
    static constexpr int DA_DANH = CuaCho::DA_DANH;
    static constexpr int DUOI = CuaCho::DUOI;

    // Hand sizes at the deal: the dealer's, and every other seat's.
    static constexpr int SO_BAI_CAI = 20;
    static constexpr int SO_BAI_TAY = 19;

    // Names of the seat's pieces, children of its own node.
    static constexpr std::string_view TEN_TOI_LUOT = "toiLuot";
    static constexpr std::string_view TEN_NGHI = "spNghi";
    static constexpr std::string_view TEN_NOC = "noc";
    static constexpr std::string_view TEN_DS_DANH = "dsBaiDanh";
    static constexpr std::string_view TEN_DS_AN = "dsBaiAn";
    static constexpr std::string_view TEN_NHAN = "ten";

    // The toast when a score could not be stored (the store tries again at its next write).
    static constexpr std::string_view KHONG_LUU_DIEM = "Không lưu được điểm";
    static constexpr double THOI_GIAN_KHONG_LUU = 3.0;

    // Builds the seat's pieces under `cho`, the seat's own node on the table. Seats are made by
    // the table, in seat order: the seat takes the model's part of the seat being made.
    ChoNgoi(PhongChoi& phongChoi, platform::Node& cho);
    ~ChoNgoi() override;

    PhongChoi& phongChoi;
    // This seat's part of the round's model.
    CuaCho& cua;

    // Screen pieces.
    platform::Ref<platform::Node> goc;       // the seat's own node
    platform::Ref<DanhSachChanCa> dsBaiAn;   // taken and claimed cards, two rows
    platform::Ref<DanhSachBai> dsBaiDanh;    // discards and drawn cards
    platform::Ref<platform::Sprite> toiLuot; // turn marker
    platform::Ref<platform::Node> noc;       // where a drawn card's view is first made
    platform::Ref<platform::Sprite> spNghi;  // countdown ring
    platform::Ref<platform::Label> ten;      // the seat's name (shown for computer seats)

    bool isMay = true;
    // The model's lists and marks of this seat, by their names at the table.
    DsBai& lBaiTrenTay = cua.tay;       // the hand, arranged
    DsBai& lBaiDuoi = cua.duoi;         // drawn cards passed, in order
    DsBai& lBaiDanh = cua.danh;         // discards, in order
    DsBai& lBaiAn = cua.an;             // taken and claimed cards, arranged
    DsBai& lBaiDanhDuoi = cua.danhDuoi; // discards and passed cards, in order
    TongKeNguoiChoi& thongKe = cua.thongKe;
    int& trangThai = cua.trangThai;
    bool& isDoiU = cua.isDoiU;
    std::string Ten;
    bool& isBoU = cua.isBoU;
    bool isThinking = false;
    float thinkingTime = 0.0f;
    float fDenta = 0.0f; // added to HangSo::THOI_GIAN_NGHI, the countdown ring's length
    bool& isTreoTranh = cua.isTreoTranh;
    bool& isBao = cua.isBao;
    bool& isUBao = cua.isUBao;
    bool& isUBaoPhat8D2N = cua.isUBaoPhat8D2N;
    std::string& sLoi = cua.sLoi;

    // --- The round --------------------------------------------------------------------------
    // Empties the taken rows and the discard row; the card lists stay.
    virtual void thuHetBaiDanh();
    // The round reset: tally, lists, state and marks; score, name and turn marker stay.
    virtual void xoaHetBai();
    // Receives the dealt hand. A dealt 20-card winning hand wins at once, unless the 4-11 rule
    // turns down a win of 3 points or fewer.
    virtual void chiaBai(DsBai _listBai);

    // --- What the table asks of the seat ----------------------------------------------------
    // The hand card to take the card on offer, moi, with, or null to draw (or pass). isBoc: the
    // card was just drawn from the stock.
    virtual Card* tinhAn(const Card& moi, bool isBoc);
    // The computer discard: choose a card and discard it (danh). Returns what danh returns.
    virtual bool tinhDanh();
    // The human's automatic discard (quick play): always plays a card, never an illegal one when
    // a legal one exists.
    virtual void tuDanh();
    // A move of the human given as a value: carried out by the human's seat (ChoNguoiChoi);
    // a computer seat makes its own moves and refuses it (false).
    virtual bool apDung(const NuocDi& /*nuoc*/) { return false; }

    // --- Score --------------------------------------------------------------------------------
    int Diem() const { return diem_; }
    // Sets and stores the score under the key of the seat's name (no key, nothing stored).
    void Diem(int value);
    std::string sDiem() const { return std::to_string(diem_); }

    // The cards the discard row shows, in display order: what the rules and the computer seats
    // read as this seat's visible cards.
    const DsBai& LBDanh() const { return cua.hien; }
    // The lists the take and discard checks read.
    BaiChoNgoi baiChoNgoi() const { return cua.baiChoNgoi(); }

    // --- Turn marker and countdown ------------------------------------------------------------
    void chon(bool _chon, float denta);
    void startDowntime(float denta);
    void endDowntime();
    void onFixedStep(double step) override;

    // --- Moves --------------------------------------------------------------------------------
    // Each changes the model and tells the table; the card views follow the model's events
    // (VeVan).
    // Draws from the stock. With one card or none left the round ends as a draw instead.
    void bocNoc();
    // Discards a hand card; true when a claim of it began or is offered.
    bool danh(Card& tay);
    // Takes the card on offer, moi, with the hand card tay.
    void an(Card& tay, Card& moi);
    // Passes the drawn card.
    void duoi();
    // A computer seat's claim of the card on offer, as a timed sequence run by this seat.
    platform::Sequence chiu(Card* moi);
    // The human's claim of moi with the three identical hand cards, laid out in this order.
    void chiu(Card& moi, Card& b1, Card& b2, Card& b3);

    // A computer take, run by the table: takes, then waits DOI_DANH (the table's own sequence
    // times the discard).
    platform::Sequence tudongAn(Card* tay, Card* moi);

    // --- Card views ---------------------------------------------------------------------------
    // A view of the card under choChua, recorded as the card's view (VeVan::tao).
    Bai& taoBai(Card& card, platform::Node& choChua);
    Bai& taoBai(Card& card, bool enabledButton, platform::Node& choChua, DanhSachBai& dsBai);
    // A hand card's view is about to be played: a seat that shows its hand lets go of it.
    virtual void thaViewTay(Bai& /*view*/) {}

    // --- Discard helpers shared by every seat that discards without a player ------------------
    // Whether the rules allow discarding the card (against the upper seat's shown cards).
    bool danhHopLe(const Card& card) const;
    // The card an automatic discard plays: the preferred card when legal, else the last legal
    // card of the hand, else (no legal discard at all) the hand's last card, so play goes on.
    // Null only for an empty hand.
    Card* chonBaiTuDanh(Card* uuTien) const;
    // Whether the hand holds at least one card it may legally discard; when it holds none a
    // discard must not be refused, or the round could not go on.
    bool coBaiDanhHopLe() const;

    // --- Tally helpers --------------------------------------------------------------------------
    // Keeps the winning-streak mark on this seat only.
    void resetUthong();
    // Recomputes the ready mark.
    void checkDoiU();

    // This seat's index in the seat order (0 "Bạn" to 3 "Lý Trưởng").
    int viTri() const;

private:
    int diem_ = 0;
};

} // namespace chan

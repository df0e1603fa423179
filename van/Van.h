#pragma once

#include "cards/BoBai.h"
#include "cards/Card.h"
#include "cards/MangSoCayBai.h"
#include "van/CuaCho.h"
#include "van/GiaiDoan.h"
#include "van/LuatVan.h"
#include "van/NuocDi.h"
#include "van/SuKienVan.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace chan {

// The round's own state, with no view of it: the four seats' cards, the card on offer and
// where it came from, the seat to act, the claimer owing a return discard, the count of cards
// seen and the phase. The table changes it as the moves are made and draws what it holds; the
// invariant check reads it alone.
//
// Seats are numbered in turn order: 0 "Bạn", 1 "Chánh Tổng", 2 "Tri Huyện", 3 "Lý Trưởng".
class Van {
public:
    static constexpr int KHONG_AI = -1;

    std::array<CuaCho, 4> cho;
    LuatVan luat;

    int dangDanh = KHONG_AI;  // the seat to act
    int danhTruoc = KHONG_AI; // the seat that acted before it
    int dangChiu = KHONG_AI;  // the claimer that owes a return discard (or just made it)
    int cai = KHONG_AI;       // the dealer, until its first turn begins
    // The seat counted from to find the next dealer: the last winner (0 after the human's).
    int nguoiBocCai = 0;
    // The human's place by score among the four (1 the best): the computer seats count the
    // cards seen only while he is first or second.
    int iThuTu = 4;
    // The card on offer: the current seat's drawn card (or the return discard standing in for
    // it), or the upper seat's discard or passed card. Never both.
    Card* baiBoc = nullptr;
    Card* baiCuaTren = nullptr;
    // The seat whose row holds the card just drawn or discarded: a return discard goes there.
    int hangChua = KHONG_AI;
    // The card the last win test ran on.
    Card* cardU = nullptr;
    int nguoiThang = KHONG_AI;
    // Cards seen this round, by suit and rank.
    MangSoCayBai mangCacBaiDaDanh{};
    // A hand-over to the next seat is asked for; the table starts it at the next frame.
    bool traoLuot = false;
    // The human is asked whether to claim (or, under the 4-11 rule, to win) and may let it go.
    bool doiChiuU = false;

    // --- The human's moves -------------------------------------------------------------------
    // Which kinds of move are open to the human now (his buttons show exactly these).
    bool mo(NuocDi::Loai loai) const { return mo_[static_cast<std::size_t>(NuocDi::so(loai))]; }
    void datMo(NuocDi::Loai loai, bool mo) { mo_[static_cast<std::size_t>(NuocDi::so(loai))] = mo; }
    // The human's moves now, one per open kind, and for a take or a discard one per hand card
    // in the hand's order, each marked with whether the rules allow it. (The table still carries
    // out a discard the rules forbid when the hand holds no card they allow, or the round could
    // not go on.)
    std::vector<NuocDi> cacNuoc() const;

    // --- The phase ---------------------------------------------------------------------------
    GiaiDoan giaiDoan() const { return giaiDoan_; }
    // Moves to the phase; a transition not in the table of allowed ones is still made (the
    // round goes on) and reported by kiemTraBatBien.
    void chuyen(GiaiDoan toi);
    // Leaves the phase for DangChoi when the round is in it (nothing otherwise).
    void roi(GiaiDoan tu);
    static bool choPhep(GiaiDoan tu, GiaiDoan toi);

    // The phase as the table's flags read it.
    bool isTraCua() const { return giaiDoan_ == GiaiDoan::NoTraCua; }
    bool isDangTraCua() const { return giaiDoan_ == GiaiDoan::TraCuaBoc; }
    bool isKetThucVan() const {
        return giaiDoan_ == GiaiDoan::MoiU || giaiDoan_ == GiaiDoan::DangU ||
               giaiDoan_ == GiaiDoan::XongVan;
    }
    bool daXongVan() const { return giaiDoan_ == GiaiDoan::XongVan; }
    bool coNguoiThang() const { return nguoiThang != KHONG_AI; }

    // --- The round ---------------------------------------------------------------------------
    int soVan() const { return soVan_; }
    // A new round: every seat's lists and marks, the offer, the turn and the count emptied;
    // the phase DangChoi. The dealer seat, the score order and the rules stay for chiaBai.
    void vanMoi();

    // --- Moves on the state -----------------------------------------------------------------
    // The state's part of each move, as the table makes it (the table times the moves, checks
    // the human's, decides who claims or wins, and moves the views); each reports its event.
    // A draw: the stock's next card, marked drawn, shown in the seat's row.
    Card* boc(int seat, BoBai& bo);
    // A discard: out of the hand into the discard lists (the table places it in a row: the
    // seat's own, or for a return discard the row the claimed card came from). The hand is
    // arranged again by xepTay once the table has handled the discard.
    void danh(int seat, Card* card);
    // A take of the card on offer `moi` with the hand card `tay`: both to the taken cards, a
    // pair recorded on the tally; hand and taken cards arranged.
    void an(int seat, Card* tay, Card* moi);
    // A pass of the drawn card on offer.
    void duoi(int seat);
    // A claim of `moi` with three hand cards, taken in this order after it; arranged.
    void chiu(int seat, Card* moi, const std::array<Card*, 3>& ba);
    // Arranges the hand again and marks the seat ready when it is.
    void xepTay(int seat);
    // Counts a card seen, while the human is first or second (the computer seats read it).
    void dem(const Card& card);

    // --- What the rows show --------------------------------------------------------------------
    // The card goes to the end of seat's row (out of any other row first).
    void hienThem(int seat, Card* card);
    // The card leaves the row that shows it.
    void hienBo(const Card* card);
    // The seat whose row shows the card, or KHONG_AI.
    int hangHien(const Card* card) const;

    // The upper seat of a seat: the one whose discards and passed cards it may take.
    static int cuaTren(int seat) { return (seat + 3) % 4; }

    // --- Events ----------------------------------------------------------------------------
    using NgheSuKien = std::function<void(const SuKienVan&)>;
    // Adds a listener; returns its id for boNghe.
    int nghe(NgheSuKien nghe);
    void boNghe(int id);
    void phat(const SuKienVan& suKien);
    // Events reported so far (every move is one): a watcher of the round tells from it that
    // something moved.
    std::uint64_t soSuKien() const { return soSuKien_; }

    // --- Checks ----------------------------------------------------------------------------
    // Whether this build checks the model after every move (debug and sanitizer builds; not
    // the optimised one).
#ifdef NDEBUG
    static constexpr bool KIEM_TRA = false;
#else
    static constexpr bool KIEM_TRA = true;
#endif
    using KhiViPham = std::function<void(const std::vector<std::string>& loi)>;
    // What the check after a move reads and whom it tells of a broken invariant (the table
    // prints itself and stops the program). Without it nothing is checked.
    void datKiemTra(const BoBai* bo, std::array<std::string, 4> ten, KhiViPham khiViPham);
    // Runs the check when a move was made since the last one (every event is a move), in a
    // build that checks; the table calls it at its quiet moments, between two moves.
    void kiemTraSauNuoc();

    // Every broken invariant of the round's state against its deck, as text (empty when all
    // hold). ten: the seats' names for the messages.
    std::vector<std::string> kiemTraBatBien(const BoBai& bo,
                                            const std::array<std::string, 4>& ten) const;

private:
    std::array<bool, NuocDi::SO_LOAI> mo_{};
    GiaiDoan giaiDoan_ = GiaiDoan::ChuaChia;
    int soVan_ = 0;
    std::vector<std::string> chuyenSai_;
    const BoBai* boKiemTra_ = nullptr;
    std::array<std::string, 4> tenKiemTra_;
    KhiViPham khiViPham_;
    bool canKiemTra_ = false;
    std::uint64_t soSuKien_ = 0;
    std::vector<std::pair<int, NgheSuKien>> nghe_;
    int ngheTiep_ = 1;
};

} // namespace chan

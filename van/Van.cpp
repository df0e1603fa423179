/*
 * Holds the state of one round and changes it move by move. A move edits the seat's lists and
 * reports an event through phat, which also marks the invariant check as due. The caller then
 * finishes the move, for example by placing a discard in a row, and calls kiemTraSauNuoc when the
 * state is whole again. Phase changes go through chuyen, except the reset in vanMoi; a forbidden
 * one is kept in chuyenSai_ and comes out with the next check's findings.
 */
#include "van/Van.h"

#include "cards/HamVeMang.h"
#include "rules/KiemTra.h"
#include "rules/KiemTraAn.h"
#include "rules/KiemTraDanh.h"
#include "rules/Loi.h"
#include "van/TenBai.h"

#include <algorithm>

namespace chan {

namespace {

bool daXep(const DsBai& ds) {
    // Arranged copies of the values: the records' own marks are not touched.
    std::vector<Card> banSao;
    banSao.reserve(ds.size());
    for (const Card* card : ds) {
        banSao.emplace_back(card->so, card->chat);
    }
    DsBai thu;
    thu.reserve(banSao.size());
    // Pointers are taken only once banSao is full, since a growing vector would move the cards.
    for (Card& card : banSao) {
        thu.push_back(&card);
    }
    KiemTra::sapXepTinhU(thu);
    for (std::size_t i = 0; i < ds.size(); ++i) {
        // Compared by value, because thu points at the copies; two equal cards may therefore stand
        // in either order.
        if (!ds[i]->cungGiaTri(*thu[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string_view tenGiaiDoan(GiaiDoan giaiDoan) {
    switch (giaiDoan) {
    case GiaiDoan::ChuaChia:
        return "ChuaChia";
    case GiaiDoan::DangChoi:
        return "DangChoi";
    case GiaiDoan::NoTraCua:
        return "NoTraCua";
    case GiaiDoan::TraCuaBoc:
        return "TraCuaBoc";
    case GiaiDoan::MoiU:
        return "MoiU";
    case GiaiDoan::DangU:
        return "DangU";
    case GiaiDoan::XongVan:
        return "XongVan";
    }
    // Reached only by a value outside the enum. With no default above, a compiler can warn when a
    // new phase has no name.
    return "?";
}

std::string_view tenSuKien(SuKienVan::Loai loai) {
    using L = SuKienVan::Loai;
    switch (loai) {
    case L::Chia:
        return "chia";
    case L::Boc:
        return "boc";
    case L::An:
        return "an";
    case L::Danh:
        return "danh";
    case L::Duoi:
        return "duoi";
    case L::Chiu:
        return "chiu";
    case L::TraCua:
        return "tracua";
    case L::U:
        return "u";
    case L::Hoa:
        return "hoa";
    case L::TraDiem:
        return "tradiem";
    }
    return "?";
}

// --- The phase -----------------------------------------------------------------------------------

bool Van::choPhep(GiaiDoan tu, GiaiDoan toi) {
    using G = GiaiDoan;
    if (tu == toi || toi == G::XongVan) {
        return true; // staying put, and the end of the round (a stop ends it from anywhere)
    }
    switch (tu) {
    case G::ChuaChia:
        return false;
    // A claim, a return discard offered as the drawn card, the human's win offer, or a win.
    case G::DangChoi:
        return toi == G::NoTraCua || toi == G::TraCuaBoc || toi == G::MoiU || toi == G::DangU;
    // The return discard made (or an upper-seat claim, whose claimer simply plays on), offered
    // as the drawn card, or a winning claim.
    case G::NoTraCua:
        return toi == G::DangChoi || toi == G::TraCuaBoc || toi == G::DangU;
    // Answered, claimed, or won on.
    case G::TraCuaBoc:
        return toi == G::DangChoi || toi == G::NoTraCua || toi == G::MoiU || toi == G::DangU;
    // Let go, or won.
    case G::MoiU:
        return toi == G::DangChoi || toi == G::DangU;
    // The first test has already allowed XongVan, so a win being carried out can end the round but
    // not return to play.
    case G::DangU:
        return false;
    case G::XongVan:
        return false;
    }
    return false;
}

void Van::chuyen(GiaiDoan toi) {
    if (!choPhep(giaiDoan_, toi)) {
        // Recorded before giaiDoan_ is overwritten, since the text names both ends. The entry
        // stays until vanMoi, so later checks in the round report it again.
        chuyenSai_.push_back("the phase went from " + std::string(tenGiaiDoan(giaiDoan_)) + " to " +
                             std::string(tenGiaiDoan(toi)));
    }
    giaiDoan_ = toi;
}

void Van::roi(GiaiDoan tu) {
    if (giaiDoan_ == tu) {
        chuyen(GiaiDoan::DangChoi);
    }
}

// --- The round -----------------------------------------------------------------------------------

void Van::vanMoi() {
    ++soVan_;
    for (CuaCho& c : cho) {
        c.vanMoi();
    }
    // Set directly, because choPhep lets neither ChuaChia nor XongVan go to DangChoi and chuyen
    // would record the new round as a wrong step.
    giaiDoan_ = GiaiDoan::DangChoi;
    chuyenSai_.clear();
    dangDanh = KHONG_AI;
    danhTruoc = KHONG_AI;
    dangChiu = KHONG_AI;
    cai = KHONG_AI;
    baiBoc = nullptr;
    baiCuaTren = nullptr;
    hangChua = KHONG_AI;
    cardU = nullptr;
    nguoiThang = KHONG_AI;
    traoLuot = false;
    doiChiuU = false;
    mo_.fill(false);
    HamVeMang::reSetMang(mangCacBaiDaDanh);
}

// --- The human's moves --------------------------------------------------------------------------

std::vector<NuocDi> Van::cacNuoc() const {
    using L = NuocDi::Loai;
    std::vector<NuocDi> nuoc;
    const CuaCho& nguoi = cho[0];
    // cuaTren(0) is (0 + 3) % 4 = 3, the seat just before the human in turn order.
    const DsBai& tren = cho[static_cast<std::size_t>(cuaTren(0))].hien;
    for (int k = 0; k < NuocDi::SO_LOAI; ++k) {
        // The cast relies on Loai running from 0 to SO_LOAI - 1 without gaps; the moves come out
        // in that order.
        const auto loai = static_cast<L>(k);
        if (!mo(loai)) {
            continue;
        }
        if (loai == L::An) {
            Card* moi = baiCuaTren ? baiCuaTren : baiBoc;
            // With nothing on offer the loop runs over an empty list, so an open take yields no
            // moves and moi is not dereferenced.
            for (Card* c : moi ? nguoi.tay : DsBai{}) {
                const int loi =
                    KiemTraAn::kiemTraAn(*moi, *c, nguoi.baiChoNgoi(), tren, baiBoc != nullptr);
                nuoc.push_back({.loai = loai, .cho = 0, .bai = c, .hopLe = loi == Loi::KHONG_LOI});
            }
        } else if (loai == L::Danh) {
            for (Card* c : nguoi.tay) {
                const int loi = KiemTraDanh::kiemTraDanh(*c, tren, nguoi.baiChoNgoi());
                nuoc.push_back({.loai = loai, .cho = 0, .bai = c, .hopLe = loi == Loi::KHONG_LOI});
            }
        } else {
            // hopLe keeps its default of true here; only takes and discards are tested against the
            // rules.
            nuoc.push_back({.loai = loai, .cho = 0});
        }
    }
    return nuoc;
}

// --- Moves on the state --------------------------------------------------------------------------

Card* Van::boc(int seat, BoBai& bo) {
    CuaCho& c = cho[static_cast<std::size_t>(seat)];
    c.trangThai = CuaCho::BOC_BAI;
    Card* card = bo.chia();
    // Without a card the seat is still left in BOC_BAI, but no row changes and no event goes out.
    if (!card) {
        return nullptr;
    }
    card->isNoc = true;
    // The card is in its row before the event, so a listener can find it with hangHien. Putting it
    // on offer in baiBoc is left to the caller.
    hienThem(seat, card);
    phat({.loai = SuKienVan::Loai::Boc, .cho = seat, .bai = {card}});
    return card;
}

void Van::danh(int seat, Card* card) {
    CuaCho& c = cho[static_cast<std::size_t>(seat)];
    c.thongKe.isDanh = true;
    c.trangThai = CuaCho::DA_DANH;
    // Reported before the lists change, so a listener still finds the card in the hand.
    phat({.loai = SuKienVan::Loai::Danh, .cho = seat, .bai = {card}});
    c.danh.push_back(card);
    // danhDuoi keeps discards and passed cards together in the order they were played; duoi adds
    // to it too.
    c.danhDuoi.push_back(card);
    HamVeMang::xoaBanGhi(c.tay, *card);
}

void Van::an(int seat, Card* tay, Card* moi) {
    CuaCho& c = cho[static_cast<std::size_t>(seat)];
    // The offered card must leave its row, as it joins the taken cards and may be in one place
    // only. A listener therefore hears of the take when the row is already without it.
    hienBo(moi);
    phat({.loai = SuKienVan::Loai::An, .cho = seat, .bai = {moi, tay}});
    // A hand card missing from the hand is still taken: the move is made, the check reports it.
    HamVeMang::xoaBanGhi(c.tay, *tay);
    // One card leaves the hand and two join the taken cards, so a seat with 19 in all now has 20
    // until it discards.
    c.an.push_back(moi);
    c.an.push_back(tay);
    KiemTra::sapXepTinhU(c.tay);
    KiemTra::sapXepTinhU(c.an);
    if (KiemTra::isChan(*moi, *tay)) {
        c.thongKe.addChan(TongKeNguoiChoi::khoaChan(*moi));
    }
    c.trangThai = CuaCho::AN;
}

void Van::duoi(int seat) {
    CuaCho& c = cho[static_cast<std::size_t>(seat)];
    c.trangThai = CuaCho::DUOI;
    // Must be called while the drawn card is still in baiBoc, as the event and both lists read it
    // from there. The card stays on offer and in its row until the caller moves it.
    phat({.loai = SuKienVan::Loai::Duoi, .cho = seat, .bai = {baiBoc}});
    c.duoi.push_back(baiBoc);
    c.danhDuoi.push_back(baiBoc);
}

void Van::chiu(int seat, Card* moi, const std::array<Card*, 3>& ba) {
    CuaCho& c = cho[static_cast<std::size_t>(seat)];
    hienBo(moi);
    phat({.loai = SuKienVan::Loai::Chiu, .cho = seat, .bai = {moi, ba[0], ba[1], ba[2]}});
    for (Card* b : ba) {
        HamVeMang::xoaBanGhi(c.tay, *b);
    }
    // Three cards leave the hand and four are added here, so 19 becomes 20 and a return discard is
    // owed. The seat's state and dangChiu are left to the caller.
    c.an.push_back(moi);
    c.an.insert(c.an.end(), ba.begin(), ba.end());
    KiemTra::sapXepTinhU(c.tay);
    KiemTra::sapXepTinhU(c.an);
}

void Van::xepTay(int seat) {
    CuaCho& c = cho[static_cast<std::size_t>(seat)];
    KiemTra::sapXepTinhU(c.tay);
    c.checkDoiU();
}

void Van::dem(const Card& card) {
    if (iThuTu != 1 && iThuTu != 2) {
        return;
    }
    // The matrix is indexed directly, so a card with a suit outside 0 to 2 or a rank outside 0 to
    // 10 is left uncounted.
    if (card.chat >= 0 && card.chat < 3 && card.so >= 0 && card.so < 11) {
        ++mangCacBaiDaDanh[static_cast<std::size_t>(card.chat)][static_cast<std::size_t>(card.so)];
    }
}

// --- Rows ----------------------------------------------------------------------------------------

void Van::hienThem(int seat, Card* card) {
    // Removing first also covers a card already in this row: it moves to the end instead of
    // appearing twice.
    hienBo(card);
    cho[static_cast<std::size_t>(seat)].hien.push_back(card);
}

void Van::hienBo(const Card* card) {
    for (CuaCho& c : cho) {
        std::erase(c.hien, card);
    }
}

int Van::hangHien(const Card* card) const {
    for (int i = 0; i < 4; ++i) {
        const DsBai& h = cho[static_cast<std::size_t>(i)].hien;
        if (std::find(h.begin(), h.end(), card) != h.end()) {
            return i;
        }
    }
    return KHONG_AI;
}

// --- Events --------------------------------------------------------------------------------------

int Van::nghe(NgheSuKien nghe) {
    nghe_.emplace_back(ngheTiep_, std::move(nghe));
    // Ids only count upwards, so an old id given to boNghe cannot remove a later listener.
    return ngheTiep_++;
}

void Van::boNghe(int id) {
    std::erase_if(nghe_, [id](const auto& e) { return e.first == id; });
}

void Van::phat(const SuKienVan& suKien) {
    ++soSuKien_;
    // Set before the early return below, so a move is checked even when nobody listens.
    canKiemTra_ = KIEM_TRA && khiViPham_;
    if (nghe_.empty()) {
        return;
    }
    // A copy: a listener may add or remove listeners.
    for (const auto& [id, nghe] : std::vector(nghe_)) {
        // A listener removed during this loop still gets this event; one added during it starts
        // with the next.
        nghe(suKien);
    }
}

// --- Checks --------------------------------------------------------------------------------------

void Van::datKiemTra(const BoBai* bo, std::array<std::string, 4> ten, KhiViPham khiViPham) {
    boKiemTra_ = bo;
    tenKiemTra_ = std::move(ten);
    khiViPham_ = std::move(khiViPham);
}

// The check cannot run inside phat: an, for one, reports its event when the offered card has left
// the row but has not yet joined the taken cards, and the card would be found in no place.
void Van::kiemTraSauNuoc() {
    if (!canKiemTra_) {
        return;
    }
    // Several events since the last call cost one check, and nothing is checked again until
    // another event arrives.
    canKiemTra_ = false;
    if (!boKiemTra_ || !khiViPham_) {
        return;
    }
    const std::vector<std::string> loi = kiemTraBatBien(*boKiemTra_, tenKiemTra_);
    if (!loi.empty()) {
        khiViPham_(loi);
    }
}

std::vector<std::string> Van::kiemTraBatBien(const BoBai& bo,
                                             const std::array<std::string, 4>& ten) const {
    std::vector<std::string> loi = chuyenSai_;
    // False from the moment a winner is set, even before the phase reaches XongVan; the stricter
    // rules for hands, turn and stock then no longer apply.
    const bool dangChoi = !daXongVan() && !coNguoiThang();
    // Right after vanMoi both seats are empty, so the card checks wait until the deal names a
    // dealer.
    const bool daChia = cai != KHONG_AI || dangDanh != KHONG_AI;
    auto cua = [this](int i) -> const CuaCho& { return cho[static_cast<std::size_t>(i)]; };

    // Cards: where each record is.
    if (daChia) {
        // The deck's records, sorted, with a count of places each.
        std::vector<const Card*> boBai(bo.danhSachBai().begin(), bo.danhSachBai().end());
        // Sorted by address so that each place can be looked up by binary search. Copies of equal
        // value stay separate records, and soCho[k] belongs to boBai[k].
        std::sort(boBai.begin(), boBai.end());
        std::vector<int> soCho(boBai.size(), 0);
        auto dem = [&](const DsBai& ds, const std::string& noi) {
            for (const Card* card : ds) {
                const auto it = std::lower_bound(boBai.begin(), boBai.end(), card);
                if (it == boBai.end() || *it != card) {
                    loi.push_back("a record that is not the deck's in " + noi + ": " +
                                  (card ? tenBai(*card) : "null"));
                } else {
                    ++soCho[static_cast<std::size_t>(it - boBai.begin())];
                }
            }
        };
        dem(bo.xemNoc(), "the stock");
        for (int i = 0; i < 4; ++i) {
            const std::string& t = ten[static_cast<std::size_t>(i)];
            dem(cua(i).tay, t + "'s hand");
            dem(cua(i).an, t + "'s taken cards");
            // The lists danh, duoi and danhDuoi are left out: they record what was played, while
            // the card itself lies in a row or among taken cards.
            dem(cua(i).hien, t + "'s discard row");
        }
        for (std::size_t k = 0; k < boBai.size(); ++k) {
            const Card* card = boBai[k];
            const int n = soCho[k];
            // After a win on a drawn card the card is both among the winner's cards and still
            // shown in the drawer's row; that is the round-end picture.
            const bool thang = !dangChoi && card == cardU;
            // A card in two places passes only as cardU once play has ended; in play the same card
            // is reported, and so is one found in no place or in three.
            if (n == 0 || (n > 1 && !(thang && n == 2)) || (dangChoi && n != 1)) {
                loi.push_back("card " + tenBai(*card) + " is in " + std::to_string(n) + " places");
            }
        }
    }

    for (int i = 0; i < 4 && dangChoi && daChia; ++i) {
        const CuaCho& s = cua(i);
        const std::string& t = ten[static_cast<std::size_t>(i)];
        if (!daXep(s.tay)) {
            loi.push_back(t + "'s hand is not arranged: " + tenDs(s.tay));
        }
        if (!daXep(s.an)) {
            loi.push_back(t + "'s taken cards are not arranged: " + tenDs(s.an));
        }
        const std::size_t n = s.tay.size() + s.an.size();
        // The dealer starts with the extra card. cai marks it before its first turn; afterwards it
        // is known by having the turn with nothing discarded or taken yet.
        const bool laCaiChuaDanh = cai == i || (dangDanh == i && s.trangThai == CuaCho::DEN_LUOT &&
                                                s.danh.empty() && s.an.empty());
        // A claimer owes its discard; after an upper-seat claim its state is the turn's start.
        const bool noDanh =
            s.trangThai == CuaCho::AN || s.trangThai == CuaCho::CHIU || dangChiu == i;
        // A drawn card lies in a row and is not part of n, so drawing leaves a seat at 19. For the
        // dealer and a claimer 20 is allowed but not demanded, since dangChiu may still name a
        // claimer that has just made its discard.
        if (n != 19 && !(n == 20 && (laCaiChuaDanh || noDanh))) {
            loi.push_back(t + " holds " + std::to_string(n) + " cards with its taken ones in " +
                          CuaCho::tenTrangThai(s.trangThai));
        }
        // Stricter than the test above: in state AN the discard is still to come, so 19 is wrong
        // here.
        if (s.trangThai == CuaCho::AN && n != 20) {
            loi.push_back(t + " took a card but holds " + std::to_string(n));
        }
        // A waiting seat may also be in CHIU, having claimed out of turn, or in DA_DANH after a
        // discard. The test is skipped while dangDanh is empty, before the first turn.
        if (dangDanh != KHONG_AI && dangDanh != i && s.trangThai != CuaCho::CHUA_DEN_LUOT &&
            s.trangThai != CuaCho::CHIU && s.trangThai != CuaCho::DA_DANH) {
            loi.push_back(t + " is " + CuaCho::tenTrangThai(s.trangThai) + " out of its turn");
        }
    }

    if (dangChoi && daChia) {
        // The two sides are equal when both seats are set or both are empty; exactly one may be
        // set, because cai is given up when the first turn begins.
        if ((cai == KHONG_AI) == (dangDanh == KHONG_AI)) {
            loi.push_back("the turn is not held by exactly one seat (dealer before the first "
                          "turn, or the current seat)");
        }
        // One card has to remain in the stock during play: a count of 1 passes and 0 is reported.
        if (bo.soBaiConLai() < 1) {
            loi.push_back("the last card of the stock was drawn");
        }
    }
    if (isTraCua() && dangChiu == KHONG_AI) {
        loi.push_back("a return discard is owed by nobody");
    }
    if (baiBoc && baiCuaTren) {
        loi.push_back("both a drawn card and a card from the upper seat are on offer");
    }
    // A hand-over still asked for would have the table start another seat's turn after the end.
    if (daXongVan() && traoLuot) {
        loi.push_back("the round is over but not held");
    }
    int tong = 0;
    for (const auto& hang : mangCacBaiDaDanh) {
        for (int n : hang) {
            tong += n;
            // A value has four copies and dem adds one per card, so a count of 5 means some card
            // was counted twice.
            if (n < 0 || n > 4) {
                loi.push_back("the count matrix holds " + std::to_string(n));
            }
        }
    }
    // Only in play: the declaration moves iThuTu once the round is paid, while the matrix still
    // holds the round's count (a round is counted whole or not at all).
    if (dangChoi && iThuTu >= 3 && tong != 0) {
        loi.push_back("cards counted while the human is third or fourth");
    }
    return loi;
}

} // namespace chan

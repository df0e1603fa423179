/*
 * Runs one seat of the table: builds its view nodes, receives its dealt hand, carries out its
 * moves and shows its countdown. Draw, discard, take and pass first change the model in
 * phongChoi.van, then tell phongChoi, which handles the rest for the table. A claim can run as a
 * sequence with waits, and checks after each wait that the same round is still on. A winning hand
 * is scored into thongKe before batDauChienThang is called, and the isThong marks are updated
 * after it.
 */
#include "table/ChoNgoi.h"

#include "cards/HamVeMang.h"
#include "rules/KiemTra.h"
#include "rules/KiemTraDanh.h"
#include "rules/KiemTraU.h"
#include "rules/Loi.h"
#include "table/PhongChoi.h"
#include "widgets/HangSo.h"

#include <algorithm>
#include <cmath>

namespace chan {

namespace {

// Depths of the seat's pieces: rows under the turn marker and the ring.
constexpr int DEPTH_DANH = 100;
constexpr int DEPTH_AN = 300;
constexpr int DEPTH_TOI_LUOT = 900;
// Steps of the countdown ring's fill over one full turn.
constexpr float NAC_VONG_NGHI = 128.0f;

// Store key for the score of the seat with this name. Any other name gives an empty key, which
// Diem takes to mean that the score is not saved.
std::string_view khoaDiem(std::string_view ten) {
    if (ten == PhongChoi::TEN_1) {
        return HangSo::KEY_DIEM_MAY1;
    }
    if (ten == PhongChoi::TEN_2) {
        return HangSo::KEY_DIEM_MAY2;
    }
    if (ten == PhongChoi::TEN_3) {
        return HangSo::KEY_DIEM_MAY3;
    }
    if (ten == PhongChoi::NGUOI_CHOI) {
        return HangSo::KEY_DIEM_NGUOI_CHOI;
    }
    return {};
}

// Whether the seat may discard a hand card, with the upper seat's shown cards read once for all
// the cards asked about.
auto hopLeDanh(const ChoNgoi& cho) {
    // Both captures are filled once, when the checker is made. Make a new one after a move rather
    // than keep an old one, as its answers belong to the table as it was then.
    return
        [cuaTren = cho.phongChoi.nguoiCuaTren(cho).LBDanh(), ds = cho.baiChoNgoi()](const Card& c) {
            return KiemTraDanh::kiemTraDanh(c, cuaTren, ds) == Loi::KHONG_LOI;
        };
}

DanhSachBai& taoHang(platform::Node& cha, std::string name, int depth, float x, float y) {
    auto& hang = cha.addChild<DanhSachBai>(std::move(name));
    hang.DEPTH(depth);
    hang.setCellSize(Bai::KICH_THUOC.x * Bai::SCALE_MAY_CHON * 0.5f, 0.0f);
    hang.setPosition(x, y);
    return hang;
}

} // namespace

ChoNgoi::ChoNgoi(PhongChoi& phongChoi_, platform::Node& cho)
    : Actor(phongChoi_.dichVu.scheduler), phongChoi(phongChoi_), cua(phongChoi_.cuaChoDangTao()),
      goc(cho) {
    auto& danh = taoHang(cho, std::string(TEN_DS_DANH), DEPTH_DANH, 0.0f, 0.0f);
    danh.setMaxPerLine(10);
    // Replaces the zero cell height set by taoHang: this row wraps after ten cards, and without a
    // height the second line would lie on the first.
    danh.setCellSize(Bai::KICH_THUOC.x * Bai::SCALE_MAY_CHON * 0.5f,
                     Bai::KICH_THUOC.y * Bai::SCALE_MAY_CHON * 0.3f);
    dsBaiDanh = danh;

    auto& an = cho.addChild<DanhSachChanCa>(std::string(TEN_DS_AN));
    an.setPosition(0.0f, -90.0f);
    for (DanhSachBai* hang : {&an.danhSachTren(), &an.danhSachDuoi()}) {
        hang->DEPTH(DEPTH_AN);
        hang->setCellSize(Bai::KICH_THUOC.x * Bai::SCALE_MAY * 0.6f, 0.0f);
    }
    an.danhSachDuoi().setPosition(0.0f, -30.0f);
    dsBaiAn = an;

    auto& marker = cho.addChild<platform::Sprite>(std::string(TEN_TOI_LUOT));
    marker.setSpriteName("toi-luot");
    marker.setDepth(DEPTH_TOI_LUOT);
    marker.setSize(64.0f, 64.0f);
    marker.setPosition(-80.0f, 60.0f);
    // Marker and ring start out invisible, the one hidden and the other with no fill, until chon
    // turns them on.
    marker.hide();
    toiLuot = marker;

    auto& ring = cho.addChild<platform::Sprite>(std::string(TEN_NGHI));
    ring.setSpriteName("ring");
    ring.setFill(platform::Sprite::Fill::Radial);
    ring.setFillAmount(0.0f);
    // The ring shares the marker's position but is drawn one step above it and is larger, 72
    // against 64, so it shows around the marker.
    ring.setDepth(DEPTH_TOI_LUOT + 1);
    ring.setSize(72.0f, 72.0f);
    ring.setPosition(-80.0f, 60.0f);
    spNghi = ring;

    noc = cho.addChild<platform::Node>(std::string(TEN_NOC));

    auto& nhan = cho.addChild<platform::Label>(std::string(TEN_NHAN));
    nhan.setPosition(0.0f, 100.0f);
    nhan.setDepth(DEPTH_TOI_LUOT);
    ten = nhan;

    thuHetBaiDanh();
}

ChoNgoi::~ChoNgoi() {
    // The claim sequence's frame refers to this seat's members.
    stopAllSequences();
}

// --- The round ---------------------------------------------------------------------------------

void ChoNgoi::thuHetBaiDanh() {
    if (dsBaiAn) {
        dsBaiAn->xoaHetBai();
    }
    if (dsBaiDanh) {
        dsBaiDanh->xoaHetBai();
    }
}

// Resets the seat's model for a new round, stops the countdown and empties the rows. The qualified
// call runs this class's thuHetBaiDanh even if a derived seat has its own.
void ChoNgoi::xoaHetBai() {
    cua.vanMoi();
    isThinking = false;
    ChoNgoi::thuHetBaiDanh();
}

// Takes over the dealt hand and arranges it. Only a hand of SO_BAI_CAI cards is then tested for a
// win on the deal itself; the others stop after checkDoiU.
void ChoNgoi::chiaBai(DsBai _listBai) {
    lBaiTrenTay = std::move(_listBai);
    KiemTra::sapXepTinhU(lBaiTrenTay);
    checkDoiU();
    if (lBaiTrenTay.size() != SO_BAI_CAI) {
        return;
    }
    const DsBai khongAn;
    // A negative result means that the hand does not win. Nothing has been taken yet, so the taken
    // list is empty and there is no last card to pass.
    if (KiemTraU::kiemTraU(lBaiTrenTay, khongAn, nullptr, false) < 0) {
        return;
    }
    // Scored on a copy: a win turned down under the 4-11 rule must leave no combination on the
    // seat's tally for a later win to count.
    TongKeNguoiChoi thu = thongKe;
    thu.isThienU = true;
    thu.isDiaU = false;
    KiemTraU::kiemTraCacCuoc(lBaiTrenTay, lBaiAn, thu);
    // Without the u411 rule any winning hand counts. With it, the score must be above
    // DIEM_TOI_DA_4_11: a hand that scores exactly that value is turned down and the seat is
    // marked isBoU instead.
    if (!phongChoi.van.luat.u411 || thu.iDiem() > TongKeNguoiChoi::DIEM_TOI_DA_4_11) {
        thongKe = thu;
        // The tally is already in place here, while isThong still has its value from before this
        // win; it is set only after the call.
        phongChoi.batDauChienThang(*this, {});
        resetUthong();
        thongKe.isThong = true;
    } else {
        isBoU = true;
    }
}

// --- Choices ---------------------------------------------------------------------------------

Card* ChoNgoi::tinhAn(const Card& /*moi*/, bool /*isBoc*/) {
    // The base seat offers no take of its own; nullptr means that the card is left.
    return nullptr;
}

// False for an empty hand, otherwise whatever danh reports.
bool ChoNgoi::tinhDanh() {
    Card* bai = chonBaiTuDanh(nullptr);
    return bai ? danh(*bai) : false;
}

void ChoNgoi::tuDanh() {
    if (Card* bai = chonBaiTuDanh(nullptr)) {
        danh(*bai);
    }
}

bool ChoNgoi::danhHopLe(const Card& card) const {
    return hopLeDanh(*this)(card);
}

// Picks in three steps: uuTien if it is still in the hand and legal, then the legal card nearest
// the end, then simply the last card. If the last two of five cards are refused and the third is
// legal, the third is returned. Only an empty hand gives nullptr, so a result alone does not prove
// that the discard is legal.
Card* ChoNgoi::chonBaiTuDanh(Card* uuTien) const {
    if (lBaiTrenTay.empty()) {
        return nullptr;
    }
    const auto hopLe = hopLeDanh(*this);
    // Searched by address, so a pointer to a card that has since left the hand is ignored. The
    // search comes first, so that the legality check sees only cards of the hand.
    if (uuTien && std::find(lBaiTrenTay.begin(), lBaiTrenTay.end(), uuTien) != lBaiTrenTay.end() &&
        hopLe(*uuTien)) {
        return uuTien;
    }
    for (auto it = lBaiTrenTay.rbegin(); it != lBaiTrenTay.rend(); ++it) {
        if (hopLe(**it)) {
            return *it;
        }
    }
    return lBaiTrenTay.back();
}

// Tells whether chonBaiTuDanh can find a legal card or has to fall back on the last one. False for
// an empty hand.
bool ChoNgoi::coBaiDanhHopLe() const {
    const auto hopLe = hopLeDanh(*this);
    return std::any_of(lBaiTrenTay.begin(), lBaiTrenTay.end(),
                       [&hopLe](const Card* c) { return hopLe(*c); });
}

// --- Score -------------------------------------------------------------------------------------

void ChoNgoi::Diem(int value) {
    // Set before the save, so a store that fails costs only the saved copy: play goes on with the
    // new score, and the failure is logged and shown if there is a notice view.
    diem_ = value;
    const std::string_view key = khoaDiem(Ten);
    if (!key.empty() && !phongChoi.dichVu.store.setInt(key, value)) {
        phongChoi.dichVu.log.error("ChoNgoi.Diem: khong luu duoc diem cua " + Ten);
        if (phongChoi.thongBao) {
            phongChoi.thongBao->hienThongBao(KHONG_LUU_DIEM, THOI_GIAN_KHONG_LUU);
        }
    }
}

int ChoNgoi::viTri() const {
    return phongChoi.viTri(*this);
}

// --- Turn marker and countdown -----------------------------------------------------------------

void ChoNgoi::chon(bool _chon, float denta) {
    // Only the human's seat depends on this option; isMay is tested first, so computer seats
    // always show their turn.
    if (!isMay && !phongChoi.tuyChon(HangSo::KEY_NGHI_NHANH, HangSo::MAC_DINH_NGHI_NHANH)) {
        return;
    }
    if (toiLuot) {
        toiLuot->setShown(_chon);
    }
    if (_chon) {
        startDowntime(denta);
    } else {
        endDowntime();
    }
}

void ChoNgoi::startDowntime(float denta) {
    // thinkingTime counts up from denta, not down to zero. The ring is drawn full at first, and
    // the next fixed step sets it from the real time.
    thinkingTime = denta;
    if (spNghi) {
        spNghi->setFillAmount(1.0f);
    }
    isThinking = true;
}

void ChoNgoi::endDowntime() {
    isThinking = false;
    if (spNghi) {
        spNghi->setFillAmount(0.0f);
    }
    thinkingTime = 0.0f;
}

void ChoNgoi::onFixedStep(double step) {
    // Only draws the countdown and makes no move when the time is up; it goes on until isThinking
    // is cleared.
    if (!isThinking) {
        return;
    }
    thinkingTime += static_cast<float>(step);
    if (spNghi) {
        // The ring empties over the human's thinking time, the delay of his automatic moves. Every
        // change of its fill redraws the table, so it moves in steps of 1/NAC_VONG_NGHI of a turn
        // (under two pixels on its rim) rather than at every fixed step, unseen.
        const float conLai = 1.0f - thinkingTime / (fDenta + HangSo::THOI_GIAN_NGHI);
        // Rounds to whole steps: 0.503 of a turn is 64.4 steps, which becomes 64 and a fill of
        // 0.5. The fill stays the same until the time left rounds to another step.
        spNghi->setFillAmount(std::round(conLai * NAC_VONG_NGHI) / NAC_VONG_NGHI);
    }
}

// --- Moves -------------------------------------------------------------------------------------

void ChoNgoi::bocNoc() {
    // The last card of the stock is never drawn: the round is a draw by then.
    if (phongChoi.bobai().soBaiConLai() <= 1) {
        phongChoi.dichVu.log.error("ChoNgoi.bocNoc: noc da het, van hoa");
        // A round that is already over must not start a second draw.
        if (!phongChoi.daXongVan()) {
            phongChoi.start(phongChoi.Hoa());
        }
        return;
    }
    phongChoi.phatAm(PhongChoi::AUDIO_BOC.front());
    if (Card* card = phongChoi.van.boc(viTri(), phongChoi.bobai())) {
        phongChoi.Boc(*this, *card);
    }
}

bool ChoNgoi::danh(Card& card) {
    // Decided before the move: a discard owed after a claim goes back where the claimed card
    // came from.
    const bool traCua = phongChoi.isTraCua();
    // The order matters: the model gives up the card, the card gets its place, back by TraCua or
    // in this seat's shown row, and only then does the table react in Danh.
    phongChoi.van.danh(viTri(), &card);
    if (traCua) {
        phongChoi.TraCua(card);
    } else {
        phongChoi.van.hienThem(viTri(), &card);
    }
    // Kept in a variable because the hand is still to be rearranged after the table has reacted.
    const bool r = phongChoi.Danh(*this, card);
    phongChoi.van.xepTay(viTri());
    return r;
}

void ChoNgoi::an(Card& tay, Card& moi) {
    if (std::find(lBaiTrenTay.begin(), lBaiTrenTay.end(), &tay) == lBaiTrenTay.end()) {
        phongChoi.dichVu.log.error("khong xoa duoc");
    }
    phongChoi.van.an(viTri(), &tay, &moi);
    phongChoi.An();
}

void ChoNgoi::duoi() {
    // Only a drawn card can be passed. Without one, nothing changes in the model or on the table.
    if (!phongChoi.van.baiBoc) {
        phongChoi.dichVu.log.error("ChoNgoi.duoi: khong co bai boc");
        return;
    }
    phongChoi.van.duoi(viTri());
    phongChoi.Duoi();
}

// The claim as a timed sequence: announce it, wait, move the claimed card and its three matches in
// the model, wait again, then either win or discard. A null card ends it at once.
platform::Sequence ChoNgoi::chiu(Card* moi) {
    if (!moi) {
        co_return;
    }
    // The waits let other things run, even the start of a new round, after which moi and the hand
    // would belong to another deal. The number is compared after each wait, and the sequence ends
    // if it has changed.
    const int soVanNay = phongChoi.soVan();
    trangThai = CHIU;
    phongChoi.Chiu(*this);
    co_await wait(PhongChoi::DOI_CHIU);
    if (phongChoi.soVan() != soVanNay) {
        co_return;
    }

    phongChoi.phatAmNgauNhien(PhongChoi::AUDIO_CHIU);
    Card& c = *moi;
    DsBai ba;
    for (Card* bai : lBaiTrenTay) {
        // Stops collecting at three, so ba holds the first matches in hand order. Fewer than three
        // ends the claim before the model is touched.
        if (ba.size() < 3 && bai->cungGiaTri(c)) {
            ba.push_back(bai);
        }
    }
    if (ba.size() != 3) {
        phongChoi.dichVu.log.error("ChoNgoi.chiu: tay khong co ba quan giong nhau");
        co_return;
    }
    // Arranged at once (and again below): the lists are read pairwise by others meanwhile.
    phongChoi.van.chiu(viTri(), &c, {ba[1], ba[2], ba[0]});
    co_await wait(PhongChoi::DOI_DANH);
    if (phongChoi.soVan() != soVanNay) {
        co_return;
    }

    // Counted before kiemTraCacCuoc below, which scores with this tally.
    thongKe.iSoChiu += 1;
    KiemTra::sapXepTinhU(lBaiTrenTay);
    KiemTra::sapXepTinhU(lBaiAn);
    // A round that ended meanwhile (a draw on this very card) takes neither a win nor a
    // discard: nothing may start after the round is over.
    if (phongChoi.daXongVan()) {
        co_return;
    }
    const bool isChi = c.so == Giatri::CHI_CHI;
    // No win with these cards: the claim is paid for with a discard, chosen by tinhDanh, and the
    // sequence ends.
    if (KiemTraU::kiemTraU(lBaiTrenTay, lBaiAn, nullptr, isChi) < 0) {
        tinhDanh();
        co_return;
    }
    const int conLai = phongChoi.bobai().soBaiConLai();
    // With 22 cards left, the mark is given only while a drawn card is on offer, as that card
    // accounts for the difference: 22 + 1 = 23. With 22 and no drawn card it stays false.
    thongKe.isDiaU = conLai == 23 || (conLai == 22 && phongChoi.van.baiBoc);
    thongKe.cardAnCuoi = c;
    thongKe.isChiuU = true;
    KiemTraU::kiemTraCacCuoc(lBaiTrenTay, lBaiAn, thongKe);
    phongChoi.AnHienTatCaNutNguoiChoi(false);
    // Comes before batDauChienThang, so that cancelling cannot reach anything the win itself sets
    // going.
    phongChoi.cancelAll();
    phongChoi.batDauChienThang(*this, {&c, ba[0], ba[1], ba[2]});
    resetUthong();
    thongKe.isThong = true;
}

// The claim done at once with cards the caller has already picked: no waits and no search of the
// hand. When it does not win, no discard follows here; the seat is just left in CHIU.
void ChoNgoi::chiu(Card& c, Card& b1, Card& b2, Card& b3) {
    phongChoi.Chiu(*this);
    phongChoi.phatAmNgauNhien(PhongChoi::AUDIO_CHIU);
    phongChoi.van.chiu(viTri(), &c, {&b1, &b2, &b3});
    thongKe.iSoChiu += 1;
    const bool isChi = c.so == Giatri::CHI_CHI;
    if (KiemTraU::kiemTraU(lBaiTrenTay, lBaiAn, nullptr, isChi) >= 0) {
        // Reads the state the seat had before the claim, which is why trangThai becomes CHIU only
        // at the very end.
        if (trangThai == BOC_BAI) {
            thongKe.isChi = true;
        }
        thongKe.isDiaU = phongChoi.bobai().soBaiConLai() == 23;
        thongKe.cardAnCuoi = c;
        thongKe.isChiuU = true;
        KiemTraU::kiemTraCacCuoc(lBaiTrenTay, lBaiAn, thongKe);
        phongChoi.cancelAll();
        phongChoi.batDauChienThang(*this, {&c, &b1, &b2, &b3});
        resetUthong();
        // A human seat keeps the isThong value it had, since resetUthong clears only the other
        // seats' marks.
        if (isMay) {
            thongKe.isThong = true;
        }
    }
    trangThai = CHIU;
}

// Takes at once, then holds whoever awaits it for DOI_DANH before the next move. If either card is
// null it ends without a take or a wait.
platform::Sequence ChoNgoi::tudongAn(Card* tay, Card* moi) {
    if (!tay || !moi) {
        co_return;
    }
    an(*tay, *moi);
    co_await wait(PhongChoi::DOI_DANH);
}

// --- Card views --------------------------------------------------------------------------------

Bai& ChoNgoi::taoBai(Card& card, platform::Node& choChua) {
    return phongChoi.veVan().tao(card, choChua);
}

Bai& ChoNgoi::taoBai(Card& card, bool enabledButton, platform::Node& choChua, DanhSachBai& dsBai) {
    return phongChoi.veVan().tao(card, enabledButton, choChua, dsBai);
}

// --- Tally helpers -----------------------------------------------------------------------------

void ChoNgoi::resetUthong() {
    // The loop clears all four seats, this one included, so its own mark is saved first and put
    // back after. At most this seat is still marked afterwards.
    const bool giu = thongKe.isThong;
    for (int i = 0; i < 4; ++i) {
        phongChoi.choNgoi(i).thongKe.isThong = false;
    }
    thongKe.isThong = giu;
}

void ChoNgoi::checkDoiU() {
    cua.checkDoiU();
}

} // namespace chan

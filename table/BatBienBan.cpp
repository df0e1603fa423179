/*
 * Compares the table's views with the model under them and turns each mismatch into a line of
 * text. kiemTra runs the model's own check and then kiemTraView, and joins both lists, so an empty
 * result means that neither found anything. Some view checks apply only while a round is in play,
 * since the views may lag behind the model once it is won or over. inBan is separate: it prints
 * the state as it stands and judges nothing. All of them take the table as const and report by
 * return value.
 */
#include "table/BatBienBan.h"

#include "table/PhongChoi.h"
#include "van/TenBai.h"

#include <algorithm>
#include <sstream>

namespace chan {

namespace {

// Joins the shown cards of both taken rows, upper row first. This order need not be that of
// lBaiAn, so callers sort both sides before comparing. A seat without a taken-card view gives an
// empty list.
DsBai baiHangAn(const ChoNgoi& cho) {
    DsBai ds;
    if (cho.dsBaiAn) {
        for (const DanhSachBai* hang :
             {&cho.dsBaiAn->danhSachTren(), &cho.dsBaiAn->danhSachDuoi()}) {
            const DsBai hien = hang->ListBaiDangHien();
            ds.insert(ds.end(), hien.begin(), hien.end());
        }
    }
    return ds;
}

// Sorts the pointers, not the card values, so two sorted lists are equal only when they hold the
// same card objects. Repeats count: {a, b, b} differs from {a, b}. The list comes in by value, so
// the caller's order is untouched.
DsBai xep(DsBai ds) {
    std::sort(ds.begin(), ds.end());
    return ds;
}

} // namespace

std::vector<std::string> BatBienBan::kiemTra(const PhongChoi& ban) {
    // The model's check is handed the names for its texts, in seat order 0 to 3.
    std::array<std::string, 4> ten;
    for (int i = 0; i < 4; ++i) {
        ten[static_cast<std::size_t>(i)] = ban.choNgoi(i).Ten;
    }
    std::vector<std::string> loi = ban.van.kiemTraBatBien(ban.bobai(), ten);
    std::vector<std::string> hien = kiemTraView(ban);
    loi.insert(loi.end(), hien.begin(), hien.end());
    return loi;
}

std::vector<std::string> BatBienBan::kiemTraView(const PhongChoi& ban) {
    std::vector<std::string> loi;
    // False as soon as there is a winner, even before the round counts as over.
    const bool dangChoi = !ban.daXongVan() && !ban.coNguoiThang();
    for (int i = 0; i < 4; ++i) {
        const ChoNgoi& s = ban.choNgoi(i);
        // The discard row shows the model's row, in its order.
        if (s.dsBaiDanh && s.dsBaiDanh->ListBaiDangHien() != s.cua.hien) {
            loi.push_back(s.Ten + "'s discard row shows " + tenDs(s.dsBaiDanh->ListBaiDangHien()) +
                          " but the model holds " + tenDs(s.cua.hien));
        }
        // The taken rows show the taken cards (in play: a win moves cards in the model only).
        if (dangChoi && s.dsBaiAn && xep(baiHangAn(s)) != xep(s.lBaiAn)) {
            loi.push_back(s.Ten + "'s taken rows show " + tenDs(baiHangAn(s)) +
                          " but the taken cards are " + tenDs(s.lBaiAn));
        }
    }
    // The label is compared only once there is a dealer or a seat to move. The match is on the
    // exact text: 23 cards must read "23", with nothing around the number.
    if (dangChoi && (ban.cai() || ban.nguoiDangDanh()) && ban.lblSoCay &&
        ban.lblSoCay->text() != std::to_string(ban.bobai().soBaiConLai())) {
        loi.push_back("the stock label reads " + ban.lblSoCay->text() + " for " +
                      std::to_string(ban.bobai().soBaiConLai()) + " cards");
    }
    // The move buttons show exactly the human's moves the model holds open.
    for (int k = 0; k < NuocDi::SO_LOAI; ++k) {
        // Relies on the values of NuocDi::Loai running from 0 to SO_LOAI - 1 without gaps.
        const auto loai = static_cast<NuocDi::Loai>(k);
        const platform::Ref<platform::Button>& nut = ban.nutCua(loai);
        if (nut && nut->isShown() != ban.van.mo(loai)) {
            loi.push_back("the button of " + std::string(NuocDi::ten(loai)) +
                          (nut->isShown() ? " is shown" : " is hidden") + " against the model");
        }
    }
    // A card view used again is what a new one would be.
    const std::vector<std::string>& dungLai = ban.veVan().loiDungLai();
    loi.insert(loi.end(), dungLai.begin(), dungLai.end());
    // The card on offer has its view on the table.
    for (const Card* moi : {ban.van.baiBoc, ban.van.baiCuaTren}) {
        // Either pointer may be null, when no card is on offer from that side, and is then
        // skipped.
        if (dangChoi && moi && !ban.viewCua(moi)) {
            loi.push_back("the card on offer " + tenBai(*moi) + " has no view");
        }
    }
    return loi;
}

// Seats that may be unset print as "-", so the text can be made at any point of a round, also
// before a dealer or a turn exists.
std::string BatBienBan::inBan(const PhongChoi& ban) {
    const Van& van = ban.van;
    auto tenCho = [](const ChoNgoi* cho) { return cho ? cho->Ten : std::string("-"); };
    std::ostringstream out;
    out << "round " << ban.soVan() << " | stock " << ban.bobai().soBaiConLai() << " | turn "
        << tenCho(ban.nguoiDangDanh()) << " | dealer " << tenCho(ban.cai()) << " | claimer "
        << tenCho(ban.nguoiDangChiu()) << " | t " << ban.dichVu.scheduler.now()
        << "\nphase: " << tenGiaiDoan(van.giaiDoan()) << (van.traoLuot ? " isLuotTiep" : "")
        << (van.doiChiuU ? " isDoiChiuU" : "") << "\non offer: drawn "
        << (van.baiBoc ? tenBai(*van.baiBoc) : "-") << ", upper "
        << (van.baiCuaTren ? tenBai(*van.baiCuaTren) : "-") << "\nbuttons:";
    // Points at the table's own references instead of copying them. A button that was never
    // created is an empty reference, hence the test of *ref before isShown.
    const std::pair<const char*, const platform::Ref<platform::Button>*> nut[] = {
        {"Boc", &ban.btBoc},   {"An", &ban.btAn}, {"Danh", &ban.btDanh}, {"Duoi", &ban.btDuoi},
        {"Chiu", &ban.btChiu}, {"U", &ban.btU},   {"Huy", &ban.btHuy}};
    for (const auto& [tenNut, ref] : nut) {
        if (*ref && (*ref)->isShown()) {
            out << ' ' << tenNut;
        }
    }
    out << '\n';
    for (int i = 0; i < 4; ++i) {
        const ChoNgoi& s = ban.choNgoi(i);
        // A seat prints as five lines: name with state, hand, taken cards, shown row, then
        // discarded and passed cards together. The counts before the hand and taken lists make a
        // missing card easy to spot.
        out << '[' << i << "] " << s.Ten << " score " << s.Diem() << ' '
            << CuaCho::tenTrangThai(s.trangThai) << (s.isMay ? "" : " human")
            << (s.isBoU ? " isBoU" : "") << (s.isBao ? " isBao" : "") << "\n    hand "
            << s.lBaiTrenTay.size() << ": " << tenDs(s.lBaiTrenTay) << "\n    taken "
            << s.lBaiAn.size() << ": " << tenDs(s.lBaiAn) << "\n    row: " << tenDs(s.LBDanh())
            << "\n    discarded: " << tenDs(s.lBaiDanh) << " | passed: " << tenDs(s.lBaiDuoi)
            << '\n';
    }
    return out.str();
}

} // namespace chan

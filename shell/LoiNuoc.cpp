/*
 * Turns table events into Vietnamese text and into the cards shown beside it. A move's line is the
 * seat's name and a fixed verb, with the first card's name added for eating and discarding.
 * Results depend on the arguments alone; no state is kept between calls.
 */
#include "shell/LoiNuoc.h"

#include "cards/Giatri.h"
#include "cards/HamVeMang.h"

#include <array>

namespace chan {

namespace {

// Rank words, as the game names the ranks (the rules screen too), from Nhị (2) to Cửu (9).
constexpr std::array<std::string_view, 8> HANG = {"Nhị", "Tam",  "Tứ",  "Ngũ",
                                                  "Lục", "Thất", "Bát", "Cửu"};

} // namespace

std::string LoiNuoc::ten(const Card& card) {
    if (card.so == Giatri::CHI_CHI) {
        return std::string(CHI_CHI);
    }
    // Rank and suit are both checked before HANG is read: NHI maps to index 0 and CUU to 7, so the
    // range test also guards the array access.
    const std::string_view c = HamVeMang::Chat(card.chat);
    if (card.so < Giatri::NHI || card.so > Giatri::CUU || c.empty()) {
        return {};
    }
    return std::string(HANG[static_cast<std::size_t>(card.so - Giatri::NHI)]) + " " +
           std::string(c);
}

std::string LoiNuoc::cau(const SuKienVan& suKien, std::string_view cho) {
    using Loai = SuKienVan::Loai;
    const std::string ai(cho);
    // Stays null for an event without cards, and `voiBai` then ends the line after the verb.
    const Card* dau = suKien.bai.empty() ? nullptr : suKien.bai.front();
    auto voiBai = [&](std::string_view dong) {
        std::string s = ai + " " + std::string(dong);
        if (dau) {
            s += " " + ten(*dau);
        }
        return s;
    };
    switch (suKien.loai) {
    case Loai::An:
        return voiBai(AN);
    case Loai::Danh:
        return voiBai(DANH);
    case Loai::Boc:
        return ai + " " + std::string(BOC);
    case Loai::Duoi:
        return ai + " " + std::string(DUOI);
    case Loai::Chiu:
        return ai + " " + std::string(CHIU);
    case Loai::TraCua:
        return ai + " " + std::string(TRA_CUA);
    case Loai::U:
        return ai + " " + std::string(U);
    case Loai::Chia:
    case Loai::Hoa:
    case Loai::TraDiem:
        break;
    }
    return {};
}

std::vector<const Card*> LoiNuoc::bai(const SuKienVan& suKien) {
    using Loai = SuKienVan::Loai;
    switch (suKien.loai) {
    case Loai::Chia:
    case Loai::Hoa:
    case Loai::TraDiem:
    case Loai::U: // the whole winning hand would not fit a line
        return {};
    // A kind not listed above returns its cards in the event's order, as the same pointers in a
    // new vector.
    default:
        return {suKien.bai.begin(), suKien.bai.end()};
    }
}

} // namespace chan

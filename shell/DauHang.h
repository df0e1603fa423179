#pragma once

#include "platform/Colour.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"

#include <array>
#include <cstddef>

namespace chan {

class DanhSachBai;
class PhongChoi;

// Ties each seat's rows to its plate by colour: a strip of the seat's own colour down the left
// of its name plate, and the same colour under its discard row and under its taken rows,
// as wide as the cards they hold, wherever the rows stand. Presentation only; kept in step once
// per frame.
class DauHang {
public:
    // In seat order: clear of the gold of the turn, the green of the hint, the red cards.
    static constexpr std::array<platform::Colour, 4> MAU = {
        platform::Colour::rgb(0x5AB0FF), platform::Colour::rgb(0xFF9147),
        platform::Colour::rgb(0xD08CFF), platform::Colour::rgb(0x45E0C8)};
    static constexpr float DAY = 5.0f;
    // Under the cards of the rows, over the felt.
    static constexpr int DEPTH = 45;

    explicit DauHang(PhongChoi& ban);
    ~DauHang();
    DauHang(const DauHang&) = delete;
    DauHang& operator=(const DauHang&) = delete;

    // Once per frame: lays the bars out again after a move (or a new place of the rows).
    void capNhat();
    // A move changed the rows: the next frame measures them again.
    void doiHang() { doi_ = true; }

    // The seat's marks: on its plate, under its discard row, under its taken rows.
    platform::Sprite* bien(int cho) const { return at(vach_, cho, 0); }
    platform::Sprite* danh(int cho) const { return at(vach_, cho, 1); }
    platform::Sprite* an(int cho) const { return at(vach_, cho, 2); }

private:
    using Vach = std::array<std::array<platform::Ref<platform::Sprite>, 3>, 4>;
    static platform::Sprite* at(const Vach& v, int cho, int i) {
        return cho >= 0 && cho < 4
                   ? v[static_cast<std::size_t>(cho)][static_cast<std::size_t>(i)].get()
                   : nullptr;
    }
    // Lays the mark under the cards of the rows (hidden when they hold none).
    void duoi(platform::Sprite& vach, const DanhSachBai* tren, const DanhSachBai* duoi);

    // Where the seats and their rows stand and the round: with the moves (doiHang), what the
    // bars are laid out from; nothing is measured again while none of it changes.
    struct Khoa {
        std::array<platform::Vec2, 12> viTri{};
        int van = -1;
        bool operator==(const Khoa&) const = default;
    };
    Khoa khoa() const;

    PhongChoi& ban_;
    Vach vach_;
    Khoa khoa_;
    bool doi_ = true;
    // Per bar (seat by seat: discards, taken): its rows' card count and whether they hold the
    // card on offer, when it was last laid out.
    struct HangDo {
        std::size_t soBai = static_cast<std::size_t>(-1);
        bool coMoi = false;
        bool operator==(const HangDo&) const = default;
    };
    std::array<HangDo, 8> hangDo_{};
};

} // namespace chan

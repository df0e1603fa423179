#pragma once

#include "platform/Label.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "views/Bai.h"

#include <array>

namespace chan {

class PhongChoi;

// Shows whose turn it is and which card is on offer, from the round's model, once per frame:
// a gold frame round the name plate of the seat to act (the claimer while it owes its return
// discard), and the card on offer lifted in its row, outlined, with a pointer towards the seat
// that may take it. Presentation only: it reads the model and touches only its own marks and
// the lift of the card on offer.
class ChiLuot {
public:
    static constexpr platform::Colour MAU = platform::Colour::rgb(0xFFD84A);
    // The frame stands out this far round the plate.
    static constexpr float VIEN = 9.0f;
    static constexpr float VIEN_BAI = 7.0f;
    static constexpr std::string_view MUI_TEN = "▶";
    // From the edge of the card on offer to the pointer.
    static constexpr float XA_MUI_TEN = 20.0f;

    explicit ChiLuot(PhongChoi& ban);
    ~ChiLuot();
    ChiLuot(const ChiLuot&) = delete;
    ChiLuot& operator=(const ChiLuot&) = delete;

    void capNhat();

    // The seat to act by the model, or -1 when none is (before the deal, after the round).
    static int choPhaiDi(const PhongChoi& ban);
    // The seat whose frame is shown, or -1.
    int choSang() const;
    platform::Sprite* vien(int cho) const;
    // The view lifted as the card on offer, its outline and the pointer (null when none).
    Bai* baiMoi() const { return baiMoi_.get(); }
    platform::Sprite* vienBai() const { return vienBai_.get(); }
    platform::Label* muiTen() const { return muiTen_.get(); }

private:
    void datBaiMoi(Bai* bai);

    struct KhoaMuiTen {
        const Bai* bai = nullptr;
        int cho = -1;
        platform::Vec2 viTri;
        platform::Vec2 viTriHang;
        float scale = 0.0f;
        bool operator==(const KhoaMuiTen&) const = default;
    };

    PhongChoi& ban_;
    KhoaMuiTen khoaMuiTen_;
    std::array<platform::Ref<platform::Sprite>, 4> vien_;
    platform::Ref<Bai> baiMoi_;
    platform::Ref<platform::Sprite> vienBai_;
    platform::Ref<platform::Label> muiTen_;
};

} // namespace chan

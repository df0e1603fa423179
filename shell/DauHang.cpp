#include "shell/DauHang.h"

#include "table/ChoNgoi.h"
#include "table/PhongChoi.h"
#include "views/Bai.h"
#include "views/DanhSachBai.h"
#include "views/DanhSachChanCa.h"

#include <algorithm>
#include <limits>

namespace chan {

namespace {

using platform::Vec2;

platform::Sprite& taoVach(platform::Node& cha, std::string ten, platform::Colour mau) {
    auto& v = cha.addChild<platform::Sprite>(std::move(ten));
    // The card face, squeezed to a line and tinted: a plain bar of the seat's colour.
    v.setSpriteName("nen");
    v.setColour(mau);
    v.setDepth(DauHang::DEPTH);
    v.hide();
    return v;
}

} // namespace

DauHang::DauHang(PhongChoi& ban) : ban_(ban) {
    for (int i = 0; i < 4; ++i) {
        ChoNgoi& cho = ban.choNgoi(i);
        if (!cho.goc) {
            continue;
        }
        const auto s = static_cast<std::size_t>(i);
        const platform::Colour mau = MAU[s];
        if (const auto* plate = cho.goc->findChild<platform::Sprite>("bien")) {
            auto& v = taoVach(*cho.goc, "vachBien", mau);
            // Down the plate's left margin, clear of its name and score and of the rows that
            // may stand right under it.
            v.setSize(DAY, plate->size().y - 22.0f);
            v.setPosition(plate->position() - Vec2{plate->size().x / 2.0f - 12.0f, 0.0f});
            v.setDepth(plate->depth() + 1);
            v.show();
            vach_[s][0] = v;
        }
        vach_[s][1] = taoVach(*cho.goc, "vachDanh", mau);
        vach_[s][2] = taoVach(*cho.goc, "vachAn", mau);
    }
}

DauHang::~DauHang() {
    for (auto& cho : vach_) {
        for (auto& v : cho) {
            if (v) {
                v->destroy();
            }
        }
    }
}

DauHang::Khoa DauHang::khoa() const {
    Khoa k;
    std::size_t n = 0;
    for (int i = 0; i < 4; ++i) {
        const ChoNgoi& cho = ban_.choNgoi(i);
        const DanhSachChanCa* an = cho.dsBaiAn.get();
        const std::array<const platform::Node*, 3> cac = {cho.goc.get(), cho.dsBaiDanh.get(), an};
        for (const platform::Node* node : cac) {
            k.viTri[n++] = node ? node->position() : Vec2{};
        }
    }
    k.van = ban_.soVan();
    return k;
}

void DauHang::capNhat() {
    const Khoa k = khoa();
    if (!doi_ && k == khoa_) {
        return;
    }
    const bool moi = !(k == khoa_);
    doi_ = false;
    khoa_ = k;
    // After a move only the rows whose cards changed are measured: their count, or the card on
    // offer (drawn larger) coming into or leaving them.
    const Card* baiMoi = ban_.van.baiBoc ? ban_.van.baiBoc : ban_.van.baiCuaTren;
    const Bai* viewMoi = baiMoi ? ban_.viewCua(baiMoi) : nullptr;
    const platform::Node* hangMoi = viewMoi ? viewMoi->parent() : nullptr;
    for (int i = 0; i < 4; ++i) {
        const ChoNgoi& cho = ban_.choNgoi(i);
        const auto s = static_cast<std::size_t>(i);
        const DanhSachChanCa* an = cho.dsBaiAn.get();
        const DanhSachBai* tren = an ? &an->danhSachTren() : nullptr;
        const DanhSachBai* duoiAn = an ? &an->danhSachDuoi() : nullptr;
        const struct {
            std::size_t vach;
            const DanhSachBai* a;
            const DanhSachBai* b;
        } cac[] = {{1, cho.dsBaiDanh.get(), nullptr}, {2, tren, duoiAn}};
        for (const auto& c : cac) {
            const std::size_t i2 = s * 2 + c.vach - 1;
            const HangDo d{(c.a ? c.a->soBai() : 0) + (c.b ? c.b->soBai() : 0),
                           hangMoi && (hangMoi == c.a || hangMoi == c.b)};
            if (!vach_[s][c.vach] || (!moi && d == hangDo_[i2])) {
                continue;
            }
            hangDo_[i2] = d;
            duoi(*vach_[s][c.vach], c.a, c.b);
        }
    }
}

void DauHang::duoi(platform::Sprite& vach, const DanhSachBai* tren, const DanhSachBai* duoi) {
    // Measured in the frame of the rows (a side seat's rows are turned): the first row's own, or
    // for the two taken rows their common parent, where each stands unturned.
    const platform::Node* khung = duoi ? duoi->parent() : tren;
    constexpr float VO_CUNG = std::numeric_limits<float>::max();
    float trai = VO_CUNG;
    float phai = -VO_CUNG;
    float day = VO_CUNG;
    for (const DanhSachBai* hang : {tren, duoi}) {
        if (!hang || !khung || hang->soBai() == 0 || !hang->isShownInTree()) {
            continue;
        }
        const Vec2 lech = hang == khung ? Vec2{} : hang->position();
        for (const auto& bai : hang->cacBai()) {
            if (!bai->isShown()) {
                continue;
            }
            // A resting card stands on its lower edge at its origin.
            const Vec2 p = lech + bai->position();
            const float nua = Bai::KICH_THUOC.x * bai->scale().x / 2.0f;
            trai = std::min(trai, p.x - nua);
            phai = std::max(phai, p.x + nua);
            day = std::min(day, p.y);
        }
    }
    if (trai > phai) {
        if (vach.isShown()) {
            vach.hide();
        }
        return;
    }
    const platform::Node* cha = vach.parent();
    // The parent's place on the screen, worked out once for the rows' frame (which it holds)
    // and for where and how large the bar goes.
    const platform::Transform tCha = cha ? cha->worldTransform() : platform::Transform{};
    const platform::Transform tKhung =
        cha ? khung->worldTransformBelow(*cha, tCha) : khung->worldTransform();
    const Vec2 giua = tKhung.apply({(trai + phai) / 2.0f, day - DAY / 2.0f - 3.0f});
    const Vec2 viTri = cha ? tCha.applyInverse(giua) : giua;
    const float scaleCha = cha ? tCha.scale.x : 1.0f;
    const Vec2 co{(phai - trai) * tKhung.scale.x / (scaleCha > 0.0f ? scaleCha : 1.0f), DAY};
    const float quay = tKhung.rotation - (cha ? cha->worldRotation() : 0.0f);
    if (vach.rotation() != quay) {
        vach.setRotation(quay);
    }
    if (vach.position() != viTri) {
        vach.setPosition(viTri);
    }
    if (vach.size() != co) {
        vach.setSize(co);
    }
    if (!vach.isShown()) {
        vach.show();
    }
}

} // namespace chan

#include "views/DanhSachQuat.h"

#include "platform/Log.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace chan {

namespace {

int khoa(const Bai& bai) {
    return bai.So() * 10 + bai.Chat();
}

} // namespace

DanhSachQuat::DanhSachQuat(platform::Log& log, std::string name)
    : DanhSachBai(std::move(name)), log_(log) {
    // The fan changes only when the hand does; the renderer may keep it as one picture.
    setDrawnAsOne(true);
}

void DanhSachQuat::xoeQuat() {
    xepBai();
    capNhatDepth(LECH_QUAT);
    const auto& ds = listBai();
    const float goc = worldRotation();
    const float giua = (static_cast<float>(ds.size()) - 1.0f) / 2.0f;
    for (std::size_t i = 0; i < ds.size(); ++i) {
        ds[i]->quayBai(giua - static_cast<float>(i), GOC_XOE, goc);
    }
    datTieuDiem();
}

void DanhSachQuat::xepBai() {
    auto& list = listBai();
    const std::size_t n = list.size();
    if (n == 0) {
        return;
    }
    // Sorted as plain pointers, and the list's handles set once at the end: an exchange of two
    // handles moves them in and out of their cards' lists of handles.
    std::vector<Bai*> ds;
    ds.reserve(n);
    for (const auto& bai : list) {
        ds.push_back(bai.get());
        // A mark left set would keep its card out of the result.
        bai->chuyen = false;
    }

    // 1. Highest key first, by exchange: identical cards keep no particular order.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (khoa(*ds[i]) < khoa(*ds[j])) {
                std::swap(ds[i], ds[j]);
            }
        }
    }

    std::vector<Bai*> ketQua;
    ketQua.reserve(n);
    auto dat = [&ketQua](Bai& bai) {
        ketQua.push_back(&bai);
        bai.chuyen = true;
    };

    // 2. Identical cards (adjacent after the sort): the followers of card i go first; card i
    // joins them when that makes an even group, so three identical give a pair and a loose card.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        Bai& dau = *ds[i];
        if (dau.chuyen) {
            continue;
        }
        std::size_t soTheo = 0;
        for (std::size_t j = i + 1; j < n && khoa(*ds[j]) == khoa(dau); ++j) {
            dat(*ds[j]);
            ++soTheo;
        }
        if (soTheo % 2 == 1) {
            dat(dau);
        }
    }

    // 3. Near-pairs: the unplaced cards of card i's rank that follow it, then card i.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        Bai& dau = *ds[i];
        if (dau.chuyen) {
            continue;
        }
        bool coNhom = false;
        for (std::size_t j = i + 1; j < n && ds[j]->So() == dau.So(); ++j) {
            if (!ds[j]->chuyen) {
                dat(*ds[j]);
                coNhom = true;
            }
        }
        if (coNhom) {
            dat(dau);
        }
    }

    // 4. Loose cards, in sorted order.
    for (Bai* bai : ds) {
        if (!bai->chuyen) {
            dat(*bai);
        }
    }

    // 5. Back into the list, marks cleared; a handle already on its card stays.
    for (std::size_t k = 0; k < n; ++k) {
        if (list[k].get() != ketQua[k]) {
            list[k] = platform::Ref<Bai>(ketQua[k]);
        }
        ketQua[k]->chuyen = false;
    }
}

Bai* DanhSachQuat::getBaiAt(int stt) const {
    const std::vector<Bai*> ds = ListBai();
    if (stt < 0 || static_cast<std::size_t>(stt) >= ds.size()) {
        return nullptr;
    }
    return ds[static_cast<std::size_t>(stt)];
}

void DanhSachQuat::removeBaiAt(int stt) {
    Bai* bai = getBaiAt(stt);
    if (!bai) {
        log_.error("removeBaiAt stt= " + std::to_string(stt) + ": ngoai danh sach");
        return;
    }
    log_.info("removeBaiAt stt= " + std::to_string(stt) + ": " + std::to_string(bai->So()) + "--" +
              std::to_string(bai->Chat()));
    removeBai(*bai);
}

Bai* DanhSachQuat::getBai(const Card& card) const {
    for (Bai* bai : ListBai()) {
        if (bai->So() == card.so && bai->Chat() == card.chat) {
            return bai;
        }
    }
    return nullptr;
}

Bai* DanhSachQuat::removeBai(const Card& card) {
    Bai* bai = getBai(card);
    if (bai) {
        removeBai(*bai);
    }
    return bai;
}

void DanhSachQuat::removeBai(Bai& bai) {
    if (vien_ && bai.isAncestorOf(*vien_)) {
        vien_->destroy(); // the outline stays in the fan; it is drawn again on the next spread
    }
    boKhoiDanhSach(bai);
}

bool DanhSachQuat::hienTieuDiem() {
    if (coTieuDiem_) {
        return false;
    }
    coTieuDiem_ = true;
    const std::vector<Bai*> ds = ListBai();
    baiTieuDiem_ = BaiDuocChon() ? platform::Ref<Bai>(*BaiDuocChon()) : platform::Ref<Bai>();
    viTri_ = static_cast<int>(ds.size() / 2);
    datTieuDiem();
    return true;
}

void DanhSachQuat::diTieuDiem(int buoc) {
    if (hienTieuDiem()) {
        return;
    }
    const int n = static_cast<int>(soBai());
    viTri_ = std::clamp(viTriTieuDiem() + buoc, 0, std::max(n - 1, 0));
    baiTieuDiem_ = {};
    datTieuDiem();
}

void DanhSachQuat::nangTieuDiem() {
    if (hienTieuDiem()) {
        return;
    }
    Bai* bai = baiTieuDiem();
    if (bai && bai->sNen() && bai->nenY() == Bai::BAI_CAO) {
        bai->sNen()->click(); // the card's own tap: nothing while it cannot be tapped
    }
}

void DanhSachQuat::haTieuDiem() {
    if (hienTieuDiem()) {
        return;
    }
    Bai* bai = baiTieuDiem();
    if (bai && bai->sNen() && bai->nenY() != Bai::BAI_CAO) {
        bai->sNen()->click();
    }
}

int DanhSachQuat::viTriTieuDiem() const {
    if (!coTieuDiem_) {
        return -1;
    }
    const std::vector<Bai*> ds = ListBai();
    if (ds.empty()) {
        return -1;
    }
    // The focus stays on its card while the fan is sorted again; a card that left gives its
    // place to its neighbour.
    const auto it = std::find(ds.begin(), ds.end(), baiTieuDiem_.get());
    if (baiTieuDiem_ && it != ds.end()) {
        return static_cast<int>(it - ds.begin());
    }
    return std::clamp(viTri_, 0, static_cast<int>(ds.size()) - 1);
}

Bai* DanhSachQuat::baiTieuDiem() const {
    const int at = viTriTieuDiem();
    return at < 0 ? nullptr : getBaiAt(at);
}

void DanhSachQuat::datTieuDiem() {
    Bai* bai = baiTieuDiem();
    platform::Button* mat = bai ? bai->sNen() : nullptr;
    if (!mat) {
        if (vien_) {
            vien_->destroy();
        }
        return;
    }
    viTri_ = viTriTieuDiem();
    baiTieuDiem_ = platform::Ref<Bai>(*bai);
    if (!vien_ || vien_->parent() != mat) {
        if (vien_) {
            vien_->destroy();
        }
        platform::Sprite& vien = mat->addChild<platform::Sprite>(std::string(TEN_TIEU_DIEM));
        vien.setSpriteName("nen");
        vien.setColour(platform::Colour::rgb(MAU_TIEU_DIEM));
        vien_ = platform::Ref<platform::Sprite>(vien);
    }
    vien_->setSize(mat->size() + platform::Vec2{2.0f * VIEN_TIEU_DIEM, 2.0f * VIEN_TIEU_DIEM});
    vien_->setDepth(mat->depth() - 1); // under the face, over the card to its left
}

std::vector<Bai*> DanhSachQuat::removeTatCaCay(const Card& /*card*/) {
    return {};
}

std::string DanhSachQuat::inDs(const std::vector<Bai*>& listBai) {
    std::string text;
    for (const Bai* bai : listBai) {
        if (bai) {
            text += std::to_string(bai->So()) + "_" + std::to_string(bai->Chat()) + ", ";
        }
    }
    return text;
}

} // namespace chan

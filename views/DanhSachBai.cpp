#include "views/DanhSachBai.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace chan {

DanhSachBai::DanhSachBai(std::string name) : Grid(std::move(name)) {}

void DanhSachBai::capNhatBaiDuocChonBai(Bai* bai) {
    baiDuocChon_ = platform::Ref<Bai>(bai && !bai->isDestroyed() ? bai : nullptr);
}

void DanhSachBai::lamSach() const {
    std::erase_if(listBai_, [](const platform::Ref<Bai>& bai) { return !bai; });
}

std::vector<platform::Ref<Bai>>& DanhSachBai::listBai() {
    lamSach();
    return listBai_;
}

std::vector<Bai*> DanhSachBai::ListBai() const {
    lamSach();
    std::vector<Bai*> ds;
    ds.reserve(listBai_.size());
    for (const auto& bai : listBai_) {
        ds.push_back(bai.get());
    }
    return ds;
}

const std::vector<platform::Ref<Bai>>& DanhSachBai::cacBai() const {
    lamSach();
    return listBai_;
}

std::size_t DanhSachBai::soBai() const {
    lamSach();
    return listBai_.size();
}

bool DanhSachBai::boKhoiDanhSach(const Bai& bai) {
    auto& ds = listBai();
    const auto it = std::find(ds.begin(), ds.end(), &bai);
    if (it == ds.end()) {
        return false;
    }
    ds.erase(it);
    // A selection left on a view that went elsewhere would let the next move play it again.
    if (baiDuocChon_ == &bai) {
        baiDuocChon_.reset();
    }
    return true;
}

void DanhSachBai::themBai(Bai& bai, bool isCapNhat) {
    if (bai.isDestroyed()) {
        return; // a handle made now would not know the view is gone
    }
    auto& ds = listBai();
    std::erase(ds, &bai);
    ds.emplace_back(bai);
    add(bai);
    // Square with its new row: a row may be turned (a side seat's), and a view turned square
    // with the screen in another row would lie across this one. The fan turns its own.
    bai.setRotation(0.0f);
    if (isCapNhat) {
        capNhatDepth(0);
    }
}

void DanhSachBai::themDsBai(const std::vector<Bai*>& dsBai) {
    for (Bai* bai : dsBai) {
        if (bai) {
            themBai(*bai, false);
        }
    }
    capNhatDepth(0);
}

void DanhSachBai::capNhatDsBai() {
    for (const auto& bai : listBai()) {
        adopt(*bai);
    }
    reposition();
    capNhatDepth(0);
}

void DanhSachBai::loaiBai(Bai& bai) {
    boKhoiDanhSach(bai);
    reposition();
}

void DanhSachBai::xoaHetBai() {
    listBai_.clear();
    baiDuocChon_.reset();
    destroyChildren();
}

void DanhSachBai::capNhatDepth(int iLech) {
    int depth = depth_ + iLech;
    for (const auto& bai : listBai()) {
        // A view's parts take their depths from its own (Bai::Depth): one already at its depth
        // has nothing to change, which is every card but the new one when a row grows.
        if (bai->Depth() != depth) {
            bai->Depth(depth);
        }
        depth += Bai::SO_CON;
    }
}

void DanhSachBai::huyChon(const Bai* giuLai) {
    // A copy: huyChon() of a view may touch this row's selection, never its list.
    const std::vector<Bai*> ds = ListBai();
    for (Bai* bai : ds) {
        if (bai != giuLai) {
            bai->huyChon();
        }
    }
}

DsBai DanhSachBai::ListBaiDangHien() const {
    // Read in place: the rules ask for a seat's shown cards at every take and discard check.
    DsBai ds;
    ds.reserve(childCount());
    for (std::size_t i = 0; i < childCount(); ++i) {
        if (const auto* bai = dynamic_cast<const Bai*>(childAt(i)); bai && bai->card()) {
            ds.push_back(bai->card());
        }
    }
    return ds;
}

std::string DanhSachBai::ShowList() const {
    std::string text;
    for (const Bai* bai : ListBai()) {
        text += std::to_string(bai->So()) + "-" + std::to_string(bai->Chat()) + ",";
    }
    return text;
}

} // namespace chan

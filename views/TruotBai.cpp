#include "views/TruotBai.h"

#include <algorithm>
#include <utility>

namespace chan {

namespace {

platform::Transform giua(const platform::Transform& a, const platform::Transform& b, float k) {
    auto lerp = [k](float x, float y) { return x + (y - x) * k; };
    return {{lerp(a.position.x, b.position.x), lerp(a.position.y, b.position.y)},
            lerp(a.rotation, b.rotation),
            {lerp(a.scale.x, b.scale.x), lerp(a.scale.y, b.scale.y)}};
}

} // namespace

TruotBai::TruotBai(platform::Scheduler& scheduler, platform::Node& goc, Nguon nguon)
    : Actor(scheduler), goc_(goc), nguon_(std::move(nguon)) {}

void TruotBai::theoDoi(DanhSachBai& hang) {
    hang_.emplace_back(hang);
}

std::size_t TruotBai::soDangTruot() const {
    return static_cast<std::size_t>(std::count_if(trangThai_.begin(), trangThai_.end(),
                                                  [](const auto& tt) { return tt.second.truot; }));
}

float TruotBai::doanDuong(double phan) {
    const double t = std::clamp(phan, 0.0, 1.0);
    const double con = 1.0 - t;
    return static_cast<float>(1.0 - con * con * con);
}

std::optional<platform::Transform> TruotBai::trongGoc(const platform::Node& node) const {
    if (!goc_) {
        return std::nullopt;
    }
    std::vector<const platform::Node*> duong;
    const platform::Node* n = &node;
    for (; n && n != goc_.get(); n = n->parent()) {
        duong.push_back(n);
    }
    if (!n) {
        return std::nullopt;
    }
    platform::Transform t;
    for (auto it = duong.rbegin(); it != duong.rend(); ++it) {
        t = t.compose((*it)->localTransform());
    }
    return t;
}

void TruotBai::batDau(TrangThai& tt, Bai& bai, platform::Transform tu) {
    tt.cha = platform::Ref<platform::Node>(*bai.parent());
    tt.nghi = bai.localTransform();
    tt.den = trongGoc(bai).value_or(tt.nghi);
    tt.tu = tu;
    tt.batDau = scheduler().now();
    tt.truot = !(tu == tt.den);
}

void TruotBai::dat(TrangThai& tt, Bai& bai, const platform::Transform& t) {
    const platform::Node& cha = *bai.parent();
    const platform::Transform trongCha = trongGoc(cha).value_or(platform::Transform{});
    bai.setPosition(trongCha.applyInverse(t.position));
    bai.setRotation(t.rotation - trongCha.rotation);
    bai.setScale(platform::Vec2{trongCha.scale.x != 0.0f ? t.scale.x / trongCha.scale.x : 0.0f,
                                trongCha.scale.y != 0.0f ? t.scale.y / trongCha.scale.y : 0.0f});
    tt.daDat = bai.localTransform();
}

void TruotBai::xem(Bai& bai) {
    auto [it, moi] = trangThai_.try_emplace(&bai);
    TrangThai& tt = it->second;
    if (moi || !tt.bai) {
        tt = TrangThai{};
        tt.bai = platform::Ref<Bai>(bai);
        batDau(tt, bai, nguon_ ? nguon_(bai) : trongGoc(bai).value_or(bai.localTransform()));
    } else {
        const bool chuyenCha = tt.cha.get() != bai.parent();
        const platform::Transform& phaiCo = tt.truot ? tt.daDat : tt.nghi;
        if (chuyenCha || !(bai.localTransform() == phaiCo)) {
            // Moved by a move: from where it rested, or from where its glide was going.
            batDau(tt, bai, tt.den);
        }
    }
    if (!tt.truot) {
        return;
    }
    const double phan = (scheduler().now() - tt.batDau) / THOI_GIAN;
    if (phan >= 1.0) {
        bai.setPosition(tt.nghi.position);
        bai.setRotation(tt.nghi.rotation);
        bai.setScale(tt.nghi.scale);
        tt.truot = false;
        return;
    }
    dat(tt, bai, giua(tt.tu, tt.den, doanDuong(phan)));
}

void TruotBai::onFrame() {
    std::erase_if(trangThai_, [](const auto& tt) { return !tt.second.bai; });
    std::erase_if(hang_, [](const auto& hang) { return !hang; });
    std::vector<const Bai*> daXem;
    for (const auto& hang : hang_) {
        for (platform::Node* con : hang->children()) {
            if (auto* bai = dynamic_cast<Bai*>(con); bai && !bai->isDestroyed()) {
                xem(*bai);
                daXem.push_back(bai);
            }
        }
    }
    // A gliding view taken out of every watched row stops: whoever took it placed it.
    for (auto& [bai, tt] : trangThai_) {
        if (tt.truot && std::find(daXem.begin(), daXem.end(), bai) == daXem.end()) {
            tt.truot = false;
        }
    }
    requestFrames(soDangTruot() > 0);
}

} // namespace chan

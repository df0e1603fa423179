/*
 * Turns the model's legal takes into marks on the human's fan, with capNhat() comparing a key of
 * the table's state each frame so that the fan is walked again only after a change.
 */
#include "shell/GoiY.h"

#include "human/NguoiChoi.h"
#include "table/PhongChoi.h"
#include "views/DanhSachQuat.h"

#include <algorithm>

namespace chan {

GoiY::GoiY(PhongChoi& ban, bool bat) : ban_(ban), bat_(bat) {
    if (auto* nguoi = dynamic_cast<NguoiChoi*>(&ban.nguoiChoi())) {
        quat_ = nguoi->dsBaiTay;
    }
}

void GoiY::datBat(bool bat) {
    bat_ = bat;
}

std::vector<const Card*> GoiY::cacBaiAnDuoc(const PhongChoi& ban) {
    std::vector<const Card*> ra;
    if (!ban.van.mo(NuocDi::Loai::An)) {
        return ra;
    }
    for (const NuocDi& nuoc : ban.van.cacNuoc()) {
        if (nuoc.loai == NuocDi::Loai::An && nuoc.hopLe && nuoc.bai) {
            ra.push_back(nuoc.bai);
        }
    }
    return ra;
}

void GoiY::capNhat() {
    DanhSachQuat* quat = quat_.get();
    if (!quat) {
        return;
    }
    const Van& van = ban_.van;
    // The key puts baiCuaTren before baiBoc as the card on offer, and includes the option, so
    // switching it off changes the key and clears the marks on the next call.
    const Khoa khoa{van.soVan(),
                    van.baiCuaTren ? van.baiCuaTren : van.baiBoc,
                    van.mo(NuocDi::Loai::An),
                    van.cho[0].tay.size(),
                    quat->soBai(),
                    bat_};
    if (khoa == khoa_) {
        return;
    }
    khoa_ = khoa;
    const std::vector<const Card*> duoc = bat_ ? cacBaiAnDuoc(ban_) : std::vector<const Card*>{};
    for (const platform::Ref<Bai>& bai : danhDau_) {
        if (bai) {
            bai->goiY(false);
        }
    }
    danhDau_.clear();
    if (duoc.empty()) {
        return; // nothing to mark: the fan need not be read
    }
    for (const auto& bai : quat->cacBai()) {
        // Cards are matched by address, so of two identical cards only the one the model listed is
        // marked.
        if (std::find(duoc.begin(), duoc.end(), bai->card()) != duoc.end()) {
            bai->goiY(true);
            danhDau_.emplace_back(bai);
        }
    }
}

} // namespace chan

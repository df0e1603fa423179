#include "views/DanhSachQuat.h"

#include "platform/Log.h"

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
}

void DanhSachQuat::xepBai() {
    auto& ds = listBai();
    const std::size_t n = ds.size();
    if (n == 0) {
        return;
    }
    // A mark left set would keep its card out of the result.
    for (const auto& bai : ds) {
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
    for (const auto& bai : ds) {
        if (!bai->chuyen) {
            dat(*bai);
        }
    }

    // 5. Back into the list, marks cleared.
    for (std::size_t k = 0; k < n; ++k) {
        ds[k] = platform::Ref<Bai>(ketQua[k]);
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
    boKhoiDanhSach(*bai);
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
        boKhoiDanhSach(*bai);
    }
    return bai;
}

void DanhSachQuat::removeBai(Bai& bai) {
    boKhoiDanhSach(bai);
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

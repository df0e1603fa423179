#include "rules/KiemTra.h"

#include "cards/HamVeMang.h"
#include "platform/Log.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace chan {

namespace {

// Position of the last card of the list satisfying the relation, when exactly 1 or 3 do.
template <typename Quan> int viTriCuoiKhiLe(const DsBai& ds, Quan&& quan) {
    int dem = 0;
    int cuoi = -1;
    for (std::size_t i = 0; i < ds.size(); ++i) {
        if (quan(*ds[i])) {
            ++dem;
            cuoi = static_cast<int>(i);
        }
    }
    return dem == 1 || dem == 3 ? cuoi : -1;
}

template <typename Quan> bool coTrongPhanDau(const DsBai& ds, int lui, Quan&& quan) {
    const int den = static_cast<int>(ds.size()) - lui;
    for (int i = 0; i < den; ++i) {
        if (quan(*ds[static_cast<std::size_t>(i)])) {
            return true;
        }
    }
    return false;
}

template <typename Quan> int demCap(const DsBai& ds, Quan&& quan) {
    int dem = 0;
    for (std::size_t i = 0; i + 1 < ds.size(); i += 2) {
        if (quan(*ds[i], *ds[i + 1])) {
            ++dem;
        }
    }
    return dem;
}

} // namespace

bool KiemTra::isChan(const Card& _bai1, const Card& _bai2) {
    return _bai1.so == _bai2.so && _bai1.chat == _bai2.chat;
}

bool KiemTra::isCa(const Card& _bai1, const Card& _bai2) {
    return _bai1.so == _bai2.so && _bai1.chat != _bai2.chat;
}

bool KiemTra::isBaDau(const Card& _bai1, const Card& _bai2, const Card& _bai3) {
    return isCa(_bai1, _bai2) && isCa(_bai1, _bai3) && isCa(_bai2, _bai3);
}

int KiemTra::coChan(const Card& _bai, const DsBai& _dsBai) {
    int dem = 0;
    for (const Card* card : _dsBai) {
        if (isChan(_bai, *card)) {
            ++dem;
        }
    }
    return dem;
}

bool KiemTra::daCoBaiTrongDanhSach(const Card& _bai, const DsBai& _dsBai) {
    return coBai(_bai, _dsBai, 0);
}

bool KiemTra::coBai(const Card& _bai, const DsBai& _dsBai, int _lui) {
    return coTrongPhanDau(_dsBai, _lui, [&](const Card& c) { return isChan(_bai, c); });
}

bool KiemTra::coBaiCungHang(const Card& _bai, const DsBai& _dsBai, int _lui) {
    return coTrongPhanDau(_dsBai, _lui, [&](const Card& c) { return isCa(_bai, c); });
}

bool KiemTra::coCa(const Card& _bai, const DsBai& _dsBai) {
    for (std::size_t i = 0; i < _dsBai.size(); ++i) {
        if (!isChan(_bai, *_dsBai[i])) {
            continue;
        }
        for (std::size_t j = i + 1; j < _dsBai.size(); ++j) {
            if (isCa(*_dsBai[i], *_dsBai[j])) {
                return true;
            }
        }
    }
    return false;
}

int KiemTra::sttChan(const Card& _baiKiemTra, const DsBai& _baiTrenTay) {
    return viTriCuoiKhiLe(_baiTrenTay, [&](const Card& c) { return isChan(_baiKiemTra, c); });
}

int KiemTra::sttCa(const Card& _baiKiemTra, const DsBai& _baiTrenTay) {
    return viTriCuoiKhiLe(_baiTrenTay, [&](const Card& c) { return isCa(_baiKiemTra, c); });
}

int KiemTra::sttChiu(const Card& _baiKiemTra, const DsBai& _baiTrenTay) {
    int dem = 0;
    int dau = -1;
    for (std::size_t i = 0; i < _baiTrenTay.size(); ++i) {
        if (isChan(_baiKiemTra, *_baiTrenTay[i])) {
            if (dem == 0) {
                dau = static_cast<int>(i);
            }
            ++dem;
        }
    }
    return dem == 3 ? dau : -1;
}

std::vector<int> KiemTra::sttChiuDuoc(const Card& _baiKiemTra, const DsBai& _baiTrenTay) {
    std::vector<int> viTri;
    for (std::size_t i = 0; i < _baiTrenTay.size(); ++i) {
        if (isChan(_baiKiemTra, *_baiTrenTay[i])) {
            viTri.push_back(static_cast<int>(i));
        }
    }
    return viTri;
}

int KiemTra::sttBaDau(const Card&, const Card&, const DsBai&) {
    return -1;
}

int KiemTra::sttAnDuoc(const Card& _baiKiemTra, const DsBai& _baiTrenTay, platform::Log& log) {
    const int p = sttChan(_baiKiemTra, _baiTrenTay);
    if (p >= 0 && !_baiTrenTay[static_cast<std::size_t>(p)]->trongChan) {
        return p;
    }
    const int q = sttCa(_baiKiemTra, _baiTrenTay);
    if (q < 0) {
        return -1;
    }
    log.info(std::to_string(_baiKiemTra.so) + " _" + std::to_string(_baiKiemTra.chat) + " " +
             std::to_string(q) + " " + HamVeMang::inBoBai(_baiTrenTay));
    const Card& ca = *_baiTrenTay[static_cast<std::size_t>(q)];
    return ca.trongChan || ca.trongCa ? -1 : q;
}

int KiemTra::soQuanDo(const DsBai& _dsBai) {
    int dem = 0;
    for (const Card* card : _dsBai) {
        if (card->quanDo()) {
            ++dem;
        }
    }
    return dem;
}

DsBai KiemTra::dsQuanDo(const DsBai& _dsBai) {
    DsBai ds;
    for (Card* card : _dsBai) {
        if (card->quanDo()) {
            ds.push_back(card);
        }
    }
    return ds;
}

DsBai KiemTra::dsCayCaQue(const DsBai& _baiTrenTay) {
    DsBai ds;
    for (Card* card : _baiTrenTay) {
        if (!card->trongChan) {
            ds.push_back(card);
        }
    }
    return ds;
}

DsBai KiemTra::dsCayQue(const DsBai& _baiTrenTay) {
    DsBai ds;
    for (Card* card : _baiTrenTay) {
        if (!card->trongChan && !card->trongCa) {
            ds.push_back(card);
        }
    }
    return ds;
}

int KiemTra::soChan(const DsBai& listBai) {
    return demCap(listBai, [](const Card& a, const Card& b) { return isChan(a, b); });
}

int KiemTra::soCa(const DsBai& listBai) {
    return demCap(listBai, [](const Card& a, const Card& b) { return isCa(a, b); });
}

int KiemTra::soChan(const DsBai& listBaiTrenTay, const DsBai& listBaiAn) {
    return soChan(listBaiTrenTay) + soChan(listBaiAn);
}

int KiemTra::soCa(const DsBai& listBaiTrenTay, const DsBai& listBaiAn) {
    return soCa(listBaiTrenTay) + soCa(listBaiAn);
}

const DsBai& KiemTra::sapXepTinhU(DsBai& listBai) {
    const std::size_t n = listBai.size();
    // Every take, discard, draw and win trial arranges a hand or its copy: the keys and the
    // result live on the stack for any hand a round can hold.
    constexpr std::size_t NHO = 32;
    std::array<int, NHO> khoaNho{};
    std::array<Card*, NHO> ketQuaNho{};
    std::vector<int> khoaLon;
    DsBai ketQuaLon;
    if (n > NHO) {
        khoaLon.resize(n);
        ketQuaLon.resize(n);
    }
    int* const k = n > NHO ? khoaLon.data() : khoaNho.data();
    Card** const ketQua = n > NHO ? ketQuaLon.data() : ketQuaNho.data();
    std::size_t soKetQua = 0;

    for (std::size_t i = 0; i < n; ++i) {
        listBai[i]->khoiTaoLai();
        k[i] = khoa(*listBai[i]);
    }

    // Exchange sort by descending key; equal keys are never swapped. (Its order of equal cards
    // is the arrangement's own: a faster sort would give their records another order.)
    Card** const ds = listBai.data();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        int ki = k[i];
        Card* ci = ds[i];
        for (std::size_t j = i + 1; j < n; ++j) {
            if (ki < k[j]) {
                std::swap(ki, k[j]);
                std::swap(ci, ds[j]);
            }
        }
        k[i] = ki;
        ds[i] = ci;
    }

    const auto dua = [ketQua, &soKetQua](Card* card, bool chan) {
        (chan ? card->trongChan : card->trongCa) = true;
        card->chuyen = true;
        ketQua[soKetQua++] = card;
    };

    // Pairs: a run of identical cards gives all its later copies, plus the first when that makes
    // the count even; an odd run leaves its first copy to the near-pair pass.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (listBai[i]->chuyen) {
            continue;
        }
        std::size_t het = i + 1;
        while (het < n && isChan(*listBai[i], *listBai[het])) {
            ++het;
        }
        const std::size_t doDai = het - i;
        for (std::size_t m = i + 1; m < het; ++m) {
            dua(listBai[m], true);
        }
        if (doDai % 2 == 0) {
            dua(listBai[i], true);
        }
    }

    // Near-pairs: the unpaired later cards of the same rank; one of them pairs with card i, two
    // pair with each other and card i stays lone.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (listBai[i]->chuyen) {
            continue;
        }
        int m = 0;
        for (std::size_t j = i + 1; j < n && listBai[j]->so == listBai[i]->so; ++j) {
            if (!listBai[j]->chuyen) {
                dua(listBai[j], false);
                ++m;
            }
        }
        if (m == 1) {
            dua(listBai[i], false);
        }
    }

    for (Card* card : listBai) {
        if (!card->chuyen) {
            ketQua[soKetQua++] = card;
        }
    }

    for (std::size_t i = 0; i < n; ++i) {
        listBai[i] = ketQua[i];
        listBai[i]->chuyen = false;
    }
    return listBai;
}

} // namespace chan

#include "strategy/TinhDanh.h"

#include "cards/Giatri.h"
#include "rules/KiemTra.h"
#include "rules/KiemTraDanh.h"
#include "rules/Loi.h"

#include <cstddef>

namespace chan {

namespace {

// What every step reads of the seat, counted once per choice.
struct TayBai {
    const DsBai& h; // hand
    DsBai q;        // lone cards of the hand
    int rq;         // red lone cards
    DsBai v;        // lone cards whose discard is legal
    int p;          // pairs held, hand and taken cards
    int ct;         // near-pairs among the taken cards
    int g;          // pairs and near-pairs held
};

// Scans from position 0 keeping a best position and a bound: a card whose score beats the
// bound (hon(score, bound)) becomes the best and its score the new bound. 0 for an empty list.
template <typename Diem, typename Hon> int quet(const DsBai& ds, Diem diem, int bound, Hon hon) {
    int viTri = 0;
    for (std::size_t i = 0; i < ds.size(); ++i) {
        const int d = diem(*ds[i]);
        if (hon(d, bound)) {
            viTri = static_cast<int>(i);
            bound = d;
        }
    }
    return viTri;
}

// The last card with the lowest score; nullptr for an empty list.
template <typename Diem> Card* thapSauCung(const DsBai& ds, Diem diem) {
    if (ds.empty()) {
        return nullptr;
    }
    const int i = quet(ds, diem, diem(*ds.front()), [](int d, int b) { return d <= b; });
    return ds[static_cast<std::size_t>(i)];
}

// Matches of a card left in the stock: identical cards, or same-rank cards of other suits.
auto diemNoc(bool doiChan, const DsBai& noc) {
    return [doiChan, &noc](const Card& c) {
        return doiChan ? TinhDanh::soChan(c, noc) : TinhDanh::soCa(c, noc);
    };
}

Card* dauTienCoSo(const DsBai& ds, int so) {
    for (Card* c : ds) {
        if (c->so == so) {
            return c;
        }
    }
    return nullptr;
}

Card* giongDauTien(const DsBai& mau, const DsBai& chon) {
    for (const Card* m : mau) {
        for (Card* c : chon) {
            if (KiemTra::isChan(*c, *m)) {
                return c;
            }
        }
    }
    return nullptr;
}

// "Lý Trưởng" against the human: first what the human (or the seat itself) let go, since the
// human may not take a card identical to his own discard; then, when the human discards many
// red cards from his hand, a red card.
Card* chongNguoiChoi(const TayBai& t, const BaiChoNgoi& may, int diemNguoiChoi,
                     const DsBai& cuaTren, const DsBai& nguoiChoiDanh, int top) {
    if (diemNguoiChoi > 10 && top < 3) {
        const DsBai w = top == 1 && t.p <= 4 ? TinhDanh::dsBaiHopLe(t.h, may, cuaTren) : t.v;
        if (Card* c = giongDauTien(nguoiChoiDanh, w)) {
            return c;
        }
        if (Card* c = giongDauTien(may.lBaiDuoi, w)) {
            return c;
        }
    }
    int n = 0;
    int r = 0;
    for (const Card* c : nguoiChoiDanh) {
        if (!c->isNoc) {
            ++n;
            r += c->quanDo() ? 1 : 0;
        }
    }
    if (r > 0 && static_cast<double>(n) / static_cast<double>(r) <= 2.0) {
        const DsBai doV = KiemTra::dsQuanDo(t.v);
        return doV.empty() ? nullptr : doV.front();
    }
    return nullptr;
}

// A waiting hand while the human leads: give up what is least likely to come from the stock.
Card* doiU(const TayBai& t, const BaiChoNgoi& may, const DsBai& cuaTren, const DsBai& noc) {
    const bool doiChan = t.p == 5;
    if (!t.v.empty()) {
        return TinhDanh::danhDiDoiU(t.v, doiChan, noc);
    }
    const DsBai m = TinhDanh::dsBaiHopLe(KiemTra::dsCayCaQue(t.h), may, cuaTren);
    const int i = TinhDanh::timCayAnCaoDeU(m, doiChan, noc);
    // Keep the best card and give up the other card of its two-card group.
    const int j = i % 2 == 0 ? i + 1 : i - 1;
    return j >= 0 && j < static_cast<int>(m.size()) ? m[static_cast<std::size_t>(j)] : nullptr;
}

Card* danhThuong(const TayBai& t, const BaiChoNgoi& may, const MangSoCayBai& mang,
                 const DsBai& cuaTren) {
    if (t.p < 8 || t.ct != 0) {
        const int rh = KiemTra::soQuanDo(may.lBaiAn) + KiemTra::soQuanDo(t.h);
        if (rh <= 3 && t.rq == rh) {
            // Few red cards, all lone: no red-card win is in reach, so they go first.
            if (Card* c = TinhDanh::timCayAnChanThap(KiemTra::dsQuanDo(t.v), mang)) {
                return c;
            }
        }
        if (!t.v.empty()) {
            return TinhDanh::timCayAnChanThap(t.v, mang);
        }
        return TinhDanh::timCayAnChanThap(KiemTra::dsCayCaQue(t.h), mang);
    }
    // Eight pairs and no taken near-pair: only a legal card outside the pairs will do.
    return TinhDanh::timCayAnChanThap(TinhDanh::dsBaiHopLe(KiemTra::dsCayCaQue(t.h), may, cuaTren),
                                      mang);
}

} // namespace

Card* TinhDanh::chon(const BaiChoNgoi& _may, std::string_view ten, const MangSoCayBai& mang,
                     const DsBai& noc, int diemNguoiChoi, const DsBai& _baiCuaTren,
                     const DsBai& _baiNguoiChoiDanh, int topNguoiChoi) {
    const DsBai& h = _may.lBaiTrenTay;
    if (h.empty()) {
        return nullptr;
    }
    TayBai t{.h = h,
             .q = KiemTra::dsCayQue(h),
             .rq = 0,
             .v = {},
             .p = KiemTra::soChan(h) + KiemTra::soChan(_may.lBaiAn),
             .ct = KiemTra::soCa(_may.lBaiAn),
             .g = 0};
    t.rq = KiemTra::soQuanDo(t.q);
    t.v = dsBaiHopLe(t.q, _may, _baiCuaTren);
    t.g = t.p + t.ct + KiemTra::soCa(h);

    if (t.p >= 6 && t.g == 9) {
        if (Card* c = dauTienCoSo(t.v, Giatri::CHI_CHI)) {
            return c;
        }
    }
    if (ten == TEN_CHONG_NGUOI_CHOI) {
        if (Card* c = chongNguoiChoi(t, _may, diemNguoiChoi, _baiCuaTren, _baiNguoiChoiDanh,
                                     topNguoiChoi)) {
            return c;
        }
    }
    Card* c = topNguoiChoi == 1 && t.p >= 5 && t.g >= 9 ? doiU(t, _may, _baiCuaTren, noc)
                                                        : danhThuong(t, _may, mang, _baiCuaTren);
    return c != nullptr ? c : h.back();
}

DsBai TinhDanh::dsBaiHopLe(const DsBai& _dsKt, const BaiChoNgoi& _choNgoi,
                           const DsBai& _baiCuaTren) {
    DsBai ds;
    for (Card* card : _dsKt) {
        if (KiemTraDanh::kiemTraDanh(*card, _baiCuaTren, _choNgoi) == Loi::KHONG_LOI) {
            ds.push_back(card);
        }
    }
    return ds;
}

int TinhDanh::soChan(const Card& _card, const DsBai& _dsBai) {
    return KiemTra::coChan(_card, _dsBai);
}

int TinhDanh::soCa(const Card& _card, const DsBai& _dsBai) {
    int dem = 0;
    for (const Card* c : _dsBai) {
        dem += KiemTra::isCa(_card, *c) ? 1 : 0;
    }
    return dem;
}

int TinhDanh::soCayAnChan(const Card& card, const MangSoCayBai& mang) {
    return 4 - mang[static_cast<std::size_t>(card.chat)][static_cast<std::size_t>(card.so)];
}

int TinhDanh::soCayAnChanCa(const Card& card, const MangSoCayBai& mang) {
    if (card.so == Giatri::CHI_CHI) {
        return soCayAnChan(card, mang);
    }
    const auto r = static_cast<std::size_t>(card.so);
    return 12 - mang[0][r] - mang[1][r] - mang[2][r];
}

int TinhDanh::soCayAnCa(const Card& card, const MangSoCayBai& mang) {
    if (card.so == Giatri::CHI_CHI) {
        return soCayAnChan(card, mang);
    }
    return soCayAnChanCa(card, mang) - soCayAnChan(card, mang);
}

Card* TinhDanh::danhDiDoiU(const DsBai& _baiDanh, bool doiChan, const DsBai& noc) {
    if (_baiDanh.empty()) {
        return nullptr;
    }
    const int i = quet(_baiDanh, diemNoc(doiChan, noc), 4, [](int d, int b) { return d < b; });
    return _baiDanh[static_cast<std::size_t>(i)];
}

int TinhDanh::timCayAnCaoDeU(const DsBai& _baiDanh, bool doiChan, const DsBai& noc) {
    return quet(_baiDanh, diemNoc(doiChan, noc), 0, [](int d, int b) { return d > b; });
}

Card* TinhDanh::timCayAnChanThap(const DsBai& dsBaiDanh, const MangSoCayBai& mang) {
    return thapSauCung(dsBaiDanh, [&mang](const Card& c) { return soCayAnChan(c, mang); });
}

int TinhDanh::timCayAnChanCao(const DsBai& dsBaiDanh, const MangSoCayBai& mang) {
    return quet(
        dsBaiDanh, [&mang](const Card& c) { return soCayAnChan(c, mang); }, 0,
        [](int d, int b) { return d >= b; });
}

Card* TinhDanh::timCayAnCaThap(const DsBai& dsBaiDanh, const MangSoCayBai& mang) {
    return thapSauCung(dsBaiDanh, [&mang](const Card& c) { return soCayAnCa(c, mang); });
}

} // namespace chan

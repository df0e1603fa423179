#include "strategy/TinhAn.h"

#include "rules/KiemTra.h"
#include "rules/KiemTraAn.h"
#include "rules/Loi.h"

#include <cstddef>

namespace chan {

namespace {

Card* tai(const DsBai& ds, int viTri) {
    return viTri < 0 ? nullptr : ds[static_cast<std::size_t>(viTri)];
}

} // namespace

Card* TinhAn::An(const Card& _card, const DsBai& _baiTrenTay, const DsBai& _listBaiAn,
                 const BaiChoNgoi& _choNgoi, const DsBai& _baiCuaTren, bool _isBoc) {
    const int p = KiemTra::soChan(_baiTrenTay) + KiemTra::soChan(_listBaiAn);
    const int ct = KiemTra::soCa(_listBaiAn);
    const int ch = KiemTra::soCa(_baiTrenTay);
    // A hand this close to winning is not broken up for any card.
    if (p >= 5 && p + ct + ch > 8) {
        return nullptr;
    }

    const DsBai que = KiemTra::dsCayQue(_baiTrenTay);
    DsBai hopLe;
    if (p == 5) {
        hopLe = dsBaiHopLe(que, _card, _choNgoi, _baiCuaTren, _isBoc);
        if (Card* chan = tai(hopLe, sttChan(_card, hopLe))) {
            return chan;
        }
    } else {
        // A pair is taken with any identical card outside a pair, without the take check.
        if (Card* chan = tai(_baiTrenTay, sttChan(_card, _baiTrenTay))) {
            return chan;
        }
        if (p >= 8 && ct == 0) {
            return nullptr;
        }
        hopLe = dsBaiHopLe(que, _card, _choNgoi, _baiCuaTren, _isBoc);
    }
    if (hopLe.empty()) {
        return nullptr;
    }

    const int doCa = KiemTra::soQuanDo(_listBaiAn) + KiemTra::soQuanDo(_baiTrenTay);
    const int doQue = KiemTra::soQuanDo(que);
    if (doCa <= 2 && doQue == doCa) {
        // Few red cards, all lone: no red card is taken, nor taken with as a near-pair.
        if (_card.quanDo()) {
            return nullptr;
        }
        return tai(hopLe, sttCa(_card, hopLe, true));
    }
    if (doCa == 8 && doQue == 0 && _card.quanDo()) {
        return nullptr;
    }
    return tai(hopLe, sttCa(_card, hopLe, false));
}

DsBai TinhAn::dsBaiHopLe(const DsBai& _dsKt, const Card& _baiAn, const BaiChoNgoi& _choNgoi,
                         const DsBai& _baiCuaTren, bool _isBoc) {
    DsBai ds;
    for (Card* card : _dsKt) {
        if (KiemTraAn::kiemTraAn(_baiAn, *card, _choNgoi, _baiCuaTren, _isBoc) == Loi::KHONG_LOI) {
            ds.push_back(card);
        }
    }
    return ds;
}

int TinhAn::sttChan(const Card& _card, const DsBai& _baiTim) {
    for (std::size_t i = 0; i < _baiTim.size(); ++i) {
        if (KiemTra::isChan(_card, *_baiTim[i]) && !_baiTim[i]->trongChan) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int TinhAn::sttCa(const Card& _card, const DsBai& _baiQue, bool isDen) {
    for (std::size_t i = 0; i < _baiQue.size(); ++i) {
        const Card& c = *_baiQue[i];
        if (KiemTra::isCa(_card, c) && !c.doiChiu && !(isDen && c.quanDo())) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace chan

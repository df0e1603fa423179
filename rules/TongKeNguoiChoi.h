#pragma once

#include "cards/Card.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chan {

// A seat's tally of one round: the pairs it took, its claims and bòn, and the winning
// combinations of its hand, with the scoring and the judging of a declaration built on them.
// A plain value: copying a tally is cheap and shares nothing, so a trial score can run on a copy
// and leave the seat's own tally as it was.
class TongKeNguoiChoi {
public:
    // Under the 4-11 rule a win must be worth more than this: the computer seats and quick play
    // turn smaller ones down, and the declaration fines them.
    static constexpr int DIEM_TOI_DA_4_11 = 3;

    // Judgement of a declaration against the real combinations.
    static constexpr int DUNG_CUOC = 0;  // right
    static constexpr int THIEU_CUOC = 1; // right as far as it goes, but something left out
    static constexpr int SAI_CUOC = 2;   // nothing declared although the hand holds combinations
    static constexpr int THUA_CUOC = 3;  // a combination declared that the hand does not hold

    using DsCuoc = std::vector<int>;

    bool isDkBachThu = true;
    bool isDanh = false;
    // One key per pair taken this round ("5_0" for Vạn 5). Empty from construction, so a pair
    // recorded before the first vanMoi is kept rather than lost.
    std::vector<std::string> listChan;
    // The winning card, held by value so that a tally never points at a thrown-away trial copy.
    std::optional<Card> cardAnCuoi;
    std::int32_t iSoChiu = 0;
    std::int32_t iSoAnBon = 0;
    std::int32_t iSoLeo = 0;
    std::int32_t iSoTom = 0;
    bool isThong = false;
    bool isChi = false;
    bool isThienU = false;
    bool isDiaU = false;
    bool isChiuU = false;
    bool isUBon = false;
    bool isThienKhai = false;
    bool isBachThu = false;
    bool isBachThuChi = false;
    bool isThapThanh = false;
    bool isBachDinh = false;
    bool isTamDo = false;
    bool isKinhTuChi = false;
    bool isHoaRoiCuaPhat = false;
    bool isNhaLauXeHoi = false;
    bool isCaLoiSanDinh = false;
    bool isNguOngBatCa = false;

    // The key of a taken pair: rank, "_", suit.
    static std::string khoaChan(const Card& card);

    // A new round; only isThong and isDkBachThu carry over.
    void vanMoi();
    // Records a taken pair; true (and one more bòn) when the same key was already recorded.
    bool addChan(std::string_view _so);
    // Forgets the first record of the key; the bòn count stays.
    void removeChan(std::string_view _so);

    // The combinations a win counts, with the exclusions between them.
    DsCuoc dsCuoc() const;
    // The combinations recorded in a declaration, each on its own flag.
    DsCuoc dsCuocNguoiDung() const;

    // Sorts by DIEM, highest first, in place; returns the same list.
    static DsCuoc& sapXepCuoc(DsCuoc& ds);
    // The points of a list with its multiplicities; sorts the list in place.
    static int iDiem(DsCuoc& _list, int _chiu, int _bon, int _leo, int _tom);
    // The value of this tally's own win.
    int iDiem() const;
    // The names of a list with its multiplicities, in list order.
    static std::string sCuoc(const DsCuoc& list, int _chiu, int _bon, int _leo, int _tom);
    std::string sCuoc() const;
    // The pots (gà) the tally earns.
    int soGa() const;

    bool kiemTraCuoc(int id) const;
    // True when some id of the first list occurs in the second.
    static bool coCuoc(const DsCuoc& listCuocKt, const DsCuoc& listCuocCo);
    // Judges a declaration (list and multiplicities) against this tally's real combinations.
    int kiemTraCaCuoc(const DsCuoc& list, int _chiu, int _bon, int _leo, int _tom) const;

private:
    // The multiplicities of this tally's own win: the winning claim and the winning bòn are
    // counted by Chíu ù and Ù bòn, not again here.
    int soChiuThuong() const { return iSoChiu - (isChiuU ? 1 : 0); }
    int soBonThuong() const { return iSoAnBon - (isUBon ? 1 : 0); }
    bool coCuocDacBiet() const {
        return isHoaRoiCuaPhat || isCaLoiSanDinh || isNhaLauXeHoi || isNguOngBatCa;
    }
};

} // namespace chan

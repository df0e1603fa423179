#pragma once

#include "platform/Store.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chan {

// One finished round as the statistics keep it.
struct VanDaChoi {
    std::int64_t thoiGian = 0; // when it ended, seconds since 1970 (UTC)
    std::uint64_t soBan = 0;   // the number of the table's deals ("Ván số"), its seed
    // The six options as digits, in the settings panel's order (vibration, sound, pots, 4-11
    // rule, advanced rules, quick play).
    std::string tuyChon;
    int nguoiThang = -1;          // the winner's seat (0 the human), -1 a draw
    std::string cuoc;             // the winner's combinations, as the round-end panel names them
    int diem = 0;                 // the winner's score change
    int ketQuaXuong = -1;         // the judgement of the human's declaration, -1 when none
    std::array<int, 4> diemSau{}; // the four scores after the round, in seat order

    // One line of text, and back; nullopt for a line that is not a whole record.
    std::string thanhDong() const;
    static std::optional<VanDaChoi> tuDong(std::string_view dong);
    bool operator==(const VanDaChoi&) const = default;
};

// What the statistics screen shows, worked out from the rounds kept.
struct TongHopThongKe {
    static constexpr int SO_VAN_BIEU_DO = 100;

    int soVan = 0;
    int hoa = 0;
    std::array<int, 4> thang{};
    // The human's best round (his largest score change in a round he won), if he won any.
    std::optional<VanDaChoi> vanHay;
    int chuoiThangDaiNhat = 0;
    // The human's declarations by judgement: right, incomplete, wrong, too much; and those
    // judged by a fault or a treo tranh take.
    std::array<int, 4> ketQuaXuong{};
    int xuongBiPhat = 0;
    // The human's score after each of the last SO_VAN_BIEU_DO rounds, oldest first.
    std::vector<int> diemGanDay;
    int dongHong = 0; // kept lines that could not be read

    int thua(int viTri) const { return soVan - hoa - thang[static_cast<std::size_t>(viTri)]; }
    // The human's wins per round played, 0 to 1 (0 with no rounds).
    double tiLeThang() const;

    static TongHopThongKe tu(const std::vector<VanDaChoi>& cacVan, int dongHong = 0);
};

// The rounds played, kept in the store, one text value per round under a key of its own
// (numbered from 0). The count and the first round since the last reset are integers of the
// store; an old store without them reads as no rounds, and they are written on the first
// round. A reset keeps the lines but counts from the next one.
class ThongKe {
public:
    static constexpr std::string_view KEY_SO_VAN = "thong_ke_so_van";
    static constexpr std::string_view KEY_TU_VAN = "thong_ke_tu_van";
    static constexpr std::string_view KEY_VAN = "thong_ke_van_";

    explicit ThongKe(platform::Store& store) : store_(store) {}

    // Keeps one round; false when the store could not write it.
    bool ghi(const VanDaChoi& van);
    // The rounds since the last reset, oldest first; unreadable lines are counted in dongHong.
    std::vector<VanDaChoi> cacVan(int* dongHong = nullptr) const;
    TongHopThongKe tongHop() const;
    // Forgets every round kept so far; false when the store could not write it.
    bool xoa();

private:
    platform::Store& store_;
};

} // namespace chan

#include "shell/ThongKe.h"

#include "platform/MemoryLog.h"
#include "platform/MemoryStore.h"
#include "platform/SqliteStore.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace chan {
namespace {

VanDaChoi van(int nguoiThang, int diem = 0, int ketQuaXuong = -1, int diemBan = 0) {
    VanDaChoi v;
    v.thoiGian = 1'700'000'000;
    v.soBan = 42;
    v.tuyChon = "111000";
    v.nguoiThang = nguoiThang;
    v.cuoc = nguoiThang < 0 ? "" : "Thông, Chì";
    v.diem = diem;
    v.ketQuaXuong = ketQuaXuong;
    v.diemSau = {diemBan, -1, 2, -3};
    return v;
}

TEST(VanDaChoi, ALineReadsBackWholeAndABrokenOneNot) {
    VanDaChoi v = van(0, 7, 1);
    v.cuoc = "tab\there"; // a separator in a text never splits the line
    auto back = VanDaChoi::tuDong(v.thanhDong());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->cuoc, "tab here");
    back->cuoc = v.cuoc;
    EXPECT_EQ(*back, v);

    for (const char* hong : {"", "garbage", "1\t2\t3", "x\t42\t111000\t0\t\t7\t1\t0\t0\t0\t0",
                             "1\t42\t111000\t9\t\t7\t1\t0\t0\t0\t0"}) {
        EXPECT_FALSE(VanDaChoi::tuDong(hong)) << hong;
    }
}

TEST(TongHopThongKe, CountsBySeatStreakBestRoundAndDeclarations) {
    const std::vector<VanDaChoi> cacVan = {
        van(0, 5, 0, 5),  van(0, 9, 1, 14),  van(2),    van(-1), van(0, 3, 3, 17),
        van(0, 4, 2, 21), van(0, 2, -1, 23), van(1, 6),
    };
    const TongHopThongKe th = TongHopThongKe::tu(cacVan);
    EXPECT_EQ(th.soVan, 8);
    EXPECT_EQ(th.hoa, 1);
    EXPECT_EQ(th.thang, (std::array<int, 4>{5, 1, 1, 0}));
    EXPECT_EQ(th.thua(0), 2);
    EXPECT_EQ(th.thua(3), 7);
    EXPECT_DOUBLE_EQ(th.tiLeThang(), 5.0 / 8.0);
    EXPECT_EQ(th.chuoiThangDaiNhat, 3);
    ASSERT_TRUE(th.vanHay);
    EXPECT_EQ(th.vanHay->diem, 9);
    EXPECT_EQ(th.ketQuaXuong, (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(th.xuongBiPhat, 1);
    EXPECT_EQ(th.diemGanDay, (std::vector<int>{5, 14, 0, 0, 17, 21, 23, 0}));
}

TEST(TongHopThongKe, ThePlotKeepsTheLastHundredRounds) {
    std::vector<VanDaChoi> cacVan;
    for (int i = 0; i < 130; ++i) {
        cacVan.push_back(van(1, 0, -1, i));
    }
    const TongHopThongKe th = TongHopThongKe::tu(cacVan);
    ASSERT_EQ(th.diemGanDay.size(), 100u);
    EXPECT_EQ(th.diemGanDay.front(), 30);
    EXPECT_EQ(th.diemGanDay.back(), 129);
    EXPECT_FALSE(th.vanHay);
    EXPECT_DOUBLE_EQ(TongHopThongKe{}.tiLeThang(), 0.0);
}

TEST(ThongKe, AnOldStoreReadsAsNoRoundsAndKeepsWhatItHad) {
    platform::MemoryStore store;
    store.setInt("key_diem_nguoi_choi", 12);
    ThongKe thongKe(store);
    EXPECT_EQ(thongKe.tongHop().soVan, 0);
    ASSERT_TRUE(thongKe.ghi(van(0, 4)));
    EXPECT_EQ(thongKe.tongHop().soVan, 1);
    EXPECT_EQ(store.getInt("key_diem_nguoi_choi", 0), 12);
}

TEST(ThongKe, AStoreFileFromBeforeTheStatisticsKeepsItsScoresAndGainsThem) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("chan-thongke-store-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    platform::MemoryLog log;
    {
        auto cu = platform::SqliteStore::open(dir, log);
        cu->setInt("key_diem_nguoi_choi", -7);
        cu->setInt("key_ga", 0);
    }
    {
        auto store = platform::SqliteStore::open(dir, log);
        ThongKe thongKe(*store);
        EXPECT_EQ(thongKe.tongHop().soVan, 0);
        ASSERT_TRUE(thongKe.ghi(van(2, 3)));
    }
    auto store = platform::SqliteStore::open(dir, log);
    EXPECT_EQ(store->getInt("key_diem_nguoi_choi", 0), -7);
    EXPECT_EQ(store->getInt("key_ga", 1), 0);
    const std::vector<VanDaChoi> cacVan = ThongKe(*store).cacVan();
    ASSERT_EQ(cacVan.size(), 1u);
    EXPECT_EQ(cacVan[0], van(2, 3));
    EXPECT_TRUE(log.errors().empty());
    store.reset();
    fs::remove_all(dir);
}

TEST(ThongKe, ResetForgetsTheRoundsSoFarAndADamagedLineIsCountedNotFatal) {
    platform::MemoryStore store;
    ThongKe thongKe(store);
    thongKe.ghi(van(0));
    thongKe.ghi(van(1));
    ASSERT_TRUE(thongKe.xoa());
    EXPECT_EQ(thongKe.tongHop().soVan, 0);
    thongKe.ghi(van(2));
    store.setText(std::string(ThongKe::KEY_VAN) + "2", "not a round");
    thongKe.ghi(van(3));
    const TongHopThongKe th = thongKe.tongHop();
    EXPECT_EQ(th.soVan, 1);
    EXPECT_EQ(th.thang[3], 1);
    EXPECT_EQ(th.dongHong, 1);
}

} // namespace
} // namespace chan

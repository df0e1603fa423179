// A seeded `chan sim` run on a data directory keeps every round it played in the statistics,
// and the statistics agree with its summary.

#include "app/App.h"
#include "platform/MemoryLog.h"
#include "platform/SqliteStore.h"
#include "shell/ThongKe.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

long so(const std::string& json, const std::string& object, const std::string& name) {
    std::smatch m;
    const std::regex re("\"" + object + "\":\\{[^}]*\"" + name + "\":(-?[0-9]+)");
    if (!std::regex_search(json, m, re)) {
        ADD_FAILURE() << object << "/" << name << " not in " << json;
        return -1;
    }
    return std::stol(m[1]);
}

TEST(ThongKeSim, EveryRoundOfASeededRunIsKeptAsItsSummarySays) {
    const fs::path dir =
        fs::temp_directory_path() / ("chan-thongke-sim-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    constexpr int SO_VAN = 60;
    const std::vector<std::string> args = {"sim",  "--rounds",   std::to_string(SO_VAN), "--seed",
                                           "2024", "--data-dir", dir.string(),           "--json"};
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(chan::runApp(views, out, err), 0) << err.str();
    const std::string json = out.str();
    std::smatch draws;
    ASSERT_TRUE(std::regex_search(json, draws, std::regex("\"draws\":([0-9]+)"))) << json;

    platform::MemoryLog log;
    const auto store = platform::SqliteStore::open(dir, log);
    const chan::TongHopThongKe th = chan::ThongKe(*store).tongHop();
    EXPECT_EQ(th.soVan, SO_VAN);
    EXPECT_EQ(th.dongHong, 0);
    EXPECT_EQ(th.hoa, std::stol(draws[1]));
    const char* ten[] = {"Bạn", "Chánh Tổng", "Tri Huyện", "Lý Trưởng"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(th.thang[static_cast<std::size_t>(i)], so(json, "wins", ten[i])) << ten[i];
    }
    EXPECT_EQ(th.ketQuaXuong[0], so(json, "declarations", "right"));
    EXPECT_EQ(th.ketQuaXuong[1], so(json, "declarations", "short"));
    EXPECT_EQ(th.ketQuaXuong[2], so(json, "declarations", "wrong"));
    EXPECT_EQ(th.ketQuaXuong[3], so(json, "declarations", "excess"));
    // The last round's scores are the ones the run left in the store.
    const std::vector<chan::VanDaChoi> cacVan = chan::ThongKe(*store).cacVan();
    ASSERT_FALSE(cacVan.empty());
    EXPECT_EQ(cacVan.back().diemSau[0], so(json, "stored_scores", "Bạn"));
    EXPECT_EQ(cacVan.back().diemSau[2], so(json, "stored_scores", "Tri Huyện"));
    EXPECT_EQ(cacVan.back().tuyChon, "111001") << "quick play on for the run";
    fs::remove_all(dir);
}

} // namespace

// The statistics plate and its reset; the deal-number keypad of the lobby.

#include "shell/BangThongKe.h"

#include "platform/Label.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"
#include "shell/NhapSoBan.h"

#include <gtest/gtest.h>

namespace chan {
namespace {

VanDaChoi van(int nguoiThang, int diem, int diemBan) {
    VanDaChoi v;
    v.soBan = 77;
    v.tuyChon = "111000";
    v.nguoiThang = nguoiThang;
    v.diem = diem;
    v.ketQuaXuong = nguoiThang == 0 ? 0 : -1;
    v.diemSau = {diemBan, 0, 0, 0};
    return v;
}

TEST(BangThongKe, SaysWhatTheRoundsAddUpTo) {
    TongHopThongKe th = TongHopThongKe::tu({van(0, 6, 6), van(1, 4, 6), van(-1, 0, 6)});
    const std::vector<std::string> dong = BangThongKe::cacDong(th);
    const std::vector<std::string> mong = {
        "Số ván đã chơi: 3, hòa 1",
        "Bạn: thắng 1, hòa 1, thua 1",
        "Chánh Tổng: thắng 1, hòa 1, thua 1",
        "Tri Huyện: thắng 0, hòa 1, thua 2",
        "Lý Trưởng: thắng 0, hòa 1, thua 2",
        "Tỉ lệ thắng của bạn: 33%",
        "Ván hay nhất: +6 điểm, ván số 77",
        "Chuỗi thắng dài nhất: 1 ván",
        "Xướng đúng 1, thiếu 0, sai 0, thừa 0, bị phạt 0",
    };
    EXPECT_EQ(dong, mong);
    EXPECT_EQ(BangThongKe::cacDong(TongHopThongKe{}),
              std::vector<std::string>{std::string(BangThongKe::CHUA_CO_VAN)});
}

TEST(BangThongKe, ResetAsksFirstAndOnlyAYesForgets) {
    platform::MemoryStore store;
    ThongKe thongKe(store);
    for (int i = 0; i < 5; ++i) {
        thongKe.ghi(van(i % 2, 3, i));
    }
    platform::Scene scene;
    BangThongKe bang(scene.root(), thongKe);
    bang.mo();
    EXPECT_EQ(bang.tongHop().soVan, 5);
    EXPECT_NE(bang.goc->findChild("noiDung")->findChild("bieuDo"), nullptr);

    scene.tap(bang.btXoa->worldPosition());
    ASSERT_TRUE(bang.xacNhan().isShown());
    EXPECT_EQ(bang.xacNhan().cauHoi(), BangThongKe::HOI_XOA);
    scene.tap(bang.xacNhan().btKhong->worldPosition());
    EXPECT_EQ(ThongKe(store).tongHop().soVan, 5);

    scene.tap(bang.btXoa->worldPosition());
    scene.tap(bang.xacNhan().btCo->worldPosition());
    EXPECT_EQ(ThongKe(store).tongHop().soVan, 0);
    EXPECT_EQ(bang.tongHop().soVan, 0) << "the plate shows the empty statistics at once";
    const auto* dong = bang.goc->findChild("noiDung")->findChild<platform::Label>("dong0");
    ASSERT_NE(dong, nullptr);
    EXPECT_EQ(dong->text(), BangThongKe::CHUA_CO_VAN);
}

TEST(NhapSoBan, ReadsOnlyDealNumbers) {
    struct Case {
        const char* text;
        std::optional<std::uint64_t> so;
    };
    const Case cases[] = {{"1", 1},
                          {"519528068", 519528068},
                          {"999999999", 999999999},
                          {"0", std::nullopt},
                          {"1000000000", std::nullopt},
                          {"", std::nullopt},
                          {"12a", std::nullopt},
                          {"-5", std::nullopt},
                          {"99999999999999999999999", std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(NhapSoBan::docSo(c.text), c.so) << c.text;
    }
}

TEST(NhapSoBan, KeysTypeTheNumberAndReturnPlaysIt) {
    platform::Scene scene;
    std::vector<std::uint64_t> choi;
    NhapSoBan nhap(scene.root(), [&](std::uint64_t so) { choi.push_back(so); });
    EXPECT_FALSE(scene.pressKey("4")) << "the keypad takes no key while closed";
    nhap.mo();
    for (const char* phim : {"0", "4", "2", "7", "Backspace", "1"}) {
        scene.pressKey(phim);
    }
    EXPECT_EQ(nhap.daGo(), "421") << "no leading zero; the last digit rubbed out";
    EXPECT_EQ(nhap.lblSo->text(), "421");
    scene.pressKey("Return");
    EXPECT_EQ(choi, std::vector<std::uint64_t>{421});
    EXPECT_FALSE(nhap.isShown());

    nhap.mo();
    scene.pressKey("Return"); // nothing typed: says why and plays nothing
    EXPECT_TRUE(nhap.isShown());
    EXPECT_EQ(choi.size(), 1u);
    EXPECT_EQ(nhap.lblSo->text().rfind(NhapSoBan::SO_KHONG_HOP_LE, 0), 0u);
}

} // namespace
} // namespace chan

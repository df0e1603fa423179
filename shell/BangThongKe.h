#pragma once

#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "shell/HopXacNhan.h"
#include "shell/ThongKe.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace chan {

// The statistics plate: rounds played, won, drawn and lost by seat, the human's win rate, best
// round and longest winning streak, how his declarations were judged, and his score over the
// last rounds as a small bar plot; a reset that asks first.
class BangThongKe {
public:
    static constexpr std::string_view TEN = "ThongKe";
    static constexpr std::string_view TIEU_DE = "Thống kê";
    static constexpr std::string_view CHU_DONG = "Đóng";
    static constexpr std::string_view CHU_XOA = "Xóa thống kê";
    static constexpr std::string_view HOI_XOA = "Xóa toàn bộ thống kê? Không lấy lại được.";
    static constexpr std::string_view CHU_XOA_HAN = "Xóa";
    static constexpr std::string_view CHU_GIU = "Giữ lại";
    static constexpr std::string_view CHUA_CO_VAN = "Chưa có ván nào. Vào bàn chơi một ván nhé!";
    static constexpr int DEPTH = 7000;
    static constexpr float RONG = 1160.0f;
    static constexpr float CAO = 660.0f;
    // The plot's box, centred at VI_TRI_BIEU_DO.
    static constexpr float RONG_BIEU_DO = 440.0f;
    static constexpr float CAO_BIEU_DO = 260.0f;
    static constexpr float X_BIEU_DO = 300.0f;
    static constexpr float Y_BIEU_DO = 40.0f;

    // Builds the plate under `cha`, hidden. The store must outlive it.
    BangThongKe(platform::Node& cha, ThongKe thongKe);
    ~BangThongKe();
    BangThongKe(const BangThongKe&) = delete;
    BangThongKe& operator=(const BangThongKe&) = delete;

    // Reads the statistics afresh and shows them.
    void mo();
    void dong();
    bool isShown() const { return goc && goc->isShown(); }
    // The reset button: asks, and forgets every round only on a yes.
    void onClickXoa();

    // The lines of text shown, in order (for the plate and its tests).
    static std::vector<std::string> cacDong(const TongHopThongKe& th);

    HopXacNhan& xacNhan() { return *xacNhan_; }
    const TongHopThongKe& tongHop() const { return tongHop_; }

    platform::Ref<platform::Node> goc;
    platform::Ref<platform::Button> nen;
    platform::Ref<platform::Button> btDong;
    platform::Ref<platform::Button> btXoa;

private:
    void veLai();
    void veBieuDo(platform::Node& cha);

    ThongKe thongKe_;
    TongHopThongKe tongHop_;
    platform::Ref<platform::Node> noiDung_;
    std::unique_ptr<HopXacNhan> xacNhan_;
};

} // namespace chan

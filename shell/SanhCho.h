#pragma once

#include "platform/Actor.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/Services.h"
#include "platform/Sprite.h"
#include "shell/BangThongKe.h"
#include "shell/HuongDan.h"
#include "shell/NhapSoBan.h"
#include "shell/QuangCao.h"
#include "widgets/ThongBao.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace chan {

// The lobby, the first screen: applies the stored sound option, shows a top banner when the
// advert settings ask for it, opens the table and quits on a double press of its exit button
// (or of back). The class also holds the advert settings the rest of the app reads; they are
// fixed for the run.
class SanhCho : public platform::Actor {
public:
    static constexpr std::string_view MAN_HINH = "MainMenu";
    static constexpr std::string_view PHONG_CHOI = "PhongChoi";

    // Advert settings, with their values for this release. Only so_lan_hien_quancao,
    // hien_banner_ngoai, hien_banner_trong and isLoadXml are read.
    static constexpr bool isHoiDangNhapBangXepHang = false;
    static constexpr bool isLoadXml = false;
    static constexpr int tlh_admod = 7;
    static constexpr int tlh_fan = 0;
    static constexpr int tlh_mang_thu_ba = 3;
    static constexpr int che_do_hien_quancao = 1;
    static constexpr int so_lan_hien_quancao = 1;
    static constexpr int hien_banner_ngoai = 1;
    static constexpr int hien_banner_trong = 0;
    static constexpr std::string_view rate = "Bình chọn";
    static constexpr int chon_quan_cao = 0;
    static constexpr int chon_quan_cao_end_game = 0;
    static constexpr int chon_quan_cao_banner = 0;
    static constexpr int smask_banner = 0;

    // The exit arms for THOI_GIAN_THOAT seconds; its toast stays up for less.
    static constexpr std::string_view HUY_THOAT = "huyThoat";
    static constexpr double THOI_GIAN_THOAT = 3.0;
    static constexpr double THOI_GIAN_BAO_THOAT = 2.0;
    static constexpr std::string_view NHAN_LAI_DE_THOAT = "Bạn nhấn lại để thoát";

    static constexpr std::string_view TIEU_DE = "Chắn";
    static constexpr std::string_view CHU_CHOI = "Chơi";
    static constexpr std::string_view CHU_THOAT = "Thoát";
    static constexpr std::string_view CHU_HUONG_DAN = "Hướng dẫn";
    static constexpr std::string_view CHU_THONG_KE = "Thống kê";
    static constexpr std::string_view CHU_CHOI_LAI = "Chơi lại ván số";

    // Builds the lobby under `goc`; batDau() opens it.
    SanhCho(platform::Services& services, QuangCao& quangCao, platform::Node& goc);
    ~SanhCho() override;
    SanhCho(const SanhCho&) = delete;
    SanhCho& operator=(const SanhCho&) = delete;

    // When the lobby starts: the sound volume from the stored option, then the top banner.
    void batDau();

    void onClickThoat();
    void huyThoat();
    // The play button: hides the banner, then opens the table.
    void choiTiepClick();
    void huyChoiLai();
    // The back key: closes what is open over the lobby (the rules, the statistics, a question),
    // else the exit button.
    void onBack();
    void onClickHuongDan();
    void onClickThongKe();
    void onClickChoiLai();
    // Opens the table on the deal of that number.
    void choiLai(std::uint64_t soBan);
    // Told the number of the deal to open before the table is loaded (the screens keep it).
    std::function<void(std::uint64_t soBan)> khiChoiLai;
    // The remote advert configuration's reader: it changes no setting.
    static void readXml(std::string_view strXml);
    void loginGoogle() {}
    void showLeadBoad() {}

    std::unique_ptr<ThongBao> thongBao;
    bool bThoat = false;
    bool bChoiMoi = false;
    bool bChoiPhom = false;
    platform::Ref<platform::Label> textDebug;
    platform::Ref<platform::Node> topBanner;

    platform::Ref<platform::Sprite> nen;
    platform::Ref<platform::Label> lblDiem;
    platform::Ref<platform::Button> btChoi;
    platform::Ref<platform::Button> btThoat;
    platform::Ref<platform::Button> btHuongDan;
    platform::Ref<platform::Button> btThongKe;
    platform::Ref<platform::Button> btChoiLai;

    HuongDan& huongDan() { return *huongDan_; }
    BangThongKe& bangThongKe() { return *bangThongKe_; }
    NhapSoBan& nhapSoBan() { return *nhapSoBan_; }

private:
    platform::Services& services_;
    QuangCao& quangCao_;
    platform::Ref<platform::Node> goc_;
    std::unique_ptr<HuongDan> huongDan_;
    std::unique_ptr<BangThongKe> bangThongKe_;
    std::unique_ptr<NhapSoBan> nhapSoBan_;
};

} // namespace chan

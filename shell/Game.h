#pragma once

#include "human/KetThucVan.h"
#include "platform/Actor.h"
#include "platform/Button.h"
#include "platform/Http.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Ref.h"
#include "platform/Services.h"
#include "shell/BaoNuoc.h"
#include "shell/BoCucBan.h"
#include "shell/CaiDat.h"
#include "shell/ChiLuot.h"
#include "shell/DauHang.h"
#include "shell/DichVuManHinh.h"
#include "shell/GoiY.h"
#include "shell/HopXacNhan.h"
#include "shell/HuongDan.h"
#include "shell/NhatKyVan.h"
#include "shell/ThongKe.h"
#include "shell/loadAndCacheImage.h"
#include "table/PhongChoi.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chan {

// The table screen: the table with the screen's pieces round it. On top of the table it shows
// the rule label and the pot display from the stored options, drives the turn cycle once per
// frame, leaves for the lobby on a double press of back, and carries the menu's handlers: new
// round, continue, win and give up the win, the stock, the list of winning combinations,
// settings, rating, feedback and the social page.
//
// The table starts its first round in moBan(), which the screen calls once everything is in
// place.
class Game : public PhongChoi {
public:
    static constexpr std::string_view MAN_HINH = "PhongChoi";
    static constexpr std::string_view SANH_CHO = "MainMenu";

    // The back key arms the exit for THOI_GIAN_THOAT seconds; its toast stays up for less.
    static constexpr std::string_view HUY_THOAT = "huyThoat";
    static constexpr double THOI_GIAN_THOAT = 3.0;
    static constexpr double THOI_GIAN_BAO_THOAT = 2.0;
    static constexpr std::string_view NHAN_LAI_DE_THOAT = "Bạn nhấn lại để thoát";
    static constexpr double THOI_GIAN_CHUA_TOI_LUOT = 3.0;
    static constexpr std::string_view CHUA_TOI_LUOT = "Chưa đến lượt của bạn!";
    // A settings change the store refused: the option stays as it was.
    static constexpr std::string_view KHONG_LUU_TUY_CHON = "Không lưu được tùy chọn";
    static constexpr double THOI_GIAN_KHONG_LUU = 3.0;
    // What the interstitial requests say.
    static constexpr std::string_view QC_THOAT = "Thoat";
    static constexpr std::string_view QC_VAN_MOI = "vanmoi";

    // The questions asked before a round in progress is lost, with their answers.
    static constexpr std::string_view HOI_VAN_MOI = "Ván đang chơi sẽ bị bỏ. Chia ván mới?";
    static constexpr std::string_view HOI_THOAT = "Ván đang chơi sẽ bị bỏ. Thoát trò chơi?";
    static constexpr std::string_view HOI_ROI_BAN = "Bạn chưa xướng xong. Rời bàn, bỏ ván này?";
    static constexpr std::string_view CHU_VAN_MOI = "Ván mới";
    static constexpr std::string_view CHU_THOAT_GAME = "Thoát";
    static constexpr std::string_view CHU_ROI_BAN = "Rời bàn";
    static constexpr std::string_view CHU_CHOI_TIEP = "Chơi tiếp";
    static constexpr std::string_view CHU_XUONG_TIEP = "Xướng tiếp";
    // The number of the deal, shown on the table.
    static constexpr std::string_view CHU_SO_BAN = "Ván số ";
    static constexpr std::string_view CHU_VAN_THU = ", ván thứ ";
    // Where the promotion tiles stand: along the top edge, right of the top seat's rows.
    static constexpr platform::Vec2 VI_TRI_QUANG_CAO_1{220.0f, 300.0f};
    static constexpr platform::Vec2 VI_TRI_QUANG_CAO_2{360.0f, 300.0f};

    // When true, the stock could be viewed at any time (a developer switch).
    static constexpr bool isDebug = false;

    // The screen's creation step: the table with its seats (three computers and the human)
    // under `cha`, the layout, the round-end panel and the settings panel; the advert requests
    // wired; the rule label and the pot display set. randomBoBai: the deck's own generator.
    Game(platform::Services& services, DichVuManHinh dichVuManHinh,
         platform::RandomSource& randomBoBai, platform::Node& cha);
    ~Game() override;

    void setUpGame();
    // The per-frame check of the table (a requested turn starts DoiDanh unless a return discard
    // is owed or the round is held), and the score labels kept in step.
    void onFrame() override;

    // --- Handlers of the screen's buttons -------------------------------------------------------
    // The "Thoát" button: closes the question or the rules when open, else counts toward
    // leaving the table.
    void onClickBack();
    // The back key (Escape): closes the topmost open panel (the question, the rules, the
    // settings, the winning combinations) first; with none open it is the "Thoát" button.
    void phimBack();
    void huyThoat();
    // A new round, only in the human's turn.
    void onClickNew();
    // The start buttons' new round.
    void onClickVanMoi();
    void _choitiep();
    // The stock, over the round-end scores only (or with isDebug).
    void onClickXemNoc();
    void onClickDsCuoc();
    void onClickAnDsCuoc();
    void onClickCaiDat();
    void onClickBinhChon();
    void onClickGopY();
    void onFeed();
    void onClickChoNgoi() {}
    void showLeadBoad() {}

    // --- Desktop habits --------------------------------------------------------------------------
    // A round is in progress: not over, or over but the human's declaration still waits.
    bool dangChoiVan() const;
    // Ctrl+N: a new round now, after asking when one is in progress.
    void phimVanMoi();
    // Ctrl+Q and closing the window: quits, after asking when a round is in progress; asked a
    // second time while the question is up, it quits.
    void yeuCauThoat();
    // The number of this table's deals (the seed its deck and random sources started from):
    // shown on the table and kept with every round.
    void datSoBan(std::uint64_t soBan);
    std::uint64_t soBan() const { return soBan_; }
    // The clock the statistics stamp rounds with (seconds since 1970); the system's by default.
    void datDongHo(std::function<std::int64_t()> dongHo) { dongHo_ = std::move(dongHo); }
    // The remote advert configuration: waits for the download, then logs the text and hands it
    // to the lobby's reader, or logs the error.
    platform::Sequence WaitForRequest(std::shared_ptr<const platform::HttpResult> download);

    // The table's advert requests.
    void Game_HienQuanCao(const std::string& msg);
    void Game_LoadQuanCao();

    // --- Pieces
    // -----------------------------------------------------------------------------------
    int dem = 0;
    platform::Ref<platform::Node> goDsCuoc;
    platform::Ref<platform::Node> goDung;
    platform::Ref<platform::Node> goKhongDung;
    platform::Ref<platform::Node> goGa;
    platform::Ref<platform::Node> goCaidat;

    // The two promotion tiles, hidden until given content.
    loadAndCacheImage& quancao1() { return *quancao1_; }
    loadAndCacheImage& quancao2() { return *quancao2_; }

    BoCucBan& boCuc() { return boCuc_; }
    CaiDat& caiDat() { return *caiDat_; }
    HopXacNhan& xacNhan() { return *xacNhan_; }
    HuongDan& huongDan() { return *huongDan_; }
    void onClickHuongDan();
    void onClickNhatKy();
    ThongKe& thongKe() { return thongKe_; }
    // Who did what, whose turn, the hint (presentation only).
    BaoNuoc& baoNuoc() { return *baoNuoc_; }
    NhatKyVan& nhatKy() { return *nhatKy_; }
    ChiLuot& chiLuot() { return *chiLuot_; }
    DauHang& dauHang() { return *dauHang_; }
    GoiY& goiY() { return *goiY_; }
    platform::Ref<platform::Label> lblSoBan;
    KetThucVan& ketThucVan() { return *ketThucVan_; }
    const DichVuManHinh& dichVuManHinh() const { return dichVuManHinh_; }

    // The draw sequence's hook: a drawn round is kept in the statistics.
    void AnalyticsEvent(std::string_view name, std::string_view sevent) override;

private:
    void ganNut();
    void ganPhim();
    // The human's fan, or null (a table without the human's own seat).
    DanhSachQuat* quatNguoiChoi() const;
    void chiaVanMoi();
    void roiBan();
    // Keeps the settled round (at the next frame, once every score of it is paid).
    void henGhiVan(std::optional<KetQuaVan> ketQua);
    void ghiVan();
    void hienSoBan();
    // A move of the round: said beside its seat and written in the log.
    void ngheNuoc(const SuKienVan& suKien);
    void ghiNuoc(int cho, std::string chu, const std::vector<const Card*>& bai);
    // The win and the drawn round, which the round reports only by its state.
    void theoKetThuc();
    void ghiHoa();
    // Opens a link of the menu, or says that its address is not set.
    void moLienKet(const std::string& lienKet);

    // Starts the remote advert configuration's download, when its address is set.
    void taiCauHinh();

    platform::Screens& screens_;
    platform::Http& http_;
    DichVuManHinh dichVuManHinh_;
    BoCucBan boCuc_;
    // The screen's own timers, apart from the table's calls (which every round cancels).
    platform::Actor henGio_;
    std::unique_ptr<KetThucVan> ketThucVan_;
    std::unique_ptr<CaiDat> caiDat_;
    std::unique_ptr<HopXacNhan> xacNhan_;
    std::unique_ptr<HuongDan> huongDan_;
    ThongKe thongKe_;
    std::function<std::int64_t()> dongHo_;
    std::uint64_t soBan_ = 0;
    // The round whose settlement waits for the next frame, and the last one kept.
    bool choGhi_ = false;
    std::optional<KetQuaVan> ketQuaCho_;
    int vanDaGhi_ = 0;
    int soVanDaHien_ = -1;
    std::unique_ptr<loadAndCacheImage> quancao1_;
    std::unique_ptr<loadAndCacheImage> quancao2_;
    std::unique_ptr<BaoNuoc> baoNuoc_;
    std::unique_ptr<NhatKyVan> nhatKy_;
    std::unique_ptr<ChiLuot> chiLuot_;
    std::unique_ptr<DauHang> dauHang_;
    std::unique_ptr<GoiY> goiY_;
    int ngheNuoc_ = 0;
    // The round whose log was started, and the last one whose end was said.
    int vanNhatKy_ = -1;
    int vanDaBaoKetThuc_ = -1;
};

} // namespace chan

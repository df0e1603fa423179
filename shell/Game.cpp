/*
 * Runs the table screen on top of PhongChoi: it builds the panels, marks, buttons and keys round
 * the table, then follows the rounds. Events of the round arrive in ngheNuoc and go to the move
 * log and the announcements, while onFrame refreshes the marks and catches what the events did not
 * report. A finished round is only noted by henGhiVan and written to the statistics by ghiVan in a
 * later step of onFrame. Several fields hold the number of the round last handled, so that a win,
 * a draw or a record is taken once per round. The panels hang from the table's nodes, so the
 * destructor first silences sequences and listeners, then drops them.
 */
#include "shell/Game.h"

#include "computer/May.h"
#include "human/NguoiChoi.h"
#include "platform/Scene.h"
#include "shell/LienKet.h"
#include "shell/LoiNuoc.h"
#include "shell/SanhCho.h"
#include "widgets/HangSo.h"

#include <chrono>
#include <utility>

namespace chan {

namespace {

// The desktop's keys of the table, with no button of their own.
constexpr const char* PHIM[] = {"Ctrl+N", "Ctrl+Q", "Left", "Right", "Up", "Space", "Down"};

// Filled by position, so the order here must follow that of DichVuBan.
DichVuBan dichVuBan(platform::Services& s, platform::RandomSource& randomBoBai) {
    return DichVuBan{s.scheduler, s.store, s.random, randomBoBai, s.log, s.sound, s.vibration};
}

// Seat 0 is the human and the others are May. ghiVan counts on this when it keeps ketQuaXuong for
// a win at seat 0 alone.
std::unique_ptr<ChoNgoi> taoChoNgoi(PhongChoi& ban, platform::Node& cho, int viTri) {
    if (viTri == 0) {
        return std::make_unique<NguoiChoi>(ban, cho);
    }
    return std::make_unique<May>(ban, cho);
}

} // namespace

// The seat factory is a free function, as it is handed to the base before any member of Game
// exists. The body may use goc, lblLuat and the other table fields because the base is complete by
// then.
Game::Game(platform::Services& services, DichVuManHinh dichVuManHinh,
           platform::RandomSource& randomBoBai, platform::Node& cha)
    : PhongChoi(dichVuBan(services, randomBoBai), cha, &taoChoNgoi), screens_(services.screens),
      http_(services.http), dichVuManHinh_(dichVuManHinh), boCuc_(*this),
      henGio_(services.scheduler), thongKe_(services.store) {
    // The round-end panel goes over the table's pieces; it must go before the table does.
    ketThucVan_ =
        std::make_unique<KetThucVan>(*this, KetThucVan::tao(*goc, services.log),
                                     dichVuManHinh_.bangXepHang, dichVuManHinh_.quangCao.adverts());
    // Copied as the flag stands now, before taiCauHinh below starts its fetch.
    ketThucVan_->hienBannerTrong = SanhCho::hien_banner_trong == 1;
    ketThucVan_->isDebug = isDebug;
    ketThucVan_->batDau(screens_.width(), screens_.height());
    endGame = ketThucVan_.get();

    // These fields are filled before CaiDat is built, since its constructor takes goGa; boCuc_ in
    // turn gets the finished CaiDat through datCaiDat.
    goGa = boCuc_.goGa;
    goDsCuoc = boCuc_.goDsCuoc;
    caiDat_ = std::make_unique<CaiDat>(*goc, services.store, services.sound, services.log, goGa,
                                       lblLuat, [this] { dichVuManHinh_.quangCao.anBanner(); });
    goCaidat = caiDat_->goc();
    caiDat_->khiKhongLuu(
        [this] { thongBao->hienThongBao(KHONG_LUU_TUY_CHON, THOI_GIAN_KHONG_LUU); });
    boCuc_.datCaiDat(*caiDat_);
    const loadAndCacheImage::DichVu dichVuO{services.scheduler,
                                            services.store,
                                            services.http,
                                            services.images,
                                            services.random,
                                            services.log,
                                            dichVuManHinh_.moLienKet,
                                            dichVuManHinh_.quangCao.boNhoAnh()};
    quancao1_ = std::make_unique<loadAndCacheImage>(dichVuO, *goc, "quancao1", BoCucBan::DEPTH_NUT);
    quancao1_->nut->setPosition(VI_TRI_QUANG_CAO_1);
    quancao2_ = std::make_unique<loadAndCacheImage>(dichVuO, *goc, "quancao2", BoCucBan::DEPTH_NUT);
    quancao2_->nut->setPosition(VI_TRI_QUANG_CAO_2);
    // The written game gives the tiles no content; the advert network may name a promotion.
    if (const auto khuyenMai = dichVuManHinh_.quangCao.adverts().promotion()) {
        quancao1_->setInfo(khuyenMai->picture, khuyenMai->link, khuyenMai->text);
    }
    apDungManHinh(screens_.width(), screens_.height());
    ganNut();
    ketThucVan_->khiXongVan = [this](const KetQuaVan& ketQua) { henGhiVan(ketQua); };
    // Made empty: hienSoBan writes it once datSoBan has given a number other than 0.
    auto& soBan = boCuc_.taoNhan(*goc, "lblSoBan", "", {0.0f, BoCucBan::CAO / 2.0f - 22.0f}, 18,
                                 BoCucBan::DEPTH_BIEN);
    soBan.setColour(BoCucBan::VANG);
    lblSoBan = soBan;
    huongDan_ = std::make_unique<HuongDan>(*goc);
    xacNhan_ = std::make_unique<HopXacNhan>(*goc);
    baoNuoc_ = std::make_unique<BaoNuoc>(services.scheduler, *this);
    nhatKy_ = std::make_unique<NhatKyVan>(*goc);
    chiLuot_ = std::make_unique<ChiLuot>(*this);
    dauHang_ = std::make_unique<DauHang>(*this);
    goiY_ = std::make_unique<GoiY>(*this, tuyChon(HangSo::KEY_GOI_Y, HangSo::MAC_DINH_GOI_Y));
    caiDat_->khiDoiGoiY([this](int bat) { goiY_->datBat(bat == 1); });
    // Subscribed only after dauHang_, nhatKy_ and baoNuoc_ exist, as ngheNuoc and ghiNuoc use them
    // without a check. The id is kept for the destructor.
    ngheNuoc_ = van.nghe([this](const SuKienVan& suKien) { ngheNuoc(suKien); });
    ganPhim();

    // The table screen's own opening steps, before the table's first round.
    dem = 0;
    dichVuManHinh_.quangCao.moBan();
    dichVuManHinh_.quangCao.anBanner();
    themHienQuanCao([this](const std::string& msg) { Game_HienQuanCao(msg); });
    themLoadQuanCao([this] { Game_LoadQuanCao(); });
    setUpGame();
    // The lobby's isLoadXml is never set: the configuration is fetched at every opening.
    if (!SanhCho::isLoadXml) {
        taiCauHinh();
    }
}

// Starts the download and returns at once; the answer is read later in WaitForRequest. With no
// address set the lobby's values stay as they are.
void Game::taiCauHinh() {
    const std::string& diaChi = dichVuManHinh_.lienKet.cauHinhQuangCao;
    if (diaChi.empty()) {
        dichVu.log.info("advert configuration: no address set; nothing fetched");
        return;
    }
    // On the screen's own actor: the table stops its sequences between rounds.
    henGio_.start(WaitForRequest(http_.start(diaChi, platform::Http::Kind::Document)));
}

// The shared result is taken by value, so the sequence holds it for as long as it waits. An error
// ends it before readXml, so a failed download changes none of the lobby's values.
platform::Sequence Game::WaitForRequest(std::shared_ptr<const platform::HttpResult> download) {
    co_await platform::Actor::until(platform::finished(download));
    if (!download->error.empty()) {
        dichVu.log.error("advert configuration: " + download->error);
        co_return;
    }
    dichVu.log.info("advert configuration: " + download->body);
    SanhCho::readXml(download->body);
}

Game::~Game() {
    // The table's sequences may reach the panels below; none may resume while they go.
    stopAllSequences();
    cancelAll();
    // The listener goes before the objects it calls: an event heard after the resets below would
    // reach a null dauHang_.
    van.boNghe(ngheNuoc_);
    goiY_.reset();
    dauHang_.reset();
    chiLuot_.reset();
    nhatKy_.reset();
    baoNuoc_.reset();
    if (platform::Scene* scene = goc ? goc->scene() : nullptr) {
        // The bound calls capture this, so each key is given an empty one before the screen is
        // gone. A key added to PHIM is released here without further change.
        for (const char* phim : PHIM) {
            scene->setShortcut(phim, {});
        }
    }
    xacNhan_.reset();
    huongDan_.reset();
    quancao1_.reset();
    quancao2_.reset();
    caiDat_.reset();
    ketThucVan_.reset();
}

// A button that the layout did not make is skipped. The lambda copies the handler, because the
// array gan is gone when this method returns.
void Game::ganNut() {
    struct Gan {
        const platform::Ref<platform::Button>& nut;
        void (Game::*handler)();
    };
    const Gan gan[] = {
        {btDsCuoc, &Game::onClickDsCuoc},
        {boCuc_.btThoat, &Game::onClickBack},
        {boCuc_.btMoi, &Game::onClickNew},
        {boCuc_.btCaiDat, &Game::onClickCaiDat},
        {boCuc_.btHuongDan, &Game::onClickHuongDan},
        {boCuc_.btNhatKy, &Game::onClickNhatKy},
        {boCuc_.btVanMoi, &Game::onClickVanMoi},
        {boCuc_.btXemNoc, &Game::onClickXemNoc},
        {boCuc_.btDongDsCuoc, &Game::onClickAnDsCuoc},
        {boCuc_.btBinhChon, &Game::onClickBinhChon},
        {boCuc_.btGopY, &Game::onClickGopY},
        {boCuc_.btTrangMang, &Game::onFeed},
    };
    for (const Gan& g : gan) {
        if (g.nut) {
            g.nut->setOnClick([this, handler = g.handler] { (this->*handler)(); });
        }
    }
}

void Game::ganPhim() {
    platform::Scene* scene = goc ? goc->scene() : nullptr;
    if (!scene) {
        return;
    }
    // The indices follow the order of PHIM, so moving an entry there binds its action to another
    // key.
    scene->setShortcut(PHIM[0], [this] { phimVanMoi(); });
    scene->setShortcut(PHIM[1], [this] { yeuCauThoat(); });
    // The fan by the keyboard: a focus that the arrows move along, Up or Space raise and
    // Down drops. A button bound to the same key (the rules' scrolling) goes first.
    auto quat = [this](std::function<void(DanhSachQuat&)> phim) {
        // The fan is looked up at each press and not at binding, so a key pressed while there is
        // none does nothing.
        return [this, phim = std::move(phim)] {
            if (DanhSachQuat* q = quatNguoiChoi()) {
                phim(*q);
            }
        };
    };
    scene->setShortcut(PHIM[2], quat([](DanhSachQuat& q) { q.diTieuDiem(-1); }));
    scene->setShortcut(PHIM[3], quat([](DanhSachQuat& q) { q.diTieuDiem(1); }));
    scene->setShortcut(PHIM[4], quat([](DanhSachQuat& q) { q.nangTieuDiem(); }));
    scene->setShortcut(PHIM[5], quat([](DanhSachQuat& q) { q.nangTieuDiem(); }));
    scene->setShortcut(PHIM[6], quat([](DanhSachQuat& q) { q.haTieuDiem(); }));
}

// Null when the player's seat is not a NguoiChoi or has no fan; callers must check.
DanhSachQuat* Game::quatNguoiChoi() const {
    auto* human = dynamic_cast<NguoiChoi*>(&nguoiChoi());
    return human ? human->dsBaiTay.get() : nullptr;
}

// Brings the rules' text and the goGa node in line with the stored options, with HangSo's default
// handed along for the second.
void Game::setUpGame() {
    if (lblLuat) {
        lblLuat->setText(CaiDat::chuLuat(dichVu.store));
    }
    if (goGa) {
        goGa->setShown(tuyChon(HangSo::KEY_GA, HangSo::MAC_DINH_GA));
    }
}

// The base goes first, so the marks and scores show the state after its step. theoKetThuc stands
// before the marks, and the record comes last: ghiVan then reads the seats' scores outside the
// call that ended the round.
void Game::onFrame() {
    PhongChoi::onFrame();
    boCuc_.capNhatDiem();
    theoKetThuc();
    chiLuot_->capNhat();
    dauHang_->capNhat();
    goiY_->capNhat();
    if (soVanDaHien_ != soVan()) {
        hienSoBan();
    }
    if (choGhi_) {
        ghiVan();
    }
}

// --- Leaving -------------------------------------------------------------------------------------

void Game::onClickBack() {
    if (xacNhan_->isShown()) {
        xacNhan_->dong();
        return;
    }
    if (huongDan_->isShown()) {
        huongDan_->dong();
        return;
    }
    // Reached on the second press only, while bThoat is still armed. The first press falls through
    // to the message and the timer below; closing the question or the guide above arms nothing.
    if (bThoat && ketThucVan_->chonCuoc.dangXuong()) {
        // Leaving now would lose the win before it is paid. The double press is spent on the
        // question: after a no, back starts over.
        bThoat = false;
        xacNhan_->hoi(HOI_ROI_BAN, CHU_ROI_BAN, CHU_XUONG_TIEP, [this] { roiBan(); });
        return;
    }
    if (bThoat) {
        dichVuManHinh_.quangCao.showInterstitialAd(QC_THOAT);
        screens_.load(SANH_CHO);
        return;
    }
    thongBao->hienThongBao(NHAN_LAI_DE_THOAT, THOI_GIAN_BAO_THOAT);
    bThoat = true;
    // On the screen's own timer: the table cancels all of its calls at every round's start and
    // end, which would leave the exit armed for good.
    henGio_.cancel(HUY_THOAT);
    henGio_.schedule(std::string(HUY_THOAT), THOI_GIAN_THOAT, [this] { huyThoat(); });
}

// Closes one layer a press, the one on top first, and reaches the double press of onClickBack only
// when nothing is open. A new panel needs its own step here, or back would start leaving the table
// under it.
void Game::phimBack() {
    if (xacNhan_->isShown() || huongDan_->isShown()) {
        onClickBack(); // closes them
        return;
    }
    // The move log stands over the table's other panels.
    if (nhatKy_ && nhatKy_->isShown()) {
        nhatKy_->dong();
        return;
    }
    if (caiDat_->isShown()) {
        caiDat_->close();
        return;
    }
    if (goDsCuoc && goDsCuoc->isShown()) {
        onClickAnDsCuoc();
        return;
    }
    onClickBack();
}

void Game::huyThoat() {
    bThoat = false;
}

// Leaves at once, without the double press, as the player has already answered the question.
void Game::roiBan() {
    dichVuManHinh_.quangCao.showInterstitialAd(QC_THOAT);
    screens_.load(SANH_CHO);
}

void Game::onClickHuongDan() {
    huongDan_->mo();
}

void Game::onClickNhatKy() {
    nhatKy_->batTat();
}

// --- Who did what --------------------------------------------------------------------------------

void Game::ngheNuoc(const SuKienVan& suKien) {
    // Ahead of every early return, so the bars are measured again even after an event that gets no
    // line in the log.
    dauHang_->doiHang();
    // The log is emptied at the first event of a new round and not at the end of the old one, so a
    // finished round can still be read.
    if (vanNhatKy_ != soVan()) {
        vanNhatKy_ = soVan();
        nhatKy_->xoa();
    }
    if (suKien.loai == SuKienVan::Loai::Hoa) {
        ghiHoa();
        return;
    }
    // The seat indexes choNgoi just below, so an event without a valid one stops here.
    if (suKien.cho < 0 || suKien.cho >= 4) {
        return;
    }
    std::string chu = LoiNuoc::cau(suKien, choNgoi(suKien.cho).Ten);
    if (chu.empty()) {
        return;
    }
    std::vector<const Card*> bai = LoiNuoc::bai(suKien);
    if (suKien.loai == SuKienVan::Loai::U) {
        // theoKetThuc may have logged this win already; the shared round number lets the first of
        // the two through and drops the second.
        if (vanDaBaoKetThuc_ == soVan()) {
            return;
        }
        vanDaBaoKetThuc_ = soVan();
        if (van.cardU) {
            bai = {van.cardU}; // the card it won on
        }
    }
    ghiNuoc(suKien.cho, std::move(chu), bai);
}

// The cards are copied into the log's own values and null ones are left out. baoNuoc_ must get the
// text first, because the log then takes it by move.
void Game::ghiNuoc(int cho, std::string chu, const std::vector<const Card*>& bai) {
    std::vector<NhatKyVan::Bai> goc;
    for (const Card* c : bai) {
        if (c) {
            goc.push_back(NhatKyVan::Bai::cua(*c));
        }
    }
    baoNuoc_->bao(cho, chu);
    nhatKy_->them(std::move(chu), std::move(goc));
}

// Looks each frame for a win that ngheNuoc has not logged, builds the U event itself and sends it
// the same way. It waits while vanNhatKy_ differs from soVan(), since the log then still belongs
// to an earlier round and the next event would empty it.
void Game::theoKetThuc() {
    if (vanDaBaoKetThuc_ == soVan() || vanNhatKy_ != soVan()) {
        return;
    }
    if (coNguoiThang()) {
        vanDaBaoKetThuc_ = soVan();
        const SuKienVan u{.loai = SuKienVan::Loai::U,
                          .cho = van.nguoiThang,
                          .bai = van.cardU ? DsBai{van.cardU} : DsBai{}};
        ghiNuoc(u.cho, LoiNuoc::cau(u, choNgoi(u.cho).Ten), LoiNuoc::bai(u));
    }
}

// Called both for the Hoa event of the round and from AnalyticsEvent; whichever comes first writes
// the line, and the round number stops the other.
void Game::ghiHoa() {
    if (vanDaBaoKetThuc_ == soVan()) {
        return;
    }
    vanDaBaoKetThuc_ = soVan();
    nhatKy_->them(std::string(VAN_HOA));
}

// A round that is over still counts as being played while chonCuoc.dangXuong() holds, so the keys
// for a new round and for quitting ask first then too.
bool Game::dangChoiVan() const {
    return !daXongVan() || ketThucVan_->chonCuoc.dangXuong();
}

void Game::phimVanMoi() {
    if (!dangChoiVan()) {
        chiaVanMoi();
        return;
    }
    xacNhan_->hoi(HOI_VAN_MOI, CHU_VAN_MOI, CHU_CHOI_TIEP, [this] { chiaVanMoi(); });
}

// The end panel and the start buttons may still be up from the last round, as the key works
// without them, so both are taken down before the deal.
void Game::chiaVanMoi() {
    if (ketThucVan_->isShown()) {
        ketThucVan_->An();
    }
    if (cacNutBatDauGame) {
        cacNutBatDauGame->hide();
    }
    batDauChoi();
}

void Game::yeuCauThoat() {
    // Asking to quit again while the quit question is up counts as a yes. The text is compared so
    // that another open question, such as the one for a new round, is not taken for that answer.
    if (!dangChoiVan() || (xacNhan_->isShown() && xacNhan_->cauHoi() == HOI_THOAT)) {
        screens_.quit();
        return;
    }
    xacNhan_->hoi(HOI_THOAT, CHU_THOAT_GAME, CHU_CHOI_TIEP, [this] { screens_.quit(); });
}

void Game::datSoBan(std::uint64_t soBan) {
    soBan_ = soBan;
    hienSoBan();
}

void Game::hienSoBan() {
    // Set before the early return, or onFrame would call this again every frame while there is no
    // number to show.
    soVanDaHien_ = soVan();
    if (!lblSoBan || soBan_ == 0) {
        return;
    }
    // The number deals the table's first round again; a later round says which it is.
    std::string chu = std::string(CHU_SO_BAN) + std::to_string(soBan_);
    // With soBan_ 25, round 1 shows CHU_SO_BAN and 25; round 3 adds CHU_VAN_THU and 3.
    if (soVan() > 1) {
        chu += std::string(CHU_VAN_THU) + std::to_string(soVan());
    }
    lblSoBan->setText(chu);
}

// --- Statistics ----------------------------------------------------------------------------------

void Game::AnalyticsEvent(std::string_view name, std::string_view sevent) {
    PhongChoi::AnalyticsEvent(name, sevent);
    if (name == "Hoa") {
        ghiHoa();
        henGhiVan(std::nullopt);
    }
}

// Only notes the result. A second call before the next ghiVan replaces the first, so the later
// judgement is the one written.
void Game::henGhiVan(std::optional<KetQuaVan> ketQua) {
    choGhi_ = true;
    ketQuaCho_ = std::move(ketQua);
}

void Game::ghiVan() {
    choGhi_ = false;
    if (vanDaGhi_ == soVan()) {
        return; // a second judgement of the same round (a fault after a treo tranh)
    }
    // Marked before the write, so a round that thongKe_ fails to keep is logged as an error and
    // not tried again.
    vanDaGhi_ = soVan();
    VanDaChoi van;
    // dongHo_ replaces the system clock when it is set; both count as seconds, in the fallback
    // since the epoch.
    van.thoiGian = dongHo_ ? dongHo_()
                           : std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    van.soBan = soBan_;
    for (const HangSo::TuyChon& o : HangSo::CAC_TUY_CHON) {
        // The record keeps the options a round is played under; the hint only marks cards.
        if (o.key != HangSo::KEY_GOI_Y) {
            // One character per option in the order of CAC_TUY_CHON: on, off, on gives "101".
            // Reordering that list would change what the stored strings mean.
            van.tuyChon += tuyChon(o.key, o.macDinh) ? '1' : '0';
        }
    }
    // Without a result the winner's fields keep the defaults of VanDaChoi, while the four scores
    // below are stored either way.
    const ChoNgoi* thang = ketQuaCho_ ? ketThucVan_->choNgoi : nullptr;
    if (thang) {
        van.nguoiThang = viTri(*thang);
        van.cuoc = thang->thongKe.sCuoc();
        van.diem = ketQuaCho_->diem;
        // ketQua is kept for the human's own win; a win by another seat stores -1.
        van.ketQuaXuong = van.nguoiThang == 0 ? ketQuaCho_->ketQua : -1;
    }
    for (int i = 0; i < 4; ++i) {
        van.diemSau[static_cast<std::size_t>(i)] = choNgoi(i).Diem();
    }
    if (!thongKe_.ghi(van)) {
        dichVu.log.error("the statistics could not keep round " + std::to_string(soVan()));
    }
}

// --- Rounds --------------------------------------------------------------------------------------

void Game::onClickNew() {
    if (nguoiDangDanh() == &nguoiChoi()) {
        // The start buttons belong to the end of a round; left up, they would start another
        // round at any moment, out of turn.
        if (cacNutBatDauGame) {
            cacNutBatDauGame->hide();
        }
        batDauChoi();
        return;
    }
    thongBao->hienThongBao(CHUA_TOI_LUOT, THOI_GIAN_CHUA_TOI_LUOT);
}

void Game::onClickVanMoi() {
    dichVuManHinh_.quangCao.anBanner();
    if (cacNutBatDauGame) {
        cacNutBatDauGame->hide();
    }
    dichVuManHinh_.quangCao.showInterstitialAd(QC_VAN_MOI);
    batDauChoi();
}

void Game::_choitiep() {
    start(choiTiep());
}

void Game::onClickXemNoc() {
    if (!endGame) {
        return;
    }
    // Outside debug this needs both a finished round and the score list on show, so the cards left
    // cannot be seen during play.
    if (isDebug || (isKetThucVan() && dsDiem && dsDiem->isShown())) {
        endGame->HienNoc(bobai().xemNoc());
    }
}

// --- Panels --------------------------------------------------------------------------------------

void Game::onClickDsCuoc() {
    if (!goDsCuoc) {
        return;
    }
    QuangCao& quangCao = dichVuManHinh_.quangCao;
    // The banner follows the panel: requested and shown when it opens, hidden when the same button
    // closes it.
    if (goDsCuoc->isShown()) {
        goDsCuoc->hide();
        quangCao.anBanner();
    } else {
        goDsCuoc->show();
        quangCao.RequestBanner(true);
        quangCao.hienBanner();
    }
}

void Game::onClickAnDsCuoc() {
    if (goDsCuoc) {
        goDsCuoc->hide();
    }
}

// The matching anBanner is the call that the constructor gave to CaiDat.
void Game::onClickCaiDat() {
    dichVuManHinh_.quangCao.RequestBanner(true);
    dichVuManHinh_.quangCao.hienBanner();
    caiDat_->show();
}

// --- Links ---------------------------------------------------------------------------------------

void Game::onClickBinhChon() {
    moLienKet(dichVuManHinh_.lienKet.trangCuaHang);
}

void Game::onClickGopY() {
    const std::string& email = dichVuManHinh_.lienKet.emailGopY;
    // An empty address is passed on as it is, so that moLienKet sees it and shows its message;
    // gopY is used only when there is an address to build from.
    moLienKet(email.empty() ? email : LienKet::gopY(dichVuManHinh_.app, email));
}

void Game::onFeed() {
    caiDat_->show();
    moLienKet(dichVuManHinh_.lienKet.trangMangXaHoi);
}

// The one way out to a link for the buttons above: an empty link becomes a message on the table
// and is not opened.
void Game::moLienKet(const std::string& lienKet) {
    if (lienKet.empty()) {
        thongBao->hienThongBao(LienKet::CHUA_CO_DIA_CHI, LienKet::THOI_GIAN_CHUA_CO_DIA_CHI);
        return;
    }
    dichVuManHinh_.moLienKet.open(lienKet);
}

// --- Adverts -------------------------------------------------------------------------------------

void Game::Game_HienQuanCao(const std::string& msg) {
    dichVuManHinh_.quangCao.showInterstitialAd(msg);
}

void Game::Game_LoadQuanCao() {
    dichVuManHinh_.quangCao.loadInterAds();
}

} // namespace chan

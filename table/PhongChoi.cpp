#include "table/PhongChoi.h"

#include "table/BatBienBan.h"
#include "views/MauBai.h"
#include "widgets/HangSo.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace chan {

namespace {

// Node names of the seats, in seat order.
constexpr std::array<std::string_view, 4> TEN_NODE_CHO = {"choBan", "choMay1", "choMay2",
                                                          "choMay3"};
// Where each seat sits on the 1280 x 720 table: the human below, then round the table in turn
// order (right, top, left).
constexpr std::array<platform::Vec2, 4> VI_TRI_CHO = {
    platform::Vec2{0.0f, -120.0f}, platform::Vec2{470.0f, 40.0f}, platform::Vec2{0.0f, 230.0f},
    platform::Vec2{-470.0f, 40.0f}};

constexpr int DEPTH_NUT = 2000;

platform::Button& taoNut(platform::Node& cha, std::string name, std::string chu, std::string key,
                         float x, float y) {
    auto& nut = cha.addChild<platform::Button>(std::move(name));
    nut.setSpriteName("button");
    nut.setSize(120.0f, 56.0f);
    nut.setDepth(DEPTH_NUT);
    nut.setPosition(x, y);
    auto& nhan = nut.addChild<platform::Label>("chu");
    nhan.setText(std::move(chu));
    nhan.setDepth(DEPTH_NUT + 1);
    // The key that presses it, small in the lower right corner.
    auto& phim = nut.addChild<platform::Label>("phim");
    phim.setText(key);
    phim.setFontSize(15);
    phim.setColour(platform::Colour::rgb(0xF2E6C0));
    phim.setAlignment(platform::Label::Alignment::Right);
    phim.setPosition(52.0f, -16.0f);
    phim.setDepth(DEPTH_NUT + 1);
    nut.setKey(std::move(key));
    nut.hide();
    return nut;
}

platform::Label& taoNhan(platform::Node& cha, std::string name, float x, float y) {
    auto& nhan = cha.addChild<platform::Label>(std::move(name));
    nhan.setPosition(x, y);
    nhan.setDepth(DEPTH_NUT);
    return nhan;
}

} // namespace

PhongChoi::PhongChoi(DichVuBan dichVu_, platform::Node& goc_, TaoChoNgoi taoChoNgoi,
                     KetThucVanPanel* endGame_, Bai::Mau mau)
    : Actor(dichVu_.scheduler), dichVu(dichVu_), endGame(endGame_),
      bobai_(dichVu_.randomBoBai, dichVu_.random, dichVu_.log),
      mau_(mau ? std::move(mau) : Bai::Mau(&MauBai::tao)) {
    if (!taoChoNgoi) {
        throw std::invalid_argument("PhongChoi: no seat factory");
    }
    taoCanh(goc_);
    themDebug("Start");
    for (int i = 0; i < 4; ++i) {
        auto& cho =
            goc->addChild<platform::Node>(std::string(TEN_NODE_CHO[static_cast<std::size_t>(i)]));
        cho.setPosition(VI_TRI_CHO[static_cast<std::size_t>(i)]);
        dangTao_ = i;
        choNgoi_[static_cast<std::size_t>(i)] = taoChoNgoi(*this, cho, i);
        if (!choNgoi_[static_cast<std::size_t>(i)]) {
            throw std::invalid_argument("PhongChoi: the seat factory made no seat");
        }
    }
    may1().Ten = TEN_1;
    may2().Ten = TEN_2;
    may3().Ten = TEN_3;
    nguoiChoi().Ten = NGUOI_CHOI;
    // A broken invariant stops the program where it happens, with the table printed: a round
    // that went on would only fail later, far from its cause.
    van.datKiemTra(&bobai_, {nguoiChoi().Ten, may1().Ten, may2().Ten, may3().Ten},
                   [this](const std::vector<std::string>& loi) {
                       std::string text = "the round's model broke an invariant:\n";
                       for (const std::string& l : loi) {
                           text += "  " + l + "\n";
                       }
                       text += inBan();
                       dichVu.log.error(text);
                       std::fputs(text.c_str(), stderr);
                       std::abort();
                   });
    for (int i = 1; i < 4; ++i) {
        if (choNgoi(i).ten) {
            choNgoi(i).ten->setText(choNgoi(i).Ten);
        }
    }
    nguoiChoi().Diem(dichVu.store.getInt(HangSo::KEY_DIEM_NGUOI_CHOI, HangSo::MAC_DINH_DIEM));
    may1().Diem(dichVu.store.getInt(HangSo::KEY_DIEM_MAY1, HangSo::MAC_DINH_DIEM));
    may2().Diem(dichVu.store.getInt(HangSo::KEY_DIEM_MAY2, HangSo::MAC_DINH_DIEM));
    may3().Diem(dichVu.store.getInt(HangSo::KEY_DIEM_MAY3, HangSo::MAC_DINH_DIEM));
}

PhongChoi::~PhongChoi() {
    // Sequences first (their frames use the seats), then the seats, then the pieces on screen,
    // so that no button handler bound to a seat can outlive it.
    stopAllSequences();
    cancelAll();
    for (auto& cho : choNgoi_) {
        if (cho) {
            cho->stopAllSequences();
        }
    }
    for (auto& cho : choNgoi_) {
        cho.reset();
    }
    thongBao.reset();
    if (goc) {
        goc->destroy();
    }
}

void PhongChoi::taoCanh(platform::Node& cha) {
    auto& ban = cha.addChild<platform::Node>("PhongChoi");
    goc = ban;

    auto& debug = taoNhan(ban, "debugf", 0.0f, 340.0f);
    debug.hide();
    debugf = debug;
    lblSoCay = taoNhan(ban, "lblSoCay", 0.0f, 60.0f);
    lblLuat = taoNhan(ban, "lblLuat", 0.0f, 300.0f);
    lbl5Sao = taoNhan(ban, "lbl5Sao", 0.0f, -340.0f);
    lbl5Sao->hide();
    for (std::size_t i = 0; i < lbeXem.size(); ++i) {
        auto& xem = taoNhan(ban, "lbeXem" + std::to_string(i + 1), VI_TRI_CHO[i].x,
                            VI_TRI_CHO[i].y + 130.0f);
        xem.setText("Xem bài");
        xem.hide();
        lbeXem[i] = xem;
    }

    constexpr float hangNut = -320.0f;
    btBoc = taoNut(ban, "btBoc", "Bốc", "B", -390.0f, hangNut);
    btAn = taoNut(ban, "btAn", "Ăn", "A", -260.0f, hangNut);
    btDanh = taoNut(ban, "btDanh", "Đánh", "D", -130.0f, hangNut);
    btDuoi = taoNut(ban, "btDuoi", "Dưới", "X", 0.0f, hangNut);
    btChiu = taoNut(ban, "btChiu", "Chíu", "C", 130.0f, hangNut);
    btU = taoNut(ban, "btU", "Ù", "U", 260.0f, hangNut);
    btHuy = taoNut(ban, "btHuy", "Hủy", "H", 390.0f, hangNut);
    btDsCuoc = taoNut(ban, "btDsCuoc", "Cước", "K", 560.0f, 320.0f);

    auto& diem = ban.addChild<platform::Node>("dsDiem");
    diem.hide();
    dsDiem = diem;
    auto& batDau = ban.addChild<platform::Node>("cacNutBatDauGame");
    batDau.hide();
    cacNutBatDauGame = batDau;

    platform::Node& toast = ThongBao::tao(ban, DEPTH_NUT + 100);
    thongBao = std::make_unique<ThongBao>(dichVu.scheduler, toast);
}

void PhongChoi::moBan() {
    start(BatDauChoi());
}

// --- Services --------------------------------------------------------------------------------

bool PhongChoi::tuyChon(std::string_view key, int macDinh) const {
    return dichVu.store.getInt(key, macDinh) == 1;
}

void PhongChoi::phatAm(std::string_view clip) {
    dichVu.sound.play(clip);
}

void PhongChoi::phatAmNgauNhien(const std::string_view* clips, std::size_t soClip) {
    if (soClip == 0) {
        return;
    }
    const int i = dichVu.random.range(0, static_cast<int>(soClip));
    phatAm(clips[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(soClip) - 1))]);
}

void PhongChoi::themDebug(std::string_view buoc) {
    if (!debugf) {
        return;
    }
    std::string text = debugf->text();
    text.append(buoc);
    text.push_back(',');
    if (text.size() > DEBUG_TOI_DA) {
        // Drop whole steps from the front so the label keeps the latest ones.
        const std::size_t cat = text.find(',', text.size() - DEBUG_TOI_DA);
        text.erase(0, cat == std::string::npos ? text.size() - DEBUG_TOI_DA : cat + 1);
    }
    debugf->setText(std::move(text));
}

// --- Seats -------------------------------------------------------------------------------------

int PhongChoi::viTri(const ChoNgoi& cho) const {
    for (int i = 0; i < 4; ++i) {
        if (choNgoi_[static_cast<std::size_t>(i)].get() == &cho) {
            return i;
        }
    }
    return -1;
}

ChoNgoi& PhongChoi::nguoiCuaTren(const ChoNgoi& _chongoi) const {
    if (&_chongoi == &may1()) {
        return nguoiChoi();
    }
    if (&_chongoi == &may2()) {
        return may1();
    }
    if (&_chongoi == &may3()) {
        return may2();
    }
    return may3();
}

// --- Round start -------------------------------------------------------------------------------

platform::Sequence PhongChoi::BatDauChoi() {
    batDauChoi();
    co_await wait(DOI_BAT_DAU);
}

void PhongChoi::batDauChoi() {
    themDebug("batDauChoi");
    khoiTaoLaiBan();
    chiaBai();
    // A computer dealer's winning hand may have ended the round during the deal; the request
    // would only wait behind the end until the next reset.
    van.traoLuot = !van.daXongVan();
}

void PhongChoi::khoiTaoLaiBan() {
    themDebug("khoiTaoLaiBan");
    // The new round's rules are those of the options now; the seats are emptied below, with
    // their views.
    van.vanMoi();
    van.luat = {.u411 = tuyChon(HangSo::KEY_U_4_11, HangSo::MAC_DINH_U_4_11),
                .nangCao = tuyChon(HangSo::KEY_NANG_CAO, HangSo::MAC_DINH_NANG_CAO),
                .ga = tuyChon(HangSo::KEY_GA, HangSo::MAC_DINH_GA)};
    // Whatever the last round left running (a claim or a take still waiting, a turn sequence)
    // belongs to that round: its views are about to be destroyed.
    for (auto& cho : choNgoi_) {
        cho->stopAllSequences();
    }
    stopAllSequences();
    cancelAll();
    AnHienTatCaNutNguoiChoi(false);
    for (auto& xem : lbeXem) {
        if (xem) {
            xem->hide();
        }
    }
    for (int i = 1; i < 4; ++i) {
        if (choNgoi(i).ten) {
            choNgoi(i).ten->show();
        }
        choNgoi(i).chon(false, 0.0f);
    }
    // The views are kept for the new round before the rows are emptied.
    ve_.vanMoi();
    xoaHetBai();
    hienNut(btDsCuoc, true);
}

void PhongChoi::xoaHetBai() {
    nguoiChoi().xoaHetBai();
    may1().xoaHetBai();
    may2().xoaHetBai();
    may3().xoaHetBai();
}

void PhongChoi::chiaBai() {
    themDebug("chiaBai");
    for (const auto& [id, handler] : std::vector(loadQuanCao_)) {
        handler();
    }
    updateThutu();
    bobai_.traoBai();
    std::optional<KichBanChia> kichBan = std::exchange(kichBan_, std::nullopt);

    int d = 0;
    if (kichBan && kichBan->cai >= 0 && kichBan->cai < 4) {
        d = kichBan->cai;
    } else {
        const Card* lat = bobai_.bocCai();
        d = viTriCai(van.nguoiBocCai, lat ? lat->so : Giatri::CHI_CHI);
    }
    van.cai = d;

    auto chiaCho = [&](int viTri, int soBai) {
        if (!kichBan) {
            return bobai_.lBai(soBai);
        }
        DsBai muon;
        for (Card& card : kichBan->tay[static_cast<std::size_t>(viTri)]) {
            muon.push_back(&card);
        }
        return bobai_.lBai(soBai, muon);
    };
    // The stock is arranged before anyone receives a hand: a dealt win ends the round at once.
    DsBai tayCai = chiaCho(d, ChoNgoi::SO_BAI_CAI);
    std::array<DsBai, 4> tay;
    for (int i = 0; i < 4; ++i) {
        if (i != d) {
            tay[static_cast<std::size_t>(i)] = chiaCho(i, ChoNgoi::SO_BAI_TAY);
        }
    }
    if (kichBan) {
        const int dau = bobai_.viTriBai();
        for (std::size_t i = 0; i < kichBan->noc.size(); ++i) {
            bobai_.fixCardNoc(dau + static_cast<int>(i), dau + static_cast<int>(i),
                              kichBan->noc[i]);
        }
    }
    van.phat({.loai = SuKienVan::Loai::Chia, .cho = d, .bai = tayCai});
    for (int i = 0; i < 4; ++i) {
        if (i != d) {
            van.phat(
                {.loai = SuKienVan::Loai::Chia, .cho = i, .bai = tay[static_cast<std::size_t>(i)]});
        }
    }
    choNgoi(d).chiaBai(std::move(tayCai));
    for (int i = 0; i < 4; ++i) {
        if (i != d) {
            choNgoi(i).chiaBai(std::move(tay[static_cast<std::size_t>(i)]));
        }
    }

    const std::string loi = bobai_.kiemTraBoBai();
    if (loi.size() > 2) {
        thongBao->hienThongBao(loi, THOI_GIAN_LOI_BO_BAI);
    }
}

int PhongChoi::viTriCai(int nguoiBocCai, int soLat) {
    const int o = soLat == Giatri::CHI_CHI ? 0 : soLat - 1;
    return ((nguoiBocCai + o) % 4 + 4) % 4;
}

void PhongChoi::updateThutu() {
    themDebug("updateThutu");
    van.iThuTu = 1;
    for (int i = 1; i < 4; ++i) {
        if (choNgoi(i).Diem() >= nguoiChoi().Diem()) {
            ++van.iThuTu;
        }
    }
}

void PhongChoi::nguoiDanhTiep() {
    van.danhTruoc = van.dangDanh;
    if (ChoNgoi* truoc = nguoiDanhTruoc()) {
        truoc->chon(false, 0.0f);
        truoc->trangThai = ChoNgoi::CHUA_DEN_LUOT;
    }
    if (van.cai != Van::KHONG_AI) {
        van.dangDanh = std::exchange(van.cai, Van::KHONG_AI);
    } else if (van.dangDanh != Van::KHONG_AI) {
        van.dangDanh = (van.dangDanh + 1) % 4;
    } else {
        van.dangDanh = 0;
    }
    nguoiDangDanh()->chon(true, 0.0f);
    nguoiDangDanh()->trangThai = ChoNgoi::DEN_LUOT;
}

void PhongChoi::onFrame() {
    van.kiemTraSauNuoc();
    if (van.traoLuot && !isTraCua() && !isKetThucVan()) {
        van.traoLuot = false;
        start(DoiDanh());
    }
}

void PhongChoi::hienNut(const platform::Ref<platform::Button>& nut, bool hien) {
    if (nut) {
        nut->setShown(hien);
    }
}

void PhongChoi::AnHienTatCaNutNguoiChoi(bool isEnabled) {
    for (int k = 0; k < NuocDi::SO_LOAI; ++k) {
        moNuoc(static_cast<NuocDi::Loai>(k), isEnabled);
    }
}

void PhongChoi::moNuoc(NuocDi::Loai loai, bool mo) {
    van.datMo(loai, mo);
    // The one place the move buttons are shown or hidden: each shows what the model holds open.
    hienNut(nutCua(loai), van.mo(loai));
}

const platform::Ref<platform::Button>& PhongChoi::nutCua(NuocDi::Loai loai) const {
    switch (loai) {
    case NuocDi::Loai::Boc:
        return btBoc;
    case NuocDi::Loai::An:
        return btAn;
    case NuocDi::Loai::Danh:
        return btDanh;
    case NuocDi::Loai::Duoi:
        return btDuoi;
    case NuocDi::Loai::Chiu:
        return btChiu;
    case NuocDi::Loai::U:
        return btU;
    case NuocDi::Loai::Huy:
        return btHuy;
    }
    return btHuy;
}

std::optional<std::array<float, 3>> PhongChoi::lechManHinhRong(int rong, int cao) {
    if (rong <= 0 || cao <= 0) {
        return std::nullopt;
    }
    const double r = static_cast<double>(rong) / static_cast<double>(cao);
    if (r > 1.9) {
        return std::array<float, 3>{215.0f, 140.0f, -100.0f};
    }
    if (r > 1.6) {
        return std::array<float, 3>{190.0f, 100.0f, -60.0f};
    }
    return std::nullopt;
}

void PhongChoi::apDungManHinh(int rong, int cao) {
    const auto lech = lechManHinhRong(rong, cao);
    if (!lech) {
        return;
    }
    // The logical surface is 720 units high; a wider screen shows a wider surface. The side
    // seats keep the distance A from their screen edge.
    const float nuaRong = 360.0f * static_cast<float>(rong) / static_cast<float>(cao);
    const float a = (*lech)[0];
    if (may3().goc) {
        may3().goc->setPosition(-nuaRong + a, may3().goc->position().y);
    }
    if (may1().goc) {
        may1().goc->setPosition(nuaRong - a, may1().goc->position().y);
    }
}

// --- Events ------------------------------------------------------------------------------------

int PhongChoi::themHienQuanCao(SuKienHienQuanCao handler) {
    hienQuanCao_.emplace_back(suKienTiep_, std::move(handler));
    return suKienTiep_++;
}

int PhongChoi::themLoadQuanCao(SuKienLoadQuanCao handler) {
    loadQuanCao_.emplace_back(suKienTiep_, std::move(handler));
    return suKienTiep_++;
}

void PhongChoi::boHienQuanCao(int id) {
    std::erase_if(hienQuanCao_, [id](const auto& e) { return e.first == id; });
}

void PhongChoi::boLoadQuanCao(int id) {
    std::erase_if(loadQuanCao_, [id](const auto& e) { return e.first == id; });
}

void PhongChoi::callHienQuancao(const std::string& str) {
    for (const auto& [id, handler] : std::vector(hienQuanCao_)) {
        handler(str);
    }
}

// --- Checks --------------------------------------------------------------------------------------

std::vector<std::string> PhongChoi::kiemTraBatBien() const {
    return BatBienBan::kiemTra(*this);
}

std::string PhongChoi::inBan() const {
    return BatBienBan::inBan(*this);
}

} // namespace chan

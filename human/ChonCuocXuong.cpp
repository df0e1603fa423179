#include "human/ChonCuocXuong.h"

#include "human/KetThucVan.h"
#include "human/NutCuoc.h"
#include "platform/Grid.h"
#include "platform/Log.h"
#include "table/ChoNgoi.h"
#include "table/PhongChoi.h"
#include "van/KetQuaVan.h"

#include <cstdint>

namespace chan {

namespace {

using Co = bool TongKeNguoiChoi::*;

struct MucCuoc {
    std::string_view dau; // the marker's name
    Co co;                // the declared flag of a toggle
    int loaiDem;          // the counter type of a repeatable combination, else -1
};

// By combination id.
constexpr std::array<MucCuoc, CuocSac::SO_CUOC> MUC_CUOC = {{
    {"goxuong", nullptr, -1},
    {"gouThong", &TongKeNguoiChoi::isThong, -1},
    {"gocoChi", &TongKeNguoiChoi::isChi, -1},
    {"gothienU", &TongKeNguoiChoi::isThienU, -1},
    {"godiaU", &TongKeNguoiChoi::isDiaU, -1},
    {DemCuoc::SPRITE, nullptr, DemCuoc::LOAI_CHIU},
    {"gochiuU", &TongKeNguoiChoi::isChiuU, -1},
    {DemCuoc::SPRITE, nullptr, DemCuoc::LOAI_BON},
    {"gouBan", &TongKeNguoiChoi::isUBon, -1},
    {"gothienKhai", &TongKeNguoiChoi::isThienKhai, -1},
    {"gobachThu", &TongKeNguoiChoi::isBachThu, -1},
    {"gobachThuChi", &TongKeNguoiChoi::isBachThuChi, -1},
    {"gothapThanh", &TongKeNguoiChoi::isThapThanh, -1},
    {"gobachDinh", &TongKeNguoiChoi::isBachDinh, -1},
    {"gotamDo", &TongKeNguoiChoi::isTamDo, -1},
    {"gokinhTuchi", &TongKeNguoiChoi::isKinhTuChi, -1},
    {DemCuoc::SPRITE, nullptr, DemCuoc::LOAI_LEO},
    {DemCuoc::SPRITE, nullptr, DemCuoc::LOAI_TOM},
    {"gohoaRoiCuaPhat", &TongKeNguoiChoi::isHoaRoiCuaPhat, -1},
    {"gonhaLauXeHoi", &TongKeNguoiChoi::isNhaLauXeHoi, -1},
    {"gocaLoiSanDinh", &TongKeNguoiChoi::isCaLoiSanDinh, -1},
    {"gonguOngBatCa", &TongKeNguoiChoi::isNguOngBatCa, -1},
}};

// Layout, in logical units of the 1280 x 720 surface.
constexpr int COT = 5;
constexpr float O_RONG = NutCuoc::RONG + 8.0f;
constexpr float O_CAO = NutCuoc::CAO + 6.0f;
constexpr float Y_CAC_CUOC = 230.0f;
constexpr float Y_CHON_CUOC = 62.0f;
constexpr float X_CHU = -610.0f;
constexpr float RONG_CHU = 1000.0f;
constexpr int CO_CHU = 24;
constexpr platform::Vec2 KICH_THUOC_NUT{150.0f, 52.0f};
constexpr float X_NUT = 530.0f;

} // namespace

std::string ChonCuocXuong::tenNut(int id) {
    return "cuoc" + std::to_string(id);
}

std::string_view ChonCuocXuong::tenDau(int id) {
    return CuocSac::hopLe(id) ? MUC_CUOC[static_cast<std::size_t>(id)].dau : std::string_view{};
}

bool TongKeNguoiChoi::*ChonCuocXuong::co(int id) {
    return CuocSac::hopLe(id) ? MUC_CUOC[static_cast<std::size_t>(id)].co : nullptr;
}

int ChonCuocXuong::loaiDem(int id) {
    return CuocSac::hopLe(id) ? MUC_CUOC[static_cast<std::size_t>(id)].loaiDem : -1;
}

void ChonCuocXuong::tao(platform::Node& panel, int depth) {
    auto& luoi = panel.addChild<platform::Grid>(std::string(CAC_CUOC));
    luoi.setPosition(0.0f, Y_CAC_CUOC);
    luoi.setCellSize(O_RONG, O_CAO);
    luoi.setMaxPerLine(COT);
    luoi.setCentred(true);
    for (int id = 0; id < CuocSac::SO_CUOC; ++id) {
        const int loai = loaiDem(id);
        if (loai >= 0) {
            DemCuoc::tao(luoi, tenNut(id), loai, depth);
        } else {
            NutCuoc::tao(luoi, tenNut(id), tenDau(id), CuocSac::ten(id), depth);
        }
    }
    luoi.reposition();

    auto& chon = panel.addChild<platform::Node>(std::string(CHON_CUOC));
    chon.setPosition(0.0f, Y_CHON_CUOC);
    auto& chu = chon.addChild<platform::Label>("lableDemo");
    chu.setAlignment(platform::Label::Alignment::Left);
    chu.setPosition(X_CHU, 0.0f);
    chu.setSize(RONG_CHU, 0.0f);
    chu.setFontSize(CO_CHU);
    chu.setColour(NutCuoc::MAU_CHU);
    chu.setDepth(depth + 2);
    chu.setText(std::string(CuocSac::ten(CuocSac::XUONG)));
    auto& nut = chon.addChild<platform::Button>(std::string(NUT_XUONG));
    nut.setSpriteName("button");
    nut.setSize(KICH_THUOC_NUT);
    nut.setPosition(X_NUT, 0.0f);
    nut.setDepth(depth);
    nut.setKey("Return");
    auto& chuNut = nut.addChild<platform::Label>(std::string(NutCuoc::NHAN));
    chuNut.setText(std::string(CHU_XUONG));
    chuNut.setFontSize(CO_CHU + 2);
    chuNut.setColour(NutCuoc::MAU_CHU);
    chuNut.setDepth(depth + 2);
}

ChonCuocXuong::ChonCuocXuong(platform::Node& panel, PhongChoi& phong, KetThucVan& ktVan,
                             platform::Leaderboard& bangXepHang)
    : phong(phong), nguoichoi(phong.nguoiChoi()), ktVan(ktVan),
      cacCuoc(NutCuoc::con<platform::Node>(panel, CAC_CUOC)),
      chonCuoc(NutCuoc::con<platform::Node>(panel, CHON_CUOC)),
      lableDemo(NutCuoc::con<platform::Label>(*chonCuoc, "lableDemo")),
      btXuong(NutCuoc::con<platform::Button>(*chonCuoc, NUT_XUONG)), bangXepHang_(bangXepHang) {
    for (int id = 0; id < CuocSac::SO_CUOC; ++id) {
        auto& nut = NutCuoc::con<platform::Button>(*cacCuoc, tenNut(id));
        dau_[static_cast<std::size_t>(id)] = NutCuoc::con<platform::Node>(nut, tenDau(id));
        const int loai = loaiDem(id);
        if (loai >= 0) {
            auto dem = std::make_unique<DemCuoc>(nut, loai);
            dem->tongketTuXuong = &tongketTuXuong;
            dem->sauKhiBam = [this] { hienCuocXuong(); };
            dem_[static_cast<std::size_t>(loai)] = std::move(dem);
        } else if (id == CuocSac::XUONG) {
            nut.setOnClick([this] { uXuong(); });
        } else {
            nut.setOnClick([this, id] { chonCuocXuong(id); });
        }
    }
    goxuong = dau_[CuocSac::XUONG];
    for (auto& dem : dem_) {
        dem->goxuong = goxuong;
    }
    btXuong->setOnClick([this] { onClickXUONG(); });
    reStart(nullptr);
}

ChonCuocXuong::~ChonCuocXuong() {
    // The counters unhook their own buttons; the others point at this object too.
    for (int id = 0; id < CuocSac::SO_CUOC; ++id) {
        if (loaiDem(id) < 0 && cacCuoc) {
            if (auto* nut = cacCuoc->findChild<platform::Button>(tenNut(id))) {
                nut->setOnClick({});
            }
        }
    }
    if (btXuong) {
        btXuong->setOnClick({});
    }
}

platform::Node* ChonCuocXuong::dau(int id) const {
    return CuocSac::hopLe(id) ? dau_[static_cast<std::size_t>(id)].get() : nullptr;
}

void ChonCuocXuong::reStart(ChoNgoi* may) {
    tongketTuXuong.vanMoi();
    tongketTuXuong.isThong = false;
    if (goxuong) {
        goxuong->show();
    }
    for (int id = 1; id < CuocSac::SO_CUOC; ++id) {
        if (co(id)) {
            if (platform::Node* d = dau(id)) {
                d->hide();
            }
        }
    }
    for (auto& dem : dem_) {
        dem->reStart();
    }
    if (lableDemo) {
        lableDemo->setText(std::string(CuocSac::ten(CuocSac::XUONG)));
    }
    if (!may) {
        return;
    }

    dangXuong_ = true;
    if (const std::optional<KetQuaVan> ketQua = phong.phatTruocXuong()) {
        ketThuc(*ketQua);
    }
}

void ChonCuocXuong::ketThuc(const KetQuaVan& ketQua) {
    dangXuong_ = false;
    ktVan.hienKetQuaXuong(ketQua);
}

void ChonCuocXuong::hienCuocXuong() {
    if (!lableDemo) {
        return;
    }
    const TongKeNguoiChoi& tk = tongketTuXuong;
    lableDemo->setText(TongKeNguoiChoi::sCuoc(tk.dsCuocNguoiDung(), tk.iSoChiu, tk.iSoAnBon,
                                              tk.iSoLeo, tk.iSoTom));
}

void ChonCuocXuong::chonCuocXuong(int id) {
    Co flag = co(id);
    platform::Node* go = dau(id);
    if (!flag || !go) {
        phong.dichVu.log.error("ChonCuocXuong: no toggle for combination " + std::to_string(id));
        return;
    }
    go->setShown(!go->isShown());
    if (go->isShown() && goxuong) {
        goxuong->hide();
    }
    tongketTuXuong.*flag = go->isShown();
    hienCuocXuong();
}

void ChonCuocXuong::uXuong() {
    const bool a = goxuong && goxuong->isShown();
    if (!a) {
        reStart(nullptr);
    }
    if (goxuong) {
        goxuong->setShown(!a);
    }
    hienCuocXuong();
}

void ChonCuocXuong::onClickXUONG() {
    platform::Log& log = phong.dichVu.log;
    if (!dangXuong_ || !thongKe) {
        // A second press, or a press with no win on show: scoring again would pay twice.
        log.error("ChonCuocXuong: declare pressed with no win waiting for its declaration");
        return;
    }
    dangXuong_ = false;
    const KetQuaVan ketQua = phong.traDiemXuong(tongketTuXuong);
    baoBangXepHang(ketQua.diem);
    phong.phatAm(ketQua.diem >= 1 ? AUDIO_DUNG : AUDIO_SAI);
    ktVan.hienKetQuaXuong(ketQua);
}

void ChonCuocXuong::baoBangXepHang(int thayDoi) {
    if (!bangXepHang_.isSignedIn()) {
        return;
    }
    const int diem = nguoichoi.Diem();
    if (diem >= 1) {
        bangXepHang_.reportScore(BANG_TONG_DIEM, diem, {});
        phong.updateThutu();
        if (phong.ThuTuNguoiCHoi() == 1) {
            const std::int64_t tong = static_cast<std::int64_t>(phong.may1().Diem()) +
                                      phong.may2().Diem() + phong.may3().Diem();
            bangXepHang_.reportScore(BANG_DAN_DIEM, diem - tong / 3, {});
        }
    }
    if (thayDoi >= 1) {
        bangXepHang_.reportScore(BANG_DIEM_VAN, thayDoi, {});
    }
}

} // namespace chan

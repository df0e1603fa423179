#include "shell/BoCucBan.h"

#include "human/NguoiChoi.h"
#include "platform/Anchor.h"
#include "platform/Scene.h"
#include "platform/Shake.h"
#include "platform/Transform.h"
#include "shell/NhatKyVan.h"
#include "table/ChoNgoi.h"
#include "table/PhongChoi.h"
#include "views/Bai.h"
#include "views/DanhSachChanCa.h"
#include "views/DanhSachQuat.h"
#include "views/TruotBai.h"

#include <algorithm>
#include <string>

namespace chan {

namespace {

using platform::Vec2;

// Every row but the fan is drawn at this scale, so that four seats' rows at their fullest (20
// discards and passed cards in two lines, ten pairs taken) fit round the fan without meeting.
constexpr float SCALE_HANG = 0.85f;

// One seat's pieces, relative to its node.
struct ViTriCho {
    Vec2 bien;    // the name and score plate
    Vec2 toiLuot; // turn marker and ring
    Vec2 danh;    // the first cell of the discard row
    Vec2 an;      // the taken rows
    float xoay;   // the rows' turn: the side seats' rows run up their edge, faces to the middle
};
// In seat order. The human: his rows stacked in the lower left corner, the plate beside them.
// The side seats: a column each, the discards nearer the middle, the plate on top. The top
// seat: discards and taken rows side by side under the menu, its plate below them beside the
// stock.
constexpr std::array<ViTriCho, 4> VI_TRI_HANG = {{
    {{-326.0f, -212.0f}, {-326.0f, -135.0f}, {-609.6f, -49.2f}, {-612.0f, -218.5f}, 0.0f},
    {{70.0f, 234.0f}, {-46.0f, 234.0f}, {-52.0f, -9.6f}, {118.0f, -12.0f}, 90.0f},
    {{-150.0f, -125.0f}, {-40.0f, -125.0f}, {-215.6f, -44.0f}, {16.0f, -27.0f}, 0.0f},
    {{-70.0f, 234.0f}, {46.0f, 234.0f}, {52.0f, 174.0f}, {-118.0f, 180.0f}, -90.0f},
}};
constexpr Vec2 BIEN{140.0f, 64.0f};
// The fan's pivot, relative to the human's node: a fan of 20 with a card raised stays above the
// bottom edge and below the middle of the table.
constexpr Vec2 VI_TRI_QUAT{0.0f, -102.0f};

// The human's move buttons: two columns in the lower right corner, the decisions (claim, win,
// cancel) on top, where the eye goes when the table stops for them.
constexpr float COT_1 = 420.0f;
constexpr float COT_2 = 560.0f;
constexpr float DONG_1 = -330.0f;
constexpr float DONG_2 = -268.0f;
constexpr float DONG_3 = -206.0f;
constexpr float DONG_4 = -144.0f;
constexpr Vec2 VI_TRI_HUY{(COT_1 + COT_2) / 2.0f, DONG_4};

// The middle of the table, between the top seat's rows and the fan: the stock lying across with
// its count beside it, then the pot display.
constexpr Vec2 VI_TRI_NOC{70.0f, 75.0f};
constexpr float SCALE_NOC = 0.6f;
constexpr Vec2 VI_TRI_SO_CAY{150.0f, 75.0f};
constexpr Vec2 VI_TRI_GA{215.0f, 75.0f};
// The round's rules, shown at its end: under the round's number at the top edge (on it they were
// unreadable), over the top seat's rows.
constexpr Vec2 VI_TRI_LUAT{0.0f, 310.0f};
constexpr float VI_TRI_THONG_BAO_Y = 95.0f;

} // namespace

platform::Label& BoCucBan::taoNhan(platform::Node& cha, std::string ten, std::string_view chu,
                                   Vec2 viTri, int coChu, int depth) {
    auto& nhan = cha.addChild<platform::Label>(std::move(ten));
    nhan.setText(std::string(chu));
    nhan.setPosition(viTri);
    nhan.setFontSize(coChu);
    nhan.setDepth(depth);
    return nhan;
}

platform::Button& BoCucBan::taoNut(platform::Node& cha, std::string ten, std::string_view chu,
                                   Vec2 viTri, Vec2 kichThuoc, int depth) {
    auto& nut = cha.addChild<platform::Button>(std::move(ten));
    nut.setPosition(viTri);
    nut.setDepth(depth);
    taoNhan(nut, "chu", chu, {}, CO_CHU_NUT, depth + 1);
    trangTriNut(nut, kichThuoc);
    return nut;
}

platform::Button& BoCucBan::taoTam(platform::Node& cha, std::string ten, Vec2 kichThuoc,
                                   int depth) {
    auto& lot = cha.addChild<platform::Sprite>("lot");
    lot.setSpriteName(SPRITE_PANEL);
    lot.setSize(kichThuoc);
    lot.setDepth(depth - 1);
    auto& tam = cha.addChild<platform::Button>(std::move(ten));
    tam.setSpriteName(SPRITE_PANEL);
    tam.setSize(kichThuoc);
    tam.setDepth(depth);
    return tam;
}

void BoCucBan::trangTriNut(platform::Button& nut, Vec2 kichThuoc) {
    nut.setSpriteName(SPRITE_NUT);
    nut.setSize(kichThuoc);
    if (auto* chu = nut.findChild<platform::Label>("chu")) {
        chu->setFontSize(CO_CHU_NUT);
        chu->setColour(platform::Colour::white());
        chu->setDepth(nut.depth() + 1);
    }
}

Vec2 BoCucBan::kichThuocCanh(int rong, int cao) {
    if (rong <= 0 || cao <= 0) {
        return {RONG, CAO};
    }
    return {std::max(RONG, CAO * static_cast<float>(rong) / static_cast<float>(cao)), CAO};
}

BoCucBan::BoCucBan(PhongChoi& ban) : ban_(ban) {
    // Everything goes under the table's own node, so it goes with the table.
    platform::Node& goc = *ban_.goc;
    datNen(goc);
    for (int i = 0; i < 4; ++i) {
        datCho(i);
    }
    datNut(goc);
    datGiua();
    datBatDau();
    datMenu(goc);
    datDsCuoc(goc);
    capNhatDiem();
    datChuyenDong();
    // The last round's scores sit where the move buttons come back: they go with the deal.
    ngheChia_ = ban_.van.nghe([this](const SuKienVan& suKien) {
        if (suKien.loai == SuKienVan::Loai::Chia && ban_.dsDiem) {
            ban_.dsDiem->hide();
        }
    });
}

BoCucBan::~BoCucBan() {
    ban_.van.boNghe(ngheChia_);
    ban_.dichVu.vibration.clearShakeHandler(this);
}

void BoCucBan::datChuyenDong() {
    platform::Vibration& rung = ban_.dichVu.vibration;
    if (!rung.drawsMotion() || !ban_.goc) {
        return;
    }
    platform::Scheduler& lich = ban_.dichVu.scheduler;
    truot_ = std::make_unique<TruotBai>(lich, *ban_.goc,
                                        [this](const Bai& bai) { return nguonBai(bai); });
    for (int i = 0; i < 4; ++i) {
        ChoNgoi& cho = ban_.choNgoi(i);
        if (cho.dsBaiDanh) {
            truot_->theoDoi(*cho.dsBaiDanh);
        }
        if (cho.dsBaiAn) {
            truot_->theoDoi(cho.dsBaiAn->danhSachTren());
            truot_->theoDoi(cho.dsBaiAn->danhSachDuoi());
        }
        if (auto* nguoi = dynamic_cast<NguoiChoi*>(&cho); nguoi && nguoi->dsBaiTay) {
            truot_->theoDoi(*nguoi->dsBaiTay);
        }
    }
    lac_ = std::make_unique<platform::Shake>(lich, ban_.goc);
    rung.setShakeHandler(this, [this] { lac_->start(); });
}

platform::Transform BoCucBan::nguonBai(const Bai& bai) const {
    // A computer's hand card comes out of its plate; drawn and dealt cards off the stock.
    const bool tuNoc = bai.card() && bai.card()->isNoc;
    for (int i = 1; i < 4 && !tuNoc; ++i) {
        const ChoNgoi& cho = ban_.choNgoi(i);
        if (cho.goc && cho.goc->isAncestorOf(bai)) {
            return {cho.goc->position() + VI_TRI_HANG[static_cast<std::size_t>(i)].bien,
                    0.0f,
                    {SCALE_HANG * Bai::SCALE_MAY, SCALE_HANG * Bai::SCALE_MAY}};
        }
    }
    // The stock lies across: a card on it has its lower edge at the pile's right end.
    return {VI_TRI_NOC + Vec2{Bai::KICH_THUOC.y * SCALE_NOC / 2.0f, 0.0f},
            90.0f,
            {SCALE_NOC, SCALE_NOC}};
}

void BoCucBan::datNen(platform::Node& goc) {
    const Vec2 man = goc.scene() ? goc.scene()->screenSize() : Vec2{RONG, CAO};
    auto& felt = goc.addChild<platform::Sprite>("ban");
    felt.setSpriteName(SPRITE_NEN);
    felt.setSize(man);
    felt.setDepth(DEPTH_NEN);
    nen = felt;
}

void BoCucBan::datCho(int viTri) {
    ChoNgoi& cho = ban_.choNgoi(viTri);
    if (!cho.goc) {
        return;
    }
    const auto i = static_cast<std::size_t>(viTri);
    cho.goc->setPosition(VI_TRI_CHO[i]);

    const ViTriCho& v = VI_TRI_HANG[i];
    const Vec2 bien = v.bien;
    for (platform::Node* node : {static_cast<platform::Node*>(cho.toiLuot.get()),
                                 static_cast<platform::Node*>(cho.spNghi.get())}) {
        if (node) {
            node->setPosition(v.toiLuot);
        }
    }
    for (auto [hang, viTri] : {std::pair<platform::Node*, Vec2>{cho.dsBaiDanh.get(), v.danh},
                               std::pair<platform::Node*, Vec2>{cho.dsBaiAn.get(), v.an}}) {
        if (hang) {
            hang->setPosition(viTri);
            hang->setRotation(v.xoay);
            hang->setScale(SCALE_HANG);
        }
    }
    if (auto* nguoi = dynamic_cast<NguoiChoi*>(&cho); nguoi && nguoi->dsBaiTay) {
        nguoi->dsBaiTay->setPosition(VI_TRI_QUAT);
    }

    auto& plate = cho.goc->addChild<platform::Sprite>("bien");
    plate.setSpriteName(SPRITE_BIEN);
    plate.setSize(BIEN);
    plate.setPosition(bien);
    plate.setDepth(DEPTH_BIEN);
    const Vec2 dongTen = bien + Vec2{0.0f, 13.0f};
    if (cho.ten) {
        cho.ten->setPosition(dongTen);
        cho.ten->setFontSize(CO_CHU_TEN);
        cho.ten->setColour(VANG);
        cho.ten->setDepth(DEPTH_BIEN + 1);
    }
    if (viTri == 0) {
        // The table names only the computers on screen; the human's plate says whose it is.
        taoNhan(*cho.goc, "tenNguoi", PhongChoi::NGUOI_CHOI, dongTen, CO_CHU_TEN, DEPTH_BIEN + 1)
            .setColour(VANG);
    }
    lblDiem[i] =
        taoNhan(*cho.goc, "diem", "0", bien + Vec2{0.0f, -14.0f}, CO_CHU_TEN, DEPTH_BIEN + 1);

    // At the round's end the caption takes the computer's name line (the table hides the name
    // then); the human's goes above his plate. It moves with the seat on a wide screen.
    if (i < ban_.lbeXem.size() && ban_.lbeXem[i]) {
        platform::Label& xem = *ban_.lbeXem[i];
        cho.goc->adopt(xem);
        xem.setPosition(viTri == 0 ? bien + Vec2{0.0f, 52.0f} : dongTen);
        xem.setFontSize(CO_CHU_TEN);
        xem.setColour(VANG);
        xem.setDepth(DEPTH_BIEN + 1);
    }
}

void BoCucBan::datNut(platform::Node& goc) {
    // The buttons keep to the screen's right edge, however wide the screen.
    auto& nhom = goc.addChild<platform::Anchor>("nutNguoiChoi");
    const float rong = COT_2 - COT_1 + NUT.x;
    nhom.setSize({rong, 1.0f});
    nhom.setEdge(platform::Anchor::Side::Right, 1.0f, -(RONG / 2.0f - COT_2 - NUT.x / 2.0f));
    nhom.setPosition(COT_2 + NUT.x / 2.0f - rong / 2.0f, 0.0f);
    const float x0 = nhom.position().x;
    struct Dat {
        platform::Ref<platform::Button>* nut;
        Vec2 viTri;
    };
    const Dat dat[] = {
        {&ban_.btBoc, {COT_1, DONG_1}},  {&ban_.btDanh, {COT_2, DONG_1}},
        {&ban_.btAn, {COT_1, DONG_2}},   {&ban_.btDuoi, {COT_2, DONG_2}},
        {&ban_.btChiu, {COT_1, DONG_3}}, {&ban_.btU, {COT_2, DONG_3}},
        {&ban_.btHuy, VI_TRI_HUY},
    };
    for (const Dat& d : dat) {
        if (*d.nut) {
            platform::Button& nut = **d.nut;
            nhom.adopt(nut);
            nut.setPosition(d.viTri - Vec2{x0, 0.0f});
            trangTriNut(nut);
        }
    }
}

void BoCucBan::datGiua() {
    platform::Node& goc = *ban_.goc;
    auto& pile = goc.addChild<platform::Sprite>("noc");
    pile.setSpriteName(SPRITE_LUNG);
    pile.setSize(Bai::KICH_THUOC * SCALE_NOC);
    pile.setPosition(VI_TRI_NOC);
    pile.setRotation(90.0f);
    pile.setDepth(DEPTH_BIEN);
    noc = pile;
    if (ban_.lblSoCay) {
        // Beside the pile: on it, the count hid the card back's ornament.
        ban_.lblSoCay->setPosition(VI_TRI_SO_CAY);
        ban_.lblSoCay->setFontSize(26);
        ban_.lblSoCay->setColour(platform::Colour::white());
        ban_.lblSoCay->setDepth(DEPTH_BIEN + 1);
    }

    auto& ga = goc.addChild<platform::Node>("goGa");
    ga.setPosition(VI_TRI_GA);
    auto& plate = ga.addChild<platform::Sprite>("nen");
    plate.setSpriteName(SPRITE_BIEN);
    plate.setSize(70.0f, 40.0f);
    plate.setDepth(DEPTH_BIEN);
    taoNhan(ga, "chu", CHU_GA, {}, 22, DEPTH_BIEN + 1).setColour(VANG);
    goGa = ga;

    if (ban_.lblLuat) {
        ban_.lblLuat->setPosition(VI_TRI_LUAT);
        ban_.lblLuat->setFontSize(20);
        ban_.lblLuat->setColour(VANG);
    }
    if (ban_.thongBao) {
        if (ban_.thongBao->Nen) {
            ban_.thongBao->Nen->setDepth(DEPTH_THONG_BAO);
            if (platform::Node* toast = ban_.thongBao->Nen->parent()) {
                toast->setPosition(0.0f, VI_TRI_THONG_BAO_Y);
            }
        }
        if (ban_.thongBao->Msg) {
            ban_.thongBao->Msg->setDepth(DEPTH_THONG_BAO + 1);
        }
    }
}

void BoCucBan::datMenu(platform::Node& goc) {
    // The menu keeps to the screen's top corners, however wide the screen.
    const float y = CAO / 2.0f - 12.0f - NUT_MENU.y / 2.0f;
    const float xTrai = -RONG / 2.0f + 14.0f + NUT_MENU.x / 2.0f;
    auto& trai = goc.addChild<platform::Anchor>("menuTrai");
    trai.setSize(NUT_MENU);
    trai.setEdge(platform::Anchor::Side::Left, 0.0f, 14.0f);
    trai.setPosition(xTrai, y);
    // One row along the top edge, so that the side seats' plates below it keep their corner.
    constexpr Vec2 NUT_HUONG_DAN{140.0f, NUT_MENU.y};
    constexpr float CACH = 10.0f;
    // Made in this order (exit, give up, rules) whatever their places: the random player of the
    // simulator finds buttons in the order they were made.
    const float xHuongDan = (NUT_MENU.x + NUT_HUONG_DAN.x) / 2.0f + CACH;
    btThoat = taoNut(trai, "btThoat", CHU_THOAT, {}, NUT_MENU);
    btMoi = taoNut(trai, "btMoi", CHU_VAN_MOI,
                   {xHuongDan + (NUT_HUONG_DAN.x + NUT_MENU.x) / 2.0f + CACH, 0.0f}, NUT_MENU);
    btHuongDan = taoNut(trai, "btHuongDan", CHU_HUONG_DAN, {xHuongDan, 0.0f}, NUT_HUONG_DAN);
    btHuongDan->setKey("F1");
    if (auto* chu = btHuongDan->findChild<platform::Label>("chu")) {
        chu->setFontSize(CO_CHU_NUT - 4);
    }

    auto& phai = goc.addChild<platform::Anchor>("menuPhai");
    phai.setSize(NUT_MENU);
    phai.setEdge(platform::Anchor::Side::Right, 1.0f, -14.0f);
    phai.setPosition(-xTrai, y);
    btCaiDat = taoNut(phai, "btCaiDat", CHU_CAI_DAT, {}, NUT_MENU);
    if (ban_.btDsCuoc) {
        phai.adopt(*ban_.btDsCuoc);
        ban_.btDsCuoc->setPosition(-NUT_MENU.x - 10.0f, 0.0f);
        trangTriNut(*ban_.btDsCuoc, NUT_MENU);
    }
    // The round's move log, left of the combinations: the left row reaches the deal number.
    constexpr Vec2 NUT_NHAT_KY{130.0f, NUT_MENU.y};
    btNhatKy = taoNut(phai, "btNhatKy", NhatKyVan::CHU_NUT,
                      {-1.5f * NUT_MENU.x - 20.0f - NUT_NHAT_KY.x / 2.0f, 0.0f}, NUT_NHAT_KY);
    btNhatKy->setKey(std::string(NhatKyVan::PHIM));
    if (auto* chu = btNhatKy->findChild<platform::Label>("chu")) {
        chu->setFontSize(CO_CHU_NUT - 4);
    }
}

} // namespace chan

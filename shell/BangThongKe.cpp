/*
 * Turns the tally read from the statistics store into lines of text and a bar plot on a plate that
 * stays hidden until mo(). Each opening takes a fresh snapshot into tongHop_, and veLai() rebuilds
 * the text and the plot from that snapshot alone. A confirmed reset clears the store and goes
 * through mo() again, so the plate on screen follows at once. The title and buttons are built
 * once; what changes hangs under one content node that is replaced whole.
 */
#include "shell/BangThongKe.h"

#include "platform/Sprite.h"
#include "shell/BoCucBan.h"
#include "table/PhongChoi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace chan {

namespace {

constexpr platform::Vec2 NUT{180.0f, 52.0f};
constexpr int CO_CHU = 22;
constexpr float DONG = 34.0f;
// Text starts 40 units inside the plate's left edge, at -540, with the first line at 240. The
// longest list, ten lines, ends at 240 - 9 * 34 = -66, well above the buttons at -280.
constexpr float LE_TRAI = -BangThongKe::RONG / 2.0f + 40.0f;
constexpr float DINH = BangThongKe::CAO / 2.0f - 90.0f;
// The bars of the plot: gold above zero, red below.
constexpr platform::Colour MAU_DUONG = platform::Colour::rgb(0xF4D58A);
constexpr platform::Colour MAU_AM = platform::Colour::rgb(0xE0524A);
// The card face, tinted: the atlas's plainest picture.
constexpr const char* SPRITE_COT = "nen";

// In seat order, because cacDong() uses the same index for the name and for that seat's wins and
// losses.
const std::array<std::string_view, 4> TEN_CHO = {PhongChoi::NGUOI_CHOI, PhongChoi::TEN_1,
                                                 PhongChoi::TEN_2, PhongChoi::TEN_3};

// Takes a ratio, not a percentage, and rounds to the nearest whole: 0.375 gives "38%".
std::string phanTram(double tiLe) {
    return std::to_string(static_cast<int>(std::lround(tiLe * 100.0))) + "%";
}

} // namespace

std::vector<std::string> BangThongKe::cacDong(const TongHopThongKe& th) {
    std::vector<std::string> ra;
    if (th.soVan == 0) {
        ra.emplace_back(CHUA_CO_VAN);
        return ra;
    }
    ra.push_back("Số ván đã chơi: " + std::to_string(th.soVan) + ", hòa " + std::to_string(th.hoa));
    // A draw belongs to the whole table, so every seat shows the same count; only wins and losses
    // differ.
    for (int i = 0; i < 4; ++i) {
        ra.push_back(std::string(TEN_CHO[static_cast<std::size_t>(i)]) + ": thắng " +
                     std::to_string(th.thang[static_cast<std::size_t>(i)]) + ", hòa " +
                     std::to_string(th.hoa) + ", thua " + std::to_string(th.thua(i)));
    }
    ra.push_back("Tỉ lệ thắng của bạn: " + phanTram(th.tiLeThang()));
    if (th.vanHay) {
        // Only the plus sign is added by hand, since to_string already writes the minus.
        std::string hay = "Ván hay nhất: " + std::string(th.vanHay->diem >= 0 ? "+" : "") +
                          std::to_string(th.vanHay->diem) + " điểm";
        // A round number of 0 means there is none to show, so the line ends after the points.
        if (th.vanHay->soBan != 0) {
            hay += ", ván số " + std::to_string(th.vanHay->soBan);
        }
        ra.push_back(std::move(hay));
    } else {
        ra.emplace_back("Ván hay nhất: bạn chưa thắng ván nào");
    }
    ra.push_back("Chuỗi thắng dài nhất: " + std::to_string(th.chuoiThangDaiNhat) + " ván");
    // The four slots follow the judgement codes of TongKeNguoiChoi: 0 right, 1 incomplete, 2
    // nothing declared, 3 too much. Renumbering those codes would put counts under the wrong
    // words.
    ra.push_back("Xướng đúng " + std::to_string(th.ketQuaXuong[0]) + ", thiếu " +
                 std::to_string(th.ketQuaXuong[1]) + ", sai " + std::to_string(th.ketQuaXuong[2]) +
                 ", thừa " + std::to_string(th.ketQuaXuong[3]) + ", bị phạt " +
                 std::to_string(th.xuongBiPhat));
    if (th.dongHong > 0) {
        ra.push_back(std::to_string(th.dongHong) + " ván ghi bị hỏng, không tính");
    }
    return ra;
}

BangThongKe::BangThongKe(platform::Node& cha, ThongKe thongKe) : thongKe_(thongKe) {
    auto& hop = cha.addChild<platform::Node>(std::string(TEN));
    goc = hop;
    nen = BoCucBan::taoTam(hop, "nenThongKe", {RONG, CAO}, DEPTH);
    BoCucBan::taoNhan(hop, "tieuDe", TIEU_DE, {0.0f, CAO / 2.0f - 40.0f}, 32, DEPTH + 1)
        .setColour(BoCucBan::VANG);
    const float y = -CAO / 2.0f + 50.0f;
    btXoa = BoCucBan::taoNut(hop, "btXoaThongKe", CHU_XOA, {-120.0f, y}, NUT, DEPTH + 2);
    btXoa->setOnClick([this] { onClickXoa(); });
    btDong = BoCucBan::taoNut(hop, "btDongThongKe", CHU_DONG, {120.0f, y}, NUT, DEPTH + 2);
    btDong->setOnClick([this] { dong(); });
    // Built under the plate's own node, so the question is hidden and shown along with the plate.
    xacNhan_ = std::make_unique<HopXacNhan>(hop);
    hop.hide();
}

BangThongKe::~BangThongKe() {
    // The dialog was built inside goc, so it is torn down while its parent node still exists.
    xacNhan_.reset();
    if (goc) {
        goc->destroy();
    }
}

void BangThongKe::mo() {
    tongHop_ = thongKe_.tongHop();
    veLai();
    if (goc) {
        goc->show();
    }
}

void BangThongKe::dong() {
    xacNhan_->dong();
    if (goc) {
        goc->hide();
    }
}

void BangThongKe::onClickXoa() {
    xacNhan_->hoi(HOI_XOA, CHU_XOA_HAN, CHU_GIU, [this] {
        thongKe_.xoa();
        // Reads the store again after clearing it, which replaces the old lines and bars.
        mo();
    });
}

void BangThongKe::veLai() {
    if (noiDung_) {
        noiDung_->destroy();
    }
    if (!goc) {
        return;
    }
    auto& noiDung = goc->addChild<platform::Node>("noiDung");
    noiDung_ = noiDung;
    float y = DINH;
    int i = 0;
    for (const std::string& dong : cacDong(tongHop_)) {
        auto& nhan = BoCucBan::taoNhan(noiDung, "dong" + std::to_string(i++), dong, {LE_TRAI, y},
                                       CO_CHU, DEPTH + 1);
        nhan.setAlignment(platform::Label::Alignment::Left);
        y -= DONG;
    }
    if (!tongHop_.diemGanDay.empty()) {
        veBieuDo(noiDung);
    }
}

void BangThongKe::veBieuDo(platform::Node& cha) {
    auto& bieuDo = cha.addChild<platform::Node>("bieuDo");
    bieuDo.setPosition(X_BIEU_DO, Y_BIEU_DO);
    auto& khung = bieuDo.addChild<platform::Sprite>("khung");
    khung.setSpriteName(BoCucBan::SPRITE_PANEL);
    khung.setSize(RONG_BIEU_DO, CAO_BIEU_DO);
    khung.setDepth(DEPTH + 1);
    const std::vector<int>& diem = tongHop_.diemGanDay;
    BoCucBan::taoNhan(bieuDo, "tieuDeBieuDo",
                      "Điểm của bạn qua " + std::to_string(diem.size()) + " ván gần đây",
                      {0.0f, CAO_BIEU_DO / 2.0f + 20.0f}, 20, DEPTH + 2);
    // The scale runs from the lowest score to the highest, zero always inside it, so scores of
    // one sign fill the whole box.
    int cao = 0;
    int thap = 0;
    for (int d : diem) {
        cao = std::max(cao, d);
        thap = std::min(thap, d);
    }
    // Both ends start at zero, so they are equal only when every score is 0; the forced span of 1
    // avoids dividing by zero in yCua.
    if (cao == thap) {
        cao = thap + 1;
    }
    const float nua = CAO_BIEU_DO / 2.0f - 24.0f;
    // Maps thap to -nua and cao to +nua. With nua = 106 and scores from -4 to 8, zero lands at
    // -106 + 212 * 4 / 12, about -35.
    auto yCua = [&](int d) {
        return -nua + 2.0f * nua * static_cast<float>(d - thap) / static_cast<float>(cao - thap);
    };
    const float trai = -RONG_BIEU_DO / 2.0f + 24.0f;
    BoCucBan::taoNhan(bieuDo, "cao", std::to_string(cao), {trai, nua + 10.0f}, 16, DEPTH + 3);
    BoCucBan::taoNhan(bieuDo, "thap", std::to_string(thap), {trai, -nua - 10.0f}, 16, DEPTH + 3);
    const float y0 = yCua(0);
    const float rongVung = RONG_BIEU_DO - 60.0f;
    auto& truc = bieuDo.addChild<platform::Sprite>("truc");
    truc.setSpriteName(SPRITE_COT);
    truc.setSize(rongVung, 2.0f);
    truc.setPosition(12.0f, y0);
    truc.setDepth(DEPTH + 2);
    // Slots are sized for a full plot, so a few rounds give bars of the usual width, filling from
    // the left.
    const float buoc = rongVung / static_cast<float>(TongHopThongKe::SO_VAN_BIEU_DO);
    // Centre of the first slot; the 12 matches the axis line's own shift, so the slots begin at
    // its left end.
    const float dau = -rongVung / 2.0f + 12.0f + buoc / 2.0f;
    for (std::size_t i = 0; i < diem.size(); ++i) {
        const float y = yCua(diem[i]);
        const float dai = std::abs(y - y0);
        // A score of 0 has no height and leaves its slot empty, while later bars keep their
        // places.
        if (dai < 0.5f) {
            continue;
        }
        auto& cot = bieuDo.addChild<platform::Sprite>("cot" + std::to_string(i));
        cot.setSpriteName(SPRITE_COT);
        cot.setSize(std::max(1.0f, buoc - 1.0f), dai);
        // Centred halfway between axis and score, so the bar spans exactly from one to the other,
        // upwards or downwards.
        cot.setPosition(dau + buoc * static_cast<float>(i), (y + y0) / 2.0f);
        cot.setColour(diem[i] >= 0 ? MAU_DUONG : MAU_AM);
        cot.setDepth(DEPTH + 3);
    }
}

} // namespace chan

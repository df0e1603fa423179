#include "human/HaBai.h"

#include "cards/HamVeMang.h"
#include "human/NutCuoc.h"
#include "rules/KiemTra.h"

#include <utility>

namespace chan {

namespace {

constexpr float O_RONG = 44.0f; // a 0.7 card is 42 wide: pairs sit edge to edge
constexpr float O_CAO = Bai::KICH_THUOC.y * HaBai::SCALE;
// The result line, from the left: the score change (right-aligned on X_THAY_DOI), the human's
// name, the text (left-aligned, wrapped at the plate's right edge).
constexpr float Y_DONG = -250.0f;
constexpr float X_THAY_DOI = -395.0f;
constexpr float X_CHU = -380.0f;
constexpr float PHAI_CHU = 595.0f;
constexpr float RONG_TEN = 90.0f; // "Bạn ù:" and a space, at CO_CHU
constexpr std::string_view U_CUOI = " ù:";
constexpr std::string_view DAU_TRU = "−"; // U+2212: the minus sign, not the hyphen
constexpr std::string_view DAU_CONG_TRU = "±";

platform::Label& taoChu(platform::Node& cha, std::string ten, platform::Label::Alignment canh,
                        float x, int co, int depth) {
    auto& chu = cha.addChild<platform::Label>(std::move(ten));
    chu.setAlignment(canh);
    chu.setPosition(x, Y_DONG);
    chu.setFontSize(co);
    chu.setColour(NutCuoc::MAU_CHU);
    chu.setDepth(depth);
    return chu;
}

DanhSachBai& taoHang(platform::Node& cha, std::string ten, platform::Vec2 viTri, int depth) {
    auto& hang = cha.addChild<DanhSachBai>(std::move(ten));
    hang.setPosition(viTri);
    hang.setCellSize(O_RONG, O_CAO);
    hang.setCentred(true);
    hang.DEPTH(depth);
    return hang;
}

// Reads an arranged list two by two: identical cards to the pair list, near-pairs to the
// near-pair list; any other two are not shown.
void docTungDoi(const DsBai& ds, DsBai& chan, DsBai& ca) {
    for (std::size_t i = 0; i + 1 < ds.size(); i += 2) {
        Card& a = *ds[i];
        Card& b = *ds[i + 1];
        if (KiemTra::isChan(a, b)) {
            chan.push_back(&a);
            chan.push_back(&b);
        } else if (KiemTra::isCa(a, b)) {
            ca.push_back(&a);
            ca.push_back(&b);
        }
    }
}

} // namespace

platform::Node& HaBai::tao(platform::Node& parent, int depth) {
    auto& goc = parent.addChild<platform::Node>("haBai");
    // Rows from the top: pairs, near-pairs, winning cards; the result line under them.
    taoHang(goc, "dsChan", {0.0f, 150.0f}, depth);
    taoHang(goc, "dsCa", {0.0f, -20.0f}, depth);
    taoHang(goc, "dsU", {0.0f, -190.0f}, depth);
    using Canh = platform::Label::Alignment;
    taoChu(goc, "cuocXuong", Canh::Left, X_CHU, CO_CHU, depth + 200)
        .setSize(PHAI_CHU - X_CHU, 0.0f);
    taoChu(goc, "thayDoi", Canh::Right, X_THAY_DOI, CO_CHU_THAY_DOI, depth + 200).hide();
    taoChu(goc, "nguoiThang", Canh::Left, X_CHU, CO_CHU, depth + 200).hide();
    return goc;
}

HaBai::HaBai(platform::Node& goc, Bai::Mau mau)
    : goc(goc), dsChan(NutCuoc::con<DanhSachBai>(goc, "dsChan")),
      dsCa(NutCuoc::con<DanhSachBai>(goc, "dsCa")), dsU(NutCuoc::con<DanhSachBai>(goc, "dsU")),
      cuocXuong(NutCuoc::con<platform::Label>(goc, "cuocXuong")),
      thayDoi(NutCuoc::con<platform::Label>(goc, "thayDoi")),
      nguoiThang(NutCuoc::con<platform::Label>(goc, "nguoiThang")), mau_(std::move(mau)) {}

void HaBai::addBoBai(const DsBai& _listTrenTay, const DsBai& _listAn, const DsBai& _listU) {
    // Copies: the lay-out must not move cards out of the winner's own lists, which the table
    // still accounts for.
    DsBai tay = _listTrenTay;
    KiemTra::sapXepTinhU(tay);
    DsBai an = _listAn;
    for (const Card* u : _listU) {
        // The very record first: the winning cards were appended to the taken list, and taking
        // out an identical card of an earlier pair would split that pair.
        HamVeMang::xoaBanGhi(an, *u);
    }
    DsBai chan;
    DsBai ca;
    docTungDoi(tay, chan, ca);
    docTungDoi(an, chan, ca);
    if (dsChan) {
        taoDsBai(chan, *dsChan);
    }
    if (dsCa) {
        taoDsBai(ca, *dsCa);
    }
    if (dsU) {
        taoDsBai(_listU, *dsU);
    }
}

void HaBai::taoDsBai(const DsBai& _listBai, DanhSachBai& dsBai) {
    // The panel opens every round: the views of the last lay-out show the new cards (a view
    // shows whatever card it is given), and only the difference is made or destroyed.
    std::vector<Bai*> cu = dsBai.ListBai();
    if (cu.size() != dsBai.childCount()) {
        dsBai.xoaHetBai(); // something else lies in the row: start afresh
        cu.clear();
    }
    for (std::size_t i = _listBai.size(); i < cu.size(); ++i) {
        cu[i]->destroy();
    }
    for (std::size_t i = 0; i < _listBai.size(); ++i) {
        Card& card = *_listBai[i];
        Bai& bai = i < cu.size() ? *cu[i] : taoBai(card, dsBai);
        if (i < cu.size()) {
            bai.capNhatBai(card);
        }
        bai.scaleBai(SCALE);
        dsBai.themBai(bai, false);
    }
    dsBai.capNhatDepth(0);
    dsBai.reposition();
}

Bai& HaBai::taoBai(Card& card, platform::Node& choChua) {
    Bai& bai = mau_(choChua);
    bai.capNhatBai(card);
    return bai;
}

std::string HaBai::chuThayDoi(int thayDoi) {
    if (thayDoi == 0) {
        return std::string(DAU_CONG_TRU) + "0";
    }
    // Through a wider type: the lowest int has no positive counterpart.
    const long long n = thayDoi;
    return (n > 0 ? std::string("+") : std::string(DAU_TRU)) + std::to_string(n > 0 ? n : -n);
}

void HaBai::addCuocXuong(const std::string& strCuoc) {
    if (cuocXuong) {
        cuocXuong->setText(strCuoc);
        cuocXuong->setPosition(X_CHU, Y_DONG);
        cuocXuong->setSize(PHAI_CHU - X_CHU, 0.0f);
    }
    if (thayDoi) {
        thayDoi->hide();
    }
    if (nguoiThang) {
        nguoiThang->hide();
    }
}

void HaBai::addCuocXuong(const std::string& strCuoc, int _thayDoi, std::string_view tenNguoiThang) {
    addCuocXuong(strCuoc);
    if (thayDoi) {
        thayDoi->setText(chuThayDoi(_thayDoi));
        thayDoi->setColour(_thayDoi < 0 ? MAU_MAT : _thayDoi > 0 ? MAU_DUOC : NutCuoc::MAU_CHU);
        thayDoi->show();
    }
    if (tenNguoiThang.empty() || !nguoiThang) {
        return;
    }
    nguoiThang->setText(std::string(tenNguoiThang) + std::string(U_CUOI));
    nguoiThang->show();
    if (cuocXuong) {
        cuocXuong->setPosition(X_CHU + RONG_TEN, Y_DONG);
        cuocXuong->setSize(PHAI_CHU - X_CHU - RONG_TEN, 0.0f);
    }
}

} // namespace chan

/*
 * Builds the rules panel as a flat list of lines and draws the stretch of it that fits the window.
 * noiDung() turns the fixed text, the combination examples, the violations and the keys into lines
 * of known height through them(), which wraps paragraphs and places captions. The constructor
 * makes that list first, then works out from the heights how far it may scroll. Scrolling moves
 * the index dau_ through cuon(), and veLai() rebuilds the visible lines and records where they end
 * in cuoi_, from which the page steps are measured.
 */
#include "shell/HuongDan.h"

#include "cards/Giatri.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "rules/CuocSac.h"
#include "rules/Loi.h"
#include "shell/BoCucBan.h"
#include "views/Bai.h"
#include "views/MauBai.h"

#include <algorithm>
#include <array>
#include <string>

namespace chan {

namespace {

using Kieu = HuongDan::Dong::Kieu;

// Sizes of the lines, in logical units.
constexpr float CAO_TIEU_DE = 48.0f;
constexpr float CAO_CHU = 30.0f;
constexpr float CAO_BAI = 124.0f;
constexpr float TI_LE_BAI = 0.55f;
constexpr float CACH_BAI = 36.0f;
constexpr int CO_TIEU_DE = 28;
constexpr int CO_CHU = 20;
// Positions count from the panel's centre, so the left edge is at -RONG / 2 and lines start 40
// units inside it.
constexpr float LE_TRAI = -HuongDan::RONG / 2.0f + 40.0f;
constexpr platform::Vec2 NUT{96.0f, 52.0f};

struct Doan {
    Kieu kieu;
    const char* chu;
    std::vector<std::string> bai = {};
};

// The text, paragraph by paragraph; the combinations, the violations and the keys follow it.
const std::vector<Doan>& cacDoan() {
    static const std::vector<Doan> doan = {
        {Kieu::TieuDe, "Bộ bài"},
        {Kieu::Chu, "Chắn chơi bằng bộ bài 100 lá: các hàng từ Nhị (2) đến Cửu (9) của ba chất "
                    "Vạn, Văn và Sách, mỗi lá có bốn lá giống hệt, cùng bốn lá Chi chi. Bạn ngồi "
                    "với ba nhà máy: Chánh Tổng, Tri Huyện và Lý Trưởng."},
        {Kieu::Bai, "chất Vạn", {"V2", "V3", "V4", "V5", "V6", "V7", "V8", "V9"}},
        {Kieu::Bai, "chất Văn", {"N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9"}},
        {Kieu::Bai, "chất Sách và Chi chi", {"S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "CC"}},
        {Kieu::Chu, "Quân đỏ là Bát Vạn, Cửu Vạn, Bát Sách, Cửu Sách và Chi chi; nhiều cước tính "
                    "theo số quân đỏ trong bài."},
        {Kieu::Bai, "năm quân đỏ", {"V8", "V9", "S8", "S9", "CC"}},

        {Kieu::TieuDe, "Chắn, cạ và què"},
        {Kieu::Chu, "Chắn là hai lá giống hệt nhau: cùng hàng, cùng chất. Cạ là hai lá cùng hàng "
                    "khác chất. Lá không ghép được thành chắn hay cạ là què. Ba lá cùng hàng đủ "
                    "ba chất gọi là ba đầu. Bài trên tay được xếp sẵn: chắn trước, cạ sau, què "
                    "cuối cùng."},
        {Kieu::Bai, "một chắn, một cạ, một què", {"V5", "V5", "N7", "S7", "S3"}},

        {Kieu::TieuDe, "Chia bài"},
        {Kieu::Chu, "Đầu ván, một lá được lật lên để chọn nhà cái. Nhà cái nhận 20 lá, ba nhà "
                    "kia mỗi nhà 19 lá, 23 lá còn lại úp thành nọc. Lượt đi theo thứ tự Bạn, "
                    "Chánh Tổng, Tri Huyện, Lý Trưởng; nhà cái đánh lá đầu tiên. Số ván hiện ở "
                    "đầu bàn: ở sảnh, nút \"Chơi lại ván số\" chia lại đúng ván đầu của bàn ấy."},

        {Kieu::TieuDe, "Một lượt"},
        {Kieu::Chu, "Đến lượt, bạn có thể ăn lá nhà trên vừa đánh hay vừa dưới: chọn một lá trên "
                    "tay ghép với nó thành chắn hoặc cạ rồi bấm \"Ăn\", sau đó chọn một lá và "
                    "bấm \"Đánh\". Không ăn thì bấm \"Bốc\" để bốc một lá từ nọc: ăn được lá vừa "
                    "bốc thì ăn, không thì bấm \"Dưới\" để bỏ nó xuống cho nhà dưới."},
        {Kieu::Chu, "Chíu: khi trên tay có ba lá giống hệt lá vừa đánh hay vừa bốc, bạn được chíu "
                    "lá ấy bất kể đang là lượt của ai (nút \"Chíu\"), rồi phải trả cửa: đánh "
                    "một lá cho nhà kế. Nút \"Hủy\" bỏ qua lượt chíu hay lượt ù đang mời."},
        {Kieu::Bai, "chíu: ba lá trên tay và lá vừa đánh", {"N6", "N6", "N6", "N6"}},

        {Kieu::TieuDe, "Ù"},
        {Kieu::Chu, "Ù khi toàn bộ bài trên tay và bài đã ăn ghép được thành mười đôi, mỗi đôi là "
                    "chắn hay cạ, trong đó có ít nhất sáu chắn. Ù bằng lá Chi chi thì phải đúng "
                    "sáu chắn và bốn cạ. Khi ù được, nút \"Ù\" hiện lên."},
        {Kieu::Chu, "Luật Ù 4-11 (trong \"Cài đặt\"): ván ù phải được hơn 3 điểm; ù mà không đủ 4 "
                    "điểm thì bị phạt 11 điểm. Với luật này, nút \"Hủy\" cho phép bỏ qua ván ù."},
        {Kieu::Chu, "Gà (\"Có chơi gà\" trong \"Cài đặt\"): một số cước lớn được thêm gà, mỗi gà "
                    "cộng 5 điểm: Thập thành, Kính tứ chi, Bạch định, Tám đỏ, Bạch thủ chi, Bạch "
                    "thủ đi với Chì, Bạch thủ đi với Ù bòn."},

        {Kieu::TieuDe, "Xướng cước"},
        {Kieu::Chu, "Bạn ù thì phải tự xướng cước: bấm từng cước bài mình có trên bảng xướng (bấm "
                    "lại để bỏ), bài không có cước nào thì chọn \"Xuông\", rồi bấm \"Xướng\" "
                    "(phím Enter). Xướng đúng được đủ điểm; xướng thiếu được điểm của các cước đã "
                    "xướng; xướng sai hay xướng thừa cước bị trừ điểm. Máy ù thì được trả ngay."},
    };
    return doan;
}

// How each combination shows in a hand: what it asks for, and a small example.
struct ViDu {
    const char* moTa;
    // A trailing '*' picks out a card: "N4*" is read as N4 and gets boc() called on its view.
    std::vector<std::string> bai;
};
// The position in the array is the combination's id: noiDung() prints entry 3 beside
// CuocSac::ten(3). Entries must follow the order of those ids, and none may be left out at the
// end, since its moTa would be null and is appended to a string.
const std::array<ViDu, CuocSac::SO_CUOC>& viDuCuoc() {
    static const std::array<ViDu, CuocSac::SO_CUOC> viDu = {{
        {"ù mà không có cước nào", {"V2", "V2", "N6", "S6"}},
        {"ù liền ván trước", {"V5", "V5"}},
        {"ù bằng lá vừa bốc từ nọc", {"N4", "N4*"}},
        {"nhà cái ù ngay bài vừa chia", {"S3", "S3"}},
        {"ù sớm, khi nọc còn nhiều bài", {"S2", "S2"}},
        {"mỗi lần chíu trong ván", {"S7", "S7", "S7", "S7"}},
        {"ù bằng lá chíu", {"V9", "V9", "V9", "V9"}},
        {"ăn đủ bốn lá giống nhau thành hai chắn", {"N3", "N3", "N3", "N3"}},
        {"lá ù làm thành bòn", {"N8", "N8", "N8", "N8"}},
        {"trên tay có bốn lá giống hệt nhau", {"S6", "S6", "S6", "S6"}},
        {"đúng sáu chắn và bốn cạ", {"V2", "V2", "V3", "V3", "N4", "N4", "N5", "N5", "S6", "S6",
                                     "S7", "S7", "V8", "N8", "V9", "S9", "N2", "S2", "V6", "N6"}},
        {"bạch thủ, ù bằng Chi chi", {"CC", "CC*"}},
        {"mười chắn", {"V2", "V2", "V3", "V3", "V4", "V4", "N5", "N5", "N6", "N6",
                       "N7", "N7", "S2", "S2", "S3", "S3", "S4", "S4", "CC", "CC"}},
        {"không có quân đỏ nào", {"V2", "N3", "S4", "V5", "N8", "N9"}},
        {"đúng tám quân đỏ", {"V8", "V8", "V9", "V9", "S8", "S8", "S9", "S9"}},
        {"bốn quân đỏ là bốn Chi chi", {"CC", "CC", "CC", "CC"}},
        {"mỗi bộ Chi chi, Bát Sách, Cửu Vạn", {"CC", "S8", "V9"}},
        {"mỗi bộ Tam Vạn, Tam Sách, Thất Văn", {"V3", "S3", "N7"}},
        {"bạch thủ chì ù Nhị Vạn, đã ăn Ngũ Vạn", {"V2*", "V5"}},
        {"bạch thủ chì ù Nhị Vạn, tay có đôi Ngũ Vạn, đôi Tứ Vạn", {"V2*", "V5", "V5", "V4", "V4"}},
        {"bạch thủ chì ù Bát Vạn, đã ăn Ngũ Vạn", {"V8*", "V5"}},
        {"bạch thủ chì ù Bát Vạn, tay có đôi Chi chi, đôi Ngũ Sách",
         {"V8*", "CC", "CC", "S5", "S5"}},
    }};
    return viDu;
}

// The keys, with what each does.
constexpr std::array<const char*, 12> PHIM = {
    "F1: hướng dẫn này; Esc: đóng nó",
    "Ctrl+N: ván mới (hỏi lại khi ván đang chơi)",
    "Ctrl+Q: thoát trò chơi (hỏi lại khi ván đang chơi)",
    "F11: toàn màn hình",
    "Esc: quay lại; nhấn hai lần trong 3 giây để rời bàn, rồi thoát",
    "B: Bốc · A: Ăn · D: Đánh · X: Dưới · C: Chíu · U: Ù · H: Hủy · Enter: Xướng",
    "L: nhật ký ván, các nước đã đi trong ván (L hay \"Đóng\" đóng nó)",
    "Mũi tên lên, xuống, bánh xe chuột: cuộn từng dòng; Page Up, Page Down: từng trang",
    "Bấm vào một lá bài trên tay để nhấc nó lên, rồi bấm nút nước đi",
    "\"Chơi nhanh\" (trong \"Cài đặt\"): sau 10 giây bàn tự đi thay bạn",
    "\"Thống kê\" ở sảnh: số ván, ván thắng, chuỗi thắng, kết quả xướng, điểm gần đây",
    "Điểm, cài đặt và thống kê được giữ lại sau mỗi lần chơi",
};

// Counts letters in UTF-8 by skipping continuation bytes, those of the form 10xxxxxx. "Bốc" is
// five bytes, ố taking three, and counts 3.
std::size_t soChu(std::string_view s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Captions beside short rows of cards start in one column.
constexpr std::size_t BAI_COT_CHU = 9;

// With nine cards or fewer the caption starts at LE_TRAI + 36 * 9 + 12, or LE_TRAI + 336; a row of
// 20 cards pushes it to LE_TRAI + 732.
float xChu(std::size_t soBai) {
    return LE_TRAI + CACH_BAI * static_cast<float>(std::max(soBai, BAI_COT_CHU)) + 12.0f;
}

// Room for a caption right of the cards, short of the scroll buttons.
constexpr float PHAI_CHU = HuongDan::RONG / 2.0f - 140.0f;
// A generous width of one letter at the text size, so a caption never runs past its room.
constexpr float RONG_CHU = 11.5f;

// Appends one paragraph as the lines it needs. Text is wrapped into one entry per line, so
// scrolling can stop between any two; a heading stays a single entry and is not wrapped.
void them(std::vector<HuongDan::Dong>& ra, Kieu kieu, std::string_view chu,
          std::vector<std::string> bai = {}) {
    if (kieu == Kieu::Bai && !chu.empty()) {
        // The width is estimated, not measured: a 20-letter caption beside two cards ends at
        // LE_TRAI + 336 + 230, and goes above the cards if that passes PHAI_CHU.
        const float cuoi = xChu(bai.size()) + RONG_CHU * static_cast<float>(soChu(chu));
        if (cuoi > PHAI_CHU) {
            // Too long beside the cards: the caption goes on the lines above them.
            them(ra, Kieu::Chu, chu);
            // Only the last wrapped line is tied to the cards; the earlier ones may end up on the
            // previous page.
            ra.back().giuVoiSau = true;
            ra.push_back({Kieu::Bai, {}, std::move(bai)});
            return;
        }
    }
    if (kieu == Kieu::Chu) {
        for (std::string& dong : HuongDan::ngatDong(chu, HuongDan::CHU_MOT_DONG)) {
            ra.push_back({Kieu::Chu, std::move(dong), {}, false});
        }
        return;
    }
    ra.push_back({kieu, std::string(chu), std::move(bai), false});
}

// With diem 4 and dich 1 the text reads "4 điểm, đi kèm cước khác: +1"; with dich 0 the second
// part is left out.
std::string diemCuoc(int id) {
    std::string s = std::to_string(CuocSac::diem(id)) + " điểm";
    if (CuocSac::dich(id) > 0) {
        s += ", đi kèm cước khác: +" + std::to_string(CuocSac::dich(id));
    }
    return s;
}

} // namespace

// The constructor's scroll limit and veLai()'s layout both use these heights, so a line must be
// drawn within its own.
float HuongDan::Dong::cao() const {
    switch (kieu) {
    case Kieu::TieuDe:
        return CAO_TIEU_DE;
    case Kieu::Bai:
        return CAO_BAI;
    case Kieu::Chu:
        break;
    }
    return CAO_CHU;
}

// Greedy wrapping by letters: with toiDa 5, "ab cd efg" gives "ab cd" and "efg". Runs of spaces
// shrink to one, and empty text gives no lines.
std::vector<std::string> HuongDan::ngatDong(std::string_view doan, std::size_t toiDa) {
    std::vector<std::string> ra;
    std::string dong;
    std::size_t i = 0;
    while (i < doan.size()) {
        const std::size_t cach = doan.find(' ', i);
        const std::string_view tu =
            doan.substr(i, cach == std::string_view::npos ? std::string_view::npos : cach - i);
        i = cach == std::string_view::npos ? doan.size() : cach + 1;
        if (tu.empty()) {
            continue;
        }
        // The 1 is the joining space. The check for an empty line lets a word longer than toiDa
        // stand alone, unbroken, instead of pushing an empty line before it.
        if (!dong.empty() && soChu(dong) + 1 + soChu(tu) > toiDa) {
            ra.push_back(std::move(dong));
            dong.clear();
        }
        if (!dong.empty()) {
            dong += ' ';
        }
        dong += tu;
    }
    if (!dong.empty()) {
        ra.push_back(std::move(dong));
    }
    return ra;
}

// Reads a card code into rank and suit: "V5*" loses its star and gives 5 and Giatri::VANJ, while
// "V1" or "X5" gives nothing.
std::optional<std::pair<int, int>> HuongDan::quan(std::string_view bai) {
    if (!bai.empty() && bai.back() == '*') {
        bai.remove_suffix(1);
    }
    // Tested before the digit check, which "CC" would fail.
    if (bai == "CC") {
        return std::pair{Giatri::CHI_CHI, Giatri::VAWN};
    }
    if (bai.size() != 2 || bai[1] < '2' || bai[1] > '9') {
        return std::nullopt;
    }
    // -1 marks an unknown letter, so the suit constants must not be negative.
    const int chat = bai[0] == 'V'   ? Giatri::VANJ
                     : bai[0] == 'N' ? Giatri::VAWN
                     : bai[0] == 'S' ? Giatri::SACH
                                     : -1;
    if (chat < 0) {
        return std::nullopt;
    }
    return std::pair{bai[1] - '0', chat};
}

std::string HuongDan::tenHinh(std::string_view bai) {
    const auto q = quan(bai);
    return q ? std::to_string(q->first) + "-" + std::string(Giatri::getChat(q->second))
             : std::string();
}

std::vector<HuongDan::Dong> HuongDan::noiDung() {
    std::vector<Dong> ra;
    for (const Doan& d : cacDoan()) {
        them(ra, d.kieu, d.chu, d.bai);
    }
    them(ra, Kieu::TieuDe, "Các cước");
    them(ra, Kieu::Chu,
         "Mỗi ván ù tính điểm theo cước: cước đứng đầu được số điểm của nó, mỗi cước đi kèm "
         "cộng thêm điểm kèm. Chíu, Có bòn, Lèo và Tôm có thể tính nhiều lần.");
    const auto& viDu = viDuCuoc();
    for (int id = 0; id < CuocSac::SO_CUOC; ++id) {
        const ViDu& v = viDu[static_cast<std::size_t>(id)];
        them(ra, Kieu::Bai, std::string(CuocSac::ten(id)) + " (" + diemCuoc(id) + "): " + v.moTa,
             v.bai);
    }
    them(ra, Kieu::TieuDe, "Luật nâng cao và các lỗi");
    them(ra, Kieu::Chu,
         "Thường thì nước ăn hay đánh sai luật bị từ chối và lỗi hiện lên. Với \"Luật nâng cao\" "
         "(trong \"Cài đặt\") nước sai vẫn được đi, nhưng bạn bị báo: ù thì thành ù báo và bị "
         "phạt, máy ù thì bạn phải đền. Các lỗi:");
    for (int loi = 0; loi < Loi::SO_LOI; ++loi) {
        them(ra, Kieu::Chu,
             std::to_string(loi + 1) + ". " +
                 std::string(Loi::DANH_SACH_TEN_LOI[static_cast<std::size_t>(loi)]));
    }
    them(ra, Kieu::TieuDe, "Phím");
    for (const char* phim : PHIM) {
        them(ra, Kieu::Chu, phim);
    }
    return ra;
}

HuongDan::HuongDan(platform::Node& cha) : dong_(noiDung()) {
    auto& hop = cha.addChild<platform::Node>(std::string(TEN));
    goc = hop;
    nen = BoCucBan::taoTam(hop, "nenHuongDan", {RONG, CAO}, DEPTH);
    BoCucBan::taoNhan(hop, "tieuDe", TIEU_DE, {0.0f, CAO / 2.0f - 30.0f}, 30, DEPTH + 1)
        .setColour(BoCucBan::VANG);
    const float x = RONG / 2.0f - 70.0f;
    btDong =
        BoCucBan::taoNut(hop, "btDongHuongDan", CHU_DONG, {x, CAO / 2.0f - 40.0f}, NUT, DEPTH + 2);
    btDong->setOnClick([this] { dong(); });
    btLen = BoCucBan::taoNut(hop, "btLenHuongDan", "▲", {x, 60.0f}, NUT, DEPTH + 2);
    btLen->setKey("Up");
    btLen->setOnClick([this] { cuon(-1); });
    btXuong = BoCucBan::taoNut(hop, "btXuongHuongDan", "▼", {x, -60.0f}, NUT, DEPTH + 2);
    btXuong->setKey("Down");
    btXuong->setOnClick([this] { cuon(1); });
    // The furthest first line: from it the last lines fill the window.
    float con = DINH_NOI_DUNG - DAY_NOI_DUNG;
    // Walks back from the end while lines still fit. With 100 units of room and last lines of 30
    // each, con goes 100, 70, 40, 10 and the walk stops three lines from the end. A list that fits
    // whole gives 0, so it cannot scroll.
    dauToiDa_ = soDong();
    while (dauToiDa_ > 0 && con >= dong_[static_cast<std::size_t>(dauToiDa_ - 1)].cao()) {
        con -= dong_[static_cast<std::size_t>(--dauToiDa_)].cao();
    }
    veLai();
    hop.hide();
    // These shortcuts belong to the scene rather than to the box, so they can still fire while it
    // is hidden; isShown() keeps them from scrolling it then.
    if (platform::Scene* scene = cha.scene()) {
        scene->setShortcut("PageUp", [this] {
            if (isShown()) {
                lenTrang();
            }
        });
        scene->setShortcut("PageDown", [this] {
            if (isShown()) {
                xuongTrang();
            }
        });
    }
}

HuongDan::~HuongDan() {
    // The handlers capture this and would outlive the panel in the scene. They are replaced by
    // empty ones first, while goc still leads to the scene.
    if (platform::Scene* scene = goc ? goc->scene() : nullptr) {
        scene->setShortcut("PageUp", {});
        scene->setShortcut("PageDown", {});
    }
    if (goc) {
        goc->destroy();
    }
}

// dau_ is left alone, so the panel reopens at the line where it was closed.
void HuongDan::mo() {
    if (goc) {
        goc->show();
    }
}

void HuongDan::dong() {
    if (goc) {
        goc->hide();
    }
}

// The result is held between 0 and dauToiDa_; at either end a further step changes nothing and
// skips the redraw. Inside, soDong is the parameter, not the method of that name.
void HuongDan::cuon(int soDong) {
    const int moi = std::clamp(dau_ + soDong, 0, dauToiDa_);
    if (moi != dau_) {
        dau_ = moi;
        veLai();
    }
}

void HuongDan::lenTrang() {
    cuon(-std::max(1, cuoi_ - dau_ - 1));
}

void HuongDan::xuongTrang() {
    cuon(std::max(1, cuoi_ - dau_ - 1));
}

void HuongDan::veLai() {
    if (khung_) {
        khung_->destroy();
    }
    if (!goc) {
        return;
    }
    auto& khung = goc->addChild<platform::Node>("cacDong");
    khung_ = khung;
    float y = DINH_NOI_DUNG;
    int i = dau_;
    for (; i < soDong(); ++i) {
        const Dong& d = dong_[static_cast<std::size_t>(i)];
        // A caption tied to the next line is drawn only if both fit: with 100 units left, a text
        // line of 30 before a card row of 124 needs 154 and moves to the next page with it.
        const float sau =
            d.giuVoiSau && i + 1 < soDong() ? dong_[static_cast<std::size_t>(i + 1)].cao() : 0.0f;
        if (y - d.cao() - sau < DAY_NOI_DUNG) {
            break;
        }
        const std::string ten = "dong" + std::to_string(i);
        if (d.kieu == Kieu::Bai) {
            veBai(khung, d, y);
        } else {
            const bool tieuDe = d.kieu == Kieu::TieuDe;
            auto& nhan = BoCucBan::taoNhan(khung, ten, d.chu, {LE_TRAI, y - d.cao() / 2.0f},
                                           tieuDe ? CO_TIEU_DE : CO_CHU, DEPTH + 1);
            nhan.setAlignment(platform::Label::Alignment::Left);
            if (tieuDe) {
                nhan.setColour(BoCucBan::VANG);
            }
        }
        y -= d.cao();
    }
    // One past the last line drawn; equal to dau_ when not even the first fitted.
    cuoi_ = i;
}

void HuongDan::veBai(platform::Node& cha, const Dong& dong, float y) {
    const float giua = y - CAO_BAI / 2.0f;
    // Card places are CACH_BAI wide, with the first centred half a step in: x runs LE_TRAI + 18, +
    // 54, + 90.
    float x = LE_TRAI + CACH_BAI / 2.0f;
    for (const std::string& bai : dong.bai) {
        const auto q = quan(bai);
        if (!q) {
            // An unreadable code takes no place in the row, as x is not advanced.
            continue;
        }
        // The game's own card view, corners and all, untappable.
        Bai& la = MauBai::tao(cha);
        la.So(q->first);
        la.Chat(q->second);
        la.hienAn();
        la.hienAnh();
        la.scaleBai(TI_LE_BAI);
        // Lowered by half the scaled height because the view is placed by its bottom edge, which
        // centres it on giua.
        la.setPosition(x, giua - Bai::KICH_THUOC.y / 2.0f * TI_LE_BAI);
        la.Depth(DEPTH + 1);
        // quan() dropped the star, so it is read from the code itself. back() needs a non-empty
        // text, which a successful quan() ensures.
        if (bai.back() == '*') {
            la.boc();
        }
        x += CACH_BAI;
    }
    // The caption is empty when them() put it on the lines above.
    if (!dong.chu.empty()) {
        auto& nhan = BoCucBan::taoNhan(cha, "chuBai", dong.chu, {xChu(dong.bai.size()), giua},
                                       CO_CHU, DEPTH + 1);
        nhan.setAlignment(platform::Label::Alignment::Left);
    }
}

} // namespace chan

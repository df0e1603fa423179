#pragma once

#include "platform/Button.h"
#include "platform/Colour.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Vec2.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Shake;
struct Transform;
} // namespace platform

namespace chan {

class Bai;
class CaiDat;
class PhongChoi;
class TruotBai;

// The table screen's scene: the felt, the four seats placed round a 1280 x 720 table (the
// human at the bottom with the fan, "Chánh Tổng" on the right, "Tri Huyện" at the top, "Lý
// Trưởng" on the left), each with its name and score plate, discard row, taken rows, turn
// marker and ring; the stock; the human's move buttons; the menu; the start buttons and the
// round's scores; the rule label and the pot display; the list of winning combinations.
//
// The table builds its own pieces (seats, buttons, labels, toast); this places and dresses them
// and adds the rest. Handlers are bound by the screen. Nothing here changes game state.
class BoCucBan {
public:
    // The logical surface the layout fills.
    static constexpr float RONG = 1280.0f;
    static constexpr float CAO = 720.0f;

    // Depths, lowest first: the felt, the plates, (the table's rows, the fan, its buttons),
    // the panels, the round-end panel (its own), the toast over everything.
    static constexpr int DEPTH_NEN = -1000;
    static constexpr int DEPTH_BIEN = 50;
    static constexpr int DEPTH_NUT = 2000;
    static constexpr int DEPTH_PANEL = 3000;
    static constexpr int DEPTH_CAI_DAT = 3500;
    static constexpr int DEPTH_THONG_BAO = 9000;

    // Sprite names of the atlas.
    static constexpr const char* SPRITE_NEN = "ban";
    static constexpr const char* SPRITE_NUT = "button";
    static constexpr const char* SPRITE_PANEL = "panel";
    static constexpr const char* SPRITE_BIEN = "cho-ngoi";
    static constexpr const char* SPRITE_LUNG = "lung";
    // Names and headings stand out in gold on the felt and the plates.
    static constexpr platform::Colour VANG = platform::Colour::rgb(0xF4D58A);

    // Button sizes.
    static constexpr platform::Vec2 NUT{124.0f, 52.0f};
    static constexpr platform::Vec2 NUT_MENU{120.0f, 46.0f};
    static constexpr int CO_CHU_NUT = 24;
    static constexpr int CO_CHU_TEN = 20;

    // Where each seat's node sits, in seat order (0 the human).
    static constexpr std::array<platform::Vec2, 4> VI_TRI_CHO = {
        platform::Vec2{0.0f, -110.0f}, platform::Vec2{450.0f, 30.0f}, platform::Vec2{0.0f, 200.0f},
        platform::Vec2{-450.0f, 30.0f}};

    // Texts of the buttons the layout adds.
    static constexpr std::string_view CHU_THOAT = "Thoát";
    static constexpr std::string_view CHU_CAI_DAT = "Cài đặt";
    static constexpr std::string_view CHU_HUONG_DAN = "Hướng dẫn";
    static constexpr std::string_view CHU_VAN_MOI = "Ván mới";
    static constexpr std::string_view CHU_XEM_NOC = "Xem nọc";
    static constexpr std::string_view CHU_DONG = "Đóng";
    static constexpr std::string_view CHU_BINH_CHON = "Bình chọn";
    static constexpr std::string_view CHU_GOP_Y = "Góp ý";
    static constexpr std::string_view CHU_TRANG_MANG = "Trang nhà";
    static constexpr std::string_view CHU_GA = "Gà";
    static constexpr std::string_view TIEU_DE_CUOC = "Các cước";

    // The logical surface for a screen of this size in pixels: as high as the table, and wider
    // on a wider screen; a narrower screen shows the whole table.
    static platform::Vec2 kichThuocCanh(int rong, int cao);

    // Builds under the table's node and places the table's own pieces.
    // Where the host draws motion, the cards of every row glide to their places and the table
    // shakes when the table vibrates.
    explicit BoCucBan(PhongChoi& ban);
    ~BoCucBan();
    BoCucBan(const BoCucBan&) = delete;
    BoCucBan& operator=(const BoCucBan&) = delete;

    // Dresses the settings panel: over the table's pieces, with the three link buttons.
    void datCaiDat(CaiDat& caiDat);

    // The score labels show the seats' scores (only labels whose text changes are touched).
    void capNhatDiem();

    // A button with its text, as the layout makes them; hidden buttons are shown by the caller.
    static platform::Button& taoNut(platform::Node& cha, std::string ten, std::string_view chu,
                                    platform::Vec2 viTri, platform::Vec2 kichThuoc = NUT,
                                    int depth = DEPTH_NUT);
    static platform::Label& taoNhan(platform::Node& cha, std::string ten, std::string_view chu,
                                    platform::Vec2 viTri, int coChu, int depth);
    // A panel's plate: a button that catches every tap on it (so nothing under the panel is
    // pressed through it) over a second plate that hides what lies under the slightly
    // see-through first one.
    static platform::Button& taoTam(platform::Node& cha, std::string ten, platform::Vec2 kichThuoc,
                                    int depth);
    // Gives a button of the table the layout's look and text size.
    static void trangTriNut(platform::Button& nut, platform::Vec2 kichThuoc = NUT);

    platform::Ref<platform::Sprite> nen;        // the felt
    platform::Ref<platform::Node> goGa;         // the pot display
    platform::Ref<platform::Sprite> noc;        // the stock pile
    platform::Ref<platform::Button> btThoat;    // back
    platform::Ref<platform::Button> btMoi;      // a new round, in the human's turn
    platform::Ref<platform::Button> btCaiDat;   // settings
    platform::Ref<platform::Button> btHuongDan; // the rules (F1)
    platform::Ref<platform::Button> btNhatKy;   // the round's move log
    // The start buttons, in the table's group cacNutBatDauGame.
    platform::Ref<platform::Button> btVanMoi;
    platform::Ref<platform::Button> btXemNoc;
    // The winning-combinations panel and its close button.
    platform::Ref<platform::Node> goDsCuoc;
    platform::Ref<platform::Button> btDongDsCuoc;
    // The three link buttons of the settings panel (after datCaiDat).
    platform::Ref<platform::Button> btBinhChon;
    platform::Ref<platform::Button> btGopY;
    platform::Ref<platform::Button> btTrangMang;
    // Per seat, in seat order: the name plate's score label; and the rows of the round's
    // scores in the table's dsDiem.
    std::array<platform::Ref<platform::Label>, 4> lblDiem;
    std::array<platform::Ref<platform::Label>, 4> lblDiemVan;

    // The card glides and the table's shake; null where the host draws no motion (headless).
    TruotBai* truotBai() const { return truot_.get(); }
    platform::Shake* lac() const { return lac_.get(); }

private:
    void datNen(platform::Node& goc);
    void datCho(int viTri);
    void datNut(platform::Node& goc);
    void datMenu(platform::Node& goc);
    void datGiua();
    void datBatDau();
    void datDsCuoc(platform::Node& goc);
    void datChuyenDong();
    // Where a card seen for the first time glides in from, in the table's coordinates.
    platform::Transform nguonBai(const Bai& bai) const;

    PhongChoi& ban_;
    std::unique_ptr<TruotBai> truot_;
    std::unique_ptr<platform::Shake> lac_;
    int ngheChia_ = 0;
    // Per seat, what its two score labels were last set from: a frame that changes none of it
    // builds no text. The handles tell a label made since (or gone) from the one set.
    struct DiemDaHien {
        platform::Ref<platform::Label> diem;
        platform::Ref<platform::Label> dong;
        int so = 0;
        std::string ten;
    };
    std::array<DiemDaHien, 4> diemDaHien_;
};

} // namespace chan

#pragma once

#include "human/DemCuoc.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Leaderboard.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "rules/CuocSac.h"
#include "rules/TongKeNguoiChoi.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace chan {

class ChoNgoi;
class KetThucVan;
class PhongChoi;
struct KetQuaVan;

// The human winner's declaration: one toggle per combination, four counters for those a hand
// can hold several times, "Xuông" for a plain win, the text of the declaration so far and the
// declare button. The declaration is a tally of its own; declaring hands it to the table, which
// judges it against the winner's real tally and pays; the panel then reports to the
// leaderboards, plays the result's sound and hands the result line to the round-end panel.
//
// It binds to the nodes "cacCuoc" (the combination buttons) and "chonCuoc" (the text and the
// declare button) under the panel's root; tao() builds them.
class ChonCuocXuong {
public:
    // Sound clips of a declaration that gains points and of one that does not.
    static constexpr std::string_view AUDIO_DUNG = "xuong-dung";
    static constexpr std::string_view AUDIO_SAI = "xuong-sai";

    // Leaderboards: the total score, the lead over the computer seats' mean, a round's score.
    // Release settings, named here so that every report agrees.
    static constexpr std::string_view BANG_TONG_DIEM = "chan.tong-diem";
    static constexpr std::string_view BANG_DAN_DIEM = "chan.dan-diem";
    static constexpr std::string_view BANG_DIEM_VAN = "chan.diem-van";

    static constexpr std::string_view CAC_CUOC = "cacCuoc";
    static constexpr std::string_view CHON_CUOC = "chonCuoc";
    static constexpr std::string_view NUT_XUONG = "btXuong";
    static constexpr std::string_view CHU_XUONG = "Xướng"; // the declare button

    // The name of the toggle or counter button of a combination id (0 "Xuông" to 21).
    static std::string tenNut(int id);
    // The marker of a combination id: "goxuong", "gouThong", ...; a counter's is "Sprite".
    static std::string_view tenDau(int id);

    // Builds "cacCuoc" and "chonCuoc" under the panel's root, drawn from `depth` up.
    static void tao(platform::Node& panel, int depth);

    // Throws std::invalid_argument naming a node that the panel lacks.
    ChonCuocXuong(platform::Node& panel, PhongChoi& phong, KetThucVan& ktVan,
                  platform::Leaderboard& bangXepHang);
    ChonCuocXuong(const ChonCuocXuong&) = delete;
    ChonCuocXuong& operator=(const ChonCuocXuong&) = delete;
    ~ChonCuocXuong();

    // The declaration; the counters write into it.
    TongKeNguoiChoi tongketTuXuong;
    PhongChoi& phong;
    ChoNgoi& nguoichoi;
    // The winner's real tally; the round-end panel sets it before each declaration.
    TongKeNguoiChoi* thongKe = nullptr;
    KetThucVan& ktVan;

    platform::Ref<platform::Node> cacCuoc;
    platform::Ref<platform::Node> chonCuoc;
    platform::Ref<platform::Label> lableDemo;
    platform::Ref<platform::Node> goxuong;
    platform::Ref<platform::Button> btXuong;

    // Clears the declaration. With the winner (the human seat): the table applies his marks of
    // the round, which may settle the win at once (treo tranh, a faulty win).
    void reStart(ChoNgoi* may);
    // lableDemo := the declaration so far, in words.
    void hienCuocXuong();
    // The toggle of a combination id (not a counter's, not Xuông): flips its marker and its
    // declared flag.
    void chonCuocXuong(int id);
    // "Xuông": clears every choice and shows its marker; pressed again, hides it.
    void uXuong();
    // After a counter's press.
    void chiu() { hienCuocXuong(); }
    void bon() { hienCuocXuong(); }
    void leo() { hienCuocXuong(); }
    void tom() { hienCuocXuong(); }
    // The declare button: the table judges and pays; reports and shows the result.
    void onClickXUONG();

    // Whether a win is waiting for its declaration (from reStart with the winner to the
    // declaration, unless reStart ended it).
    bool dangXuong() const { return dangXuong_; }

    // The marker of a combination id (a counter's "Sprite"); empty for an id outside 0 to 21.
    platform::Node* dau(int id) const;
    // The counter of a type (DemCuoc::LOAI_CHIU ...).
    DemCuoc& demCuoc(int type) const { return *dem_.at(static_cast<std::size_t>(type)); }

    // The declared flag of a toggle id; null for ids without one (0, the counters).
    static bool TongKeNguoiChoi::*co(int id);
    // The counter type of a combination id, or -1.
    static int loaiDem(int id);

private:
    void ketThuc(const KetQuaVan& ketQua);
    void baoBangXepHang(int thayDoi);

    platform::Leaderboard& bangXepHang_;
    std::array<platform::Ref<platform::Node>, CuocSac::SO_CUOC> dau_;
    std::array<std::unique_ptr<DemCuoc>, 4> dem_;
    bool dangXuong_ = false;
};

} // namespace chan

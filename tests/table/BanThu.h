#pragma once

#include "GheThu.h"
#include "table/ChoNguoiChoi.h"
#include "table/KetThucVanPanel.h"
#include "table/KichBanChia.h"
#include "table/PhongChoi.h"
#include "tests/support/DichVuThu.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chan::thu {

// "5v" Vạn 5, "7n" Văn 7, "9s" Sách 9, "CC" Chi chi.
Card bai(std::string_view ten);
// Cards separated by spaces.
std::vector<Card> dsBai(std::string_view text);

// A whole deal: the given cards in each seat's hand and at the top of the stock; every other
// card spread so that no seat holds two of a card it was not given (so nothing is claimed or
// won unless a test arranges it). Seat indices: 0 "Bạn", 1 "Chánh Tổng", 2 "Tri Huyện",
// 3 "Lý Trưởng". nocCuoi: the last cards of the stock (the last one is never drawn).
KichBanChia keBai(int cai, const std::array<std::string_view, 4>& tay, std::string_view noc = "",
                  std::string_view nocCuoi = "");

// The round-end panel, recording what the table asked of it.
class PanelThu : public KetThucVanPanel {
public:
    struct LanHien {
        ChoNgoi* choNgoi;
        DsBai listU;
        int diemThang;                  // the winner's tally iDiem() when the panel opened
        std::optional<KetQuaVan> daTra; // what the table paid a computer winner
    };
    void hienKetThucVan(ChoNgoi& choNgoi, const DsBai& listU, const KetQuaVan* daTra) override;
    void HienNoc(const DsBai& listBai) override { noc = listBai; }

    std::vector<LanHien> lanHien;
    DsBai noc;
};

struct TuyChonBan {
    bool nghiNhanh = false;
    bool u411 = false;
    bool nangCao = false;
    GheMayThu::CachAn cachAn = GheMayThu::CachAn::AnChan;
    std::uint64_t hatGiong = 1;
    bool coPanel = true; // false: the table has no round-end panel
};

// A table in virtual time with the test seats, the recording doubles and a driver that runs the
// scheduler event by event, a frame after each (as the headless host does), and checks every
// table invariant after every step. The first broken invariant fails the test with the table
// printed.
class BanThu : public test::DichVuThu {
public:
    explicit BanThu(TuyChonBan tuyChon = {});
    ~BanThu();

    PanelThu panel;
    std::unique_ptr<PhongChoi> ban;

    PhongChoi& p() { return *ban; }
    ChoNguoiChoi& nguoi() { return static_cast<ChoNguoiChoi&>(ban->nguoiChoi()); }
    GheMayThu& may(int viTri) { return static_cast<GheMayThu&>(ban->choNgoi(viTri)); }

    void datTuyChon(std::string_view key, bool bat);

    // Starts the first round on this deal and runs the frame that hands out the first turn.
    void moBan(KichBanChia kichBan);
    // A new round on this deal, as the new-round button does.
    void vanMoi(KichBanChia kichBan);

    // Runs `giay` seconds of virtual time.
    void chay(double giay);
    // Runs until `xong` holds or `toiDa` seconds passed; whether it held.
    bool chayDenKhi(const std::function<bool()>& xong, double toiDa);
    // One step: the next due event, then a frame. False when nothing is due.
    bool buoc();
    // The time of the next due event (a large value when none).
    double tiepTheo() const;

    // The human's move: fails the test when its kind is not open to him; whether it was made.
    bool choi(NuocDi::Loai loai, Card* bai = nullptr);
    // Presses a button the player can see: fails the test when it is hidden.
    void bam(const platform::Ref<platform::Button>& nut);
    bool hien(const platform::Ref<platform::Button>& nut) const { return nut && nut->isShown(); }

    // The hand card of that value (the first), for choosing what to play.
    Card* trongTay(ChoNgoi& cho, std::string_view ten) const;

    // Checks the table's invariants, when anything on the table changed since the last check
    // (every move moves a card view or a button, which the scene's revision counts).
    void kiemTra();
    std::vector<std::string> viPham;

private:
    std::uint64_t daKiemTra_ = ~std::uint64_t{0};
    void frame();
};

// The index of the seat holding the turn; -1 when none does.
int viTri(const PhongChoi& p);

// The human discards his hand card of that value with the discard button; fails the test when
// his hand holds none.
void danh(BanThu& t, std::string_view ten);

// Virtual times compared with the sums of the table's delays.
constexpr double EPS = 0.001;
constexpr auto KHONG_AN = GheMayThu::CachAn::KhongAn;

} // namespace chan::thu

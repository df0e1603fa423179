#pragma once

#include "cards/BoBai.h"
#include "cards/Card.h"
#include "cards/MangSoCayBai.h"
#include "platform/Actor.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/Sequence.h"
#include "table/ChoNgoi.h"
#include "table/DichVuBan.h"
#include "table/KetThucVanPanel.h"
#include "table/KichBanChia.h"
#include "table/VeVan.h"
#include "van/KetQuaVan.h"
#include "van/Van.h"
#include "views/Bai.h"
#include "views/DanhSachBai.h"
#include "widgets/HangSo.h"
#include "widgets/ThongBao.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace chan {

// The table: owns the deck and the four seats, starts each round, deals, hands the turn from
// seat to seat and carries out the consequences of every move: claims, wins, return discards,
// the end of the round. Everything runs on the main thread; time passes only through the
// scheduler (timed sequences and the human's automatic moves under quick play).
//
// The seats are made by whoever builds the table (the table screen makes three computer seats
// and the human seat; tests and benchmarks make their own), through the factory given to the
// constructor. The table never looks at a seat's kind beyond isMay.
class PhongChoi : public platform::Actor {
public:
    // Delays in seconds.
    static constexpr double DOI_VAN_MOI = 5.0;   // KetThucChoi: before the next turn is asked
    static constexpr double DOI_U = 5.0;         // nothing waits on it
    static constexpr double DOI_LUOT_MOI = 4.0;  // a computer turn of 19 cards: before take/draw
    static constexpr double DOI_DUOI = 2.0;      // before a computer pass after an offer
    static constexpr double DOI_BOC = 2.0;       // nothing waits on it
    static constexpr double DOI_DANH = 2.0;      // before computer discards, takes and passes
    static constexpr double DOI_CHIU = 1.0;      // computer claim: announcement to lay-out
    static constexpr double DOI_TRA_CUA = 2.0;   // a return discard offered as a drawn card
    static constexpr double DOI_BAT_DAU = 0.5;   // BatDauChoi's wait after the deal
    static constexpr double DOI_KET_THUC = 1.0;  // the win and draw sequences' last wait
    static constexpr double DOI_U_BAI = 1.0;     // uBai: before the round-end panel
    static constexpr double DOI_CHOI_TIEP = 0.1; // the cancel button: before play resumes
    // The human's automatic moves under quick play: his thinking time.
    static constexpr double DOI_TU_DONG = HangSo::THOI_GIAN_NGHI;
    static constexpr double DOI_TU_DANH_CAI = 11.0; // the dealer's first discard
    static constexpr double THOI_GIAN_HOA = 5.0;    // the draw's toast
    static constexpr double THOI_GIAN_LOI_BO_BAI = 2.0;

    static constexpr std::string_view TEN_1 = "Chánh Tổng";
    static constexpr std::string_view TEN_2 = "Tri Huyện";
    static constexpr std::string_view TEN_3 = "Lý Trưởng";
    static constexpr std::string_view NGUOI_CHOI = "Bạn";
    static constexpr std::string_view VAN_HOA = "Ván này hòa";

    // Names of the scheduled calls (the human's automatic moves and the resume after cancel).
    static constexpr std::string_view TU_BOC = "tuBoc";
    static constexpr std::string_view TU_DANH = "tuDanh";
    static constexpr std::string_view TU_DUOI = "tuDuoi";
    static constexpr std::string_view TU_BO_CHIU = "tuBoChiu";
    static constexpr std::string_view TU_U = "tuU";
    static constexpr std::string_view CHOI_TIEP = "_choitiep";

    // Sound clips of the moves (named clips of the sound service). A random clip is uniform
    // over its list.
    static constexpr std::array<std::string_view, 1> AUDIO_BOC = {"boc"};
    static constexpr std::array<std::string_view, 1> AUDIO_DANH = {"danh"};
    static constexpr std::array<std::string_view, 2> AUDIO_DUOI = {"duoi1", "duoi2"};
    static constexpr std::array<std::string_view, 2> AUDIO_U = {"u1", "u2"};
    static constexpr std::array<std::string_view, 2> AUDIO_AN = {"an1", "an2"};
    static constexpr std::array<std::string_view, 2> AUDIO_CHIU = {"chiu1", "chiu2"};

    // Keeps the debug label from growing without end over a long session.
    static constexpr std::size_t DEBUG_TOI_DA = 256;

    // Makes the seat of index viTri (0 the human, 1 to 3 the computers) with its node `cho`.
    using TaoChoNgoi = std::function<std::unique_ptr<ChoNgoi>(PhongChoi& phongChoi,
                                                              platform::Node& cho, int viTri)>;

    // The opening steps: builds the table's pieces under `goc`, makes the deck, the seats
    // (named, scores loaded), ready for moBan(). `mau` makes card views; a headless run may
    // give a bare one. `endGame` may be null (no panel: a win only ends the round).
    PhongChoi(DichVuBan dichVu, platform::Node& goc, TaoChoNgoi taoChoNgoi,
              KetThucVanPanel* endGame = nullptr, Bai::Mau mau = {});
    ~PhongChoi() override;

    // The last opening step: starts the first round (BatDauChoi).
    void moBan();

    // --- Services and pieces --------------------------------------------------------------
    DichVuBan dichVu;
    BoBai& bobai() { return bobai_; }
    const BoBai& bobai() const { return bobai_; }
    const Bai::Mau& mauBai() const { return mau_; }
    // An option of the store read now: true when it holds 1.
    bool tuyChon(std::string_view key, int macDinh) const;
    void phatAm(std::string_view clip);
    void phatAmNgauNhien(const std::string_view* clips, std::size_t soClip);
    template <std::size_t N> void phatAmNgauNhien(const std::array<std::string_view, N>& clips) {
        phatAmNgauNhien(clips.data(), N);
    }

    platform::Ref<platform::Node> goc;
    platform::Ref<platform::Label> debugf;
    platform::Ref<platform::Label> lblSoCay;
    platform::Ref<platform::Label> lblLuat;
    std::array<platform::Ref<platform::Label>, 4> lbeXem;
    platform::Ref<platform::Label> lbl5Sao;
    platform::Ref<platform::Button> btDanh, btAn, btDuoi, btBoc, btChiu, btU, btHuy;
    platform::Ref<platform::Button> btDsCuoc;
    platform::Ref<platform::Node> dsDiem;
    platform::Ref<platform::Node> cacNutBatDauGame;
    std::unique_ptr<ThongBao> thongBao;
    KetThucVanPanel* endGame = nullptr;

    // --- Seats ------------------------------------------------------------------------------
    // Seat order: 0 "Bạn", 1 "Chánh Tổng", 2 "Tri Huyện", 3 "Lý Trưởng"; the turn passes in it.
    ChoNgoi& choNgoi(int viTri) const { return *choNgoi_[static_cast<std::size_t>(viTri)]; }
    ChoNgoi& nguoiChoi() const { return choNgoi(0); }
    ChoNgoi& may1() const { return choNgoi(1); }
    ChoNgoi& may2() const { return choNgoi(2); }
    ChoNgoi& may3() const { return choNgoi(3); }
    int viTri(const ChoNgoi& choNgoi) const;
    // The upper seat: the one whose discard or passed card this seat may take.
    ChoNgoi& nguoiCuaTren(const ChoNgoi& _chongoi) const;

    // --- Round state ------------------------------------------------------------------------
    // The round's model: every card's place, the offer, the turn, the phase. The table changes
    // it as moves are made and draws what it holds.
    Van van;
    bool bThoat = false;
    bool bDung = false;

    // The model's phase and marks by their names at the table (read-only).
    bool isDoiChiuU() const { return van.doiChiuU; }
    bool isDangTraCua() const { return van.isDangTraCua(); }
    bool isTraCua() const { return van.isTraCua(); }
    bool isLuotTiep() const { return van.traoLuot; }
    bool isKetThucVan() const { return van.isKetThucVan(); }
    // The seats the model names: the dealer before its first turn, the seat that acted before
    // the current one, the current seat, the claimer owing a return discard (null for none).
    ChoNgoi* cai() const { return seat(van.cai); }
    ChoNgoi* nguoiDanhTruoc() const { return seat(van.danhTruoc); }
    ChoNgoi* nguoiDangDanh() const { return seat(van.dangDanh); }
    ChoNgoi* nguoiDangChiu() const { return seat(van.dangChiu); }
    // The views of the card on offer (null when none is).
    Bai* baiBoc() const { return viewCua(van.baiBoc); }
    Bai* baiCuaTren() const { return viewCua(van.baiCuaTren); }
    // The table's view of a card, or null: each card has at most one at a time, made when the
    // card first shows and moved from row to row after it, as the model's events say.
    Bai* viewCua(const Card* card) const { return ve_.viewCua(card); }
    // The card views, following the model.
    VeVan& veVan() { return ve_; }
    const VeVan& veVan() const { return ve_; }
    const MangSoCayBai& mangCacBaiDaDanh() const { return van.mangCacBaiDaDanh; }

    // Rounds started so far; a sequence of an earlier round never acts on a later one.
    int soVan() const { return van.soVan(); }
    // The round has ended (won, drawn or stopped): set by the common end, cleared by the reset.
    // Unlike isKetThucVan it is not set while a win is only offered to the human.
    bool daXongVan() const { return van.daXongVan(); }
    // A seat has won this round (from the start of the win, before the round-end panel).
    bool coNguoiThang() const { return van.coNguoiThang(); }

    // The part of the model of the seat the table is making now (for the seat's constructor).
    CuaCho& cuaChoDangTao() { return van.cho[static_cast<std::size_t>(dangTao_)]; }

    // The next deal follows this plan (one round only).
    void datKichBanChia(KichBanChia kichBan) { kichBan_ = std::move(kichBan); }

    // --- Round start and turn order -----------------------------------------------------------
    platform::Sequence BatDauChoi();
    void batDauChoi();
    void AnHienTatCaNutNguoiChoi(bool isEnabled);
    // Opens or closes a kind of move of the human in the model, and shows its button as the
    // model holds it.
    void moNuoc(NuocDi::Loai loai, bool mo);
    // The button of a kind of move.
    const platform::Ref<platform::Button>& nutCua(NuocDi::Loai loai) const;
    void updateThutu();
    // The dealer's seat index for a turned-up card of rank soLat, counted from nguoiBocCai:
    // that seat itself on a 5, a 9 or Chi chi, the next on a 2 or a 6, and so on.
    static int viTriCai(int nguoiBocCai, int soLat);
    int ThuTuNguoiCHoi() const { return van.iThuTu; }
    // The per-frame check: a requested hand-over starts the turn sequence, unless a return
    // discard is owed or the round is held.
    void onFrame() override;

    // Offsets of the wide-screen layout (A, B, C) for a screen of this size, none at a ratio of
    // 1.6 or less; and their application to the two side seats.
    static std::optional<std::array<float, 3>> lechManHinhRong(int rong, int cao);
    void apDungManHinh(int rong, int cao);

    // --- Turn actions -------------------------------------------------------------------------
    // The human's move, made by his seat (see ChoNguoiChoi::apDung): whether it was made.
    bool apDung(const NuocDi& nuoc) {
        return nuoc.cho >= 0 && nuoc.cho < 4 && choNgoi(nuoc.cho).apDung(nuoc);
    }
    platform::Sequence DoiDanh();
    // nguoiBoc drew the card; nguoiDanh discarded it (the model has the move already).
    void Boc(ChoNgoi& nguoiBoc, Card& card);
    bool Danh(ChoNgoi& nguoiDanh, Card& card);
    void An();
    void Duoi();
    // The computer discard step for the current seat; what its danh returned.
    bool mayDanh();
    // Schedules one of the human's automatic moves when quick play is on (nothing otherwise).
    void henTuDong(std::string_view ten, double giay);
    void tuDanh();
    void tuBoc();
    void tuDuoi();
    void tuBoChiu();
    // sauBoUBoc: the human let go a win on a drawn card, whose claim check has not run yet.
    platform::Sequence choiTiep(bool sauBoUBoc = false);

    // --- Claims, wins and the end of a round --------------------------------------------------
    // nguoiChiu claims the card on offer: the round waits for its return discard.
    void Chiu(ChoNgoi& nguoiChiu);
    bool kiemTraUTatCa(Card& card);
    bool kiemTraU(ChoNgoi& may);
    platform::Sequence uBai(ChoNgoi* may, Card* _card);
    void tuU();
    // The human's win button and cancel button (the table screen binds them).
    void nguoiChoiU();
    void nguoiChoiHuy();
    platform::Sequence ChienThang(ChoNgoi* choNgoi, DsBai listU);
    // Starts ChienThang on the table (a seat's winning claim or deal).
    void batDauChienThang(ChoNgoi& choNgoi, DsBai listU);
    platform::Sequence Hoa();
    void Phat();
    platform::Sequence KetThucChoi();

    // --- Scoring a won round ----------------------------------------------------------------
    // The table pays, under the rules the round started with (its pots and 4-11 rule); the
    // round-end panel, when there is one, only shows what was paid.
    // A computer seat's win, paid as the round ends: the winner gains its points, a reported
    // human pays them.
    KetQuaVan traDiemMayU(ChoNgoi& may);
    // The human's win before he declares: the round's marks that settle it at once, paid. A
    // faulty win (reported, a win turned down, the Chi chi wait) costs its penalty; a treo
    // tranh take makes it worth nothing. None when the declaration is to be judged.
    std::optional<KetQuaVan> phatTruocXuong();
    // The human's declaration `tuXuong` judged against his real tally and paid; his
    // winning-streak mark follows the judgement.
    KetQuaVan traDiemXuong(const TongKeNguoiChoi& tuXuong);
    static bool isBaDau(const Card& cardChon, const DsBai& listBai);
    // A hook of the table screen, called by the draw sequence; nothing here.
    virtual void AnalyticsEvent(std::string_view name, std::string_view sevent);

    // --- Return discards ----------------------------------------------------------------------
    void TraCua(Card& card);
    platform::Sequence TraCuaBoc();
    void kichHoatDanhTraCua();

    // --- Events for the advert layer ----------------------------------------------------------
    using SuKienHienQuanCao = std::function<void(const std::string&)>;
    using SuKienLoadQuanCao = std::function<void()>;
    int themHienQuanCao(SuKienHienQuanCao handler);
    int themLoadQuanCao(SuKienLoadQuanCao handler);
    void boHienQuanCao(int id);
    void boLoadQuanCao(int id);
    void callHienQuancao(const std::string& str);

    // --- Checks for tests and the simulator -----------------------------------------------------
    // Every broken invariant of the whole table, as text (empty when all hold): the model's own,
    // then whether the views show the model.
    std::vector<std::string> kiemTraBatBien() const;
    // The table as text, for failures and debugging.
    std::string inBan() const;

    void themDebug(std::string_view buoc);

protected:
    void khoiTaoLaiBan();
    void xoaHetBai();

private:
    void taoCanh(platform::Node& goc);
    void chiaBai();
    void nguoiDanhTiep();
    bool kiemTraAn();
    void chayTuDong(std::string_view ten);
    // nguoiChoiCo: the human may be offered the claim too (last, after the computer seats).
    bool kiemTraChiu(bool nguoiChoiCo = true);
    bool isChiuCuaTren(std::string_view sTenChiu, std::string_view sTenBiChiu);
    int iDiemU(ChoNgoi& may, Card& _card);
    // What the human's win now on offer is worth (the same trial as a computer seat's; a
    // dealt win is scored already).
    int iDiemUNguoiChoi();
    // The effect of a win with the card on offer on a hand H and taken cards T (uBai steps 1
    // to 3); a trial leaves the claim and bòn counts alone. W receives the winning cards.
    void tinhThang(ChoNgoi& may, DsBai& H, DsBai& T, TongKeNguoiChoi& tk, Card* card, bool thu,
                   DsBai* W) const;
    // Closes what stood open on the card on offer once the current seat takes or passes it: a
    // return discard in place of the drawn card, and a claim offered to the human.
    void dongMoiChiu();
    void ketThucVan();
    bool traCuaDanh(Card& card);
    void hienNut(const platform::Ref<platform::Button>& nut, bool hien);

    ChoNgoi* seat(int viTri) const {
        return viTri >= 0 && viTri < 4 ? choNgoi_[static_cast<std::size_t>(viTri)].get() : nullptr;
    }
    // The index of a seat, or Van::KHONG_AI for none.
    int so(const ChoNgoi* cho) const { return cho ? viTri(*cho) : Van::KHONG_AI; }

    BoBai bobai_;
    Bai::Mau mau_;
    std::array<std::unique_ptr<ChoNgoi>, 4> choNgoi_;
    // The seat the factory is making now: its constructor takes that part of the model.
    int dangTao_ = 0;
    std::optional<KichBanChia> kichBan_;
    VeVan ve_{*this};
    std::vector<std::pair<int, SuKienHienQuanCao>> hienQuanCao_;
    std::vector<std::pair<int, SuKienLoadQuanCao>> loadQuanCao_;
    int suKienTiep_ = 1;
};

} // namespace chan

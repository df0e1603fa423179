#include "BanThu.h"

#include "cards/Giatri.h"
#include "widgets/HangSo.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace chan::thu {

Card bai(std::string_view ten) {
    if (ten == "CC") {
        return Card(Giatri::CHI_CHI, Giatri::VAWN);
    }
    if (ten.size() != 2 || ten[0] < '2' || ten[0] > '9') {
        throw std::invalid_argument("bai: " + std::string(ten));
    }
    const int so = ten[0] - '0';
    switch (ten[1]) {
    case 'v':
        return Card(so, Giatri::VANJ);
    case 'n':
        return Card(so, Giatri::VAWN);
    case 's':
        return Card(so, Giatri::SACH);
    default:
        throw std::invalid_argument("bai: " + std::string(ten));
    }
}

std::vector<Card> dsBai(std::string_view text) {
    std::vector<Card> ds;
    std::istringstream in{std::string(text)};
    std::string ten;
    while (in >> ten) {
        ds.push_back(bai(ten));
    }
    return ds;
}

namespace {

// The 25 card values in a fixed order.
std::vector<Card> cacGiaTri() {
    std::vector<Card> ds;
    for (int so = Giatri::NHI; so <= Giatri::CUU; ++so) {
        for (int chat = Giatri::VANJ; chat <= Giatri::SACH; ++chat) {
            ds.emplace_back(so, chat);
        }
    }
    ds.emplace_back(Giatri::CHI_CHI, Giatri::VAWN);
    return ds;
}

int khoa(const Card& c) {
    return c.so * 10 + c.chat;
}

} // namespace

KichBanChia keBai(int cai, const std::array<std::string_view, 4>& tay, std::string_view noc,
                  std::string_view nocCuoi) {
    const std::vector<Card> giaTri = cacGiaTri();
    std::map<int, int> conLai;
    for (const Card& c : giaTri) {
        conLai[khoa(c)] = 4;
    }
    auto lay = [&](const Card& c) {
        if (--conLai[khoa(c)] < 0) {
            throw std::invalid_argument("keBai: more than four of " + std::to_string(c.so));
        }
    };
    KichBanChia kb;
    kb.cai = cai;
    for (std::size_t s = 0; s < 4; ++s) {
        kb.tay[s] = dsBai(tay[s]);
        for (const Card& c : kb.tay[s]) {
            lay(c);
        }
    }
    const std::vector<Card> nocMuon = dsBai(noc);
    const std::vector<Card> nocSau = dsBai(nocCuoi);
    for (const Card& c : nocMuon) {
        lay(c);
    }
    for (const Card& c : nocSau) {
        lay(c);
    }
    std::set<int> muon;
    for (const auto& ds : kb.tay) {
        for (const Card& c : ds) {
            muon.insert(khoa(c));
        }
    }
    for (const Card& c : nocMuon) {
        muon.insert(khoa(c));
    }
    for (const Card& c : nocSau) {
        muon.insert(khoa(c));
    }
    for (std::size_t s = 0; s < 4; ++s) {
        const std::size_t can = static_cast<int>(s) == cai ? 20 : 19;
        if (kb.tay[s].size() > can) {
            throw std::invalid_argument("keBai: too many cards for a seat");
        }
        // Each seat starts its scan elsewhere, so the seats share out the values. The first pass
        // leaves the values a scenario names to the seats that name them, the first two give
        // no seat a second copy of anything; the third runs only if the cards run short.
        for (int luot = 0; luot < 3 && kb.tay[s].size() < can; ++luot) {
            for (std::size_t k = 0; k < giaTri.size() && kb.tay[s].size() < can; ++k) {
                const Card& c = giaTri[(k + s * 6) % giaTri.size()];
                const bool coRoi = std::any_of(kb.tay[s].begin(), kb.tay[s].end(),
                                               [&](const Card& x) { return x.cungGiaTri(c); });
                const bool duocChon = muon.count(khoa(c)) == 0 || luot > 0;
                if ((!coRoi || luot == 2) && duocChon && conLai[khoa(c)] > 0) {
                    kb.tay[s].push_back(c);
                    --conLai[khoa(c)];
                }
            }
        }
    }
    kb.noc = nocMuon;
    for (const Card& c : giaTri) {
        for (int i = 0; i < conLai[khoa(c)]; ++i) {
            kb.noc.push_back(c);
        }
    }
    kb.noc.insert(kb.noc.end(), nocSau.begin(), nocSau.end());
    if (kb.noc.size() != 23) {
        throw std::invalid_argument("keBai: the stock would not hold 23 cards");
    }
    return kb;
}

void PanelThu::hienKetThucVan(ChoNgoi& choNgoi, const DsBai& listU, const KetQuaVan* daTra) {
    lanHien.push_back({&choNgoi, listU, choNgoi.thongKe.iDiem(),
                       daTra ? std::optional<KetQuaVan>(*daTra) : std::nullopt});
}

BanThu::BanThu(TuyChonBan tuyChon) : DichVuThu(tuyChon.hatGiong, tuyChon.hatGiong * 7919 + 13) {
    datTuyChon(HangSo::KEY_NGHI_NHANH, tuyChon.nghiNhanh);
    datTuyChon(HangSo::KEY_U_4_11, tuyChon.u411);
    datTuyChon(HangSo::KEY_NANG_CAO, tuyChon.nangCao);
    const GheMayThu::CachAn cach = tuyChon.cachAn;
    ban = std::make_unique<PhongChoi>(
        dichVu(), scene.root(),
        [cach](PhongChoi& p, platform::Node& cho, int viTri) -> std::unique_ptr<ChoNgoi> {
            if (viTri == 0) {
                return std::make_unique<ChoNguoiChoi>(p, cho);
            }
            return std::make_unique<GheMayThu>(p, cho, cach);
        },
        tuyChon.coPanel ? &panel : nullptr);
}

BanThu::~BanThu() {
    ban.reset();
    scene.collectGarbage();
}

void BanThu::datTuyChon(std::string_view key, bool bat) {
    store.setInt(key, bat ? 1 : 0);
}

void BanThu::frame() {
    scheduler.frame();
    scene.collectGarbage();
    kiemTra();
}

void BanThu::moBan(KichBanChia kichBan) {
    ban->datKichBanChia(std::move(kichBan));
    ban->moBan();
    frame();
}

void BanThu::vanMoi(KichBanChia kichBan) {
    ban->datKichBanChia(std::move(kichBan));
    ban->batDauChoi();
    frame();
}

double BanThu::tiepTheo() const {
    const auto due = scheduler.nextDue();
    return due ? *due : std::numeric_limits<double>::infinity();
}

bool BanThu::buoc() {
    if (!scheduler.runNext()) {
        return false;
    }
    frame();
    return true;
}

void BanThu::chay(double giay) {
    const double den = scheduler.now() + giay;
    frame();
    while (tiepTheo() <= den + 1e-9) {
        buoc();
    }
    if (den > scheduler.now()) {
        scheduler.advance(den - scheduler.now());
        frame();
    }
}

bool BanThu::chayDenKhi(const std::function<bool()>& xong, double toiDa) {
    const double den = scheduler.now() + toiDa;
    frame();
    while (!xong()) {
        if (tiepTheo() > den) {
            return false;
        }
        buoc();
    }
    return true;
}

bool BanThu::choi(NuocDi::Loai loai, Card* bai) {
    if (!ban->van.mo(loai)) {
        ADD_FAILURE() << "played a move that is not open: " << NuocDi::ten(loai) << "\n"
                      << ban->inBan();
        return false;
    }
    const bool daChoi = ban->apDung({.loai = loai, .cho = 0, .bai = bai});
    scene.collectGarbage();
    kiemTra();
    return daChoi;
}

void BanThu::bam(const platform::Ref<platform::Button>& nut) {
    if (!hien(nut)) {
        ADD_FAILURE() << "pressed a hidden button " << (nut ? nut->name() : std::string("(none)"))
                      << "\n"
                      << ban->inBan();
        return;
    }
    nut->click();
    scene.collectGarbage();
    kiemTra();
}

Card* BanThu::trongTay(ChoNgoi& cho, std::string_view ten) const {
    const Card muon = bai(ten);
    for (Card* c : cho.lBaiTrenTay) {
        if (c->cungGiaTri(muon)) {
            return c;
        }
    }
    return nullptr;
}

void BanThu::kiemTra() {
    if (!viPham.empty() || scene.revision() == daKiemTra_) {
        return; // report the first breach only
    }
    daKiemTra_ = scene.revision();
    viPham = ban->kiemTraBatBien();
    if (!viPham.empty()) {
        std::string text;
        for (const std::string& v : viPham) {
            text += "  " + v + "\n";
        }
        ADD_FAILURE() << "table invariant broken:\n" << text << ban->inBan();
    }
}

int viTri(const PhongChoi& p) {
    return p.nguoiDangDanh() ? p.viTri(*p.nguoiDangDanh()) : -1;
}

void danh(BanThu& t, std::string_view ten) {
    t.nguoi().chonBai(t.trongTay(t.nguoi(), ten));
    ASSERT_NE(t.nguoi().baiDuocChon(), nullptr) << ten;
    t.bam(t.p().btDanh);
}

} // namespace chan::thu

#include "shell/ThongKe.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace chan {

namespace {

constexpr char TACH = '\t';
constexpr std::size_t SO_TRUONG = 11;

std::vector<std::string_view> tach(std::string_view dong) {
    std::vector<std::string_view> truong;
    std::size_t dau = 0;
    while (true) {
        const std::size_t cuoi = dong.find(TACH, dau);
        truong.push_back(dong.substr(dau, cuoi == std::string_view::npos ? cuoi : cuoi - dau));
        if (cuoi == std::string_view::npos) {
            return truong;
        }
        dau = cuoi + 1;
    }
}

template <class T> bool so(std::string_view text, T& ra) {
    const char* cuoi = text.data() + text.size();
    const auto [ptr, loi] = std::from_chars(text.data(), cuoi, ra);
    return loi == std::errc() && ptr == cuoi && !text.empty();
}

// A text kept in one field: the separator and line breaks become spaces.
std::string sach(std::string_view text) {
    std::string ra(text);
    std::replace_if(
        ra.begin(), ra.end(), [](char c) { return c == TACH || c == '\n' || c == '\r'; }, ' ');
    return ra;
}

std::string khoa(int i) {
    return std::string(ThongKe::KEY_VAN) + std::to_string(i);
}

} // namespace

std::string VanDaChoi::thanhDong() const {
    std::string dong = std::to_string(thoiGian) + TACH + std::to_string(soBan) + TACH +
                       sach(tuyChon) + TACH + std::to_string(nguoiThang) + TACH + sach(cuoc) +
                       TACH + std::to_string(diem) + TACH + std::to_string(ketQuaXuong);
    for (int d : diemSau) {
        dong += TACH + std::to_string(d);
    }
    return dong;
}

std::optional<VanDaChoi> VanDaChoi::tuDong(std::string_view dong) {
    const std::vector<std::string_view> t = tach(dong);
    if (t.size() != SO_TRUONG) {
        return std::nullopt;
    }
    VanDaChoi van;
    van.tuyChon = std::string(t[2]);
    van.cuoc = std::string(t[4]);
    bool duoc = so(t[0], van.thoiGian) && so(t[1], van.soBan) && so(t[3], van.nguoiThang) &&
                so(t[5], van.diem) && so(t[6], van.ketQuaXuong);
    for (std::size_t i = 0; i < van.diemSau.size(); ++i) {
        duoc = duoc && so(t[7 + i], van.diemSau[i]);
    }
    if (!duoc || van.nguoiThang < -1 || van.nguoiThang > 3) {
        return std::nullopt;
    }
    return van;
}

double TongHopThongKe::tiLeThang() const {
    return soVan == 0 ? 0.0 : static_cast<double>(thang[0]) / static_cast<double>(soVan);
}

TongHopThongKe TongHopThongKe::tu(const std::vector<VanDaChoi>& cacVan, int dongHong) {
    TongHopThongKe th;
    th.dongHong = dongHong;
    int chuoi = 0;
    for (const VanDaChoi& van : cacVan) {
        ++th.soVan;
        if (van.nguoiThang < 0) {
            ++th.hoa;
        } else {
            ++th.thang[static_cast<std::size_t>(van.nguoiThang)];
        }
        if (van.nguoiThang == 0) {
            th.chuoiThangDaiNhat = std::max(th.chuoiThangDaiNhat, ++chuoi);
            if (!th.vanHay || van.diem > th.vanHay->diem) {
                th.vanHay = van;
            }
            if (van.ketQuaXuong >= 0 && van.ketQuaXuong < 4) {
                ++th.ketQuaXuong[static_cast<std::size_t>(van.ketQuaXuong)];
            } else {
                ++th.xuongBiPhat;
            }
        } else {
            chuoi = 0;
        }
    }
    const std::size_t tu =
        cacVan.size() > SO_VAN_BIEU_DO ? cacVan.size() - SO_VAN_BIEU_DO : std::size_t{0};
    for (std::size_t i = tu; i < cacVan.size(); ++i) {
        th.diemGanDay.push_back(cacVan[i].diemSau[0]);
    }
    return th;
}

bool ThongKe::ghi(const VanDaChoi& van) {
    const int n = std::max(0, store_.getInt(KEY_SO_VAN, 0));
    // The line first: a count that names a line never written would read as a damaged one.
    return store_.setText(khoa(n), van.thanhDong()) && store_.setInt(KEY_SO_VAN, n + 1);
}

std::vector<VanDaChoi> ThongKe::cacVan(int* dongHong) const {
    const int n = std::max(0, store_.getInt(KEY_SO_VAN, 0));
    const int tu = std::clamp(store_.getInt(KEY_TU_VAN, 0), 0, n);
    std::vector<VanDaChoi> ra;
    ra.reserve(static_cast<std::size_t>(n - tu));
    int hong = 0;
    for (int i = tu; i < n; ++i) {
        if (auto van = VanDaChoi::tuDong(store_.getText(khoa(i), ""))) {
            ra.push_back(std::move(*van));
        } else {
            ++hong;
        }
    }
    if (dongHong) {
        *dongHong = hong;
    }
    return ra;
}

TongHopThongKe ThongKe::tongHop() const {
    int hong = 0;
    std::vector<VanDaChoi> van = cacVan(&hong);
    return TongHopThongKe::tu(van, hong);
}

bool ThongKe::xoa() {
    return store_.setInt(KEY_TU_VAN, std::max(0, store_.getInt(KEY_SO_VAN, 0)));
}

} // namespace chan

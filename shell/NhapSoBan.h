#pragma once

#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Ref.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace chan {

// The lobby's "Chơi lại ván số": a keypad for the number of a deal, shown on the table as "Ván
// số N", so that the same deal can be played again. Digits by the buttons or the keyboard.
class NhapSoBan {
public:
    static constexpr std::string_view TEN = "NhapSoBan";
    static constexpr std::string_view TIEU_DE = "Chơi lại ván số";
    static constexpr std::string_view CHU_CHOI = "Chơi";
    static constexpr std::string_view CHU_XOA = "Xóa";
    static constexpr std::string_view CHU_DONG = "Đóng";
    static constexpr std::string_view GOI_Y = "Nhập số ván đã hiện trên bàn";
    static constexpr std::string_view SO_KHONG_HOP_LE = "Số ván phải từ 1 đến ";
    static constexpr int DEPTH = 7000;
    // Deal numbers run from 1 to SO_LON_NHAT: short enough to read off the table and type.
    static constexpr std::uint64_t SO_LON_NHAT = 999'999'999;

    // choi: called with the number when the player asks to play it.
    NhapSoBan(platform::Node& cha, std::function<void(std::uint64_t)> choi);
    ~NhapSoBan();
    NhapSoBan(const NhapSoBan&) = delete;
    NhapSoBan& operator=(const NhapSoBan&) = delete;

    void mo();
    void dong();
    bool isShown() const { return goc && goc->isShown(); }
    void go(char chuSo);
    void xoa();
    // Plays the number typed; a number out of range shows why and plays nothing.
    void onClickChoi();
    // The number of a text, when it is a deal number.
    static std::optional<std::uint64_t> docSo(std::string_view text);
    const std::string& daGo() const { return daGo_; }

    platform::Ref<platform::Node> goc;
    platform::Ref<platform::Label> lblSo;
    std::array<platform::Ref<platform::Button>, 10> btSo;
    platform::Ref<platform::Button> btXoa;
    platform::Ref<platform::Button> btChoi;
    platform::Ref<platform::Button> btDong;

private:
    void hienSo();

    std::function<void(std::uint64_t)> choi_;
    std::string daGo_;
    std::string loi_;
};

} // namespace chan

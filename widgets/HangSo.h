#pragma once

#include <array>
#include <string_view>

namespace chan {

// Names of everything the game keeps in the store, and the game-wide constants that go with
// them. Options are integers: 1 on, 0 off; each reader passes the option's default, given here
// beside its key so every reader agrees.
class HangSo {
public:
    HangSo() = delete;

    // Running scores of the four seats, default 0.
    static constexpr std::string_view KEY_DIEM_NGUOI_CHOI = "key_diem_nguoi_choi"; // "Bạn"
    static constexpr std::string_view KEY_DIEM_MAY1 = "key_diem_may1"; // "Chánh Tổng"
    static constexpr std::string_view KEY_DIEM_MAY2 = "key_diem_may2"; // "Tri Huyện"
    static constexpr std::string_view KEY_DIEM_MAY3 = "key_diem_may3"; // "Lý Trưởng"

    // Options.
    static constexpr std::string_view KEY_DUNG = "key_dung";             // "Bật dung": vibrate
    static constexpr std::string_view KEY_TIENG = "key_tieng";           // "Bật tiếng": sound
    static constexpr std::string_view KEY_GA = "key_ga";                 // "Có chơi gà": the pot
    static constexpr std::string_view KEY_U_4_11 = "key_U_4_11";         // "Luật Ù 4-11"
    static constexpr std::string_view KEY_NANG_CAO = "key_nang_cao";     // "Luật nâng cao"
    static constexpr std::string_view KEY_NGHI_NHANH = "key_nghi_nhanh"; // "Chơi nhanh"
    static constexpr std::string_view KEY_GOI_Y = "key_goi_y";           // "Gợi ý": the hint

    static constexpr int MAC_DINH_DIEM = 0;
    static constexpr int MAC_DINH_DUNG = 1;
    static constexpr int MAC_DINH_TIENG = 1;
    static constexpr int MAC_DINH_GA = 1;
    static constexpr int MAC_DINH_U_4_11 = 0;
    static constexpr int MAC_DINH_NANG_CAO = 0;
    static constexpr int MAC_DINH_NGHI_NHANH = 0;
    static constexpr int MAC_DINH_GOI_Y = 1;

    // The options, in the settings panel's order: what the panel shows, what a simulated run
    // may set, and which of them change the rules of a round (the scores, the penalties, what
    // is refused), which the random play runs in every combination. The six written ones come
    // first; the learner's hint only marks cards.
    struct TuyChon {
        std::string_view key;
        int macDinh;
        std::string_view chu; // the settings panel's text
        bool doiLuat;
    };
    static constexpr std::array<TuyChon, 7> CAC_TUY_CHON = {{
        {KEY_DUNG, MAC_DINH_DUNG, "Bật dung", false},
        {KEY_TIENG, MAC_DINH_TIENG, "Bật tiếng", false},
        {KEY_GA, MAC_DINH_GA, "Có chơi gà", true},
        {KEY_U_4_11, MAC_DINH_U_4_11, "Luật Ù 4-11", true},
        {KEY_NANG_CAO, MAC_DINH_NANG_CAO, "Luật nâng cao", true},
        {KEY_NGHI_NHANH, MAC_DINH_NGHI_NHANH, "Chơi nhanh", false},
        {KEY_GOI_Y, MAC_DINH_GOI_Y, "Gợi ý", false},
    }};
    static constexpr std::size_t SO_TUY_CHON = CAC_TUY_CHON.size();

    // The human's thinking time in quick play, in seconds.
    static constexpr int THOI_GIAN_NGHI = 10;

    // Advert unit ids. These are release settings, not code: the values here are placeholders
    // that no advert network accepts, to be replaced by the configured ids when adverts are
    // wired to a real network.
    static constexpr std::string_view AA_END_GAME_1 = "setting:advert-unit:interstitial-1";
    static constexpr std::string_view AA_BANNER_1 = "setting:advert-unit:banner-1";
    static constexpr std::string_view AA_END_GAME_2 = "setting:advert-unit:interstitial-2";
    static constexpr std::string_view AA_BANNER_2 = "setting:advert-unit:banner-2";
};

} // namespace chan

/*
 * Builds short card names for messages; tenDs joins what tenBai returns and writes a missing card
 * as null.
 */
#include "van/TenBai.h"

#include "cards/Giatri.h"

#include <array>

namespace chan {

std::string tenBai(const Card& card) {
    if (card.so == Giatri::CHI_CHI) {
        return "CC";
    }
    static constexpr std::array<char, 3> CHAT = {'v', 'n', 's'};
    std::string ten = std::to_string(card.so);
    // A suit outside 0 to 2 becomes a question mark, so a damaged record can still be printed.
    ten.push_back(card.chat >= 0 && card.chat < 3 ? CHAT[static_cast<std::size_t>(card.chat)]
                                                  : '?');
    return ten;
}

std::string tenDs(const DsBai& ds) {
    std::string text;
    for (const Card* card : ds) {
        if (!text.empty()) {
            text.push_back(' ');
        }
        text += card ? tenBai(*card) : "null";
    }
    return text;
}

} // namespace chan

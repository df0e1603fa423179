#pragma once

#include "widgets/HangSo.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chan {

// The stored options a simulated run plays under, and whatever --set KEY=VALUE says, for the on/off
// options only. The careful player needs quick play on (the table moves for the human
// seat); the random human plays with quick play off unless a --set turns it on.
struct SimSettings {
    using Option = HangSo::TuyChon;
    // Every option a run may set, in the settings panel's order.
    static const std::array<Option, HangSo::SO_TUY_CHON>& options() { return HangSo::CAC_TUY_CHON; }

    // Checks each --set pair: KEY one of optionKeys(), VALUE 0 or 1, quick play not turned off
    // unless the human seat is the random one (monkey). Throws UsageError with a one-line
    // reason. A key given twice keeps its last value.
    static SimSettings parse(const std::vector<std::pair<std::string, std::string>>& sets,
                             bool monkey = false);

    // What the run writes before it starts, in order: quick play first, then the --set values.
    std::vector<std::pair<std::string_view, int>> values;
};

} // namespace chan

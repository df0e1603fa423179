#include "app/SimMonkey.h"

#include <algorithm>

namespace chan {

SimMonkey::SimMonkey(std::uint64_t seed, bool quickPlay) : rng_(seed), quickPlay_(quickPlay) {}

double SimMonkey::nextGap() {
    const int lo = quickPlay_ ? GAP_MIN_MS_QUICK : GAP_MIN_MS;
    const int hi = quickPlay_ ? GAP_MAX_MS_QUICK : GAP_MAX_MS;
    return rng_.range(lo, hi + 1) / 1000.0;
}

std::size_t SimMonkey::pick(const std::vector<Kind>& kinds, Kind kind, const Reachable& reachable) {
    std::vector<std::size_t> of;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] == kind) {
            of.push_back(i);
        }
    }
    for (int t = 0; t < TRIES && !of.empty(); ++t) {
        const auto k = static_cast<std::size_t>(rng_.range(0, static_cast<int>(of.size())));
        if (reachable(of[k])) {
            return of[k];
        }
        of.erase(of.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return BACK;
}

std::vector<std::size_t> SimMonkey::choose(const std::vector<Kind>& kinds, bool backAllowed,
                                           std::size_t close, const Reachable& reachable,
                                           bool backCloses) {
    std::vector<std::size_t> taps;
    // In thousandths, so the rare presses can be rare enough.
    const double roll = rng_.range(0, 100000) / 1000.0;
    // Moves are there to make when a move button can be reached, and the fan too unless it is
    // empty: with a panel over the fan, the player closes the panel first.
    auto within = [&](Kind kind) {
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (kinds[i] == kind && reachable(i)) {
                return true;
            }
        }
        return false;
    };
    const bool fan = std::find(kinds.begin(), kinds.end(), Kind::Card) != kinds.end();
    const bool panelOpen = close != NO_PANEL;
    const bool moves = !panelOpen && within(Kind::Move) && (!fan || within(Kind::Card));
    if (roll < PERCENT_BACK) {
        if (backAllowed) {
            taps.push_back(BACK);
        }
        return taps;
    }
    if (roll < PERCENT_BACK + PERCENT_RARE) {
        if (const std::size_t rare = pick(kinds, Kind::Rare, reachable); rare != BACK) {
            taps.push_back(rare);
        }
        return taps;
    }
    if (panelOpen && rng_.range(0, 100) < PERCENT_CLOSE) {
        if (backCloses && rng_.range(0, 100) < PERCENT_CLOSE_BY_BACK) {
            taps.push_back(BACK);
            return taps;
        }
        if (reachable(close)) {
            taps.push_back(close);
            return taps;
        }
    }
    if (roll < PERCENT_BACK + PERCENT_RARE + PERCENT_OTHER || !moves) {
        if (const std::size_t other = pick(kinds, Kind::Other, reachable); other != BACK) {
            taps.push_back(other);
            return taps;
        }
    }
    if (rng_.range(0, 100) < PERCENT_CARD_FIRST) {
        const bool keys = std::find(kinds.begin(), kinds.end(), Kind::FanRaise) != kinds.end();
        if (keys && rng_.range(0, 100) < PERCENT_BY_KEYS) {
            for (int step = rng_.range(0, FAN_STEPS_MAX + 1); step > 0; --step) {
                if (const std::size_t key = pick(kinds, Kind::FanMove, reachable); key != BACK) {
                    taps.push_back(key);
                }
            }
            if (const std::size_t key = pick(kinds, Kind::FanRaise, reachable); key != BACK) {
                taps.push_back(key);
            }
        } else if (const std::size_t card = pick(kinds, Kind::Card, reachable); card != BACK) {
            taps.push_back(card);
        }
    }
    if (const std::size_t move = pick(kinds, Kind::Move, reachable); move != BACK) {
        taps.push_back(move);
    }
    return taps;
}

} // namespace chan

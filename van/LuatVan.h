#pragma once

namespace chan {

// The options that change how a round is played and scored, read once when the round starts:
// one changed in the middle of a round applies from the next round on, so that a round is
// judged by the rules it was played under.
struct LuatVan {
    bool u411 = false;    // the 4-11 rule: a win must be worth 4 points or more
    bool nangCao = false; // the advanced rules: illegal moves carried out, penalised at the end
    bool ga = false;      // the pots
};

} // namespace chan

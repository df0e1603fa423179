#pragma once

#include <string>

namespace platform {
class Node;
} // namespace platform

namespace chan {

// Whether two subtrees look and behave alike, node by node: names, kinds, order, places,
// shown flags, depths, colours, sizes, sprite names and fills, texts, buttons' states. A card
// view used again must be what a new one would be, or whatever an earlier use left on it
// would show.
class GiongMau {
public:
    GiongMau() = delete;

    // The first difference found, as text naming the node's path; empty when there is none.
    static std::string khac(const platform::Node& a, const platform::Node& b);
};

} // namespace chan

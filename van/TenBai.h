#pragma once

#include "cards/Card.h"

#include <string>

namespace chan {

// Short names of cards for printouts and failures: "5v", "7n", "9s" (Vạn, Văn, Sách), "CC" for
// Chi chi; a list as the names separated by spaces.
std::string tenBai(const Card& card);
std::string tenDs(const DsBai& ds);

} // namespace chan

#pragma once

#include <string_view>

namespace platform {

// Hands a link to the system's handler (the mail program, the browser). Only links the game
// itself makes go here, and only of the two kinds it makes: "mailto:" and "https:". Anything
// else is refused, and so is a link that is not UTF-8, holds a control character (C0 or C1) or
// a mark that turns the direction of text, or a mailto: link asking for an attachment: the
// handler could take such a link for something other than a page or a message to write.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // Asks the system to open the link; false when the link is refused or the handler could not
    // be started. Never waits for the handler.
    virtual bool open(std::string_view url) = 0;

    // Whether a link is of a kind this interface hands on.
    static bool allowed(std::string_view url);
};

} // namespace platform

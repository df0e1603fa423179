#include "platform/StreamLog.h"

#include <ostream>
#include <string>

namespace platform {

void StreamLog::info(std::string_view line) {
    write("info", line);
}

void StreamLog::error(std::string_view line) {
    write("error", line);
}

void StreamLog::write(std::string_view channel, std::string_view line) {
    if (out_ == nullptr) {
        return;
    }
    // One write a line: standard error is unbuffered, and a pipe reading it would otherwise
    // wake for every character.
    std::string text;
    text.reserve(channel.size() + line.size() + 3);
    text.append(channel).append(": ");
    for (const char c : line) {
        if (c == '\n') {
            text += "\\n";
        } else if (c == '\r') {
            text += "\\r";
        } else {
            text += c;
        }
    }
    text += '\n';
    *out_ << text << std::flush;
}

} // namespace platform

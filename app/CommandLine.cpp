#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace chan {

namespace {

constexpr int MAX_ROUNDS = 1'000'000'000;
// Game time beyond this loses the precision of a frame in a double (and no screen needs it).
constexpr double MAX_AFTER_SECONDS = 1'000'000;

enum Scope { PLAY = 1, SIM = 2, BOTH = PLAY | SIM };

// The length of the valid UTF-8 sequence at text[i] that is not a C1 control, or 0.
std::size_t utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = lead >= 0xf0 && lead <= 0xf4 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
    if (lead >= 0xf5 || length == 0 || i + length > text.size()) {
        return 0;
    }
    unsigned long code = lead & (0x7f >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(i + k) & 0x3f);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool bad = overlong || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff ||
                     (code >= 0x80 && code <= 0x9f) || code == 0x202e || code == 0x202d ||
                     (code >= 0x2066 && code <= 0x2069);
    return bad ? 0 : length;
}

std::string printable(std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '"') {
            out += static_cast<char>(c);
            ++i;
        } else if (const std::size_t n = c >= 0x80 ? utf8Length(text, i) : 0; n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            if (c == '\\' || c == '"') {
                out += '\\';
                out += static_cast<char>(c);
            } else {
                out += "\\x";
                out += HEX[c >> 4];
                out += HEX[c & 0xf];
            }
            ++i;
        }
    }
    return out;
}

// A value as the error line shows it: in quotes, with control characters, quotes, backslashes
// and bytes that are not UTF-8 escaped, so what the terminal shows is what was typed and a
// crafted argument cannot move the cursor or hide text.
std::string quoted(std::string_view value) {
    return "\"" + printable(value) + "\"";
}

bool allDigits(std::string_view value) {
    return !value.empty() &&
           std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::uint64_t parseSeed(std::string_view value) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
    if (!allDigits(value) || error != std::errc{} || end != value.data() + value.size()) {
        throw UsageError("--seed wants a whole number from 0 to " +
                         std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", not " +
                         quoted(value));
    }
    return seed;
}

int parseRounds(std::string_view value) {
    int rounds = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), rounds);
    if (!allDigits(value) || error != std::errc{} || end != value.data() + value.size() ||
        rounds < 1 || rounds > MAX_ROUNDS) {
        throw UsageError("--rounds wants a whole number from 1 to " + std::to_string(MAX_ROUNDS) +
                         ", not " + quoted(value));
    }
    return rounds;
}

double parseSeconds(std::string_view value) {
    double seconds = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    if (value.empty() || error != std::errc{} || end != value.data() + value.size() ||
        !std::isfinite(seconds) || seconds < 0 || seconds > MAX_AFTER_SECONDS) {
        throw UsageError("--after wants seconds from 0 to 1000000, not " + quoted(value));
    }
    return seconds;
}

std::string_view nonEmpty(std::string_view flag, std::string_view what, std::string_view value) {
    if (value.empty()) {
        throw UsageError(std::string(flag) + " wants " + std::string(what) +
                         ", not an empty value");
    }
    return value;
}

std::pair<std::string, std::string> parseSetting(std::string_view value) {
    const std::size_t equals = value.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        throw UsageError("--set wants KEY=VALUE, not " + quoted(value));
    }
    return {std::string(value.substr(0, equals)), std::string(value.substr(equals + 1))};
}

bool endsWithPng(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png";
}

struct Flag {
    std::string_view name;
    bool takesValue;
    int scope;
    void (*apply)(Options&, std::string_view);
};

// Sized by its entries, so adding a flag is one line.
const Flag FLAGS[] = {
    {"--seed", true, BOTH, [](Options& o, std::string_view v) { o.seed = parseSeed(v); }},
    {"--data-dir", true, BOTH,
     [](Options& o, std::string_view v) { o.dataDir = nonEmpty("--data-dir", "a directory", v); }},
    {"--log", true, BOTH,
     [](Options& o, std::string_view v) { o.log = nonEmpty("--log", "a file or -", v); }},
    {"--headless", false, PLAY, [](Options& o, std::string_view) { o.headless = true; }},
    {"--memory-store", false, PLAY, [](Options& o, std::string_view) { o.memoryStore = true; }},
    {"--scene", true, PLAY,
     [](Options& o, std::string_view v) { o.scene = nonEmpty("--scene", "a screen name", v); }},
    {"--screenshot", true, PLAY,
     [](Options& o, std::string_view v) {
         o.screenshot = nonEmpty("--screenshot", "a file", v);
         if (!endsWithPng(*o.screenshot)) {
             throw UsageError("--screenshot wants a file ending in .png, not " + quoted(v));
         }
     }},
    {"--after", true, PLAY, [](Options& o, std::string_view v) { o.after = parseSeconds(v); }},
    {"--rounds", true, SIM, [](Options& o, std::string_view v) { o.rounds = parseRounds(v); }},
    {"--mode", true, SIM,
     [](Options& o, std::string_view v) {
         if (v != "play" && v != "monkey") {
             throw UsageError("--mode wants play or monkey, not " + quoted(v));
         }
         o.monkey = v == "monkey";
     }},
    {"--set", true, SIM,
     [](Options& o, std::string_view v) { o.settings.push_back(parseSetting(v)); }},
    {"--json", false, SIM, [](Options& o, std::string_view) { o.json = true; }},
    {"--options", false, SIM, [](Options& o, std::string_view) { o.listOptions = true; }},
    {"--events", true, SIM,
     [](Options& o, std::string_view v) { o.events = nonEmpty("--events", "a file", v); }},
    {"--help", false, BOTH,
     [](Options& o, std::string_view) { o.command = Options::Command::Help; }},
};

const Flag* findFlag(std::string_view name) {
    for (const Flag& flag : FLAGS) {
        if (flag.name == name) {
            return &flag;
        }
    }
    return nullptr;
}

} // namespace

Options CommandLine::parse(const std::vector<std::string_view>& args) {
    Options options;
    std::size_t i = 0;
    if (!args.empty() && args[0] == "sim") {
        options.command = Options::Command::Sim;
        i = 1;
    }
    const int scope = options.command == Options::Command::Sim ? SIM : PLAY;
    const char* const command = scope == SIM ? "chan sim" : "chan";
    for (; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == "-h") {
            arg = "--help";
        }
        if (arg == "--version") {
            options.command = Options::Command::Version;
            return options;
        }
        if (!arg.starts_with("--")) {
            throw UsageError("unexpected argument " + quoted(arg));
        }
        // --flag=value as well as --flag value.
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        if (const std::size_t equals = arg.find('='); equals != std::string_view::npos) {
            name = arg.substr(0, equals);
            inlineValue = arg.substr(equals + 1);
        }
        const Flag* flag = findFlag(name);
        if (flag == nullptr) {
            throw UsageError("unknown flag " + printable(name));
        }
        if ((flag->scope & scope) == 0) {
            throw UsageError(printable(name) + " is not a flag of " + command);
        }
        std::string_view value;
        if (flag->takesValue) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                throw UsageError(std::string(name) + " needs a value");
            }
        } else if (inlineValue) {
            throw UsageError(std::string(name) + " takes no value");
        }
        flag->apply(options, value);
        if (options.command == Options::Command::Help) {
            return options;
        }
    }
    if (options.command == Options::Command::Sim && options.rounds == 0 && !options.listOptions) {
        throw UsageError("chan sim needs --rounds N");
    }
    if (options.after && !options.screenshot && !options.headless) {
        throw UsageError("--after needs --screenshot or --headless");
    }
    return options;
}

std::string CommandLine::usage() {
    return R"(Usage:
  chan [--seed N] [--data-dir DIR] [--log FILE|-] [--headless] [--memory-store]
       [--scene NAME] [--screenshot FILE.png] [--after SECONDS]
  chan sim --rounds N [--seed S] [--mode play|monkey] [--set KEY=VALUE]...
           [--data-dir DIR] [--log FILE|-] [--events FILE] [--json]
  chan sim --options
  chan --help | --version

  --seed N           seed every random source, so the run can be repeated exactly
                     (0 to 18446744073709551615; without it the clock seeds)
  --data-dir DIR     keep the store and the debug log in DIR (default: $CHAN_DATA_DIR,
                     else $XDG_DATA_HOME/chan, else ~/.local/share/chan)
  --log FILE|-       write the debug log to FILE, or to standard error with -
                     (default: chan.log in the data directory)
  --headless         run without a window
  --memory-store     keep options and scores in memory only, for this run: touches no file of
                     the data directory, so it can run beside a game that uses it
  --scene NAME       open the screen NAME (default MainMenu)
  --screenshot FILE.png
                     draw the screen to FILE.png and exit
  --after SECONDS    game time to run before the screenshot, or before a headless run ends
                     (0 to 1000000)

chan sim plays rounds of the table headless, your seat played by a seeded player on its
buttons; it checks the table after every move, prints a summary and exits 1 on a stalled round
or a broken check:
  --rounds N         rounds to play, 1 or more
  --seed S           the seed of the run (printed in the summary; without it the clock seeds)
  --mode play|monkey play: quick play moves your seat and a careful player sometimes acts
                     first (the default); monkey: a random player presses whatever is within
                     reach, move buttons, cards, menus and panels, quick play off unless set
  --set KEY=VALUE    an option for this run only, 0 or 1; may be repeated. KEY is one of
                     key_dung, key_tieng, key_ga (pots), key_U_4_11 (the 4-11 rule),
                     key_nang_cao (advanced rules), key_nghi_nhanh (quick play: always 1 with
                     --mode play)
  --data-dir DIR     play on the scores kept in DIR and keep the run's scores there; without
                     it the run starts from zero in memory and your own scores are not touched.
                     The run's options are never written to DIR
  --log FILE|-       the game's debug log (default: none)
  --events FILE      write every deal, move and result of the run to FILE, one per line: the
                     text the summary's hash is taken over, to compare two runs
  --json             print the summary as one JSON object
  --options          list the options --set takes, one a line: key, default, "rule" for those
                     that change the rules of a round (else "other"), the settings panel's text
)";
}

} // namespace chan

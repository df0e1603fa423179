#include "app/SimSummary.h"

#include <cstdio>
#include <ostream>

namespace chan {

namespace {

// A number of seconds or a rate, with enough digits to read and no exponent.
std::string decimal(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

template <class Value>
void jsonObject(std::ostream& out, const std::array<std::string, SimSummary::SEATS>& names,
                const std::array<Value, SimSummary::SEATS>& values) {
    out << '{';
    for (std::size_t i = 0; i < names.size(); ++i) {
        out << (i ? "," : "") << SimSummary::jsonString(names[i]) << ':' << values[i];
    }
    out << '}';
}

void jsonCounts(std::ostream& out, const std::map<std::string, int>& counts) {
    out << '{';
    bool first = true;
    for (const auto& [name, count] : counts) {
        out << (first ? "" : ",") << SimSummary::jsonString(name) << ':' << count;
        first = false;
    }
    out << '}';
}

void textCounts(std::ostream& out, const std::map<std::string, int>& counts) {
    if (counts.empty()) {
        out << " none";
    }
    for (const auto& [name, count] : counts) {
        out << ' ' << name << ' ' << count;
    }
}

} // namespace

double SimSummary::roundsPerSecond() const {
    return elapsedSeconds > 0.0 ? rounds / elapsedSeconds : 0.0;
}

std::string SimSummary::jsonString(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\t':
            json += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                json += escaped;
            } else {
                json += c; // UTF-8 bytes go through as they are
            }
        }
    }
    return json + "\"";
}

void SimSummary::writeJson(std::ostream& out) const {
    out << "{\"rounds\":" << rounds << ",\"seed\":" << seed << ",\"mode\":" << jsonString(mode)
        << ",\"options\":{";
    for (std::size_t i = 0; i < options.size(); ++i) {
        out << (i ? "," : "") << jsonString(options[i].first) << ':' << options[i].second;
    }
    out << "},\"wins\":";
    jsonObject(out, names, wins);
    const Declarations& d = declarations;
    out << ",\"draws\":" << draws << ",\"restarts\":" << restarts << ",\"stalls\":" << stalls
        << ",\"violations\":" << violations << ",\"declarations\":{\"right\":" << d.right
        << ",\"short\":" << d.shortOf << ",\"wrong\":" << d.wrong << ",\"excess\":" << d.excess
        << ",\"treo_tranh\":" << d.treoTranh << ",\"faulty\":" << d.faulty
        << ",\"under_4_points\":" << d.under4Points << "},\"scores\":";
    jsonObject(out, names, scores);
    out << ",\"stored_scores\":";
    jsonObject(out, names, storedScores);
    out << ",\"presses\":";
    jsonCounts(out, presses);
    out << ",\"covered\":";
    jsonCounts(out, covered);
    out << ",\"log_errors\":" << logErrors << ",\"events\":" << events
        << ",\"hash\":" << jsonString(hash) << ",\"virtual_seconds\":" << decimal(virtualSeconds)
        << ",\"elapsed_seconds\":" << decimal(elapsedSeconds)
        << ",\"rounds_per_second\":" << decimal(roundsPerSecond()) << "}\n";
}

void SimSummary::writeText(std::ostream& out) const {
    out << "chan sim: " << rounds << " rounds, seed " << seed << ", " << mode << "\noptions:";
    for (const auto& [key, value] : options) {
        out << ' ' << key << '=' << value;
    }
    out << "\nwins:";
    for (std::size_t i = 0; i < names.size(); ++i) {
        out << (i ? ", " : " ") << names[i] << ' ' << wins[i];
    }
    const Declarations& d = declarations;
    out << "; draws " << draws << "; restarts " << restarts << "\ndeclarations: right " << d.right
        << ", short " << d.shortOf << ", wrong " << d.wrong << ", excess " << d.excess
        << ", treo tranh " << d.treoTranh << ", faulty " << d.faulty << " (under 4 points "
        << d.under4Points << ")\nscores:";
    for (std::size_t i = 0; i < names.size(); ++i) {
        out << (i ? ", " : " ") << names[i] << ' ' << scores[i] << " (stored " << storedScores[i]
            << ')';
    }
    out << "\npresses:";
    textCounts(out, presses);
    out << "\nout of reach:";
    textCounts(out, covered);
    out << "\nstalls " << stalls << ", violations " << violations << ", log errors " << logErrors;
    if (!firstLogError.empty()) {
        out << " (first: " << firstLogError << ')';
    }
    out << "\nhash " << hash << " over " << events << " events, " << decimal(virtualSeconds)
        << " s of game time\n"
        << decimal(elapsedSeconds) << " s, " << decimal(roundsPerSecond()) << " rounds/s\n";
}

} // namespace chan

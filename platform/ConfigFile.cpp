#include "platform/ConfigFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

} // namespace

fs::path ConfigFile::defaultPath(const DataDir::Environment& environment) {
    if (auto xdg = environment("XDG_CONFIG_HOME");
        xdg && !xdg->empty() && fs::path(*xdg).is_absolute()) {
        return fs::path(*xdg) / "chan" / FILE_NAME;
    }
    if (auto home = environment("HOME"); home && !home->empty()) {
        return fs::path(*home) / ".config" / "chan" / FILE_NAME;
    }
    return {};
}

ConfigFile ConfigFile::load(const fs::path& file, Log& log) {
    std::error_code ec;
    if (file.empty() || !fs::exists(file, ec)) {
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::string text;
    if (fs::is_regular_file(file, ec) && in) {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (!fs::is_regular_file(file, ec) || !in || in.bad()) {
        log.error("settings: cannot read " + file.string() + "; using the defaults");
        return {};
    }
    return parse(text, log, file.string());
}

ConfigFile ConfigFile::parse(std::string_view text, Log& log, std::string_view source) {
    ConfigFile config;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::size_t eq = line.find('=');
        const std::string_view key = eq == std::string_view::npos ? "" : trim(line.substr(0, eq));
        if (key.empty()) {
            log.error("settings: " + std::string(source) + " line " + std::to_string(number) +
                      " is not `key = value`; skipped");
            continue;
        }
        config.values_[std::string(key)] = std::string(trim(line.substr(eq + 1)));
    }
    return config;
}

std::string ConfigFile::get(std::string_view key, std::string_view fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? std::string(fallback) : it->second;
}

} // namespace platform

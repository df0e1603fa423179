#include "app/SimSettings.h"

#include "app/CommandLine.h"
#include "widgets/HangSo.h"

#include <algorithm>

namespace chan {

SimSettings SimSettings::parse(const std::vector<std::pair<std::string, std::string>>& sets,
                               bool monkey) {
    SimSettings settings;
    settings.values.emplace_back(HangSo::KEY_NGHI_NHANH, monkey ? 0 : 1);
    for (const auto& [key, value] : sets) {
        const auto& all = options();
        // A named reference: Clang 14 cannot capture a structured binding in a lambda.
        const std::string& wanted = key;
        const auto option =
            std::find_if(all.begin(), all.end(), [&](const Option& o) { return o.key == wanted; });
        if (option == all.end()) {
            std::string list;
            for (const Option& o : all) {
                list += (list.empty() ? "" : ", ") + std::string(o.key);
            }
            throw UsageError("--set: unknown option \"" + key + "\" (options: " + list + ")");
        }
        if (value != "0" && value != "1") {
            throw UsageError("--set " + key + " wants 0 or 1, not \"" + value + "\"");
        }
        const int on = value == "1" ? 1 : 0;
        if (option->key == HangSo::KEY_NGHI_NHANH && on == 0 && !monkey) {
            throw UsageError("--set " + key +
                             "=0: the careful player needs quick play, which moves the human "
                             "seat (--mode monkey plays without it)");
        }
        auto it = std::find_if(settings.values.begin(), settings.values.end(),
                               [&](const auto& entry) { return entry.first == option->key; });
        if (it == settings.values.end()) {
            settings.values.emplace_back(option->key, on);
        } else {
            it->second = on;
        }
    }
    return settings;
}

} // namespace chan

#include "app/SimStore.h"

namespace chan {

void SimStore::holdOption(std::string_view key, int value) {
    held_.insert_or_assign(std::string(key), value);
}

int SimStore::getInt(std::string_view key, int defaultValue) const {
    const auto it = held_.find(key);
    return it != held_.end() ? it->second : backing_.getInt(key, defaultValue);
}

std::string SimStore::getText(std::string_view key, std::string_view defaultValue) const {
    // An option is an integer: as in every store, reading it as a text gives the default.
    return held_.contains(key) ? std::string(defaultValue) : backing_.getText(key, defaultValue);
}

bool SimStore::setInt(std::string_view key, int value) {
    const auto it = held_.find(key);
    if (it != held_.end()) {
        it->second = value;
        return true;
    }
    return counted(backing_.setInt(key, value));
}

bool SimStore::setText(std::string_view key, std::string_view value) {
    // A held option never reaches the store underneath, not even as another kind of value.
    return held_.contains(key) ? false : counted(backing_.setText(key, value));
}

bool SimStore::has(std::string_view key) const {
    return held_.contains(key) || backing_.has(key);
}

} // namespace chan

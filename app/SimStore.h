#pragma once

#include "platform/Store.h"

#include <map>
#include <string>
#include <string_view>

namespace chan {

// The store a simulated run plays on: the options of the run held here for the run only, every
// other key (the scores above all) read from and written to the store underneath. So a run on
// the player's own store keeps its scores there but never leaves quick play or a --set option
// switched in the player's settings.
class SimStore final : public platform::Store {
public:
    // backing must outlive this store.
    explicit SimStore(platform::Store& backing) : backing_(backing) {}

    // From now on the key reads `value` (and takes writes) here, whatever the store underneath
    // holds.
    void holdOption(std::string_view key, int value);

    int getInt(std::string_view key, int defaultValue) const override;
    std::string getText(std::string_view key, std::string_view defaultValue) const override;
    bool setInt(std::string_view key, int value) override;
    bool setText(std::string_view key, std::string_view value) override;
    bool has(std::string_view key) const override;

    platform::Store& backing() const { return backing_; }

    // Writes the store underneath refused: a run whose scores were not all kept has failed.
    int failedWrites() const { return failedWrites_; }

private:
    bool counted(bool stored) {
        failedWrites_ += stored ? 0 : 1;
        return stored;
    }

    platform::Store& backing_;
    int failedWrites_ = 0;
    std::map<std::string, int, std::less<>> held_;
};

} // namespace chan

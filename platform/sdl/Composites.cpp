#include "platform/sdl/Composites.h"

#include <utility>

namespace platform::sdl {

const Composites::Picture* Composites::find(const std::string& key) {
    auto it = pictures_.find(key);
    if (it == pictures_.end()) {
        return nullptr;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

const Composites::Picture& Composites::add(std::string key, Picture picture) {
    picture.lastUsed = frame_;
    return pictures_.insert_or_assign(std::move(key), std::move(picture)).first->second;
}

void Composites::endFrame() {
    std::erase_if(pictures_, [this](const auto& item) { return item.second.lastUsed != frame_; });
    ++frame_;
}

} // namespace platform::sdl

#pragma once

#include "platform/TextureWidget.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace chan {

// The promotion tiles' memory cache of pictures, one for the whole run and shared by every
// tile: two parallel lists, keys added at most once, nothing ever removed.
struct BoNhoAnh {
    using Anh = std::shared_ptr<const platform::TextureWidget::Pixels>;

    std::vector<Anh> listTexture;
    std::vector<std::string> listKey;

    // The picture of a key, or null.
    Anh getTexture(std::string_view strKey) const {
        for (std::size_t i = 0; i < listKey.size(); ++i) {
            if (listKey[i] == strKey) {
                return listTexture[i];
            }
        }
        return nullptr;
    }
    // Adds the pair unless the key is already there.
    void addTexture(std::string_view key, Anh tx) {
        if (!getTexture(key)) {
            listKey.emplace_back(key);
            listTexture.push_back(std::move(tx));
        }
    }
};

} // namespace chan

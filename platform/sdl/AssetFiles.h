#pragma once

#include <filesystem>

namespace platform::sdl {

// The files the window front end draws with.
struct AssetFiles {
    std::filesystem::path atlasPicture;
    std::filesystem::path atlasTable;
    std::filesystem::path font;
    // Pictures that texture widgets name (TextureWidget::setImage) are looked up here.
    std::filesystem::path imageDir;
    // The window's icon; a missing one leaves the desktop's default.
    std::filesystem::path icon;

    static constexpr const char* SYSTEM_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // cards.png and cards.atlas of the asset folder, its images/ folder, DejaVu Sans (the font
    // that covers every Vietnamese letter) and the icon.
    static AssetFiles in(const std::filesystem::path& assetDir) {
        return {assetDir / "cards.png", assetDir / "cards.atlas", SYSTEM_FONT, assetDir / "images",
                assetDir / "icon.png"};
    }
};

} // namespace platform::sdl

#pragma once

#include <filesystem>
#include <system_error>

namespace platform::sdl {

// The files the window front end draws with.
struct AssetFiles {
    std::filesystem::path atlasPicture;
    std::filesystem::path atlasTable;
    std::filesystem::path font;
    // Pictures that texture widgets name (TextureWidget::setImage) are looked up here.
    std::filesystem::path imageDir;
    // The window's icon (QOI, which the game decodes without the picture library, or any
    // format that library reads); a missing one leaves the desktop's default.
    std::filesystem::path icon;

    static constexpr const char* SYSTEM_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // The atlas of the asset folder (cards.qoi, quick to decode, where the folder has it, else
    // cards.png) with cards.atlas, its images/ folder, DejaVu Sans (the font that covers every
    // Vietnamese letter) and the icon (icon.qoi).
    static AssetFiles in(const std::filesystem::path& assetDir) {
        std::error_code ignored;
        const bool qoi = std::filesystem::is_regular_file(assetDir / "cards.qoi", ignored);
        return {assetDir / (qoi ? "cards.qoi" : "cards.png"), assetDir / "cards.atlas", SYSTEM_FONT,
                assetDir / "images", assetDir / "icon.qoi"};
    }
};

} // namespace platform::sdl

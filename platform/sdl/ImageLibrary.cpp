#include "platform/sdl/ImageLibrary.h"

namespace platform::sdl {

std::unique_ptr<const ImageLibrary> ImageLibrary::load(const std::string& file) {
    std::unique_ptr<ImageLibrary> image(new ImageLibrary(file));
    image->so.find(image->loadFile, "IMG_Load");
    image->so.find(image->loadRw, "IMG_Load_RW");
    image->so.find(image->loadTexture, "IMG_LoadTexture");
    image->so.find(image->savePng, "IMG_SavePNG");
    return image;
}

} // namespace platform::sdl

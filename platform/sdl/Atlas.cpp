/*
 * Turns one picture of many sprites into textures as drawing asks for them, and gives the decoded
 * pixels back piece by piece. Construction decodes the picture, reads the table, checks that the
 * sprites fit, notes the large opaque ones and cuts the rows into pages; the packing, format and
 * whole-page choices come next, before drawing. From then on source() and opaqueCopy() make
 * whatever is still missing. All of this reads pixels_, which encoder threads may be reading too,
 * so finishPacking() collects their results before upload() gives rows back, and
 * dropPixelsWhenDone() frees the rest at the end.
 */
#include "platform/sdl/Atlas.h"

#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/QoiCodec.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

namespace platform::sdl {

namespace {

SpriteTable readTable(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read the sprite table " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return SpriteTable::parse(text.str());
    } catch (const std::runtime_error& e) {
        // The parser sees only the text, so the path is put in front of its message here.
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

} // namespace

// Needs ARGB8888 pixels and rectangles already known to lie inside the picture, as it indexes rows
// without a bounds check.
void Atlas::findOpaque(const SDL_Surface& picture) {
    for (const auto& [name, rect] : table_.all()) {
        // A 256 x 256 sprite has 65536 pixels and is checked; a 255 x 256 one has 65280 and is
        // skipped, so it never counts as opaque.
        if (rect.w * rect.h < OPAQUE_CHECK_PIXELS) {
            continue;
        }
        bool opaque = true;
        // The break below leaves only the row, so the flag in this condition is what ends the scan
        // at the first pixel that is not fully opaque.
        for (int y = rect.y; opaque && y < rect.y + rect.h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(picture.pixels) + y * picture.pitch);
            for (int x = rect.x; x < rect.x + rect.w; ++x) {
                if ((row[x] >> 24) != 0xFF) { // ARGB8888: alpha in the top byte
                    opaque = false;
                    break;
                }
            }
        }
        if (opaque) {
            // Only the name is entered for now; the texture stays null until makeOpaqueCopy()
            // runs.
            opaque_.emplace(name, OpaqueCopy{});
        }
    }
}

namespace {

// More than any texture SDL makes on common hardware.
constexpr std::uint32_t MAX_SIDE = 16384;

std::runtime_error pictureError(const std::filesystem::path& picture, const std::string& why) {
    return std::runtime_error("cannot load the atlas picture " + picture.string() + ": " + why);
}

// A QOI picture straight into the renderers' pixel order (ARGB8888), in one mapping: neither
// SDL2_image nor a converted copy on the way to the first frame.
AtlasPixels decodeQoi(const std::filesystem::path& picture) {
    std::ifstream in(picture, std::ios::binary);
    std::ostringstream bytes;
    // Streaming a buffer that yields no characters sets the fail bit, so an empty file is reported
    // here as unreadable as well.
    if (!(in && bytes << in.rdbuf())) {
        throw pictureError(picture, "cannot read the file");
    }
    const std::string data = bytes.str();
    // The header's size is checked before anything is allocated: a damaged file must not ask
    // for gigabytes.
    auto side = [&data](std::size_t at) {
        // QOI stores its sizes with the high byte first: the bytes 0, 0, 5, 0 give 5 * 256 = 1280.
        // The cast to unsigned char keeps bytes of 0x80 and above from being sign-extended into
        // the bits already gathered.
        std::uint32_t v = 0;
        for (std::size_t i = at; i < at + 4 && i < data.size(); ++i) {
            v = v << 8 | static_cast<unsigned char>(data[i]);
        }
        return v;
    };
    // The width is at byte 4 and the height at byte 8, so 12 bytes are needed before both can be
    // judged. A side of 16384 passes and 16385 is refused.
    if (data.size() >= 12 && (side(4) > MAX_SIDE || side(8) > MAX_SIDE)) {
        throw pictureError(picture, "the picture is " + std::to_string(side(4)) + " x " +
                                        std::to_string(side(8)) + ", more than " +
                                        std::to_string(MAX_SIDE) + " on a side");
    }
    const QoiCodec::Decoded decoded =
        QoiCodec::decode({reinterpret_cast<const unsigned char*>(data.data()), data.size()});
    auto* pixels = static_cast<Uint8*>(decoded.pixels);
    if (!pixels) {
        throw pictureError(picture, "not a QOI picture");
    }
    const int w = decoded.w;
    const int h = decoded.h;
    const std::size_t length = decoded.bytes;
    // Each R, G, B, A in memory becomes one ARGB8888 value, in place.
    for (Uint8* p = pixels; p != pixels + length; p += 4) {
        // R, G, B, A of 11, 22, 33, FF (hex) become 0xFF112233. The whole value is built before it
        // is written back, so overwriting the same four bytes loses nothing. The loop relies on
        // the length being a multiple of 4, since it stops only on reaching the end exactly.
        const Uint32 argb = Uint32(p[3]) << 24 | Uint32(p[0]) << 16 | Uint32(p[1]) << 8 | p[2];
        std::memcpy(p, &argb, 4);
    }
    try {
        return AtlasPixels::adopt(pixels, length, w, h);
    } catch (const std::runtime_error& e) {
        throw pictureError(picture, e.what());
    }
}

// Any other picture through SDL2_image, then put in the renderers' pixel order.
AtlasPixels decodeOther(const std::filesystem::path& picture) {
    SurfaceHandle surface;
    try {
        // Failure comes in two forms: an exception, whose text is passed on, or a null surface,
        // for which SDL holds the reason.
        surface.reset(ImageLibrary::load()->loadFile(picture.string().c_str()));
    } catch (const std::runtime_error& e) {
        throw pictureError(picture, e.what());
    }
    if (!surface) {
        throw pictureError(picture, SDL_GetError());
    }
    // SDL_ConvertPixels reorders the bytes in a third of the time SDL_ConvertSurfaceFormat
    // takes for the same result. (A picture with a palette has no byte order to change: it
    // goes the long way.)
    const bool indexed = SDL_ISPIXELFORMAT_INDEXED(surface->format->format);
    SurfaceHandle native(indexed
                             ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                             : SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32,
                                                              SDL_PIXELFORMAT_ARGB8888));
    // For a picture without a palette the surface made above is still blank, and the conversion in
    // this condition is what fills it. A palette picture was already converted, so it skips that
    // step.
    if (!native ||
        (!indexed && SDL_ConvertPixels(surface->w, surface->h, surface->format->format,
                                       surface->pixels, surface->pitch, SDL_PIXELFORMAT_ARGB8888,
                                       native->pixels, native->pitch) != 0)) {
        throw std::runtime_error("cannot convert the atlas picture " + picture.string() + ": " +
                                 SDL_GetError());
    }
    return AtlasPixels(std::move(native));
}

} // namespace

// The extension is compared with case, so a name ending in ".QOI" goes through SDL2_image.
AtlasPixels Atlas::decode(const std::filesystem::path& picture) {
    // In the renderers' own pixel order: the software renderer then blits without converting
    // every pixel of every card, every frame.
    return picture.extension() == ".qoi" ? decodeQoi(picture) : decodeOther(picture);
}

// The picture is decoded before the other constructor reads the table, so when both files are bad
// the error names the picture.
Atlas::Atlas(SDL_Renderer* renderer, const std::filesystem::path& picture,
             const std::filesystem::path& table)
    : Atlas(renderer, decode(picture), picture, table) {}

// Members are initialised in the order the class declares them: the width and height are read from
// pixels_, so pixels_ must stay declared before them.
Atlas::Atlas(SDL_Renderer* renderer, AtlasPixels decoded, const std::filesystem::path& picture,
             const std::filesystem::path& table)
    : renderer_(renderer), picture_(picture), table_(readTable(table)), pixels_(std::move(decoded)),
      width_(pixels_->w), height_(pixels_->h) {
    try {
        // Has to come before findOpaque(), which would read outside the pixels for a sprite that
        // does not fit.
        table_.checkFits(width_, height_);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(table.string() + ": " + e.what());
    }
    findOpaque(*pixels_.surface());
    cutPages();
}

void Atlas::cutPages() {
    // The bands of rows the sprites cover, joined where fewer than two spare rows part them:
    // each page keeps at least one spare row beyond every sprite on it, as the picture had.
    std::vector<std::pair<int, int>> bands;
    for (const auto& [name, rect] : table_.all()) {
        bands.emplace_back(rect.y, rect.y + rect.h);
    }
    // Sorted by first row, each band need only be compared with the last joined one.
    std::sort(bands.begin(), bands.end());
    std::vector<std::pair<int, int>> joined;
    for (const auto& band : bands) {
        if (!joined.empty() && band.first < joined.back().second + 2) {
            // The larger end is kept because a short sprite may lie wholly beside a taller one:
            // rows 0 to 100 joined with 10 to 50 must still end at 100.
            joined.back().second = std::max(joined.back().second, band.second);
        } else {
            joined.push_back(band);
        }
    }
    int top = 0;
    for (std::size_t i = 1; i < joined.size(); ++i) {
        // The cut falls in the middle of the gap. With one band ending before row 100 and the next
        // starting at 102, the gap of 2 is just enough to split: the cut is 101, leaving row 100
        // spare above it and row 101 spare below. A start at 101 would have been joined instead.
        const int cut = joined[i - 1].second + (joined[i].first - joined[i - 1].second) / 2;
        pages_.push_back({top, cut - top, nullptr, false});
        top = cut;
    }
    // The last page takes everything down to the bottom of the picture. A table with no sprites
    // gives this one page alone, so pages_ is never left empty.
    pages_.push_back({top, height_ - top, nullptr, false});
}

const Atlas::Page& Atlas::pageOf(int y) const {
    // Pages lie in order from the top without gaps, so the first one that ends below y is the one
    // holding it. A sprite's first row is enough to find its page, as cuts never pass through a
    // sprite.
    for (const Page& page : pages_) {
        if (y < page.top + page.height) {
            return page;
        }
    }
    return pages_.back();
}

Atlas::Page& Atlas::pageOf(int y) {
    return const_cast<Page&>(std::as_const(*this).pageOf(y));
}

Atlas::Source Atlas::source(const SpriteTable::Rect& rect) {
    // Settles each page chosen for packing as either done or an ordinary page, so the test below
    // uploads only what really needs a texture.
    finishPacking();
    Page& page = pageOf(rect.y);
    // A failed page is not tried again, because its rows were given back with the attempt; its
    // sprites keep getting a null texture.
    if (!page.made() && !page.failed) {
        upload(page);
    }
    const float w = static_cast<float>(width_);
    const float h = static_cast<float>(page.height);
    // Heights are measured from the page's top: on a page starting at row 101 and 99 rows high, a
    // sprite at row 102 has v0 = 1/99.
    Source from{page.texture.get(), static_cast<float>(rect.x) / w,
                static_cast<float>(rect.y - page.top) / h, static_cast<float>(rect.x + rect.w) / w,
                static_cast<float>(rect.y + rect.h - page.top) / h};
    if (page.packed && page.done) {
        const PackedSprites::Unpacked own = packed_->unpack(rect);
        if (!own.texture) {
            error_ = "cannot make a texture of the sprite at " + std::to_string(rect.x) + ", " +
                     std::to_string(rect.y) + " of " + picture_.string() + ": " + SDL_GetError();
        }
        from.texture = own.texture;
        from.own = true;
        from.pageW = width_;
        from.pageH = page.height;
        from.left = own.x;
        // The sprite's own position is in rows of the whole picture, so the page's top is taken
        // off to match v0 and v1.
        from.top = own.y - page.top;
        from.w = own.w;
        from.h = own.h;
    }
    return from;
}

// Until finishPacking() has run this tells what was chosen, not the outcome: a page still being
// encoded counts as packed though it may yet become a texture.
bool Atlas::isPacked(const SpriteTable::Rect& rect) const {
    return pageOf(rect.y).packed;
}

void Atlas::packLargeSprites(std::size_t textures) {
    packed_ = std::make_unique<PackedSprites>(renderer_, textures);
    for (Page& page : pages_) {
        bool large = false;
        for (const auto& [name, rect] : table_.all()) {
            if (rect.y >= page.top && rect.y < page.top + page.height) {
                // One sprite under 128 * 256 = 32768 pixels rules its page out, and the break
                // keeps a later large one from setting the flag again. A page with no sprites
                // stays unpacked.
                large = rect.w * rect.h >= PACK_PIXELS;
                if (!large) {
                    break;
                }
            }
        }
        page.packed = large && !page.made();
    }
    // Encoded at once on other threads, so the first frame does not wait for it; the rows go
    // back as soon as they are, and before any other page becomes a texture, so the decoded
    // picture is never whole beside the textures.
    SDL_Surface* whole = pixels_.surface();
    std::vector<SpriteTable::Rect> sprites;
    for (const auto& [name, rect] : table_.all()) {
        if (pageOf(rect.y).packed) {
            sprites.push_back(rect);
        }
    }
    // With nothing to encode the flags are cleared, since finishPacking() returns early when there
    // are no tasks and would never settle them.
    if (!whole || sprites.empty()) {
        for (Page& page : pages_) {
            page.packed = false;
        }
        return;
    }
    // hardware_concurrency() may return 0, which the lower bound raises to 1. The upper bound is
    // at least 1 because the list is not empty here, as std::clamp requires.
    const std::size_t tasks = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1,
                                                      std::min(ENCODERS, sprites.size()));
    for (std::size_t t = 0; t < tasks; ++t) {
        std::vector<SpriteTable::Rect> share;
        // Sprites are dealt out in turn: with 2 tasks and 5 sprites, one task takes 0, 2 and 4 and
        // the other 1 and 3.
        for (std::size_t i = t; i < sprites.size(); i += tasks) {
            share.push_back(sprites[i]);
        }
        // The tasks hold a bare pointer to the picture, so its rows must stay until their results
        // are collected.
        auto encode = [whole, share = std::move(share)] {
            std::vector<Encoded> done;
            for (const SpriteTable::Rect& rect : share) {
                done.push_back({rect, PackedSprites::encode(rect, *whole)});
            }
            return done;
        };
        try {
            // The task is passed as a copy, so its share of sprites is still there for the
            // deferred attempt if starting a thread throws.
            encoding_.push_back(std::async(std::launch::async, encode));
        } catch (const std::system_error&) {
            // No thread to be had: encoded when first needed, on this one.
            encoding_.push_back(std::async(std::launch::deferred, encode));
        }
    }
}

void Atlas::finishPacking() {
    if (encoding_.empty()) {
        return;
    }
    // Moved out and cleared first, so later calls return at once, even if a task's get() throws
    // below.
    auto tasks = std::move(encoding_);
    encoding_.clear();
    for (auto& task : tasks) {
        // get() waits for a task on another thread and runs a deferred one here and now. It also
        // rethrows whatever the encoding threw.
        for (Encoded& sprite : task.get()) {
            packed_->add(sprite.rect, std::move(sprite.packed));
        }
    }
    for (Page& page : pages_) {
        if (!page.packed) {
            continue;
        }
        // Sprites on other pages pass without being looked up. A single sprite on this page that
        // is not held sends the whole page back to being a texture, and its rows are then kept for
        // upload().
        const bool held = std::all_of(table_.all().begin(), table_.all().end(), [&](const auto& s) {
            return s.second.y < page.top || s.second.y >= page.top + page.height ||
                   packed_->holds(s.second);
        });
        if (held) {
            page.done = true;
            pixels_.release(page.top, page.height);
        } else {
            // Drawn from a texture of its rows, as on any other renderer.
            page.packed = false;
        }
    }
    dropPixelsWhenDone();
}

void Atlas::upload(Page& page) {
    finishPacking();
    if (page.made()) {
        return;
    }
    // Must come before the rows are released below, as the opaque copies are cut from the same
    // pixels.
    copyOpaque(page);
    SDL_Surface* whole = pixels_.surface();
    // This surface only borrows the page's rows and copies nothing; the texture made from it has
    // its own pixels. That is why it is reset before the rows are released.
    SurfaceHandle rows(whole ? SDL_CreateRGBSurfaceWithFormatFrom(
                                   static_cast<Uint8*>(whole->pixels) + page.top * whole->pitch,
                                   width_, page.height, 32, whole->pitch, SDL_PIXELFORMAT_ARGB8888)
                             : nullptr);
    TextureHandle texture(rows ? SDL_CreateTextureFromSurface(renderer_, rows.get()) : nullptr);
    if (!texture) {
        page.failed = true;
        error_ = "cannot make a texture of " + picture_.string() + " (rows " +
                 std::to_string(page.top) + " to " + std::to_string(page.top + page.height - 1) +
                 "): " + SDL_GetError();
    } else {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        // Cards are drawn scaled and turned; linear filtering keeps their edges and glyphs
        // smooth.
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        page.texture = std::move(texture);
    }
    rows.reset();
    pixels_.release(page.top, page.height);
    dropPixelsWhenDone();
}

void Atlas::copyOpaque(const Page& page) {
    for (auto& [name, copy] : opaque_) {
        // The names in opaque_ were taken from the table, so the lookup always finds one.
        const SpriteTable::Rect rect = *table_.find(name);
        if (rect.y >= page.top && rect.y < page.top + page.height) {
            makeOpaqueCopy(name, copy);
        }
    }
}

void Atlas::makeOpaqueCopy(const std::string& name, OpaqueCopy& copy) {
    SDL_Surface* whole = pixels_.surface();
    if (copy.tried || opaqueFormat_ == SDL_PIXELFORMAT_UNKNOWN || !whole) {
        return;
    }
    // Set before the attempt, so a failure is not repeated on each draw and does not hold the
    // decoded picture in memory.
    copy.tried = true;
    const SpriteTable::Rect rect = *table_.find(name);
    SurfaceHandle sprite(SDL_CreateRGBSurfaceWithFormatFrom(
        static_cast<Uint8*>(whole->pixels) + rect.y * whole->pitch + rect.x * 4, rect.w, rect.h, 32,
        whole->pitch, SDL_PIXELFORMAT_ARGB8888));
    SurfaceHandle converted(sprite ? SDL_ConvertSurfaceFormat(sprite.get(), opaqueFormat_, 0)
                                   : nullptr);
    // Without it the sprite is drawn from its page, as anywhere else.
    copy.texture.reset(converted ? SDL_CreateTextureFromSurface(renderer_, converted.get())
                                 : nullptr);
    if (copy.texture) {
        SDL_SetTextureBlendMode(copy.texture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
    }
}

SDL_Texture* Atlas::opaqueCopy(std::string_view name) {
    const auto it = opaque_.find(name);
    if (it == opaque_.end()) {
        return nullptr;
    }
    // With no format set, the flag stays false and the result is null, so the caller is left with
    // the sprite's page.
    if (!it->second.tried) {
        finishPacking();
        makeOpaqueCopy(it->first, it->second);
        dropPixelsWhenDone();
    }
    return it->second.texture.get();
}

// Discards the cut made at construction, with any textures and packing flags the pages had. Rows
// already given back could not be uploaded again, so no page may have been made yet.
void Atlas::keepWhole() {
    pages_.clear();
    pages_.push_back({0, height_, nullptr, false});
}

void Atlas::uploadAll() {
    finishPacking();
    for (auto& [name, copy] : opaque_) {
        makeOpaqueCopy(name, copy);
    }
    for (Page& page : pages_) {
        if (!page.made() && !page.failed) {
            upload(page);
        }
    }
}

// Pages that failed count as finished, since nothing will read their rows again. Opaque copies
// hold the picture back only when a format was set for them.
void Atlas::dropPixelsWhenDone() {
    const bool copied = opaqueFormat_ == SDL_PIXELFORMAT_UNKNOWN ||
                        std::all_of(opaque_.begin(), opaque_.end(),
                                    [](const auto& item) { return item.second.tried; });
    if (copied && std::all_of(pages_.begin(), pages_.end(),
                              [](const Page& page) { return page.made() || page.failed; })) {
        pixels_ = {};
    }
}

std::size_t Atlas::pagesMade() const {
    // Packed pages count once their sprites are held, though they have no texture; failed pages do
    // not.
    return static_cast<std::size_t>(
        std::count_if(pages_.begin(), pages_.end(), [](const Page& page) { return page.made(); }));
}

} // namespace platform::sdl

#include "platform/sdl/Painter.h"

#include "platform/Label.h"
#include "platform/Sprite.h"
#include "platform/TextureWidget.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <string_view>

namespace platform::sdl {

namespace {

// The bytes at the head of a picture's key that say how it lies on the screen's pixels (its
// density and pixel phase); the rest says what is drawn in it.
constexpr std::size_t RASTER_KEY = sizeof(float) + sizeof(Vec2);

Uint8 channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software";
}

// The window's own pixel format when the software renderer draws into a window of another
// format than the atlas's; otherwise none (see Atlas::copyOpaqueSpritesAs).
Uint32 opaqueFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (!window || !isSoftware(renderer)) {
        return SDL_PIXELFORMAT_UNKNOWN;
    }
    const Uint32 format = SDL_GetWindowPixelFormat(window);
    if (format == SDL_PIXELFORMAT_ARGB8888 || SDL_ISPIXELFORMAT_INDEXED(format) ||
        SDL_BYTESPERPIXEL(format) != 4) {
        return SDL_PIXELFORMAT_UNKNOWN;
    }
    return format;
}

// Blending over a clear picture leaves each colour multiplied by its coverage; dividing it back
// out makes the picture blend onto the table as its parts would have, soft edges too.
void unpremultiply(Uint8* pixels, int w, int h, int pitch) {
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch);
        for (Uint32& pixel : std::span(row, static_cast<std::size_t>(w))) {
            const Uint32 a = pixel >> 24;
            if (a == 0 || a == 255) {
                continue;
            }
            auto straight = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
            pixel = (a << 24) | straight((pixel >> 16) & 0xFF) << 16 |
                    straight((pixel >> 8) & 0xFF) << 8 | straight(pixel & 0xFF);
        }
    }
}

} // namespace

Painter::Painter(SDL_Renderer* renderer, const AssetFiles& files, platform::Log& log,
                 AtlasPixels decodedAtlas)
    : renderer_(renderer), log_(log), software_(isSoftware(renderer)),
      atlas_(decodedAtlas
                 ? Atlas(renderer, std::move(decodedAtlas), files.atlasPicture, files.atlasTable)
                 : Atlas(renderer, files.atlasPicture, files.atlasTable)),
      text_(renderer, files.font), pictures_(renderer, files.imageDir, log) {
    // The software renderer reads whole texels, the same from a page as from the whole picture.
    if (!software_) {
        atlas_.keepWhole();
    }
    atlas_.copyOpaqueSpritesAs(opaqueFormat(renderer));
    if (software_) {
        atlas_.packLargeSprites(PACKED_TEXTURES);
    }
}

void Painter::draw(const Scene& scene, float pixelsPerUnit) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    half_ = scene.screenSize() / 2.0f;
    pixelsPerUnit_ = pixelsPerUnit;
    DrawList::collect(scene, items_);
    batches_ = 0;
    compositesDrawn_ = 0;
    compositesMade_ = 0;
    groupSizes_.clear();
    for (const DrawItem& item : items_) {
        if (item.outer.node) {
            ++groupSizes_[item.outer.node];
        }
        if (item.inner.node && item.inner.node != item.outer.node) {
            ++groupSizes_[item.inner.node];
        }
    }
    drawRange(0, items_.size(), false);
    flush();
    itemsDrawn_ = items_.size();
    text_.endFrame();
    pictures_.endFrame();
    composed_.endFrame();
    std::erase_if(lastSeen_, [this](const auto& seen) { return seen.second.frame + 1 < frame_; });
    ++frame_;
}

void Painter::drawRange(std::size_t first, std::size_t end, bool inner) {
    for (std::size_t i = first; i < end;) {
        const DrawItem& item = items_[i];
        const DrawGroup& group = inner ? item.inner : item.outer;
        // Inside a subtree that could not be one picture, the subtrees it holds may still be.
        if (!group.node || (inner && group.node == item.outer.node)) {
            drawItem(item);
            ++i;
            continue;
        }
        std::size_t run = 1;
        while (i + run < end &&
               (inner ? items_[i + run].inner : items_[i + run].outer).node == group.node) {
            ++run;
        }
        // Only a subtree that no other widget comes between can be one picture.
        const bool drawn = run == groupSizes_[group.node] && drawComposite(i, run, inner);
        if (!drawn && !inner) {
            drawRange(i, i + run, true);
        } else if (!drawn) {
            for (std::size_t k = i; k < i + run; ++k) {
                drawItem(items_[k]);
            }
        }
        i += run;
    }
}

void Painter::drawItem(const DrawItem& item) {
    switch (item.widget->kind()) {
    case Widget::Kind::Sprite:
        drawSprite(static_cast<const Sprite&>(*item.widget), item.world);
        break;
    case Widget::Kind::Label:
        drawLabel(item, static_cast<const Label&>(*item.widget), pixelsPerUnit_);
        break;
    case Widget::Kind::Texture:
        drawPicture(item, static_cast<const TextureWidget&>(*item.widget));
        break;
    }
}

void Painter::drawSprite(const Sprite& sprite, const Transform& world) {
    const auto rect = atlas_.find(sprite.spriteName());
    if (!rect) {
        if (missing_.insert(sprite.spriteName()).second) {
            log_.error("sprite \"" + sprite.spriteName() + "\" is not in the atlas");
        }
        return;
    }
    const SDL_Color colour = colourOf(sprite);
    // An opaque picture (the felt) is copied: blending it costs far more and changes nothing.
    const bool copy = colour.a == 255 && atlas_.isOpaque(sprite.spriteName());
    Atlas::Source from;
    if (copy) {
        if (SDL_Texture* own = atlas_.opaqueCopy(sprite.spriteName())) {
            from = {own, 0.0f, 0.0f, 1.0f, 1.0f};
        }
    }
    if (!from.texture) {
        // A packed sprite's texture may give back another, which must not be in the batch.
        if (atlas_.isPacked(*rect)) {
            flush();
        }
        from = atlas_.source(*rect);
    }
    if (!from.texture) {
        if (missing_.insert(atlas_.error()).second) {
            log_.error(atlas_.error());
        }
        return;
    }
    Fan::of(sprite.fill(), sprite.drawnFillAmount(), sprite.size(), fan_);
    if (copy) {
        flush();
        SDL_SetTextureBlendMode(from.texture, SDL_BLENDMODE_NONE);
    }
    const std::size_t start =
        add(from.texture, fan_, {}, world, colour, from.u0, from.v0, from.u1, from.v1);
    if (from.own) {
        for (std::size_t i = start; i < vertices_.size(); ++i) {
            vertices_[i].tex_coord = from.onOwnTexture(vertices_[i].tex_coord);
        }
    }
    if (copy) {
        flush();
        SDL_SetTextureBlendMode(from.texture, SDL_BLENDMODE_BLEND);
    }
}

bool Painter::drawComposite(std::size_t first, std::size_t count, bool inner) {
    const DrawGroup& head = inner ? items_[first].inner : items_[first].outer;
    const float density =
        pixelsPerUnit_ * std::max(std::abs(head.world.scale.x), std::abs(head.world.scale.y));
    if (!(density > 0.0f)) {
        return false;
    }
    // The key: everything that decides the picture's pixels, relative to the subtree.
    key_.clear();
    auto put = [this](const auto& value) {
        key_.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    put(density);
    // An upright picture is made on the screen's own pixel grid, so it is copied pixel for pixel
    // rather than resampled: the fraction of a pixel where the subtree lies is part of the key.
    phase_ = {};
    if (head.world.rotation == 0.0f && head.world.scale.x > 0.0f && head.world.scale.y > 0.0f) {
        auto fraction = [](float px) {
            const float f = std::round((px - std::floor(px)) * 16.0f) / 16.0f;
            return f >= 1.0f ? 0.0f : f;
        };
        phase_ = {fraction((head.world.position.x + half_.x) * pixelsPerUnit_),
                  fraction((half_.y - head.world.position.y) * pixelsPerUnit_)};
    }
    put(phase_);
    static_assert(RASTER_KEY == sizeof density + sizeof phase_);
    for (std::size_t i = first; i < first + count; ++i) {
        const DrawItem& item = items_[i];
        if (item.widget->kind() != Widget::Kind::Sprite) {
            return false;
        }
        const auto& sprite = static_cast<const Sprite&>(*item.widget);
        const Transform& inside = inner ? item.inner.inside : item.outer.inside;
        key_ += sprite.spriteName();
        key_ += '\0';
        put(inside.position);
        put(inside.rotation);
        put(inside.scale);
        put(sprite.size());
        put(sprite.fill());
        put(sprite.drawnFillAmount());
        put(colourOf(sprite));
    }
    const std::size_t hash = std::hash<std::string>{}(key_);
    auto [it, isNew] = lastSeen_.try_emplace(head.node);
    Seen& seen = it->second;
    const bool lastFrame = !isNew && seen.frame + 1 == frame_;
    const bool changed = lastFrame && seen.hash != hash;
    const bool moved = lastFrame && !(seen.world == head.world);
    const bool rested = seen.found;
    seen.hash = hash;
    seen.frame = frame_;
    seen.world = head.world;
    const Composites::Picture* picture = composed_.find(key_);
    seen.found = picture != nullptr;
    bool exact = seen.found;
    if (!picture && changed) {
        // On its way with the same parts (a card gliding, growing or shrinking): its last
        // picture, drawn where it is now, stands in until it holds still for a frame, when it is
        // made again at its own scale and place. A subtree whose parts change frame after frame
        // (a card gliding inside the fan) is drawn part by part meanwhile. Composing either
        // every frame would cost more than it saves.
        const std::string& last = seen.drawn;
        if (last.size() == key_.size() &&
            std::equal(last.begin() + RASTER_KEY, last.end(), key_.begin() + RASTER_KEY)) {
            picture = composed_.find(last);
        }
        if (!picture && !rested) {
            return false;
        }
    }
    if (!picture) {
        picture = compose(first, count, inner, density);
        if (!picture) {
            return false;
        }
        exact = true;
        ++compositesMade_;
    }
    if (exact) {
        seen.drawn = key_;
    }
    ++compositesDrawn_;
    if (!picture->texture) {
        return true;
    }
    const Transform& world = head.world;
    if (software_ && moved && world.rotation != 0.0f && world.scale.x > 0.0f &&
        world.scale.y > 0.0f) {
        copyTurned(*picture, world);
    } else {
        Fan::whole(picture->size, fan_);
        add(picture->texture.get(), fan_, picture->centre, world, {255, 255, 255, 255}, 0.0f, 0.0f,
            1.0f, 1.0f);
    }
    return true;
}

void Painter::copyTurned(const Composites::Picture& picture, const Transform& world) {
    // SDL's software renderer fills turned triangles a pixel at a time, about three times
    // slower than it turns a whole picture, so a turned picture on its way (a fan card while
    // the fan spreads) is copied turned; it takes the nearest texel, as the triangles do, but
    // blends a shade apart here and there, so a picture at rest is still drawn as triangles.
    flush();
    const Vec2 centre = world.apply(picture.centre);
    const float w = picture.size.x * world.scale.x;
    const float h = picture.size.y * world.scale.y;
    const SDL_FRect to{centre.x + half_.x - w / 2.0f, half_.y - centre.y - h / 2.0f, w, h};
    SDL_Texture* texture = picture.texture.get();
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_RenderCopyExF(renderer_, texture, nullptr, &to, -world.rotation, nullptr, SDL_FLIP_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ++batches_;
}

const Composites::Picture* Painter::compose(std::size_t first, std::size_t count, bool inner,
                                            float density) {
    // The bounds of every sprite, in the subtree's units.
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
    bool empty = true;
    for (std::size_t i = first; i < first + count; ++i) {
        const DrawItem& item = items_[i];
        const auto& sprite = static_cast<const Sprite&>(*item.widget);
        if (!atlas_.find(sprite.spriteName())) {
            return nullptr; // drawn part by part, where the missing name is reported
        }
        Fan::of(sprite.fill(), sprite.drawnFillAmount(), sprite.size(), fan_);
        const Transform& inside = inner ? item.inner.inside : item.outer.inside;
        for (const Vec2 p : fan_.points) {
            const Vec2 q = inside.apply(p);
            left = empty ? q.x : std::min(left, q.x);
            right = empty ? q.x : std::max(right, q.x);
            bottom = empty ? q.y : std::min(bottom, q.y);
            top = empty ? q.y : std::max(top, q.y);
            empty = false;
        }
    }
    if (empty) {
        return &composed_.add(key_, {});
    }
    // A pixel of margin on every side keeps the filtered edge inside the picture.
    const float margin = 1.0f / density;
    left = (std::floor(phase_.x + (left - margin) * density) - phase_.x) / density;
    top = (phase_.y - std::floor(phase_.y - (top + margin) * density)) / density;
    const int w = static_cast<int>(std::ceil((right - left) * density)) + 1;
    const int h = static_cast<int>(std::ceil((top - bottom) * density)) + 1;
    constexpr int MAX_SIDE = 2048;
    if (w > MAX_SIDE || h > MAX_SIDE) {
        return nullptr;
    }
    TextureHandle target(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    // The software renderer's streaming texture is its picture's own memory, which the pixels
    // are read straight into; elsewhere one keeps a copy for its whole life, so the pixels go
    // through a staging buffer that is freed once they are uploaded.
    TextureHandle texture(SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_ARGB8888,
        software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h));
    if (!target || !texture) {
        return nullptr;
    }
    flush();
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, target.get()) != 0) {
        return nullptr;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    const Vec2 screenHalf = half_;
    half_ = {};
    // Subtree units to the picture's pixels, y down from its top-left corner (see add()).
    const Transform toPicture{{-left * density, -top * density}, 0.0f, {density, density}};
    for (std::size_t i = first; i < first + count; ++i) {
        const DrawItem& item = items_[i];
        drawSprite(static_cast<const Sprite&>(*item.widget),
                   toPicture.compose(inner ? item.inner.inside : item.outer.inside));
    }
    flush();
    half_ = screenHalf;
    std::vector<Uint32> staging;
    void* pixels = nullptr;
    int pitch = w * 4;
    if (software_) {
        if (SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) {
            SDL_SetRenderTarget(renderer_, previous);
            return nullptr;
        }
    } else {
        staging.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        pixels = staging.data();
    }
    const int read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch);
    SDL_SetRenderTarget(renderer_, previous);
    if (read == 0) {
        unpremultiply(static_cast<Uint8*>(pixels), w, h, pitch);
    }
    if (software_) {
        SDL_UnlockTexture(texture.get());
    } else if (read == 0) {
        SDL_UpdateTexture(texture.get(), nullptr, pixels, pitch);
    }
    if (read != 0) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    const Vec2 size{static_cast<float>(w) / density, static_cast<float>(h) / density};
    Composites::Picture made;
    made.texture = std::move(texture);
    made.size = size;
    made.centre = {left + size.x / 2.0f, top - size.y / 2.0f};
    return &composed_.add(key_, std::move(made));
}

void Painter::drawLabel(const DrawItem& item, const Label& label, float pixelsPerUnit) {
    if (label.fontSize() <= 0 || !(pixelsPerUnit > 0.0f)) {
        return;
    }
    // Rendered at the size the label covers on the target: its own font size times its world
    // scale times the target's pixels per unit.
    const float scale = std::max(std::abs(item.world.scale.x), std::abs(item.world.scale.y));
    const float density = pixelsPerUnit * (scale > 0.0f ? scale : 1.0f);
    const int pixelSize = static_cast<int>(std::lround(label.fontSize() * density));
    const int wrap =
        label.width() > 0.0f ? static_cast<int>(std::lround(label.width() * density)) : 0;
    const TextCache::Text* text = text_.get(label.text(), pixelSize, wrap, label.alignment());
    if (!text) {
        return;
    }
    const Vec2 size{static_cast<float>(text->width) / density,
                    static_cast<float>(text->height) / density};
    Vec2 offset;
    if (label.alignment() == Label::Alignment::Left) {
        offset.x = size.x / 2.0f;
    } else if (label.alignment() == Label::Alignment::Right) {
        offset.x = -size.x / 2.0f;
    }
    Fan::whole(size, fan_);
    add(text->texture, fan_, offset, item.world, colourOf(label), 0.0f, 0.0f, 1.0f, 1.0f);
}

void Painter::drawPicture(const DrawItem& item, const TextureWidget& picture) {
    if (SDL_Texture* texture = pictures_.get(picture)) {
        Fan::whole(picture.size(), fan_);
        add(texture, fan_, {}, item.world, colourOf(picture), 0.0f, 0.0f, 1.0f, 1.0f);
    }
}

SDL_Color Painter::colourOf(const Widget& widget) {
    const Colour c = widget.drawnColour();
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

std::size_t Painter::add(SDL_Texture* texture, const Fan& fan, Vec2 offset, const Transform& world,
                         SDL_Color colour, float u0, float v0, float u1, float v1) {
    const std::size_t n = fan.points.size();
    if (n < 3) {
        return vertices_.size();
    }
    if (texture != batchTexture_) {
        flush();
        batchTexture_ = texture;
    }
    const std::size_t start = vertices_.size();
    auto vertex = [&](std::size_t i) {
        const Vec2 p = world.apply(fan.points[i] + offset);
        const Vec2 uv = fan.picture[i];
        return SDL_Vertex{
            {p.x + half_.x, half_.y - p.y}, colour, {u0 + uv.x * (u1 - u0), v0 + uv.y * (v1 - v0)}};
    };
    const int base = static_cast<int>(vertices_.size());
    if (n == 4) {
        // SDL's software renderer copies two triangles that make an upright rectangle as one
        // rectangle, taken from their shared diagonal's first corner to its second. That is
        // right only when the diagonal runs from the top left to the bottom right of both the
        // screen and the picture; so the quad starts at its top-left corner on the screen,
        // and a quad whose picture is turned or mirrored gets a second copy of that corner,
        // which keeps it from being taken for a rectangle.
        std::size_t first = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            vertices_.push_back(vertex(i));
            const SDL_FPoint p = vertices_.back().position;
            const SDL_FPoint q = vertices_[base + first].position;
            if (p.x + p.y < q.x + q.y) {
                first = i;
            }
        }
        std::rotate(vertices_.begin() + base, vertices_.begin() + base + static_cast<long>(first),
                    vertices_.end());
        const SDL_FPoint a = vertices_[base].tex_coord;
        const SDL_FPoint b = vertices_[base + 2].tex_coord;
        int again = base;
        if (!(a.x < b.x && a.y < b.y)) {
            const SDL_Vertex corner = vertices_[base];
            again = static_cast<int>(vertices_.size());
            vertices_.push_back(corner);
        }
        indices_.insert(indices_.end(), {base, base + 1, base + 2, again, base + 2, base + 3});
        return start;
    }
    // A fan of more triangles (a radial fill): each has its own copy of the centre, so no two
    // share an edge and none is taken for a rectangle.
    for (std::size_t i = 0; i < n; ++i) {
        vertices_.push_back(vertex(i));
    }
    const SDL_Vertex centre = vertices_[base];
    for (int i = 1; i + 1 < static_cast<int>(n); ++i) {
        int own = base;
        if (i > 1) {
            own = static_cast<int>(vertices_.size());
            vertices_.push_back(centre);
        }
        indices_.insert(indices_.end(), {own, base + i, base + i + 1});
    }
    return start;
}

void Painter::flush() {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        ++batches_;
    }
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
}

} // namespace platform::sdl

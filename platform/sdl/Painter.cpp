#include "platform/sdl/Painter.h"

#include "platform/Label.h"
#include "platform/Sprite.h"
#include "platform/TextureWidget.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

Uint8 channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Painter::Painter(SDL_Renderer* renderer, const AssetFiles& files, platform::Log& log)
    : renderer_(renderer), log_(log), atlas_(renderer, files.atlasPicture, files.atlasTable),
      text_(renderer, files.font), pictures_(renderer, files.imageDir, log) {
    int w = 0;
    int h = 0;
    SDL_QueryTexture(atlas_.texture(), nullptr, nullptr, &w, &h);
    atlasWidth_ = static_cast<float>(std::max(w, 1));
    atlasHeight_ = static_cast<float>(std::max(h, 1));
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
        if (item.group) {
            ++groupSizes_[item.group];
        }
    }
    for (std::size_t i = 0; i < items_.size();) {
        const DrawItem& item = items_[i];
        if (item.group) {
            std::size_t run = 1;
            while (i + run < items_.size() && items_[i + run].group == item.group) {
                ++run;
            }
            // Only a subtree that no other widget comes between can be one picture.
            if (run == groupSizes_[item.group] && drawComposite(i, run)) {
                i += run;
                continue;
            }
        }
        switch (item.widget->kind()) {
        case Widget::Kind::Sprite:
            drawSprite(static_cast<const Sprite&>(*item.widget), item.world);
            break;
        case Widget::Kind::Label:
            drawLabel(item, static_cast<const Label&>(*item.widget), pixelsPerUnit);
            break;
        case Widget::Kind::Texture:
            drawPicture(item, static_cast<const TextureWidget&>(*item.widget));
            break;
        }
        ++i;
    }
    flush();
    itemsDrawn_ = items_.size();
    text_.endFrame();
    pictures_.endFrame();
    composed_.endFrame();
}

void Painter::drawSprite(const Sprite& sprite, const Transform& world) {
    const auto rect = atlas_.find(sprite.spriteName());
    if (!rect) {
        if (missing_.insert(sprite.spriteName()).second) {
            log_.error("sprite \"" + sprite.spriteName() + "\" is not in the atlas");
        }
        return;
    }
    Fan::of(sprite.fill(), sprite.drawnFillAmount(), sprite.size(), fan_);
    const SDL_Color colour = colourOf(sprite);
    // An opaque picture (the felt) is copied: blending it costs far more and changes nothing.
    const bool copy = colour.a == 255 && atlas_.isOpaque(sprite.spriteName());
    if (copy) {
        flush();
        SDL_SetTextureBlendMode(atlas_.texture(), SDL_BLENDMODE_NONE);
    }
    add(atlas_.texture(), fan_, {}, world, colour, static_cast<float>(rect->x) / atlasWidth_,
        static_cast<float>(rect->y) / atlasHeight_,
        static_cast<float>(rect->x + rect->w) / atlasWidth_,
        static_cast<float>(rect->y + rect->h) / atlasHeight_);
    if (copy) {
        flush();
        SDL_SetTextureBlendMode(atlas_.texture(), SDL_BLENDMODE_BLEND);
    }
}

bool Painter::drawComposite(std::size_t first, std::size_t count) {
    const DrawItem& head = items_[first];
    const float density = pixelsPerUnit_ * std::max(std::abs(head.groupWorld.scale.x),
                                                    std::abs(head.groupWorld.scale.y));
    if (!(density > 0.0f)) {
        return false;
    }
    // The key: everything that decides the picture's pixels, relative to the subtree.
    key_.clear();
    auto put = [this](const auto& value) {
        key_.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    put(density);
    for (std::size_t i = first; i < first + count; ++i) {
        const DrawItem& item = items_[i];
        if (item.widget->kind() != Widget::Kind::Sprite) {
            return false;
        }
        const auto& sprite = static_cast<const Sprite&>(*item.widget);
        key_ += sprite.spriteName();
        key_ += '\0';
        put(item.inGroup.position);
        put(item.inGroup.rotation);
        put(item.inGroup.scale);
        put(sprite.size());
        put(sprite.fill());
        put(sprite.drawnFillAmount());
        put(colourOf(sprite));
    }
    const Composites::Picture* picture = composed_.find(key_);
    if (!picture) {
        picture = compose(first, count, density);
        if (!picture) {
            return false;
        }
        ++compositesMade_;
    }
    ++compositesDrawn_;
    if (picture->texture) {
        Fan::whole(picture->size, fan_);
        add(picture->texture.get(), fan_, picture->centre, head.groupWorld, {255, 255, 255, 255},
            0.0f, 0.0f, 1.0f, 1.0f);
    }
    return true;
}

const Composites::Picture* Painter::compose(std::size_t first, std::size_t count, float density) {
    // Bounds in the subtree's units, of the lowest sprite and of them all.
    struct Box {
        float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
        bool empty = true;
        void add(Vec2 p) {
            if (empty) {
                left = right = p.x;
                bottom = top = p.y;
                empty = false;
            }
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
        }
    };
    Box lowest;
    Box all;
    for (std::size_t i = first; i < first + count; ++i) {
        const DrawItem& item = items_[i];
        const auto& sprite = static_cast<const Sprite&>(*item.widget);
        if (!atlas_.find(sprite.spriteName())) {
            return nullptr; // drawn part by part, where the missing name is reported
        }
        Fan::of(sprite.fill(), sprite.drawnFillAmount(), sprite.size(), fan_);
        for (const Vec2 p : fan_.points) {
            const Vec2 q = item.inGroup.apply(p);
            all.add(q);
            if (i == first) {
                lowest.add(q);
            }
        }
    }
    if (all.empty) {
        return &composed_.add(key_, {});
    }
    // The other sprites are blended over the lowest one, which is copied as it is: over
    // nothing they would come out darker at their soft edges, so such a subtree is drawn part
    // by part.
    const float slack = 0.01f;
    if (all.left < lowest.left - slack || all.right > lowest.right + slack ||
        all.bottom < lowest.bottom - slack || all.top > lowest.top + slack) {
        return nullptr;
    }
    // A pixel of margin on every side keeps the filtered edge inside the picture.
    const float margin = 1.0f / density;
    all.left -= margin;
    all.top += margin;
    const int w = static_cast<int>(std::ceil((all.right - all.left) * density)) + 1;
    const int h = static_cast<int>(std::ceil((all.top - all.bottom) * density)) + 1;
    constexpr int MAX_SIDE = 2048;
    if (w > MAX_SIDE || h > MAX_SIDE) {
        return nullptr;
    }
    TextureHandle texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!texture) {
        return nullptr;
    }
    flush();
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, texture.get()) != 0) {
        return nullptr;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    const Vec2 screenHalf = half_;
    half_ = {};
    // Subtree units to the picture's pixels, y down from its top-left corner (see add()).
    const Transform toPicture{{-all.left * density, -all.top * density}, 0.0f, {density, density}};
    for (std::size_t i = first; i < first + count; ++i) {
        const DrawItem& item = items_[i];
        const bool copy = i == first;
        if (copy) {
            SDL_SetTextureBlendMode(atlas_.texture(), SDL_BLENDMODE_NONE);
        }
        drawSprite(static_cast<const Sprite&>(*item.widget), toPicture.compose(item.inGroup));
        if (copy) {
            flush();
            SDL_SetTextureBlendMode(atlas_.texture(), SDL_BLENDMODE_BLEND);
        }
    }
    flush();
    half_ = screenHalf;
    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    const Vec2 size{static_cast<float>(w) / density, static_cast<float>(h) / density};
    Composites::Picture made;
    made.texture = std::move(texture);
    made.size = size;
    made.centre = {all.left + size.x / 2.0f, all.top - size.y / 2.0f};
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
    const Colour c = widget.colour();
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

void Painter::add(SDL_Texture* texture, const Fan& fan, Vec2 offset, const Transform& world,
                  SDL_Color colour, float u0, float v0, float u1, float v1) {
    const std::size_t n = fan.points.size();
    if (n < 3) {
        return;
    }
    if (texture != batchTexture_) {
        flush();
        batchTexture_ = texture;
    }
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
        return;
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

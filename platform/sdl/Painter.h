#pragma once

#include "platform/DrawList.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/sdl/AssetFiles.h"
#include "platform/sdl/Atlas.h"
#include "platform/sdl/Composites.h"
#include "platform/sdl/Fan.h"
#include "platform/sdl/Pictures.h"
#include "platform/sdl/TextCache.h"

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::sdl {

// Draws a scene on one SDL renderer: its widgets back to front (DrawList), each turned and
// scaled by its world transform, sprites from the atlas cut by their fill amount, labels through
// the text cache, tinted by the widget's colour. Consecutive atlas sprites go to the GPU (or
// the software rasteriser) as one batch of triangles.
//
// A subtree drawn as one (Node::drawnAsOne: a card) whose sprites come one after another in
// depth order is composed once into a picture at the size it is shown, its lowest sprite
// copied and the others blended over it, and then drawn as that one picture, turned and moved
// with the subtree: a card in the fan costs one turned quad instead of one per part. A subtree
// holding text, or whose lowest sprite does not cover the others, is drawn part by part.
class Painter {
public:
    // Loads the atlas and opens the font. Throws std::runtime_error naming the file at fault.
    Painter(SDL_Renderer* renderer, const AssetFiles& files, platform::Log& log);

    // Clears the renderer's target and draws the scene over it, the scene's screen mapped onto
    // the renderer's logical surface; the caller presents. pixelsPerUnit is how many pixels of
    // the target one logical unit covers, so text is rendered as sharp as it is shown.
    void draw(const Scene& scene, float pixelsPerUnit);

    // Of the last draw: the widgets drawn and the batches of triangles sent.
    std::size_t itemsDrawn() const { return itemsDrawn_; }
    std::size_t batches() const { return batches_; }
    // Of the last draw: subtrees drawn as one picture, and how many of those pictures had to be
    // composed (the others were reused).
    std::size_t compositesDrawn() const { return compositesDrawn_; }
    std::size_t compositesMade() const { return compositesMade_; }

    // Drops the composed pictures (their render targets were lost with the device).
    void forgetComposites() { composed_.clear(); }

private:
    void drawSprite(const Sprite& sprite, const Transform& world);
    // Draws items [first, first + count), one subtree, as one picture; false when it cannot.
    bool drawComposite(std::size_t first, std::size_t count);
    // Composes those items into a new picture under key_; null when they cannot be one.
    const Composites::Picture* compose(std::size_t first, std::size_t count, float density);
    static SDL_Color colourOf(const Widget& widget);
    void drawLabel(const DrawItem& item, const Label& label, float pixelsPerUnit);
    void drawPicture(const DrawItem& item, const TextureWidget& picture);
    // Adds the fan, shifted by offset in the widget's units, to the batch of texture; the fan's
    // picture coordinates are mapped into [u0, u1] x [v0, v1] of the texture.
    void add(SDL_Texture* texture, const Fan& fan, Vec2 offset, const Transform& world,
             SDL_Color colour, float u0, float v0, float u1, float v1);
    void flush();

    SDL_Renderer* renderer_;
    platform::Log& log_;
    Atlas atlas_;
    TextCache text_;
    Pictures pictures_;
    float atlasWidth_ = 1.0f;
    float atlasHeight_ = 1.0f;

    Vec2 half_; // half the scene's screen, for the move to top-left origin, y down
    std::vector<DrawItem> items_;
    Fan fan_;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::set<std::string, std::less<>> missing_;
    std::size_t itemsDrawn_ = 0;
    std::size_t batches_ = 0;

    Composites composed_;
    float pixelsPerUnit_ = 1.0f;
    std::unordered_map<const Node*, std::size_t> groupSizes_;
    std::string key_;
    std::size_t compositesDrawn_ = 0;
    std::size_t compositesMade_ = 0;
};

} // namespace platform::sdl

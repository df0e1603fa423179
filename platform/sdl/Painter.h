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

#include <cstdint>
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
// A subtree drawn as one (Node::drawnAsOne: a card, the fan holding cards) whose sprites come
// one after another in depth order is composed once into a picture at the size it is shown and
// then drawn as that one picture, turned and moved with the subtree: the whole fan costs one
// upright picture until a card in it changes. A subtree holding text is drawn part by part,
// and so is one that changed in the frame before (it is composed once it holds still).
class Painter {
public:
    // Loads the atlas and opens the font. Throws std::runtime_error naming the file at fault.
    // `decodedAtlas`, when given, is files.atlasPicture already decoded (Atlas::decode).
    Painter(SDL_Renderer* renderer, const AssetFiles& files, platform::Log& log,
            AtlasPixels decodedAtlas = {});

    // The card faces the software renderer holds as textures at once (Atlas::packLargeSprites):
    // a card picture is composed from its face and the shared background, and a moving card is
    // drawn from them, so a few cover a table; more only spare unpacking when many cards are
    // composed in one frame.
    static constexpr std::size_t PACKED_TEXTURES = 8;

    // Makes the textures of the atlas pages no frame has drawn from yet (the cards, while the
    // first frame showed the menu), so the screen that needs them opens without that wait.
    void uploadAtlas() { atlas_.uploadAll(); }
    const Atlas& atlas() const { return atlas_; }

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

private:
    // Draws items [first, end), by the outer subtrees drawn as one or (inner) the inner ones.
    void drawRange(std::size_t first, std::size_t end, bool inner);
    void drawItem(const DrawItem& item);
    void drawSprite(const Sprite& sprite, const Transform& world);
    // Draws items [first, first + count), one subtree, as one picture; false when it cannot.
    bool drawComposite(std::size_t first, std::size_t count, bool inner);
    void copyTurned(const Composites::Picture& picture, const Transform& world);
    // Composes those items into a new picture under key_; null when they cannot be one.
    const Composites::Picture* compose(std::size_t first, std::size_t count, bool inner,
                                       float density);
    static SDL_Color colourOf(const Widget& widget);
    void drawLabel(const DrawItem& item, const Label& label, float pixelsPerUnit);
    void drawPicture(const DrawItem& item, const TextureWidget& picture);
    // Adds the fan, shifted by offset in the widget's units, to the batch of texture; the fan's
    // picture coordinates are mapped into [u0, u1] x [v0, v1] of the texture. Returns the index
    // of the first vertex it added (the rest follow it to the end of the batch).
    std::size_t add(SDL_Texture* texture, const Fan& fan, Vec2 offset, const Transform& world,
                    SDL_Color colour, float u0, float v0, float u1, float v1);
    void flush();

    SDL_Renderer* renderer_;
    platform::Log& log_;
    bool software_;
    Atlas atlas_;
    TextCache text_;
    Pictures pictures_;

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
    // Each subtree as it was last drawn: its key's hash, that frame, whether its picture was
    // already made then (it rested), where it lay, and the key of the last picture made or
    // found for it.
    struct Seen {
        std::size_t hash = 0;
        std::uint64_t frame = 0;
        bool found = false;
        Transform world;
        std::string drawn;
    };
    std::unordered_map<const Node*, Seen> lastSeen_;
    std::uint64_t frame_ = 0;
    std::string key_;
    Vec2 phase_; // of the picture being drawn: where it lies within a screen pixel
    std::size_t compositesDrawn_ = 0;
    std::size_t compositesMade_ = 0;
};

} // namespace platform::sdl

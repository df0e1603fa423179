#pragma once

#include "platform/Vec2.h"

namespace platform {

// Placement of a node relative to its parent, or of a node on the screen (its world
// transform): scale first, then rotation (degrees, counter-clockwise about the axis out of the
// screen), then translation. A world transform is the parent's composed with the child's own;
// scales multiply and rotations add, which is exact for even scales and is what a renderer
// that draws turned, scaled quads can show.
struct Transform {
    Vec2 position;
    float rotation = 0.0f; // degrees
    Vec2 scale{1.0f, 1.0f};

    // The transform of a child placed by `local` inside this one.
    Transform compose(const Transform& local) const;

    // The sine and cosine of the rotation, worked out once for composing many children with
    // one transform (tap routing walks a fan of turned cards); turned is false for no rotation.
    struct Turn {
        float c = 1.0f;
        float s = 0.0f;
        bool turned = false;
    };
    Turn turn() const;
    // compose() with this transform's turn() given: the same arithmetic, the same result.
    Transform compose(const Transform& local, const Turn& own) const;

    // A point given in the transformed space, expressed in the outer space.
    Vec2 apply(Vec2 local) const;

    // The inverse of apply(). A zero scale maps every point to the origin.
    Vec2 applyInverse(Vec2 outer) const;

    // applyInverse() with its sine and cosine worked out once, for testing many points against
    // one transform (tap routing); the same arithmetic, so the same results to the last bit.
    class Inverse {
    public:
        explicit Inverse(const Transform& of);
        Vec2 apply(Vec2 outer) const;
        // A zero scale on either axis: the transform squashes everything onto a line.
        bool isFlat() const { return scale_.x == 0.0f || scale_.y == 0.0f; }

    private:
        Vec2 position_;
        Vec2 scale_;
        float cos_ = 1.0f;
        float sin_ = 0.0f;
        bool turned_ = false;
    };

    bool operator==(const Transform&) const = default;
};

} // namespace platform

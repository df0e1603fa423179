#include "platform/Transform.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

using Turn = Transform::Turn;

Turn turn(float degrees) {
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians)), true};
}

Vec2 rotate(Vec2 v, Turn t) {
    return {v.x * t.c - v.y * t.s, v.x * t.s + v.y * t.c};
}

Vec2 rotate(Vec2 v, float degrees) {
    if (degrees == 0.0f) {
        return v;
    }
    return rotate(v, turn(degrees));
}

float divideOrZero(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

} // namespace

Transform Transform::compose(const Transform& local) const {
    return {apply(local.position), rotation + local.rotation, scale.times(local.scale)};
}

Transform::Turn Transform::turn() const {
    return rotation == 0.0f ? Turn{} : platform::turn(rotation);
}

Transform Transform::compose(const Transform& local, const Turn& own) const {
    const Vec2 scaled = local.position.times(scale);
    return {position + (own.turned ? rotate(scaled, own) : scaled), rotation + local.rotation,
            scale.times(local.scale)};
}

Vec2 Transform::apply(Vec2 local) const {
    return position + rotate(local.times(scale), rotation);
}

Vec2 Transform::applyInverse(Vec2 outer) const {
    return Inverse(*this).apply(outer);
}

Transform::Inverse::Inverse(const Transform& of)
    : position_(of.position), scale_(of.scale), turned_(of.rotation != 0.0f) {
    if (turned_) {
        const Turn t = platform::turn(-of.rotation);
        cos_ = t.c;
        sin_ = t.s;
    }
}

Vec2 Transform::Inverse::apply(Vec2 outer) const {
    const Vec2 moved = outer - position_;
    const Vec2 unturned = turned_ ? rotate(moved, Turn{cos_, sin_, true}) : moved;
    return {divideOrZero(unturned.x, scale_.x), divideOrZero(unturned.y, scale_.y)};
}

} // namespace platform

#include "views/GiongMau.h"

#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/Widget.h"

#include <typeinfo>

namespace chan {

namespace {

std::string khacWidget(const platform::Widget& a, const platform::Widget& b) {
    if (a.kind() != b.kind() || a.depth() != b.depth() || !(a.colour() == b.colour()) ||
        !(a.size() == b.size())) {
        return "kind, depth, colour or size";
    }
    if (const auto* sa = dynamic_cast<const platform::Sprite*>(&a)) {
        const auto& sb = static_cast<const platform::Sprite&>(b);
        if (sa->spriteName() != sb.spriteName() || sa->fill() != sb.fill() ||
            sa->fillAmount() != sb.fillAmount()) {
            return "sprite '" + sa->spriteName() + "' against '" + sb.spriteName() + "'";
        }
    }
    if (const auto* ba = dynamic_cast<const platform::Button*>(&a)) {
        const auto& bb = static_cast<const platform::Button&>(b);
        if (ba->isEnabled() != bb.isEnabled() || ba->look() != bb.look() ||
            !(ba->touchSize() == bb.touchSize()) || ba->key() != bb.key() ||
            ba->hasHandler() != bb.hasHandler()) {
            return "button state";
        }
    }
    if (const auto* la = dynamic_cast<const platform::Label*>(&a)) {
        if (la->text() != static_cast<const platform::Label&>(b).text()) {
            return "text";
        }
    }
    return {};
}

std::string khacTu(const platform::Node& a, const platform::Node& b, const std::string& duong) {
    const std::string day = duong + "/" + a.name();
    if (typeid(a) != typeid(b) || a.name() != b.name()) {
        return day + ": another kind of node or name ('" + b.name() + "')";
    }
    if (!(a.localTransform() == b.localTransform())) {
        return day + ": another place, turn or scale";
    }
    if (a.isShown() != b.isShown() || a.drawnAsOne() != b.drawnAsOne()) {
        return day + ": shown or drawn-as-one differs";
    }
    if (const auto* wa = dynamic_cast<const platform::Widget*>(&a)) {
        if (std::string w = khacWidget(*wa, static_cast<const platform::Widget&>(b)); !w.empty()) {
            return day + ": " + w;
        }
    }
    if (a.childCount() != b.childCount()) {
        return day + ": " + std::to_string(a.childCount()) + " children against " +
               std::to_string(b.childCount());
    }
    for (std::size_t i = 0; i < a.childCount(); ++i) {
        if (std::string k = khacTu(*a.childAt(i), *b.childAt(i), day); !k.empty()) {
            return k;
        }
    }
    return {};
}

} // namespace

std::string GiongMau::khac(const platform::Node& a, const platform::Node& b) {
    return khacTu(a, b, "");
}

} // namespace chan

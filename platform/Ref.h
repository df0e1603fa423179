#pragma once

#include "platform/Node.h"

#include <concepts>
#include <stdexcept>
#include <utility>

namespace platform {

// A handle to a node that reads as empty once the node is destroyed and never dangles. Game
// objects keep these instead of raw pointers to scene nodes. A handle allocates nothing: it joins
// its node's list of handles (see detail::RefHook). Dereferencing an empty handle throws
// std::logic_error; test with `if (ref)` where a node may be missing. Single-threaded, like the
// scene.
template <class T> class Ref {
    static_assert(std::derived_from<T, Node>);

public:
    Ref() = default;
    Ref(T& node) : hook_(&node) {}
    Ref(T* node) : hook_(node) {}
    template <class U>
    requires(std::derived_from<U, T> && !std::same_as<U, T>) Ref(const Ref<U>& other)
        : hook_(other.hook_) {}

    // The node, or null once destroyed (or never set).
    T* get() const { return static_cast<T*>(hook_.node()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* node = get();
        if (!node) {
            throw std::logic_error("Ref: the node is missing or was destroyed");
        }
        return *node;
    }
    explicit operator bool() const { return hook_.node() != nullptr; }

    void reset() { hook_.reset(); }

    // The node as a U when it is one, else an empty handle.
    template <std::derived_from<Node> U> Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    // Handles compare by the node they show now: all empty handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    template <class U> friend class Ref;
    detail::RefHook hook_;
};

template <class T> Ref(T&) -> Ref<T>;
template <class T> Ref(T*) -> Ref<T>;

} // namespace platform

#pragma once

#include <cstddef>

namespace platform {

// Where scene nodes get their memory: freed nodes are kept per size (rounded up to 16 bytes) and
// handed out again, so the few hundred nodes of a table's card views that die together at a
// round's end and come back at the next deal cost a pointer swap each, where the C library's
// small per-size cache overflows and falls back to its slow path.
//
// The cache is the one piece of global state of the scene graph, as an allocator's must be: one
// per thread (a node may die on another thread than the one that made it; its block then joins
// that thread's cache), holding no more blocks than that thread once had live at a time, and
// given back when the thread ends. Built with AddressSanitizer it keeps nothing, so a use after
// free is still caught.
class NodePool {
public:
    static void* allocate(std::size_t size);
    static void deallocate(void* block, std::size_t size) noexcept;
    // Whether freed blocks are kept for reuse (not under AddressSanitizer).
    static bool recycles();

    // For the containers a node holds (its list of children), which come and go with it.
    template <class T> struct Allocator {
        using value_type = T;
        Allocator() = default;
        template <class U> Allocator(const Allocator<U>&) noexcept {}
        T* allocate(std::size_t n) { return static_cast<T*>(NodePool::allocate(n * sizeof(T))); }
        void deallocate(T* block, std::size_t n) noexcept {
            NodePool::deallocate(block, n * sizeof(T));
        }
        template <class U> bool operator==(const Allocator<U>&) const noexcept { return true; }
    };
};

} // namespace platform

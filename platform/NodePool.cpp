#include "platform/NodePool.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define CHAN_NODE_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CHAN_NODE_POOL_OFF 1
#endif
#endif

namespace platform {

#ifdef CHAN_NODE_POOL_OFF

void* NodePool::allocate(std::size_t size) {
    return ::operator new(size);
}

// Unsized: Clang declares the sized form only with -fsized-deallocation.
void NodePool::deallocate(void* block, std::size_t /*size*/) noexcept {
    ::operator delete(block);
}

bool NodePool::recycles() {
    return false;
}

#else

namespace {

constexpr std::size_t STEP = 16;
constexpr std::size_t LARGEST = 1024; // larger nodes (none so far) go straight to the heap
constexpr std::size_t CLASSES = LARGEST / STEP;

// A free block holds the next one of its size.
struct FreeBlock {
    FreeBlock* next;
};

bool pooled(std::size_t size) {
    return size > 0 && size <= LARGEST;
}

std::size_t sizeClass(std::size_t size) {
    return (size - 1) / STEP;
}

// Every pooled block is of its class's full size, whichever way it came and goes.
std::size_t rounded(std::size_t size) {
    return (sizeClass(size) + 1) * STEP;
}

struct FreeLists {
    std::array<FreeBlock*, CLASSES> heads{};
    ~FreeLists();
};

// Set when this thread's lists are gone: a node freed later in the thread's exit (a scene held
// by another thread-local object) goes straight back to the heap. Trivially destructible, so
// reading it then is sound.
thread_local bool listsGone = false;
thread_local FreeLists lists;

FreeLists::~FreeLists() {
    listsGone = true;
    for (std::size_t c = 0; c < CLASSES; ++c) {
        while (FreeBlock* block = heads[c]) {
            heads[c] = block->next;
            ::operator delete(block);
        }
    }
}

} // namespace

void* NodePool::allocate(std::size_t size) {
    if (!pooled(size)) {
        return ::operator new(size);
    }
    if (!listsGone) {
        FreeBlock*& head = lists.heads[sizeClass(size)];
        if (FreeBlock* block = head) {
            head = block->next;
            return block;
        }
    }
    return ::operator new(rounded(size));
}

void NodePool::deallocate(void* block, std::size_t size) noexcept {
    if (!block) {
        return;
    }
    if (!pooled(size)) {
        ::operator delete(block);
    } else if (listsGone) {
        ::operator delete(block);
    } else {
        FreeBlock*& head = lists.heads[sizeClass(size)];
        head = ::new (block) FreeBlock{head};
    }
}

bool NodePool::recycles() {
    return true;
}

#endif

} // namespace platform

#include "platform/NodePool.h"

#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

using platform::Node;
using platform::NodePool;

TEST(NodePool, AFreedBlockServesTheNextNodeOfItsSize) {
    if (!NodePool::recycles()) {
        GTEST_SKIP() << "nothing is kept under AddressSanitizer";
    }
    void* block = NodePool::allocate(200);
    NodePool::deallocate(block, 200);
    void* again = NodePool::allocate(193); // the same 16-byte class
    EXPECT_EQ(again, block);
    void* other = NodePool::allocate(200); // the class is empty again: a fresh block
    EXPECT_NE(other, again);
    NodePool::deallocate(again, 193);
    NodePool::deallocate(other, 200);
}

// Blocks live at the same time never share a byte, whatever sizes come and go in what order,
// large ones (past the pooled sizes) included.
TEST(NodePool, LiveBlocksNeverOverlap) {
    struct Live {
        unsigned char* bytes;
        std::size_t size;
        unsigned char mark;
    };
    std::vector<Live> live;
    std::uint32_t state = 7;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int step = 0; step < 4000; ++step) {
        if (live.empty() || next() % 3 != 0) {
            const std::size_t size = 1 + next() % 1500;
            const auto mark = static_cast<unsigned char>(step);
            auto* bytes = static_cast<unsigned char*>(NodePool::allocate(size));
            std::memset(bytes, mark, size);
            live.push_back({bytes, size, mark});
        } else {
            const std::size_t i = next() % live.size();
            NodePool::deallocate(live[i].bytes, live[i].size);
            live[i] = live.back();
            live.pop_back();
        }
    }
    for (const Live& block : live) {
        for (std::size_t b = 0; b < block.size; ++b) {
            ASSERT_EQ(block.bytes[b], block.mark);
        }
        NodePool::deallocate(block.bytes, block.size);
    }
}

// A tree made on one thread and freed on another, and a thread that ends with blocks kept: each
// block goes back to the heap in the end (the sanitizer build and valgrind see no leak).
TEST(NodePool, NodesMayDieOnAnotherThread) {
    std::unique_ptr<Node> tree;
    std::thread maker([&tree] {
        tree = std::make_unique<Node>("root");
        for (int i = 0; i < 50; ++i) {
            tree->addChild<platform::Sprite>("s").addChild<Node>("n");
        }
        Node scratch("scratch");
        for (int i = 0; i < 50; ++i) {
            scratch.addChild<Node>("kept"); // freed on this thread, kept in its cache
        }
    });
    maker.join();
    platform::Ref<Node> first(tree->childAt(0));
    ASSERT_TRUE(first);
    std::thread([&tree] { tree.reset(); }).join();
    EXPECT_FALSE(first);
    // And this thread's cache serves nodes as usual.
    platform::Scene scene;
    EXPECT_EQ(scene.root().addChild<Node>("after").name(), "after");
}

} // namespace

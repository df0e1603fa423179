#include "platform/Ref.h"

#include "platform/Scene.h"
#include "platform/Sprite.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using platform::Node;
using platform::Ref;
using platform::Scene;
using platform::Sprite;

TEST(RefTest, EmptyByDefaultAndThrowsOnDereference) {
    Ref<Sprite> ref;
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_THROW((void)ref->spriteName(), std::logic_error);
    EXPECT_THROW((void)*ref, std::logic_error);
}

TEST(RefTest, DestroyedNodeReadsEmptyInEveryCopy) {
    Scene scene;
    Sprite& face = scene.root().addChild<Sprite>("face");
    Ref<Sprite> ref(face);
    Ref<Sprite> copy = ref;
    Ref<Node> base = ref;
    ASSERT_EQ(ref.get(), &face);
    ASSERT_EQ(base.get(), &face);

    face.destroy();

    // Empty at once, before the memory is freed at the safe point, and after it.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(base);
    scene.collectGarbage();
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_THROW((void)ref->depth(), std::logic_error);
}

// A node reused for something new: the handles of its earlier use read empty, its children's
// and the new ones do not, and it stays in its tree.
TEST(RefTest, DroppedHandlesReadEmptyWhileTheNodeLivesOn) {
    Scene scene;
    Node& card = scene.root().addChild<Node>("card");
    Sprite& face = card.addChild<Sprite>("face");
    Ref<Node> old(card);
    Ref<Node> oldCopy = old;
    Ref<Sprite> part(face);

    card.dropHandles();

    EXPECT_FALSE(old);
    EXPECT_FALSE(oldCopy);
    EXPECT_EQ(part.get(), &face);
    Ref<Node> fresh(card);
    EXPECT_EQ(fresh.get(), &card);
    card.dropHandles();
    card.dropHandles(); // twice in a row, and with no handle at all: nothing to do
    EXPECT_FALSE(fresh);
    EXPECT_EQ(card.parent(), &scene.root());
    card.destroy();
    scene.collectGarbage();
    EXPECT_FALSE(part);
}

TEST(RefTest, HandleMadeAfterDestroyBeforeFreeReadsEmpty) {
    Scene scene;
    Node& row = scene.root().addChild<Node>("row");
    Sprite& card = row.addChild<Sprite>("card");
    row.destroy();

    // The memory is still there until the safe point; a handle made now must not look alive.
    Ref<Sprite> late(card);
    EXPECT_FALSE(late);
    scene.collectGarbage();
    EXPECT_FALSE(late);
}

TEST(RefTest, DescendantsOfADestroyedNodeReadEmpty) {
    Scene scene;
    Node& row = scene.root().addChild<Node>("row");
    Node& card = row.addChild<Node>("card");
    Sprite& face = card.addChild<Sprite>("face");
    Node& sibling = scene.root().addChild<Node>("sibling");
    Ref<Node> rowRef(row), cardRef(card), siblingRef(sibling);
    Ref<Sprite> faceRef(face);

    row.destroy();

    EXPECT_FALSE(rowRef);
    EXPECT_FALSE(cardRef);
    EXPECT_FALSE(faceRef);
    EXPECT_EQ(siblingRef.get(), &sibling);
}

TEST(RefTest, ChildrenOfAFreedRootReadEmpty) {
    Ref<Sprite> faceRef;
    Ref<Node> rootRef;
    {
        Node root("root"); // a tree no scene owns, freed by its owner
        faceRef = root.addChild<Node>("card").addChild<Sprite>("face");
        rootRef = root;
        ASSERT_TRUE(faceRef);
    }
    EXPECT_FALSE(faceRef);
    EXPECT_FALSE(rootRef);
}

TEST(RefTest, NodesOfADestroyedSceneReadEmpty) {
    Ref<Sprite> ref;
    Ref<Sprite> buried;
    {
        Scene scene;
        ref = scene.root().addChild<Sprite>("face");
        Sprite& gone = scene.root().addChild<Sprite>("gone");
        buried = gone;
        gone.destroy(); // still waiting for the safe point when the scene goes
    }
    EXPECT_FALSE(ref);
    EXPECT_FALSE(buried);
}

TEST(RefTest, HandleOutlivesItsNodeAfterTheNodeDroppedItsLink) {
    // The node goes first and empties its handles; they leave no trace in freed memory when
    // they go after it (checked by the sanitizer build: no leak, no use after free).
    auto root = std::make_unique<Node>("root");
    Ref<Node> first(root->addChild<Node>("a"));
    Ref<Node> second = first;
    root.reset();
    first.reset();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST(RefTest, ComparesByTheNodeShown) {
    Scene scene;
    Sprite& a = scene.root().addChild<Sprite>("a");
    Sprite& b = scene.root().addChild<Sprite>("b");
    Ref<Sprite> refA(a), otherA(a), refB(b);
    EXPECT_EQ(refA, otherA);
    EXPECT_NE(refA, refB);
    EXPECT_TRUE(refA == &a);
    EXPECT_FALSE(refA == &b);

    a.destroy();
    EXPECT_EQ(refA, Ref<Sprite>()); // a dead handle equals an empty one
    EXPECT_NE(refA, refB);
}

TEST(RefTest, CastsToADerivedTypeOnlyWhenItIsOne) {
    Scene scene;
    Ref<Node> sprite(static_cast<Node&>(scene.root().addChild<Sprite>("s")));
    Ref<Node> plain(scene.root().addChild<Node>("n"));
    EXPECT_TRUE(sprite.as<Sprite>());
    EXPECT_FALSE(plain.as<Sprite>());
}

TEST(RefTest, MoveLeavesTheSourceEmpty) {
    Scene scene;
    Node& node = scene.root().addChild<Node>("n");
    Ref<Node> from(node);
    Ref<Node> to = std::move(from);
    EXPECT_EQ(to.get(), &node);
    EXPECT_FALSE(from);    // NOLINT(bugprone-use-after-move): the moved-from state is the point
    Ref<Node>& alias = to; // through an alias, so the compiler sees no plain self-assignment
    to = alias;            // self-assignment keeps the handle
    EXPECT_EQ(to.get(), &node);
    to = std::move(alias); // and so does self-move
    EXPECT_EQ(to.get(), &node);
}

// Handles join and leave their node's list in any order, in containers that move them about;
// whichever are left when the node goes read empty, and the rest still show the node.
TEST(RefTest, HandlesInAnyOrderAllEmptyWhenTheNodeGoes) {
    Scene scene;
    Node& node = scene.root().addChild<Node>("n");
    Node& other = scene.root().addChild<Node>("o");
    std::vector<Ref<Node>> refs;
    for (int i = 0; i < 40; ++i) {
        refs.emplace_back(node); // the vector grows and moves the handles it holds
    }
    refs.erase(refs.begin() + 3); // from the middle of the list
    refs.erase(refs.end() - 1);   // the newest
    refs.erase(refs.begin());     // the oldest
    refs[5] = Ref<Node>(other);   // one leaves for another node
    Ref<Node> moved = std::move(refs[7]);
    for (std::size_t i = 0; i < refs.size(); ++i) {
        EXPECT_EQ(refs[i].get(), i == 5 ? &other : i == 7 ? nullptr : &node) << i;
    }
    EXPECT_EQ(moved.get(), &node);

    node.destroy();

    EXPECT_FALSE(moved);
    EXPECT_EQ(refs[5].get(), &other);
    for (std::size_t i = 0; i < refs.size(); ++i) {
        if (i != 5) {
            EXPECT_FALSE(refs[i]) << i;
        }
    }
    refs.clear(); // leaving a list that was emptied touches nothing freed
    scene.collectGarbage();
    EXPECT_EQ(Ref<Node>(other).get(), &other);
}

} // namespace

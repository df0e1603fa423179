#include "widgets/CheckBox.h"

#include "platform/MemoryLog.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace {

using chan::CheckBox;
using testing::ElementsAre;

class CheckBoxTest : public testing::Test {
protected:
    CheckBoxTest() : nut(CheckBox::tao(scene.root(), "chbGa")), chb(nut, store, log) {
        nut.setPosition(100.0f, -50.0f);
    }
    // A tap where the player sees the control, through the scene's routing.
    bool tapIt() { return scene.tap(nut.worldPosition()); }
    bool marksAgree() const { return chb.goCo->isShown() != chb.goKhong->isShown(); }

    platform::Scene scene;
    platform::MemoryStore store;
    platform::MemoryLog log;
    platform::Button& nut;
    CheckBox chb;
};

struct Binding {
    const char* name;
    std::optional<int> stored;
    int macDinh;
    bool on;
};

const Binding bindings[] = {
    {"unsetDefaultOn", std::nullopt, 1, true}, {"unsetDefaultOff", std::nullopt, 0, false},
    {"storedOffOverDefaultOn", 0, 1, false},   {"storedOnOverDefaultOff", 1, 0, true},
    {"anyOtherValueIsOff", 2, 1, false},
};

TEST_F(CheckBoxTest, AddInfoShowsTheTextAndTheStoredValue) {
    for (const Binding& c : bindings) {
        SCOPED_TRACE(c.name);
        platform::MemoryStore caseStore;
        if (c.stored) {
            caseStore.setInt("key_ga", *c.stored);
        }
        CheckBox box(CheckBox::tao(scene.root(), c.name), caseStore, log);
        box.addInfo("key_ga", "Có chơi gà", c.macDinh);
        EXPECT_EQ(box.labNoiDung->text(), "Có chơi gà");
        EXPECT_EQ(box.goCo->isShown(), c.on);
        EXPECT_EQ(box.goKhong->isShown(), !c.on);
        EXPECT_EQ(box.key(), "key_ga");
        EXPECT_EQ(caseStore.writeCount(), c.stored ? 1 : 0) << "binding writes nothing";
    }
}

TEST_F(CheckBoxTest, TappingTwiceReturnsMarkAndStoreAndCallsTheHandlerWithEachValue) {
    for (int start : {0, 1}) {
        SCOPED_TRACE(start);
        store.setInt("key_ga", start);
        chb.addInfo("key_ga", "Có chơi gà", 1);
        std::vector<int> calls;
        int so = chb.themCallBack([&](int show) { calls.push_back(show); });

        ASSERT_TRUE(tapIt());
        EXPECT_EQ(chb.isOn(), start == 0);
        EXPECT_TRUE(marksAgree());
        EXPECT_EQ(store.getInt("key_ga", -1), 1 - start);
        ASSERT_TRUE(tapIt());
        EXPECT_EQ(chb.isOn(), start == 1);
        EXPECT_TRUE(marksAgree());
        EXPECT_EQ(store.getInt("key_ga", -1), start);
        EXPECT_THAT(calls, ElementsAre(1 - start, start));
        chb.boCallBack(so);
    }
}

TEST_F(CheckBoxTest, TheStoreHoldsTheNewValueBeforeAHandlerRuns) {
    chb.addInfo("key_ga", "Có chơi gà", 1);
    std::vector<int> seen;
    chb.themCallBack([&](int) { seen.push_back(store.getInt("key_ga", -1)); });
    chb.OncClick();
    chb.OncClick();
    EXPECT_THAT(seen, ElementsAre(0, 1));
}

TEST_F(CheckBoxTest, TheMarkNotTheStoreDecidesTheNewValue) {
    chb.addInfo("key_ga", "Có chơi gà", 1); // on
    store.setInt("key_ga", 0);              // changed behind the control's back
    std::vector<int> calls;
    chb.themCallBack([&](int show) { calls.push_back(show); });
    chb.OncClick();
    EXPECT_THAT(calls, ElementsAre(0));
    EXPECT_FALSE(chb.isOn());
}

TEST_F(CheckBoxTest, HandlersAreAddedAndRemovedOneByOne) {
    chb.addInfo("key_ga", "Có chơi gà", 1);
    std::vector<std::string> calls;
    int a = chb.themCallBack([&](int show) { calls.push_back("a" + std::to_string(show)); });
    int b = 0;
    b = chb.themCallBack([&](int show) {
        calls.push_back("b" + std::to_string(show));
        chb.boCallBack(b); // removing itself while called
    });
    chb.themCallBack([&](int show) { calls.push_back("c" + std::to_string(show)); });
    chb.OncClick();
    chb.boCallBack(a);
    chb.OncClick();
    EXPECT_THAT(calls, ElementsAre("a0", "b0", "c0", "c1"));
}

TEST_F(CheckBoxTest, ARefusedWriteLeavesTheOptionAsItWas) {
    chb.addInfo("key_ga", "Có chơi gà", 1);
    int calls = 0;
    chb.themCallBack([&](int) { ++calls; });
    int told = 0;
    chb.khiKhongLuu([&] { ++told; });
    store.failWrites(true);
    chb.OncClick();
    EXPECT_TRUE(chb.isOn());
    EXPECT_TRUE(marksAgree());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(told, 1) << "the player is told";
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_THAT(log.errors()[0], testing::HasSubstr("key_ga"));
}

TEST_F(CheckBoxTest, ATapBeforeBindingWritesNothing) {
    int calls = 0;
    chb.themCallBack([&](int) { ++calls; });
    chb.OncClick();
    EXPECT_EQ(store.writeCount(), 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(CheckBoxTest, BindingToASubtreeWithoutItsMarksIsRefused) {
    auto& bare = scene.root().addChild<platform::Button>("bare");
    bare.addChild<platform::Sprite>("goCo");
    bare.addChild<platform::Label>("labNoiDung");
    EXPECT_THROW(CheckBox(bare, store, log), std::invalid_argument);
}

TEST_F(CheckBoxTest, ADestroyedControlLeavesItsButtonHarmless) {
    auto& other = CheckBox::tao(scene.root(), "other");
    other.setPosition(-300.0f, 200.0f);
    {
        CheckBox gone(other, store, log);
        gone.addInfo("key_dung", "Bật dung", 1);
    }
    EXPECT_TRUE(scene.tap(other.worldPosition())); // the area still catches the tap
    EXPECT_EQ(store.writeCount(), 0);
}

} // namespace

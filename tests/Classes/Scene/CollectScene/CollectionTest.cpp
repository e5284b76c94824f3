#include <set>

#include "Scene/CollectScene/CollectManager.h"
#include "objects/fish.h"
#include "tests/Classes/Scene/RewardsTest.h"

namespace tide7 {
namespace {

class Collection : public RewardsTest {
protected:
    void catchFish(int kind, int times) {
        while (times-- > 0) manager.collectFish(kind);
    }

    int count(int set, int entry) const { return manager.getDomainByID(set)->entries[entry].count; }

    CollectManager& manager = *CollectManager::instance();
};

TEST_F(Collection, ASetIsExchangedOnceWhenAllFourAreFull) {
    openMenu();
    for (const int kind : {11, 18, 19}) catchFish(kind, 35);
    catchFish(25, 29);
    catchFish(1, 7);
    EXPECT_EQ(count(4, 0), 30);
    EXPECT_FALSE(manager.isHaveComplete());
    manager.getCollectAward(4);
    EXPECT_EQ(player().clockCount, 0);

    catchFish(25, 1);
    EXPECT_TRUE(manager.isHaveComplete());
    for (const int id : {4, 4, 7}) manager.getCollectAward(id);
    EXPECT_EQ(player().clockCount, 2);
    EXPECT_EQ(count(4, 3), 0);
    EXPECT_EQ(count(1, 0), 7);
}

TEST_F(Collection, WaitsForTheEndOfTheTutorial) {
    launch();
    ASSERT_TRUE(play("until MainMenuLayer"));
    catchFish(1, 1);
    EXPECT_EQ(count(1, 0), 0);
}

TEST_F(Collection, TheMiddleEastCollectsOrcasInPlaceOfMermaids) {
    openMenu();
    global().isZhongDong = true;
    manager.loadCollect();
    catchFish(29, 2);
    catchFish(30, 5);
    EXPECT_EQ(count(6, 3), 2);
}

TEST_F(Collection, ADamagedSaveCountsAsEmpty) {
    openMenu();
    for (const char* text : {"[", R"({"a":1})", "12", R"([[1],{},-4])"}) {
        manager.savedText = text;
        manager.readVec();
        for (int entry = 0; entry < 4; ++entry) EXPECT_EQ(count(1, entry), 0) << text;
    }
}

TEST_F(Collection, ATappedAquariumTellsOfItsFish) {
    openMenu();
    pushScreen(LAYOUT_ID_COLLECTION);
    EXPECT_TRUE(play("expect text Anchovy: \ntap 450 260\nexpect text Parrotfish: \nback\nuntil MainMenuLayer 1"));
}

// Inside the glass and between the gold rims, on every shelf, as the fish swim in place.
TEST_F(Collection, EveryFishStaysInItsWater) {
    openMenu();
    pushScreen(LAYOUT_ID_COLLECTION);
    std::set<int> kinds;
    for (int frame = 0; frame < 20; ++frame) {
        driver->wait(0.1f);
        for (Node* node : visibleNodes()) {
            const auto* swimmer = dynamic_cast<const fish*>(node);
            if (!swimmer) continue;
            kinds.insert(swimmer->getFishType());
            const Node* tank = swimmer->parent()->parent();
            const Rect box = swimmer->toWorldTransform().apply(Rect({}, swimmer->size()));
            const Rect water = tank->toWorldTransform().apply(Rect(4, 10, tank->width() - 8, tank->height() - 20));
            EXPECT_TRUE(water.contains(box.origin()) && water.contains({box.right(), box.top()}))
                << "kind " << swimmer->getFishType();
        }
    }
    EXPECT_EQ(kinds.size(), 24u);
}

// A wide window shows more of the next shelf, not wider water between the shelves.
TEST_F(Collection, AWideWindowKeepsTheShelvesTogether) {
    openMenu("--size 1422x640");
    pushScreen(LAYOUT_ID_COLLECTION);
    std::set<float> lefts;
    float width = 0;
    for (Node* node : visibleNodes()) {
        if (!dynamic_cast<const fish*>(node)) continue;
        // The fish swims in a shoal, in its aquarium's button, in a menu on the shelf.
        const Node* shelf = node->parent()->parent()->parent()->parent();
        const Rect box = shelf->toWorldTransform().apply(Rect({}, shelf->size()));
        lefts.insert(box.x);
        width = box.width;
    }
    ASSERT_GE(lefts.size(), 2u);
    const float water = *std::next(lefts.begin()) - *lefts.begin() - width;
    EXPECT_LT(water, 100);
    EXPECT_GT(water, 0);
}

}  // namespace
}  // namespace tide7

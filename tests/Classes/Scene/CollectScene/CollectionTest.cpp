/*
 * Feeds catches to the collection manager and checks the counts, the exchange of full sets and the
 * reading of saved text, then measures the collection screen built from them. A set has four
 * entries, each filled by one kind of fish, and the screen gives each set a shelf. Geometry is
 * compared in world coordinates, so the checks hold whatever the window's scale.
 */
#include <set>

#include "Scene/CollectScene/CollectManager.h"
#include "engine/ui/ScrollView.h"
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
    // These three kinds and 25 make up set 4. An entry stops at 30, so 35 catches count as 30, and
    // the 29 of kind 25 leave the set one fish short.
    for (const int kind : {11, 18, 19}) catchFish(kind, 35);
    catchFish(25, 29);
    catchFish(1, 7);
    EXPECT_EQ(count(4, 0), 30);
    EXPECT_FALSE(manager.isHaveComplete());
    manager.getCollectAward(4);
    // A claim on an unfinished set pays nothing.
    EXPECT_EQ(player().clockCount, 0);

    catchFish(25, 1);
    EXPECT_TRUE(manager.isHaveComplete());
    // The repeated 4 finds its set already spent and 7 gives nothing, so both clocks come from a
    // single exchange.
    for (const int id : {4, 4, 7}) manager.getCollectAward(id);
    EXPECT_EQ(player().clockCount, 2);
    EXPECT_EQ(count(4, 3), 0);
    // Exchanging one set leaves the counts of the others untouched.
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
    // The entries are chosen while loading, so the flag has to be set first. Afterwards kind 29
    // fills the last place of set 6 and the five of kind 30 add nothing to it.
    manager.loadCollect();
    catchFish(29, 2);
    catchFish(30, 5);
    EXPECT_EQ(count(6, 3), 2);
}

TEST_F(Collection, ADamagedSaveCountsAsEmpty) {
    openMenu();
    // Text cut short, an object, a bare number, and a proper array whose elements are of the wrong
    // type or negative.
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
    // Two seconds of swimming in steps of a tenth, since a fish may fit at rest and still leave
    // the water as it moves.
    for (int frame = 0; frame < 20; ++frame) {
        driver->wait(0.1f);
        for (Node* node : visibleNodes()) {
            const auto* swimmer = dynamic_cast<const fish*>(node);
            if (!swimmer) continue;
            kinds.insert(swimmer->getFishType());
            const Node* tank = swimmer->parent()->parent();
            const Rect box = swimmer->toWorldTransform().apply(Rect({}, swimmer->size()));
            // The margins are taken off in the tank's own units before the transform, so they
            // scale with the window.
            const Rect water = tank->toWorldTransform().apply(Rect(4, 10, tank->width() - 8, tank->height() - 20));
            // Two opposite corners are enough for an upright box.
            EXPECT_TRUE(water.contains(box.origin()) && water.contains({box.right(), box.top()}))
                << "kind " << swimmer->getFishType();
        }
    }
    // Six shelves of four kinds. A fish that was never drawn would otherwise escape the check
    // unnoticed.
    EXPECT_EQ(kinds.size(), 24u);
}

class CollectionInAWindow : public Collection, public testing::WithParamInterface<const char*> {};

// The cabinet of "shelf.png", from its plinth's left end to its right, as shares of the picture's width.
constexpr float kCabinetLeft = 10.0f / 961;
constexpr float kCabinetRight = 941.0f / 961;

// The shelves stand in one row of cabinets, whole in the view's height, and the row ends as far from the last cabinet
// as it begins before the first: a wide window shows more of the next shelf, not wider water.
TEST_P(CollectionInAWindow, TheShelvesMakeOneRowOfCabinets) {
    openMenu(std::string("--size ") + GetParam());
    pushScreen(LAYOUT_ID_COLLECTION);
    const auto* view = findNode<ScrollView>();
    ASSERT_TRUE(view);
    const Node* row = view->container();
    const auto box = [](const Node* node) { return node->toWorldTransform().apply(Rect({}, node->size())); };
    const Rect window = box(view);
    const Rect whole = box(row);
    std::vector<Rect> cabinets;
    for (int set = 0; set < 6; ++set) {
        const Rect shelf = box(row->childByTag(set));
        EXPECT_GE(shelf.y, window.y) << set;
        EXPECT_LE(shelf.top(), window.top()) << set;
        // On a shelf 961 wide the cabinet runs from 10 to 941 and is 931 wide.
        cabinets.emplace_back(shelf.x + kCabinetLeft * shelf.width, shelf.y,
                              (kCabinetRight - kCabinetLeft) * shelf.width, shelf.height);
    }
    for (std::size_t set = 1; set < cabinets.size(); ++set) {
        // Neighbours may overlap but must not leave a gap.
        EXPECT_LE(cabinets[set].x, cabinets[set - 1].right()) << set;
    }
    const float scale = row->childByTag(0)->toWorldTransform().a;
    // The two end margins may differ by five of the shelf's own units, converted to the window's
    // scale.
    EXPECT_NEAR(cabinets.front().x - whole.x, whole.right() - cabinets.back().right(), 5 * scale);
}

// The prefix and size form the test's name, such as "Size960x640", which must be unique and free
// of punctuation.
INSTANTIATE_TEST_SUITE_P(Collection, CollectionInAWindow,
                         testing::Values("960x640", "1024x768", "1280x720", "1422x640", "1920x1080"),
                         [](const auto& test) { return std::string("Size") + test.param; });

}  // namespace
}  // namespace tide7

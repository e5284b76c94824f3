/*
 * Drives the achievement manager through reports and claims, then checks the completed ids, the
 * displayed list, the saved rows and the achievement screen. Rule tests call the manager directly,
 * while screen tests tap through the menu and read the node tree or the transcript. Both reach the
 * same manager instance, so a completion reported in code can be claimed by a tap.
 */
#include "Scene/AchievementScene/AchieveManager.h"
#include "Scene/AchievementScene/AchievementLayer.h"
#include "engine/render/DigitLabel.h"
#include "engine/render/Sprite.h"
#include "tests/Classes/Scene/RewardsTest.h"

namespace tide7 {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Achievements : public RewardsTest {
protected:
    // Ascending, and blind to ids of 100 and above.
    std::vector<int> completedIds() const {
        std::vector<int> ids;
        for (int id = 0; id < 100; ++id) {
            if (manager.isAchieveComplete(id)) ids.push_back(id);
        }
        return ids;
    }

    std::vector<int> shownIds() {
        std::vector<int> ids;
        for (const AchieveDomain& shown : manager.getdisplayAchieveDomain()) ids.push_back(shown.id);
        return ids;
    }

    // The rule test goes on using this reference after purge(), so purge() has to leave the
    // instance itself in place.
    AchieveManager& manager = *AchieveManager::instance();
};

TEST_F(Achievements, AllHaveTheirPicturesAndAddUpToTheTotals) {
    openMenu();
    for (int id = 0; id < 100; ++id) {
        const AchieveDomain* achievement = manager.getAchieveByID(id);
        // The ids have gaps: 48 of the hundred exist.
        if (!achievement) continue;
        Sprite::createWithFrameName(achievement->iconImage);
        Sprite::createWithFrameName(achievement->wordImage);
        manager.completeAchieve(id);
        manager.getAchieveReward(id);
        // The second claim must pay nothing, or the diamonds row would end above 199.
        manager.getAchieveReward(id);
    }
    EXPECT_EQ(completedIds().size(), 48u);
    EXPECT_EQ(manager.getTotalCompleteAchievePoint(), 450);
    EXPECT_EQ(driver->row(DB_ID_DIAMONDS), "199");
    EXPECT_THAT(shownIds(), ElementsAre(6, 21, 15, 31, 54, 26, 60, 74, 81, 82));

    global().overseas = true;
    player().binfenGift = 1;
    // The two settings together raise the total by 100, with no further achievement completed.
    EXPECT_EQ(manager.getTotalCompleteAchievePoint(), 550);
}

// One report completes every step it passes: level 35 gives 7, 8 and 9. A single net's catch is
// matched exactly instead, so 4 completes 68 while 11, though larger, completes nothing. The win
// streak needs its wins in a row: the 999 breaks the run of 1000s, whereas fifteen wins of 1200
// complete both 27 and 28.
TEST_F(Achievements, AreCompletedByTheRuleOfTheirKind) {
    const struct {
        AchieveType kind;
        std::vector<std::int64_t> reports;
        std::vector<int> completed;
    } cases[] = {
        {AchieveType_UserLevel, {9}, {}},
        {AchieveType_UserLevel, {35}, {7, 8, 9}},
        {AchieveType_PlayMinutes, {15}, {92, 93}},
        {AchieveType_CoinsWon, {5'000'000'000}, {17, 18, 19, 20, 21}},
        {AchieveType_OneNetCatch, {2, 11}, {}},
        {AchieveType_OneNetCatch, {4}, {68}},
        {AchieveType_BigWinStreak, {1000, 1000, 1000, 1000, 999, 1000}, {}},
        {AchieveType_BigWinStreak, std::vector<std::int64_t>(15, 1200), {27, 28}},
        {AchieveType_TorpedoCoins, {1'000'000}, {}},
    };
    openMenu();
    for (const auto& [kind, reports, completed] : cases) {
        // Without a fresh start the ids of earlier cases would stay in the list, such as 7, 8 and
        // 9 in the play-minutes case.
        AchieveManager::purge();
        manager.loadAchieve();
        for (const std::int64_t value : reports) manager.checkAchieve(kind, value);
        EXPECT_EQ(completedIds(), completed) << "kind " << kind << ", first " << reports[0];
    }
}

TEST_F(Achievements, WaitForTheEndOfTheTutorial) {
    launch();
    ASSERT_TRUE(play("until MainMenuLayer"));
    // Level 35 is enough for three achievements once the tutorial is over, so 90 would show up
    // here if it were counted.
    manager.checkAchieve(AchieveType_UserLevel, 90);
    EXPECT_THAT(completedIds(), testing::IsEmpty());
}

TEST_F(Achievements, ListWhatCanBeClaimedFirst) {
    openMenu();
    manager.checkAchieve(AchieveType_OneNetCatch, 4);
    EXPECT_THAT(shownIds(), ElementsAre(92, 17, 7, 27, 51, 22, 58, 67, 81, 82));
    // Only one step of each series is on display, so 68, though complete, cannot be claimed until
    // 67 has been.
    EXPECT_FALSE(manager.getIsHaveReward()) << "68 waits behind 67";

    manager.checkAchieve(AchieveType_CoinsWon, 100'000);
    manager.checkAchieve(AchieveType_TasksDone, 10);
    manager.getAchieveReward(17);
    // Claiming 17 brings 18 into the list in its stead, and 58 has moved from seventh place to the
    // front.
    EXPECT_THAT(shownIds(), ElementsAre(58, 18, 92, 7, 27, 51, 22, 67, 81, 82));
    EXPECT_EQ(driver->row(DB_ID_ACHIEVE_REWARDED), "[   [ null, 17, 0 ]]");
}

// Ten diamonds and more keep off the medal beside them, at the size of a single digit.
TEST_F(Achievements, EveryDiamondRewardStaysClearOfThePointsMedal) {
    openMenu();
    ASSERT_TRUE(play("tap btn_achieveCallBack\nwait 0.5"));
    // World boxes, because the digits and the medal have different parents and their own positions
    // cannot be compared.
    const auto onScreen = [](const Node* node) { return node->toWorldTransform().apply(Rect({}, node->size())); };
    const auto pictured = [](const Node* parent, std::string_view picture) -> const Node* {
        const auto found = std::ranges::find_if(
            parent->children(), [&](const Node* child) { return child->shownPicture().ends_with(picture); });
        return found == parent->children().end() ? nullptr : found->get();
    };
    int twoDigits = 0;
    for (const Node* diamond : visibleNodes()) {
        if (!diamond->shownPicture().ends_with("ShopScene/diamond.png")) continue;
        const Node* medal = pictured(diamond->parent(), "achieve_icon.png");
        ASSERT_NE(medal, nullptr);
        const auto* digits = dynamic_cast<const DigitLabel*>(diamond->children().front().get());
        ASSERT_NE(digits, nullptr);
        SCOPED_TRACE(digits->text());
        EXPECT_LT(onScreen(digits).right(), onScreen(medal).x);
        EXPECT_FLOAT_EQ(digits->scaleX(), 0.8f);
        // Adds one for each reward of two digits or more.
        twoDigits += digits->text().size() > 1;
    }
    // Guards against passing on single digits alone, which would leave the wide case untested.
    EXPECT_GT(twoDigits, 0);
}

TEST_F(Achievements, KeepTheSoundPartOfADamagedSaveAndItsBadge) {
    // An entry holds its id in the middle. Of the five in row 100, only the last is well formed
    // with an id that exists, so 22 survives. The cut-off row 101 must not keep it from being
    // claimable.
    openMenu(R"(--row '100=[[null,999,0],7,{"a":1},[],[null,22,0]]' --row '101={"a"')");
    EXPECT_THAT(completedIds(), ElementsAre(22));
    EXPECT_TRUE(manager.getIsHaveReward());
}

TEST_F(Achievements, TheSixthClaimAsksForAnAdvertAndTheBackKeyOnlyClosesTheDialog) {
    openMenu();
    global().adsOn = true;
    manager.checkAchieve(AchieveType_UserLevel, 60);
    ASSERT_TRUE(play("tap btn_achieveCallBack\nwait 0.5"));
    const auto advert = testing::StartsWith("host showAd");
    for (int claim = 1; claim <= 6; ++claim) {
        // Checked before each claim, so the sixth pass still proves that the first five asked for
        // no advert.
        EXPECT_THAT(transcript, testing::Not(Contains(advert)));
        ASSERT_TRUE(play("tap btn_getRewardCallBack\nuntil TipLayer 1"));
        // Removed by hand so that the next "until TipLayer" has to wait for a new pop-up and not
        // find this one.
        findNode("TipLayer")->removeFromParent();
        ASSERT_TRUE(play("wait 0.5"));
    }
    EXPECT_THAT(transcript, Contains(advert));

    // Cleared so that the back key's own output stands alone: a single sound, with no host call
    // beside it.
    transcript.clear();
    ASSERT_TRUE(play("back\nwait 0.5"));
    EXPECT_EQ(findNode<AchievementLayer>(), nullptr);
    EXPECT_THAT(transcript, ElementsAre(testing::StartsWith("sound")));
    EXPECT_EQ(findNode("TipLayer"), nullptr);
}

}  // namespace
}  // namespace tide7

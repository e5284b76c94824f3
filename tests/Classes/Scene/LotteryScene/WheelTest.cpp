/*
 * Tests a prize wheel with two rings, first as bare rules and then on its screen. The rule tests
 * draw many spins and check both the odds and the angles at which the rings stop. The screen tests
 * launch the game, set the time of the last free spin and push the wheel's screen. One of them
 * reads the topmost item of a ring back from the node tree and compares it with the saved balance,
 * so that picture, prize table and payment have to agree.
 */
#include <cmath>
#include <functional>
#include <map>

#include "Scene/LotteryScene/LotteryLayer.h"
#include "Scene/LotteryScene/LunpanNode.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "tests/Classes/Scene/RewardsTest.h"
#include "util/DBTools.h"

namespace tide7 {
namespace {

// Speed climbs evenly from zero to its top and falls evenly back, so the average is half the top
// speed. At 720 degrees per second, 2 seconds up and 1 second down make 720 * 3 / 2 = 1080
// degrees.
float degreesOf(const RingMotion& motion) {
    return motion.topSpeed() * (motion.speedUpSeconds + motion.slowDownSeconds) / 2;
}

TEST(WheelRules, PrizesFollowTheTableAndTheRingsComeToRestOnThem) {
    constexpr int kSpins = 90'000;
    // The fixed seed repeats the same draws, so the statistical limits below give the same verdict
    // on each run.
    rng::seed(7);
    std::map<int, std::array<int, kWheelSectors>> drawn;
    WheelSpin last;
    for (int round = 0; round < kSpins; ++round) {
        const WheelPrizes ring = shuffled(LunpanData);
        const WheelSpin spin = drawSpin(ring, last);
        ++drawn[ring[spin.outerIndex].id][spin.innerIndex];

        const auto offCentre = [](int from, const RingMotion& motion, int sector) {
            // The remainder drops whole turns and keeps the shorter way round: 725 becomes 5 and
            // 355 becomes -5. What is left is the distance between the resting point and the
            // middle of the drawn sector.
            return std::abs(std::remainder(degreesOf(motion) - from + kSectorDegrees * sector, 360));
        };
        ASSERT_LE(offCentre(last.outerAngle, spin.outer, spin.outerIndex), 15.1);
        ASSERT_LE(offCentre(last.innerAngle, spin.inner, spin.innerIndex), 10.1);
        ASSERT_GT(std::min(spin.outer.slowDownSeconds, spin.inner.slowDownSeconds), 0);
        // The next spin starts at the angles where this one stopped, so starts away from zero are
        // covered too.
        last = spin;
    }
    for (const WheelPrize& prize : LunpanData) {
        for (int sector = 0; sector < kWheelSectors; ++sector) {
            // The outer sectors are equally likely, and a weight is the percentage for one inner
            // sector.
            const double expected = kSpins / kWheelSectors * prize.weights[sector] / 100.0;
            // The spread of a count is about its square root, so four times that is allowed: 100
            // expected draws may be off by 40. A weight of zero allows none at all.
            EXPECT_NEAR(drawn[prize.id][sector], expected, 4 * std::sqrt(expected)) << prize.id << ", " << sector;
        }
    }
}

TEST(WheelRules, ARingWithNoTimeToSlowDownTakesAnotherTurn) {
    // Speeding up for two seconds takes two turns.
    EXPECT_FLOAT_EQ(degreesOf(motionOver(730, 2)), 730);
    // Two turns are used up by speeding up, which leaves nothing for slowing down, so 360 is
    // added. At 730 the last 10 degrees are enough, and 710 is too short and becomes 1070.
    EXPECT_FLOAT_EQ(degreesOf(motionOver(720, 2)), 1080);
    EXPECT_FLOAT_EQ(degreesOf(motionOver(710, 2)), 1070);
}

class Wheel : public RewardsTest {
protected:
    static constexpr int kFreeAfter = 43200;

    void openWheel(int secondsSinceFreeSpin, const std::string& options) {
        openMenu(options);
        // The server time is in milliseconds and the free time in seconds. It is set after the
        // launch and before the screen is created.
        global().lotteryFreeTime = player().serverTime / 1000 - secondsSinceFreeSpin;
        pushScreen(LAYOUT_ID_LOTTERY);
    }

    // The item of a ring that is nearest to the pointer.
    static Node* topItem(const char* ring) {
        Node* top = nullptr;
        for (Node* item : findNode(ring)->children()) {
            const bool isLight = item->shownPicture().find("light") != std::string::npos;
            // World positions are compared, because an item's own position does not show how far
            // its ring has turned. A larger y is higher up.
            if (!isLight && (!top || centerOf(item).y > centerOf(top).y)) top = item;
        }
        return top;
    }

    // Reads the database and not the player in memory, so a prize that was never saved counts as
    // unpaid. Kinds outside the map make at() throw.
    std::int64_t saved(AwardType kind) const {
        const std::map<AwardType, DB_ID> rows{{AwardType_Coin, DB_ID_COINS},
                                              {AwardType_Star, DB_ID_STAR},
                                              {AwardType_Conch, DB_ID_CONCH},
                                              {AwardType_SeaHorse, DB_ID_SEAHORSE}};
        return toInt64(DBTools::readFromDB(rows.at(kind), "0"));
    }

    // Spins, meddles, and expects what the pointer rests on to be paid `factor` times.
    void expectPaid(int factor) {
        ASSERT_TRUE(play("tap okFunc"));
        const AwardType kind = findNode<LunpanNode>()->prize().awardType;
        // Read after the tap, so that a stake in coins is not part of the difference checked at
        // the end.
        const std::int64_t before = saved(kind);
        // Flipping the toggle while the rings turn must change neither this payment nor the next
        // one.
        global().lotteryLayer->selFunc();
        ASSERT_TRUE(play("back\nuntil btn_Back 15\nwait 3"));

        const int multiplier = std::stoi(topItem("innerRing")->children().back()->shownText());
        const std::string picture = topItem("outerRing")->shownPicture();
        // The id stands between the last underscore and the extension, and stoi stops at the first
        // character that is no digit.
        const int id = std::stoi(picture.substr(picture.rfind('_') + 1));
        const WheelPrize& shown = *std::ranges::find(LunpanData, id, &WheelPrize::id);
        EXPECT_EQ(shown.awardType, kind);
        EXPECT_EQ(saved(kind) - before, shown.count * multiplier * factor);
    }
};

// The toggle's pictures, where the screen puts them, paint nothing over the solid rim of the wheel's picture.
TEST_F(Wheel, TheDoubleToggleLeavesTheRimBare) {
    // A free spin has no toggle, so the wheel is opened as if the free spin had just been used.
    openWheel(0, "");
    global().lotteryLayer->selFunc();
    const Node* toggle = findNode("selFunc");
    const std::vector<Node*> shown = visibleNodes();
    const auto base =
        std::ranges::find_if(shown, [](const Node* node) { return node->shownPicture().ends_with("lunpan/down.png"); });
    ASSERT_TRUE(toggle && base != shown.end());
    const auto picture = [](const Node* node) { return Image::decode(files::read(node->shownPicture()).value()); };
    const std::optional<Image> wheel = picture(*base);
    ASSERT_TRUE(wheel);
    const float wheelDensity = wheel->width / (*base)->width();

    std::vector<const Node*> parts;
    const std::function<void(const Node*)> gather = [&](const Node* node) {
        // A hidden node hides its children too, so the whole branch is left out.
        if (!node->isVisible()) return;
        if (!node->shownPicture().empty()) parts.push_back(node);
        for (const auto& child : node->children()) gather(child.get());
    };
    gather(toggle);
    int painted = 0;
    for (const Node* part : parts) {
        const std::optional<Image> look = picture(part);
        ASSERT_TRUE(look) << part->shownPicture();
        const float density = look->width / part->width();
        for (int y = 0; y < look->height; ++y) {
            for (int x = 0; x < look->width; ++x) {
                if (look->at(x, y).a < 32) continue;
                ++painted;
                // Half a pixel is added to hit the pixel's middle. Picture rows count down from
                // the top while node heights count up, hence the subtraction.
                const Point local{(x + 0.5f) / density, part->height() - (y + 0.5f) / density};
                const Point onWheel = (*base)->toLocal(part->toWorld(local));
                const int wheelX = static_cast<int>(onWheel.x * wheelDensity);
                const int wheelY = static_cast<int>(((*base)->height() - onWheel.y) * wheelDensity);
                if (wheelX < 0 || wheelY < 0 || wheelX >= wheel->width || wheelY >= wheel->height) continue;
                ASSERT_LT(wheel->at(wheelX, wheelY).a, 200) << part->shownPicture() << " at " << x << ", " << y;
            }
        }
    }
    // Without this count the test would also pass when no picture was looked at.
    EXPECT_GT(painted, 1000) << "the tick, the diamond and the plate are all there";
}

TEST_F(Wheel, PaysWhatThePointerRestsOn) {
    openWheel(kFreeAfter, "--row 304=100000 --row 306=9");
    global().lotteryLayer->selFunc();
    for (int spin = 0; spin < 4; ++spin) expectPaid(1);
    ASSERT_TRUE(play("tap selFunc"));
    for (int spin = 0; spin < 4; ++spin) expectPaid(2);
    // The four single spins take no diamonds and the four doubled ones take 2 each, so 9 - 8 = 1
    // is left.
    EXPECT_EQ(player().diamondCount, 1);
    EXPECT_TRUE(play("back\nuntil MainMenuLayer 1"));
}

TEST_F(Wheel, IsFreeAfterTwelveHours) {
    openWheel(kFreeAfter, "--row 304=7");
    EXPECT_EQ(findNode("selFunc"), nullptr);
    EXPECT_TRUE(play("tap okFunc\nexpect row 304 7\nexpect row 527 1"));
    EXPECT_TRUE(LunpanNode::s_isRolling);
    EXPECT_EQ(driver->row(DB_ID_LOTTERY_FREE_TIME), toString(kLaunchTime));
}

TEST_F(Wheel, ChargesNothingUnlessTheWholeStakeIsThere) {
    // One second short of the free spin. The doubled stake is 5000 coins and 2 diamonds, and each
    // refused try lacks one of the two, so the half that is there must stay untouched.
    openWheel(kFreeAfter - 1, "--row 304=5000 --row 306=1");
    ASSERT_TRUE(play("tap selFunc"));
    LunpanNode* wheel = findNode<LunpanNode>();
    wheel->okFunc();
    EXPECT_EQ(player().goldCount, 5000);

    player().diamondCount = 2;
    player().goldCount = 4999;
    wheel->okFunc();
    EXPECT_EQ(player().diamondCount, 2);
    EXPECT_FALSE(LunpanNode::s_isRolling);

    player().goldCount = 5000;
    wheel->okFunc();
    EXPECT_EQ(player().goldCount, 0);
    EXPECT_EQ(player().diamondCount, 0);
}

TEST_F(Wheel, EveryPaymentResultRedrawsTheCounters) {
    openWheel(0, "");
    player().diamondCount = 4321;
    LotteryLayer::msgQueue->post(msgType_PayResult).setPayNum(PayNum_Cannon);
    driver->step();
    EXPECT_TRUE(showsText("4321"));

    // A screen on top takes the message.
    pushScreen(LAYOUT_ID_COLLECTION);
    // No message is posted this time, so the return to the wheel must itself redraw the counter.
    player().diamondCount = 5432;
    EXPECT_TRUE(play("back\nuntil LotteryLayer\nexpect text 5432"));
}

}  // namespace
}  // namespace tide7

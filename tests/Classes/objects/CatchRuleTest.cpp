/*
 * Checks the odds of a catch twice: as plain arithmetic in catchOddsOf, and as frequencies over
 * thousands of fish passed through catchState. The odds are in ten-thousandths, so a table entry
 * of 10 percent starts at 1000 before the factors apply. The fixture fixes the level and the
 * random seed, which keeps the statistical tests repeatable. The remaining tests use
 * onlyCatchedFish, which takes the fish without a draw, to look at payment and at a carried bomb.
 */
#include "objects/CatchRule.h"

#include "engine/core/Random.h"
#include "objects/FishBomb.h"
#include "tests/Classes/SeaTest.h"

namespace tide7 {
namespace {

TEST(CatchRule, EachCircumstanceHasItsFactor) {
    // The base is 10 percent throughout. Level 12 gives 1000 * 1.2 = 1200, and most later rows
    // multiply that by one more factor. Editions and channels stop mattering with level: edition B
    // adds a tenth at level 5 but nothing at level 6. The hundred-coin bubble replaces the base
    // with certainty, 10000, before its own cut of 0.8.
    const std::pair<CatchAttempt, double> cases[] = {
        {{.level = 3}, 1500},
        {{.level = 3, .generousChannel = true}, 1700},
        {{.level = 5, .editionB = true}, 1400 * 1.1},
        {{.level = 6, .editionB = true}, 1400},
        {{.level = 8, .generousChannel = true}, 1400},
        {{.level = 10}, 1300},
        {{.level = 12, .ground = 4}, 1200 * 0.6},
        {{.shot = BulletType_SpeLucky, .level = 12}, 1200 * 1.1},
        {{.kind = FishType{23}, .level = 12, .inSpecialAct = true}, 1200 * 0.9},
        {{.kind = FishType{25}, .level = 12}, 1200},
        {{.kind = FishType{25}, .level = 12, .bubble = bubbleType_Star}, 1200 * 0.9},
        {{.kind = FishType{29}, .level = 12, .bubble = bubbleType_Torpedo}, 1200 * 0.8},
        {{.kind = FishType{29}, .level = 12, .bubble = bubbleType_Torpedo, .firstOfItsBubble = true}, 1200 * 1.5},
        {{.ground = 4, .bubble = bubbleType_HundredCoins, .penalisedCatches = 4}, 10000 * 0.8},
        {{.level = 12, .timedBonus = true, .petBoost = true}, 1200 * 1.05 * 1.3},
    };
    for (const auto& [attempt, odds] : cases) EXPECT_NEAR(catchOddsOf(10, attempt), odds, 1e-6);
}

class Catching : public SeaTest {
protected:
    void SetUp() override {
        enter("--row 301=20");
        rng::seed(7);
    }

    // How many of that many fish under one net are caught.
    static int castOver(int kind, int count, BulletType shot) {
        // One net serves the whole loop, so its count adds up over all the fish.
        Bullet* net = BulletFactory::getBullet(shot);
        for (int i = 0; i < count; ++i) {
            fish* target = FishFactory::getFish(static_cast<FishType>(kind));
            target->catchState(net);
            target->destroy();
        }
        return net->getoneNetCatchCount();
    }

    // At level 20 with 15000 coins, for a percentage of the catch table.
    static double chanceOf(double base) { return base * 0.8 * 0.99 * 1.2 / 100; }
};

TEST_F(Catching, FrequenciesMatchTheTable) {
    constexpr int kChecks = 6000;
    const std::tuple<int, BulletType, double> cases[] = {
        {1, BulletType_Level01, 26.25}, {5, BulletType_Level04, 48},        {11, BulletType_Level06, 11.88},
        {3, BulletType_SpeSpread, 32},  {6, BulletType_SpeLucky, 69 * 1.1}, {8, BulletType_SpePuncture, 6},
        {32, BulletType_Level09, 0},
    };
    for (const auto& [kind, shot, base] : cases) {
        const double chance = chanceOf(base);
        // The standard deviation of a binomial count. For kind 1 the chance is about 0.249, so
        // some 1497 of 6000 are expected, give or take 4 * 33.5 = 134. A base of 0 leaves no
        // tolerance, and one catch of kind 32 would fail.
        const double deviation = std::sqrt(kChecks * chance * (1 - chance));
        EXPECT_NEAR(castOver(kind, kChecks, shot), kChecks * chance, 4 * deviation) << "kind " << kind;
    }
    EXPECT_EQ(castOver(32, 50, BulletType_Torpedo), 50);
}

TEST_F(Catching, TheFishOfOneNetAreDrawnIndependently) {
    constexpr int kNets = 3000;
    std::array<int, 4> nets{};
    // The net's catch, 0 to 3, is the index into the tally.
    for (int i = 0; i < kNets; ++i) ++nets[castOver(5, 3, BulletType_Level04)];

    const double p = chanceOf(48);
    for (int caught = 0; caught <= 3; ++caught) {
        // The binomial share, with 1, 3, 3 and 1 ways to catch 0, 1, 2 or 3 of three fish. With p
        // near 0.456 about 482 nets should stay empty. Were one draw shared by the net, the
        // tallies for 1 and 2 would be zero.
        const double share = (caught % 3 == 0 ? 1 : 3) * std::pow(p, caught) * std::pow(1 - p, 3 - caught);
        EXPECT_NEAR(nets[caught], kNets * share, 4 * std::sqrt(kNets * share * (1 - share))) << caught;
    }
}

TEST_F(Catching, MissesOfABigFishAreSavedAndEndInASureCatch) {
    global().notHitThreshold[4] = 3;
    // This shell has no chance of its own, and the boss carries no bubble here.
    EXPECT_EQ(castOver(FishType_Boss, 3, BulletType_Level10), 0);
    EXPECT_THAT(driver->row(1450).value(), testing::HasSubstr("3"));
    // Three misses reach the threshold set above, so the fourth attempt succeeds, and the saved
    // count must then be gone from the row.
    EXPECT_EQ(castOver(FishType_Boss, 1, BulletType_Level10), 1);
    EXPECT_THAT(driver->row(1450).value(), testing::Not(testing::HasSubstr("3")));
}

TEST_F(Catching, EachWeaponPaysInItsOwnWay) {
    global().coinMultiple = 5;
    global().coinBonusFactor = 1.2f;
    const std::pair<BulletType, int> cases[] = {
        {BulletType_Level03, 6000},
        {BulletType_Torpedo, 1000},
        {BulletType_Laser, FishSelectManager::instance()->getMinCoinByType(15)}};
    // The shell pays 1000 * 5 * 1.2 = 6000. The torpedo leaves out both factors, and the laser
    // pays the lowest amount for the kind, whatever this fish is worth.
    for (const auto& [shot, coins] : cases) {
        Bullet* bullet = BulletFactory::getBullet(shot);
        putFish(15, kMiddle, 1000)->onlyCatchedFish(bullet);
        EXPECT_EQ(bullet->getCatchThisTime(), coins);
    }
}

TEST_F(Catching, ACarriedBombTakesTheFishAround) {
    fish* carrier = putFish(12);
    carrier->setFishBomb(carrier->add(FishBomb::create(BulletType_Bomb)));
    const fish* near = putFish(20, kMiddle + Point(20, 0), 500);
    const fish* far = putFish(20, kMiddle + Point(400, 0));
    carrier->onlyCatchedFish(BulletFactory::getBullet(BulletType_Level03));
    EXPECT_TRUE(near->getIsCatched());
    EXPECT_FALSE(far->getIsCatched());
    driver->step(2);
    // The balance rises by exactly the 500 given to the near fish.
    EXPECT_EQ(player().goldCount, kCoins + 500);
}

}  // namespace
}  // namespace tide7

/*
 * Checks the passing effects of a battle: flying coins, splashes, pooled particles, the water
 * surface and the icons of props. Coins, ripples and particles are drawn from pools, so those
 * tests run an effect, wait for it to finish and then ask for it again. The water test recomputes
 * the model's output from its heights and compares it cell by cell, for texture coordinates and
 * for motion.
 */
#include <algorithm>
#include <cmath>

#include "objects/BubblePropBase.h"
#include "objects/Coin.h"
#include "objects/CoinManager.h"
#include "objects/ParticleFactory.h"
#include "objects/Ripple.h"
#include "objects/RippleModel.h"
#include "objects/RippleSprite.h"
#include "objects/particleCache.h"
#include "tests/Classes/objects/ShootingRange.h"

namespace tide7 {
namespace {

using EffectsTest = ShootingRange;
using testing::IsEmpty;
using testing::SizeIs;

TEST(CoinManager, FlocksGrowWithTheRootOfTheAmount) {
    int size = 0;
    // Each amount is the smallest for its size and is tried from both sides: 36 gives one coin, 37
    // gives two. The gaps of 36, 96, 156 and so on widen by 60, which is what makes the size
    // follow the square root.
    for (const int firstAmount : {1, 37, 133, 289, 505, 781, 1117, 1513, 1969, 2485}) {
        EXPECT_EQ(CoinManager::flockSize(firstAmount - 1), size);
        EXPECT_EQ(CoinManager::flockSize(firstAmount), ++size);
    }
    EXPECT_EQ(CoinManager::flockSize(1000000), 10);
    EXPECT_EQ(CoinManager::flockSize(-5), 0);
}

TEST_F(EffectsTest, CoinsFlyToTheCounterAndAreUsedAgain) {
    open();
    // The second round proves the reuse: three new coins beside the three recycled ones would
    // leave six in the array.
    for (int round = 0; round < 2; ++round) {
        CoinManager::addCoin(battle()->gameNode, 200, {300, 400});
        const std::vector<Node*> coins = findNodes("Coin");
        ASSERT_THAT(coins, SizeIs(3));
        EXPECT_EQ(coins[0]->position(), Point(270, 415));
        EXPECT_EQ(coins[2]->scale(), 1);
        EXPECT_TRUE(showsText("200"));
        driver->wait(1.3);
        ASSERT_THAT(CoinFactory::recycledCoinArray, SizeIs(3));
        const Node* counter = GameTools::getTopLayer()->CoinNode;
        // The coins and the counter have different parents, so the counter's place is converted to
        // world coordinates first.
        EXPECT_LT(coins[2]->position().distanceTo(counter->parent()->toWorld(counter->position())), 1);
        EXPECT_THAT(findNodes("CoinFlip"), IsEmpty());
    }
}

TEST_F(EffectsTest, SplashesAndPooledParticlesComeBack) {
    open();
    driver->tap({300, 400});
    driver->tap({300, 400});
    driver->wait(0.7);
    driver->tap({300, 400});
    // Two quick taps needed two ripples, and both were back after the wait. The third tap has
    // taken one of them out again.
    EXPECT_THAT(RippleFactory::recycledRippleArray, SizeIs(1));

    myParitcleSystem* foam = battle()->add(particleCache::instance()->getParticle(ptGroupType_Struggle));
    driver->wait(2);
    EXPECT_EQ(foam->parent(), nullptr);
    EXPECT_EQ(particleCache::instance()->getParticle(ptGroupType_Struggle), foam);
    EXPECT_TRUE(foam->isEmitting());
    // The first one is handed out again and no longer free, so another request has to yield a
    // different system.
    EXPECT_NE(particleCache::instance()->getParticle(ptGroupType_Struggle), foam);
}

// Every 64-bit ARM processor has NEON, and the nets' ripples take its step, which moves the water as the scalar step
// does and bends the picture as it does with the two displacements exchanged.
TEST_F(EffectsTest, TheBattleWaterTakesTheProcessorsOwnStep) {
#ifdef __aarch64__
    constexpr bool kNeon = true;
#else
    constexpr bool kNeon = false;
#endif
    static constexpr float kLargestOffset = 0.3f;
    static constexpr float kDamping = 0.75f;
    open();
    const RippleModel* water = findNode<RippleSprite>()->getModel();
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->usesNeon(), kNeon);
    const auto coordinates = [water] {
        // A copy, as the model's coordinates change with the frames that follow. The parentheses
        // matter: braces would build a vector of the two iterators.
        return std::vector(water->getTexCoords().begin(), water->getTexCoords().end());
    };
    const std::vector<float> calm = coordinates();
    const int rows = static_cast<int>(water->getGridHeight());
    const int columns = static_cast<int>(water->getGridWidth());
    // Flat water means the coordinates just taken are undisturbed and can serve as the zero for
    // the offsets.
    ASSERT_EQ(water->heightAt(rows / 2, columns / 2), 0);

    // A net that opens dents the water.
    target(1, {300, 300});
    fireAt({300, 300});
    driver->wait(1);
    const std::vector<float> bent = coordinates();
    // Cells beyond the edge count as height 0, so border cells can be checked by the same formula
    // as the rest.
    const auto height = [&](int row, int column) {
        const bool inside = row >= 0 && column >= 0 && row < rows && column < columns;
        return inside ? water->heightAt(static_cast<unsigned>(row), static_cast<unsigned>(column)) : 0;
    };
    // A slope of 512 shifts the picture by 0.25. From 614.4 on the shift stays at 0.3.
    const auto offset = [](float slope) { return std::clamp(slope / 2048, -kLargestOffset, kLargestOffset); };
    int moved = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const float across = offset(height(row, column - 1) - height(row, column + 1));
            const float down = offset(height(row + 1, column) - height(row - 1, column));
            // Cells lie row by row with two numbers each, the horizontal one first: in a grid 10
            // wide, row 2 and column 3 start at 46.
            const std::size_t s = 2 * static_cast<std::size_t>(row * columns + column);
            ASSERT_NEAR(bent[s] - calm[s], kNeon ? down : across, 1e-6) << row << ", " << column;
            ASSERT_NEAR(bent[s + 1] - calm[s + 1], kNeon ? across : down, 1e-6) << row << ", " << column;
            moved += bent[s] != calm[s];
        }
    }
    // Without this, water that never moved would pass the loop above.
    EXPECT_GT(moved, 20);

    // Two frames later each height is what the scalar step makes of the two fields before it.
    const auto field = [&] {
        std::vector<float> heights;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) heights.push_back(height(row, column));
        }
        return heights;
    };
    // The three fields must come from consecutive frames, since the wave step needs the last field
    // and the one before it.
    const std::vector<float> beforeLast = field();
    driver->step();
    const std::vector<float> last = field();
    driver->step();
    const std::vector<float> now = field();
    const auto lastAt = [&](int row, int column) {
        const bool inside = row >= 0 && column >= 0 && row < rows && column < columns;
        return inside ? last[static_cast<std::size_t>(row * columns + column)] : 0;
    };
    // The largest height up or down. It rules out still water and scales the tolerance below,
    // because rounding errors grow with the heights.
    const float peak = std::abs(*std::ranges::max_element(last, {}, [](float h) { return std::abs(h); }));
    ASSERT_GT(peak, 1e-3f);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto cell = static_cast<std::size_t>(row * columns + column);
            const float around =
                lastAt(row - 1, column) + lastAt(row + 1, column) + lastAt(row, column - 1) + lastAt(row, column + 1);
            // Half the sum of the four neighbours, less the cell's own height two fields back,
            // then damped. Neighbours adding up to 8 over an old height of 1 give (4 - 1) * 0.75 =
            // 2.25.
            ASSERT_NEAR(now[cell], (around * 0.5f - beforeLast[cell]) * kDamping, 1e-5f * (1 + peak))
                << row << ", " << column;
        }
    }
}

TEST_F(EffectsTest, EveryEffectAndPropIconHasItsFiles) {
    open();
    using F = ParticleFactory;
    for (int level = 1; level <= kMaxCannonLevel; ++level) {
        // getBombParticle is not passed a level, so the player is given it as well.
        player().cannonLevel = level;
        EXPECT_TRUE(F::getBulletParticle(level) && F::getBombParticle({}));
    }
    for (auto* effect :
         {F::getFireParticle, F::getStruggleParticle, F::getBaitParticle, F::getStarParticle, F::getConchParticle,
          F::getSeahorseParticle, F::getBigCoinLeft, F::getBigCoinMid, F::getBigCoinRight}) {
        EXPECT_TRUE(effect({}));
    }
    EXPECT_TRUE(F::getFishBombParticle() && F::getBubbleWave() && F::getBubble() && F::getTaskAwardParticle());

    for (int id = propType_Clock; id <= PropBase::kIdMermaid; ++id) {
        BubblePropBase* icon = BubblePropBase::create();
        icon->setId(id);
        icon->initObj();
        // Props up to the bait fall into their own slot of the top layer. Those with higher ids
        // have no slot looked up and fall to the middle of the bottom edge.
        const Point home = id > propType_Bait
                               ? Point(480, 0)
                               : centerOf(TopLayer::propItem[Global::getPropIndexByType(static_cast<propType_>(id))]);
        EXPECT_LT(icon->getFallPos().distanceTo(home), 1) << id;
    }
}

}  // namespace
}  // namespace tide7

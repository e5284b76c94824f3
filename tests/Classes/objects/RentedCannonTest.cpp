/*
 * Starts the game from a prepared save with a rented cannon and a little rental time left, fires
 * it until a coin appears, and checks in the saved rows that the normal weapon returns once the
 * time has run out.
 */
#include "engine/core/Log.h"
#include "tests/driver/GameTest.h"

namespace tide7 {
namespace {

// The list in secondsLeft has one slot for each weapon from 52 to 56, so weapon 53 has its 28 in
// the second slot. The two must agree in a new case.
struct Rental {
    const char* name;
    int weapon;
    const char* secondsLeft;
    const char* shot;
};

class RentedCannon : public GameTest, public testing::WithParamInterface<Rental> {};

TEST_P(RentedCannon, CostsItsOwnPriceCatchesAndIsHandedBackWhenItsTimeIsUp) {
    const Rental& rental = GetParam();
    launch(format("--row 1301=1 --row 1100=1 --row 521=[0,1,2,3,4,5,6,7,2] --row 304=50000 --row 511=%d --row 1400=%s",
                  rental.weapon, rental.secondsLeft));
    // The waits of 8, 6 and 16 seconds add up to 30, more than the 28 that are left.
    EXPECT_TRUE(play(format(R"(until MainMenuLayer 30
wait 1
tap btn_continueCallBack
wait 8
tap 480 400
until %s 1
wait 6
expect row 504 500
down 520 400
until CoinFlip 10
up
expect row 511 %d
wait 16
expect row 511 1)",
                            rental.shot, rental.weapon)));
}

INSTANTIATE_TEST_SUITE_P(, RentedCannon,
                         testing::Values(Rental{"Lightning", 52, "[28,0,0,0,0]", "PropLightning"},
                                         Rental{"Spread", 53, "[0,28,0,0,0]", "Bullet"},
                                         Rental{"Bouncy", 54, "[0,0,28,0,0]", "Bullet"},
                                         Rental{"Lucky", 55, "[0,0,0,28,0]", "Bullet"},
                                         Rental{"Puncture", 56, "[0,0,0,0,28]", "Bullet"}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace tide7

#pragma once

#include <optional>

#include "objects/FishBubble.h"
#include "util/GameTypes.h"

// The odds of one catch check. They are in hundredths of a percent, and a catch needs odds above a draw from 1 to
// `kCatchDraw`.
namespace tide7 {

inline constexpr int kCatchDraw = 10000;

// What bears on a check besides the chance that `Global::getProb` gives.
struct CatchAttempt {
    FishType kind{1};
    BulletType shot = BulletType_Level01;
    int level = 1;
    int ground = mapType_Hokkaido;
    // The channel that treats beginners better, and the edition that does.
    bool generousChannel = false;
    bool editionB = false;
    bool inSpecialAct = false;
    std::optional<bubbleType_> bubble;
    // The player has never won the weapon that is in the bubble.
    bool firstOfItsBubble = false;
    // The fish that this net has caught already, while the one-net penalty is on.
    int penalisedCatches = 0;
    bool timedBonus = false;
    bool petBoost = false;
};

// The row of the catch table that a shot uses.
int catchRowOf(BulletType shot);
double catchOddsOf(double percent, const CatchAttempt& attempt);

// The torpedo, the lightning and the laser. They pay a fish's plain score and leave it no time to call for help.
constexpr bool isPropWeapon(BulletType shot) {
    return shot == BulletType_Torpedo || shot == BulletType_Lightning || shot == BulletType_Laser;
}

constexpr bool alwaysCatches(BulletType shot) {
    return isPropWeapon(shot) || shot == BulletType_LightningBomb;
}

}  // namespace tide7

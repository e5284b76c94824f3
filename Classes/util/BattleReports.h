#pragma once

// What the battle objects tell the rest of the game, and the little that they ask of the tutorial and the pet. The
// fish, shells and cannon report through these, so that they include no screen and no manager; the game's flow
// passes each report on to those that count it.
namespace tide7 {
class Node;
}

namespace tide7::battle {

// A fish of the kind was caught: the timed task and the daily tasks count it, and later the collection.
void countCatchForTasks(int fishKind);
void countCatchForCollection(int fishKind);
// A fish that starts the crazy shot was caught while the special modes are on.
void crazyShotFishCaught();

// The cannon fired a shot, or refused one for want of coins or of an upward aim.
void shotFired();
void shotRefused();
// A shell's net closed over so many fish; a weapon's catches count only for the second.
void caughtInOneNet(int fish);
void caughtByOneShot(int fish);
// Shots in a row that caught nothing, the last one included.
void missedInARow(int misses);
// The bubble of a prop burst over the sea, and the prop is on its way to the player.
void bubblePropPicked(int bubbleType);

bool tutorialOver();
// The battle's HUD, where the cannon's offers open; null outside a battle.
Node* hud();
// The tutorial's catching lessons: only the lesson's fish can be caught, and other odds are scaled.
struct CatchLesson {
    bool smallFish = false;
    bool bigFish = false;
    float oddsFactor = 1;
};
CatchLesson catchLesson();

// The skills of the pet at the player's side.
bool petBoostsCatch();
bool petKeepsLaser();
// The laser has been fired or put away, and the pet's laser skill is spent.
void laserGone();

}  // namespace tide7::battle

#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace tide7 {

class GameLayer;
class Node;
class ProgressTimer;
class fish;

// The spear and skewer modes have a number and nothing else.
enum GameMode : int {
    GameMode_None = -1,
    GameMode_Boss = 0,
    GameMode_Aim = 1,
    GameMode_Spear = 2,
    GameMode_Skewer = 3,
    GameMode_CrazyShot = 4,
    GameMode_Siren = 5,
};

// The boss's route ends, just off the sea: 0 to 2 on the left, from the bottom up, and 3 to 5 on the right, from the
// top down, so that point n and point 3 + n face each other across the middle.
using BossRoute = std::array<Point, 6>;
BossRoute bossRoutePoints(Size boss, Size sea);

// One crossing of the boss. The count is that of crossings started, this one included; odd ones go to the right.
struct BossCrossing {
    int from;
    int to;
    bool rightward;
};
BossCrossing bossCrossing(int count, int lane);

// The short games that interrupt fishing. The battle layer drives the boss, aim and crazy-shot modes; the siren
// game is only set up here, and run by the HUD.
class SmallGame : public Singleton<SmallGame> {
public:
    // The siren game's play coins.
    static constexpr int kSirenStake = 100000;
    // In the crazy shot fish come twice as often.
    static constexpr float kCrazySpawnFactor = 0.5f;

    static SmallGame* getInstance() { return instance(); }

    // A running mode is wound up first, as at its own end; a crazy shot called for in one starts it again. The siren
    // game runs to its own end: a mode called for meanwhile is not started (the special-mode timer holds its draw
    // until then, so this only lets a kind-24 catch go).
    void initWithMode(GameLayer* layer, GameMode newMode);
    void update(float dt);
    // Forgets the running mode when its battle is torn down.
    void reset();
    // Ends the siren game as far as the coins go: the real balance comes back and saving resumes.
    void returnRealCoins();

    GameMode getGameMode() const { return mode; }
    void setGameMode(GameMode newMode) { mode = newMode; }
    // A mode that `update` drives is running.
    bool isActive() const { return active; }
    // The usual spawners must stay off.
    bool holdsSpawners() const { return mode == GameMode_Boss || mode == GameMode_Aim; }
    // The aim mode's quick schools have begun.
    bool areSchoolsScheduled() const { return schoolsScheduled; }
    fish* getBoss() const { return boss; }
    // The reticle, which is the only part of the boss that can be hit.
    Node* getBossHitNode() const { return bossHitNode; }

    void changeRoute();
    void fishAppear();
    void fishAccelerateSwim(float intervalFactor, float animationSpeed);
    void resumefishSwim();

private:
    struct ModeRun;
    static const ModeRun* runOf(GameMode mode);

    void runFor(int seconds);
    void showClock(int seconds);
    bool waitsForEmptySea(float dt);
    void countDown(float dt);
    void endRunning();
    // Back to no mode, with every field as it started.
    void forget() { *this = {}; }

    void startBoss();
    void stepBoss();
    void endBoss();
    void cross(const BossCrossing& crossing, float wait);
    void rewardBoss();

    void startAim();
    void stepAim();
    void endAim();

    void startCrazyShot();
    void stepCrazyShot();
    void endCrazyShot();
    void abandonCrazyShot();

    void startSiren();
    void abandonSiren();

    void showBanner(const char* picture);

    GameMode mode = GameMode_None;
    WeakPtr<GameLayer> battleLayer;
    bool active = false;
    bool countdownStarted = false;
    bool schoolsScheduled = false;
    // Seconds waited for the sea to empty, toward the next whole second, and left of the mode.
    float m_defaultTime = 0;
    float secondCounter = 0;
    int remaining = 0;

    WeakPtr<fish> boss;
    WeakPtr<Node> bossHitNode;
    WeakPtr<ProgressTimer> healthBar;
    BossRoute routePoints{};
    int routeChanges = 0;
};

}  // namespace tide7

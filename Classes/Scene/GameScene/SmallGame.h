#pragma once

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

// The short games that interrupt fishing. The battle layer drives the boss, aim and crazy-shot modes; the siren
// game is only set up here, and run by the HUD.
class SmallGame : public Singleton<SmallGame> {
public:
    // The siren game's play coins.
    static constexpr int kSirenStake = 100000;

    static SmallGame* getInstance() { return instance(); }

    // A running mode is wound up first, except the siren game: nothing starts until that has ended.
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
    fish* getBoss() const { return boss; }
    // The reticle, which is the only part of the boss that can be hit.
    Node* getBossHitNode() const { return bossHitNode; }

    void changeRoute();
    void fishAppear();
    void fishAccelerateSwim(float intervalFactor, float animationSpeed);
    void resumefishSwim();

private:
    void startCountdown(int seconds);
    bool waitsForEmptySea(float dt);
    void countDown(float dt);
    void windUp();

    void startBoss();
    void crossSea(int lane, float wait);
    void rewardBoss();
    void startAim();
    void startCrazyShot();
    void startSiren();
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
    int routeChanges = 0;
};

}  // namespace tide7

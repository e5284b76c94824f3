#pragma once

#include <list>
#include <vector>

#include "engine/scene/Layer.h"
#include "objects/fish.h"
#include "util/MessageQueue.h"

namespace tide7 {

class Bullet;

// The playing field of a battle. It fills the sea, runs the waves and the timer of the special modes, turns
// touches into shots and decides what the shots hit.
class GameLayer : public Layer {
public:
    // Linked lists, so that a walk survives the companions that a catch appends.
    using FishList = std::list<RefPtr<fish>>;
    using BulletList = std::list<RefPtr<Bullet>>;

    static constexpr float kNormalSpawnSeconds = 2.23f;
    static constexpr float kSchoolSpawnSeconds = 3.5f;
    // In the game node, above everything else.
    static constexpr int kZBanner = 1004;

    static inline MessageQueue* const msgQueue = queues::battle;
    // Holds the fire until the next touch.
    static inline bool isPauseFire = true;
    // Never destroyed, so that nothing is released while the process exits. The fish are in spawn order.
    static inline FishList& s_fishList = *new FishList;
    // Shells and nets, laser beams, and lightning bolts.
    static inline BulletList& s_bulletList = *new BulletList;
    static inline BulletList& s_propBulletList = *new BulletList;
    static inline BulletList& bullets = *new BulletList;

    static GameLayer* create();

    bool init() override;
    void onExit() override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    // Spawning.
    void addAllFish();
    // The two spawners at their usual intervals times the factor.
    void scheduleSpawners(float intervalFactor = 1);
    void unscheduleSpawners();
    // When a prop lets go of the spawners: none during a wave or the boss mode, only schools in the aim mode, and the
    // crazy shot's quicker pace during it.
    void resumeSpawners();
    // The bait's pace, whatever held them before: the bait brings fish into a wave and into every mode.
    void hurrySpawners(float intervalFactor);
    // False while a wave, the clock or the boss or aim mode holds them, whose ends start them again; the bait
    // brings them back for its time.
    bool spawnersRun() const { return isScheduled(&GameLayer::addFishNormal); }
    void addFishNormal() { initFishByList(SpawnKind_Normal); }
    void addFishStock() { initFishByList(SpawnKind_School); }
    void addFishTeach(int id) { initFishByList(SpawnKind_Teach, id); }
    // Only the tutorial's groups are chosen by `id`; the others are drawn.
    void initFishByList(SpawnKind kind, int id = 0);
    // At a random depth among the scenery.
    void addToSea(fish* newcomer);
    void fishRunAway();
    static void resetFishSwimAc(bool pause);
    static void clearList();

    // Waves.
    void waveCome();
    void addWave();
    void addWorldBattleInfo();

    // The arrows that point at a prop which would pay off now.
    void arrowAppear();
    void arrowAppear(int kind);

    static void addBulletByMsg(msgType_ type, Point point);

    // Every step.
    void handleMsg(float dt);
    void upBullet();
    void upAddWave(float dt);
    void laserCollisionUpdate();

    // The 960 x 640 parent of everything in the sea.
    WeakPtr<Node> gameNode;
    // Where the cannon aims, in the game node.
    Point touchPoint;
    // Seconds of play toward the next wave and the next special mode.
    float waveTimer = 0;
    float specialTimer = 0;
    // A touch has begun since the fire tick last ran. A quick click begins and ends within one step, and still fires.
    bool touchUnseen = false;

protected:
    ~GameLayer() override;

private:
    // An uncaught fish and its bounding box, worked out once a step for all shells.
    struct Target {
        Rect box;
        fish* swimmer;
    };

    // Fish swim between the pieces of scenery.
    static constexpr int kOccluderZStep = 10;
    static constexpr int kLowestFishZ = 5;
    static constexpr int kArrowBigFish = 1;
    static constexpr int kArrowWave = 4;

    static void endBattle();
    void addScenery();
    bool isBehindScenery(const fish* swimmer) const;
    void joinGroup(fish* newcomer, SpawnKind kind, int index, int groupSize);

    void tickSpecialModes(float dt);
    void startWave();
    void tickWave(float dt);
    void tickPenalty(float dt);
    void tickArrows(float dt);

    void handle(const Message& message);
    void fireProp(Node* parent, const Message& message);
    void fireLaser(const Message& message);
    void showCoinsWon(const Message& message);

    void resolveShells();
    fish* findTouchedFish(Bullet* shell) const;
    void burst(Bullet* shell);
    static void castNet(Bullet* net);
    void resolveLightning();
    void strikeWith(Bullet* bolt);
    void resolveBossHits();

    // The layer to which the static lists belong. One that was replaced may linger to the end of the step.
    static inline GameLayer* s_current = nullptr;
    // The shuffle bags of the groups of single fish, schools and waves.
    static inline std::vector<int> s_arrList;
    static inline std::vector<int> s_arrListSheet;
    static inline std::vector<int> s_arrListWave;

    // The topmost first.
    std::vector<RefPtr<Node>> occluders;
    std::vector<Target> targets;
    // Bouncing shells that have hit the boss and are still over its reticle.
    std::vector<WeakPtr<Bullet>> bouncersOnBoss;

    WeakPtr<Node> waveBanner;
    float waveElapsed = 0;
    bool waveSpawned = false;
    bool offerPosted = false;

    std::vector<int> enabledModes;
    bool specialArmed = false;
    int specialThreshold = 0;
    int specialCount = 0;

    float penaltyTimer = 0;
    float arrowTimer = 0;
};

}  // namespace tide7

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "objects/Path.h"
#include "util/GameTypes.h"

namespace tide7 {

class Bullet;
class FishBomb;
class FishBubble;
struct pathSetInfo;

enum fishSwimStatus : int {
    fishSwimStatus_Swim = 1,
    fishSwimStatus_Catch,
    fishSwimStatus_Expansion,
    fishSwimStatus_ExpansionSwim,
    fishSwimStatus_Indent,
};

// Which of the route files a group comes from.
enum SpawnKind : int { SpawnKind_Normal = 0, SpawnKind_School, SpawnKind_Wave, SpawnKind_Teach };

// One creature of the sea. It swims a route, may carry a bubble or a bomb, and goes back to `FishFactory`
// when it has left the screen or been caught.
class fish : public Sprite {
public:
    // Already on its route, but without a parent. Null when neither its kind nor one like it is in play.
    static fish* createFishFromData(const pathSetInfo& record, int spawnKind);
    // Whether the last record found a kind that the player has selected.
    static inline bool s_isSelected = false;

    // Gives the whole state of a new fish, whatever this one was before.
    void initWithType(FishType kind);
    // Null when the kind has no such frames.
    Action* createAnimate(fishSwimStatus status, const std::string& prefix, float delay, bool reversed = false) const;
    void setFishBombPos(bool mirrored);

    // Swimming.
    void go();
    void pauseSwim(bool pause);
    void pauseMove(float seconds);
    void resumeMove() { pauseSwim(false); }
    // Sets the pace of the route, except in a special act, and of the fins.
    void hurry(float routeSpeed, float animationSpeed);
    void speedUp();
    void resumeSpeed();
    // While the fish is paused, the speed at which it will go on.
    float getRouteSpeed() const;

    // Being shot at.
    void catchState(Bullet* bullet);
    void onlyCatchedFish(Bullet* bullet);
    void flee(const Bullet* bullet);
    void playBeHitAction();
    void playSpecialAct();
    void struggle();
    void dropProp();
    // Companions, which appear on either side and swim on to where this fish was going.
    void copyFish(FishType kind, int count, float scale, Point offset);

    // Leaving the sea.
    void removeSelf() { destroy(); }
    void destroy();

    FishType getFishType() const { return type; }
    // 1 swims to the left, -1 to the right.
    int getFishFaceTo() const { return life.facing; }
    Point getAnchor() const;
    Size getColliconSize() const;
    const Path* getPath() const { return life.path ? &*life.path : nullptr; }
    int getScore() const { return life.score; }
    void setScore(int score) { life.score = score; }
    FishBubble* getBubble() const { return life.bubble; }
    FishBomb* getFishBomb() const { return life.bomb; }
    void setFishBomb(FishBomb* bomb);
    int getBlood() const { return life.blood; }
    void setBlood(int blood) { life.blood = blood; }
    bool gethasCheckedColl() const { return life.collided; }
    void sethasCheckedColl(bool collided) { life.collided = collided; }
    bool getIsFlockFish() const { return life.inSchool; }
    void setIsFlockFish(bool inSchool) { life.inSchool = inSchool; }
    int getFishid() const { return life.indexInSchool; }
    void setFishid(int index) { life.indexInSchool = index; }
    int getFishCount() const { return life.schoolSize; }
    void setFishCount(int count) { life.schoolSize = count; }
    bool getIsInWaves() const { return life.inWave; }
    void setIsInWaves(bool inWave) { life.inWave = inWave; }
    bool getIsBeLighning() const { return life.struck; }
    bool getisFleefish() const { return life.fleeing; }
    bool getIsCatched() const { return life.caught; }
    bool getIsCopy() const { return life.copy; }
    bool getIsPause() const { return life.paused; }
    bool getIsRunSpecialAct() const { return life.inSpecialAct; }

private:
    // What a fish gathers between entering the sea and leaving it.
    struct Life {
        std::optional<Path> path;
        WeakPtr<FishBubble> bubble;
        WeakPtr<FishBomb> bomb;
        int facing = 1;
        int score = 0;
        int blood = 0;
        int indexInSchool = 0;
        int schoolSize = 0;
        float speedFactor = 1;
        float savedRouteSpeed = 1;
        bool inSchool = false;
        bool inWave = false;
        bool copy = false;
        bool paused = false;
        bool fleeing = false;
        bool expanded = false;
        bool inSpecialAct = false;
        // A shot that passes through fish has netted this one and not left it yet.
        bool collided = false;
        bool struck = false;
        bool caught = false;
    };

    static constexpr int kTagSlowing = 87;
    static constexpr int kTagRoute = 100;
    static constexpr int kTagSwim = 110;

    Action* swimAnimate(fishSwimStatus status = fishSwimStatus_Swim, bool reversed = false) const;
    void startRoute(float wait, float speed);
    void setRouteSpeed(float speed);
    void pickUpItem();
    void carryBubble(int kind, float lift);
    void carryBomb(BulletType kind);
    void mirrorItems();
    void expand();
    void drawIn();
    void speedInterval();
    void resumeFromSpecialAct();

    double catchOdds(const Bullet* bullet) const;
    void beCaught(Bullet* bullet);
    void beMissed(const Bullet* bullet);
    void callCompanions();
    void showLightningMark();
    void setOffBomb();

    FishType type{};
    std::string framePrefix;
    Life life;
};

}  // namespace tide7

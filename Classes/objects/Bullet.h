#pragma once

#include "engine/render/Sprite.h"
#include "util/GameTypes.h"

namespace tide7 {

class fish;
class ParticleSystem;

// Every projectile of the battle: shells, special shots, bombs, the pet's shock wave, and the base of the prop
// weapons. It flies straight, and the battle layer tells it when it has touched a fish.
class Bullet : public Sprite {
public:
    // Plus the bounces left.
    static constexpr int kTagFlight = 108;
    // The fuse of a thrown bomb.
    static constexpr int kTagFuse = 10;
    // In the game node.
    static constexpr int kZ = 100;

    // `from` and `to` are in the node's space. Kind 2 is a pair of shells.
    static void addNormal(Node* node, Point from, Point to, int kind, int bounces);
    static void addSpreadBullet(Node* node, Point from, Point to, BulletType kind);
    // A prop's shot is over: asks the HUD for the usual cannon.
    static void changeCannon();
    static void setPrepare() { s_isPrepare = false; }
    static void setUnprepare() { s_isPrepare = true; }

    void initWithType(BulletType kind);

    // What the prop weapons do.
    virtual void useProp(Node* /*node*/, Point /*from*/, Point /*to*/) {}
    virtual void fireLighning(Node* /*node*/, Point /*from*/, Point /*to*/) {}
    virtual void equipProp(Node* /*node*/, Point /*point*/) {}
    virtual void genLightning(Node* /*node*/, fish* /*first*/, fish* /*second*/) {}

    // Takes the course from one point towards another, to be flown for `distance`.
    void aim(Point from, Point to, float distance);
    void launch();
    void launchTorpedo(Point to);
    // Turns back at the edge of the screen.
    void reflect();
    // Glances off a fish, or opens the net when no bounce is left.
    void bouncy();
    void bomb(Node* node);
    void openNet();
    // The blast of the pet's thrown bomb.
    void bombExplode();
    // Reports the catch, and leaves the battle's lists and the scene.
    void remove();
    // The same without a report.
    void removeLighning();
    bool isInScreen() const;

    BulletType getType() const { return type; }
    Point getEndPos() const { return endPos; }
    float getMoveAngle() const { return moveAngle; }
    float getRadius() const { return radius; }
    int getDirection() const { return direction; }
    bool getIsRight() const { return isRight; }
    float getSpeed() const { return speed; }
    int getScore() const { return score; }
    bool getIsHit() const { return isHit; }
    void setIsHit(bool hit) { isHit = hit; }
    bool getisCatched() const { return isCatched; }
    void setisCatched(bool caught) { isCatched = caught; }
    bool getIsOpenNet() const { return isOpenNet; }
    void setIsOpenNet(bool open) { isOpenNet = open; }
    int getCatchThisTime() const { return catchThisTime; }
    void setCatchThisTime(int coins) { catchThisTime = coins; }
    int getoneNetCatchCount() const { return oneNetCatchCount; }
    void setoneNetCatchCount(int count) { oneNetCatchCount = count; }
    int getBouncyNums() const { return bouncyNums; }
    void setBouncyNums(int bounces);
    // Stays true after the last bounce has been used.
    bool getCanBouncy() const { return canBouncy; }
    // Set for a moment after a reflection, so that one edge turns the bullet once.
    bool getHasCheckReflect() const { return hasCheckReflect; }
    void setHasCheckReflect(bool reflected = false) { hasCheckReflect = reflected; }

    // A torpedo is being armed or is flying: touches only move the aim.
    static inline bool s_isPrepare = false;
    static inline bool s_isTorpedoBomb = false;

protected:
    // The frames that a charge or a beam loops.
    static constexpr int kTagFrames = 101;

    // From the bottom middle of the node to beyond its far corners.
    static float flightDistance(const Node* node);

private:
    // `heading` is in degrees clockwise from straight up.
    static void fire(Node* node, int kind, Point from, float heading, float sideways, int bounces);

    bool piercesFish() const { return type == BulletType_SpePuncture || type == BulletType_ShockWave; }
    bool endsOnHit() const { return !piercesFish() && bouncyNums <= 0; }
    void showPicture();
    void addTrail();
    void faceCourse();
    Point flightVector() const;
    void fly();
    void stopFlight();
    void spreadNet();
    void torpedoBlast();
    // Catches every fish under the blast and tells the HUD the sum.
    void catchInBlast(float source);
    void reportCatch() const;

    BulletType type = BulletType_Level01;
    Point endPos;
    // The course: radians above the horizontal, and 1 to the right or -1 to the left.
    float moveAngle = 0;
    int direction = 1;
    float radius = 0;
    bool isRight = false;
    // Seconds a flight; for the thrown bomb, points a second.
    float speed = 0;
    int score = 0;
    // The picture set of shell and net, and the net's frames.
    int bombid = 1;
    int bombFrameCount = 0;
    bool isHit = false;
    bool isCatched = false;
    bool isOpenNet = false;
    // Coins caught since they were last reported, and fish caught in all.
    int catchThisTime = 0;
    int oneNetCatchCount = 0;
    int bouncyNums = 0;
    bool canBouncy = false;
    bool hasCheckReflect = false;
    WeakPtr<ParticleSystem> trailParticle;
    WeakPtr<ParticleSystem> blastParticle;
};

}  // namespace tide7

#pragma once

#include <functional>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "util/GameTypes.h"
#include "util/Message.h"

namespace tide7 {

// The player's gun. It turns, recoils, launches and charges the shots, and changes between the normal cannon,
// the prop weapons and the special cannons.
class Cannon : public Sprite {
public:
    // A battle's cannon, which becomes `s_cannon`.
    static Cannon* getCannon(int level);

    explicit Cannon(int level);
    void initObj(std::string_view frameName);

    // One attempt to fire. `node` takes the projectiles; `aim` is in the game node's space.
    static void launchBullet(Node* node, Point aim, int level);
    static bool isPrepareUnFinish() { return s_iscannonPrepare; }
    static void prepareFinish() { s_iscannonPrepare = false; }
    static void prepareUnFinish() { s_iscannonPrepare = true; }
    bool isCanFireByAngle() const;
    void playFire();
    // The end of the recoil: charges the shot, or tells why there was none.
    void fireBomb();

    // Levels.
    void changeToLevel(int level);
    using Sprite::add;
    void add();
    void sub();
    // Down to the highest level that the coins cover.
    void subOnce();
    // Takes cost and interval from a row of the tuning tables.
    void resetInverlTime(int row);

    // Weapons. `node` is the cannon's parent. Each switch puts away a prop weapon that is still in hand.
    void weaponSwitch(Node* node);
    void handoffTorpedo(Node* node);
    void handoffLighning(Node* node);
    void handoffLaser(Node* node);
    // Any of the special cannons, or the bomb cannon; other types are ignored.
    void handoffSpecial(Node* node, CannonType_ special);
    void handoffSpeLighning(Node* node) { handoffSpecial(node, CannonType_SpeLightning); }
    void handoffSpeSpread(Node* node, int = 0, int = 0) { handoffSpecial(node, CannonType_SpeSpread); }
    void handoffSpeBouncy(Node* node) { handoffSpecial(node, CannonType_SpeBouncy); }
    void handoffSpeLucky(Node* node) { handoffSpecial(node, CannonType_SpeLucky); }
    void handoffSpePuncture(Node* node) { handoffSpecial(node, CannonType_SpePuncture); }
    void handoffBombCannon(Node* node) { handoffSpecial(node, CannonType_BombCannon); }

    void playSeaGodBuff(Node* node);
    // The sea god's aura; null before `playSeaGodBuff`.
    Sprite* getAura() const { return aura; }

    CannonType_ getType() const { return type; }
    void setType(CannonType_ value) { type = value; }
    int getScore() const { return score; }
    void setScore(int coins) { score = coins; }
    float getIntervalLanch() const { return intervalLanch; }
    void setIntervalLanch(float seconds) { intervalLanch = seconds; }

    static inline WeakPtr<Cannon> s_cannon;
    // The last aim: degrees clockwise from straight up, and the point in the space of the cannon's parent.
    static inline float s_rotation = 0;
    static inline Point s_firePos;
    // No shot is fired while this is set.
    static inline bool s_iscannonPrepare = false;
    // A torpedo, lightning or laser is being armed or is armed.
    static inline bool s_isEquipProp = false;
    // A timed buff runs. The HUD keeps this one.
    static inline bool s_isEquipBuffProp = false;
    static inline WeakPtr<Sprite> s_bombFrame, s_weaponSwitch;
    static inline WeakPtr<Label> s_ttfScore;

protected:
    ~Cannon() override;

private:
    // Firing.
    bool tryLaunch(Node* node, Point aim, int level);
    bool holdsProp() const { return type >= CannonType_Torpedo && type <= CannonType_Laser; }
    void launchProjectile(Node* node, Point from, Point to, int level);
    bool canAffordShot() const;
    void failShot();
    void playMuzzleFlash();
    static void clearFire();

    // Switching.
    void stepLevel(int step);
    void selectLevel(int level);
    void showCost();
    void putAwayProp();
    void beginPropSwitch(Node* node, msgType_ prop);
    // Shrinks, runs `change`, grows back and runs `done`.
    void morph(std::function<void()> change, std::function<void()> done);
    void become(CannonType_ newType, std::string_view frameName);
    void becomeReady(CannonType_ newType, std::string_view frameName, msgType_ state);
    void placeFittings();
    void changeTexture();
    void changeLighning();
    void prepareLighning();
    static void openLighning();
    void changeLaser();
    void prepareLaser();
    static void openLaser();
    static void clearWeaponSwitch();

    // The wait after a shot. Only the newest may open the latch: two at once would fire twice as often.
    static constexpr int kTagInterval = 4;

    WeakPtr<Sprite> aura;
    float intervalLanch = 0;
    // Coins a shot.
    int score = 0;
    CannonType_ type = CannonType_Normal;
    // The prop weapon in hand, until it is fired.
    msgType_ unfiredProp = msgType_None;
};

}  // namespace tide7

// The cannon's levels and weapons, and the changes between them.
#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "objects/Cannon.h"
#include "objects/Lightning.h"
#include "objects/PropLaser.h"
#include "objects/PropLightning.h"
#include "objects/PropYuLei.h"
#include "util/DBTools.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/MessageQueue.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

// The actions of a switch, which the next switch stops.
constexpr int kTagMorph = 1;
constexpr int kTagArming = 2;
// putAwayProp() does not stop this one, so a glide still reaches its home after a change of
// weapon. handoffLighning() stops it before it starts another.
constexpr int kTagGlide = 3;

constexpr int kAuraZ = -1;
constexpr int kSwitchFlashZ = 1000;
constexpr int kCostZ = 1001;
// On the richest grounds a shot costs five digits.
constexpr float kCostPlateWidth = 44;
constexpr float kArmingSeconds = 2;

// handoffSpecial() looks a row up by `type` and ignores a kind that has none. `state` becomes the
// current weapon and is the value that is saved.
struct SpecialCannon {
    CannonType_ type;
    msgType_ state;
    // The row of its cost and interval.
    BulletType row;
    const char* frame;
    bool showsCost = false;
};

constexpr SpecialCannon kSpecials[] = {
    {CannonType_SpeLightning, msgType_SpeLightning, BulletType_SpeLightning, "speCannon_001.png"},
    {CannonType_SpeSpread, msgType_SpeSpread, BulletType_SpeSpread, "speCannon_002.png"},
    {CannonType_SpeBouncy, msgType_SpeBouncy, BulletType_SpeBouncy, "speCannon_003.png"},
    {CannonType_SpeLucky, msgType_SpeLucky, BulletType_SpeLucky, "speCannon_004.png"},
    {CannonType_SpePuncture, msgType_SpePuncture, BulletType_SpePuncture, "speCannon_005.png"},
    {CannonType_BombCannon, msgType_Bomb, BulletType_Bomb, "speCannon_005.png", true},
};

// Level 3 gives "cannon003.png", or "luckly003.png" while luckyCannonState is above 0.
std::string frameOfLevel(int level) {
    return format("%s%03d.png", player().luckyCannonState > 0 ? "luckly" : "cannon", level);
}

// Rows count from 1 and the table from 0, so row 1 reads entry 0 and a row of 0 must never get
// here.
int costOfRow(int row) {
    return Global::cannonScoreSet[row - 1] * global().coinMultiple;
}

// The level may come from a damaged save.
int soundLevel(int level) {
    return std::clamp(level, 1, kMaxCannonLevel);
}

// Keeps the live weapon and the stored one in step. Code that sets only currentProp leaves the
// stored weapon as it was.
void saveWeapon(msgType_ state) {
    global().currentProp = state;
    DBTools::saveToDB(DB_ID_CUR_WEAPON, state);
}

}  // namespace

Cannon* Cannon::getCannon(int level) {
    // Nothing of the last battle's weapons carries over.
    s_iscannonPrepare = s_isEquipProp = Bullet::s_isPrepare = false;
    Lightning::poses.clear();
    s_cannon = make<Cannon>(soundLevel(level));
    // The constructor has just put the clamped level into player(), so the picture has to be
    // chosen after it, from there and not from the argument.
    s_cannon->initObj(frameOfLevel(player().cannonLevel));
    return s_cannon;
}

Cannon::Cannon(int level) {
    player().cannonLevel = level;
    resetInverlTime(level);
}

Cannon::~Cannon() {
    if (type == CannonType_Laser) audio::stopEffect(global().laserLoopEffect);
}

void Cannon::initObj(std::string_view frameName) {
    setAnchor({0.5f, 0.4f});
    const TextStyle style{.size = 22, .color = {0, 55, 158}, .shadow = {0, -2}, .fitWidth = kCostPlateWidth};
    s_ttfScore = add(Label::create(toString(score), style), kCostZ);
    setFrameName(frameName);
    placeFittings();
}

// The barrels differ in length.
void Cannon::placeFittings() {
    place(s_ttfScore.get()).centered(0, -18);
    place(aura.get()).centered();
}

void Cannon::playSeaGodBuff(Node* /*node*/) {
    aura = add(Sprite::createWithFrameName("Seagod_001.png"), kAuraZ)
               .centered()
               .run(delay(0.1f), GameTools::createAnimate("Seagod_", 8, 0.1f))
               .run(forever(fadeTo(0.5f, 150), fadeTo(0.5f, 255)));
}

void Cannon::resetInverlTime(int row) {
    // A snapshot: it uses the coinMultiple of this moment, so a new multiple needs another call
    // before the cost follows it.
    score = costOfRow(row);
    intervalLanch = Global::cannonPrepareSet[row - 1];
}

void Cannon::showCost() {
    s_ttfScore->setVisible(true);
    s_ttfScore->setText(toString(score));
}

void Cannon::changeToLevel(int level) {
    putAwayProp();
    // The change holds the latch to its end: the wait of an earlier shot must not open it sooner.
    stopActionByTag(kTagInterval);
    prepareUnFinish();
    // The level changes at once but the picture 0.2 s later, when changeTexture() reads this
    // field. The latch stays closed until morph() ends, 0.5 s after the start.
    player().cannonLevel = soundLevel(level);
    morph([this] { changeTexture(); }, prepareFinish);
    resetInverlTime(player().cannonLevel);
    showCost();
}

void Cannon::add() {
    stepLevel(1);
}

void Cannon::sub() {
    stepLevel(-1);
}

// The levels are a ring, with the remembered special cannon between the highest and the lowest.
void Cannon::stepLevel(int step) {
    constexpr float kSpreadParameter = 500;
    if (holdsProp()) return;
    const int level = player().cannonLevel;
    const int highest = player().unlockedCannon;
    // With 5 levels open and a special cannon remembered, a step up from 5 asks for the special,
    // and the next step up gives 1. Going down, 1 leads to the special and then to 5. With none
    // remembered, 5 and 1 are neighbours.
    const int wrapped = step > 0 ? 1 : highest;
    if (type != CannonType_Normal) return selectLevel(wrapped);

    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    if (step > 0 ? level < highest : level > 1) return selectLevel(level + step);
    if (global().speCannonKind == CannonType_Normal) return selectLevel(wrapped);
    // The HUD is only asked for the special cannon here; its kind travels as x. The normal level
    // is saved unchanged.
    queues::hud->post(msgType_SpecialCannon).setX(static_cast<float>(global().speCannonKind)).setY(kSpreadParameter);
    DBTools::saveToDB(DB_ID_CANNON_LEVEL, level);
}

// May drop several levels: it stops at the first one that the gold covers. If levels 3 and 2 cost
// 30 and 20, 25 gold leads from 3 to 2. Level 1 is the floor even when the gold does not cover it.
void Cannon::subOnce() {
    int level = player().cannonLevel;
    if (level == 1) return;
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    while (level > 1 && player().goldCount < costOfRow(level)) --level;
    selectLevel(level);
}

void Cannon::selectLevel(int level) {
    changeToLevel(level);
    // Saves the player's level and not the argument, because changeToLevel() may have clamped it.
    DBTools::saveToDB(DB_ID_CANNON_LEVEL, player().cannonLevel);
}

// Shrinks for 0.2 s, calls `change` at the smallest size, grows back for 0.3 s and calls `done`.
// One tag covers the whole sequence, so stopping it also cancels whichever callbacks have not run
// yet, and may leave the cannon small until something sets its scale.
void Cannon::morph(std::function<void()> change, std::function<void()> done) {
    run(tagged(kTagMorph, sequence(scaleTo(0.2f, 0.2f), std::move(change), scaleTo(0.3f, 1), std::move(done))));
}

void Cannon::become(CannonType_ newType, std::string_view frameName) {
    type = newType;
    setFrameName(frameName);
    // Has to follow the new picture, since the fittings are centred on the cannon's current size.
    placeFittings();
    if (type != CannonType_Normal) setRotation(0);
}

void Cannon::becomeReady(CannonType_ newType, std::string_view frameName, msgType_ state) {
    become(newType, frameName);
    Bullet::s_isPrepare = global().laserFiring = global().lightningFired = false;
    saveWeapon(state);
}

void Cannon::changeTexture() {
    becomeReady(CannonType_Normal, frameOfLevel(player().cannonLevel), msgType_NormalCannon);
}

void Cannon::weaponSwitch(Node* node) {
    clearFire();
    clearWeaponSwitch();
    // Hangs on `node` and not on the cannon, so morph() does not scale it.
    s_weaponSwitch = node->add(Sprite::createWithFrameName("WeaponSwitch001.png"), kSwitchFlashZ)
                         .at(position())
                         .run(GameTools::createAnimate("WeaponSwitch", 7, 0.1f), removeSelf());
}

void Cannon::clearWeaponSwitch() {
    if (s_weaponSwitch) s_weaponSwitch->removeFromParent();
}

// A torpedo or lightning that was never fired goes back among the pick-ups. The laser's energy is still in its bar.
void Cannon::putAwayProp() {
    stopActionByTag(kTagMorph);
    // A pending arming step would otherwise make its weapon current after it has been put away.
    stopActionByTag(kTagArming);
    // Read and cleared in one step, so a second call does not hand the same prop back twice.
    const msgType_ unfired = std::exchange(unfiredProp, msgType_None);
    if (unfired == msgType_Torpedo || unfired == msgType_Lightning) queues::hudPickUps->post(unfired);
    // `type` must still name the old weapon here, so callers change it only after this method.
    if (type == CannonType_Laser) PropLaser::disarm();
    PropYuLei::purge();
    PropLightning::purge();
    s_isEquipProp = Bullet::s_isPrepare = global().lightningFired = false;
}

void Cannon::beginPropSwitch(Node* node, msgType_ prop) {
    putAwayProp();
    // Must come after putAwayProp(), which would otherwise post the new prop straight back to the
    // pick-ups. The flag below is cleared there too.
    unfiredProp = prop;
    s_isEquipProp = true;
    // Nothing can be fired until the prop is armed.
    global().currentProp = msgType_None;
    weaponSwitch(node);
    s_ttfScore->setText("");
}

void Cannon::handoffTorpedo(Node* node) {
    beginPropSwitch(node, msgType_Torpedo);
    // The torpedo has no arming wait: this replaces the msgType_None of beginPropSwitch() at once.
    saveWeapon(msgType_Torpedo);
    type = CannonType_Torpedo;
    setPicture(art::kBullets.path("torpedoDown.png"));
    // No morph follows to restore the scale, and the one just stopped may have left the cannon
    // small.
    place(this).rotation(0).scale(1);
    placeFittings();
    PropYuLei::instance()->equipProp(node, position());
}

void Cannon::handoffLighning(Node* node) {
    // No current weapon means that an earlier prop is still arming, so the request is dropped.
    if (global().currentProp == msgType_None) return;
    GameMusic::playEffect(MUSIC_EFT_ID_LIGHTNING_LAUNCH);
    beginPropSwitch(node, msgType_Lightning);
    // The 2 s outlast both the morph (0.5 s) and the glide (1.5 s), so the weapon becomes current
    // only when the cannon is back in place.
    run(tagged(kTagArming, sequence(delay(kArmingSeconds), openLighning)));

    const Point home = node->center() - Point(0, height() / 10);
    stopActionByTag(kTagGlide);
    setY(y() - height() / 2);
    // A recoil that is under way would otherwise leave the cannon a little off its place.
    run(tagged(kTagGlide, sequence(moveTo(1.5f, home), [this, home] { setPosition(home); })));
    morph([this] { changeLighning(); }, [this] { prepareLighning(); });
}

void Cannon::changeLighning() {
    become(CannonType_Lightning, "lightning001.png");
}

void Cannon::prepareLighning() {
    PropLightning::instance()->equipProp(this, position());
}

void Cannon::openLighning() {
    saveWeapon(msgType_Lightning);
}

void Cannon::handoffLaser(Node* node) {
    if (global().currentProp == msgType_None) return;
    beginPropSwitch(node, msgType_Laser);
    GameMusic::playEffect(MUSIC_EFT_ID_LASER_LAUNCH);
    global().laserLoopEffect = GameMusic::playEffect(MUSIC_EFT_ID_LASER_WAITING, true);
    run(tagged(kTagArming, sequence(delay(kArmingSeconds), openLaser)));
    // Sets the type at once instead of at the morph's midpoint. If the switch is cut short before
    // then, putAwayProp() still disarms the laser and the destructor still stops its loop.
    changeLaser();
    morph([this] { changeLaser(); }, [this] { prepareLaser(); });
}

void Cannon::changeLaser() {
    become(CannonType_Laser, "laster001.png");
}

void Cannon::prepareLaser() {
    PropLaser::instance()->equipProp(this, position());
}

void Cannon::openLaser() {
    // Not saved, unlike the lightning: the stored weapon stays what it was before the laser.
    global().currentProp = msgType_Laser;
}

void Cannon::handoffSpecial(Node* node, CannonType_ special) {
    const SpecialCannon* found = std::ranges::find(kSpecials, special, &SpecialCannon::type);
    // Leaves before anything is put away, so an unknown kind keeps the present weapon.
    if (found == std::end(kSpecials)) return;
    putAwayProp();
    // Current from the start, while the picture, the type and the saved weapon follow 0.2 s later
    // in becomeReady().
    global().currentProp = found->state;
    GameMusic::playEffect(MUSIC_EFT_ID_LIGHTNING_LAUNCH);
    weaponSwitch(node);
    resetInverlTime(found->row);
    showCost();
    // Has to come after showCost(), which makes the label visible.
    s_ttfScore->setVisible(found->showsCost);
    // A shot fired during the switch keeps its own wait.
    morph([this, found] { becomeReady(found->type, found->frame, found->state); },
          [this] {
              if (!actionByTag(kTagInterval)) prepareFinish();
          });
}

}  // namespace tide7

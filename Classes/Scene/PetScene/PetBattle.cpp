/*
 * Runs a pet's figure in the battle: its endless loop of animations, its bubbles and its skills.
 * autoPetAction() starts the loop with a quiet wait; nextPetAction() then draws a status, plays
 * its motion and, through a delayed stopPetMove(), comes round again. Active skills leave as
 * messages on the HUD's queue, while the bomb and the shock wave go straight into the battle's
 * gameNode.
 */
#include <array>

#include "Scene/GameScene/GameLayer.h"
#include "Scene/GameScene/SmallGame.h"
#include "Scene/PetScene/Pet.h"
#include "engine/scene/Director.h"
#include "objects/BulletFactory.h"
#include "objects/ParticleFactory.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/LayoutBuilderUtil.h"
#include "util/MessageQueue.h"
#include "util/RandomValue.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr Pictures kExpressionPictures{"images/Scene/GameScene/petExpression/"};

struct Expression {
    const char* picture;
    Point inBubble;
};

// By `PetExpressionType` - 1.
constexpr std::array<Expression, 9> petExpressionImagePaths{{
    {"smile.png", {75, 65}},
    {"thumbUp.png", {75, 65}},
    {"sweat.png", {75, 65}},
    {"blackFace.png", {75, 65}},
    {"coffee.png", {75, 63}},
    {"sun.png", {73, 63}},
    {"eat.png", {75, 65}},
    {"friedEgg.png", {75, 65}},
    {"sleep.png", {73, 60}},
}};

struct Skill {
    PetType pet;
    int step;
    msgType_ message;
};

constexpr Skill kSkills[] = {
    {PetType_Penguin, 1, msgType_PetSkillSpread},
    {PetType_Penguin, 2, msgType_PetSkillClock},
    {PetType_Cat, 1, msgType_PetSkillShockWave},
    {PetType_Cat, 2, msgType_PetSkillBait},
    {PetType_Bomb, 1, msgType_Bomb},
    {PetType_Bomb, 2, msgType_PetSkill3Second},
    {PetType_Luck, 1, msgType_PetSkillBoost},
    {PetType_Luck, 2, msgType_PetSkill4Second},
    {PetType_Lightning, 1, msgType_PetSkillLightning},
    {PetType_Lightning, 2, msgType_PetSkill5Second},
};

constexpr float kBubbleSeconds = 3;
constexpr float kWalkSeconds = 6;
constexpr float kWalkEndX = -60;
constexpr int kWalkCycles = 10;
constexpr float kBombDegreesPerSecond = 500;

msgType_ skillMessage(PetType pet, int step) {
    for (const Skill& skill : kSkills) {
        if (skill.pet == pet && skill.step == step) return skill.message;
    }
    // A pair that the table lacks, such as any pet at step 3, ends here, and useActiveSkill()
    // posts this value like the others.
    return msgType_None;
}

Node* battleGameNode() {
    const GameLayer* battle = GameTools::getGameLayer();
    return battle ? battle->gameNode.get() : nullptr;
}

}  // namespace

Pet::Motion Pet::animation(std::string_view name, int frames) const {
    const std::string prefix = formatText("pet%d_%d_%s_", type, getStep(), name);
    // The length goes with the action so that the caller can time what follows: 8 frames at 0.1
    // seconds last 0.8.
    return {GameTools::createAnimate(prefix, frames, getFrameInterval()),
            static_cast<float>(frames) * getFrameInterval()};
}

Pet::Motion Pet::walkAway() const {
    // Moves level to x = -60 while the walk cycle plays. The length given back is that of the
    // move, 6 seconds; cycles still playing then are cut off by stopPetMove().
    Action* walking =
        spawn(moveTo(kWalkSeconds, {kWalkEndX, y()}), repeat(kWalkCycles, animation("walk", getWalkFrames()).action));
    // The penguin sets off at once; the others turn first, which lengthens the motion by the
    // turning time.
    if (type == PetType_Penguin) return {walking, kWalkSeconds};
    const Motion turning = animation("turn", getTurnFrames());
    return {sequence(turning.action, walking), turning.seconds + kWalkSeconds};
}

Pet::Motion Pet::motionOfStatus() const {
    switch (petStatus) {
        case PetStatus_Disappear: return animation("disappear", getDisappearFrames());
        case PetStatus_Appear: return animation("appear", getAppearFrames());
        case PetStatus_Special: return animation("special", getSpecialFrames());
        case PetStatus_Walk: return walkAway();
        // Standing leaves the switch to pick one of two pictures of rest at random, with or
        // without a blink.
        case PetStatus_Stand: break;
    }
    return createRandomValueInt(0, 1) ? animation("stand_blink", getStand_blink_Frames())
                                      : animation("stand_noblink", getStand_noblink_Frames());
}

void Pet::autoPetAction() {
    // A pet that is not owned or not deployed skips the wait, and petMove() makes it disappear.
    if (!isOwn || !isOut) return nextPetAction();
    stopPetAction();
    curAction = run(forever(animation("stand_noblink", getStand_noblink_Frames()).action));
    run(delay(static_cast<float>(createRandomValueInt(2, 4))), [this] { nextPetAction(); });
}

void Pet::nextPetAction() {
    // This also stops a delayed call that still waits, so calling from outside does not leave two
    // loops running.
    stopPetAction();
    // The status must be drawn before motionOfStatus() reads it. The position is reset because a
    // walk has left the pet away from home.
    petMove();
    setPosition(pos);
    const Motion motion = motionOfStatus();
    curAction = run(motion.action);
    // The extra interval lets the last frame be seen before the next motion starts.
    run(delay(motion.seconds + getFrameInterval()), [this] { stopPetMove(); });
}

void Pet::stopPetMove() {
    stopAction(curAction);
    nextPetAction();
}

void Pet::petMove() {
    if (!isOwn || !isOut) {
        petStatus = PetStatus_Disappear;
    } else if (petStatus == PetStatus_Walk) {
        // A walk is always followed by Appear, which brings the pet back at its home.
        petStatus = PetStatus_Appear;
    } else {
        const int draw = createRandomValueInt(1, 1000);
        // Draws up to 100 give Special, 101 to 900 Stand and the rest Walk, about 10, 80 and 10 in
        // a hundred.
        petStatus = draw <= 100 ? PetStatus_Special : draw <= 900 ? PetStatus_Stand : PetStatus_Walk;
    }
}

void Pet::doExpression(PetExpressionType expression) {
    // One bubble at a time: a request made while one is up is dropped, not queued.
    if (isDoingExpression) return;
    isDoingExpression = true;
    expressionCount = kIdleSteps;
    bubble = add(kExpressionPictures.sprite("bubble.png")->flipX()).at(120, 100).scale(0.7f);
    // A value outside 1 to 9 leaves the bubble empty rather than reading past the table; Eat,
    // which is 7, takes entry 6.
    if (expression >= PetExpressionType_Smile && expression <= PetExpressionType_Sleep) {
        const Expression& shown = petExpressionImagePaths[expression - 1];
        bubble->add(kExpressionPictures.sprite(shown.picture)).at(shown.inBubble);
    }
    bubble->run(
        delay(kBubbleSeconds), [this] { setIsDoingExpressionFalse(); }, removeSelf());
}

void Pet::expressionCountReduce() {
    // Acts at exactly 0, and doExpression() then sets the count back to kIdleSteps. The draw runs
    // from Coffee to Sleep, so the first four expressions never come up by idling.
    if (--expressionCount != 0) return;
    doExpression(
        static_cast<PetExpressionType>(createRandomValueInt(PetExpressionType_Coffee, PetExpressionType_Sleep)));
}

// The pet outlives the battle, but the actions that would take these away do not.
void Pet::onExit() {
    if (bubble) bubble->removeFromParent();
    if (flyingCannon) flyingCannon->removeFromParent();
    for (const int hint : {kTagFirstHint, kTagSecondHint}) removeChildByTag(hint);
    // The action that clears this flag goes with the bubble; left set, it would block every later
    // bubble.
    setIsDoingExpressionFalse();
    Sprite::onExit();
}

void Pet::openPetHourse() {
    // The siren game's play coins must buy no food.
    if (SmallGame::instance()->getGameMode() == GameMode_Siren) return;
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    const LAYOUT_ID screen = global().useNewPetLayer ? LAYOUT_ID_NEW_PET : LAYOUT_ID_PET;
    Director::instance()->pushScene(LayoutBuilderUtil::createScene(screen));
}

void Pet::useActiveSkill(int step) {
    const msgType_ message = skillMessage(type, step);
    // Only the penguin's first skill has a show of its own on the pet; the others are just posted.
    if (message == msgType_PetSkillSpread) showFlyingCannon();
    queues::hud->post(message);
}

void Pet::showFlyingCannon() {
    flyingCannon = add(Sprite::createWithFrameName("speCannon_002.png")).at(width(), height() / 2).scale(0.2f);
    flyingCannon->run(moveTo(1, {winSize().width / 2 - 100, flyingCannon->y()}), removeSelf());
}

void Pet::throwBomb(bool) {
    Node* sea = battleGameNode();
    if (!sea) return;
    // Starts from the pet's home, not from where it may have walked, and goes through world space
    // because pet and sea have different parents.
    const Point from = sea->toLocal(parent() ? parent()->toWorld(pos) : pos);
    // The target keeps 100 from the sides and 50 from top and bottom: in a window of 960 by 640, x
    // runs from 100 to 860 and y from 50 to 590.
    const Point to =
        sea->toLocal({100 + rng::unit() * (winSize().width - 200), 50 + rng::unit() * (winSize().height - 100)});

    Bullet* bomb = sea->add(BulletFactory::getBullet(BulletType_Bomb), Bullet::kZ).at(from);
    bomb->add(ParticleFactory::getFishBombParticle(), 1, Bullet::kTagFuse).at(bomb->width() / 2, bomb->height());
    // Distance over speed keeps the pace equal for near and far targets: 600 at speed 300 takes 2
    // seconds and turns the bomb by 1000 degrees.
    const float seconds = (to - from).length() / bomb->getSpeed();
    Action* flight = spawn(moveTo(seconds, to), rotateBy(seconds, kBombDegreesPerSecond * seconds));
    bomb->run(tagged(Bullet::kTagFlight + bomb->getBouncyNums(), sequence(flight, [bomb] { bomb->bombExplode(); })));
}

void Pet::releaseShockWave() {
    Node* sea = battleGameNode();
    if (!sea) return;
    const Point bottom = sea->toLocal({winSize().width / 2, 0});
    const Point top = sea->toLocal({winSize().width / 2, winSize().height});

    Bullet* wave = sea->add(BulletFactory::getBullet(BulletType_ShockWave), Bullet::kZ).at(bottom).scale(2);
    // getSpeed() serves here as the duration in seconds, so a larger value means a slower wave.
    // The end point lies one wave height above the window's top.
    wave->run(moveTo(wave->getSpeed(), top + Point(0, wave->height())), [wave] { wave->remove(); });
    GameLayer::s_bulletList.emplace_back(wave);
}

}  // namespace tide7

/*
 * Builds the bar of five props at the right edge of the battle HUD and runs whichever prop is in
 * use. A tap reaches propFunc, which takes one from the player's stock and posts a message;
 * useProp counts the use, and startProp switches the effect on, tints the bar and shows a clock
 * that tickProp counts down until endPropEffect. Cannon::s_isEquipBuffProp is the shared lock that
 * lets one prop run at a time. The kProps table holds what differs between the props, and
 * buildPropBar has to run before counts are shown or the bar is tinted.
 */
#include <algorithm>

#include "Scene/GameScene/GameLayer.h"
#include "Scene/GameScene/HudParts.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/ShopScene/ShopManager.h"
#include "Scene/TaskScene/TaskManager.h"
#include "objects/Cannon.h"
#include "objects/ParticleFactory.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"

namespace tide7 {

using namespace hud;

namespace {

// One row per bar item. The pointers to members pick a field of the player or of the global state,
// so the same code can spend, save and count any of the props. countLabel points at a static slot
// that buildPropBar fills.
struct Prop {
    propType_ type;
    AwardType award;
    Masked<int> UserDomain::*count;
    DB_ID row;
    WeakPtr<DigitLabel>* countLabel;
    int seconds;
    msgType_ use;
    PropWarning warning;
    int Global::*fightUses;
    bool countsForTasks;
};

// In the order of the bar, from the top. The usage log numbers them so too, from 1.
constexpr std::array<Prop, TopLayer::kPropSlots> kProps{{
    {propType_Bait, AwardType_Bait, &UserDomain::baitCount, DB_ID_BAIT, &TopLayer::s_baitAtlas, 20, msgType_UseBait,
     PropWarning::Bait, &Global::wfBaitUses, false},
    {propType_Clock, AwardType_Clock, &UserDomain::clockCount, DB_ID_CLOCK, &TopLayer::s_clockAtlas, 10,
     msgType_UseClock, PropWarning::Clock, &Global::wfClockUses, false},
    {propType_SeaHorse, AwardType_SeaHorse, &UserDomain::seaHorseCount, DB_ID_SEAHORSE, &TopLayer::s_seaHorseAtlas, 59,
     msgType_UseSeaHorse, PropWarning::SeaHorse, &Global::wfSeaHorseUses, true},
    {propType_Conch, AwardType_Conch, &UserDomain::conch, DB_ID_CONCH, &TopLayer::s_conchAtlas, 5, msgType_UseConch,
     PropWarning::Conch, &Global::wfConchUses, true},
    {propType_Star, AwardType_Star, &UserDomain::starCount, DB_ID_STAR, &TopLayer::s_starAtlas, 59, msgType_UseStar,
     PropWarning::Star, &Global::wfStarUses, true},
}};

constexpr float kLuckyCatchFactor = 1.5f;

// The index from getPropIndexByType has to match the order of kProps. An index outside the table,
// a negative one included, makes at() throw.
const Prop& propOf(propType_ type) {
    return kProps.at(Global::getPropIndexByType(type));
}

int arrowTag(propType_ type) {
    return TopLayer::kTagFirstPropArrow + type - 1;
}

void tintBar(Color color) {
    for (MenuItem* item : TopLayer::propItem) item->setColor(color);
}

void hurrySpawning(float intervalFactor) {
    if (GameLayer* sea = GameTools::getGameLayer()) sea->hurrySpawners(intervalFactor);
}

void resumeSpawning() {
    if (GameLayer* sea = GameTools::getGameLayer()) sea->resumeSpawners();
}

void stopSpawning() {
    if (GameLayer* sea = GameTools::getGameLayer()) sea->unscheduleSpawners();
}

}  // namespace

void TopLayer::buildPropBar() {
    enum { kZCover = 100, kZCount = 101, kZItem = 150, kZArrow = 200 };
    propNode = fitted(add(Node::create({100, 640}), kZPropBar)).anchor(1, 0.5f).at(width(), height() / 2);
    for (int slot = 0; slot < kPropSlots; ++slot) {
        const Prop& prop = kProps[slot];
        // On the 640-high node the five centres lie at 540, 440, 340, 240 and 140.
        const Point middle(propNode->width() / 2 - 6, propNode->height() - 100.0f * static_cast<float>(slot + 1));

        Sprite* cover = propNode->add(kArt.sprite("itemCover.png"), kZCover).at(middle);
        cover->add(kArt.sprite("propShadow.png"), kZCover).at(cover->width() - 20, 0);
        *prop.countLabel = cover->add(art::kNumbers.digits("", "prop_num.png", {16, 21}), kZCount)
                               .anchor(0.5f, 0.5f)
                               .at(cover->width() - 20, 0);

        MenuItem* item = art::kShop.scalingButton(propPicture(prop.type), 0.8f, calls<&TopLayer::propFunc>(this));
        // The tag carries the prop type, which propFunc reads back to learn what was tapped.
        propItem[slot] = place(item).at(middle).scale(prop.type == propType_Clock ? 0.35f : 0.4f).tag(prop.type);
        propNode->addChild(Menu::create(item), kZItem);

        propArrows[slot] = propNode->add(kArt.sprite("propArrow.png"), kZArrow, arrowTag(prop.type))
                               .anchor(1, 0.5f)
                               .at(0, middle.y)
                               .hidden()
                               .run(forever(moveBy(0.3f, {30, 0}), moveBy(0.3f, {-30, 0})));
    }
    // This reads every row's label, so it has to wait until the loop has created them.
    showPropCounts();
}

void TopLayer::showPropCounts() {
    for (const Prop& prop : kProps) (*prop.countLabel)->setNumber(player().*prop.count);
}

// Also spends: a negative count lowers the stock. A type without a slot is ignored.
void TopLayer::addProp(propType_ type, int count) {
    const int slot = Global::getPropIndexByType(type);
    if (slot < 0) return;
    // The addition happens inside the argument, so the saved value is the new total.
    DBTools::saveToDB(kProps[slot].row, player().*kProps[slot].count += count);
    // A bounce on top of another would leave the item at the wrong size.
    MenuItem* item = propItem[slot];
    if (count > 0 && item && item->actionCount() == 0) item->run(bounce());
}

// The lock is tested first, so a tap while another prop runs costs nothing and gives just a
// warning.
void TopLayer::propFunc(MenuItem* item) {
    if (Cannon::s_isEquipBuffProp) return popupWarnDialog(PropWarning::AnotherRuns);
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    const Prop& prop = propOf(static_cast<propType_>(item->tag()));
    if (player().*prop.count <= 0) return buyMissingProp(prop.type);

    ConnectUtil::instance()->sendActionLog_useItem(Global::getPropIndexByType(prop.type) + 1);
    popupWarnDialog(prop.warning);
    addProp(prop.type, -1);
    // The effect is not started here; the message asks for it, and handleMsg takes it from the
    // queue.
    msgQueue->post(prop.use);
}

// On the three listed channels a missing prop is bought at once with diamonds, while the others
// get a dialog. With no shop row or too few diamonds, nothing is awarded or charged.
void TopLayer::buyMissingProp(propType_ type) {
    if (!global().isChannel({"sorvanib", "sorvanimf", "sorvani"})) return global().dialogWhenAbsenceProp(this, type);
    const AwardType award = propOf(type).award;
    const shopDomain* goods = ShopManager::getShopDomainByValue(ShopManager::instance()->propMap, award);
    if (!goods) return;
    if (player().diamondCount < goods->diamondPrice)
        return global().dialogWhenAbsenceDiamond(this, goods->diamondPrice);
    global().getAward(award, 1);
    addDiamondOnce(-goods->diamondPrice);
}

void TopLayer::useProp(propType_ type) {
    const Prop& prop = propOf(type);
    ++(global().*prop.fightUses);
    startProp(type);
    if (prop.countsForTasks) TaskManager::instance()->useProp(prop.award);
    allArrowDisappear();
}

void TopLayer::startProp(propType_ type) {
    if (Cannon::s_isEquipBuffProp) return;
    // The lock is taken before the effect starts and is released in tickProp, when the countdown
    // ends.
    Cannon::s_isEquipBuffProp = true;
    runningProp = type;
    propCountdown = propOf(type).seconds;
    startPropEffect(type);
    tintBar({166, 166, 166});

    propClockLabel->setNumber(propCountdown);
    propClock->setVisible(true);
    // The prop clock takes the place of the relief clock; tickProp brings the latter back if
    // isReliefShown still says so.
    reliefClock->setVisible(false);
    // The icon is created on the first use, and later props just change its picture.
    if (!propClockIcon) propClockIcon = propClock->add(Sprite::create()).at(20, propClock->height() / 2).scale(0.2f);
    propClockIcon->setPicture(art::kShop.path(propPicture(type)));
}

// Global state set by a case here is put back by the same case of endPropEffect, so the two
// switches have to be changed together.
void TopLayer::startPropEffect(propType_ type) {
    enum { kZBehindCannon = 1, kZOverCannon = 500 };
    const auto addAura = [this](Node* aura, int z) {
        propParticle = bottomNode->add(aura, z).at(bottomNode->width() / 2, 20);
    };
    switch (type) {
        case propType_Clock:
            stopSpawning();
            playClockAnimation();
            queues::battle->post(msgType_FreezeFish);
            global().clockRunning = true;
            break;
        case propType_SeaHorse:
            addAura(ParticleFactory::getSeahorseParticle(), kZBehindCannon);
            global().coinBonusFactor = 1.2f;
            break;
        case propType_Conch:
            addAura(ParticleFactory::getConchParticle(), kZOverCannon);
            global().freeShots = true;
            break;
        case propType_Star:
            addAura(ParticleFactory::getStarParticle(), kZBehindCannon);
            global().catchFactor = kLuckyCatchFactor;
            break;
        case propType_Bait:
            playBaitAnimation();
            global().spawnFactor = 0.5f;
            hurrySpawning(global().spawnFactor);
            break;
    }
}

void TopLayer::endPropEffect(propType_ type) {
    // The clock and the bait add no aura, so there may be nothing to remove.
    if (propParticle) propParticle->removeFromParent();
    switch (type) {
        case propType_Clock:
            queues::battle->post(msgType_UnfreezeFish);
            resumeSpawning();
            closeClockAnimation();
            global().clockRunning = false;
            break;
        case propType_SeaHorse: global().coinBonusFactor = 1; break;
        case propType_Conch: global().freeShots = false; break;
        case propType_Star: global().catchFactor = 1; break;
        case propType_Bait:
            global().spawnFactor = 1;
            resumeSpawning();
            break;
    }
}

void TopLayer::tickProp(float dt) {
    // The second timer is fed only while a prop runs. With 5 seconds the label goes 5, 4, 3, 2, 1,
    // and the fifth firing takes it to 0 and ends the effect.
    if (!runningProp || !propSecondTimer.fires(dt)) return;
    propClockLabel->setNumber(--propCountdown);
    if (propCountdown > 0) return;

    // The effect is undone first, because the type is still needed and reset() discards it.
    endPropEffect(*runningProp);
    runningProp.reset();
    Cannon::s_isEquipBuffProp = false;
    propClock->setVisible(false);
    reliefClock->setVisible(isReliefShown);
    tintBar(kWhite);
}

// A free star goes past useProp, so when it starts at once it is not taken from the stock, counted
// as a use or reported to the tasks. While another prop runs, a message is posted instead.
void TopLayer::freeUserStar() {
    if (Cannon::s_isEquipBuffProp) {
        msgQueue->post(msgType_AddStar);
    } else {
        startProp(propType_Star);
        popupWarnDialog(PropWarning::Star);
    }
}

void TopLayer::startNoviceBonus() {
    // Multiplying keeps a star that is already running: 1.5 * 1.5 = 2.25, against 1.5 from the
    // normal factor of 1.
    global().catchFactor *= kLuckyCatchFactor;
    scheduleOnce(&TopLayer::recoverGameP, 60);
}

void TopLayer::recoverGameP() {
    // A running star still needs its factor, and endPropEffect will reset it when the star ends.
    if (runningProp != propType_Star) global().catchFactor = 1;
}

void TopLayer::allArrowDisappear() {
    // The idle count restarts even when the bar has not been built.
    global().propIdleSeconds = 0;
    if (!propNode) return;
    for (const Prop& prop : kProps) propNode->childByTag(arrowTag(prop.type))->setVisible(false);
}

void TopLayer::tickPropIdleTime() {
    // Called once a second by tickSecond. A visible arrow halts the count until allArrowDisappear
    // hides it and starts again from zero.
    if (global().isTide7B && std::ranges::none_of(propArrows, &Node::isVisible)) ++global().propIdleSeconds;
}

}  // namespace tide7

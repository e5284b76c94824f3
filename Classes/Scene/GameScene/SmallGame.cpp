#include "Scene/GameScene/SmallGame.h"

#include "Scene/GameScene/GameLayer.h"
#include "Scene/GameScene/ItemGetTipNode.h"
#include "Scene/GameScene/TopLayer.h"
#include "objects/FishFactory.h"
#include "util/DBTools.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/RandomValue.h"
#include "widgets/QZAnimation.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr Pictures kPictures{"images/Scene/SmallGame/"};
constexpr float kLongestWaitForEmptySea = 5;

constexpr int kBossSeconds = 52;
constexpr int kBossBlood = 100;
constexpr int kBossCoins = 8000;
constexpr int kCrossings = 3;
constexpr float kCrossingSeconds = 15;
// The lanes run from the lower left to the upper right, straight across, and from the upper left to the lower right.
constexpr int kLevelLane = 1;
constexpr int kTagHealthBar = 100;
constexpr int kZRewardPopUp = 5;

constexpr int kAimSeconds = 30;
constexpr float kAimSchoolSeconds = 0.4f;

constexpr int kCrazySeconds = 6;
constexpr float kCrazyRouteSpeed = 2.6f;
constexpr int kTagRampage = 101;
constexpr int kZRampage = 10;

constexpr int kSirenSeconds = 34;

}  // namespace

void SmallGame::initWithMode(GameLayer* layer, GameMode newMode) {
    if (!layer || mode == GameMode_Siren) return;
    const bool restartsCrazyShot = mode == GameMode_CrazyShot && newMode == mode;
    if (active && !restartsCrazyShot) windUp();
    mode = newMode;
    battleLayer = layer;
    switch (mode) {
        case GameMode_Boss: return startBoss();
        case GameMode_Aim: return startAim();
        case GameMode_CrazyShot: return startCrazyShot();
        case GameMode_Siren: return startSiren();
        default: return;
    }
}

void SmallGame::startCountdown(int seconds) {
    active = true;
    remaining = seconds;
    secondCounter = 0;
    // The aim mode borrows the clock if an earlier mode has left one.
    if (TopLayer* hud = global().topLayer; hud && mode != GameMode_Aim)
        hud->addSM_TimeLabel(static_cast<float>(seconds));
}

void SmallGame::update(float dt) {
    if (!active || waitsForEmptySea(dt)) return;
    countDown(dt);
    if (mode == GameMode_Boss && boss->getBlood() <= 0) rewardBoss();
    if (remaining <= 0) return windUp();
    if (mode == GameMode_Boss) healthBar->setPercentage(static_cast<float>(boss->getBlood()));
    if (mode == GameMode_Aim && !schoolsScheduled) fishAppear();
}

bool SmallGame::waitsForEmptySea(float dt) {
    m_defaultTime += dt;
    if (!countdownStarted && mode != GameMode_CrazyShot && !GameLayer::s_fishList.empty() &&
        m_defaultTime < kLongestWaitForEmptySea) {
        return true;
    }
    countdownStarted = true;
    m_defaultTime = 0;
    return false;
}

void SmallGame::countDown(float dt) {
    secondCounter += dt;
    // Sixty steps add up to a hair less than a second.
    if (secondCounter < 0.9999f) return;
    secondCounter = 0;
    --remaining;
    if (const TopLayer* hud = global().topLayer; hud && hud->smallGameClockLabel) {
        hud->smallGameClockBg->setVisible(true);
        hud->smallGameClockLabel->setText(GameTools::IntToHMS(remaining, 2));
    }
}

void SmallGame::windUp() {
    if (TopLayer* hud = global().topLayer) {
        hud->disappearSM_TimeLabel();
        if (mode == GameMode_CrazyShot) hud->removeChildByTag(kTagRampage);
    }
    if (mode == GameMode_CrazyShot) {
        queues::hud->post(msgType_RestoreCannon);
        global().freeShots = false;
        resumefishSwim();
    } else {
        if (boss && !boss->getIsCatched()) boss->removeFromParent();
        battleLayer->unschedule(&GameLayer::addFishStock);
        battleLayer->addAllFish();
        global().fishSpeedFactor = 1;
    }
    global().specialModeDue = false;
    *this = {};
}

void SmallGame::reset() {
    Global& state = global();
    if (mode == GameMode_Siren && state.topLayer) {
        state.topLayer->endSiren();
    } else if (mode == GameMode_Siren) {
        returnRealCoins();
        state.catchFactor = 1;
    } else if (mode == GameMode_CrazyShot) {
        // The free shots and the spread cannon were only lent.
        state.freeShots = false;
        if (state.currentProp == msgType_SpeSpread && state.speCannonKind != CannonType_SpeSpread) {
            state.currentProp = msgType_NormalCannon;
        }
    }
    *this = {};
}

void SmallGame::showBanner(const char* picture) {
    Node* sea = battleLayer->gameNode;
    Sprite* banner = art::kWords.sprite(picture);
    const Point rest = sea->center() + Point(0, banner->height() / 2);
    sea->add(banner, GameLayer::kZBanner)
        .at(rest.x, -banner->height() / 2)
        .run(moveTo(1, rest), delay(2), fadeOut(1), removeSelf());
}

void SmallGame::startBoss() {
    startCountdown(kBossSeconds);
    Node* sea = battleLayer->gameNode;
    sea->add(outlinedLabel(dictText("boss_mode"), 50), GameLayer::kZBanner)
        .at(sea->width() / 2, sea->height())
        .run(moveTo(2, sea->center()), delay(2), fadeOut(1), removeSelf());

    // It is in no list, so that nets pass it by.
    boss = sea->add(FishFactory::getFish(FishType_Boss), 0);
    boss->setBlood(kBossBlood);
    boss->go();
    bossHitNode = QZAnimation::create(QZAnimateType_Aim, boss);
    Sprite* plate = boss->add(kPictures.sprite("BossMode/bloodBg.png"), 0, kTagHealthBar);
    healthBar = plate->add(ProgressTimer::createBar(kPictures.sprite("BossMode/blood.png"))).centered();
    healthBar->setPercentage(kBossBlood);

    routeChanges = 1;
    crossSea(kLevelLane, 5);
}

void SmallGame::changeRoute() {
    if (routeChanges >= kCrossings) return;
    ++routeChanges;
    crossSea(createRandomValueInt(0, 2), 1);
}

void SmallGame::crossSea(int lane, float wait) {
    const Point middle = battleLayer->gameNode->center();
    const Point corner = middle + boss->center();
    const Point toRightEnd(corner.x, corner.y * static_cast<float>(kLevelLane - lane));
    const bool rightward = routeChanges % 2 == 1;
    const Point to = rightward ? middle + toRightEnd : middle - toRightEnd;
    const Point from = middle * 2 - to;

    boss->setFlippedY(rightward);
    // The boss is upside down on its way to the right, and its bar must not be.
    place(healthBar->parent()).at(boss->width() / 2, rightward ? 0 : boss->height()).rotation(rightward ? 180 : 0);
    place(boss.get())
        .at(from)
        .rotation(GameTools::getR(from, to))
        .run(delay(wait), moveTo(kCrossingSeconds, to), [this] { changeRoute(); });
}

void SmallGame::rewardBoss() {
    const int coins = kBossCoins * global().coinMultiple;
    healthBar->setPercentage(0);
    bossHitNode->removeFromParent();
    boss->struggle();
    global().getAward(AwardType_Coin, coins);
    ItemGetTipNode::popUp(battleLayer, ITEMGET_TIP_TYPE_COIN, coins, kZRewardPopUp);
    remaining = 0;
}

void SmallGame::startAim() {
    startCountdown(kAimSeconds);
    showBanner("aim.png");
    global().fishSpeedFactor = 2;
}

void SmallGame::fishAppear() {
    schoolsScheduled = true;
    battleLayer->schedule(&GameLayer::addFishStock, kAimSchoolSeconds);
}

void SmallGame::startCrazyShot() {
    startCountdown(kCrazySeconds);
    showBanner("crazy_shot.png");
    global().specialModeDue = global().freeShots = true;
    queues::hud->post(msgType_SpecialCannon).setX(CannonType_SpeSpread);
    fishAccelerateSwim(0.5f, 1.5f);

    TopLayer* hud = global().topLayer;
    if (!hud) return;
    hud->removeChildByTag(kTagRampage);
    Sprite* glare = hud->add(kPictures.sprite("rampage_effect.png"), kZRampage, kTagRampage).centered().opacity(220);
    GameTools::scaleFullScreen(glare);
    glare->run(repeat(5, sequence(fadeOut(0.5f), fadeIn(0.5f))));
}

// Spawners that a wave or the clock holds stay held, then and at the end.
void SmallGame::fishAccelerateSwim(float intervalFactor, float animationSpeed) {
    if (battleLayer->spawnersRun()) battleLayer->scheduleSpawners(intervalFactor);
    global().fishSpeedFactor = kCrazyRouteSpeed;
    for (fish* swimmer : GameLayer::s_fishList) swimmer->hurry(kCrazyRouteSpeed, animationSpeed);
}

void SmallGame::resumefishSwim() {
    if (battleLayer->spawnersRun()) battleLayer->addAllFish();
    global().fishSpeedFactor = 1;
    for (fish* swimmer : GameLayer::s_fishList) swimmer->resumeSpeed();
}

void SmallGame::startSiren() {
    DBTools::saveToDB(DB_ID_COINS, player().goldCount);
    player().goldCount = kSirenStake;
    global().noSave = true;
    if (TopLayer* hud = global().topLayer) hud->addScoreAndTimeLabel(kSirenSeconds);
}

void SmallGame::returnRealCoins() {
    mode = GameMode_None;
    player().goldCount = toInt64(DBTools::readFromDB(DB_ID_COINS, "0"));
    global().noSave = false;
}

}  // namespace tide7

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
constexpr int kLanes = 3;
constexpr float kFirstCrossingWait = 5;
constexpr float kCrossingWait = 1;
constexpr float kCrossingSeconds = 15;
// The first crossing goes straight across, from point 1 to point 4.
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

BossRoute bossRoutePoints(Size boss, Size sea) {
    const float w = boss.width, h = boss.height, W = sea.width, H = sea.height;
    return {{{-w / 2, -h / 2},
             {-w / 2, H / 2},
             {-w / 2, H + h / 2},
             {W + w / 2, H + h / 2},
             {W + w / 2, H / 2},
             {W + w / 2, -h / 2}}};
}

BossCrossing bossCrossing(int count, int lane) {
    if (count % 2 == 1) return {lane, 3 + lane, true};
    return {3 + lane, lane, false};
}

// What each mode does when it starts, at each step of the battle layer's wave tick, when it ends, and when its
// battle is torn down under it. The siren game is only set up here: the HUD runs and ends it.
struct SmallGame::ModeRun {
    GameMode mode;
    void (SmallGame::*start)();
    void (SmallGame::*step)();
    void (SmallGame::*end)();
    void (SmallGame::*abandon)();
};

const SmallGame::ModeRun* SmallGame::runOf(GameMode mode) {
    static constexpr ModeRun kRuns[] = {
        {GameMode_Boss, &SmallGame::startBoss, &SmallGame::stepBoss, &SmallGame::endBoss, nullptr},
        {GameMode_Aim, &SmallGame::startAim, &SmallGame::stepAim, &SmallGame::endAim, nullptr},
        {GameMode_CrazyShot, &SmallGame::startCrazyShot, &SmallGame::stepCrazyShot, &SmallGame::endCrazyShot,
         &SmallGame::abandonCrazyShot},
        {GameMode_Siren, &SmallGame::startSiren, nullptr, nullptr, &SmallGame::abandonSiren},
    };
    for (const ModeRun& run : kRuns) {
        if (run.mode == mode) return &run;
    }
    return nullptr;
}

void SmallGame::initWithMode(GameLayer* layer, GameMode newMode) {
    if (!layer || mode == GameMode_Siren) return;
    const bool restartsCrazyShot = mode == GameMode_CrazyShot && newMode == mode;
    if (active && !restartsCrazyShot) endRunning();
    mode = newMode;
    battleLayer = layer;
    if (const ModeRun* run = runOf(mode)) (this->*run->start)();
}

void SmallGame::update(float dt) {
    if (!active || waitsForEmptySea(dt)) return;
    countDown(dt);
    if (const ModeRun* run = runOf(mode); run && run->step) (this->*run->step)();
}

void SmallGame::endRunning() {
    if (const ModeRun* run = runOf(mode); run && run->end) (this->*run->end)();
}

void SmallGame::reset() {
    if (const ModeRun* run = runOf(mode); run && run->abandon) (this->*run->abandon)();
    forget();
}

void SmallGame::runFor(int seconds) {
    active = true;
    remaining = seconds;
    secondCounter = 0;
}

void SmallGame::showClock(int seconds) {
    if (TopLayer* hud = global().topLayer) hud->addSM_TimeLabel(static_cast<float>(seconds));
}

// The boss and aim modes give the fish on the sea up to five seconds to hurry off before their time runs.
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
    // The aim mode has no clock of its own, and borrows one that an earlier mode has left.
    if (const TopLayer* hud = global().topLayer; hud && hud->smallGameClockLabel) {
        hud->smallGameClockBg->setVisible(true);
        hud->smallGameClockLabel->setText(GameTools::IntToHMS(remaining, 2));
    }
}

void SmallGame::showBanner(const char* picture) {
    Node* sea = battleLayer->gameNode;
    Sprite* banner = art::kWords.sprite(picture);
    const Point rest = sea->center() + Point(0, banner->height() / 2);
    sea->add(banner, GameLayer::kZBanner)
        .at(rest.x, -banner->height() / 2)
        .run(moveTo(1, rest), delay(2), fadeOut(1), removeSelf());
}

// The boss mode: a boss with a health bar crosses the sea three times.

void SmallGame::startBoss() {
    runFor(kBossSeconds);
    Node* sea = battleLayer->gameNode;
    sea->add(outlinedLabel(dictText("boss_mode"), 50), GameLayer::kZBanner)
        .at(sea->width() / 2, sea->height())
        .run(moveTo(2, sea->center()), delay(2), fadeOut(1), removeSelf());

    // It is in no list, so that nets pass it by.
    boss = sea->add(FishFactory::getFish(FishType_Boss), 0);
    routePoints = bossRoutePoints(boss->size(), sea->size());
    boss->setBlood(kBossBlood);
    boss->go();
    bossHitNode = QZAnimation::create(QZAnimateType_Aim, boss);
    Sprite* plate = boss->add(kPictures.sprite("BossMode/bloodBg.png"), 0, kTagHealthBar);
    healthBar = plate->add(ProgressTimer::createBar(kPictures.sprite("BossMode/blood.png"))).centered();
    healthBar->setPercentage(kBossBlood);

    routeChanges = 1;
    cross(bossCrossing(routeChanges, kLevelLane), kFirstCrossingWait);
    showClock(kBossSeconds);
}

void SmallGame::changeRoute() {
    if (routeChanges >= kCrossings) return;
    ++routeChanges;
    cross(bossCrossing(routeChanges, createRandomValueInt(0, kLanes - 1)), kCrossingWait);
}

void SmallGame::cross(const BossCrossing& crossing, float wait) {
    const Point from = routePoints[crossing.from];
    const Point to = routePoints[crossing.to];
    boss->setFlippedY(crossing.rightward);
    // The boss is upside down on its way to the right, and its bar must not be.
    place(healthBar->parent())
        .at(boss->width() / 2, crossing.rightward ? 0 : boss->height())
        .rotation(crossing.rightward ? 180 : 0);
    place(boss.get())
        .at(from)
        .rotation(GameTools::getR(from, to))
        .run(delay(wait), moveTo(kCrossingSeconds, to), [this] { changeRoute(); });
}

void SmallGame::stepBoss() {
    if (boss->getBlood() <= 0) {
        rewardBoss();
        return endBoss();
    }
    // Out of time, the boss leaves unpaid.
    if (remaining <= 0) return endBoss();
    healthBar->setPercentage(static_cast<float>(boss->getBlood()));
}

void SmallGame::rewardBoss() {
    const int coins = kBossCoins * global().coinMultiple;
    healthBar->setPercentage(0);
    bossHitNode->removeFromParent();
    boss->struggle();
    global().getAward(AwardType_Coin, coins);
    ItemGetTipNode::popUp(battleLayer, ITEMGET_TIP_TYPE_COIN, coins, kZRewardPopUp);
}

void SmallGame::endBoss() {
    if (TopLayer* hud = global().topLayer) hud->disappearSM_TimeLabel();
    // A caught boss struggles, and goes by itself.
    if (boss && !boss->getIsCatched()) boss->removeFromParent();
    battleLayer->addAllFish();
    global().fishSpeedFactor = 1;
    global().specialModeDue = false;
    forget();
}

// The aim mode: fast schools, some with coin bubbles, and no other fish.

void SmallGame::startAim() {
    runFor(kAimSeconds);
    showBanner("aim.png");
    global().fishSpeedFactor = 2;
}

void SmallGame::stepAim() {
    if (remaining <= 0) return endAim();
    if (!schoolsScheduled) fishAppear();
}

void SmallGame::fishAppear() {
    schoolsScheduled = true;
    battleLayer->schedule(&GameLayer::addFishStock, kAimSchoolSeconds);
}

// The fish still swimming keep their speed.
void SmallGame::endAim() {
    if (TopLayer* hud = global().topLayer) hud->disappearSM_TimeLabel();
    battleLayer->unschedule(&GameLayer::addFishStock);
    battleLayer->addAllFish();
    global().fishSpeedFactor = 1;
    global().specialModeDue = false;
    forget();
}

// The crazy shot: free spread fire, and fish that come twice as often.

void SmallGame::startCrazyShot() {
    showBanner("crazy_shot.png");
    global().specialModeDue = true;
    runFor(kCrazySeconds);
    queues::hud->post(msgType_SpecialCannon).setX(CannonType_SpeSpread);
    global().freeShots = true;
    fishAccelerateSwim(kCrazySpawnFactor, 1.5f);
    showClock(kCrazySeconds);

    TopLayer* hud = global().topLayer;
    if (!hud) return;
    hud->removeChildByTag(kTagRampage);
    Sprite* glare = hud->add(kPictures.sprite("rampage_effect.png"), kZRampage, kTagRampage).centered().opacity(220);
    GameTools::scaleFullScreen(glare);
    glare->run(repeat(5, sequence(fadeOut(0.5f), fadeIn(0.5f))));
}

void SmallGame::stepCrazyShot() {
    if (remaining <= 0) endCrazyShot();
}

void SmallGame::endCrazyShot() {
    if (TopLayer* hud = global().topLayer) {
        hud->disappearSM_TimeLabel();
        hud->removeChildByTag(kTagRampage);
    }
    queues::hud->post(msgType_RestoreCannon);
    global().freeShots = false;
    resumefishSwim();
    global().specialModeDue = false;
    forget();
}

// The free shots and the spread cannon were only lent.
void SmallGame::abandonCrazyShot() {
    Global& state = global();
    state.freeShots = false;
    if (state.currentProp == msgType_SpeSpread && state.speCannonKind != CannonType_SpeSpread) {
        state.currentProp = msgType_NormalCannon;
    }
}

// Only spawners that run are sped up and set back: those that a wave or the time freeze holds stay held.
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

// The siren game: play coins for a game that the HUD runs and ends.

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

// The real coins come back, and the HUD's game ends with its battle.
void SmallGame::abandonSiren() {
    if (TopLayer* hud = global().topLayer) return hud->endSiren();
    returnRealCoins();
    global().catchFactor = 1;
}

}  // namespace tide7

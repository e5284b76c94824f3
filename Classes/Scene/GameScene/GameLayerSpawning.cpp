// Filling the sea: single fish, schools, waves, and the timer of the special modes.

#include <algorithm>
#include <cmath>

#include "Scene/FishSelectScene/FishSelectManager.h"
#include "Scene/GameScene/GameLayer.h"
#include "Scene/GameScene/SmallGame.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/TeachScene/TeachFlowManager.h"
#include "Scene/TipScene/TipLayer.h"
#include "objects/ParseXML.h"
#include "objects/ParticleFactory.h"
#include "util/Global.h"
#include "util/RandomValue.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr int kLastBeginnerLevel = 5;
constexpr float kUsualScale = 0.9f;
constexpr int kFirstSizedKind = 4;
constexpr float kRunAwaySpeed = 4;

constexpr float kWaveOfferSeconds = 285;
constexpr float kWaveSeconds = 300;
constexpr float kLongestWave = 45;
constexpr int kZWaveBubbles = 1003;

constexpr int kFirstModeSeconds = 360;
constexpr int kLaterModeSeconds = 600;
constexpr int kModesInABattle = 2;

constexpr float kArrowSeconds = 5;
constexpr int kIdleSecondsForArrows = 180;
constexpr std::size_t kEmptySea = 19;
constexpr std::size_t kCrowdedSea = 55;

const RouteMap& routesOf(SpawnKind kind) {
    switch (kind) {
        case SpawnKind_Normal: return ParseXML::s_pathSetInfoList;
        case SpawnKind_School: return ParseXML::s_stockPathSetInfoList;
        case SpawnKind_Wave: return ParseXML::s_wavePathSetInfoList;
        default: return ParseXML::s_teachPathInfoList;
    }
}

// From 0.8 for the least that a kind can be worth to 1.2 for the most.
float scaleForScore(int score, int least, int most) {
    // Needs `most` above `least`, or it would divide by zero; `joinGroup` sees to that. From 100
    // to 200 coins, a score of 150 lacks 0.5 and gives the root of 1.04, about 1.02. The cap at 1
    // is for scores rounded down below the least, such as 100 with a least of 105.
    const float lacking = std::min(static_cast<float>(most - score) / static_cast<float>(most - least), 1.f);
    return std::sqrt(1.44f - 0.8f * lacking);
}

Node* arrowAt(int prop) {
    // Tags follow the order of the props, the first prop being number 1. There may be no prop bar,
    // and then no arrow.
    return TopLayer::propNode ? TopLayer::propNode->childByTag(TopLayer::kTagFirstPropArrow + prop - 1) : nullptr;
}

void pointOnlyAt(propType_ wanted) {
    // Until more than 180 idle seconds have gathered, arrows are neither shown nor hidden here.
    if (global().propIdleSeconds <= kIdleSecondsForArrows) return;
    for (int prop = propType_Clock; prop <= propType_Bait; ++prop) {
        if (Node* arrow = arrowAt(prop)) arrow->setVisible(prop == wanted);
    }
}

bool shouldIntroduceWorldFight() {
    const Global& state = global();
    return (state.wfStatus == "1" || state.limitStatus == "1") && state.registerState == "-1" && !state.wfInfoShown &&
           state.topLayer && !state.topLayer->childByTag(kTagPrompt);
}

}  // namespace

void GameLayer::addAllFish() {
    const int level = player().level;
    if (!global().isTide7B || level > kLastBeginnerLevel) return scheduleSpawners();
    // Beginners get fish sooner. Level 1 starts at 1.83 and 3.1 seconds, and each level adds 0.1,
    // so that level 5 is at the usual 2.23 and 3.5 and the step to level 6 changes nothing.
    const float later = 0.1f * static_cast<float>(level - 1);
    schedule(&GameLayer::addFishNormal, 1.83f + later);
    schedule(&GameLayer::addFishStock, 3.1f + later);
}

void GameLayer::scheduleSpawners(float intervalFactor) {
    schedule(&GameLayer::addFishNormal, kNormalSpawnSeconds * intervalFactor);
    schedule(&GameLayer::addFishStock, kSchoolSpawnSeconds * intervalFactor);
}

void GameLayer::unscheduleSpawners() {
    unschedule(&GameLayer::addFishNormal);
    unschedule(&GameLayer::addFishStock);
}

void GameLayer::resumeSpawners() {
    // Clears both first, so a spawner that must stay held is stopped as well, and one that runs
    // takes up its new interval.
    unscheduleSpawners();
    SmallGame* game = SmallGame::getInstance();
    if (game->getGameMode() == GameMode_Aim) game->fishAppear();
    if (global().waveRunning || game->holdsSpawners()) return;
    // A prop that ends in the crazy shot leaves it its own pace, which its end sets back.
    scheduleSpawners(game->getGameMode() == GameMode_CrazyShot ? SmallGame::kCrazySpawnFactor : 1);
}

void GameLayer::hurrySpawners(float intervalFactor) {
    unschedule(&GameLayer::addFishNormal);
    schedule(&GameLayer::addFishNormal, kNormalSpawnSeconds * intervalFactor);
    // The aim mode's schools come quicker than the bait would bring them: it must not slow them.
    const SmallGame* game = SmallGame::getInstance();
    if (game->getGameMode() == GameMode_Aim && game->areSchoolsScheduled()) return;
    unschedule(&GameLayer::addFishStock);
    schedule(&GameLayer::addFishStock, kSchoolSpawnSeconds * intervalFactor);
}

void GameLayer::initFishByList(SpawnKind kind, int id) {
    const RouteMap& routes = routesOf(kind);
    if (routes.empty()) return;
    if (kind != SpawnKind_Teach) {
        // Indexed with the kind itself, so normal, school and wave must be 0, 1 and 2 in the enum.
        // The tutorial's kind has no bag.
        std::vector<int>* const bags[] = {&s_arrList, &s_arrListSheet, &s_arrListWave};
        id = Global::getDataMapid(static_cast<int>(routes.size()), *bags[kind], kind == SpawnKind_Wave);
    }
    const auto group = routes.find(id);
    if (group == routes.end()) return;

    int index = 0;
    for (const pathSetInfo& record : group->second) {
        fish* newcomer = fish::createFishFromData(record, kind);
        if (newcomer) joinGroup(newcomer, kind, index++, static_cast<int>(group->second.size()));
    }
}

void GameLayer::joinGroup(fish* newcomer, SpawnKind kind, int index, int groupSize) {
    const FishType type = newcomer->getFishType();
    const int least = FishSelectManager::instance()->getMinCoinByType(type);
    const int most = FishSelectManager::instance()->getMaxCoinByType(type);
    // Rounded down to tens, as 137 becomes 130. A kind whose range is empty or reversed gets its
    // most.
    newcomer->setScore((most > least ? createRandomValueInt(least, most) : most) / 10 * 10);
    newcomer->setScale(kUsualScale);

    if (kind == SpawnKind_Wave) {
        newcomer->setIsInWaves(true);
    } else if (kind == SpawnKind_School) {
        newcomer->setIsFlockFish(true);
        newcomer->setFishid(index);
        newcomer->setFishCount(groupSize);
    } else if (type >= kFirstSizedKind && most > least) {
        // Size shows the worth only outside waves and schools, which keep the usual scale set
        // above.
        newcomer->setScale(scaleForScore(newcomer->getScore(), least, most));
    }
    // Comes after all the settings, because the fish starts to swim in there.
    addToSea(newcomer);

    if (type >= Global::kFirstSureCatchKind && kind != SpawnKind_Wave && !global().specialModeDue &&
        global().isTide7B) {
        arrowAppear(kArrowBigFish);
        // Gives this arrow its full five seconds before `tickArrows` chooses by the crowd again.
        arrowTimer = 0;
    }
}

void GameLayer::addToSea(fish* newcomer) {
    // Three pieces give a span of 20, so depths run from 5 to 25 and no fish is put above the
    // topmost piece at 30.
    const auto depths = static_cast<float>((std::ssize(occluders) - 1) * kOccluderZStep);
    s_fishList.emplace_back(newcomer);
    gameNode->addChild(newcomer, static_cast<int>(kLowestFishZ + depths * rng::unit()));
    newcomer->go();
}

void GameLayer::fishRunAway() {
    unscheduleSpawners();
    // Stays in force after this call: `addWave` and `endBattle` set it back to 1.
    global().fishSpeedFactor = kRunAwaySpeed;
    for (fish* swimmer : s_fishList) swimmer->hurry(kRunAwaySpeed, 2);
}

void GameLayer::resetFishSwimAc(bool pause) {
    for (fish* swimmer : s_fishList) {
        if (!swimmer->getIsCatched()) swimmer->pauseSwim(pause);
    }
}

void GameLayer::upAddWave(float dt) {
    if (!isTutorialOver()) return;
    tickSpecialModes(dt);

    const Global& state = global();
    // The clock toward the next wave stands still during a wave and during a special mode.
    if (state.waveRunning || SmallGame::getInstance()->isActive()) return;
    waveTimer += dt;
    // Comes 15 seconds before the wave is due, and once for each wave, since `startWave` clears
    // the flag.
    if (state.isTide7B && waveTimer >= kWaveOfferSeconds && !offerPosted && state.speCannonSeconds[0] <= 0) {
        offerPosted = true;
        queues::hud->post(msgType_OfferSpeCannon);
    }
    // A wave that the clock has held back also waits for a mode that has begun meanwhile.
    if (waveTimer >= kWaveSeconds && !state.clockRunning) startWave();
}

void GameLayer::tickSpecialModes(float dt) {
    Global& state = global();
    // Draws a new bound only after the last one was reached: 360 to 419 seconds for the first
    // mode, 600 to 659 for later ones.
    if (!std::exchange(specialArmed, true)) {
        specialThreshold = (specialCount == 0 ? kFirstModeSeconds : kLaterModeSeconds) + createRandomValueInt(0, 59);
    }
    if (specialTimer > static_cast<float>(specialThreshold) && !state.specialModeDue) {
        specialTimer = 0;
        specialArmed = false;
        state.specialModeDue = true;
        // The third time that a mode falls due switches them off, and the return below then starts
        // none.
        if (++specialCount > kModesInABattle) state.specialModesOn = false;
    }
    if (!state.specialModesOn || enabledModes.empty()) return;

    SmallGame* game = SmallGame::getInstance();
    if (!state.specialModeDue) {
        // Only plain play counts toward the next mode, not waves or games.
        if (!game->isActive() && !state.waveRunning) specialTimer += dt;
    } else if (game->isActive()) {
        game->update(dt);
    } else if (game->getGameMode() != GameMode_Siren && !state.waveRunning) {
        // One that fell due in the siren game waits for its end, and for a wave that has come meanwhile.
        const auto mode = static_cast<GameMode>(enabledModes[rng::next() % enabledModes.size()]);
        // The crazy shot keeps the fish that are there; the other modes begin by driving them out
        // and stopping the spawners.
        if (mode != GameMode_CrazyShot) fishRunAway();
        game->initWithMode(this, mode);
    }
}

void GameLayer::startWave() {
    global().waveRunning = true;
    // `waveSpawned` must be false before the old fish leave. Otherwise `tickWave` would take the
    // emptied sea for the end of the wave.
    offerPosted = waveSpawned = false;
    waveTimer = 0;
    if (shouldIntroduceWorldFight()) {
        global().wfInfoShown = true;
        scheduleOnce(&GameLayer::addWorldBattleInfo, 4);
    }
    fishRunAway();
    run(
        delay(0.5f), [this] { waveCome(); }, [this] { addWave(); });
}

void GameLayer::waveCome() {
    const Point middle = gameNode->center();
    gameNode->add(ParticleFactory::getBubbleWave(), kZWaveBubbles).at(middle.x, 50);
    // The banner fades out but stays in the game node, so the next wave uses it again.
    if (!waveBanner) {
        Sprite* picture = art::kBattle.localised().sprite("waveCome.png");
        waveBanner = gameNode->add(picture, kZBanner).centered().named("waveBanner");
    }
    waveBanner->run(spawn(moveTo(1.5f, middle + Point(0, 70)), sequence(fadeIn(1.5f), delay(2), fadeOut(3))));
}

void GameLayer::addWave() {
    // Before the spawn, so that the wave's fish do not join the hurry of those driven out half a
    // second ago.
    global().fishSpeedFactor = 1;
    initFishByList(SpawnKind_Wave);
    waveSpawned = true;
    if (global().isTide7B) arrowAppear(kArrowWave);
}

void GameLayer::tickWave(float dt) {
    if (!global().waveRunning) return;
    waveElapsed += dt;
    // Ends when the wave has spawned and the sea is empty, or after 45 seconds, whatever still
    // swims.
    if (!(waveSpawned && s_fishList.empty()) && waveElapsed < kLongestWave) return;

    global().waveRunning = false;
    // The next 300 seconds count from the end of this wave, not from its start.
    waveTimer = waveElapsed = 0;
    if (!SmallGame::getInstance()->holdsSpawners()) addAllFish();
    if (Node* arrow = arrowAt(propType_Star)) arrow->setVisible(false);
}

void GameLayer::addWorldBattleInfo() {
    if (TopLayer* hud = global().topLayer) {
        hud->addChild(TipLayer::createLayer(TIP_TYPE_BATTLE_INFO), 0, kTagPrompt);
    }
}

void GameLayer::tickArrows(float dt) {
    if (!global().isTide7B) return;
    arrowTimer += dt;
    if (arrowTimer <= kArrowSeconds) return;
    arrowAppear();
    arrowTimer = 0;
}

void GameLayer::arrowAppear() {
    if (global().waveRunning || global().specialModeDue) return;
    const std::size_t count = s_fishList.size();
    // Up to 19 fish call for the bait, 20 to 55 for the sea horse, and more for the conch.
    pointOnlyAt(count > kCrowdedSea ? propType_Conch : count <= kEmptySea ? propType_Bait : propType_SeaHorse);
}

void GameLayer::arrowAppear(int kind) {
    pointOnlyAt(kind == kArrowBigFish ? propType_Clock : kind == kArrowWave ? propType_Star : propType_SeaHorse);
}

}  // namespace tide7

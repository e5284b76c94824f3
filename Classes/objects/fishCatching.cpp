// What happens to a fish that a weapon touches.

#include "Scene/FishSelectScene/FishSelectManager.h"
#include "Scene/GameScene/GameLayer.h"
#include "objects/Bullet.h"
#include "objects/CatchRule.h"
#include "objects/FishBomb.h"
#include "objects/FishKinds.h"
#include "objects/Lightning.h"
#include "objects/fish.h"
#include "util/BattleReports.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/RandomValue.h"

namespace tide7 {
namespace {

// The fish that the tutorial's two catching lessons point at.
constexpr int kLessonSmallKind = 6;
constexpr int kLessonBigKind = 15;
constexpr int kLastShyKind = 5;
constexpr int kFirstMissCountLevel = 10;
constexpr double kSplittingVersion = 1.2f;

// The record of whether a weapon has ever been won from a bubble.
struct FirstWin {
    // A pointer to member, so that beCaught can set the right flag without asking for the bubble's
    // type again.
    Masked<int> UserDomain::*seen;
    DB_ID row;
};

std::optional<FirstWin> firstWinIn(const FishBubble* bubble) {
    if (!bubble) return {};
    if (bubble->getType() == bubbleType_Torpedo && player().torpedoBubbleSeen == 0) {
        return FirstWin{&UserDomain::torpedoBubbleSeen, DB_ID_TORPEDO_BUBBLE_SEEN};
    }
    if (bubble->getType() == bubbleType_Lightning && player().lightningBubbleSeen == 0) {
        return FirstWin{&UserDomain::lightningBubbleSeen, DB_ID_LIGHTNING_BUBBLE_SEEN};
    }
    return {};
}

// Null for the kinds that have no sure catch.
int* missCountOf(FishType kind) {
    const int index = kind - Global::kFirstSureCatchKind;
    return index >= 0 && index < Global::kSureCatchKinds ? &global().notHitCount[index] : nullptr;
}

}  // namespace

void fish::catchState(Bullet* bullet) {
    // A caught fish stays in the sea for the 3 s of its struggle, and without this check it could
    // be paid for again.
    if (life.caught) return;
    const auto missesBefore = global().notHitCount;
    double odds = catchOdds(bullet);

    if (!battle::tutorialOver()) {
        const battle::CatchLesson lesson = battle::catchLesson();
        if (lesson.smallFish || lesson.bigFish) {
            // A lesson catches its own kind without a draw and leaves every other fish alone.
            // Calling onlyCatchedFish directly also bypasses the tasks, the collection and the
            // companions.
            if (type == (lesson.smallFish ? kLessonSmallKind : kLessonBigKind)) onlyCatchedFish(bullet);
            return;
        }
        odds *= lesson.oddsFactor;
    }

    // The comparison is strict: on the draw alone, odds of 3 win against 1 and 2, odds of 1 never
    // win, and odds above kCatchDraw win every time.
    if (odds > createRandomValueInt(1, kCatchDraw) || alwaysCatches(bullet->getType())) {
        beCaught(bullet);
    } else {
        beMissed(bullet);
    }
    // Most checks leave the counters alone, and a net over a wave makes dozens of checks.
    if (global().notHitCount != missesBefore || global().notHitJson.empty()) global().saveNotHitValue();
}

double fish::catchOdds(const Bullet* bullet) const {
    Global& state = global();
    const CatchAttempt attempt{
        .kind = type,
        .shot = bullet->getType(),
        .level = player().level,
        .ground = state.curMap,
        .generousChannel = state.channel == "zintacpa",
        .editionB = state.isTide7B,
        .inSpecialAct = life.inSpecialAct,
        .bubble = life.bubble ? std::optional(life.bubble->getType()) : std::nullopt,
        .firstOfItsBubble = firstWinIn(life.bubble).has_value(),
        .penalisedCatches = state.oneNetPenalty ? bullet->getoneNetCatchCount() : 0,
        .timedBonus = state.speCannonBank > 0,
        .petBoost = battle::petBoostsCatch(),
    };
    return catchOddsOf(state.getProb(type, catchRowOf(attempt.shot)), attempt);
}

void fish::beCaught(Bullet* bullet) {
    const BulletType shot = bullet->getType();
    battle::countCatchForTasks(type);
    // Asked before onlyCatchedFish makes the fish drop its bubble. Once the flag is set,
    // firstWinIn stays empty for this weapon, and catchOdds passes that on as well.
    if (const auto win = firstWinIn(life.bubble)) {
        player().*win->seen = 1;
        DBTools::saveToDB(win->row, 1);
    }
    // A carried lightning bomb counts too, and it has to be looked at here because setOffBomb
    // later empties life.bomb.
    if (shot == BulletType_Lightning || shot == BulletType_LightningBomb || shot == BulletType_SpeLightning ||
        (life.bomb && life.bomb->getType() == BulletType_LightningBomb)) {
        showLightningMark();
    }
    battle::countCatchForCollection(type);
    // Raised after this fish's odds were worked out, so catchOdds passes the new count on only for
    // later fish of the same bullet, and only under oneNetPenalty.
    bullet->setoneNetCatchCount(bullet->getoneNetCatchCount() + 1);
    bullet->setisCatched(true);
    if (!isPropWeapon(shot) && !global().waveRunning) callCompanions();

    onlyCatchedFish(bullet);
    if (int* misses = missCountOf(type)) *misses = 0;
    if (type == FishType_CrazyShot && global().specialModesOn) battle::crazyShotFishCaught();
}

void fish::beMissed(const Bullet* bullet) {
    // Kinds up to 5 either flee or do nothing: they return before the flash and before the miss
    // counter.
    if (type <= kLastShyKind) {
        if (createRandomValueInt(0, 3) == 3 && !life.paused) flee(bullet);
        return;
    }
    if (type != FishType_Boss && bullet->getType() == BulletType_SpeLightning) return showLightningMark();

    playBeHitAction();
    // Multiplying before dividing keeps whole-number scores from vanishing: 25 adds 7, while 3 /
    // 10 on its own would be 0.
    if (type == FishType_Boss && life.bubble) life.bubble->upGold(bullet->getScore() * 3 / 10);
    if (type == FishType_Puffer || type == FishType_Dasher) playSpecialAct();
    if (int* misses = missCountOf(type); misses && player().level >= kFirstMissCountLevel) ++*misses;
}

void fish::callCompanions() {
    if (type == FishType_Mermaid && percentChance(50)) copyFish(FishType_MermaidEscort, 2, 1, {80, 90});
    // Copies are barred from splitting, or each catch could go on producing two more splitters
    // without end.
    if (type == FishType_Splitter && !life.copy && hostIsNewerThan(kSplittingVersion) && percentChance(50)) {
        copyFish(FishType_Splitter, 2, 0.5f, {70, 70});
    }
}

void fish::showLightningMark() {
    life.struck = true;
    Sprite* mark = add(Sprite::createWithFrameName("Lightning_catch001.png")).centered();
    // Stretches the mark to the fish's width, for example by 1.5 for 120 over 80, and avoids
    // dividing by the width of an empty picture.
    if (mark->width() > 0) mark->setScale(width() / mark->width());
    mark->run(repeatForever(GameTools::createAnimate("Lightning_catch", 7, 0.05f)));
    // The qualifier matters: plain removeSelf would name the member that sends the fish to the
    // pool, not the action that removes the mark.
    mark->run(delay(1.5f), fadeOut(1.2f), tide7::removeSelf());
}

void fish::onlyCatchedFish(Bullet* bullet) {
    struggle();
    const BulletType shot = bullet->getType();
    std::int64_t value = life.score;
    if (!isPropWeapon(shot)) {
        const float factor = static_cast<float>(global().coinMultiple) * global().coinBonusFactor;
        value = static_cast<std::int64_t>(factor * static_cast<float>(life.score));
    }
    // Added after the multiplier, so the gold in the bubble is paid out as it stands.
    if (type == FishType_Boss && life.bubble) value += life.bubble->getGold();
    queues::battle->post(msgType_AddCoin).setCount(value).setX(x()).setY(y());

    setOffBomb();
    // The coins were posted above, so a laser changes only the bullet's own tally.
    if (shot == BulletType_Laser) value = FishSelectManager::instance()->getMinCoinByType(type);
    bullet->setCatchThisTime(bullet->getCatchThisTime() + value);
}

void fish::setOffBomb() {
    // Emptied before the blast, so the same bomb cannot go off twice, while the RefPtr keeps it
    // alive until the function ends.
    const RefPtr<FishBomb> bomb = std::exchange(life.bomb, nullptr).get();
    if (!bomb) return;
    if (bomb->getType() == BulletType_Bomb) {
        bomb->getBombSp()->setVisible(false);
        return bomb->bombExplode();
    }
    bomb->setVisible(false);
    if (const GameLayer* battle = GameTools::getGameLayer()) {
        Lightning::genLightning(GameLayer::s_fishList, this, battle->gameNode, bomb, Lightning::kChainBomb);
    }
    queues::hud->post(msgType_AddCoin).setCount(bomb->getCatchThisTime()).setX(kCoinsOfShot);
}

}  // namespace tide7

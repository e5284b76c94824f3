// How a fish enters the sea, and what it carries.

#include <algorithm>

#include "Scene/FishSelectScene/FishSelectManager.h"
#include "Scene/GameScene/GameLayer.h"
#include "Scene/GameScene/SmallGame.h"
#include "objects/FishBomb.h"
#include "objects/FishBubble.h"
#include "objects/FishFactory.h"
#include "objects/FishKinds.h"
#include "objects/fish.h"
#include "objects/pathSetInfo.h"
#include "util/BattleReports.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/RandomValue.h"
#include "util/Text.h"

namespace tide7 {
namespace {

// A wave waits for its banner to pass and the sea to empty.
constexpr float kWaveDelay = 9;
constexpr int kNoKind = 0;

// The record's kind if the player has selected it, else the first selected kind of the same score class.
int chooseKind(int recorded, int scoreClass) {
    const auto& selected = FishSelectManager::instance()->getSelectedFishList();
    // Cleared before the early return, so in a wave or the tutorial it stays false although a kind
    // is returned.
    fish::s_isSelected = false;
    if (global().waveRunning || selected.empty() || !battle::tutorialOver()) {
        return global().isZhongDong && recorded == FishType_Mermaid ? FishType_Splitter : recorded;
    }
    const auto isSelected = [&](int kind) { return std::ranges::count(selected, static_cast<FishType>(kind)) > 0; };
    int chosen = isSelected(recorded) ? recorded : kNoKind;
    for (int kind = 1; kind <= kFishKinds && chosen == kNoKind; ++kind) {
        // If 7 and 9 are selected and both in class 2, an unselected record of class 2 gives 7,
        // and the loop ends there. No match leaves kNoKind, and the caller drops the record.
        if (Global::fishScoreSet[kind - 1] == scoreClass && isSelected(kind)) chosen = kind;
    }
    fish::s_isSelected = chosen != kNoKind;
    return chosen;
}

float slowdownOf(int spawnKind) {
    if (spawnKind == SpawnKind_Wave) return 1;
    // A recorded speed of 7 becomes 8.75 in a school and 10 for the normal and teach kinds, while
    // a wave keeps 7.
    return spawnKind == SpawnKind_School ? 1.25f : 1 / 0.7f;
}

Point toPoint(const std::string& x, const std::string& y) {
    return {toFloat(x), toFloat(y)};
}

}  // namespace

fish* fish::createFishFromData(const pathSetInfo& record, int spawnKind) {
    const int recorded = toInt(record.fishId);
    const int curve = toInt(record.pathType);
    // The checks that can reject a record come before a fish is taken from the factory, so a null
    // result leaves nothing to give back.
    if (recorded < 1 || recorded > kFishKinds || (curve != Path::kOnePiece && curve != Path::kTwoPieces))
        return nullptr;
    const int kind = chooseKind(recorded, toInt(record.fishScore));
    if (kind == kNoKind) return nullptr;

    fish* made = FishFactory::getFish(static_cast<FishType>(kind));
    made->life.facing = toInt(record.faceTo);
    made->life.path.emplace(toPoint(record.fromX, record.fromY), toPoint(record.control1X, record.control1Y),
                            toPoint(record.toX, record.toY), toFloat(record.speed) * slowdownOf(spawnKind));
    made->life.path->setBezierType(curve);
    made->startRoute(toFloat(record.addTime) + (global().waveRunning ? kWaveDelay : 0), global().fishSpeedFactor);
    if (GameTools::getGameLayer()) made->pickUpItem();
    // Only after pickUpItem, since it turns the items that are already attached.
    if (made->life.facing == -1) made->mirrorItems();
    return made;
}

void fish::pickUpItem() {
    // Aim mode has its own rule and returns, so coin bubbles on kinds 3 and 4 are the only items
    // handed out here.
    if (SmallGame::getInstance()->getGameMode() == GameMode_Aim) {
        if ((type == 3 || type == 4) && percentChance(50)) carryBubble(bubbleType_HundredCoins, 35);
        return;
    }
    if (global().currentProp != msgType_NormalCannon) return;

    const bool bombsAllowed = !global().waveRunning && battle::tutorialOver();
    if (type == FishType_ItemCarrier || type == FishType_Splitter) {
        // Draws over the enum's number range, so a bubble type placed between clock and lightning
        // joins the draw.
        if (percentChance(50)) carryBubble(createRandomValueInt(bubbleType_Clock, bubbleType_Lightning), 20);
    } else if (type == FishType_Boss) {
        carryBubble(bubbleType_Gold, 35);
    } else if (type == FishType_LightningCarrier) {
        if (bombsAllowed && percentChance(5)) carryBomb(BulletType_LightningBomb);
    } else if (type == FishType_BombCarrier) {
        if (bombsAllowed && percentChance(10)) carryBomb(BulletType_Bomb);
    }
}

void fish::carryBubble(int kind, float lift) {
    life.bubble = add(FishBubble::create(static_cast<bubbleType_>(kind))).at(-40, height() / 2 + lift);
}

void fish::carryBomb(BulletType kind) {
    setFishBomb(add(FishBomb::create(kind)));
    setFishBombPos(false);
}

void fish::setFishBomb(FishBomb* bomb) {
    life.bomb = bomb;
}

// A fish that swims to the right is turned over, which would stand its items on their heads.
void fish::mirrorItems() {
    // The bubble's half turn cancels the fish's own. The fish's turn also reverses y, so at height
    // 100 the bubble moves from y 70 (lift 20) to y 30 to stay on the same side.
    if (life.bubble) place(life.bubble->flipX()).rotation(180).at(40, height() / 2 - 20);
    setFishBombPos(true);
}

// A fish that carries a bomb to the right gets here twice, first from carryBomb and then from
// mirrorItems, whose call overwrites the position and adds the flips.
void fish::setFishBombPos(bool mirrored) {
    FishBomb* bomb = life.bomb;
    if (!bomb) return;
    if (type == FishType_LightningCarrier) bomb->setPosition(width() / 2, mirrored ? 15 : 30);
    if (type == FishType_BombCarrier) bomb->setPosition(width() / 2, mirrored ? 25 : 35);
    if (!mirrored) return;
    bomb->getBombSp()->setFlippedX(true);
    bomb->getLightSp()->setFlippedX(true);
    bomb->setEmitterPos(true);
    bomb->setRotation(180);
}

void fish::copyFish(FishType kind, int count, float scale, Point offset) {
    GameLayer* battle = GameTools::getGameLayer();
    if (!battle || !life.path) return;
    const int least = FishSelectManager::instance()->getMinCoinByType(kind);
    // Rounded down to a multiple of ten, so 57 becomes 50. When that is not above the least, no
    // draw is made.
    const int most = FishSelectManager::instance()->getMaxCoinByType(kind) / 10 * 10;

    for (int i = 0; i < count; ++i) {
        // The factor 1 - 2 * i is 1 for the first and -1 for the second, so {80, 90} puts one
        // companion on either side in y and both behind the fish. It would be -3 for a third.
        const Point shift(offset.x * static_cast<float>(life.facing), offset.y * static_cast<float>(1 - 2 * i));
        const Point start = position() + shift;
        const Point end = life.path->getTo() + shift;

        fish* companion = FishFactory::getFish(kind);
        companion->life.copy = true;
        companion->life.facing = life.facing;
        companion->life.score = least < most ? createRandomValueInt(least, most) : most;
        // The control point lies 2 off the middle in y, so from (100, 200) to (300, 200) it is
        // (200, 202) and the curve is almost straight.
        companion->life.path.emplace(start, (start + end) / 2 + Point(0, 2), end, life.path->getFishSpeed());
        companion->life.path->setBezierType(life.path->getBezierType());
        // Companions do not go through pickUpItem, so they have no items to mirror.
        companion->startRoute(0, global().fishSpeedFactor);
        place(companion).scale(scale).opacity(0).run(fadeIn(2.5f));
        battle->addToSea(companion);
    }
}

}  // namespace tide7

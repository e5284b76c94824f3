// What the shots in flight hit.

#include <algorithm>

#include "Scene/GameScene/GameLayer.h"
#include "Scene/GameScene/SmallGame.h"
#include "objects/Bullet.h"
#include "objects/CollistionUtil.h"
#include "objects/Lightning.h"
#include "util/GameData.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/RandomValue.h"

namespace tide7 {
namespace {

constexpr int kFirstPenaltyLevel = 10;
constexpr float kPenaltyStart = 30;
constexpr float kPenaltyEnd = 60;
constexpr double kBloodPerCoin = 0.02;

// Goes by the order of the enum. Kinds declared between `BulletType_Level12` and
// `BulletType_SpeSpread` cast no net, and `canHit` turns them down.
bool castsNet(BulletType kind) {
    return kind <= BulletType_Level12 || kind >= BulletType_SpeSpread;
}

bool canHit(const Bullet* shell) {
    return !shell->getIsHit() && castsNet(shell->getType()) && GameTools::isInScreen(shell);
}

bool passesThroughFish(const Bullet* shell) {
    return shell->getType() == BulletType_SpePuncture || shell->getType() == BulletType_ShockWave ||
           shell->getCanBouncy();
}

void reportCatch(Bullet* shot, float source) {
    queues::hud->post(msgType_AddCoin).setX(source).setCount(shot->getCatchThisTime());
    // Clearing the tally matters for the laser, which reports on every step: each report then
    // holds just what was caught since the last one.
    shot->setCatchThisTime(0);
}

// A school takes fright, from this member on. Answers the first fish that does not.
GameLayer::FishList::iterator scatter(GameLayer::FishList::iterator member, const Bullet* net) {
    const int rest = (*member)->getFishCount() - (*member)->getFishid();
    // Between one and five fish take part. With 8 left in the school and a draw of 4, four do; the
    // last member has a rest of 1 and flees alone. At least one is passed over each time, so the
    // walk in `castNet` moves on.
    int left = std::clamp(rest, 1, createRandomValueInt(3, 5));
    for (; left > 0 && member != GameLayer::s_fishList.end(); --left, ++member) {
        if (!(*member)->getIsCatched() && !(*member)->getIsPause()) (*member)->flee(net);
    }
    return member;
}

}  // namespace

void GameLayer::resolveShells() {
    if (s_bulletList.empty()) return;
    // Worked out before the shells are walked, so a fish that the first shell catches is still
    // listed for the second. `findTouchedFish` therefore asks again whether it is caught.
    targets.clear();
    for (fish* swimmer : s_fishList) {
        if (!swimmer->getIsCatched()) targets.push_back({swimmer->boundingBox(), swimmer});
    }

    for (Bullet* shell : s_bulletList) {
        if (shell->getCanBouncy() && !shell->getHasCheckReflect() && !shell->isInScreen()) {
            // Turns the shell round once. Without the flag it would be turned again on the next
            // step if it were still outside, and could stay there.
            shell->setHasCheckReflect(true);
            shell->reflect();
        }
        fish* touched = canHit(shell) ? findTouchedFish(shell) : nullptr;
        if (!touched) continue;

        burst(shell);
        castNet(shell);
        for (MessageQueue* queue : {queues::hud, msgQueue}) {
            queue->post(msgType_AddCoin).setX(kCoinsOfShot).setCount(shell->getCatchThisTime());
        }
        if (passesThroughFish(shell)) {
            // This shell flies on and may hit again. A tally left standing would pay the same
            // coins a second time.
            shell->setCatchThisTime(0);
            touched->sethasCheckedColl(true);
        }
    }
}

// A shell that passes through fish nets each once: the fish stays marked until such a shell is found clear of it.
fish* GameLayer::findTouchedFish(Bullet* shell) const {
    const Rect shellBox = shell->boundingBox();
    const bool passes = passesThroughFish(shell);
    for (const auto& [box, swimmer] : targets) {
        const bool marked = passes && swimmer->gethasCheckedColl();
        if (!box.intersects(shellBox)) {
            if (marked && !CollistionUtil::checkCollision(swimmer, shell)) swimmer->sethasCheckedColl(false);
        } else if (!swimmer->getIsCatched() && CollistionUtil::checkCollision(swimmer, shell) &&
                   !isBehindScenery(swimmer)) {
            // A fish still marked ends the search for this step, even if another one lies under
            // the shell further on in spawn order.
            return marked ? nullptr : swimmer;
        }
    }
    return nullptr;
}

bool GameLayer::isBehindScenery(const fish* swimmer) const {
    const auto count = std::ssize(occluders);
    // Counts the pieces from the top that may cover this depth. With three pieces, a fish at 17
    // gives 3 - (17 - 5) / 10 = 2, so those at 30 and 20 are looked at. The clamp keeps the range
    // inside the list for a fish outside the usual depths.
    const auto inFront = std::clamp<std::ptrdiff_t>(count - (swimmer->z() - kLowestFishZ) / kOccluderZStep, 0, count);
    return std::any_of(occluders.begin(), occluders.begin() + inFront,
                       [swimmer](const Node* piece) { return piece->boundingBox().contains(swimmer->position()); });
}

void GameLayer::burst(Bullet* shell) {
    if (shell->getCanBouncy()) return shell->bouncy();
    shell->bomb(gameNode);
    shell->openNet();
}

void GameLayer::castNet(Bullet* net) {
    for (auto next = s_fishList.begin(); next != s_fishList.end();) {
        fish* swimmer = *next;
        if (!swimmer->getIsCatched() && CollistionUtil::checkCollision(swimmer, net)) {
            net->setIsOpenNet(true);
            if (swimmer->getIsFlockFish() && createRandomValueInt(0, 3) == 3 && !swimmer->getisFleefish()) {
                // Continues behind the fish that fled, so this net does not catch them after all.
                // A school fish that is already fleeing gets no second escape.
                next = scatter(next, net);
                continue;
            }
            // A catch may append companions to the list. Its iterators stay valid, and this same
            // walk still reaches the newcomers.
            swimmer->catchState(net);
        }
        ++next;
    }
}

// Only the newest bolt that is still flying, in any one step.
void GameLayer::resolveLightning() {
    while (!bullets.empty() && (bullets.back()->getIsHit() || !GameTools::lighningIsInScreen(bullets.back()))) {
        bullets.pop_back();
    }
    if (bullets.empty()) return;
    const RefPtr<Bullet> bolt = bullets.back();
    strikeWith(bolt);
    reportCatch(bolt, kCoinsOfLightning);
}

void GameLayer::strikeWith(Bullet* bolt) {
    const bool fromCannon = global().currentProp == msgType_SpeLightning;
    const auto first = std::ranges::find_if(s_fishList, [&](const fish* swimmer) {
        return !swimmer->getIsCatched() && (fromCannon || !swimmer->getIsBeLighning()) &&
               CollistionUtil::checkCollisionLighning(swimmer, bolt);
    });
    if (first == s_fishList.end()) return;

    if (fromCannon) {
        bolt->run(repeat(2, GameTools::createAnimate("speLightning", 3, 0.05f)), hide());
    } else {
        bolt->setVisible(false);
    }
    bolt->setIsHit(true);
    Lightning::genLightning(s_fishList, *first, gameNode, bolt,
                            fromCannon ? Lightning::kChainSpecialCannon : Lightning::kChainProp);
}

// A shell that passes through fish is never spent on the boss: it lowers the blood on every step that it is over the
// reticle. One that bounces off the boss must leave the reticle before it counts again, else it would bounce in place.
void GameLayer::resolveBossHits() {
    const SmallGame* game = SmallGame::getInstance();
    const Node* reticle = game->getBossHitNode();
    if (!global().specialModeDue || game->getGameMode() != GameMode_Boss || !reticle) return;

    const auto touches = [reticle](const Bullet* shell) {
        return shell && CollistionUtil::checkCollisionTwoNodes(shell, reticle);
    };
    // Forgets the bouncers that have left the reticle, and those that no longer exist, because
    // `touches` answers false for an empty pointer.
    std::erase_if(bouncersOnBoss, std::not_fn(touches));
    fish* boss = game->getBoss();
    for (Bullet* shell : s_bulletList) {
        if (!canHit(shell) || !touches(shell)) continue;
        if (shell->getCanBouncy()) {
            if (std::ranges::count(bouncersOnBoss, shell, &WeakPtr<Bullet>::get)) continue;
            bouncersOnBoss.emplace_back(shell);
        }
        burst(shell);
        shell->setIsOpenNet(true);
        const int worth = shell->getScore() / global().coinMultiple;
        // A score of 1000 at a multiple of 2 is worth 500 and takes 10 points. The cast drops
        // fractions: a worth of 30 takes 0.6, and a blood of 100 becomes 99.
        boss->setBlood(static_cast<int>(boss->getBlood() - worth * kBloodPerCoin));
    }
}

void GameLayer::laserCollisionUpdate() {
    if (!global().laserFiring) return;
    for (Bullet* beam : s_propBulletList) {
        for (fish* swimmer : s_fishList) {
            if (swimmer->getIsCatched() || !CollistionUtil::checkCollisionLaser(swimmer, beam)) continue;
            if (GameTools::isInScreen(swimmer)) swimmer->catchState(beam);
        }
        reportCatch(beam, kCoinsOfShot);
    }
}

// In the second half of every minute, each fish that a net has caught makes its next catch less likely.
void GameLayer::tickPenalty(float dt) {
    if (player().level < kFirstPenaltyLevel) return;
    penaltyTimer += dt;
    // From 30 seconds on the flag is set; at 60 it is cleared and the timer starts again from 0.
    // Below 30 it need not be touched, as the end of a round leaves it false.
    if (penaltyTimer < kPenaltyStart) return;
    global().oneNetPenalty = penaltyTimer < kPenaltyEnd;
    if (!global().oneNetPenalty) penaltyTimer = 0;
}

}  // namespace tide7

/*
 * Sells the cannon levels one after another. The table rows become `steps`, and the step just
 * above the player's highest unlocked level is the one on offer. Coins and diamonds are taken at
 * once and lead straight to `upgradeCannon`, while a platform payment is only started here. Until
 * `loadUnlockedCannons` has filled the steps, no offer is found.
 */
#include "objects/CannonManager.h"

#include "Interface.h"
#include "Scene/GameScene/TopLayer.h"
#include "engine/core/Log.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/GameTools.h"
#include "util/Global.h"

namespace tide7 {

// Level, pay kind, price, award, and the offer's two pictures.
const std::array<CannonManager::Row, 8> CannonManager::CannonUnlockData{{
    {"2", "1", "100", "100", "cannon_unlock_01.png", "cannon_desc01.png"},
    {"3", "1", "150", "100", "cannon_unlock_02.png", "cannon_desc02.png"},
    {"4", "1", "200", "100", "cannon_unlock_03.png", "cannon_desc03.png"},
    {"5", "2", "10", "10000", "cannon_unlock_04.png", "cannon_desc04.png"},
    {"6", "2", "10", "20000", "cannon_unlock_05.png", "cannon_desc05.png"},
    {"7", "2", "20", "30000", "cannon_unlock_06.png", "cannon_desc06.png"},
    {"8", "2", "20", "40000", "cannon_unlock_07.png", "cannon_desc07.png"},
    {"9", "2", "30", "50000", "cannon_unlock_08.png", "cannon_desc08.png"},
}};

void CannonManager::loadUnlockedCannons() {
    // Emptied first, so that loading again does not double the steps.
    steps.clear();
    for (const Row& row : CannonUnlockData) steps.push_back(createDomainByAry(row));
}

CannonUnlockDomain CannonManager::createDomainByAry(const Row& row) {
    const std::string folder = "cannonFrame/";
    return {toInt(row[0]), toInt(row[1]), toInt(row[2]), toInt(row[3]), folder + row[4], folder + row[5]};
}

// With level 4 unlocked this finds the step for level 5; with 9 it finds none and returns null.
// The pointer leads into `steps` and is good only until they are loaded again.
const CannonUnlockDomain* CannonManager::getNextCannonDomain() const {
    const int highest = player().unlockedCannon;
    if (highest > calculateCannonNums()) logInfo("已经是最高等级的炮！");
    for (const CannonUnlockDomain& step : steps) {
        if (step.level == highest + 1) return &step;
    }
    return nullptr;
}

// `level` has to be the highest level already unlocked, since the price comes from the player's
// own record but the new level from this argument. The save runs whether or not a payment went
// through.
void CannonManager::unlockNextCannon(int level) {
    if (level > calculateCannonNums()) return;
    if (const CannonUnlockDomain* step = getNextCannonDomain()) payFor(*step, level);
    saveUnlockCannon();
}

void CannonManager::payFor(const CannonUnlockDomain& step, int level) {
    constexpr int kFirstSoldLevel = 5;
    switch (step.payKind) {
        case CannonUnlockDomain::kPayCoins:
            // Too few coins open the dialog and end the attempt, with nothing taken or unlocked.
            if (player().goldCount < step.price) return global().dialogWhenAbsenceCoin(GameTools::getTopLayer(), false);
            TopLayer::addCoinOnce(-step.price);
            return upgradeCannon(&step, level);
        case CannonUnlockDomain::kPayDiamonds:
            if (player().diamondCount < step.price)
                return global().dialogWhenAbsenceDiamond(GameTools::getTopLayer(), step.price);
            TopLayer::addDiamondOnce(-step.price);
            return upgradeCannon(&step, level);
        case CannonUnlockDomain::kPayPlatform:
            // The buy types follow one another from level 5 on, so level 7 asks for
            // `BuyType_CannonUpgrade1` + 2.
            Interface::startPay(toString(BuyType_CannonUpgrade1 + step.level - kFirstSoldLevel));
            return;
        default: return;
    }
}

void CannonManager::upgradeCannon(const CannonUnlockDomain* step, int level) {
    if (!step) return;
    queues::hud->post(msgType_CoinTip).setCount(step->award);
    // `level` is the one before the purchase: 4 unlocks 5. The record must change before the write
    // below, which saves it.
    player().unlockedCannon = level + 1;
    DBTools::writeWhole([this] { saveUnlockCannon(); });
}

void CannonManager::saveUnlockCannon() {
    DBTools::saveToDB(DB_ID_CANNON_UNLOCKED, player().unlockedCannon);
}

}  // namespace tide7

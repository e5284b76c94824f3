/*
 * Fills a fixed table of fish sets with catches and pays a set's award when it is exchanged.
 * loadCollect must run before readVec, because the saved counts carry no ids and are matched to
 * entries by position alone. Every change of a count ends in checkCollectMap, which works out the
 * complete flags again and saves, so the flags are never stored themselves.
 */
#include "Scene/CollectScene/CollectManager.h"

#include <algorithm>
#include <array>

#include "Scene/TeachScene/TeachFlowManager.h"
#include "util/DBTools.h"
#include "util/Global.h"
#include "util/JsonText.h"

namespace tide7 {
namespace {

struct CollectRow {
    int id;
    std::array<int, 4> fishGroup;
    int fishMaxNumGroup;
    AwardType awardType;
    int awardAmount;
};

constexpr CollectRow collectData[] = {
    {1, {1, 3, 6, 12}, 99, AwardType_Coin, 3000},     {2, {2, 4, 7, 8}, 88, AwardType_Coin, 6666},
    {3, {5, 9, 14, 15}, 66, AwardType_Coin, 10000},   {4, {11, 18, 19, 25}, 30, AwardType_Clock, 2},
    {5, {13, 17, 26, 28}, 20, AwardType_Coin, 15000}, {6, {20, 22, 27, 30}, 15, AwardType_Conch, 2},
};

// The Middle-East edition has no mermaid.
int inThisEdition(int kind) {
    return global().isZhongDong && kind == FishType_Mermaid ? kind - 1 : kind;
}

}  // namespace

void CollectManager::loadCollect() {
    for (const CollectRow& row : collectData) {
        // The whole domain is replaced, so loading again puts counts back to zero and clears the
        // complete flag.
        CollectDomain& set = sets[row.id] = {row.id, row.id, {}, row.awardType, row.awardAmount};
        for (const int kind : row.fishGroup) set.entries.push_back({inThisEdition(kind), 0, row.fishMaxNumGroup});
    }
}

// The order is by set id, then by place in the set: position 5 is the second fish of set 2.
// Changing it, or the table, shifts saved counts onto other fish.
std::vector<AimFishBlock*> CollectManager::allEntries() {
    std::vector<AimFishBlock*> entries;
    for (auto& [id, set] : sets) {
        for (AimFishBlock& entry : set.entries) entries.push_back(&entry);
    }
    return entries;
}

void CollectManager::readVec() {
    if (savedText.empty()) return;
    const JsonText counts = JsonText::parse(savedText);
    int index = 0;
    // Clamping keeps a saved count within 0 and the cap, which removeFish and the complete test
    // build on.
    for (AimFishBlock* entry : allEntries()) entry->count = std::clamp(counts[index++].asInt(), 0, entry->cap);
}

void CollectManager::saveVec() {
    std::vector<JsonText> counts;
    for (const AimFishBlock* entry : allEntries()) counts.emplace_back(entry->count);
    savedText = JsonText::array(counts).compact();
    DBTools::saveToDB(DB_ID_COLLECTION, savedText);
}

void CollectManager::checkCollectMap() {
    for (auto& [id, set] : sets) {
        set.complete =
            std::ranges::all_of(set.entries, [](const AimFishBlock& entry) { return entry.count >= entry.cap; });
    }
    saveVec();
}

void CollectManager::collectFish(int kind) {
    if (!isTutorialOver()) return;
    for (AimFishBlock* entry : allEntries()) {
        if (entry->fishKind == kind) entry->count = std::min(entry->count + 1, entry->cap);
    }
    checkCollectMap();
}

void CollectManager::removeFish(int kind) {
    for (AimFishBlock* entry : allEntries()) {
        // Takes a full cap away; as no count exceeds its cap, the result is 0.
        if (entry->fishKind == kind) entry->count = std::max(entry->count - entry->cap, 0);
    }
    checkCollectMap();
}

void CollectManager::getCollectAward(int id) {
    const CollectDomain* set = getDomainByID(id);
    // The first removal clears the flag, so a second call pays nothing.
    if (!set || !set->complete) return;
    DBTools::writeWhole([&] {
        for (const AimFishBlock& entry : set->entries) removeFish(entry.fishKind);
        global().getAward(set->awardType, set->awardAmount);
    });
}

bool CollectManager::isHaveComplete() const {
    return std::ranges::any_of(sets, [](const auto& set) { return set.second.complete; });
}

const CollectDomain* CollectManager::getDomainByID(int id) const {
    const auto found = sets.find(id);
    return found == sets.end() ? nullptr : &found->second;
}

const CollectDomain* CollectManager::getDomainByIndex(int index) const {
    return index >= 0 && index < std::ssize(collectData) ? getDomainByID(collectData[index].id) : nullptr;
}

}  // namespace tide7

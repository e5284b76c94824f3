/*
 * Keeps the state of each fish kind on each ground, and the player's choice for the current one.
 * The shipped table fills selectedId, readVec lays the stored changes over it, and copyGroundRow
 * takes the current ground's row into selectedVec, where draws and toggles happen. rememberChoice
 * turns that row into lastFishVec, the list getSelectedFishList hands out, so a toggle has no
 * effect there until it is remembered. The two read methods parse lastStateVec and changeInfoJson,
 * which must hold their saved text by then. Kinds count from 1, indices from 0.
 */
#include "Scene/FishSelectScene/FishSelectManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/JsonText.h"
#include "util/RandomValue.h"

namespace tide7 {
namespace {

using Figures = std::array<Point, 5>;

constexpr Figures kFive{{{195, 110}, {151, 135}, {86, 110}, {121, 95}, {165, 70}}};
// The places not given become zero points; the row's figure count keeps them from being used.
constexpr Figures kThree{{{195, 100}, {140, 135}, {100, 95}}};
constexpr Figures kTwo{{{120, 130}, {170, 90}}};
constexpr Figures kOne{{{146, 110}}};
constexpr Figures kOneHigh{{{156, 130}}};

// `figures` says how many of `points` are used, so it may not exceed five. Zero keeps a kind off
// the strip, while its coins can still be asked for.
struct FishRow {
    int figures;
    Figures points;
    float scale;
    int minCoin;
    int maxCoin;
};

// A row's place is its kind less one: kind 5 is fishData[4]. Adding or dropping a row in the
// middle would shift the coins and pictures of all later kinds, so kinds that are not offered need
// their row too.
constexpr FishRow fishData[kFishKinds] = {
    {5, kFive, 1, 30, 60},             // 1
    {5, kFive, 1, 30, 60},             // 2
    {5, kFive, 1, 60, 120},            // 3
    {3, kThree, 1, 60, 120},           // 4
    {2, kTwo, 1, 150, 350},            // 5
    {2, kTwo, 1, 150, 350},            // 6
    {2, kTwo, 1, 150, 350},            // 7
    {1, kOne, 1, 300, 700},            // 8
    {2, kTwo, 1, 300, 700},            // 9
    {0, kOne, 1, 300, 700},            // 10
    {2, kTwo, 1, 600, 1400},           // 11
    {2, kTwo, 1, 600, 1400},           // 12
    {1, kOne, 1, 600, 1400},           // 13
    {2, kTwo, 1, 600, 1400},           // 14
    {2, kTwo, 1, 900, 2100},           // 15
    {0, kOne, 1, 900, 2100},           // 16
    {1, kOne, 1, 900, 2100},           // 17
    {2, kTwo, 1, 900, 2100},           // 18
    {1, kOne, 1, 1200, 2800},          // 19
    {1, kOne, 0.95f, 1200, 2800},      // 20
    {0, kOne, 1, 1200, 2800},          // 21
    {1, kOne, 0.9f, 1500, 3500},       // 22
    {1, kOne, 0.9f, 1500, 3500},       // 23
    {0, kOne, 1, 0, 0},                // 24
    {1, kOne, 0.5f, 2100, 4900},       // 25
    {1, kOne, 1, 2100, 4900},          // 26
    {1, kOne, 0.5f, 3000, 7000},       // 27
    {1, kOne, 0.6f, 3000, 7000},       // 28
    {1, kOneHigh, 0.5f, 3600, 8400},   // 29
    {1, kOneHigh, 0.45f, 3600, 8400},  // 30
    {1, kOne, 0.4f, 4500, 10000},      // 31
    {0, kOne, 1, 3600, 8400},          // 32
};

// A line a kind, a column a ground.
constexpr int kShippedStates[kFishKinds][kGrounds] = {
    {2, 2, 2, 2, 2, 2, 2, 2, 2},                    // 1
    {5, 5, 5, 5, 5, 5, 5, 5, 5},                    // 2
    {1, 1, 2, 2, 1, 1, 1, 1, 1},                    // 3
    {2, 2, 1, 1, 2, 2, 2, 2, 2},                    // 4
    {10, 10, 10, 10, 10, 10, 10, 10, 10},           // 5
    {1, 1, 1, 2, 1, 1, 1, 1, 1},                    // 6
    {100, 100, 100, 100, 100, 100, 100, 100, 100},  // 7
    {1, 2, 2, 1, 1, 1, 1, 1, 1},                    // 8
    {1, 1, 1, 1, 1, 1, 1, 1, 1},                    // 9
    {0, 0, 0, 0, 0, 0, 0, 0, 0},                    // 10
    {15, 15, 15, 15, 15, 15, 15, 15, 15},           // 11
    {1, 1, 1, 1, 1, 1, 1, 1, 1},                    // 12
    {1, 1, 1, 1, 1, 1, 1, 1, 1},                    // 13
    {100, 100, 100, 100, 100, 100, 100, 100, 100},  // 14
    {2, 1, 1, 1, 2, 2, 2, 2, 2},                    // 15
    {0, 0, 0, 0, 0, 0, 0, 0, 0},                    // 16
    {1, 1, 1, 1, 1, 1, 1, 1, 1},                    // 17
    {100, 100, 100, 100, 100, 100, 100, 100, 100},  // 18
    {1, 1, 1, 2, 1, 1, 1, 1, 1},                    // 19
    {1, 1, 1, 1, 1, 1, 1, 1, 1},                    // 20
    {0, 0, 0, 0, 0, 0, 0, 0, 0},                    // 21
    {1, 1, 1, 1, 1, 1, 1, 1, 1},                    // 22
    {2, 2, 2, 1, 2, 2, 2, 2, 2},                    // 23
    {0, 0, 0, 0, 0, 0, 0, 0, 0},                    // 24
    {1, 1, 1, 2, 1, 1, 1, 1, 1},                    // 25
    {100, 100, 100, 100, 100, 100, 100, 100, 100},  // 26
    {1, 1, 1, 1, 1, 1, 1, 1, 1},                    // 27
    {20, 20, 20, 20, 20, 20, 20, 20, 20},           // 28
    {1, 1, 2, 1, 1, 1, 1, 1, 1},                    // 29
    {100, 100, 100, 100, 100, 100, 100, 100, 100},  // 30
    {30, 30, 30, 30, 30, 30, 30, 30, 30},           // 31
    {12, 12, 12, 12, 12, 12, 12, 12, 12},           // how many are active
};

constexpr int kDontSave = 1;
constexpr std::size_t kLongestDescription = 511;

bool isKind(int kind) {
    return kind >= 1 && kind <= kFishKinds;
}
// Stops short of kTargetEntry, because a ground's row also carries the number of active kinds,
// which must not be taken for a state. It also refuses -1, the index that kind 0 would give.
bool isEntry(int index) {
    return index >= 0 && index < FishSelectManager::kTargetEntry;
}
bool isGround(int mapId) {
    return mapId >= 0 && mapId < kGrounds;
}

// The Middle-East edition has no mermaid.
int figuresOf(int kind) {
    // Zero figures is enough to take the kind off the strip, since offeredKinds passes over it.
    return global().isZhongDong && kind == FishType_Mermaid ? 0 : fishData[kind - 1].figures;
}

}  // namespace

// The first draw is not saved: the player's own choice may be about to be read.
FishSelectManager::FishSelectManager() {
    for (int ground = 0; ground < kGrounds; ++ground) {
        // The table is indexed by kind and then ground, selectedId by ground and then kind, so
        // that one ground can be copied as a single row.
        for (int index = 0; index < kFishKinds; ++index) selectedId[ground][index] = kShippedStates[index][ground];
    }
    // The draw works on selectedVec, so the row has to be there first, and the choice can be
    // remembered only after the draw.
    copyGroundRow();
    drawChoice();
    rememberChoice();
    calculateFishNum();
}

// The dictionary's text serves as a format for the lowest and highest coins, in that order: kind 1
// puts in 30 and 60. The kind must lie between 1 and kFishKinds, as it is used as an index
// unchecked.
FishDomain FishSelectManager::createFishDomainByArray(int kind) {
    const FishRow& row = fishData[kind - 1];
    const std::string desc = formatText(GameData::getDictStr("fish_desc_" + toString(kind)), row.minCoin, row.maxCoin);
    return {kind,
            figuresOf(kind),
            GameData::getDictStr("fish_title_" + toString(kind)),
            desc.substr(0, kLongestDescription),
            row.points,
            row.scale,
            row.minCoin,
            row.maxCoin};
}

void FishSelectManager::loadFish() {
    // `emplace` leaves existing entries alone, so a second call does not refresh their texts.
    for (int kind = 1; kind <= fishNum; ++kind) fishMap.emplace(kind, createFishDomainByArray(kind));
}

const FishDomain* FishSelectManager::getFishByID(int id) const {
    const auto found = fishMap.find(id);
    return found == fishMap.end() ? nullptr : &found->second;
}

std::vector<int> FishSelectManager::offeredKinds() const {
    std::vector<int> offered;
    for (int kind = 1; kind <= fishNum; ++kind) {
        if (figuresOf(kind) > 0) offered.push_back(kind);
    }
    return offered;
}

int FishSelectManager::getMinCoinByType(int kind) const {
    return isKind(kind) ? fishData[kind - 1].minCoin : 0;
}

int FishSelectManager::getMaxCoinByType(int kind) const {
    return isKind(kind) ? fishData[kind - 1].maxCoin : 0;
}

void FishSelectManager::init() {
    copyGroundRow();
    // A remembered choice belongs to the ground it was made on. On another ground, or with nothing
    // remembered, a new one is drawn and saved at once.
    if (lastMapId != global().curMap || lastFishVec.empty()) {
        drawChoice();
        saveLastFishVec();
        return;
    }
    // The row's own active kinds go off first, or they would stay on beside the remembered ones.
    // If the row has kinds 3 and 4 active and the player chose 3 and 6, then 4 goes off and 6
    // comes on.
    std::ranges::replace(selectedVec, FishState_Active, FishState_Available);
    for (const int index : lastFishVec) {
        if (selectedVec[index] != FishState_AlwaysActive) selectedVec[index] = FishState_Active;
    }
    // A new player goes into battle with the first draw, which nothing has saved yet.
    if (lastStateVec.empty()) saveLastFishVec();
}

void FishSelectManager::copyGroundRow() {
    // A ground outside the table takes the nearest row, so -1 reads row 0. The copy discards any
    // draws and toggles not yet remembered.
    const GroundRow& row = selectedId[std::clamp(global().curMap, 0, kGrounds - 1)];
    selectedVec.assign(row.begin(), row.end());
}

int FishSelectManager::activeCount() const {
    return static_cast<int>(std::ranges::count_if(selectedVec, isChosen));
}

// Switches on an available kind while there is room, or switches off an active one; anything else
// returns false and changes nothing. With a target of 12 and 12 active, a further kind is refused
// until one is switched off and `count` falls to 11.
bool FishSelectManager::toggle(int kind, int& count) {
    const bool switchOn = stateOf(kind) == FishState_Available && count < targetCount();
    if (!switchOn && stateOf(kind) != FishState_Active) return false;
    setSelectedVec(kind - 1, switchOn ? FishState_Active : FishState_Available);
    count += switchOn ? 1 : -1;
    return true;
}

void FishSelectManager::drawChoice() {
    std::vector<int> available;
    for (int index = 0; isEntry(index); ++index) {
        if (selectedVec[index] == FishState_Available) available.push_back(index);
    }
    // Draws just what is lacking: with a target of 12 and 10 active, two kinds. A full row is left
    // alone, so calling this again does no harm.
    for (int wanted = targetCount() - activeCount(); wanted > 0 && !available.empty(); --wanted) {
        const auto drawn = available.begin() + createRandomValueInt(0, static_cast<int>(available.size()) - 1);
        selectedVec[*drawn] = FishState_Active;
        // Removed so that the same kind cannot be drawn twice.
        available.erase(drawn);
    }
}

std::vector<FishType> FishSelectManager::getSelectedFishList() const {
    std::vector<FishType> kinds;
    kinds.reserve(lastFishVec.size());
    for (const int index : lastFishVec) kinds.push_back(static_cast<FishType>(index + 1));
    return kinds;
}

void FishSelectManager::rememberChoice() {
    lastFishVec.clear();
    for (int index = 0; isEntry(index); ++index) {
        if (isChosen(selectedVec[index])) lastFishVec.push_back(index);
    }
    lastMapId = global().curMap;
}

void FishSelectManager::saveLastFishVec() {
    rememberChoice();
    std::vector<int> row = lastFishVec;
    // The ground goes last, behind the indices: kinds 1, 3 and 5 on ground 3 are stored as
    // [0,2,4,3]. readLastFishVec takes it off the end again, so both must keep to this order.
    row.push_back(lastMapId);
    lastStateVec = JsonText::arrayOf(row).compact();
    logDebug("lastStateVec:   %s", lastStateVec.c_str());
    DBTools::saveToDB(DB_ID_LAST_FISH_LIST, lastStateVec);
}

void FishSelectManager::readLastFishVec() {
    std::vector<JsonText> row = JsonText::parse(lastStateVec).items();
    // Without a valid ground at the end, the choice already in memory stays.
    if (row.empty() || !isGround(row.back().asInt())) return;
    logDebug("lastStateVec:   %s", lastStateVec.c_str());
    lastMapId = row.back().asInt();
    row.pop_back();
    lastFishVec.clear();
    for (const JsonText& index : row) {
        if (isEntry(index.asInt())) lastFishVec.push_back(index.asInt());
    }
}

// One ground still for sale is enough to count as not bought. A kind outside the table has nothing
// to sell and counts as bought.
bool FishSelectManager::isBuy(int kind) const {
    return !isKind(kind) ||
           std::ranges::none_of(selectedId, [&](const GroundRow& row) { return row[kind - 1] == FishState_ForSale; });
}

void FishSelectManager::unlockFish(int kind, int dontSave) {
    const int index = kind - 1;
    if (!isEntry(index)) return;
    // Each ground's lasting row gets the kind as available; it is switched on below in the current
    // row only.
    for (int ground = 0; ground < kGrounds; ++ground) changeVecValue(ground, index, FishState_Available, dontSave);
    // The nearest weaker kind gives way.
    const auto weaker = std::find(selectedVec.rend() - index, selectedVec.rend(), FishState_Active);
    // The search begins just below `index` and runs down: for index 4 it looks at 3, 2, 1 and 0.
    // Switching that kind off makes room for the new one.
    if (weaker != selectedVec.rend()) *weaker = FishState_Available;
    selectedVec[index] = FishState_Active;
}

void FishSelectManager::checkAndUnlockFishByLevel() {
    for (int index = 0; isEntry(index); ++index) {
        // A state locked by level is the level needed, so 10 opens at level 10. These unlocks are
        // not stored, since they can be worked out again from the player's level.
        const int state = selectedVec[index];
        const bool lockedByLevel = isLocked(state) && state != FishState_ForSale;
        if (lockedByLevel && player().level >= state) unlockFish(index + 1, kDontSave);
    }
}

void FishSelectManager::changeVecValue(int mapId, int index, int value, int dontSave) {
    // Only the lasting row changes here; selectedVec shows it after the next copyGroundRow. `at`
    // throws for a ground or index out of range.
    selectedId.at(mapId).at(index) = value;
    if (dontSave != kDontSave) saveVec(mapId, index, value);
}

void FishSelectManager::saveVec(int mapId, int index, int value) {
    changeInfoList.push_back({mapId, index, value});
    saveChanges();
}

void FishSelectManager::saveChanges() {
    std::vector<JsonText> changes;
    changes.reserve(changeInfoList.size());
    // The first place in each entry is a blank, so the values sit at 1, 2 and 3, where readVec
    // looks for them. The whole list is written every time.
    for (const auto& [mapId, index, value] : changeInfoList)
        changes.push_back(JsonText::array({JsonText(), mapId, index, value}));
    changeInfoJson = JsonText::array(changes).compact();
    DBTools::saveToDB(DB_ID_SELECTED_FISH, changeInfoJson);
}

void FishSelectManager::readVec() {
    if (changeInfoJson.empty()) return;
    changeInfoList.clear();
    for (const JsonText& element : JsonText::parse(changeInfoJson).items()) {
        const changeInfoGroup change{element[1].asInt(), element[2].asInt(), element[3].asInt()};
        if (element.size() < 4 || !isGround(change.mapId) || !isEntry(change.index)) continue;
        changeInfoList.push_back(change);
        // Changes are applied in stored order, so the last one for a kind and ground wins. Saving
        // here would append to changeInfoList the entry just added.
        changeVecValue(change.mapId, change.index, change.value, kDontSave);
    }
}

void FishSelectManager::clearVec() {
    std::erase_if(changeInfoList, [](const changeInfoGroup& change) {
        // Keeps the changes to kinds that shipped for sale and drops the rest from the stored
        // list; selectedId is not touched. The table takes the kind's index first, the other way
        // round from selectedId.
        return kShippedStates[change.index][change.mapId] != FishState_ForSale;
    });
    saveChanges();
}

std::string FishDomain::caption() const {
    return title + (isChinese() ? " ：" : ": ");
}

}  // namespace tide7

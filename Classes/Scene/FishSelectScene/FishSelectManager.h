#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "util/GameTypes.h"

namespace tide7 {

struct FishDomain {
    int id = -1;
    // How many figures swim in the kind's bubble on the picker. A kind without any is not offered.
    int bubbleFishNum = 0;
    std::string title;
    std::string desc;
    std::array<Point, 5> bubbleFishPos{};
    float bubbleFishScale = 1;
    int minCoin = 0;
    int maxCoin = 0;

    // The title at the head of the description, with the colon of the player's language.
    std::string caption() const;
};

// What a kind is on one ground. Any other value is the player level that unlocks it.
enum FishState : int {
    FishState_Absent = 0,
    FishState_Available = 1,
    FishState_AlwaysActive = 2,
    FishState_Active = 3,
    FishState_ForSale = 100,
};

constexpr bool isChosen(int state) {
    return state == FishState_Active || state == FishState_AlwaysActive;
}

// By level, or until it is bought.
constexpr bool isLocked(int state) {
    return state > FishState_Active;
}

struct changeInfoGroup {
    int mapId = 0;
    int index = 0;
    int value = 0;
};

// The fish catalogue, and which kinds swim on each ground. An entry index is a kind - 1.
class FishSelectManager : public Singleton<FishSelectManager> {
public:
    // A ground's row holds the states of the kinds 1 to 31, and in this last entry how many should be active.
    static constexpr int kTargetEntry = kFishKinds - 1;

    FishSelectManager();

    void loadFish();
    const FishDomain* getFishByID(int id) const;
    int getFishNum() const { return fishNum; }
    void calculateFishNum() { fishNum = kFishKinds; }
    // The kinds that the picker offers, and how many they are.
    std::vector<int> offeredKinds() const;
    int getActualFishNum() const { return static_cast<int>(offeredKinds().size()); }
    int getMinCoinByType(int kind) const;
    int getMaxCoinByType(int kind) const;

    // Restores or draws the active kinds of the current ground.
    void init();
    void setSelectedVec(int index, int value) { selectedVec.at(index) = value; }
    int stateOf(int kind) const { return selectedVec.at(kind - 1); }
    int targetCount() const { return selectedVec[kTargetEntry]; }
    int activeCount() const;
    // Activates available kinds at random until there are enough.
    void drawChoice();
    // Switches a kind off, or on while the screen's `count` of active kinds is below the target, and keeps that
    // count. False when the kind stays as it is.
    bool toggle(int kind, int& count);
    // The kinds of the last confirmed choice.
    std::vector<FishType> getSelectedFishList() const;
    // Confirms the active kinds of `selectedVec`.
    void saveLastFishVec();
    void readLastFishVec();

    bool isBuy(int kind) const;
    // Makes the kind available everywhere and active here. A `dontSave` of 1 keeps that out of the save.
    void unlockFish(int kind, int dontSave);
    void checkAndUnlockFishByLevel();
    void changeVecValue(int mapId, int index, int value, int dontSave);
    void saveVec(int mapId, int index, int value);
    void readVec();
    // Forgets every saved change but the purchases.
    void clearVec();

    // The working copy of the current ground's row.
    std::vector<int> selectedVec;
    // The entry indexes and the ground of the last choice.
    std::vector<int> lastFishVec;
    int lastMapId = -1;
    // The saved texts of the changes and of the last choice.
    std::string changeInfoJson;
    std::string lastStateVec;

private:
    using GroundRow = std::array<int, kFishKinds>;

    static FishDomain createFishDomainByArray(int kind);
    void copyGroundRow();
    void rememberChoice();
    void saveChanges();

    int fishNum = 0;
    std::array<GroundRow, kGrounds> selectedId{};
    std::vector<changeInfoGroup> changeInfoList;
    std::map<int, FishDomain> fishMap;
};

}  // namespace tide7

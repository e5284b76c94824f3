#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "util/DbId.h"
#include "util/DisplayState.h"

namespace tide7 {

enum AchieveType : int {
    AchieveType_PlayMinutes = 1,
    AchieveType_CoinsWon = 2,
    AchieveType_UserLevel = 3,
    AchieveType_BigWinStreak = 4,
    AchieveType_MissStreak = 5,
    AchieveType_CoinsSpent = 6,
    AchieveType_TasksDone = 26,
    AchieveType_OneNetCatch = 28,
    AchieveType_TorpedoCoins = 29,
    AchieveType_PetOut = 31,
    AchieveType_PetLevel = 32,
    AchieveType_LightningCoins = 35,
};

struct AchieveDomain {
    int id = -1;
    std::string title;
    std::string description;
    int points = 0;
    // Sprite-frame names.
    std::string iconImage;
    std::string wordImage;
    AchieveType kind{};
    int target = 0;
    // The catch from which a shot counts towards a big-win streak.
    int threshold = 0;
    // Only carried through the save.
    int extra = 0;
    int diamonds = 0;
    DisplayState displayState = DisplayState::InProgress;
    int progress = 0;
    int streak = 0;
};

// The player's long-term milestones: which are completed, which are claimed, and their points.
class AchieveManager : public Singleton<AchieveManager> {
public:
    // Forgets everything.
    static void purge() { *instance() = {}; }

    void loadAchieve();
    void readCompleteAchieveMap(const std::string& json) { readSet(completed, json); }
    void readAlreadyRewardAchieveMap(const std::string& json) { readSet(claimed, json); }
    void saveCompleteAchieveMap();
    void saveAlreadyRewardAchieveMap();

    // Completes every achievement of the kind whose rule the value meets.
    void checkAchieve(AchieveType kind, std::int64_t value);
    void completeAchieve(int id);
    void getAchieveReward(int id);

    // One achievement of each kind, the claimable ones first.
    std::vector<AchieveDomain> getdisplayAchieveDomain();
    bool getIsHaveReward() const { return haveReward; }
    int getTotalCompleteAchievePoint() const;

    const AchieveDomain* getAchieveByID(int id) const;
    bool isAchieveComplete(int id) const { return completed.contains(id); }
    bool isAchieveGot(int id) const { return claimed.contains(id); }
    int getAlreadyRewardAchieveMapSize() const { return static_cast<int>(claimed.size()); }
    int getAchieveTypeNum() const { return static_cast<int>(byKind.size()); }
    static int getAchieveNum();

    const std::string& getCompleteAchieveJson() const { return completedJson; }
    void setCompleteAchieveJson(const std::string& json) { completedJson = json; }
    const std::string& getAlreadyRewardAchieveJson() const { return claimedJson; }
    void setAlreadyRewardAchieveJson(const std::string& json) { claimedJson = json; }

private:
    using ById = std::map<int, AchieveDomain>;

    void readSet(ById& set, const std::string& json);
    static void saveSet(const ById& set, DB_ID row, std::string& json);
    // The first of the kind that is not yet completed and claimed; the last when all are.
    AchieveDomain displayed(const std::vector<AchieveDomain>& ofKind) const;
    void refreshHaveReward();

    bool haveReward = false;
    std::string completedJson;
    std::string claimedJson;
    std::map<AchieveType, std::vector<AchieveDomain>> byKind;
    ById byId;
    ById completed;
    ById claimed;
};

}  // namespace tide7

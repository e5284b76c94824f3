/*
 * Keeps the achievement table, decides when one is completed, and pays for claims. loadAchieve()
 * turns the table into records, and it has to run before the saved sets are read, because those
 * are matched against the records by id. Game events then arrive through checkAchieve(), which
 * completes achievements, and getAchieveReward() moves them on to claimed. Each change to either
 * set saves it and recomputes the flag that tells whether a reward is waiting.
 */
#include "Scene/AchievementScene/AchieveManager.h"

#include <algorithm>

#include "Scene/PetScene/Pet.h"
#include "Scene/PetScene/PetManager.h"
#include "Scene/TeachScene/TeachFlowManager.h"
#include "engine/core/Log.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/JsonText.h"
#include "util/MessageQueue.h"

namespace tide7 {
namespace {

// One line of the table. Only the big-win streaks give a threshold: row 27 asks for 5 catches in a
// row worth at least 1000 each, and pays 5 points and 2 diamonds. Elsewhere it stays -1 and is not
// consulted.
struct AchieveRow {
    int id;
    AchieveType kind;
    int target;
    int points;
    int diamonds;
    int threshold = -1;
};

// Within a kind, in the order in which they are examined and shown.
constexpr AchieveRow achieveData[] = {
    {17, AchieveType_CoinsWon, 10'000, 2, 1},
    {18, AchieveType_CoinsWon, 100'000, 4, 2},
    {19, AchieveType_CoinsWon, 1'000'000, 6, 3},
    {20, AchieveType_CoinsWon, 10'000'000, 10, 4},
    {21, AchieveType_CoinsWon, 1'000'000'000, 20, 5},
    {22, AchieveType_CoinsSpent, 10'000, 1, 1},
    {23, AchieveType_CoinsSpent, 100'000, 3, 2},
    {24, AchieveType_CoinsSpent, 1'000'000, 5, 3},
    {25, AchieveType_CoinsSpent, 10'000'000, 10, 4},
    {26, AchieveType_CoinsSpent, 1'000'000'000, 15, 5},
    {92, AchieveType_PlayMinutes, 5, 1, 1},
    {93, AchieveType_PlayMinutes, 15, 2, 2},
    {1, AchieveType_PlayMinutes, 60, 3, 3},
    {2, AchieveType_PlayMinutes, 300, 4, 4},
    {3, AchieveType_PlayMinutes, 1440, 5, 5},
    {4, AchieveType_PlayMinutes, 2880, 7, 6},
    {6, AchieveType_PlayMinutes, 10080, 20, 8},
    {7, AchieveType_UserLevel, 10, 2, 2},
    {8, AchieveType_UserLevel, 20, 4, 3},
    {9, AchieveType_UserLevel, 30, 6, 4},
    {10, AchieveType_UserLevel, 40, 8, 5},
    {11, AchieveType_UserLevel, 50, 10, 5},
    {12, AchieveType_UserLevel, 60, 15, 5},
    {13, AchieveType_UserLevel, 70, 20, 5},
    {14, AchieveType_UserLevel, 80, 25, 5},
    {15, AchieveType_UserLevel, 90, 30, 5},
    {27, AchieveType_BigWinStreak, 5, 5, 2, 1000},
    {28, AchieveType_BigWinStreak, 10, 10, 3, 1000},
    {29, AchieveType_BigWinStreak, 15, 15, 4, 1500},
    {30, AchieveType_BigWinStreak, 20, 20, 6, 1500},
    {31, AchieveType_BigWinStreak, 25, 25, 8, 2000},
    {51, AchieveType_MissStreak, 20, 2, 1},
    {52, AchieveType_MissStreak, 50, 3, 2},
    {53, AchieveType_MissStreak, 80, 4, 3},
    {54, AchieveType_MissStreak, 100, 5, 4},
    {58, AchieveType_TasksDone, 10, 5, 2},
    {59, AchieveType_TasksDone, 30, 10, 4},
    {60, AchieveType_TasksDone, 100, 30, 8},
    {67, AchieveType_OneNetCatch, 3, 2, 1},
    {68, AchieveType_OneNetCatch, 4, 3, 2},
    {69, AchieveType_OneNetCatch, 5, 4, 3},
    {70, AchieveType_OneNetCatch, 6, 5, 4},
    {71, AchieveType_OneNetCatch, 7, 8, 5},
    {72, AchieveType_OneNetCatch, 8, 8, 6},
    {73, AchieveType_OneNetCatch, 9, 8, 8},
    {74, AchieveType_OneNetCatch, 10, 20, 10},
    {81, AchieveType_PetOut, 1, 5, 5},
    {82, AchieveType_PetLevel, 10, 15, 10},
};

constexpr int kBinfenPoints = 100;

// The id picks texts and pictures: id 7 leads to achieve_title_7 and achievement007.png. The texts
// are looked up here, so a record keeps the wording that was current when the table was loaded.
AchieveDomain recordOf(const AchieveRow& row) {
    return {.id = row.id,
            .title = GameData::getDictStr("achieve_title_" + toString(row.id)),
            .description = GameData::getDictStr("achieve_desc_" + toString(row.id)),
            .points = row.points,
            .iconImage = format("achievement%03d.png", row.id),
            .wordImage = format("achievement_word%03d.png", row.id),
            .kind = row.kind,
            .target = row.target,
            .threshold = row.threshold,
            .diamonds = row.diamonds};
}

// Also counts the achievement's streak on.
bool meetsRule(AchieveDomain& achievement, std::int64_t value) {
    switch (achievement.kind) {
        case AchieveType_BigWinStreak:
            // One value below the threshold starts the count again: with a threshold of 1000,
            // catches of 1200, 1500 and 900 give 1, 2 and 0.
            achievement.streak = value >= achievement.threshold ? achievement.streak + 1 : 0;
            global().achieveShown = achievement.streak;
            return achievement.streak >= achievement.target;
        // An exact match, unlike the other kinds: a net of 5 completes only the achievement for 5,
        // not those for 3 and 4.
        case AchieveType_OneNetCatch: return value == achievement.target;
        default: return value >= achievement.target;
    }
}

// The number shown against the target of an unfinished achievement. Minutes are whole ones, so 119
// seconds count as 1. A kind without a case here, such as AchieveType_PetOut, shows 0.
std::int64_t progressOf(AchieveType kind) {
    switch (kind) {
        case AchieveType_PlayMinutes: return global().onlineSeconds / 60;
        case AchieveType_CoinsWon: return player().catchCoinTotal;
        case AchieveType_UserLevel: return player().level;
        case AchieveType_BigWinStreak: return global().achieveShown;
        case AchieveType_MissStreak: return global().missStreak;
        case AchieveType_CoinsSpent: return player().bombCoinTotal;
        case AchieveType_TasksDone: return global().tasksDone;
        case AchieveType_OneNetCatch: return global().lastOneNetCount;
        case AchieveType_PetLevel: {
            const Pet* pet = PetManager::instance()->getCurPet();
            return pet ? int{pet->level} : 0;
        }
        default: return 0;
    }
}

}  // namespace

// Counts the rows of the table, so it is right even before loadAchieve().
int AchieveManager::getAchieveNum() {
    return std::size(achieveData);
}

void AchieveManager::loadAchieve() {
    // Without this, a second load would list each achievement twice. The map by id needs no
    // clearing, as its entries are overwritten, and the completed and claimed sets are left alone.
    byKind.clear();
    for (const AchieveRow& row : achieveData) byKind[row.kind].push_back(byId[row.id] = recordOf(row));
}

const AchieveDomain* AchieveManager::getAchieveByID(int id) const {
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : &found->second;
}

// Adds to the set without emptying it. An id that the table lacks is dropped, and will be missing
// from the next save. If an id comes twice, the first one's extra value is kept.
void AchieveManager::readSet(ById& set, const std::string& json) {
    for (const JsonText& element : JsonText::parse(json).items()) {
        const AchieveDomain* record = getAchieveByID(element[1].asInt());
        if (!record) continue;
        const auto [copy, isNew] = set.emplace(record->id, *record);
        if (isNew) copy->second.extra = element[2].asInt();
    }
    refreshHaveReward();
}

void AchieveManager::saveSet(const ById& set, DB_ID row, std::string& json) {
    // An empty set leaves both the saved row and the text as they were.
    if (set.empty()) return;
    std::vector<JsonText> elements;
    // The id stands at index 1 and the extra value at index 2, where readSet() looks for them.
    // Index 0 is a filler that must stay, or the other two would shift.
    for (const auto& [id, record] : set) elements.push_back(JsonText::array({JsonText(), id, record.extra}));
    json = JsonText::array(elements).compact();
    DBTools::saveToDB(row, json);
}

void AchieveManager::saveCompleteAchieveMap() {
    saveSet(completed, DB_ID_ACHIEVE_COMPLETE, completedJson);
}

void AchieveManager::saveAlreadyRewardAchieveMap() {
    saveSet(claimed, DB_ID_ACHIEVE_REWARDED, claimedJson);
}

// Until the tutorial is over nothing is examined, so streaks do not grow either. Kinds without
// rows in the table, such as AchieveType_TorpedoCoins, are ignored.
void AchieveManager::checkAchieve(AchieveType kind, std::int64_t value) {
    const auto ofKind = byKind.find(kind);
    if (!isTutorialOver() || ofKind == byKind.end()) return;
    // By reference, because the running streak lives in these records and a copy would lose it.
    // Completed achievements are examined too, and completeAchieve() ignores them.
    for (AchieveDomain& achievement : ofKind->second) {
        if (meetsRule(achievement, value)) completeAchieve(achievement.id);
    }
}

void AchieveManager::completeAchieve(int id) {
    const AchieveDomain* record = getAchieveByID(id);
    if (!record || isAchieveComplete(id)) return;
    // The message carries the achievement's id in its y coordinate.
    queues::hud->post(msgType_AchieveTip).setY(static_cast<float>(id));
    // The id goes into the set first, since the save and the refresh below both read it.
    completed.emplace(id, *record);
    saveCompleteAchieveMap();
    refreshHaveReward();
    ConnectUtil::instance()->sendActionLog_achieveGot(id);
}

void AchieveManager::getAchieveReward(int id) {
    const AchieveDomain* record = getAchieveByID(id);
    // An unknown or already claimed id pays nothing, so calling twice gives one reward.
    if (!record || isAchieveGot(id)) return;
    claimed.emplace(id, *record);
    // The claim and the diamonds belong in one write. Diamonds kept without the claim could be
    // collected again, and a claim kept without the diamonds would lose the reward.
    DBTools::writeWhole([&] {
        saveAlreadyRewardAchieveMap();
        global().getAward(AwardType_Diamond, record->diamonds);
    });
    refreshHaveReward();
}

// If the first of a kind is claimed, the second completed and the third open, the second is
// returned as claimable. The list must not be empty because of back(), which holds since
// loadAchieve() creates a kind only together with its first record.
AchieveDomain AchieveManager::displayed(const std::vector<AchieveDomain>& ofKind) const {
    const auto open = std::ranges::find_if(
        ofKind, [this](const AchieveDomain& one) { return !isAchieveComplete(one.id) || !isAchieveGot(one.id); });
    AchieveDomain shown = open == ofKind.end() ? ofKind.back() : *open;
    if (open == ofKind.end()) {
        shown.displayState = DisplayState::Claimed;
    } else if (isAchieveComplete(shown.id)) {
        shown.displayState = DisplayState::Claimable;
    }
    return shown;
}

std::vector<AchieveDomain> AchieveManager::getdisplayAchieveDomain() {
    std::vector<AchieveDomain> list;
    for (const auto& [kind, ofKind] : byKind) {
        AchieveDomain shown = displayed(ofKind);
        // Only unfinished entries carry a progress figure. The counters are 64 bits wide and the
        // field is an int, hence the saturation.
        if (shown.displayState == DisplayState::InProgress) shown.progress = saturateToInt(progressOf(kind));
        // Inserting at the front reverses the claimable ones: if the second and third of three
        // kinds are claimable, the list reads third, second, first.
        list.insert(shown.displayState == DisplayState::Claimable ? list.begin() : list.end(), shown);
    }
    refreshHaveReward();
    return list;
}

void AchieveManager::refreshHaveReward() {
    // Looks only at the achievement that each kind would display, so the flag agrees with what the
    // list offers.
    haveReward = std::ranges::any_of(
        byKind, [this](const auto& kind) { return displayed(kind.second).displayState == DisplayState::Claimable; });
}

int AchieveManager::getTotalCompleteAchievePoint() const {
    // The bonus needs both conditions. Points count from completion, claimed or not: achievements
    // 17 and 18 give 2 + 4 = 6, or 106 with the bonus.
    int points = global().overseas && player().binfenGift == 1 ? kBinfenPoints : 0;
    for (const auto& [id, record] : completed) points += record.points;
    return points;
}

}  // namespace tide7

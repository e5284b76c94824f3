/*
 * Fills and prints one usage record, which is reused from event to event. init writes the columns
 * that describe the device and has to run before the first record is printed, or those stay blank.
 * For each event the caller sets the public fields, then updateValue combines them with the
 * player's data and the global state, and directGetDomainStr joins the columns into one line.
 * getDomainStr does both steps in that order.
 */
#include "util/actionLogDomain.h"

#include "Interface.h"
#include "engine/core/Clock.h"
#include "util/GameData.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/Text.h"

namespace tide7 {
namespace {

constexpr int kOrderColumn = 3;
constexpr int kTimeColumn = 4;
constexpr int kLevelColumn = 11;
constexpr int kPayTypeColumn = 31;
constexpr int kFirstEventColumn = 41;
// The event's nine columns are 41 to 49; nothing here writes column 50, which is printed blank.
constexpr int kTypeColumn = 51;

template <class... Values>
std::vector<std::string> texts(const Values&... values) {
    // Enumerators such as moneyType come out as their decimal values.
    return {toString(values)...};
}

}  // namespace

void actionLogDomain::init() {
    columns_[1] = Interface::callPlatformFunction("getGameId");
    columns_[2] = "1";
    columns_[5] = Interface::deviceKey();
    columns_[6] = Interface::callPlatformFunction("getPhoneModel");
    columns_[7] = Interface::callPlatformFunction("getChannel");
    columns_[8] = Interface::callPlatformFunction("getVersionNumber");
    columns_[9] = "1";
    columns_[10] = Interface::callPlatformFunction("getApkSign");
}

void actionLogDomain::updateValue(int orderNumber, Action_Type type) {
    columns_[kOrderColumn] = toString(orderNumber);
    columns_[kTimeColumn] = GameTools::getNowTime();
    columns_[kLevelColumn] = toString(player().level);
    // Blank for other events, so that the terms of an earlier purchase don't remain in the record.
    columns_[kPayTypeColumn] = type == Action_Type_PayComplete ? payType : "";
    columns_[kTypeColumn] = toString(type);

    std::vector<std::string> event = eventColumns(type);
    // Padding to nine texts makes the copy overwrite everything the previous event left: a launch
    // gives two texts, so columns 43 to 49 are cleared.
    event.resize(kEventColumns);
    std::copy(event.begin(), event.end(), columns_.begin() + kFirstEventColumn);
}

std::vector<std::string> actionLogDomain::eventColumns(Action_Type type) const {
    const Global& state = global();
    const GameData& user = player();
    // Seconds since the time held in resumeTime, not since the process started.
    const std::int64_t sinceResume = wallclock::seconds() - state.resumeTime;
    switch (type) {
        case Action_Type_Launch: return texts(user.goldCount, user.diamondCount);
        case Action_Type_OutOfCoins: return texts(sinceResume);
        case Action_Type_PayComplete:
            // The order of the arguments is the order of the columns: itemId goes to 41,
            // firstServerTime to 48. Inserting a value in the middle shifts all those after it.
            return texts(itemId, moneyType, product, count, sinceResume, state.onlineSeconds, state.firstLaunchTime,
                         state.firstServerTime);
        case Action_Type_Exit:
            return texts(user.goldCount, user.diamondCount, sinceResume, user.foregroundCoinsWon,
                         user.foregroundCoinsSpent);
        case Action_Type_AcceptTask:
        case Action_Type_CompleteTask:
        case Action_Type_AchieveGot:
        case Action_Type_PetGot: return texts(itemId);
        case Action_Type_LeaveShop: return texts(1, user.goldCount, wallclock::seconds() - openShopTime);
        case Action_Type_PayChoose: return texts(itemId, moneyType, product, sinceResume);
        case Action_Type_PayButtonClick: return texts(itemId, moneyType, product, 1);
        case Action_Type_EnterBattle: return texts(state.curMap);
        case Action_Type_LevelUp: return texts(user.level);
        case Action_Type_PetUplevel:
        case Action_Type_PetActive: return texts(itemId, count);
        case Action_Type_UseItem: return texts(1, itemId, 0, 0, 0);
        case Action_Type_WorldFightScore:
        case Action_Type_WorldFightScoreNoRank:
            // These nine texts use up the event's columns; updateValue would cut off a tenth.
            return texts(state.wfScore, state.wfCoinsSpent, state.wfDiamondsSpent, state.wfStarUses,
                         state.wfSeaHorseUses, state.wfConchUses, state.wfClockUses, state.wfBaitUses,
                         type == Action_Type_WorldFightScore ? user.mobile : "");
        case Action_Type_ShowAdv:
        case Action_Type_OpenAdv: {
            // Each advert position has a column of its own.
            std::vector<std::string> positions(kEventColumns);
            // Position 3 goes to index 2 and so to column 43. A position outside 1 to 9 leaves all
            // nine columns blank.
            if (itemId >= 1 && itemId <= kEventColumns) positions[itemId - 1] = toString(count);
            return positions;
        }
        // Events without details of their own, such as Action_Type_RegisterSuccess, get nine blank
        // columns.
        default: return {};
    }
}

std::string actionLogDomain::directGetDomainStr() const {
    std::string record;
    // Starts at 1 because index 0 is a filler that keeps the numbering. The last column gets its
    // comma too.
    for (int column = 1; column <= kTypeColumn; ++column) record += columns_[column] + ",";
    return record;
}

std::string actionLogDomain::getDomainStr(int orderNumber, Action_Type type) {
    updateValue(orderNumber, type);
    return directGetDomainStr();
}

}  // namespace tide7

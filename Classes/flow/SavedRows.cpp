/*
 * Restores saved rows into the running game and writes the play back when the player leaves. At
 * loading, a table pairs row ids with small reader functions; each row's text is parsed, limited
 * to a usable range where the table asks for it, and stored in a field or passed to a manager's
 * setter. Saving is less central: saveGame writes the running totals and current tasks, while
 * other values, such as the paid flag, are saved where they change. On exit the log entry comes
 * first, then the save, then the platform's own exit.
 */
#include <algorithm>
#include <limits>

#include "Interface.h"
#include "Scene/AchievementScene/AchieveManager.h"
#include "Scene/CollectScene/CollectManager.h"
#include "Scene/DailyScene/DailyManager.h"
#include "Scene/FishSelectScene/FishSelectManager.h"
#include "Scene/PetScene/PetManager.h"
#include "Scene/TaskScene/DailyTaskManager.h"
#include "Scene/TaskScene/TaskManager.h"
#include "Scene/TaskScene/TaskRookieManager.h"
#include "Scene/TeachScene/OptionalGuideManager.h"
#include "Scene/TeachScene/TeachFlowManager.h"
#include "engine/core/Log.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/SavedCounts.h"
#include "util/ServerHours.h"
#include "util/TeachHelper.h"

// Which saved row goes where at loading, and the saving of the play as a whole.
namespace tide7 {
namespace {

using Reader = std::function<void(const std::string&)>;

constexpr int kLastOnlineAwardStage = 3;
// Portraits are numbered from 1, so the reader clamps to 1..2 and a saved 0 becomes 1.
constexpr int kPortraits = 2;
// Saved by no version yet: the first run.
constexpr int kNoVersionFlag = -1;

// Picks the parser from the type of the target, at compile time. Enums and plain ints end in the
// last branch, where the number is cast without a range check; a field whose value must lie within
// bounds needs one of the limiting readers below.
template <class T>
T valueOf(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        // Tested before the general branch because a cast would turn 2 into true. Here 1 alone is
        // true; rows where other numbers also mean yes go through nonZeroInto.
        return toInt(text) == 1;
    } else if constexpr (std::is_same_v<T, float>) {
        return toFloat(text);
    } else if constexpr (sizeof(T) == sizeof(std::int64_t)) {
        // Chosen by size, so whatever name the platform gives its 64-bit integer, large values are
        // not cut to an int. A double would land here as well and lose its fraction.
        return toInt64(text);
    } else {
        return static_cast<T>(toInt(text));
    }
}

// The reader keeps a reference to the field, not a copy, so the field must live at least as long
// as the reader.
template <class T>
Reader into(T& field) {
    return [&field](const std::string& text) { field = valueOf<T>(text); };
}

// For a number that indexes a table.
template <class T>
Reader into(T& field, int lowest, int highest) {
    // A damaged row is pulled to the nearest bound instead of being rejected: a saved level of 0
    // becomes 1, and a level beyond the table becomes kMaxPlayerLevel.
    return [&field, lowest, highest](const std::string& text) { field = std::clamp(toInt(text), lowest, highest); };
}

// For amounts that can't be negative: -5 loads as 0, and a number above the ceiling loads as the
// ceiling. The unary plus yields the plain number type behind the field, so that parsing and
// clamping work on that number even where the field is a wrapper such as Masked.
template <class T>
Reader counted(T& field) {
    using Number = decltype(+field);
    return [&field](const std::string& text) {
        field = std::clamp<Number>(valueOf<Number>(text), 0, kMostCounted<Number>);
    };
}

// Moments, which the rules subtract from a clock: the server's in milliseconds, or either clock in seconds.
enum class TimeUnit { Millisecond = 1, Second = 1000 };

template <class T>
Reader moment(T& field, TimeUnit unit) {
    return [&field, unit](const std::string& text) {
        // The unit's value is the divisor that converts the common latest moment: a ceiling of
        // 5,000,000 ms would be 5,000 for a field in seconds. The text itself is not converted, so
        // a wrong unit lets through values a thousand times too late or cuts good ones down.
        field = std::clamp<std::int64_t>(toInt64(text), 0, kLatestMilliseconds / static_cast<int>(unit));
    };
}

// For values whose owner does more than store them. The owner is looked up when the row is read.
// decay_t strips const and reference from the parameter, so a setter taking a const std::string&
// still selects the string branch of valueOf.
template <class Owner, class T>
Reader through(void (Owner::*setter)(T)) {
    return [setter](const std::string& text) { (Owner::instance()->*setter)(valueOf<std::decay_t<T>>(text)); };
}

// Accepts any number but 0 as true, so 2 sets the flag here while valueOf<bool> would clear it.
Reader nonZeroInto(bool& flag) {
    return [&flag](const std::string& text) { flag = toInt(text) != 0; };
}

// Weapons are saved as message numbers, and most of that enum is not about weapons, so the number
// is checked against the weapon entries before use. Anything else selects the normal cannon. The
// range tests depend on the order of the enum: an entry inserted between two bounds would pass as
// a weapon.
void readWeapon(const std::string& text) {
    const auto weapon = static_cast<msgType_>(toInt(text));
    const bool isWeapon = (weapon >= msgType_NormalCannon && weapon <= msgType_Lightning) || weapon == msgType_Laser ||
                          (weapon >= msgType_SpeLightning && weapon <= msgType_SpePuncture) || weapon == msgType_Bomb;
    global().currentProp = isWeapon ? weapon : msgType_NormalCannon;
}

void readLogBatch(const std::string& text) {
    // The records themselves name the device and the player.
    logDebug("readfromDB  str : %s", "(hidden)");
    ConnectUtil::instance()->jsonStr = text;
}

void readLogCount(const std::string& text) {
    logDebug("readfromDB  count : %d", toInt(text));
    ConnectUtil::instance()->jsonCount = toInt(text);
}

// Builds the table anew on each call. Making it touches the singletons whose fields it refers to,
// so they exist before the first row is read. An id listed twice would keep its first reader,
// since a map built from a list ignores later duplicates, and nothing would report it.
std::map<DB_ID, Reader> rowReaders() {
    // These locals have to be references. The readers outlive this function, and with copies they
    // would write to objects already gone.
    GameData& user = player();
    Global& state = global();
    auto& task = TaskManager::instance()->curTask;
    auto& novice = TaskRookieManager::instance()->curTask;
    // The reader chosen states the rule for the field: bounds for table indexes, counted for
    // amounts, moment for times, plain into for values taken as they are. Units must match the
    // code that uses the field: offerNextDayTask divides the difference of serverTime and
    // rookieAcceptTime by milliseconds per hour, so both are read as milliseconds, while the
    // feeding and free lottery times are in seconds.
    return {
        {DB_ID_TASK_ID, into(task.id)},
        {DB_ID_TASK_KIND, into(task.kind)},
        {DB_ID_TASK_STATUS, into(task.status)},
        {DB_ID_TASK_PROGRESS, into(task.progress)},
        {DB_ID_TASK_TIME_LEFT, into(task.timeLeft)},
        {DB_ID_TASK_WAIT_TIME, through(&TaskManager::setWaitTime)},
        {DB_ID_ROOKIE_TASK_ID, into(novice.id)},
        {DB_ID_ROOKIE_TASK_KIND, into(novice.kind)},
        {DB_ID_ROOKIE_TASK_STATUS, into(novice.status)},
        {DB_ID_ROOKIE_TASK_PROGRESS, into(novice.progress)},
        {DB_ID_ROOKIE_TASK_TIME_LEFT, into(novice.timeLeft)},
        {DB_ID_ROOKIE_MORROW_STATUS, into(TaskRookieManager::instance()->morrowTask.status)},
        {DB_ID_ACHIEVE_COMPLETE, through(&AchieveManager::setCompleteAchieveJson)},
        {DB_ID_ACHIEVE_REWARDED, through(&AchieveManager::setAlreadyRewardAchieveJson)},
        {DB_ID_OWN_PETS, through(&PetManager::setOwnPetJon)},
        {DB_ID_CUR_PET, through(&PetManager::setCurPetType)},
        {DB_ID_PET_FEED_TIME, moment(user.petFeedTime, TimeUnit::Second)},
        {DB_ID_PET_FEED_COUNT, into(user.petFeedCount)},
        {DB_ID_LEVEL, into(user.level, 1, kMaxPlayerLevel)},
        {DB_ID_CANNON_LEVEL, into(user.cannonLevel, 1, kMaxCannonLevel)},
        {DB_ID_CANNON_UNLOCKED, into(user.unlockedCannon, 1, kMaxCannonLevel)},
        {DB_ID_COINS, counted(user.goldCount)},
        {DB_ID_EXP, counted(user.experience)},
        {DB_ID_DIAMONDS, counted(user.diamondCount)},
        {DB_ID_MAP_UNLOCK, into(user.mapUnlock)},
        {DB_ID_SERVER_TIME, moment(user.serverTime, TimeUnit::Millisecond)},
        {DB_ID_DAILY_AWARD_TIME, moment(user.dailyAwardTime, TimeUnit::Millisecond)},
        {DB_ID_ONLINE_AWARD_TIME, moment(user.onlineAwardTime, TimeUnit::Millisecond)},
        {DB_ID_ONLINE_AWARD_STAGE, into(user.onlineAwardStage, 0, kLastOnlineAwardStage)},
        {DB_ID_TEACH_STATE, into(user.teachState)},
        {DB_ID_BINFEN_GIFT, into(user.binfenGift)},
        {DB_ID_GIFT_BONUS, into(user.giftBonus)},
        {DB_ID_LUCKY_CANNON_STATE, into(user.luckyCannonState, 0, 2)},
        {DB_ID_LUCKY_CANNON_TIME, counted(user.luckyCannonTime)},
        {DB_ID_TORPEDO_BUBBLE_SEEN, into(user.torpedoBubbleSeen)},
        {DB_ID_LIGHTNING_BUBBLE_SEEN, into(user.lightningBubbleSeen)},
        {DB_ID_LOW_COIN_HINT, into(user.lowCoinHintShown)},
        {DB_ID_MOBILE, into(user.mobile)},
        {DB_ID_WF_BEST_SCORE, into(user.wfBestScore)},
        {DB_ID_ROOKIE_ACCEPT_TIME, moment(user.rookieAcceptTime, TimeUnit::Millisecond)},
        {DB_ID_MAP_UNLOCK_JSON, into(user.mapUnlockJson)},
        {DB_ID_MUSIC_ON, into(user.musicOn)},
        {DB_ID_SOUND_ON, into(user.soundOn)},
        {DB_ID_EFFECT_ON, into(user.effectOn)},
        {DB_ID_RELIEF_TIME, moment(state.reliefTime, TimeUnit::Second)},
        {DB_ID_LASER_ENERGY, counted(state.laserEnergy)},
        {DB_ID_ONLINE_SECONDS, counted(state.onlineSeconds)},
        {DB_ID_CATCH_COINS_TOTAL, counted(user.catchCoinTotal)},
        {DB_ID_BOMB_COINS_TOTAL, counted(user.bombCoinTotal)},
        {DB_ID_TASKS_DONE, counted(state.tasksDone)},
        {DB_ID_LOTTERY_FREE_TIME, moment(state.lotteryFreeTime, TimeUnit::Second)},
        {DB_ID_PUSH_FLAG, into(state.pushFlag)},
        {DB_ID_PUSH_COUNT, into(state.pushCount)},
        {DB_ID_CUR_MAP, into(state.curMap, 0, kGrounds - 1)},
        {DB_ID_CUR_WEAPON, readWeapon},
        {DB_ID_LAST_FISH_LIST, into(FishSelectManager::instance()->lastStateVec)},
        {DB_ID_TEACH_STEP, through(&TeachHelper::setTeachStep)},
        {DB_ID_ROOKIE_DONE, into(state.rookieDone)},
        {DB_ID_ROOKIE_ACCEPTED, into(state.rookieAccepted)},
        {DB_ID_LAUNCH_COUNT, counted(state.launchCount)},
        {DB_ID_LOTTERY_FREE_FLAG, into(state.lotteryFreeFlag)},
        {DB_ID_FISH_CHANGED, into(state.tipSelectGuideDone)},
        {DB_ID_FESTIVAL_GIFT, into(state.festivalGiftBought)},
        {DB_ID_CARRIER_GIFT, into(state.carrierGiftBought)},
        {DB_ID_SPE_CANNON_BANK, counted(state.speCannonBank)},
        {DB_ID_LOGIN_STATUS, into(state.loginAwarded)},
        {DB_ID_ROOKIE_MORROW_DONE, into(state.rookieMorrowDone)},
        {DB_ID_MERMAID_SHOW, nonZeroInto(state.mermaidShow)},
        {DB_ID_FIRST_LAUNCH_TIME, moment(state.firstLaunchTime, TimeUnit::Second)},
        {DB_ID_FIRST_SERVER_TIME, moment(state.firstServerTime, TimeUnit::Second)},
        {DB_ID_PAID_USER, nonZeroInto(state.paidUser)},
        {DB_ID_GIFT_21_BOUGHT, nonZeroInto(state.firstPayBought)},
        {DB_ID_GIFT_20_BOUGHT, nonZeroInto(state.yangYearBought)},
        {DB_ID_DAILY_TASK_FLAG, into(state.specialModeEnabled[1])},
        {DB_ID_SELECTED_FISH, into(FishSelectManager::instance()->changeInfoJson)},
        {DB_ID_SEAHORSE, counted(user.seaHorseCount)},
        {DB_ID_CONCH, counted(user.conch)},
        {DB_ID_STAR, counted(user.starCount)},
        {DB_ID_BAIT, counted(user.baitCount)},
        {DB_ID_CLOCK, counted(user.clockCount)},
        {DB_ID_COLLECTION, into(CollectManager::instance()->savedText)},
        {DB_ID_HEAD_PORTRAIT, into(state.headPortrait, 1, kPortraits)},
        {DB_ID_DAILY_STATE, into(DailyManager::instance()->savedText)},
        {DB_ID_TODAY_DAILY_TASKS, into(DailyTaskManager::instance()->savedText)},
        {DB_ID_DAILY_TASK_TIME, moment(DailyTaskManager::instance()->lastDrawTime, TimeUnit::Millisecond)},
        {DB_ID_TODAY_ONLINE_SECONDS, counted(state.todayOnlineSeconds)},
        {DB_ID_LOG_ORDER_ID, into(ConnectUtil::instance()->msgOrderId)},
        {DB_ID_LOG_BATCH, readLogBatch},
        {DB_ID_LOG_COUNT, readLogCount},
        {DB_ID_TEACH_FINISHED, through(&TeachHelper::setIsFinishTeach)},
        {DB_ID_GUIDE_DONE_TIPS, into(OptionalGuideManager::instance()->completeTipJson)},
        {DB_ID_VERSION_FLAG, into(state.versionFlag, kNoVersionFlag, std::numeric_limits<int>::max())},
        {DB_ID_VERSION_TIP_SHOWN, into(state.versionTipShown)},
        {DB_ID_NETWORK_GIFT_SWITCH, into(state.networkGiftSwitch)},
        {DB_ID_TEACH_FLOW_STEP, through(&TeachFlowManager::setNextTeachStep)},
        {DB_ID_TEACH_FLOW_OVER, through(&TeachFlowManager::setIsOverTeach)},
        {DB_ID_SPE_CANNON_TIMES, into(state.speCannonTimesJson)},
        {DB_ID_NOT_HIT_COUNTS, into(state.notHitJson)},
    };
}

}  // namespace

// Rows arrive in the order the store delivers them, so a reader must not rely on another row
// having been loaded before it.
void DBTools::readAllDataFromDB() {
    const std::map<DB_ID, Reader> readers = rowReaders();
    forEachRow([&](DB_ID id, const std::string& text) {
        // A row whose id is not in the table is skipped without a word, and a field without a row
        // keeps the value it had. A new saved value therefore needs an entry in rowReaders as well
        // as a save.
        if (readers.contains(id)) readers.at(id)(text);
    });
}

void Global::saveGame() {
    // Blocks the whole save, including that of the two task managers below.
    if (noSave) return;
    // Totals that move during play are written together here, rather than left to their last
    // individual save. A new running total belongs in this list, or its latest changes can be lost
    // on leaving.
    DBTools::saveToDB(DB_ID_COINS, player().goldCount);
    DBTools::saveToDB(DB_ID_DIAMONDS, player().diamondCount);
    DBTools::saveToDB(DB_ID_LEVEL, player().level);
    DBTools::saveToDB(DB_ID_EXP, player().experience);
    DBTools::saveToDB(DB_ID_LASER_ENERGY, laserEnergy);
    DBTools::saveToDB(DB_ID_ONLINE_SECONDS, onlineSeconds);
    DBTools::saveToDB(DB_ID_CATCH_COINS_TOTAL, player().catchCoinTotal);
    DBTools::saveToDB(DB_ID_LUCKY_CANNON_TIME, player().luckyCannonTime);
    DBTools::saveToDB(DB_ID_BOMB_COINS_TOTAL, player().bombCoinTotal);
    DBTools::saveToDB(DB_ID_TASKS_DONE, tasksDone);
    DBTools::saveToDB(DB_ID_SPE_CANNON_BANK, speCannonBank);
    // The managers write their own current tasks, whose rows are loaded straight into curTask by
    // rowReaders.
    TaskManager::instance()->saveCurTask();
    TaskRookieManager::instance()->saveCurTask();
}

void Global::saveBeforeLeaving() {
    // Until loading has ended the fields may still hold their starting values, and saving then
    // would overwrite the player's rows with them.
    if (Interface::instance()->hasLoadingEnded()) saveGame();
    // Tied to the rows having been read, not to the end of loading, so leaving halfway through
    // loading can settle the store without saving the play. It comes after saveGame so that the
    // rows just written are included.
    if (DBTools::hasBeenRead()) DBTools::settle();
}

// The platform call stands last because the process may end with it. The exit is logged before
// saving, so whatever that call puts into the store is there before it is settled.
void GameTools::exitGame() {
    ConnectUtil::instance()->sendActionLogMsg(actionLogDomain::Action_Type_Exit, true);
    global().saveBeforeLeaving();
    Interface::callPlatformFunction("exitGame");
}

}  // namespace tide7

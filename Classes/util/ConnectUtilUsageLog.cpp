// The usage log: a batch of records that survives restarts until the collector has accepted it.

#include <climits>

#include "Interface.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/WebAddress.h"

namespace tide7 {

void ConnectUtil::sendActionLogMsg(Action_Type type, bool saveOnly) {
    // Before that, a record would report default balances and take the place of the saved batch.
    if (!DBTools::hasBeenRead()) return;

    // A full batch drops the new record, but the post below is still tried, since only an accepted
    // post makes room again.
    if (jsonCount < kMaxBatchRecords) {
        // A record must not commit a battle's saves: it often comes between a charge and its goods.
        DBTools::writeTogether([&] {
            // The order number is saved within the same group of writes as the batch, so the
            // stored number and the stored records move on together.
            const std::string record = logDomain.getDomainStr(getSendMsgOId(), type);
            jsonStr += record + "|";
            ++jsonCount;
            saveJsonStr();
            // Records name the device, so only their lengths are logged.
            logDebug("single jsonStr : (%zu bytes)", record.size());
        });
        logDebug("now jsonCount : %d", jsonCount);
        logDebug("now jsonStr : (%zu bytes)", jsonStr.size());
    }
    // With saveOnly the record just waits in the batch and leaves with a later post.
    if (Interface::isSwitchOn("isNetwork") && !saveOnly) postBatch();
}

void ConnectUtil::postBatch() {
    // Checked before the posted counts are set: with requests off no reply would reset them, and
    // each later post would wait for it.
    if (!global().canNetLogic) return;
    // While a post is out, a further call only leaves a note, and takeBatchReply posts again when
    // the reply is in. Two posts at once would both carry the head of the batch.
    postWaiting_ = postedCount_ > 0;
    if (postWaiting_) return;
    // Marks how much of the batch this post carries. Records added before the reply lie behind
    // this mark and are not erased with it.
    postedBytes_ = jsonStr.size();
    postedCount_ = jsonCount;
    qzConnectToHttp(Servers::current().actionLog + "apiv1/actionLog",
                    "data=" + jsonStr + "&sendtime=" + GameTools::getNowTime(), "sendActionLog");
}

void ConnectUtil::takeBatchReply(bool accepted) {
    if (accepted) {
        logInfo("send ok count : %d", postedCount_);
        // If 3 records were posted and 2 were added meanwhile, the first postedBytes_ bytes go and
        // the count falls from 5 to 2. After a refusal nothing is erased, and the same records go
        // out again with the next post.
        jsonStr.erase(0, postedBytes_);
        jsonCount -= postedCount_;
        saveJsonStr();
    }
    postedBytes_ = 0;
    postedCount_ = 0;
    // The posted count must be 0 by now, or postBatch would take the finished post for one still
    // out. The exchange clears the note, so one waiting call leads to one post.
    if (std::exchange(postWaiting_, false) && jsonCount > 0) postBatch();
}

int ConnectUtil::getSendMsgOId() {
    // Starts again at 1 after INT_MAX, as adding to that would overflow a signed int.
    msgOrderId = msgOrderId < INT_MAX ? msgOrderId + 1 : 1;
    DBTools::saveToDB(DB_ID_LOG_ORDER_ID, msgOrderId);
    return msgOrderId;
}

void ConnectUtil::saveJsonStr() {
    // Written as one group, because a batch stored with another batch's count would upset the
    // limit and the subtraction in takeBatchReply.
    DBTools::writeTogether([this] {
        DBTools::saveToDB(DB_ID_LOG_BATCH, jsonStr);
        DBTools::saveToDB(DB_ID_LOG_COUNT, jsonCount);
    });
    logDebug("saveJsonStr ok.");
}

void ConnectUtil::setOpenShopTiem() {
    logDomain.openShopTime = wallclock::seconds();
}

void ConnectUtil::logPurchase(Action_Type type, int id, Money_Type money, const std::string& product, int count) {
    logDomain.itemId = id;
    logDomain.moneyType = money;
    logDomain.product = product;
    logDomain.count = count;
    // The record is built during this call, so the fields of logDomain have to be filled first.
    sendActionLogMsg(type);
}

void ConnectUtil::logSubject(Action_Type type, int subject, int amount) {
    logDomain.itemId = subject;
    // Written even when the caller gives no amount, so that the 0 replaces the count of the record
    // before.
    logDomain.count = amount;
    sendActionLogMsg(type);
}

void ConnectUtil::logAdvert(Action_Type type, int position, int times) {
    if (position >= 1 && position <= actionLogDomain::kEventColumns) logSubject(type, position, times);
}

void ConnectUtil::sendActionLog_payComplete(int id, const std::string& payType, Money_Type money,
                                            const std::string& price, int count) {
    // Set ahead of logPurchase, which sends at once. The price then travels in the product field.
    logDomain.payType = payType;
    logPurchase(Action_Type::Action_Type_PayComplete, id, money, price, count);
}

void ConnectUtil::sendActionLog_payChoose(int payId, Money_Type money, const std::string& product) {
    logPurchase(Action_Type::Action_Type_PayChoose, payId, money, product, 0);
}

void ConnectUtil::sendActionLog_payButtonClick(int payId, Money_Type money, const std::string& product, int amount) {
    logPurchase(Action_Type::Action_Type_PayButtonClick, payId, money, product, amount);
}

void ConnectUtil::sendActionLog_acceptTask(int taskId) {
    logSubject(Action_Type::Action_Type_AcceptTask, taskId);
}

void ConnectUtil::sendActionLog_completeTask(int taskId) {
    logSubject(Action_Type::Action_Type_CompleteTask, taskId);
}

void ConnectUtil::sendActionLog_achieveGot(int achieveId) {
    logSubject(Action_Type::Action_Type_AchieveGot, achieveId);
}

void ConnectUtil::sendActionLog_petGot(int petType) {
    logSubject(Action_Type::Action_Type_PetGot, petType);
}

void ConnectUtil::sendActionLog_petUplevel(int petType, int level) {
    // The level goes into the count field, as the skill step does for petActive.
    logSubject(Action_Type::Action_Type_PetUplevel, petType, level);
}

void ConnectUtil::sendActionLog_petActive(int petType, int skillStep) {
    logSubject(Action_Type::Action_Type_PetActive, petType, skillStep);
}

void ConnectUtil::sendActionLog_useItem(int itemType) {
    logInfo("使用道具.....");
    logSubject(Action_Type::Action_Type_UseItem, itemType);
}

}  // namespace tide7

// Payments that the store could not take when they came. They are held in its row, or in a file beside it while it
// refuses even that, until a commit succeeds; then they are credited. Each has an id of its own from its arrival,
// and the commit that keeps its goods also keeps its id among those credited, so that whatever lists it again, after
// any kill or fault, credits nothing twice.

#include <algorithm>
#include <random>
#include <set>

#include "Interface.h"
#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/HeldPaymentsFile.h"
#include "util/JsonText.h"
#include "util/SavedCounts.h"

namespace tide7 {
namespace {

constexpr const char* kPayment = "payCallBack";
// How many of the latest payments the store knows to be credited: far more than a kill can leave listed twice.
// A copy of a list put back after as many more purchases credits again, as a list made up would.
constexpr std::size_t kRememberedPayments = 256;
// How often the store is tried while purchases wait for it, when nothing else saves.
constexpr float kStoreRetrySeconds = 2;

class StoreRetry : public Ref {
public:
    void tryAgain() { DBTools::canCommit(); }
};

StoreRetry& storeRetry() {
    static const RefPtr<StoreRetry> retry = make<StoreRetry>();
    return *retry;
}

void retryTheStore() {
    Scheduler::instance()->schedule(&storeRetry(), &StoreRetry::tryAgain, kStoreRetrySeconds);
}

void stopRetrying() {
    Scheduler::instance()->unschedule(&storeRetry(), &StoreRetry::tryAgain);
}

std::string newPaymentId() {
    static std::random_device entropy;
    const std::uint64_t id = std::uint64_t{entropy()} << 32 | entropy();
    return format("%016llx", static_cast<unsigned long long>(id));
}

struct Held {
    std::string id;
    std::string order;
    // Whether the store's own row lists it.
    bool inStore;
};

// A list that this version wrote, in the row or beside it.
std::vector<Held> paymentsOf(const JsonText& list, bool inStore) {
    std::vector<Held> held;
    for (const JsonText& payment : list["payments"].items()) {
        // A payment service may report a long receipt with the purchase.
        if (payment.has("id")) held.push_back({payment["id"].wholeString(), payment["order"].wholeString(), inStore});
    }
    return held;
}

// Older versions wrote the row as a list of orders, and the list beside it with the count of payments that the store
// had credited, to be used only while the store still said so. They are given ids by their place.
std::vector<Held> olderPayments(const JsonText& row, const JsonText& aside, std::int64_t credited) {
    const bool current = aside.has("after") && savedCount(toString(aside["after"].asInt64())) == credited;
    std::vector<Held> held;
    int place = 0;
    for (const JsonText& order : (current ? aside["payments"] : row).items()) {
        if (order.isObject()) continue;
        const std::string id = format("older-%lld-%d", static_cast<long long>(credited), place++);
        held.push_back({id, order.wholeString(), !current});
    }
    return held;
}

}  // namespace

void Interface::hold(const std::string& name, const std::string& argument) {
    if (!std::exchange(recalled_, true)) recallHeldPayments();
    const bool payment = name == kPayment;
    heldCalls_.push_back({name, argument, payment ? newPaymentId() : "", false});
    // The host takes a reported purchase for delivered, and the process may end before it is credited.
    if (payment && !loadingEnded_) keepHeldPayments();
}

// Again at the end of loading, which takes in only what it has not.
void Interface::recallHeldPayments() {
    const bool readable = DBTools::isOpen();
    paymentsCredited_ = savedCount(DBTools::readFromDB(DB_ID_PAYMENTS_CREDITED, "0"));
    creditedIds_.clear();
    listedAside_.clear();
    for (const JsonText& id : JsonText::parse(DBTools::readFromDB(DB_ID_PAYMENTS_CREDITED_IDS)).items()) {
        creditedIds_.push_back(id.wholeString());
    }
    const JsonText row = JsonText::parse(DBTools::readFromDB(DB_ID_HELD_PAYMENTS));
    const std::string asideText = heldPaymentsFile::read();
    const JsonText aside = JsonText::parse(asideText);
    listAside_ = !asideText.empty();

    std::vector<Held> found = paymentsOf(row, true);
    for (const Held& payment : paymentsOf(aside, false)) {
        found.push_back(payment);
        listedAside_.push_back(payment.id);
    }
    // Until this version has written the row, what older ones held is taken in, once and by the store's count.
    if (!row.isObject()) {
        const JsonText older = aside.has("after") ? aside : aside["older"];
        const std::optional<std::int64_t> takenAt =
            aside.has("olderTakenAt") ? std::optional(aside["olderTakenAt"].asInt64()) : std::nullopt;
        if (readable) {
            if (takenAt != paymentsCredited_)
                std::ranges::move(olderPayments(row, older, paymentsCredited_), std::back_inserter(found));
            olderListsTakenAt_ = paymentsCredited_;
        } else {
            olderListAside_ = older.isNull() ? "" : older.compact();
            olderListsTakenAt_ = takenAt;
        }
    }

    std::set<std::string> known(creditedIds_.begin(), creditedIds_.end());
    for (const HeldCall& call : heldCalls_) known.insert(call.paymentId);
    for (Held& payment : found) {
        if (known.insert(payment.id).second)
            heldCalls_.push_back({kPayment, payment.order, payment.id, payment.inStore});
    }
}

JsonText Interface::heldPayments() const {
    std::vector<JsonText> payments;
    for (const HeldCall& call : heldCalls_) {
        if (call.name == kPayment)
            payments.push_back(JsonText::object({{"id", call.paymentId}, {"order", call.argument}}));
    }
    return JsonText::array(payments);
}

std::string Interface::heldPaymentsRow() const {
    const JsonText payments = heldPayments();
    return payments.size() == 0 ? "" : JsonText::object({{"payments", payments}}).compact();
}

bool Interface::keepHeldPayments() {
    const bool stored = DBTools::writeWhole([this] { DBTools::saveToDB(DB_ID_HELD_PAYMENTS, heldPaymentsRow()); });
    if (!stored) {
        // Those that an earlier commit took are safe in the store, whatever becomes of the list beside it.
        heldKept_ = putHeldPaymentsAside() || std::ranges::all_of(heldCalls_, [](const HeldCall& call) {
                        return call.name != kPayment || call.inStore;
                    });
        return false;
    }
    heldKept_ = true;
    for (HeldCall& call : heldCalls_) call.inStore = true;
    // That commit took whatever an earlier one had refused, so the store has all that the list beside it names.
    if (listAside_ && heldPaymentsFile::write("")) {
        listAside_ = false;
        listedAside_.clear();
    }
    return true;
}

bool Interface::putHeldPaymentsAside() {
    std::vector<std::pair<std::string, JsonText>> members{{"payments", heldPayments()}};
    if (!olderListAside_.empty()) members.emplace_back("older", JsonText::parse(olderListAside_));
    if (olderListsTakenAt_) members.emplace_back("olderTakenAt", *olderListsTakenAt_);
    if (!heldPaymentsFile::write(JsonText::object(members).compact())) {
        logError("held payments cannot be kept beside the store either");
        return false;
    }
    listAside_ = true;
    listedAside_.clear();
    for (const HeldCall& call : heldCalls_) {
        if (call.name == kPayment) listedAside_.push_back(call.paymentId);
    }
    return true;
}

void Interface::noteCredited(const std::vector<std::string>& paymentIds) {
    if (paymentIds.empty()) return;
    paymentsCredited_ = addToCount(paymentsCredited_, std::ssize(paymentIds));
    creditedIds_.insert(creditedIds_.end(), paymentIds.begin(), paymentIds.end());
    // The oldest are forgotten, unless the list beside the store still names them.
    const auto latest = creditedIds_.end() - std::min(creditedIds_.size(), kRememberedPayments);
    const auto forgotten = std::remove_if(creditedIds_.begin(), latest, [this](const std::string& id) {
        return std::ranges::find(listedAside_, id) == listedAside_.end();
    });
    creditedIds_.erase(forgotten, latest);
    DBTools::saveToDB(DB_ID_PAYMENTS_CREDITED, paymentsCredited_);
    DBTools::saveToDB(DB_ID_PAYMENTS_CREDITED_IDS, JsonText::arrayOf(creditedIds_).compact());
}

void Interface::loadingEnded() {
    recalled_ = true;
    recallHeldPayments();
    heldPaymentsFile::takeRoom(heldPaymentsRow().size());
    loadingEnded_ = true;
    if (!heldCalls_.empty()) serveHeldCalls();
}

// The held payments stay in their row, or beside it while it cannot be written, and every commit tries again.
void Interface::waitForTheStore() {
    const bool paymentsWait =
        std::ranges::any_of(heldCalls_, [](const HeldCall& call) { return call.name == kPayment; });
    if (paymentsWait && std::exchange(toldKept_, heldKept_) != heldKept_) {
        const char* told = heldKept_ ? "save_paymentHeld" : "save_paymentWaiting";
        showDialog("", GameData::getDictStr(told), GameData::getDictStr("ok"));
    }
    DBTools::whenWritable([this] { serveHeldCalls(); });
    retryTheStore();
}

void Interface::serveHeldCalls() {
    // A store that refuses the payments themselves would refuse their goods: none is credited in memory alone.
    if (!keepHeldPayments()) return waitForTheStore();
    toldKept_.reset();
    stopRetrying();
    std::vector<std::string> credited;
    const bool committed = DBTools::writeWhole([this, &credited] {
        for (HeldCall& call : std::exchange(heldCalls_, {})) {
            if (call.name != kPayment) {
                callbackPlatformFunction(call.name, call.argument);
                continue;
            }
            payCallBack(call.argument);
            credited.push_back(call.paymentId);
        }
        // Gone from the held ones with the same commit that keeps their goods.
        DBTools::saveToDB(DB_ID_HELD_PAYMENTS, heldPaymentsRow());
        noteCredited(credited);
    });
    if (committed) return;
    // The disk filled between the two commits. The store still lists these payments as held, uncredited, and the
    // next commit that succeeds takes their goods and ids with it.
    logWarning("the goods of %zu payments wait for the next commit", credited.size());
    DBTools::whenWritable(stopRetrying);
    retryTheStore();
}

}  // namespace tide7

// The calls that the host makes into the game.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

#include "Interface.h"
#include "Scene/GameScene/TopLayer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/JsonText.h"

namespace tide7 {
namespace {

constexpr int kLoginAwardCoins = 5000;
constexpr const char* kNoAnswer = "-1";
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

// Payments held while the store refuses them are kept beside it: the complete list of those whose goods the store
// lacks, newer than the store's while it is there. It names the count of payments that the store had credited when
// it was written, and counts only while the store still says so: once the store has taken its goods, or when an old
// copy is put back, it is spent. A full disk has no room for a new file, so the list is written over room that was
// taken beforehand, and ends at the first zero byte.
constexpr std::size_t kRoomForHeldPayments = 16384;

std::string asidePath() {
    return files::writableFolder() + "held-payments";
}

std::string roomPath() {
    return asidePath() + ".room";
}

void takeRoomForHeldPayments() {
    if (!files::exists(roomPath())) files::write(roomPath(), std::string(kRoomForHeldPayments, '\0'));
}

bool writeOver(const std::string& path, const std::string& payments) {
    const int file = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (file < 0) return false;
    struct stat room {};
    const std::string text = payments + '\0';
    const bool fits = fstat(file, &room) == 0 && std::cmp_less_equal(text.size(), room.st_size);
    const bool whole = fits && pwrite(file, text.data(), text.size(), 0) == std::ssize(text) && fdatasync(file) == 0;
    close(file);
    return whole;
}

bool putAside(const std::string& payments) {
    const std::string path = asidePath();
    if (files::exists(path)) return writeOver(path, payments);
    if (writeOver(roomPath(), payments) && std::rename(roomPath().c_str(), path.c_str()) == 0) return true;
    return files::write(path, payments + '\0');
}

// Far more than the room, which holds hundreds. Beyond, the file is damage, and reads as no list.
constexpr std::size_t kLongestAside = 1 << 20;

JsonText readAside() {
    const int file = open(asidePath().c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return {};
    std::string text(kLongestAside, '\0');
    const ssize_t size = pread(file, text.data(), text.size(), 0);
    close(file);
    text.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    return JsonText::parse(text.substr(0, text.find('\0')));
}

std::int64_t paymentsInStore() {
    return toInt64(DBTools::readFromDB(DB_ID_PAYMENTS_CREDITED, "0"));
}

}  // namespace

std::string Interface::callbackPlatformFunction(const std::string& name, const std::string& argument) {
    if (isOneOf(name, {"ShowAdv", "OpenAdv"}) && global().channel == "pelora_dz") {
        const JsonText advert = getJsonRoot(argument);
        const auto record = name == "ShowAdv" ? &ConnectUtil::showAdv : &ConnectUtil::openAdv;
        (ConnectUtil::instance()->*record)(advert["pos"].asInt(), advert["times"].asInt());
        return "";
    }
    if (name == "getPhoneNumber") {
        logInfo("get phone number (hidden)");
        return DBTools::readFromDB(DB_ID_MOBILE, kNoAnswer);
    }

    if (name == "closeMusic") {
        logInfo("closeMusic is true ! ! ! ");
        audio::end();
    } else if (name == "exitGame") {
        global().saveBeforeLeaving();
        Director::instance()->end();
    } else if (!loadingEnded_ && isOneOf(name, {"payCallBack", "submitPay", "upLoginStatus", "sendGoodsInfo"})) {
        hold(name, argument);
    } else if (name == "payCallBack") {
        // Into the store before it is credited, after any held before it. The store may refuse the goods even so,
        // for a disk can fill between two commits; the payment is then credited once, at the next launch.
        hold(name, argument);
        serveHeldCalls();
    } else if (name == "submitPay") {
        submitPay(argument);
    } else if (name == "upLoginStatus") {
        upLoginStatus(argument);
    } else if (name == "sendGoodsInfo") {
        global().readGoodsInfo();
    }
    return name == "sendGoodsInfo" ? "1" : kNoAnswer;
}

void Interface::hold(const std::string& name, const std::string& argument) {
    if (!loadingEnded_ && heldCalls_.empty()) recallHeldPayments();
    heldCalls_.emplace_back(name, argument);
    // The host takes a reported purchase for delivered, and the process may end before it is credited.
    if (name == "payCallBack") storeHeldPayments();
}

std::string Interface::heldPayments() const {
    std::vector<JsonText> payments;
    for (const auto& [name, order] : heldCalls_) {
        if (name == "payCallBack") payments.emplace_back(order);
    }
    return payments.empty() ? "" : JsonText::array(payments).compact();
}

void Interface::keepHeldPayments() const {
    DBTools::saveToDB(DB_ID_HELD_PAYMENTS, heldPayments());
}

bool Interface::storeHeldPayments() {
    DBTools::writeWhole([this] { keepHeldPayments(); });
    if (DBTools::canCommit()) {
        storeHasEverything();
        return heldKept_ = true;
    }
    std::vector<JsonText> payments(creditedUnstored_.begin(), creditedUnstored_.end());
    for (const JsonText& order : getJsonRoot(heldPayments()).items()) payments.push_back(order);
    heldKept_ =
        putAside(JsonText::object({{"after", paymentsInStore_}, {"payments", JsonText::array(payments)}}).compact());
    if (!heldKept_) logError("held payments cannot be kept beside the store either");
    return false;
}

void Interface::storeHasEverything() {
    paymentsInStore_ = paymentsCredited_;
    creditedUnstored_.clear();
    std::remove(asidePath().c_str());
}

// Before anything is credited in the run: from then on the run knows better.
void Interface::recallHeldPayments() {
    paymentsInStore_ = paymentsCredited_ = paymentsInStore();
    const JsonText aside = readAside();
    const bool current = aside.has("after") && aside["after"].asInt64() == paymentsInStore_;
    const JsonText held = current ? aside["payments"] : getJsonRoot(DBTools::readFromDB(DB_ID_HELD_PAYMENTS));
    for (const JsonText& order : held.items()) {
        // A payment service may report a long receipt with the purchase.
        heldCalls_.emplace_back("payCallBack", order.wholeString());
    }
}

void Interface::loadingEnded() {
    takeRoomForHeldPayments();
    if (heldCalls_.empty()) recallHeldPayments();
    loadingEnded_ = true;
    if (heldCalls_.empty()) return;
    if (DBTools::canCommit()) return serveHeldCalls();
    waitForTheStore();
}

// The held payments stay in their row, or beside it while it cannot be written, and every commit tries again.
void Interface::waitForTheStore() {
    if (!std::exchange(waitingForStore_, true)) {
        const char* told = heldKept_ ? "save_paymentHeld" : "save_paymentWaiting";
        showDialog("", GameData::getDictStr(told), GameData::getDictStr("ok"));
    }
    DBTools::whenWritable([this] { serveHeldCalls(); });
    Scheduler::instance()->schedule(&storeRetry(), &StoreRetry::tryAgain, kStoreRetrySeconds);
}

void Interface::serveHeldCalls() {
    // Into the store first, so that a kill while they are credited credits none of them twice.
    if (!storeHeldPayments()) return waitForTheStore();
    takeRoomForHeldPayments();
    waitingForStore_ = false;
    Scheduler::instance()->unschedule(&storeRetry(), &StoreRetry::tryAgain);
    std::vector<std::string> credited;
    DBTools::writeWhole([this, &credited] {
        for (const auto& [name, argument] : std::exchange(heldCalls_, {})) {
            if (name != "payCallBack") {
                callbackPlatformFunction(name, argument);
                continue;
            }
            payCallBack(argument);
            credited.push_back(argument);
        }
        // Gone from the store with the same commit that keeps their goods.
        keepHeldPayments();
        paymentsCredited_ += std::ssize(credited);
        DBTools::saveToDB(DB_ID_PAYMENTS_CREDITED, paymentsCredited_);
    });
    if (DBTools::canCommit()) return storeHasEverything();
    // The disk filled between the two commits. The store still holds these as held, for the next launch; but a list
    // put beside it must name them too, until the store has their goods.
    creditedUnstored_.insert(creditedUnstored_.end(), credited.begin(), credited.end());
    DBTools::whenWritable([this] { storeHasEverything(); });
}

void Interface::upLoginStatus(const std::string& status) {
    Global::s_loginStatus = toInt(status);
    if (Global::s_loginStatus != 1 || global().loginAwarded == 1) return;
    global().loginAwarded = 1;
    DBTools::writeWhole([] {
        DBTools::saveToDB(DB_ID_LOGIN_STATUS, 1);
        TopLayer::addCoinUncounted(kLoginAwardCoins);
    });
    showMessage(GameData::getDictStr("loginAwardNotice"));
}

}  // namespace tide7

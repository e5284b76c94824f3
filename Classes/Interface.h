#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace tide7 {

class JsonText;

// One text member of a JSON argument.
struct QZJsonPair {
    std::string key;
    std::string value;
};

// The bridge to the host: a named call with one text argument and one text answer, in both directions.
// docs/hosting.md lists the calls. Main thread only.
class Interface : public Singleton<Interface> {
public:
    // Answers nothing for a function that it lacks.
    using Host = std::function<std::optional<std::string>(const std::string& name, const std::string& argument)>;

    static void setHost(Host host);

    // Game to host. A function that the host lacks answers "{}".
    static std::string callPlatformFunction(const std::string& name, const std::string& argument = "");
    static std::string switchValue(const std::string& key) { return callPlatformFunction("getSwitchValue", key); }
    static bool isSwitchOn(const std::string& key) { return switchValue(key) == "1"; }
    // A switch that the publisher sets from afar.
    static std::string umengState(const std::string& key) { return callPlatformFunction("getUmengState", key); }
    // The MAC address, "-" and the IMEI: how the servers know this device.
    static std::string deviceKey();
    static void showMessage(const std::string& text) { callPlatformFunction("showMessage", text); }
    static void showDialog(const std::string& title, const std::string& content, const std::string& button);

    // A one-line JSON object with its members in key order: `createInterfaceJson({{"rankUrl", url}, ...})`.
    static std::string createInterfaceJson(std::initializer_list<QZJsonPair> members);
    // Null when the text is not JSON.
    static JsonText getJsonRoot(const std::string& text);

    // Asks the host to sell the product, unless the store cannot commit what it would credit: then the player
    // is told why, and the answer is false.
    static bool startPay(const std::string& product);

    // Host to game. An unknown name answers "-1".
    std::string callbackPlatformFunction(const std::string& name, const std::string& argument);
    // Credits a finished purchase and commits it to the store. While the store cannot commit, the purchase
    // waits with the held calls and is credited after the first commit that succeeds.
    void payCallBack(const std::string& json);

    // The loading screen calls this as its last act. Until then the balances are only defaults, so host
    // calls that would change them are held; they are served now, in the order in which they came.
    void loadingEnded();
    bool hasLoadingEnded() const { return loadingEnded_; }

private:
    void hold(const std::string& name, const std::string& argument);
    // Those that an earlier run held and did not live to credit.
    void recallHeldPayments();
    std::string heldPayments() const;
    void keepHeldPayments() const;
    // True when the store has them, else they are put beside it.
    bool storeHeldPayments();
    // After a commit that took all there was to take.
    void storeHasEverything();
    void serveHeldCalls();
    void waitForTheStore();
    void submitPay(const std::string& payId);
    void upLoginStatus(const std::string& status);

    std::vector<std::pair<std::string, std::string>> heldCalls_;
    bool loadingEnded_ = false;
    bool waitingForStore_ = false;
    // Whether the held payments outlive the process.
    bool heldKept_ = true;
    // Payments credited so far on this save, and of those the ones that the store is known to hold.
    std::int64_t paymentsCredited_ = 0;
    std::int64_t paymentsInStore_ = 0;
    // Credited in play, though the store refused their goods.
    std::vector<std::string> creditedUnstored_;
};

}  // namespace tide7

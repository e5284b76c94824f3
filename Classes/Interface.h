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
    struct HeldCall {
        std::string name;
        std::string argument;
        // A payment's own, from its arrival: the store keeps those it has credited, with their goods.
        std::string paymentId;
        // Whether a commit of the store holds it.
        bool inStore;
    };

    void hold(const std::string& name, const std::string& argument);
    // Those that an earlier run held and did not live to credit, once, before anything is credited in the run.
    void recallHeldPayments();
    // True when the store has every held payment; else they are put beside it.
    bool keepHeldPayments();
    bool putHeldPaymentsAside();
    JsonText heldPayments() const;
    std::string heldPaymentsRow() const;
    void noteCredited(const std::vector<std::string>& paymentIds);
    void serveHeldCalls();
    void waitForTheStore();
    void submitPay(const std::string& payId);
    void upLoginStatus(const std::string& status);

    std::vector<HeldCall> heldCalls_;
    bool loadingEnded_ = false;
    bool recalled_ = false;
    // Whether the held payments outlive the process, and what the player was last told of it.
    bool heldKept_ = true;
    std::optional<bool> toldKept_;
    // How many payments the store has credited, and the latest of them.
    std::int64_t paymentsCredited_ = 0;
    std::vector<std::string> creditedIds_;
    // Whether there is a list beside the store, and the payments that it names.
    bool listAside_ = false;
    std::vector<std::string> listedAside_;
    // Lists of older versions, which name no payment's own id. One beside the store is carried over while the
    // store cannot be read; and once they are taken in, the list names the count at which that was done.
    std::string olderListAside_;
    std::optional<std::int64_t> olderListsTakenAt_;
};

}  // namespace tide7

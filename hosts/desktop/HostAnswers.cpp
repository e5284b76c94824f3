/*
 * Answers the game's calls to its host, by name and argument. A call goes to the listener, then to
 * the edition's overrides, then to facts that are looked up, and last to actions, which answer
 * with an empty text. Construction settles the language, the device's numbers and the server
 * addresses before it registers the handler, so that the first call finds them ready. Payments and
 * dialogs go through the overlay, and a confirmed payment calls back into the game later.
 */
#include "hosts/desktop/HostAnswers.h"

#include <algorithm>
#include <filesystem>
#include <random>

#include "Interface.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "hosts/desktop/HostOverlay.h"
#include "hosts/services/Services.h"
#include "util/GameData.h"
#include "util/JsonText.h"
#include "util/Text.h"
#include "util/WebAddress.h"

namespace tide7 {
namespace {

using Table = std::map<std::string, std::string>;

// These answer "1" unless the edition says otherwise. A switch in neither this list nor the next
// answers "0".
constexpr std::string_view kSwitchesOn[] = {"isCanNetLogic",  "isNetwork",    "isShowActCode",
                                            "isShowGuanfang", "isShowMore",   "isShowWaiLian",
                                            "isCentiliShow",  "isShowAliPay", "checkSDCard"};
// "0" would be an answer to these, not the lack of one: it would silence the music or name a carrier.
constexpr std::string_view kSwitchesUnset[] = {"isMusicEnabled", "getUserType"};
constexpr std::string_view kStatesOpen[] = {"giftcode", "isPackageon", "isYearofGoaton", "isMermaidShow"};

// The desktop has no adverts, store, accounts or reminders.
constexpr std::string_view kNothingToDo[] = {"showAd", "HideAd", "loadStore", "doSdkLogin", "postSysaddTime"};
// These tell the player that they need a phone, whereas the ones above are accepted silently.
constexpr std::string_view kPhoneOnlyPages[] = {"openMore", "openUmengFeedback", "openSinaWeibo", "openTencentWeibo"};

constexpr std::pair<std::string_view, const char*> kFixedAnswers[] = {
    {"getGameId", "tide7"},
    {"getVersion", "1.82"},
    {"getVersionNumber", "1.82"},
    {"getPhoneModel", "desktop"},
    {"getApkSign", "desktop"},
    // No prices of its own: the catalogue's hold.
    {"getGoodsInfo", "{}"},
};

// Six pairs of digits. Both numbers are cut from one saved string of 27.
constexpr std::size_t kMacDigits = 12;
constexpr std::size_t kImeiDigits = 15;

bool isAmong(std::string_view name, const auto& names) {
    return std::ranges::find(names, name) != std::end(names);
}

// Nothing for an absent key, which differs from a key that is present with an empty text.
std::optional<std::string> find(const Table& table, const std::string& key) {
    const auto found = table.find(key);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

std::string words(const char* key) {
    return GameData::getDictStr(key);
}

// Random digits that stay with the save. They leave the game's generator alone, so a seed repeats a run on
// a new save and on an old one.
std::string deviceDigits() {
    const std::string path = files::writableFolder() + "device-id";
    std::string digits = files::read(path).value_or("");
    // A file of the wrong length or with other characters counts as absent, and all 27 digits are
    // drawn anew.
    if (digits.size() == kMacDigits + kImeiDigits && isDecimal(digits)) return digits;
    std::random_device entropy;
    digits.resize(kMacDigits + kImeiDigits);
    std::ranges::generate(digits, [&] { return static_cast<char>('0' + entropy() % 10); });
    // A failed write is only logged: the digits still serve this run.
    if (!files::write(path, digits)) logWarning("cannot keep the device's id in %s", path.c_str());
    return digits;
}

std::string screenShotFolder() {
    std::string folder = files::writableFolder() + "screenshots/";
    // Taking an error_code keeps a failure from throwing, and the path is returned either way.
    std::error_code reportedWhenSaving;
    std::filesystem::create_directories(folder, reportedWhenSaving);
    return folder;
}

// Only the confirm button reports a purchase; cancelling tells the game nothing. The id is
// captured by copy because the player answers after this call has returned.
void startPay(const std::string& payId) {
    const auto pay = [payId] {
        Interface* game = Interface::instance();
        // The goods first: a kill between the two must not leave a pack marked as bought and never credited.
        game->callbackPlatformFunction("payCallBack",
                                       Interface::createInterfaceJson({{"payID", payId}, {"payType", "desktop"}}));
        game->callbackPlatformFunction("submitPay", payId);
    };
    overlay::showDialog({.title = words("host_payTitle"),
                         .content = words("host_payContent"),
                         .footnote = words("host_payFootnote"),
                         .confirm = words("host_confirm"),
                         .cancel = words("host_cancel"),
                         .onConfirm = pay});
}

}  // namespace

HostAnswers::HostAnswers(Edition edition, Desktop desktop)
    : edition_(std::move(edition)), desktop_(std::move(desktop)) {
    // Comes before the services start, since they are given deviceLanguage().
    if (edition_.language) setDeviceLanguage(*edition_.language);

    const std::string digits = deviceDigits();
    // Digits "123456789012" become "12:34:56:78:90:12".
    for (std::size_t i = 0; i < kMacDigits; i += 2) macAddress_ += (i > 0 ? ":" : "") + digits.substr(i, 2);
    imei_ = digits.substr(kMacDigits);

    // Local services start only when the edition names no server, and all addresses then point at
    // them.
    if (edition_.server.empty()) {
        services_ =
            Services::start({.storePath = files::writableFolder() + "services.sqlite3", .language = deviceLanguage()});
    }
    Servers::current() = Servers::allAt(services_ ? services_->baseUrl() : edition_.server);
    // The handler holds `this`, so the object must stay in place and its destructor has to
    // unregister it.
    Interface::setHost([this](const std::string& name, const std::string& argument) { return answer(name, argument); });
}

HostAnswers::~HostAnswers() {
    Interface::setHost(nullptr);
}

std::string HostAnswers::servicesUrl() const {
    return services_ ? services_->baseUrl() : "";
}

std::optional<std::string> HostAnswers::answer(const std::string& name, const std::string& argument) {
    if (listener_) listener_(name, argument);
    // An override also replaces the action: with an answer set for "exitGame" the director is not
    // ended. An answer under the function's own name wins over "*".
    if (auto text = find(edition_.answers, name)) return text;
    if (auto text = find(edition_.answers, "*")) return text;
    if (auto text = fact(name, argument)) return text;
    // An empty text means that the call was handled, and nothing means that no one here knows the
    // function.
    return act(name, argument) ? std::optional<std::string>("") : std::nullopt;
}

std::optional<std::string> HostAnswers::fact(const std::string& name, const std::string& argument) const {
    if (name == "getSwitchValue") {
        const char* usual = isAmong(argument, kSwitchesOn) ? "1" : isAmong(argument, kSwitchesUnset) ? "" : "0";
        // Only an absent switch falls back to the usual answer; one that the edition sets to an
        // empty text stays empty.
        return find(edition_.switches, argument).value_or(usual);
    }
    if (name == "getUmengState") {
        return find(edition_.states, argument).value_or(isAmong(argument, kStatesOpen) ? "open" : "close");
    }
    if (name == "getChannel") return edition_.channel;
    if (name == "getMacAdress") return macAddress_;
    if (name == "getIMEI") return imei_;
    if (name == "getScreenShotPath") return screenShotFolder();
    for (const auto& [function, text] : kFixedAnswers) {
        if (name == function) return text;
    }
    return std::nullopt;
}

bool HostAnswers::act(const std::string& name, const std::string& argument) {
    // Runs only inside the actions that expect JSON. The others take the argument as plain text.
    const auto member = [&](const char* key) { return JsonText::parse(argument)[key].asString(); };
    // The lambdas may capture by reference because the chosen one runs before act() returns.
    const std::pair<std::string_view, std::function<void()>> actions[] = {
        {"startPay", [&] { startPay(argument); }},
        {"showMessage", [&] { overlay::showMessage(argument); }},
        {"showDialog",
         [&] {
             // Without a cancel text the dialog has a single button, and confirming it just closes
             // it.
             overlay::showDialog({.title = member("title"), .content = member("content"), .confirm = member("btn")});
         }},
        {"copyText", [&] { copyText(argument); }},
        {"phone", [&] { overlay::showMessage(words("host_call") + argument); }},
        {"openUrl", [&] { openLink(argument); }},
        {"loadWorldRank", [&] { openLink(member("rankUrl")); }},
        {"openUmengShare", [&] { overlay::showMessage(words("host_pictureSaved") + member("imgPath")); }},
        {"exitGame", [] { Director::instance()->end(); }},
    };
    for (const auto& [function, action] : actions) {
        if (name != function) continue;
        action();
        return true;
    }
    if (!isAmong(name, kPhoneOnlyPages)) return isAmong(name, kNothingToDo);
    overlay::showMessage(words("host_phoneOnly"));
    return true;
}

void HostAnswers::openLink(const std::string& link) {
    const auto tell = [](bool opened) { overlay::showMessage(words(opened ? "host_linkOpened" : "host_linkRefused")); };
    // Anything but a web link gets the refusal at once, as does every link when the host cannot
    // open them.
    if (!isWebLink(link) || !desktop_.openLink) return tell(false);
    desktop_.openLink(link, tell);
}

void HostAnswers::copyText(const std::string& text) {
    // Without a clipboard no message appears, so the player is not told of a copy that was not
    // made.
    if (!desktop_.copyText) return;
    desktop_.copyText(text);
    overlay::showMessage(words("host_copied") + text);
}

}  // namespace tide7

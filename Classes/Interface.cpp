/*
 * Carries calls from the game to the host through one replaceable function object. Every call
 * funnels through callPlatformFunction(), which turns a missing answer into "{}", so callers
 * receive text in any case.
 */
#include "Interface.h"

#include "engine/core/Log.h"
#include "util/JsonText.h"

// The way out to the host. The way in is in flow/HostCalls.cpp and flow/Payments.cpp.
namespace tide7 {
namespace {

// Allocated once and not deleted, so it stays usable while other static objects are destroyed.
Interface::Host& currentHost() {
    static auto* const host = new Interface::Host;
    return *host;
}

}  // namespace

void Interface::setHost(Host host) {
    currentHost() = std::move(host);
}

std::string Interface::callPlatformFunction(const std::string& name, const std::string& argument) {
    // With no host set, the result is the same as for a host that lacks the function.
    const std::optional<std::string> answer = currentHost() ? currentHost()(name, argument) : std::nullopt;
    if (!answer) {
        logInfo("jni:此函数不存在");
        return "{}";
    }
    logDebug("jni:此函数存在 %s", name.c_str());
    logDebug("jni-java函数执行完毕");
    return *answer;
}

std::string Interface::deviceKey() {
    // A statement of its own fixes the order of the two calls, which operands of + would not. A
    // host lacking both gives "{}-{}".
    const std::string macAddress = callPlatformFunction("getMacAdress");
    return macAddress + "-" + callPlatformFunction("getIMEI");
}

void Interface::showDialog(const std::string& title, const std::string& content, const std::string& button) {
    callPlatformFunction("showDialog", createInterfaceJson({{"title", title}, {"content", content}, {"btn", button}}));
}

std::string Interface::createInterfaceJson(std::initializer_list<QZJsonPair> members) {
    std::vector<std::pair<std::string, JsonText>> object;
    for (const auto& [key, value] : members) object.emplace_back(key, value);
    return (object.empty() ? JsonText() : JsonText::object(object)).compact();
}

JsonText Interface::getJsonRoot(const std::string& text) {
    return JsonText::parse(text);
}

}  // namespace tide7

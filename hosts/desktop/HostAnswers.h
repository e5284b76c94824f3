#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Application.h"

namespace tide7 {

class Services;

// Which edition of the game the desktop plays: what the command line may change about the host.
struct Edition {
    std::string channel = "pelora";
    // The device's language. Without one the locale decides.
    std::optional<Language> language;
    // These override the usual answers to "getSwitchValue", to "getUmengState" and to whole functions ("*": all).
    std::map<std::string, std::string> switches;
    std::map<std::string, std::string> states;
    std::map<std::string, std::string> answers;
    // The base address of all four services. Without one they are started on loopback.
    std::string server;
};

// What only a host with a window can do. Whatever is left out is not done.
struct Desktop {
    // Gets http and https links only, and calls back on the game's thread, with false when no browser opened it.
    std::function<void(const std::string& link, std::function<void(bool opened)> done)> openLink;
    std::function<void(const std::string& text)> copyText;
};

// The desktop's answers to every host function. Make one after the writable folder is set and before the
// launch: it sets the device's language, starts the services and is the game's host until it is destroyed.
// "exitGame" ends the director.
class HostAnswers {
public:
    using Listener = std::function<void(const std::string& name, const std::string& argument)>;

    explicit HostAnswers(Edition edition, Desktop desktop = {});
    ~HostAnswers();
    HostAnswers(const HostAnswers&) = delete;
    HostAnswers& operator=(const HostAnswers&) = delete;

    // Hears every call of the game, before it is answered.
    void setListener(Listener listener) { listener_ = std::move(listener); }
    // The base address of the loopback services, for `http::awaitRepliesFrom`. Empty when they do not run.
    std::string servicesUrl() const;

    // Nothing for a function that the desktop lacks.
    std::optional<std::string> answer(const std::string& name, const std::string& argument);

private:
    std::optional<std::string> fact(const std::string& name, const std::string& argument) const;
    bool act(const std::string& name, const std::string& argument);
    void openLink(const std::string& link);
    void copyText(const std::string& text);

    Edition edition_;
    Desktop desktop_;
    Listener listener_;
    std::unique_ptr<Services> services_;
    std::string macAddress_;
    std::string imei_;
};

}  // namespace tide7

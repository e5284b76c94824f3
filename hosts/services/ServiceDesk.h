#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/scene/Application.h"
#include "hosts/services/ServiceStore.h"
#include "util/JsonText.h"

namespace tide7 {

// What the four services answer, apart from how it travels. Any thread may ask.
class ServiceDesk {
public:
    struct Request {
        bool isPost = false;
        std::string path;
        // Decoded.
        std::multimap<std::string, std::string> query;
        std::string body;

        // Empty for an absent key.
        std::string operator[](const std::string& key) const;
    };

    struct Reply {
        std::string body;
        const char* contentType = "text/plain; charset=utf-8";
        int status = 200;
    };

    ServiceDesk(std::unique_ptr<ServiceStore> store, JsonText data, Language language, std::string baseUrl);

    Reply answer(const Request& request);

private:
    Reply serverTime(const Request& request);
    Reply checkUser(const Request& request);
    Reply registerUser(const Request& request);
    Reply postScore(const Request& request);
    Reply bulletins(const Request& request);
    Reply activitySwitch(const Request& request);
    Reply actionLog(const Request& request);
    Reply redeem(const Request& request);
    Reply rankingPage(const Request& request);
    Reply rulesPage(const Request& request);

    std::string rankOf(const std::string& ranking, const std::string& playerId);
    // A link in the data file may be relative to the services.
    std::string absolute(const std::string& link) const;

    std::mutex mutex_;
    const std::unique_ptr<ServiceStore> store_;
    const JsonText data_;
    const Language language_;
    const std::string baseUrl_;
};

}  // namespace tide7

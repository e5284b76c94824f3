/*
 * Puts the game through its own start-up against real services, so tests see the traffic and the
 * state a player would have. The order in SetUp matters: the servers are pointed at the loopback
 * address and the listener is attached before the player is initialised and the store is read.
 */
#pragma once

#include "engine/net/Http.h"
#include "hosts/services/Services.h"
#include "tests/Classes/CoreTest.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/WebAddress.h"

namespace tide7 {

// A game whose store has been read, with the real services on loopback. Each step brings the replies.
class OnlineTest : public CoreTest {
protected:
    void SetUp() override {
        // insert() leaves existing keys alone, so "getChannel" keeps its answer from the base.
        answers.insert({{"getGameId", "game"},
                        {"getVersionNumber", "1.82"},
                        {"getMacAdress", "02:00"},
                        {"getIMEI", "123"},
                        {"getApkSign", "apk"},
                        {"getPhoneModel", "model"},
                        {"getSwitchValue isNetwork", "1"}});
        services = Services::start({.storePath = folder + "services.sqlite3"});
        ASSERT_TRUE(services);
        Servers::current() = Servers::allAt(services->baseUrl());
        http::awaitRepliesFrom(services->baseUrl());
        http::setListener([this](const http::Request& request) { requests.push_back(request); });
        setDeviceLanguage(Language::English);
        player().init();
        global().canNetLogic = 1;
        DBTools::readAllDataFromDB();
    }
    // The listener captures this fixture, so it goes before requests is destroyed.
    ~OnlineTest() override { http::setListener(nullptr); }

    std::unique_ptr<Services> services;
    std::vector<http::Request> requests;
};

}  // namespace tide7

#pragma once

#include <chrono>
#include <csignal>
#include <ctime>
#include <random>

#include "Interface.h"
#include "Scene/ShopScene/ShopManager.h"
#include "objects/CannonManager.h"
#include "util/DBTools.h"
#include "util/GameData.h"

// What a launch does with the save, without its screens; and the kill that may end it at any moment.
namespace tide7 {

// The loading screen's reading of the save, to its end.
inline void loadTheSave() {
    player().init();
    DBTools::readAllDataFromDB();
    ShopManager::instance()->loadAllShopMap();
    CannonManager::instance()->loadUnlockedCannons();
    Interface::instance()->loadingEnded();
}

// The kernel's timer strikes between any two instructions, however busy the machine is.
inline void killWithin(std::chrono::steady_clock::duration span, std::mt19937& dice) {
    const long delay = 1 + static_cast<long>(std::uniform_real_distribution(0.0, 1.0)(dice) * span.count());
    sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    const itimerspec when{.it_value = {delay / std::nano::den, delay % std::nano::den}};
    timer_t timer{};
    timer_create(CLOCK_MONOTONIC, &event, &timer);
    timer_settime(timer, 0, &when, nullptr);
}

}  // namespace tide7

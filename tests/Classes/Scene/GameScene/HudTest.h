/*
 * Gives HUD tests a fixture whose helpers step the driver after acting, so that a test can check
 * the effect straight away.
 */
#pragma once

#include "Scene/GameScene/TopLayer.h"
#include "tests/Classes/SeaTest.h"

namespace tide7 {

class HudTest : public SeaTest {
protected:
    static TopLayer* hud() { return global().topLayer; }

    // Posts a message and lets the HUD take it.
    void send(msgType_ type, std::int64_t count = 0, int x = 0) {
        TopLayer::msgQueue->post(type).setCount(count).setX(static_cast<float>(x));
        driver->step();
    }

    void tapProp(propType_ type) {
        // The type must have an index, since it picks the node straight from the array.
        driver->tap(TopLayer::propItem[Global::getPropIndexByType(type)]);
        driver->step();
    }

    void startWorldFight() {
        global().startGame(true);
        driver->step(2);
    }
};

}  // namespace tide7

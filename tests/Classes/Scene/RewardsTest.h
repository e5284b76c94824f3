#pragma once

#include "engine/scene/Director.h"
#include "tests/driver/GameTest.h"
#include "tests/driver/SceneSearch.h"
#include "util/DbId.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/LayoutBuilderUtil.h"
#include "util/Text.h"

namespace tide7 {

// A player who has finished the tutorial, at the main menu.
class RewardsTest : public GameTest {
protected:
    void openMenu(const std::string& options = "") {
        launchToMenu("--row 1100=1 " + options);
        driver->wait(0.5);
    }

    void pushScreen(LAYOUT_ID id) {
        Director::instance()->pushScene(LayoutBuilderUtil::createScene(id));
        driver->step(2);
    }
};

}  // namespace tide7

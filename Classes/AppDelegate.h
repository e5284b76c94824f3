#pragma once

#include "engine/scene/Application.h"

namespace tide7 {

// The game as its host sees it: launched once, then sent to the background and back.
class AppDelegate : public Application {
public:
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};

}  // namespace tide7

#pragma once

#include "Interface.h"
#include "util/Global.h"

namespace tide7 {

// A screen's place for a banner advert. Only one channel fills them.
struct AdSlot {
    const char* name;

    void show() const { ask("showAd"); }
    void hide() const { ask("HideAd"); }

    void ask(const char* function) const {
        if (global().channel == "pelora_dz") Interface::callPlatformFunction(function, name);
    }
};

}  // namespace tide7

#pragma once

#include "engine/ui/MenuItem.h"

namespace tide7 {

// A picture button that plays a sound effect after its callback.
class QZMenuItemImage : public MenuItem {
public:
    static QZMenuItemImage* create(Face normal, Face selected, MenuCallback callback);
    static QZMenuItemImage* create(Face normal, Face selected, Face disabled, MenuCallback callback);

    using MenuItem::MenuItem;

    // A `MUSIC_EFT_ID`; -1 is silent.
    int getMusicID() const { return musicId; }
    void setMusicID(int id) { musicId = id; }

    void activate() override;

private:
    int musicId = -1;
};

}  // namespace tide7

/*
 * Both ways of creating a button end in one call, the shorter with a null disabled face.
 */
#include "widgets/QZMenuItemImage.h"

#include "util/GameMusic.h"

namespace tide7 {

QZMenuItemImage* QZMenuItemImage::create(Face normal, Face selected, MenuCallback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

QZMenuItemImage* QZMenuItemImage::create(Face normal, Face selected, Face disabled, MenuCallback callback) {
    return make<QZMenuItemImage>(normal, selected, disabled, std::move(callback));
}

void QZMenuItemImage::activate() {
    // The callback may remove the button, yet musicId is still read after it.
    const KeepAlive duringCallback(this);
    MenuItem::activate();
    GameMusic::playEffect(static_cast<MUSIC_EFT_ID>(musicId));
}

}  // namespace tide7

/*
 * Makes a picture clickable and writes a task's clock, which starts to flash at its hurry mark.
 */
#include "Scene/TaskScene/TaskWidgets.h"

#include "util/GameTools.h"

namespace tide7 {

Placed<MenuItem> coverWithButton(Node* picture, const MenuCallback& callback) {
    return addButton(picture, MenuItem::createInvisible(picture->size(), callback)).anchor(0, 0);
}

void flashTaskTime(Node* clock) {
    clock->run(forever(tintTo(0.2f, kRed), tintTo(0.2f, kWhite)));
}

void showTimeLeft(Label* clock, int seconds, int parts) {
    if (!clock) return;
    clock->setText(GameTools::IntToHMS(seconds, parts));
    // Equality starts the endless tint once, not again at 29, 28 and so on.
    if (seconds == kHurrySeconds) flashTaskTime(clock);
}

}  // namespace tide7

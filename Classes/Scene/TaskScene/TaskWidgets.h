#pragma once

#include "widgets/Ui.h"

// What the HUD's panels of the timed task and of the novice's tasks share.
namespace tide7 {

// From here on a task's clock flashes.
inline constexpr int kHurrySeconds = 30;

// Makes the whole picture a button.
Placed<MenuItem> coverWithButton(Node* picture, const MenuCallback& callback);
void flashTaskTime(Node* clock);
// Writes the second that has just begun, in that many parts. The clock may be null.
void showTimeLeft(Label* clock, int seconds, int parts);

}  // namespace tide7

#pragma once

#include "Scene/FishSelectScene/FishSelectManager.h"
#include "widgets/Ui.h"

// How a fish kind is shown, on the picker and on the fish page of the selection dialog.
namespace tide7::fishBubble {

inline constexpr int kZMarks = 20000;

// Puts the kind's swimming figures behind `bubble`.
void addFigures(Node* bubble, int kind);
// Says what unlocks a kind in that state. Null when nothing does.
Sprite* conditionBadge(int state);
Sprite* alwaysActiveMark();
void describe(int kind, Label* title, Label* description);

// The counter's numbers, to the left and to the right of its slash.
DigitLabel* addCount(Node* counter, const Node* slash, int count);
DigitLabel* addTarget(Node* counter, const Node* slash);

}  // namespace tide7::fishBubble

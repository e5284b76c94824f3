#pragma once

#include <string_view>

#include "widgets/Ui.h"

// A task with its award and buttons, as the task dialogs and the tasks screen show it. `card` is the node to fill;
// everything is placed by its size.
namespace tide7 {

struct TaskCardHeading {
    // A picture in "images/Word/".
    std::string_view title;
    // Of the description, above the card's middle.
    float height;
    float chineseWidth;
};

inline constexpr TaskCardHeading kTimedTaskHeading{"task.png", 85, 280};
inline constexpr TaskCardHeading kRookieTaskHeading{"task_rookie.png", 75, 250};
inline constexpr float kTaskButtonRow = 45;
inline constexpr int kResetDiamonds = 1;
inline constexpr int kCompleteNowDiamonds = 20;

void addTaskHeading(Node* card, const TaskCardHeading& heading, std::string_view description);
// Gives an award's picture, which may be null, a shadow and a pulsing light.
Sprite* showcase(Sprite* icon);
// The same with the amount, which starts at that distance from the picture's middle.
Sprite* awardIcon(Sprite* icon, int amount, float amountOffset = 0);
// Coins and the three props that timed tasks pay have an icon; other awards show nothing.
void addTimedTaskAward(Node* card, int code);

// These settle the timed task and then remove `owner`.
MenuItem* createResetButton(Node* owner);
MenuItem* createCompleteNowButton(Node* owner, int code);
// Take on the left; on the right Double once the task is complete, and Reset until then.
void addTimedTaskButtons(Node* card, Node* owner, int code, bool complete, float leftX, float rightX);

}  // namespace tide7

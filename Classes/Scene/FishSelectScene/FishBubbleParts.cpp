/*
 * Builds the parts that show one fish kind: swimming figures, a badge for what unlocks it, its
 * texts and the numbers beside the counter's slash. The parts keep no state of their own; records
 * and the target come from FishSelectManager, so that has to be filled first.
 */
#include "Scene/FishSelectScene/FishBubbleParts.h"

#include <algorithm>

#include "objects/FishFactory.h"
#include "util/RandomValue.h"

namespace tide7::fishBubble {
namespace {

constexpr int kUnlockLevels[] = {5, 10, 15, 20, 30};
constexpr int kZFigure = -1;

// Its edge nearest the slash stays put whatever the number of digits.
DigitLabel* addBeside(Node* counter, const Node* slash, float side, int number, std::string_view strip) {
    DigitLabel* digits = art::kMarks.digits(toString(number), strip, {16, 21});
    const float distance = slash->width() / 2 + 5;
    // A slash 10 wide at x 100 gives a distance of 10, so the left number ends at 90 and the right
    // one starts at 110.
    return counter->add(digits).anchor(side < 0 ? 1 : 0, 0.5f).at(slash->x() + side * distance, slash->y());
}

}  // namespace

// The record is read without a test, so the kind must be one that loadFish has entered.
void addFigures(Node* bubble, int kind) {
    const FishDomain* record = FishSelectManager::instance()->getFishByID(kind);
    for (int index = 0; index < record->bubbleFishNum; ++index) {
        fish* figure = FishFactory::getFish(static_cast<FishType>(kind));
        // So that they do not all swim in step.
        const float wait = static_cast<float>(createRandomValueInt(1000, 5000)) / 10000;
        bubble->add(figure, kZFigure)
            .scale(record->bubbleFishScale)
            .at(record->bubbleFishPos[index])
            .run(delay(wait), [figure] { figure->go(); });
    }
}

Sprite* conditionBadge(int state) {
    if (state == FishState_ForSale) return art::kMarks.localised().sprite("shopBuy.png");
    // An unlocking level is stored as the state itself: 10 gives level10.png. Other states get
    // null, which the caller has to test for.
    if (std::ranges::count(kUnlockLevels, state) == 0) return nullptr;
    return art::kMarks.localised().sprite(formatText("level%d.png", state));
}

Sprite* alwaysActiveMark() {
    return art::kMarks.localised().sprite("mustchecked.png");
}

void describe(int kind, Label* title, Label* description) {
    const FishDomain* record = FishSelectManager::instance()->getFishByID(kind);
    title->setText(record->caption());
    description->setText(record->desc);
}

DigitLabel* addCount(Node* counter, const Node* slash, int count) {
    return addBeside(counter, slash, -1, count, "num_blue.png");
}

DigitLabel* addTarget(Node* counter, const Node* slash) {
    return addBeside(counter, slash, 1, FishSelectManager::instance()->targetCount(), "num_yellow.png");
}

}  // namespace tide7::fishBubble

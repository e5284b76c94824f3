/*
 * Answers the HUD's questions about the game's state and builds its small nodes and actions,
 * keeping no state itself. Hints go to OptionalGuideManager as plain integers, so the numbers in
 * Hint must match its ids. showHint and addGauge attach what they make, while goldDigits leaves
 * that to its caller.
 */
#include "Scene/GameScene/HudParts.h"

#include <algorithm>

#include "Interface.h"
#include "Scene/GameScene/SmallGame.h"
#include "Scene/TeachScene/OptionalGuideManager.h"

namespace tide7::hud {

bool isSirenRunning() {
    return SmallGame::getInstance()->getGameMode() == GameMode_Siren;
}

bool isLaserFull() {
    return global().laserEnergy >= global().laserMax;
}

bool hasNetwork() {
    return Interface::isSwitchOn("isNetwork");
}

bool wasShown(Hint hint) {
    return OptionalGuideManager::instance()->isTipComplete(static_cast<int>(hint));
}

Node* showHint(Hint hint, Node* parent, Point position) {
    OptionalGuide* bubble = OptionalGuideManager::instance()->createDialogById(static_cast<int>(hint), 1);
    if (!bubble) return nullptr;
    // Near the window's right edge it opens to the left or moves over, so that all of it can be read.
    const auto overhang = [&] {
        // Both edges are compared in the parent's space. With position.x 500, width 200, anchor
        // 0.25 and the window ending at 600, right is 650 and the bubble moves 50 to the left.
        const float right = position.x + bubble->width() * (1 - bubble->anchor().x);
        return std::max(0.0f, right - parent->toLocal({winSize().width, 0}).x);
    };
    if (overhang() > 0 && bubble->getDialogType() == DialogType_TopLeft) bubble->setDialogType(DialogType_TopRight);
    // The overhang is measured afresh here, so that a changed dialog type counts with its own
    // width and anchor.
    return parent->add(bubble).at(position.x - overhang(), position.y);
}

void showHint(Hint hint, Node* button) {
    showHint(hint, button, {button->width() / 2, 0});
}

Node* dialog(TIP_TYPE kind, int value, const std::string& text) {
    return TipLayer::createLayer(kind, true, value, text);
}

DigitLabel* goldDigits(int number) {
    return art::kNumbers.digits(toString(number), "num_gold.png", {14, 22});
}

std::string propPicture(propType_ type) {
    return formatText("item/prop%03d.png", type);
}

ProgressTimer* addGauge(Node* frame) {
    return frame->add(ProgressTimer::createBar(kArt.sprite("laser_01.png"))).anchor(0.5f, 0).at(frame->width() / 2, 0);
}

Action* bounce() {
    Action* grow = scaleBy(0.2f, 1.2f);
    return sequence(grow, grow->reverse());
}

}  // namespace tide7::hud

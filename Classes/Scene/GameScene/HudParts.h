#pragma once

#include <string>

#include "Scene/TeachScene/TeachFlowManager.h"
#include "Scene/TipScene/TipLayer.h"
#include "engine/render/ProgressTimer.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "widgets/Ui.h"

// What the files of the HUD share.
namespace tide7::hud {

inline constexpr Pictures kArt = art::kBattle;

// On the HUD itself, back to front.
inline constexpr int kZTicker = -1;
// Behind the hint bubbles of the buttons above it.
inline constexpr int kZPropBar = -1;
inline constexpr int kZReward = 5;
inline constexpr int kZBubbleProp = 10;
inline constexpr int kZPropEffect = 1007;
inline constexpr int kZSelection = 10000;
inline constexpr int kZDialog = TipLayer::kZ;
inline constexpr int kZFightReward = 30000;

inline constexpr Point kTextShadow{0, -2};

// The hint bubbles that the HUD asks for.
enum class Hint {
    Lottery = 1,
    Collection = 2,
    Task = 3,
    FirstPet = 4,
    SecondPet = 5,
    OnlineAward = 6,
    Offline = 7,
    Selection = 8,
    NewFish = 9,
};

bool isSirenRunning();
bool isLaserFull();
bool hasNetwork();

bool wasShown(Hint hint);
// Null when the hint is not due.
Node* showHint(Hint hint, Node* parent, Point position);
// Under the button, pointing at it.
void showHint(Hint hint, Node* button);

// Gives a node that has been added the design's proportions, whatever its parents' stretch.
template <class T>
Placed<T> fitted(Placed<T> node) {
    GameTools::scaleFitInScreen_Child(node);
    return node;
}

// A dialog that swallows touches.
Node* dialog(TIP_TYPE kind, int value = -1, const std::string& text = "");
DigitLabel* goldDigits(int number);
// Below `art::kShop`.
std::string propPicture(propType_ type);
// Puts the fill into the frame of a laser gauge.
ProgressTimer* addGauge(Node* frame);
// Grows by a fifth and back.
Action* bounce();

}  // namespace tide7::hud

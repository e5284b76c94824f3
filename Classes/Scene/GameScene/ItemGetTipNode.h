#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace tide7 {

struct Pictures;

// What a pop-up shows, and the meaning of its value.
enum ITEMGET_TIP_TYPE : int {
    ITEMGET_TIP_TYPE_ACHIEVE = 0,      // the achievement's id
    ITEMGET_TIP_TYPE_ITEM = 1,         // an item kind and a count, as in an award code
    ITEMGET_TIP_TYPE_LEVEL_UP = 2,     // coins
    ITEMGET_TIP_TYPE_COIN = 3,         // coins
    ITEMGET_TIP_TYPE_BUBBLE_PROP = 4,  // the prop's id
    ITEMGET_TIP_TYPE_STAR = 5,         // none
    ITEMGET_TIP_TYPE_CHALLENGE = 6,    // diamonds
    ITEMGET_TIP_TYPE_HIGH_SCORE = 7,   // the score
    ITEMGET_TIP_TYPE_SIREN = 8,        // coins
};

// A reward that pops up over the battle and shrinks away. It waits until those made before it have been shown.
class ItemGetTipNode : public Node {
public:
    // Seconds until every pop-up so far has gone. The HUD counts it down.
    static inline float overallDelayTime = 0;

    static ItemGetTipNode* createNode(ITEMGET_TIP_TYPE kind, int value = 0);
    // Creates one and adds it to a layer of the window's size: in its middle, fitted to the screen.
    static ItemGetTipNode* popUp(Node* layer, ITEMGET_TIP_TYPE kind, int value, int z = 0);
    static void addCoinParticle(Node* node);

    ItemGetTipNode(ITEMGET_TIP_TYPE kind, int value);

    bool init() override;
    void initWithType(ITEMGET_TIP_TYPE kind, int value);
    void createBubbleProp() const;
    // Runs as the pop-up appears. Its creators play their own sounds.
    void playEffectMusic() const {}

private:
    void addTitle(const Pictures& folder, std::string_view file, float y);
    void showAchievement(int id);
    void showItem(int code);
    void showCoins(int coins, float digitScale);
    void showDiamonds(int diamonds);
    void showHighScore(int score);
    void runClosing(float closedAt);

    WeakPtr<Node> inner_;
    ITEMGET_TIP_TYPE kind_;
    int value_;
    float showTime_ = 0;
    float targetScale_ = 1;
};

}  // namespace tide7

#pragma once

#include <cstdint>

#include "Scene/LotteryScene/WheelRules.h"
#include "engine/scene/Node.h"

namespace tide7 {

class MenuItem;
class Sprite;

// The prize wheel: an outer ring of prizes and an inner ring of multipliers. It charges for a spin and draws
// it; the screen that it is on, `Global::lotteryLayer`, pays.
class LunpanNode : public Node {
public:
    static constexpr int kSpinCoins = 5000;
    static constexpr int kDoubleDiamonds = 2;
    static inline bool s_isRolling = false;

    static LunpanNode* create(const WheelPrizes& prizes, const WheelMultipliers& multipliers);
    static Sprite* createPrizePicture(const WheelPrize& prize);
    // The times sign and the number.
    static Node* createMultiplier(int multiplier, float gap = 0);

    LunpanNode(const WheelPrizes& prizes, const WheelMultipliers& multipliers);

    // Spins, if the player can pay.
    void okFunc();

    // What the last spin drew. `isComplete` once the wheel has stopped on it.
    const WheelPrize& prize() const { return ringRows[spin.outerIndex]; }
    int awardMultiple() const { return multiplyRows[spin.innerIndex]; }
    bool isComplete = false;

private:
    struct Ring {
        // Puts a sector's item and its light at their distances from the hub.
        void addSector(int sector, Node* item, float itemRadius, const char* light, float lightRadius);
        void turn(int fromAngle, const RingMotion& motion, Action* atRest);
        void light(int sector);

        WeakPtr<Node> disc;
        std::array<WeakPtr<Node>, kWheelSectors> lights;
    };

    void initItemWithVec();
    void offerFreeSpin();
    void showGoButton(const std::string& look);
    bool charge();
    void result_out();
    void result_in();

    WheelPrizes ringRows;
    WheelMultipliers multiplyRows;
    WheelSpin spin;
    // The server's time when the wheel was built.
    std::int64_t nowSeconds = 0;
    Ring outerRing, innerRing;
    WeakPtr<MenuItem> goButton;
};

}  // namespace tide7

#pragma once

#include "Scene/PetScene/PetScreen.h"

namespace tide7 {

// The pet screen, pushed over a battle: the pets stand side by side.
class PetLayer : public PetScreen {
public:
    static inline MessageQueue* const msgQueue = queues::pet;

    static PetLayer* create() { return make<PetLayer>(); }

    PetLayer();

    void onEnter() override;
    void onExit() override;

private:
    void arrangeCard(PetCard* card, int row) override;
};

}  // namespace tide7

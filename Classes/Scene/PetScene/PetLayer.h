#pragma once

#include "util/LayoutBuilderUtil.h"
#include "util/MessageQueue.h"

namespace tide7 {

// The pet screen, pushed over a battle: buying, feeding and choosing a pet.
class PetLayer : public LayoutScreen<PetLayer> {
public:
    static inline MessageQueue* const msgQueue = queues::pet;

    PetLayer();

    void bindLayout(Layout& layout) override;
    void layoutLoaded() override;
    bool backPressed() override;
};

}  // namespace tide7

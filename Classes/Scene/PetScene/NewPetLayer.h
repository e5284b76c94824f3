#pragma once

#include "util/LayoutBuilderUtil.h"
#include "util/MessageQueue.h"

namespace tide7 {

// The pet screen of the editions whose pets have active skills.
class NewPetLayer : public LayoutScreen<NewPetLayer> {
public:
    static inline MessageQueue* const msgQueue = queues::newPet;

    NewPetLayer();

    void bindLayout(Layout& layout) override;
    void layoutLoaded() override;
    bool backPressed() override;
};

}  // namespace tide7

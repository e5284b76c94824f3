#pragma once

#include "engine/scene/Node.h"

namespace tide7 {

// A pointing finger, or an arrow, with a tip that says what to do. It points at its own position.
class TeachFinger : public Node {
public:
    enum kFingerType : int {
        kFingerType_Fire = 0,
        kFingerType_ChangeCannon = 1,
        kFingerType_ContinueFire = 2,
        kFingerType_MoreHelp = 3,
    };
    enum kFingerAct : int { kFingerAct_Tap = 0, kFingerAct_Hold = 1, kFingerAct_Arrow = 2 };

    // An unknown kind gives an empty node.
    static TeachFinger* create(kFingerType kind) { return make<TeachFinger>(kind); }
    // Each is null for an unknown value.
    static Node* makeFinger(kFingerAct act);
    static Node* makeTip(kFingerType kind);

    explicit TeachFinger(kFingerType kind);

private:
    void addFinger(kFingerType kind);
};

}  // namespace tide7

#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace tide7 {

class OptionalGuide;

// The hint bubbles, each of which the player sees once.
class OptionalGuideManager : public Singleton<OptionalGuideManager> {
public:
    void loadOptionalGuide();
    void readCompleteTipId(const std::string& json);
    void saveCompleteTipId();
    bool isTipComplete(int id) const;
    // Null when the hint is not to be shown now.
    OptionalGuide* createDialogById(int id, float scale);

    std::string completeTipJson;
    bool isShowing = false;

private:
    std::vector<int> completeTipIds;
};

}  // namespace tide7

#pragma once

#include <map>
#include <string>
#include <vector>

#include "Scene/TeachScene/OptionalGuide.h"

namespace tide7 {

// One hint. No rule reads its group or its threshold.
struct OptionalGuideDomain {
    int id;
    int minLaunch;
    int group;
    int threshold;
    DialogType_ dialogType;
    std::string text;
};

// The hint bubbles, each of which the player sees once.
class OptionalGuideManager : public Singleton<OptionalGuideManager> {
public:
    void loadOptionalGuide();
    int getGuideNum() const;
    // Null for an unknown id.
    const OptionalGuideDomain* getGuideByID(int id) const;

    void readCompleteTipId(const std::string& json);
    void saveCompleteTipId();
    bool isTipComplete(int id) const;

    // A bubble that grows, stays and removes itself; the caller places and adds it. It counts as shown from now on.
    // Null when the hint is not to be shown now.
    OptionalGuide* createDialogById(int id, float scale);
    // The same bubble, without the checks and without being remembered.
    OptionalGuide* createEADialogByID(int id, int variant, float scale) const;
    bool isShowing() const { return shownBubble != nullptr; }

    std::string completeTipJson;

private:
    std::map<int, OptionalGuideDomain> guideMap;
    // In the order shown.
    std::vector<int> completeTipIds;
    // Weak, so that a bubble that goes with its parent makes way for the next.
    WeakPtr<OptionalGuide> shownBubble;
};

}  // namespace tide7

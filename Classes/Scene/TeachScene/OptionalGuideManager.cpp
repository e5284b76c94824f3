/*
 * Keeps the table of hints, makes bubbles from it and remembers in the database which hints were
 * shown. Loading copies the rows into a map with their texts looked up, and both bubble makers
 * read that map, so loading has to come first. The checked maker records a hint and then calls the
 * unchecked one to build it.
 */
#include "Scene/TeachScene/OptionalGuideManager.h"

#include <algorithm>

#include "Scene/TeachScene/TeachFlowManager.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/JsonText.h"

namespace tide7 {
namespace {

struct GuideRow {
    int id;
    int minLaunch;
    int group;
    int threshold;
    DialogType_ dialogType;
    std::string_view textKey;
};

constexpr GuideRow guideTipData[] = {
    {1, 2, 1, 1, DialogType_TopLeft, "tip_guide_lunpan"},
    {2, 0, 2, 1, DialogType_TopLeft, "tip_guide_collect"},
    {3, 0, 3, 1, DialogType_LeftBottom, "tip_guide_task"},
    {4, 0, 4, 100, DialogType_BottomLeft, "tip_guide_acheve01"},
    {5, 0, 4, 300, DialogType_BottomLeft, "tip_guide_acheve02"},
    {6, 0, 5, 1, DialogType_LeftBottom, "tip_guide_onlineaward01"},
    {7, 2, 5, 1, DialogType_LeftBottom, "tip_guide_onlineaward02"},
    {8, 2, 6, 1, DialogType_TopLeft, "tip_guide_magicalbar01"},
    {9, 0, 6, 5, DialogType_TopLeft, "tip_guide_magicalbar02"},
    {10, 0, 6, 1, DialogType_BottomLeft, "teachtip_moreHelp"},
    {21, 0, 1, 1, DialogType_BottomLeft, "tip_limitePK"},
    {22, 0, 1, 1, DialogType_LeftBottom, "tip_speCannon"},
};

constexpr float kPopSeconds = 0.5f;
constexpr float kStaySeconds = 4;

}  // namespace

void OptionalGuideManager::loadOptionalGuide() {
    for (const GuideRow& row : guideTipData) {
        // An id that is already in the map keeps its entry, so a second load replaces no text.
        guideMap.try_emplace(row.id, OptionalGuideDomain{row.id, row.minLaunch, row.group, row.threshold,
                                                         row.dialogType, GameData::getDictStr(row.textKey)});
    }
}

int OptionalGuideManager::getGuideNum() const {
    // Counts the table and not the map, so the answer does not depend on loading. It is no upper
    // bound for ids, which jump from 10 to 21.
    return static_cast<int>(std::size(guideTipData));
}

const OptionalGuideDomain* OptionalGuideManager::getGuideByID(int id) const {
    const auto found = guideMap.find(id);
    return found == guideMap.end() ? nullptr : &found->second;
}

void OptionalGuideManager::readCompleteTipId(const std::string& json) {
    // Appends to the ids already held and does not clear them first.
    for (const JsonText& id : JsonText::parse(json).items()) completeTipIds.push_back(id.asInt());
}

void OptionalGuideManager::saveCompleteTipId() {
    completeTipJson = JsonText::arrayOf(completeTipIds).compact();
    DBTools::saveToDB(DB_ID_GUIDE_DONE_TIPS, completeTipJson);
}

bool OptionalGuideManager::isTipComplete(int id) const {
    return std::ranges::find(completeTipIds, id) != completeTipIds.end();
}

OptionalGuide* OptionalGuideManager::createDialogById(int id, float scale) {
    const OptionalGuideDomain* guide = getGuideByID(id);
    // A row with a minimum of 2 is refused at launch count 1 and allowed from 2 on.
    if (!guide || isTipComplete(id) || global().launchCount < guide->minLaunch) return nullptr;
    if (!isTutorialOver() || global().worldFight || isShowing()) return nullptr;

    // Recorded and saved before the bubble is built, so the hint is spent even if the caller never
    // adds the bubble to a scene.
    completeTipIds.push_back(id);
    saveCompleteTipId();
    shownBubble = createEADialogByID(id, OptionalGuide::kDefaultVariant, scale);
    return shownBubble;
}

OptionalGuide* OptionalGuideManager::createEADialogByID(int id, int variant, float scale) const {
    const OptionalGuideDomain* guide = getGuideByID(id);
    if (!guide) return nullptr;
    OptionalGuide* bubble = OptionalGuide::create();
    bubble->setDialogType(guide->dialogType, variant);
    bubble->setString(guide->text);
    // Half a second to grow, four to stay and half to shrink: the bubble removes itself after five
    // seconds of running. The removal must stay last, as it ends the sequence.
    return place(bubble).scale(0).run(easeBackOut(scaleTo(kPopSeconds, scale)), delay(kStaySeconds),
                                      easeBackIn(scaleTo(kPopSeconds, 0)), removeSelf());
}

}  // namespace tide7

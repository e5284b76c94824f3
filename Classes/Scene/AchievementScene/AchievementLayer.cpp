/*
 * Shows one entry for each kind of achievement in a scrolling list and lets the player claim
 * rewards. The entries are a snapshot from AchieveManager taken when the layout loads, and their
 * state picks the background and the bar, button or mark. A claim does not update the entry: it
 * pays through the manager, puts a freshly built layer beside this one and removes this one.
 * Closing, unlike a claim, also resets the advert flag that the layers share.
 */
#include "Scene/AchievementScene/AchievementLayer.h"

#include <algorithm>

#include "Scene/AchievementScene/AchieveManager.h"
#include "Scene/PetScene/PetManager.h"
#include "Scene/TipScene/TipLayer.h"
#include "engine/core/Log.h"
#include "engine/render/ProgressTimer.h"
#include "engine/ui/ScrollView.h"
#include "util/AdSlot.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr AdSlot kAdSlot{"ad5"};
constexpr int kClaimsPerAdvert = 5;
constexpr int kScrollPriority = 1;

const char* backgroundOf(DisplayState state) {
    switch (state) {
        case DisplayState::Claimable: return "bg_canget.png";
        case DisplayState::Claimed: return "bg_gotAlready.png";
        default: return "bg_going.png";
    }
}

// Where the bar, the button or the word "collected" goes: into the entry's lower right corner.
Point statusPlace(const Node* entry, const Node* status, float margin) {
    // Keeps 30 free at the right and the margin free below: in an entry 300 wide, a status 100
    // wide is centred at 300 - 50 - 30 = 220.
    return {entry->width() - status->width() / 2 - 30, margin + status->height() / 2};
}

void addProgress(Node* entry, const AchieveDomain& achievement) {
    Sprite* track = entry->add(art::kAchievements.sprite("prograssBg.png"));
    track->setPosition(statusPlace(entry, track, 20));
    ProgressTimer* bar = ProgressTimer::createBar(art::kAchievements.sprite("prograss.png"));
    // The float factor comes first, so the division is not a whole-number one: 45 of 60 gives 75.
    // The target must not be zero, which holds for each row of the table.
    bar->setPercentage(100.0f * achievement.progress / achievement.target);
    track->add(bar).anchor(0, 0.5f).at(0, track->height() / 2);
    const std::string figures = format("%d/%d", achievement.progress, achievement.target);
    track->add(outlinedLabel(figures, 20, kWhite, track->width() - 10)).centered();
}

void addCollectedMark(Node* entry) {
    Sprite* mark = entry->add(art::kAchievements.localised().sprite("text_getAlready.png"));
    mark->setPosition(statusPlace(entry, mark, 15));
}

void addIdentity(Node* entry, const AchieveDomain& achievement) {
    Sprite* icon = entry->add(Sprite::createWithFrameName(achievement.iconImage));
    icon->setPosition(icon->center() + Point(10, 10));
    entry->add(Sprite::createWithFrameName(achievement.wordImage)).anchor(0, 1).at(15, entry->height() - 10);
    Label* text = entry->add(wrappedLabel(achievement.description, byLanguage(25, 18), {200, 0}));
    // A taller description sits a little lower, by a sixth of its height.
    text->setPosition(entry->width() - text->width() / 2 - 15, entry->height() / 2 + 10 - text->height() / 6);
}

// The medal with the points goes into the upper right corner and the diamond to its left. Both are
// placed before the diamond digits get their final scale, because the gap between them sets its
// limit.
void addRewards(Node* entry, const AchieveDomain& achievement) {
    constexpr float kDiamondDigitScale = 0.8f;
    constexpr float kClearance = 2;
    const auto [width, height] = entry->size();
    Sprite* diamond = entry->add(diamondIcon());
    diamond->setPosition(width - 1.5f * diamond->width() - 40, height - diamond->height() / 2 - 8);
    DigitLabel* diamonds =
        diamond->add(diamondDigits(achievement.diamonds)).at(diamond->width() - 25, 5).scale(kDiamondDigitScale);

    Sprite* medal = entry->add(art::kShop.sprite("achieve_icon.png")).scale(0.7f);
    medal->setPosition(width - medal->width() / 2 - 25, height - medal->height() / 2 - 5);
    medal->add(coinDigits(achievement.points)).at(medal->width() - 30, 5).scale(1.143f);

    // Two digits fit before the medal, which is cut to its rim; a longer number shrinks to the room that is left.
    const float room = medal->boundingBox().x - kClearance - diamond->boundingBox().x - diamonds->x();
    // With room for 40, digits 80 wide shrink to 0.5, while digits 40 wide would reach 1.0 and are
    // held at 0.8.
    diamonds->setScale(std::min(kDiamondDigitScale, room / diamonds->width()));
}

}  // namespace

void AchievementLayer::bindLayout(Layout& layout) {
    layout.member("bgNode", bgNode);
    layout.member("adaptNode", adaptNode);
    layout.member("selScrollView", selScrollView);
    layout.member("achievePointNum", achievePointNum);
    layout.button(calls<&AchievementLayer::btn_closeCallBack>(this));
}

void AchievementLayer::layoutLoaded() {
    setBackKeyEnabled(true);
    GameTools::scaleFullScreen(bgNode);
    GameTools::scaleFitInScreen_Child(adaptNode);
    initVAchieveView();
}

void AchievementLayer::onEnter() {
    // The exchange sets the flag and yields its old value, so a layer rebuilt after a claim does
    // not show the advert again. On other channels the flag is not touched.
    if (global().channel == "pelora_dz" && !std::exchange(Global::isShowAd5, true)) kAdSlot.show();
    DialogLayer::onEnter();
}

void AchievementLayer::initVAchieveView() {
    constexpr float kRowHeight = 200;
    AchieveManager* achievements = AchieveManager::instance();
    const std::vector<AchieveDomain> shown = achievements->getdisplayAchieveDomain();
    // Equals the length of the list above, which has one entry per kind. The indexing below relies
    // on that.
    const int count = achievements->getAchieveTypeNum();
    const int spent = PetManager::instance()->getExchangedAchievepoint();
    // Points already exchanged for pets are taken off: 106 earned and 30 spent shows 76.
    if (achievePointNum) achievePointNum->setText(toString(achievements->getTotalCompleteAchievePoint() - spent));
    // The list needs the layout's scroll view.
    if (!selScrollView) return;

    // Two entries a row, laid from the lower right, so that the first one ends up at the upper left.
    const int rows = (count + 1) / 2;
    // An odd last entry still gets a full row, since the row count is rounded up. Ten kinds make 5
    // rows and a height of about 1035.
    Node* list = Node::create({selScrollView->width(), 35.333336f + kRowHeight * rows});
    for (int place = 0; place < count; ++place) {
        const int row = place / 2;
        // The list is read backwards. With ten kinds, place 0 takes the last one, at 554 and 106,
        // and place 9 takes the first, at 193 and 106 + 4 × 200 = 906.
        list->add(createEntry(shown[count - 1 - place])).at(place % 2 ? 193 : 554, 106 + kRowHeight * row);
    }
    selScrollView->setDirection(ScrollView::Direction::Vertical);
    selScrollView->setContainer(list);
    // Comes after the container is set, as the first entries are at the top of it.
    selScrollView->scrollToTop();
    selScrollView->setTouchPriority(kScrollPriority);
}

// The state settles the background and what stands in the lower right corner. Picture, description
// and rewards are added in every state.
Node* AchievementLayer::createEntry(const AchieveDomain& achievement) {
    Sprite* entry = art::kAchievements.sprite(backgroundOf(achievement.displayState));
    switch (achievement.displayState) {
        case DisplayState::InProgress: addProgress(entry, achievement); break;
        case DisplayState::Claimable: addClaimButton(entry, achievement.id); break;
        case DisplayState::Claimed: addCollectedMark(entry); break;
    }
    addIdentity(entry, achievement);
    addRewards(entry, achievement);
    return entry;
}

void AchievementLayer::addClaimButton(Node* entry, int id) {
    entry->add(art::kAchievements.sprite("flash_canget.png")).centered().run(forever(fadeOut(0.5f), fadeIn(0.5f)));
    MenuItem* claim = art::kCommon.button("lButton_up.png", "lButton_down.png",
                                          calls<&AchievementLayer::btn_getRewardCallBack>(this));
    claim->add(art::kAchievements.localised().sprite("text_getReward.png")).centered();
    // The tag carries the achievement's id to btn_getRewardCallBack(), which has no other way to
    // tell the buttons apart.
    addButton(entry, claim).at(statusPlace(entry, claim, 10)).tag(id);
}

void AchievementLayer::btn_getRewardCallBack(MenuItem* button) {
    AchieveManager* achievements = AchieveManager::instance();
    // Read before this claim is added, so the advert comes with the sixth claim, the eleventh and
    // so on. The test for more than zero spares the first one.
    const int claims = achievements->getAlreadyRewardAchieveMapSize();
    logInfo("getAlreadyRewardAchieveMapSize  %d", claims);
    if (claims > 0 && claims % kClaimsPerAdvert == 0 && global().adsOn) Interface::callPlatformFunction("showAd", "");
    // Has to come before the new layer is built, which reads the states afresh and would otherwise
    // offer the same reward again.
    achievements->getAchieveReward(button->tag());

    // The new layer needs the parent, so this one is removed only at the end. The button belongs
    // to this layer, and its tag is also read before that.
    if (Layer* rebuilt = parent()->add(LayoutBuilderUtil::createLayer(LAYOUT_ID_ACHIEVEMENT))) {
        const int diamonds = achievements->getAchieveByID(button->tag())->diamonds;
        rebuilt->addChild(TipLayer::createLayer(TIP_TYPE_MESSAGE, true, 0, dictText("shoptip_diamond", diamonds)));
    }
    removeFromParent();
}

void AchievementLayer::btn_closeCallBack() {
    // Lets the advert appear again the next time the screen is opened.
    Global::isShowAd5 = false;
    kAdSlot.hide();
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    removeFromParent();
}

bool AchievementLayer::backPressed() {
    btn_closeCallBack();
    return true;
}

}  // namespace tide7

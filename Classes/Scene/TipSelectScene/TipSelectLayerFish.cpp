/*
 * Builds the page of fish and lets the player choose kinds up to a target number.
 * FishSelectManager holds the state of each kind, while the layer keeps the nodes and the count of
 * chosen kinds. The bubbles are made first, then set in pairs on shelves together with their check
 * boxes. A tap on a box goes to the manager, and refreshFishPage then redraws marks, boxes and
 * count from the manager's states. Bubbles and boxes share an index and carry their kind as tag,
 * which is how callbacks know what was tapped.
 */
#include "Scene/FishSelectScene/FishBubbleParts.h"
#include "Scene/ShopScene/ShopManager.h"
#include "Scene/TipSelectScene/SelectionParts.h"
#include "Scene/TipSelectScene/TipSelectLayer.h"
#include "util/DBTools.h"
#include "util/GameMusic.h"
#include "util/Global.h"
#include "widgets/QZMenu.h"

namespace tide7 {

using namespace selection;
using namespace fishBubble;

namespace {

// The children of a bubble.
constexpr int kTagFigures = 1;
constexpr int kTagAlwaysActive = 8;
constexpr int kTagCondition = 9;
constexpr int kTagLock = 10;
constexpr int kZFigures = -1;
constexpr int kZAlwaysActive = 8;
constexpr float kMarkScale = 0.75f;

// Above the middle of a shelf, for its upper and its lower kind.
struct Tier {
    float bubble;
    float shadow;
    float checkBox;
};
// Picked by index % 2, so even positions are the upper ones. Both tiers keep the same spacing: the
// shadow is 60 below the bubble and the check box 100 below it, as in 125, 65, 25.
constexpr Tier kTiers[] = {{125, 65, 25}, {-60, -120, -160}};

// The scaled box sits in a node of the full size, so the smaller pressed face does not shrink the
// face's own extent.
Node* checkBoxFace(bool ticked, float scale) {
    Sprite* box = TipSelectLayer::pictures.sprite("checkbox.png");
    if (ticked) stacked(box, art::kMarks.sprite("tick_select.png"));
    return stacked(Node::create(box->size()), place(box).scale(scale));
}

// A round lasts half a second, a jump of 20 while the number grows to 1.5 and back. Five rounds
// take 2.5 seconds and end at scale 1.
Action* protest() {
    return repeat(5, spawn(jumpBy(0.5f, {0, 0}, 20, 1), sequence(scaleTo(0.25f, 1.5f), scaleTo(0.25f, 1))));
}

}  // namespace

void TipSelectLayer::initFishPage() {
    FishSelectManager* catalogue = FishSelectManager::instance();
    // Has to precede the queries below, which read the kinds and the count from the catalogue.
    catalogue->init();
    for (const int kind : catalogue->offeredKinds()) fishItems.emplace_back(createBubble(kind));
    selectedFishNum = catalogue->activeCount();

    fishPageNode = scrollContainer->add(Node::create());
    // Walks fishItems, so the bubbles must already be there; the counter after it shows the
    // selectedFishNum read above.
    addFishShelves();
    addFishCounter();
    btn_fishChange = addButton(words(), art::kCommon.button("lButton_up.png", "lButton_down.png",
                                                            calls<&TipSelectLayer::btn_fishchangeCallBack>(this)))
                         .anchor(1, 0)
                         .at(words()->width() - 20, 10);
    stacked(btn_fishChange, kWords.sprite("text_changeFish.png"));
    fishNameLabel = addNameLabel();
    fishDescLabel = addDescLabel(byLanguage(20.f, 17.f), 550);
    // Needs at least one offered kind, as front() of an empty vector is undefined, and needs both
    // labels.
    showFishDesc(fishItems.front());
}

MenuItem* TipSelectLayer::createBubble(int kind) {
    const int state = FishSelectManager::instance()->stateOf(kind);
    const auto face = [state](std::string_view file) {
        return isLocked(state) ? gray(pictures, file) : pictures.sprite(file);
    };
    // Serves as pressed and as disabled face, so a bubble keeps its pressed look while its kind is
    // described.
    Sprite* lit = face("bubble_down.png");
    MenuItem* bubble =
        MenuItem::create(face("bubble_up.png"), lit, lit, calls<&TipSelectLayer::btn_fishDesCallBack>(this));
    place(bubble).tag(kind).named(formatText("fish%d", kind));

    // Only kinds locked at this moment get a lock; refreshing shows or hides it but never adds
    // one.
    if (isLocked(state)) {
        Node* lock = bubble->add(art::kMarks.sprite("lock.png"), kZMarks, kTagLock).centered(0, 15).scale(kMarkScale);
        if (Sprite* badge = conditionBadge(state))
            bubble->add(badge, kZMarks, kTagCondition).at(lock->x(), lock->y() - badge->height()).scale(kMarkScale);
    }
    addFigures(bubble->add(Node::create({292, 220}), kZFigures, kTagFigures).anchor(0.5f, 0.5f).centered().scale(0.7f),
               kind);
    // Added whatever the state is; refreshFishPage decides whether it is seen.
    bubble->add(alwaysActiveMark(), kZAlwaysActive, kTagAlwaysActive).anchor(0, 1).at(0, bubble->height());
    return bubble;
}

// Two kinds share a shelf. Index 4 opens column 2 and takes its upper tier, and index 5 joins it
// below. With an odd number of kinds the last shelf has its lower tier empty, which is why
// fishColumns rounds up.
void TipSelectLayer::addFishShelves() {
    Node* shelf = nullptr;
    for (int index = 0; index < std::ssize(fishItems); ++index) {
        const int column = index / 2;
        if (index % 2 == 0) shelf = place(addShelf(fishPageNode, "shelf_fish.png", column)).z(column).tag(column);
        const Tier& tier = kTiers[index % 2];
        const auto above = [shelf](float height) { return shelf->center() + Point(0, height); };
        const int kind = fishItems[index]->tag();

        shelf->add(shadow()).at(above(tier.shadow));
        shelf->addChild(QZMenu::createWithItem(place(fishItems[index].get()).at(above(tier.bubble))));
        // Made without faces or callback. refreshCheckBox supplies both, so the page has to be
        // refreshed before its boxes are of use.
        MenuItem* box = fishCheckBoxes.emplace_back(MenuItem::create(nullptr, nullptr));
        place(box).at(above(tier.checkBox)).tag(kind).named(formatText("fishButton%d", kind));
        shelf->addChild(Menu::create(box));
    }
}

void TipSelectLayer::addFishCounter() {
    numBg = words()
                ->add(pictures.sprite("numbg.png"))
                .scale(0.8f)
                .anchor(1, 1)
                .at(words()->width(), words()->height() - 10);
    // Placed first, because the word takes its height from the slash and both numbers are built
    // with it.
    const Node* slash = numBg->add(pictures.sprite("slash.png")).centered(70, 0);
    Sprite* word = kWords.sprite("text_kexuan.png");
    numBg->add(word).at(word->width() + byLanguage(20.f, -20.f), slash->y());
    selectedNumLabel = place(addCount(numBg, slash, selectedFishNum)).named("selectedNumLabel");
    maxNumLabel = addTarget(numBg, slash);
}

void TipSelectLayer::refreshFishPage() {
    for (std::size_t index = 0; index < fishItems.size(); ++index) {
        MenuItem* bubble = fishItems[index];
        const int state = FishSelectManager::instance()->stateOf(bubble->tag());
        bubble->childByTag(kTagAlwaysActive)->setVisible(state == FishState_AlwaysActive);
        for (const int tag : {kTagCondition, kTagLock}) place(bubble->childByTag(tag)).visible(isLocked(state));
        refreshCheckBox(fishCheckBoxes[index], state);
    }
    selectedNumLabel->setNumber(selectedFishNum);
}

// The box of a kind that is for sale is the button that buys it.
void TipSelectLayer::refreshCheckBox(MenuItem* box, int state) {
    // A kind for sale that has no shop row has no price to show and is handled as a check box
    // below.
    const shopDomain* row = ShopManager::getShopDomainByValue(ShopManager::instance()->fishMap, box->tag());
    if (state == FishState_ForSale && row) {
        box->setFaces(priceFace(Look::Up, row->diamondPrice), priceFace(Look::Down, row->diamondPrice));
        box->setCallback(calls<&TipSelectLayer::btn_goShopCallBack>(this));
        // The scale is set in both branches, since the same item turns from a price button into a
        // check box once its kind is bought.
        place(box).scale(0.8f).visible(true);
    } else {
        box->setFaces(checkBoxFace(isChosen(state), 1), checkBoxFace(isChosen(state), 0.9f));
        box->setCallback(calls<&TipSelectLayer::btn_fishSelCallBack>(this));
        // Hidden for kinds that can neither be picked nor are picked already, such as locked ones.
        place(box).scale(1).visible(state == FishState_Available || isChosen(state));
    }
}

// The disabled face of a bubble marks the kind that is described.
void TipSelectLayer::showFishDesc(const MenuItem* bubble) {
    for (MenuItem* item : fishItems) item->setEnabled(item != bubble);
    describe(bubble->tag(), fishNameLabel, fishDescLabel);
}

void TipSelectLayer::btn_fishDesCallBack(MenuItem* sender) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    showFishDesc(sender);
}

void TipSelectLayer::btn_fishSelCallBack(MenuItem* sender) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    FishSelectManager* catalogue = FishSelectManager::instance();
    // The numbers protest only if the toggle was refused with the target already reached; a
    // refusal for another reason makes no sound of its own.
    if (!catalogue->toggle(sender->tag(), selectedFishNum) && selectedFishNum >= catalogue->targetCount()) {
        GameMusic::playEffect(MUSIC_EFT_ID_OHOH);
        selectedNumLabel->run(protest());
        maxNumLabel->run(protest());
    }
    updatePage();
}

void TipSelectLayer::btn_fishchangeCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    global().tipSelectGuideDone = true;
    DBTools::saveToDB(DB_ID_FISH_CHANGED, true);
    // The close button merely removes the dialog; this one calls saveLastFishVec first.
    FishSelectManager::instance()->saveLastFishVec();
    removeFromParent();
}

}  // namespace tide7

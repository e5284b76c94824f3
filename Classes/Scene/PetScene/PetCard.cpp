/*
 * Draws one pet's card from the Pet it holds. The constructor builds the children once, and the
 * other methods only change their pictures, texts and visibility. The card does not watch the pet,
 * so whoever changes its level, experience or ownership must call refresh() afterwards.
 */
#include "Scene/PetScene/PetCard.h"

#include "Scene/PetScene/Pet.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"

namespace tide7 {
namespace {

constexpr Pictures kPortraits{"images/Scene/ShopScene/pet/"};

enum Tag {
    kTagComeOutMenu = 85,
    kTagLevelDigits = 86,
    kTagLevelBadge = 87,
    kTagComeOutState = 88,
    kTagExpFill = 102,
    kTagNextLevel = 103,
    kTagLevel = 104,
};

constexpr int kZOverPet = 10;
constexpr float kUnselectedScale = 0.85f;
constexpr Color kLevelYellow{255, 255, 0};
// Any wider, the first card's labels would be cut off by the scroll view.
constexpr float kLevelLabelWidth = 48;

// With an edge thick enough for yellow to be read on sand.
Label* barLabel(Color color) {
    Label* label = outlinedLabel("", 20, color, kLevelLabelWidth);
    label->setStroke(label->style().strokeColor, 4);
    return label;
}

}  // namespace

PetCard::PetCard(Pet* shown, int row, float expBarX, const MenuCallback& onComeOut) : pet(shown) {
    setAnchor({0.5f, 0});
    showStand();
    addExpBar(expBarX);
    addLevelBadge();
    addComeOutControl(row, onComeOut);
    showComingOut(pet->isOut);
    // Needs the children in place, since it ends in refresh(), and must precede the greeting
    // frame, which its showStand() would replace.
    setSelected(false);
    // Until it is chosen, an owned pet waits in the first frame of its greeting.
    if (pet->isOwn) setFrameName(greetingFrames() + "001.png");
}

void PetCard::addExpBar(float x) {
    expBar = add(kPetPictures.sprite("exp_bg.png")).anchor(0.5f, 0).at(x, 5);
    const float middle = expBar->width() / 2;
    // The present level hangs below the bar and the next one stands above it, matching a bar that
    // fills upwards.
    levelLabel = expBar->add(barLabel(kLevelYellow)).anchor(0.5f, 1).at(middle, -3).tag(kTagLevel);
    nextLevelLabel = expBar->add(barLabel(kWhite)).anchor(0.5f, 0).at(middle, expBar->height() + 3).tag(kTagNextLevel);
    expFill = expBar->add(ProgressTimer::createBar(kPetPictures.sprite("exp_in.png"), {0.5f, 0}, {0, 1}))
                  .anchor(0.5f, 0)
                  .at(middle - 1, 8)
                  .tag(kTagExpFill);
}

void PetCard::addLevelBadge() {
    levelBadge = add(kPetPictures.sprite("lv_bg.png"), kZOverPet, kTagLevelBadge).anchor(0, 0).at(100, 110);
    levelBadge->add(kPetPictures.sprite("lv.png")).at(15, 30);
    levelDigits = levelBadge->add(art::kNumbers.digits("", "num_pet.png", {20, 21}))
                      .anchor(0.5f, 0.5f)
                      .at(55, 30)
                      .tag(kTagLevelDigits);
}

void PetCard::addComeOutControl(int row, const MenuCallback& onComeOut) {
    MenuItem* control = place(kPetPictures.button("selectbox_buy.png", onComeOut)).at(width() / 2, -40).tag(row);
    comeOutMenu = add(Menu::create(control)).tag(kTagComeOutMenu);
    // Has no picture until showComingOut() gives it one, which the constructor does right after.
    comeOutState = control->add(Sprite::create(), kZOverPet, kTagComeOutState).centered();
}

void PetCard::setSelected(bool selected) {
    isSelected = selected;
    setScale(selected ? 1 : kUnselectedScale);
    if (!selected) {
        // Stopping a greeting also drops the callback that would bring back the standing picture,
        // so that is set here.
        stopAllActions();
        showStand();
    }
    refresh();
}

void PetCard::showPortrait(std::string_view kind) {
    const char* look = pet->isOwn ? "pet" : "petgray";
    setPicture(kPortraits.path(formatText("%s%d_%d_%s.png", look, pet->type, pet->getStep(), kind)));
}

std::string PetCard::greetingFrames() const {
    return formatText("petbig%d_%d_disappear_", pet->type, pet->getStep());
}

void PetCard::greet() {
    stopAllActions();
    // The names come from the large disappear frames and the count from getSpecialFrames(), so
    // that count must fit this set too.
    run(GameTools::createAnimate(greetingFrames(), pet->getSpecialFrames(), pet->getFrameInterval()),
        [this] { petActionEnd(); });
    // Every pet but the penguin has the cat's voice.
    GameMusic::playEffect(pet->type == PetType_Penguin ? MUSIC_EFT_ID_PET_PENGUIN : MUSIC_EFT_ID_PET_CAT);
}

void PetCard::showComingOut(bool comingOut) {
    comeOutState->setPicture(kPetPictures.localised().path(comingOut ? "st_comeout.png" : "st_rest.png"));
}

void PetCard::refresh() {
    expBar->setVisible(isSelected);
    // 64 bits, because 100 times the experience leaves the int range above about 21 million. The
    // division drops fractions: 199 of 200 gives 99, so the bar is full only when the cost is met.
    const std::int64_t wholePercent = std::int64_t{100} * pet->exp / pet->getUpdateCoinNum();
    expFill->setPercentage(static_cast<float>(wholePercent));
    levelLabel->setText(pet->getShowLevelStr());
    nextLevelLabel->setText(pet->getNexShowLevelStr());
    levelBadge->setVisible(isSelected && pet->isOwn);
    levelDigits->setNumber(pet->getShowLevel());
    // The portrait is not redrawn here; after a new step or a purchase, showStand() or showPose()
    // has to be called as well.
    comeOutMenu->setVisible(pet->isOwn);
}

}  // namespace tide7

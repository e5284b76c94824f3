/*
 * Adds to PetScreen a column of name tabs and two skill buttons for each pet, and shows one pet's
 * card at a time. The row ties these together: it is the tag of the tab and the card, the index
 * into petCards, and, doubled, the index of the pet's first skill button. Choosing a tab runs the
 * base handler first, then redraws tabs and cards from curIndex and clears the skill text.
 */
#include "Scene/PetScene/NewPetLayer.h"

#include <algorithm>

#include "Scene/PetScene/Pet.h"
#include "util/Global.h"
#include "widgets/GraySprite.h"

namespace tide7 {
namespace {

constexpr int kSkillsPerPet = 2;
constexpr int kTagSkillMarker = 108;
constexpr int kTagStepBackground = 109;

std::string stepBackground(const Pet* pet) {
    return kPetPictures.path(formatText("petBG%d.png", pet->getStep()));
}

}  // namespace

NewPetLayer::NewPetLayer() : PetScreen(msgQueue, {.expBar = -40, .info = 178, .priceRows = 453}) {
    global().newPetLayer = this;
}

void NewPetLayer::bindLayout(Layout& layout) {
    PetScreen::bindLayout(layout);
    layout.member("showPetNode", showPetNode);
}

void NewPetLayer::layoutLoaded() {
    PetScreen::layoutLoaded();
    if (petScrollView) petScrollView->container()->setVisible(false);
    // Both labels must exist before updateShowPetNode() below, whose markSkill() hides them.
    skillNameLabel = showcase()->add(outlinedLabel(dictText("pet_skill_name_0"), 22)).at(430, 215);
    skillIntroLabel =
        showcase()->add(wrappedLabel(dictText("pet_skill_introduction_0"), 20, {190, 0}, Align::Center)).at(430, 85);
    updateChoosePetItem();
    updateShowPetNode();
}

void NewPetLayer::arrangeCard(PetCard* card, int row) {
    const Pet* pet = petOfRow(row);
    addNameTab(row);
    showcase()->add(card).at(185, 70).tag(row);
    card->add(Sprite::create(stepBackground(pet)), kZBehind, kTagStepBackground).at(card->width() / 2 - 7, 100);

    Menu* skills = card->add(Menu::create());
    skills->add(createSkillButton(pet->type, 1)).at(270, 85);
    skills->add(createSkillButton(pet->type, 2)).at(370, 85);
    // Each call opens one skill at most, so all steps up to the present one are run through. The
    // buttons must be in skillButtons by now, and rows must arrive in order from 0, since
    // openSkill() computes the index from the row.
    for (int step = 1; step <= pet->getStep(); ++step) openSkill(step, row);
}

void NewPetLayer::addNameTab(int row) {
    MenuItem* tab =
        kPetPictures.button("choosePetUp.png", "choosePetDown.png", calls<&NewPetLayer::btn_choosePetCallBack>(this));
    addButton(panel(), tab).at(105, 350 - 70 * static_cast<float>(row)).tag(row);
    tab->add(kPetPictures.localised().sprite(formatText("petName%d.png", row))).centered();
    chooseItems.emplace_back(tab);
}

MenuItem* NewPetLayer::createSkillButton(PetType pet, int skill) {
    const std::string picture = kPetPictures.path(formatText("petSkill%d_%d.png", pet, skill));
    Sprite* locked = GraySprite::create(picture);
    locked->add(kPetPictures.sprite("petSkillLocked.png")).centered();

    MenuItem* button = MenuItem::create(picture, picture, locked, calls<&NewPetLayer::updateSkillIntroduction>(this));
    button->setEnabled(false);
    // The size before the button is appended is its index: row 1 gets tags 2 and 3.
    button->setTag(static_cast<int>(skillButtons.size()));
    button->add(kPetPictures.sprite("petSkillSelected.png")).centered().tag(kTagSkillMarker).hidden();
    return skillButtons.emplace_back(button);
}

void NewPetLayer::btn_choosePetCallBack(MenuItem* sender) {
    PetScreen::btn_choosePetCallBack(sender);
    updateChoosePetItem();
    updateShowPetNode();
}

void NewPetLayer::updateChoosePetItem() {
    for (MenuItem* tab : chooseItems) {
        // The chosen tab wears the pressed picture as its normal face, so it looks held down.
        tab->setNormalFace(kPetPictures.path(tab->tag() == curIndex ? "choosePetDown.png" : "choosePetUp.png"));
    }
}

void NewPetLayer::updateShowPetNode() {
    for (PetCard* card : petCards) card->setVisible(card->tag() == curIndex);
    markSkill(nullptr);
}

void NewPetLayer::markSkill(const MenuItem* marked) {
    for (MenuItem* button : skillButtons) button->childByTag(kTagSkillMarker)->setVisible(button == marked);
    skillNameLabel->setVisible(marked);
    skillIntroLabel->setVisible(marked);
}

void NewPetLayer::updateSkillIntroduction(MenuItem* skill) {
    markSkill(skill);
    // The tag picks the text: the second skill of row 1 reads pet_skill_name_3.
    skillNameLabel->setText(dictText(formatText("pet_skill_name_%d", skill->tag())));
    skillIntroLabel->setText(dictText(formatText("pet_skill_introduction_%d", skill->tag())));
}

// The first skill opens at step 2.
void NewPetLayer::openSkill(int step, int row) {
    if (step < 2) return;
    // Step 2 opens the first skill and step 3 the second; a higher step would stay on the second.
    // For row 1 at step 3 the index is 2 * 1 + 1 = 3.
    skillButtons[kSkillsPerPet * row + std::min(step - 2, kSkillsPerPet - 1)]->setEnabled(true);
}

void NewPetLayer::addExpToPet(int row, int exp) {
    PetScreen::addExpToPet(row, exp);
    const Pet* pet = petOfRow(row);
    // Opening a skill twice changes nothing, so there is no check whether the step rose.
    openSkill(pet->getStep(), row);
    petCards[row]->childByTag<Sprite>(kTagStepBackground)->setPicture(stepBackground(pet));
}

}  // namespace tide7

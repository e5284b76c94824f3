/*
 * Puts the pet cards side by side and shows an ad while the screen is up; the rest comes from
 * PetScreen.
 */
#include "Scene/PetScene/PetLayer.h"

#include "util/AdSlot.h"
#include "util/Global.h"
#include "widgets/QZMenu.h"

namespace tide7 {
namespace {

constexpr AdSlot kAdSlot{"ad4"};

}  // namespace

PetLayer::PetLayer() : PetScreen(msgQueue, {.expBar = -10, .info = 70, .priceRows = 365}) {
    global().petLayer = this;
}

void PetLayer::onEnter() {
    kAdSlot.show();
    PetScreen::onEnter();
}

void PetLayer::onExit() {
    kAdSlot.hide();
    PetScreen::onExit();
}

// Row 0 stands at x 107.5 and row 1 at 322.5. The invisible button covers the card and carries the
// row as its tag, from which btn_choosePetCallBack learns which card was tapped.
void PetLayer::arrangeCard(PetCard* card, int row) {
    (petScrollView ? petScrollView->container() : panel())
        ->add(card)
        .at((static_cast<float>(row) + 0.5f) * kCardPitch, 70);
    card->add(kPetPictures.sprite("shadow_buy.png"), kZBehind).at(card->width() / 2, 10);
    MenuItem* tapArea = MenuItem::createInvisible(card->size(), calls<&PetLayer::btn_choosePetCallBack>(this));
    card->addChild(QZMenu::create(place(tapArea).at(card->center()).tag(row).get()));
}

}  // namespace tide7

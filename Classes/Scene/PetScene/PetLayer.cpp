#include "Scene/PetScene/PetLayer.h"

#include "Interface.h"
#include "util/Global.h"
#include "widgets/QZMenu.h"

namespace tide7 {
namespace {

void callAdvertSlot(const std::string& function) {
    if (global().channel == "pelora_dz") Interface::callPlatformFunction(function, "ad4");
}

}  // namespace

PetLayer::PetLayer() : PetScreen(msgQueue, {.expBar = -10, .info = 70, .priceRows = 365}) {
    global().petLayer = this;
}

void PetLayer::onEnter() {
    callAdvertSlot("showAd");
    PetScreen::onEnter();
}

void PetLayer::onExit() {
    callAdvertSlot("HideAd");
    PetScreen::onExit();
}

void PetLayer::arrangeCard(PetCard* card, int row) {
    petScrollView->container()->add(card).at((static_cast<float>(row) + 0.5f) * kCardPitch, 70);
    card->add(kPetPictures.sprite("shadow_buy.png"), kZBehind).at(card->width() / 2, 10);
    MenuItem* tapArea = MenuItem::createInvisible(card->size(), calls<&PetLayer::btn_choosePetCallBack>(this));
    card->addChild(QZMenu::create(place(tapArea).at(card->center()).tag(row).get()));
}

}  // namespace tide7

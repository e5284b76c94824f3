/*
 * Builds the shared parts of a pet screen and keeps them in step with two choices: curIndex, the
 * selected row, and comeOutType, the pet that is to come out. layoutLoaded creates everything once
 * the layout has bound its nodes. Taps on cards then change the choices and refresh the cards, the
 * info panel and the price rows. Nothing is deployed here: closing the screen posts comeOutType to
 * the HUD's queue. handleMsg brings the display up to date after a payment.
 */
#include "Scene/PetScene/PetScreen.h"

#include "Scene/AchievementScene/AchieveManager.h"
#include "Scene/PetScene/PetManager.h"
#include "Scene/ShopScene/PurchaseTip.h"
#include "Scene/TipScene/TipLayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/Global.h"

namespace tide7 {
namespace {

constexpr Color kTitleGreen{164, 198, 106};
constexpr int kScreenId = 5;

// An owned pet shows its present value, any other the range it can reach. For type 1 the keys are
// pet1_specialAbility_now and pet1_specialAbility.
std::string abilityText(const Pet& pet) {
    const std::string key = formatText("pet%d_specialAbility", pet.type);
    return pet.isOwn ? dictText(key + "_now", pet.getPropertyValue())
                     : dictText(key, pet.getPropertyMinValue(), pet.getPropertyMaxValue());
}

Label* infoLabel(std::string_view text, Color color = kWhite) {
    return Label::create(text,
                         {.size = byLanguage(20.f, 15.f), .color = color, .align = Align::Left, .shadow = {0, -2}});
}

}  // namespace

// The choice starts with the pet that is out now, so closing the screen untouched posts that same
// pet again.
PetScreen::PetScreen(MessageQueue* queue, Columns places)
    : comeOutType(PetManager::instance()->getCurPetType()), messages(queue), columns(places) {}

Pet* PetScreen::petOfRow(int row) {
    return PetManager::instance()->getPetByIndex(row);
}

void PetScreen::bindLayout(Layout& layout) {
    layout.member("petNode", petNode);
    layout.member("petBgNode", petBgNode);
    layout.member("petBg", petBg);
    layout.member("greenLight", greenLight);
    layout.member("btn_close", btn_close);
    layout.member("petScrollView", petScrollView);
    layout.button(calls<&PetScreen::btn_closeCallBack>(this));
}

void PetScreen::layoutLoaded() {
    setBackKeyEnabled(true);
    GameTools::scaleFullScreen(petNode);
    GameTools::scaleFitInScreen_Child(petBgNode);
    GameTools::scaleFitInScreen_Child(petBg);
    schedule(&PetScreen::handleMsg);
    if (global().canNetLogic == 1) {
        panel()->add(kPetPictures.localised().sprite("tipword.png")).anchor(0.5f, 1).at(panel()->width() / 2, 0);
    }
    GameTools::loadingBigPetCache();
    totalAchievePoint = AchieveManager::instance()->getTotalCompleteAchievePoint();
    // Has to be known before the cards, the info panel and the price rows are added, since each of
    // them starts from the selected row.
    curIndex = firstRowToShow();

    addBackground();
    addCards();
    addInfoPanel();
    addPriceRows();
}

void PetScreen::onEnter() {
    Layer::onEnter();
    global().currentLayer = this;
    global().currentScreen = kScreenId;
}

// Makes one pass for each quality, so a pet that is out wins over an owned one in an earlier row.
// If rows 0 and 1 are both owned and row 1 is out, the answer is 1; with no owned pet it is 0.
int PetScreen::firstRowToShow() {
    for (const auto quality : {&Pet::isOut, &Pet::isOwn}) {
        for (int row = 0; row < PetManager::instance()->getPetNum(); ++row) {
            if (petOfRow(row)->*quality) return row;
        }
    }
    return 0;
}

void PetScreen::addBackground() {
    Sprite* ground = art::kScenery.sprite(formatText("fishBg_%02d.qzp", global().curMap));
    GameTools::scaleFitOutScreen(add(ground, kZBehind).at(winSize().center()));
}

void PetScreen::addCards() {
    const int rows = PetManager::instance()->getPetNum();
    if (petScrollView) {
        petScrollView->setDirection(ScrollView::Direction::Horizontal);
        // Two pets at a pitch of 215 need a content width of 430.
        petScrollView->setContentSize({static_cast<float>(rows) * kCardPitch, petScrollView->height()});
    }
    // Cards are added in row order, so petCards[row] and petOfRow(row) mean the same pet. The
    // callbacks and the refreshing loops depend on this.
    for (int row = 0; row < rows; ++row) {
        auto* card = make<PetCard>(petOfRow(row), row, columns.expBar, calls<&PetScreen::btn_comeOutPetCallBack>(this));
        petCards.emplace_back(card);
        arrangeCard(card, row);
    }

    // Needs at least one row in the pet table, as row 0 is selected when no pet is owned.
    PetCard* selected = petCards[curIndex];
    selected->setSelected(true);
    if (petOfRow(curIndex)->isOwn) {
        selected->greet();
    } else {
        selected->showPose();
    }
}

void PetScreen::addInfoPanel() {
    // With the info column at 70, the titles begin at 70 or 60 depending on the language, and the
    // texts at 170.
    const float titleX = columns.info - byLanguage(0.f, 10.f);
    const float textX = columns.info + 100;
    if (greenLight) stepTitle = greenLight->add(Sprite::create()).centered();
    panel()->add(infoLabel(dictText("pet_title_levelRange"), kTitleGreen)).anchor(0, 0.5f).at(titleX, 90);
    panel()->add(infoLabel(dictText("pet_title_specialAbility"), kTitleGreen)).anchor(0, 1).at(titleX, 80);
    levelRangeLabel = panel()->add(infoLabel("")).anchor(0, 0.5f).at(textX, 90);
    abilityLabel = panel()->add(infoLabel("")).anchor(0, 1).at(textX, 80);
    abilityLabel->setDimensions(byLanguage(165.f, 175.f), 80);
    updateInfoPanel();
}

void PetScreen::updateInfoPanel() {
    const Pet& pet = *petOfRow(curIndex);
    // The title sprite hangs on greenLight and does not exist where the layout has no such node.
    if (stepTitle) stepTitle->setPicture(pet.getStepTitleImagePath());
    levelRangeLabel->setText(dictText("pet_levelRange", pet.minLevel, pet.levelsPerStep));
    abilityLabel->setText(abilityText(pet));
}

// Works as a switch: choosing the pet that is already set to come out clears the choice, and
// choosing another replaces it. Pets the player doesn't own are ignored. Every card is told the
// result, so the mark leaves the old card as it reaches the new one.
void PetScreen::_comeOutPet(int row) {
    const Pet* pet = petOfRow(row);
    if (!pet->isOwn) return;
    comeOutType = pet->type == comeOutType ? PetType_None : pet->type;
    for (int other = 0; other < std::ssize(petCards); ++other) {
        petCards[other]->showComingOut(petOfRow(other)->type == comeOutType);
    }
}

void PetScreen::btn_comeOutPetCallBack(MenuItem* sender) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    _comeOutPet(sender->tag());
}

void PetScreen::btn_choosePetCallBack(MenuItem* sender) {
    const int row = sender->tag();
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    // Comes before the check for the same row, so that tapping the selected card again still
    // switches its pet between coming out and resting.
    _comeOutPet(row);
    if (row == curIndex) return;

    // The old card is deselected while curIndex still points at it.
    petCards[curIndex]->setSelected(false);
    curIndex = row;
    petCards[row]->setSelected(true);
    if (petOfRow(row)->isOwn) petCards[row]->greet();
    updateInfoPanel();
    updateButtonShow(petOfRow(row));
}

void PetScreen::btn_closeCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    Director::instance()->popScene();
    GameTools::removeBigPetCache();
    // The pet type travels as the message's count. It is posted even when it is PetType_None, so
    // the receiver also hears that no pet was chosen.
    queues::hud->post(msgType_PetComeOut).setCount(comeOutType);
}

bool PetScreen::backPressed() {
    btn_closeCallBack();
    return true;
}

// Empties the queue on each call. Messages other than payment results are taken off it and
// dropped.
void PetScreen::handleMsg(float) {
    while (const auto message = messages->pop()) {
        if (message->getMesType() != msgType_PayResult) continue;
        addChild(createPurchaseTip(*message), TipLayer::kZ);
        // A pack may have brought a pet.
        for (PetCard* card : petCards) {
            card->showStand();
            card->refresh();
        }
        updateInfoPanel();
        updateButtonShow(petOfRow(curIndex));
    }
}

}  // namespace tide7

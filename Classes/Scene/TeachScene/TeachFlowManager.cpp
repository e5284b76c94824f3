#include "Scene/TeachScene/TeachFlowManager.h"

#include "Scene/GameScene/GameLayer.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/GiftScene/GiftLayer.h"
#include "Scene/PetScene/Pet.h"
#include "Scene/TeachScene/OptionalGuideManager.h"
#include "Scene/TeachScene/QZMaskLayer.h"
#include "util/DBTools.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/TeachHelper.h"
#include "widgets/DialogLayer.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr int kZSkipButton = 20100;
constexpr int kZPage = 20110;
// In front of the mask and of the pages; but a page is drawn over the button, so the button gives way to it.
constexpr int kSkipPriority = -228;
constexpr int kMoreHelpHint = 10;
constexpr float kPageSeconds = 0.5f;

Point positionIn(const Node& space, const Node& node) {
    return space.toLocal(node.parent()->toWorld(node.position()));
}

// Untagged, unlike other gift dialogs: a payment closes those, and this page must stay to end the tutorial.
GiftLayer* showPage(TopLayer& hud, GiftLayer::GiftType_ page) {
    return hud.add(GiftLayer::createPage(page), kZPage);
}

// The panel grows out of the thing that it explains, or in its own place when that is not on the HUD.
void flyOut(const GiftLayer& dialog, Node* panel, const Node* source) {
    // A page that the dialog's layout has lost shows nothing to fly.
    if (!panel || !dialog.giftNode) return;
    if (source && source->parent()) panel->setPosition(positionIn(*dialog.giftNode, *source));
    Action* grow = scaleTo(kPageSeconds, panel->scaleX(), panel->scaleY());
    place(panel).scale(0.1f).run(spawn(moveTo(kPageSeconds, dialog.giftNode->center()), grow));
}

void hintAtMoreHelp() {
    OptionalGuide* hint = OptionalGuideManager::instance()->createDialogById(kMoreHelpHint, 1.2f);
    TopLayer* hud = global().topLayer;
    if (!hint || !hud || !hud->btn_Pause) return;
    hint->setFontSize(18);
    hud->add(hint).at(positionIn(*hud, *hud->btn_Pause) + Point(50, 40));
}

}  // namespace

void TeachFlowManager::startTeach() {
    Scheduler::instance()->schedule(this, &TeachFlowManager::handleMsg);
    // An earlier battle may have been left in the middle of a step.
    removeProps();
    restrictCatch(false, false);
    index = 0;
    waitElapsed = 0;
    if (TopLayer* hud = global().topLayer) addProps(*hud);
}

void TeachFlowManager::addProps(TopLayer& hud) {
    MenuItem* skip =
        art::kCommon.button("button_up.png", "button_down.png", calls<&TeachFlowManager::btn_skipCallBack>(this));
    skip->add(art::kWords.sprite("skip_teach.png")).centered();
    addButton(&hud, skip, kSkipPriority).anchor(0.5f, 1).at(winSize().width * 0.5f, winSize().height * 0.98f);
    GameTools::scaleFitInScreen(skip);
    const bool hasLessons = nextTeachStep != kTeachStep_Start && nextTeachStep != kTeachStep_NoviceGift;
    skipMenu = place(skip->parent()).z(kZSkipButton).visible(hasLessons);
    static_cast<Menu*>(skipMenu.get())->setEnabledWhile([menu = skipMenu] { return !DialogLayer::isDrawnOver(menu); });

    maskLayer = hud.add(QZMaskLayer::create(), kZProps);
    maskLayer->hideStencil();
    maskLayer->setMaskOpacity(0);
}

void TeachFlowManager::removeProps() {
    for (Node* prop : std::initializer_list<Node*>{skipMenu, maskLayer, finger}) {
        if (prop) prop->removeFromParent();
    }
    skipMenu = finger = nullptr;
    maskLayer = nullptr;
}

void TeachFlowManager::handleMsg(float dt) {
    // The battle is still being built, is covered by another scene, or has been left.
    GameLayer* battle = GameTools::getGameLayer();
    TopLayer* hud = GameTools::getTopLayer();
    if (!battle || !hud || hud != global().topLayer) return;
    if (!skipMenu) addProps(*hud);

    if (nextTeachStep != teachStep) {
        teachStep = nextTeachStep;
        index = 0;
        saveDB();
    }
    if (teachStep == kTeachStep_Start) {
        setNextTeachStep(kTeachStep_NoviceGift);
    } else if (teachStep == kTeachStep_CatchFish) {
        if (runCatchLesson(*battle, *hud, dt)) nextIndex();
    } else if (teachStep == kTeachStep_ContinueFire) {
        if (runFireLesson(*battle, *hud, dt)) nextIndex();
    } else if (index == 0) {
        openPage(*hud);
        nextIndex();
    }
}

// The gift dialog requests the next step, or ends the tutorial, when its page is closed.
void TeachFlowManager::openPage(TopLayer& hud) {
    const auto explain = [&hud](GiftLayer::GiftType_ page, auto panel, const Node* source) {
        const GiftLayer* dialog = showPage(hud, page);
        if (dialog) flyOut(*dialog, dialog->*panel, source);
    };
    switch (teachStep) {
        case kTeachStep_FishHelp:
            if (const GiftLayer* dialog = showPage(hud, GiftLayer::GiftType_FishHelp)) {
                place(dialog->giftNode.get()).scale(0.3f).run(easeBackOut(scaleTo(kPageSeconds, 1)));
            }
            break;
        case kTeachStep_LotteryHelp:
            explain(GiftLayer::GiftType_Lunpan, &GiftLayer::LunpanBgNode, hud.itemLottery);
            break;
        case kTeachStep_PetHelp: explain(GiftLayer::GiftType_Pet, &GiftLayer::petBgNode, hud.petNode); break;
        case kTeachStep_ShopHelp: explain(GiftLayer::GiftType_Shop, &GiftLayer::shopBgNode, hud.btn_Diamond); break;
        case kTeachStep_NoviceGift: showPage(hud, GiftLayer::GiftType_Novice); break;
        default: break;
    }
}

void TeachFlowManager::btn_skipCallBack() {
    setNextTeachStep(kTeachStep_NoviceGift);
    pauseAllFishSwim(false);
    stopPointing();
    if (maskLayer) maskLayer->removeFromParent();
    skipMenu->setVisible(false);
}

void TeachFlowManager::endTeach() {
    Scheduler::instance()->unschedule(this, &TeachFlowManager::handleMsg);
    removeProps();
    isOverTeach = 1;
    saveDB();
    hintAtMoreHelp();
    TeachHelper::instance()->runTeach(teachSceneType_Battle);
    global().AcceptRookieTask();
    pauseAllFishSwim(false);
    if (GameLayer* battle = GameTools::getGameLayer()) battle->scheduleSpawners();
}

void TeachFlowManager::saveDB() {
    DBTools::saveToDB(DB_ID_TEACH_FLOW_STEP, nextTeachStep);
    DBTools::saveToDB(DB_ID_TEACH_FLOW_OVER, isOverTeach);
}

void TeachFlowManager::pauseAllFishSwim(bool pause) {
    if (GameTools::getGameLayer()) GameLayer::resetFishSwimAc(pause);
}

}  // namespace tide7

/*
 * Shows warnings, the bait and clock effects, and won props that drop as bubbles. The bait and
 * clock effects share propEffectNode, which initPropNode() replaces, so a new effect ends the one
 * before. The timing lies in action chains, some of which end in a clean-up call. A daily award is
 * shown and then added through the message queue.
 */
#include "Scene/GameScene/HudParts.h"
#include "Scene/GameScene/TopLayer.h"
#include "objects/BubblePropBase.h"
#include "objects/ParticleFactory.h"
#include "widgets/CustomActions.h"

namespace tide7 {

using namespace hud;

namespace {

// A won prop is shown this long before it falls.
constexpr float kBubbleSeconds = 2.5f;

BubblePropBase* addBubble(Node* layer, int id) {
    BubblePropBase* bubble = BubblePropBase::create();
    // The id is set first, so that initObj() can already rely on it.
    bubble->setId(id);
    bubble->initObj();
    return fitted(layer->add(bubble, kZBubbleProp)).centered();
}

}  // namespace

void TopLayer::popupWarnDialog(PropWarning kind) {
    // The order must follow PropWarning, whose number is the index; at() throws for a number
    // beyond the last key.
    constexpr std::array kKeys{"warn_cannonuseProp", "warn_cannonuseStar", "warn_useSeahorse", "warn_useConch",
                               "warn_useStar",       "warn_useClock",      "warn_useBait"};
    // In front of the cannon, whose barrel would hide the middle of the text.
    constexpr int kZWarning = 1003;
    // A warning that comes while another is on screen is dropped.
    if (warnNode) return;
    warnNode = bottomNode->add(Node::create({200, 50}), kZWarning)
                   .anchor(0, 0.5f)
                   .at(bottomNode->width() / 2 - 95, bottomNode->height() + 10)
                   .run(moveBy(2, {0, 50}))
                   .run(delay(4), [this] { cleanWarnDialog(); });
    Node* shade = kArt.sprite("warnBg.png");
    Node* text = plainLabel(dictText(kKeys.at(static_cast<int>(kind))), 22, {255, 127, 0});
    // The node is only a frame, so the fade runs on its parts: 2.5 s of waiting and 1.5 s of
    // fading end with the node's 4 s.
    for (Node* part : {shade, text}) warnNode->add(part).centered().run(delay(2.5f), fadeOut(1.5f));
}

void TopLayer::cleanWarnDialog() {
    if (warnNode) warnNode->removeFromParent();
    warnNode = nullptr;
}

void TopLayer::initPropNode() {
    removePropEffect();
    propEffectNode = fitted(add(Node::create(ScreenFit::designSize), kZPropEffect)).anchor(0.5f, 0.5f).centered();
}

void TopLayer::removePropEffect() {
    if (propEffectNode) propEffectNode->removeFromParent();
    propEffectNode = nullptr;
}

void TopLayer::playBaitAnimation() {
    initPropNode();
    const auto hand = propEffectNode->add(kArt.sprite("hand.png")).centered(0, 50).opacity(0);
    hand.run(fadeIn(0.3f), delay(3), [this] { removePropEffect(); });
    // Runs beside the sequence above and ends after 3 s, before the node is removed at 3.3 s.
    hand.run(OrbTuoyuanBy::actionWithDuration(3, {hand->position(), 250, 150}));
    hand->addChild(ParticleFactory::getBaitParticle({20, 18}));
}

void TopLayer::playClockAnimation() {
    constexpr std::uint8_t kGhostly = 90;
    const auto addClock = [this] {
        return propEffectNode->add(art::kShop.sprite(propPicture(propType_Clock))).centered().opacity(0);
    };
    const auto pulse = [] { return sequence(scaleTo(0.5f, 1.6f), scaleTo(0.5f, 1.4f)); };
    // Must come before addClock() is called, which adds to propEffectNode as it is at that moment.
    initPropNode();
    clockPropFront = addClock().scale(5).run(spawn(fadeTo(0.1f, kGhostly), scaleTo(0.2f, 1.5f)), forever(pulse()));
    clockPropBack = addClock().run(delay(0.2f), fadeTo(0.2f, kGhostly), pulse());
}

void TopLayer::closeClockAnimation() {
    for (Node* clock : {clockPropFront, clockPropBack}) {
        if (!clock) continue;
        // The front clock's endless pulse would otherwise work against the final scaling.
        clock->stopAllActions();
        // Both clocks carry the clean-up call; removePropEffect() does nothing when the node is
        // already gone.
        clock->run(spawn(fadeTo(0.5f, 10), scaleTo(0.5f, 5)), [this] { removePropEffect(); });
    }
}

void TopLayer::dropBubbleProp(int id) {
    BubblePropBase* bubble = addBubble(this, id);
    bubble->run(delay(kBubbleSeconds), [bubble] { bubble->fall(); });
}

void TopLayer::dropBubbleStar(int id) {
    BubblePropBase* bubble = addBubble(this, id);
    bubble->setFallPos({width() / 2, 0});
    const auto fall = [this, bubble] {
        bubble->fall();
        freeUserStar();
    };
    // The star falls after 2.5 s, freeUserStar() runs at that moment, and the bubble goes 2 s
    // later, at 4.5 s.
    bubble->run(delay(kBubbleSeconds), fall, delay(2), [bubble] { bubble->remove(); });
}

void TopLayer::showDailyPropAward(AwardType award) {
    // The conch and the star have the same number as award and as prop.
    const int prop = award == AwardType_SeaHorse ? int{propType_SeaHorse} : int{award};
    ItemGetTipNode::popUp(this, ITEMGET_TIP_TYPE_BUBBLE_PROP, prop);
    // The day is already marked as collected, so the prop must not wait for a pop-up that may never end.
    addPropNumFromDailyAward(award);
}

// Each message adds one prop through its handler; other kinds of award add nothing here.
void TopLayer::addPropNumFromDailyAward(AwardType award) {
    if (award == AwardType_Star) msgQueue->post(msgType_AddStar);
    if (award == AwardType_SeaHorse) msgQueue->post(msgType_AddSeaHorse);
    if (award == AwardType_Conch) msgQueue->post(msgType_AddConch);
}

}  // namespace tide7

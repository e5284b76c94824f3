#include <algorithm>
#include <cmath>
#include <numbers>

#include "Scene/MapScene/MapLayer.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "util/GameMusic.h"
#include "util/Global.h"
#include "util/RandomValue.h"
#include "widgets/QZMenu.h"

// How the grounds stand on the ring, turn and sway.
namespace tide7 {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kTilt = std::numbers::pi_v<float> / 20;
constexpr Point kRingCentre{250, -80};
constexpr Point kRingRadii{410, 350};
// Under the layout's swiping finger, from the middle of the ring's sea.
constexpr Point kHintPlace{140, -138};
constexpr std::array kRingOrder{mapType_Hokkaido, mapType_Hawaii, mapType_Med, mapType_Mar, mapType_Newf,
                                mapType_Iceland,  mapType_Goo,    mapType_Col, mapType_Car};
constexpr std::size_t kShortRing = 5;
// A touch that travels further than this, up or down, is a swipe.
constexpr float kTapReach = 20;
constexpr float kTurnSeconds = 0.5f;
enum RingZ { kZRing = 10000, kZMask = 15000, kZBubbles = 20000 };

Point slotPosition(int index, int count, Point centre, Point radii) {
    // The front item is large, so its neighbours keep their distance.
    constexpr float kNeighbour = 1.2f;
    const float place = index == 1 ? kNeighbour : index == count - 1 ? count - kNeighbour : index;
    const float angle = -kFullTurn * place / count;
    const Point upright(std::cos(angle) * radii.x, std::sin(angle) * radii.y);
    // The tilted x goes into y on purpose: it gives the ring its lean.
    const float x = std::cos(kTilt) * upright.x + std::sin(kTilt) * upright.y;
    const float y = std::cos(kTilt) * upright.y - std::sin(kTilt) * x;
    return centre - Point(x, y);
}

// It goes below zero on the far side of the ring, which is off the screen.
float scaleAt(int index, int front, int count) {
    const int apart = std::abs(front - index);
    return 1 - 0.35f * std::min(apart, count - apart);
}

// A slow drift to and fro, as of something afloat.
struct Sway {
    explicit Sway(float widest = 0.15f)
        : amplitudeY(createRandomValueFloat(0.05f, widest)), amplitudeX(createRandomValueFloat(0.05f, widest)) {}

    void move(Node* node, float time) const {
        node->setPosition(node->position() + Point(std::cos(radianFre * time + randomTimeX) * amplitudeX,
                                                   std::cos(radianFre * time + randomTimeY) * amplitudeY));
    }

    float radianFre = kFullTurn * createRandomValueFloat(0.1f, 0.25f);
    float amplitudeY;
    float amplitudeX;
    float randomTimeX = createRandomValueFloat(-6, 0);
    float randomTimeY = createRandomValueFloat(0, 6);
};

}  // namespace

void MapLayer::buildRing() {
    const bool shortRing = global().channel == "ios" && !global().mermaidShow;
    for (const mapType_ ground : kRingOrder) ring.push_back(groundItems[ground]);
    if (shortRing) ring.resize(kShortRing);
    setItemPosition(ring, kRingCentre, kRingRadii);

    ringMenu = sea()->add(QZMenu::createWithArray(ring), kZRing).centered();
    sea()->add(pictures.localised().sprite("swipeWords.png")).at(sea()->center() + kHintPlace);
    if (maskSprite) maskSprite->setZ(kZMask);
    if (bubbletop) bubbletop->setZ(kZBubbles);
}

void MapLayer::setItemPosition(const std::vector<MenuItem*>& items, Point centre, Point radii) {
    const int count = static_cast<int>(items.size());
    slots.clear();
    for (int index = 0; index < count; ++index) {
        const Point slot = slots.emplace_back(slotPosition(index, count, centre, radii));
        logDebug("x....%f    y......%f", slot.x, slot.y);
        place(items[index]).at(slot).scale(scaleAt(index, 0, count));
    }
}

bool MapLayer::touchBegan(const Touch& touch) {
    if (!ringMenu->isTracking()) ringMenu->touchBegan(touch);
    return true;
}

void MapLayer::touchMoved(const Touch& touch) {
    ringMenu->touchMoved(touch);
}

void MapLayer::touchEnded(const Touch& touch) {
    const float rise = touch.location.y - touch.start.y;
    if (canMove && std::abs(rise) <= kTapReach) return ringMenu->touchEnded(touch);
    ringMenu->touchCancelled(touch);
    if (canMove) turnRing(rise > 0 ? -1 : 1);
}

void MapLayer::touchCancelled(const Touch& touch) {
    ringMenu->touchCancelled(touch);
}

void MapLayer::turnRing(int places) {
    const int count = static_cast<int>(ring.size());
    canMove = false;
    frontIndex = (frontIndex + places + count) % count;
    std::ranges::rotate(slots, slots.begin() + (count - places) % count);
    for (int index = 0; index < count; ++index) menuActionSequence(slots[index], index);
}

void MapLayer::menuActionSequence(Point target, int index) {
    const float scale = scaleAt(index, frontIndex, static_cast<int>(ring.size()));
    ring[index]->run(spawn(moveTo(kTurnSeconds, target), scaleTo(kTurnSeconds, scale)),
                     [this](Node* item) { callBackMoved(item); });
}

void MapLayer::callBackMoved(const Node* item) {
    canMove = true;
    if (item == ring.front()) GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
}

void MapLayer::bubbleAction(float dt) {
    // Drawn once, and carried on from visit to visit.
    static const std::array<Sway, kGrounds> itemSways;
    static const Sway worldFightSway(0.3f);
    static float bubbleTime = 0;

    bubbleTime += dt;
    for (std::size_t index = 0; index < ring.size(); ++index) itemSways[index].move(ring[index], bubbleTime);
    if (worldFightItem) worldFightSway.move(worldFightItem, bubbleTime);
}

}  // namespace tide7

// What a fish is, how it swims and how it leaves.

#include "objects/fish.h"

#include <algorithm>

#include "Scene/GameScene/GameLayer.h"
#include "engine/core/Log.h"
#include "engine/render/Animation.h"
#include "objects/FishBubble.h"
#include "objects/FishFactory.h"
#include "objects/FishKinds.h"
#include "util/Global.h"
#include "util/RandomValue.h"

namespace tide7 {
namespace {

constexpr float kCatchFrameSeconds = 0.1f;
constexpr float kDashFactor = 1.65f;
constexpr float kWaveDashSpeed = 2;
constexpr float kFleeSpeed = 3;
// For a fish that is paused when it has no speed to remember.
constexpr float kCrawlSpeed = 0.2f;
// The float literal widens to about 1.40999997, so writing 1.41 without the f would shift the
// threshold slightly.
constexpr double kSpecialActVersion = 1.41f;

}  // namespace

void fish::initWithType(FishType kind) {
    stopAllActions();
    removeAllChildren();
    type = kind;
    // Replacing the whole struct drops the path, the items and every flag of the previous life, so
    // a new member of Life needs only a fitting default.
    life = {};
    framePrefix = format("fish%03d_", kind);
    setFrameName(framePrefix + "swim_001.png");
    setAnchor(getAnchor());
    setRotation(0);
    setScale(1);
    setFlippedX(false);
    setFlippedY(false);
    setColor(kWhite);
    setOpacity(255);
    setVisible(true);
}

Point fish::getAnchor() const {
    return fishLook(type).anchor;
}

Size fish::getColliconSize() const {
    return fishLook(type).body;
}

Action* fish::createAnimate(fishSwimStatus status, const std::string& prefix, float delay, bool reversed) const {
    static constexpr const char* kParts[] = {"swim_", "catch_", "expansion_", "expansion_swim_", "indent_"};
    // The statuses count from 1, while the frame counts and kParts are indexed from 0. Both arrays
    // must keep the order of the enum.
    const int count = fishLook(type).frames[status - 1];
    if (count == 0) return nullptr;
    const auto frameName = [&](int number) {
        return format("%s%s%03d.png", prefix.c_str(), kParts[status - 1], number);
    };

    const std::string key = frameName(1);
    Animation* animation = AnimationCache::instance()->find(key);
    // The key is only the first frame's name, so a hit made with another delay or frame count has
    // to be replaced, not reused.
    if (!animation || animation->secondsPerFrame() != delay || std::ssize(animation->frames()) != count) {
        std::vector<SpriteFrame*> frames;
        for (int n = 1; n <= count; ++n) frames.push_back(SpriteFrameCache::instance()->frame(frameName(n)));
        animation = Animation::create(frames, delay);
        AnimationCache::instance()->add(key, animation);
    }
    return animate(reversed ? animation->reversed() : animation);
}

Action* fish::swimAnimate(fishSwimStatus status, bool reversed) const {
    return createAnimate(status, framePrefix, fishLook(type).frameSeconds, reversed);
}

void fish::go() {
    Action* cycle = swimAnimate();
    if (type == FishType_Dasher && !life.inWave) {
        const FishLook& look = fishLook(type);
        // With 12 frames of 0.1 s the stroke lasts 1 s: the burst begins two frames before the
        // fins finish and ends a second later.
        const float stroke = static_cast<float>(look.frames[0] - 2) * look.frameSeconds;
        life.speedFactor = kDashFactor;
        cycle = spawn(sequence(cycle, delay(1)),
                      sequence(
                          delay(stroke), [this] { speedUp(); }, delay(1), [this] { resumeSpeed(); }));
    }
    run(tagged(kTagSwim, withSpeed(1, repeatForever(cycle))));
}

void fish::startRoute(float wait, float speed) {
    setPosition(life.path->getFrom());
    if (life.facing == -1) {
        setFlippedY(true);
        // Together with the vertical flip, the half turn amounts to a horizontal mirror image.
        setRotation(180);
    }
    // The wait runs inside the speed wrapper too: 6 s at speed 1.5 pass in 4 s. The last step
    // returns the fish to the pool, so a route left at speed 0 keeps the fish in the sea.
    Action* route = sequence(delay(wait), life.path->getFishActionArrayF(life.facing), [this] { removeSelf(); });
    run(tagged(kTagRoute, withSpeed(speed, route)));
}

float fish::getRouteSpeed() const {
    const Speed* route = actionByTag<Speed>(kTagRoute);
    if (!route) return 0;
    return life.paused ? life.savedRouteSpeed : route->speed();
}

// A paused fish takes its new speed only when it goes on.
void fish::setRouteSpeed(float speed) {
    if (life.paused) {
        life.savedRouteSpeed = speed;
    } else if (Speed* route = actionByTag<Speed>(kTagRoute)) {
        route->setSpeed(speed);
    }
}

void fish::pauseSwim(bool pause) {
    life.paused = pause;
    Speed* route = actionByTag<Speed>(kTagRoute);
    if (!route) return;
    // A second pause finds the route already at 0 and must not save that as the speed to return
    // to.
    if (pause && route->speed() != 0) life.savedRouteSpeed = route->speed();
    if (pause && life.savedRouteSpeed <= 0) life.savedRouteSpeed = kCrawlSpeed;
    route->setSpeed(pause ? 0 : life.savedRouteSpeed);
}

void fish::pauseMove(float seconds) {
    pauseSwim(true);
    run(delay(seconds), [this] { resumeMove(); });
}

void fish::hurry(float routeSpeed, float animationSpeed) {
    if (life.caught) return;
    if (!life.inSpecialAct) setRouteSpeed(routeSpeed);
    if (Speed* fins = actionByTag<Speed>(kTagSwim)) fins->setSpeed(animationSpeed);
}

void fish::speedUp() {
    setRouteSpeed(getRouteSpeed() * life.speedFactor);
}

void fish::resumeSpeed() {
    if (!life.caught) setRouteSpeed(global().waveRunning ? kWaveDashSpeed : life.speedFactor);
}

void fish::flee(const Bullet* /*bullet*/) {
    if (!life.path || type > kLastFleeingKind || life.fleeing || global().waveRunning) return;
    life.fleeing = true;
    life.path->setBezierType(type <= 2 ? Path::kTwoPieces : Path::kOnePiece);
    life.path->getFleePath(position());
    // The old route has to go, since its last step would remove the fish in the middle of its
    // escape.
    stopActionByTag(kTagRoute);
    startRoute(0, kFleeSpeed);
}

void fish::playBeHitAction() {
    run(tintTo(0.1f, {150, 150, 150}), tintTo(0.3f, kWhite));
}

void fish::playSpecialAct() {
    if (global().waveRunning || life.inSpecialAct || !hostIsNewerThan(kSpecialActVersion)) return;
    // If the draw is even and includes both ends, a puffer expands on 1 call in 3 and a dasher
    // draws in on 1 in 11.
    if (type == FishType_Puffer && !life.expanded && createRandomValueInt(1, 3) == 3) expand();
    if (type == FishType_Dasher && createRandomValueInt(0, 10) == 10) drawIn();
}

void fish::expand() {
    life.expanded = true;
    stopActionByTag(kTagSwim);
    Action* puffUp =
        sequence(swimAnimate(fishSwimStatus_Expansion), repeat(999, swimAnimate(fishSwimStatus_ExpansionSwim)));
    run(tagged(kTagSwim, withSpeed(1, puffUp)));
}

// The fish hides in its shell and drifts to a halt for some seconds.
void fish::drawIn() {
    life.inSpecialAct = true;
    stopActionByTag(kTagSwim);
    run(swimAnimate(fishSwimStatus_Indent));
    if (!actionByTag(kTagRoute)) return;
    run(tagged(kTagSlowing, forever(delay(0.4f), [this] { speedInterval(); })));
    run(delay(static_cast<float>(createRandomValueInt(3, 6))), swimAnimate(fishSwimStatus_Indent, true),
        [this] { resumeFromSpecialAct(); });
}

// The factor shrinks before it is multiplied into the route speed, so the braking grows stronger:
// starting from go's 1.65 it runs 1.32, 1.056, 0.845, 0.676, and the fish loses speed from the
// third call on.
void fish::speedInterval() {
    life.speedFactor *= 0.8f;
    speedUp();
}

void fish::resumeFromSpecialAct() {
    stopActionByTag(kTagSlowing);
    setRouteSpeed(global().waveRunning ? global().fishSpeedFactor : 1);
    go();
}

void fish::struggle() {
    // Clearing first also ends the route with its removal step, so the removal has to be scheduled
    // again below. The fade is over after 1.5 + 1.2 = 2.7 s, just before the fish goes at 3 s.
    stopAllActions();
    life.caught = true;
    run(withSpeed(1.5f, repeatForever(createAnimate(fishSwimStatus_Catch, framePrefix, kCatchFrameSeconds))));
    dropProp();
    run(delay(3), [this] { removeSelf(); });
    run(delay(1.5f), fadeOut(1.2f));
}

void fish::dropProp() {
    if (life.bubble) life.bubble->drop();
}

void fish::destroy() {
    // First, so that the pool holds the fish while the others let go.
    FishFactory::recycleFish(this);
    stopAllActions();
    life.path.reset();
    removeAllChildren();
    removeFromParent();
    // Erasing invalidates at least this fish's place in the list, so a loop over s_fishList must
    // not destroy a fish while it holds an iterator to it.
    std::erase(GameLayer::s_fishList, this);
}

}  // namespace tide7

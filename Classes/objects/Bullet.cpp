// What each kind of bullet is, and how it is fired and flies. Its hits and its end are in BulletHits.cpp.
#include "objects/Bullet.h"

#include <array>
#include <cmath>

#include "Scene/GameScene/GameLayer.h"
#include "engine/core/Log.h"
#include "objects/BulletFactory.h"
#include "objects/ParticleFactory.h"
#include "objects/PathL.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/RandomValue.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

// A kind's row is found by position alone, so rows must stay in the order of `BulletType`, and a
// new kind needs its row at the matching place. `initWithType` copies `flight` into `speed` and
// `netSet` into `bombid`.
struct Kind {
    float flight;
    int netSet;
    // Without one, a normal shell shows the picture of its net set.
    const char* picture = nullptr;
    Pictures folder = art::kBullets;
};

// By `BulletType` - 1.
constexpr std::array<Kind, kBulletKinds> kKinds{{
    {1.8f, 1},
    {2.0f, 1},
    {2.2f, 2},
    {2.2f, 2},
    {2.4f, 3},
    {2.4f, 3},
    {2.7f, 3},
    {2.8f, 3},
    {3.0f, 3},
    {3.0f, 3},
    {3.0f, 3},
    {3.0f, 3},
    {3.0f, 3, "bullet013.png"},
    {1.6f, 3},
    {3.0f, 3},
    {350, 2, "fishbomb_bomb.png", art::kBattle},
    {3.0f, 3},
    {1.6f, 3},
    {2.4f, 3, "speBullet_spread.png"},
    {2.2f, 2, "speBullet_bouncy.png"},
    {2.4f, 3, "speBullet_lucky.png"},
    {2.2f, 2, "speBullet_puncture.png"},
    {3.0f, 3, "shockWave.png", {"images/Scene/PetScene/"}},
}};

// One shot of the spread cannon: degrees off the aim, and points to the right of its own line.
struct FanShot {
    float turn;
    float sideways;
};
constexpr FanShot kFan[] = {{-13, -30}, {-7.6f, -16}, {0, 0}, {7.6f, 16}, {13, 30}};
constexpr float kPairSideways = 14;

bool isShell(BulletType kind) {
    return kind <= BulletType_Level12;
}

bool isBolt(BulletType kind) {
    return kind == BulletType_Lightning || kind == BulletType_SpeLightning;
}

// With x given before y, `atan2` measures clockwise from straight up: (0, 1) gives 0, (1, 0) gives
// 90 and (-1, 0) gives -90.
float headingOf(Point course) {
    return toDegrees(std::atan2(course.x, course.y));
}

}  // namespace

// Expects a kind from 1 to `kBulletKinds`, since it indexes the table unchecked;
// `BulletFactory::getBullet` makes that check. `type` and `bombid` must be set before
// `showPicture`, which reads both.
void Bullet::initWithType(BulletType kind) {
    type = kind;
    speed = kKinds[kind - 1].flight;
    bombid = kKinds[kind - 1].netSet;
    bombFrameCount = bombid == 1 ? 14 : 19;
    // The pair shares the price of one shot.
    score = Global::cannonScoreSet[kind - 1] / (kind == BulletType_Level02 ? 2 : 1);
    isHit = isOpenNet = isCatched = canBouncy = false;
    catchThisTime = oneNetCatchCount = bouncyNums = 0;
    trailParticle = blastParticle = nullptr;

    showPicture();
    place(this).anchor(0.5f, 0.5f).visible(true);
    // Shells grow with the cannon: level 1 gives 0.8 and level 7 gives 1.28.
    if (kind != BulletType_Bomb && kind != BulletType_LightningBomb) setScale(0.72f + 0.08f * player().cannonLevel);
}

void Bullet::showPicture() {
    const Kind& kind = kKinds[type - 1];
    const auto loop = [this](const std::string& prefix, int frames) {
        setFrameName(prefix + "001.png");
        run(tagged(kTagFrames, forever(GameTools::createAnimate(prefix, frames, 0.1f))));
    };
    if (isBolt(type)) {
        loop("Lighting_prepare", 6);
    } else if (type == BulletType_Laser) {
        loop("Laser_begin", 5);
    } else if (isShell(type)) {
        setPicture(kind.folder.path(format("bullet00%d.png", bombid)));
    } else if (kind.picture) {
        setPicture(kind.folder.path(kind.picture));
    }
}

// `canBouncy` is only ever switched on here, so a later call with 0 leaves it true; `initWithType`
// is what clears it.
void Bullet::setBouncyNums(int bounces) {
    bouncyNums = bounces;
    canBouncy |= bounces > 0;
}

// For a node 800 wide and 600 high, the far corner is about 721 from the bottom middle, so the
// flight is about 771.
float Bullet::flightDistance(const Node* node) {
    return Point(node->width() / 2, node->height()).length() + 50;
}

// Equal points give no direction, so nothing is fired. For a single shell, `kind` counts only
// while `isSelectCannon` is set; otherwise the player's cannon level picks the shell.
void Bullet::addNormal(Node* node, Point from, Point to, int kind, int bounces) {
    if (from == to) return;
    const int level = player().cannonLevel;
    const float heading = headingOf(to - from);
    if (kind == BulletType_Level02) {
        for (const float side : {-kPairSideways, kPairSideways}) fire(node, level, from, heading, side, bounces);
    } else {
        fire(node, global().isSelectCannon ? kind : level, from, heading, 0, bounces);
    }
}

void Bullet::addSpreadBullet(Node* node, Point from, Point to, BulletType kind) {
    if (from == to) return;
    for (const FanShot& shot : kFan) fire(node, kind, from, headingOf(to - from) + shot.turn, shot.sideways, 0);
}

// The order matters: the course must be set and the bounces known before `launch`, which picks the
// way of flying from `canBouncy` and tags the flight with the bounces left. An unknown kind fires
// nothing.
void Bullet::fire(Node* node, int kind, Point from, float heading, float sideways, int bounces) {
    Bullet* shell = BulletFactory::getBullet(static_cast<BulletType>(kind));
    if (!shell) return;
    const Point ahead(std::sin(toRadians(heading)), std::cos(toRadians(heading)));
    // This is the heading turned a quarter clockwise. Straight up, `ahead` is (0, 1) and the
    // offset is (1, 0), so a `sideways` of -14 starts the shell 14 points to the left.
    const Point start = from + Point(ahead.y, -ahead.x) * sideways;
    const float distance = flightDistance(node);
    node->add(shell, kZ).at(start);
    shell->setDrawnByMaterial(true);
    shell->aim(start, start + ahead * distance, distance);
    shell->setBouncyNums(bounces);
    shell->launch();
    GameLayer::s_bulletList.emplace_back(shell);
}

void Bullet::aim(Point from, Point to, float distance) {
    const Point course = to - from;
    endPos = to;
    radius = distance;
    direction = course.x >= 0 ? 1 : -1;
    // The sign of x is kept in `direction` alone, so a turn at a side edge only flips that sign. A
    // course of (-3, 3) becomes direction -1 and 45 degrees, which `faceCourse` shows as a
    // rotation of -45.
    moveAngle = std::atan2(course.y, std::fabs(course.x));
    faceCourse();
}

void Bullet::faceCourse() {
    setRotation(static_cast<float>(direction) * (90 - toDegrees(moveAngle)));
    // The trail is a child of the bullet, so the opposite angle cancels the turn it inherits.
    if (trailParticle) trailParticle->setRotation(-rotation());
}

Point Bullet::flightVector() const {
    return Point(static_cast<float>(direction) * std::cos(moveAngle), std::sin(moveAngle)) * radius;
}

void Bullet::launch() {
    // A bouncing shell has its removal at the end of the tagged flight, so stopping that flight
    // also cancels the removal, and each new flight brings its own.
    if (canBouncy) {
        fly();
    } else {
        // Its time runs out even when a hit has stopped it.
        run(tagged(kTagFlight + bouncyNums, moveBy(speed, flightVector())));
        run(delay(speed), [this] { remove(); });
    }
    if (isBolt(type)) {
        const Point flight = flightVector();
        setScaleX(0.7f);
        run(scaleTo(speed, 1, PathL::getS(x(), y(), flight.x, flight.y) / height()));
    }
    if (isShell(type) && player().effectOn) addTrail();
}

// Hangs the trail by its top, 5 points below the shell's lower edge. The course is faced again
// because `aim` did so before there was a trail to turn.
void Bullet::addTrail() {
    trailParticle = add(ParticleFactory::getBulletParticle(player().cannonLevel)).anchor(0.5f, 1).at(width() / 2, -5);
    faceCourse();
}

void Bullet::fly() {
    faceCourse();
    run(tagged(kTagFlight + bouncyNums, sequence(moveBy(speed, flightVector()), [this] { remove(); })));
}

// Must run before `bouncyNums` changes, because the count is part of the tag. With 4 bounces left
// the flight has tag 112, and the next one gets 111.
void Bullet::stopFlight() {
    if (!piercesFish()) stopActionByTag(kTagFlight + bouncyNums);
}

// `to` is in the game node's space and is converted to the parent's. The time follows the
// distance, so the pace is constant: 450 points take one second.
void Bullet::launchTorpedo(Point to) {
    constexpr float kSecondsPerPoint = 0.0022222223f;
    const Point target = parent()->toLocal(GameTools::getGameLayer()->gameNode->toWorld(to));
    setUnprepare();
    run(moveTo(position().distanceTo(target) * kSecondsPerPoint, target), [this] { openNet(); });
}

bool Bullet::isInScreen() const {
    return parent() && Rect({}, winSize()).contains(parent()->toWorld(position()));
}

// Always inward, so that a shell that went out at a corner cannot be turned away from the screen again.
void Bullet::reflect() {
    // An edge uses up no bounce, but once the count is below zero the shell no longer turns. The
    // old flight has to stop before `fly`, or two moves would add up.
    if (bouncyNums < 0 || !canBouncy) return;
    stopFlight();
    const Point onScreen = parent()->toWorld(position());
    const Size screen = winSize();
    if (onScreen.x <= 0) direction = 1;
    if (onScreen.x >= screen.width) direction = -1;
    // Only the sign of the angle changes: a shell climbing at 40 degrees leaves the top edge at
    // -40 and keeps its side.
    if (onScreen.y <= 0) moveAngle = std::fabs(moveAngle);
    if (onScreen.y >= screen.height) moveAngle = -std::fabs(moveAngle);
    fly();
    run(delay(0.2f), [this] { setHasCheckReflect(); });
}

// Both calls must see the count before it drops, since `endsOnHit` depends on it. With 4 bounces,
// four touches glance off, and the fifth finds 0 left, opens the net and ends at -1.
void Bullet::bouncy() {
    bomb(parent());
    openNet();
    if (--bouncyNums < 0) return;
    direction = -direction;
    moveAngle = toRadians(30 + 30 * rng::unit());
    fly();
}

}  // namespace tide7

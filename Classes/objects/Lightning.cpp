/*
 * Picks the fish that a chain strikes and draws the links between them. The list version catches
 * the fish at once, and for each one after the first it queues a start point in `poses` and makes
 * a hidden link with a growing delay. When a link's turn comes, it takes the oldest start point,
 * stretches to its target, flickers and removes itself. `m_Type` is shared by all chains and is
 * read while a link is being made, to choose its pictures.
 */
#include "objects/Lightning.h"

#include "objects/PathL.h"
#include "objects/fish.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/RandomValue.h"

namespace tide7 {
namespace {

constexpr int kLinkZ = 2000;
constexpr float kStunSeconds = 0.5f;
constexpr int kSpecialCannonStrikes = 5;
// A bomb draws among the smallest kinds until it finds some, or gives up.
constexpr int kBombKinds = 4;
constexpr int kBombDraws = 16;

// The ends of a link that has yet to appear.
struct TempData {
    Point source;
    RefPtr<Sprite> target;
};

Lightning* addLink(Node* node) {
    const bool special = Lightning::m_Type == Lightning::kChainSpecialCannon;
    Lightning* link = node->add(make<Lightning>(), kLinkZ).hidden();
    // The frame must be set before `stretch`, which divides by the picture's height.
    link->setFrameName(special ? "speLightning001.png" : "Lightning_launch001.png");
    return link;
}

Action* flicker() {
    return Lightning::m_Type == Lightning::kChainSpecialCannon ? GameTools::createAnimate("speLightning", 3, 0.1f)
                                                               : GameTools::createAnimate("Lightning_launch", 7, 0.1f);
}

float angleOf(Point from, Point to) {
    return PathL::getRotate(from.x, from.y, to.x, to.y);
}

float lengthOf(Point from, Point to) {
    return PathL::getS(from.x, from.y, to.x, to.y);
}

// Answers how many fish were struck.
int strikeKind(const std::list<RefPtr<fish>>& list, int kind, fish* first, Node* node, Bullet* bullet, int type) {
    int struck = 0;
    float wait = 0;
    fish* source = first;
    for (fish* target : list) {
        if (!target || target->getIsCatched()) continue;
        // The first fish passes whatever its kind or place, since a bomb's random draw need not
        // match it.
        if (target != first && (target->getFishType() != kind || !GameTools::isInScreen(target))) continue;
        target->pauseMove(kStunSeconds);
        target->catchState(bullet);
        // The catch may have set off a chain of another type.
        Lightning::m_Type = type;
        if (target != first) {
            // Points are queued in the order in which the links will appear, with waits of 0, one
            // step, two steps and so on, so the front of the queue belongs to the next link.
            Lightning::poses.push_back(source->position());
            Lightning::genLightning(source, target, wait, node);
            wait += global().lightningStep;
            source = target;
        }
        if (++struck == kSpecialCannonStrikes && type == Lightning::kChainSpecialCannon) break;
    }
    return struck;
}

}  // namespace

void Lightning::genLightning(const std::list<RefPtr<fish>>& list, fish* first, Node* node, Bullet* bullet, int type) {
    if (!first) return;
    m_Type = type;
    if (type != kChainBomb) {
        strikeKind(list, first->getFishType(), first, node, bullet, type);
        return;
    }
    for (int draw = 0; draw < kBombDraws; ++draw) {
        // The first fish counts too, so a result of 1 can mean that it was struck alone; more than
        // 1 proves that the draw found others.
        if (strikeKind(list, createRandomValueInt(1, kBombKinds), first, node, bullet, type) > 1) return;
    }
}

void Lightning::genLightning(Sprite* source, Sprite* target, float delay, Node* node) {
    Lightning* link = addLink(node);
    // The capture holds a reference to the target, so its position can still be read after the
    // wait.
    const auto appear = [link, ends = TempData{source->position(), target}] {
        Point from = ends.source;
        if (!poses.empty()) {
            from = poses.front();
            poses.pop_front();
        }
        const Point to = ends.target->position();
        link->stretch(from, angleOf(from, to), lengthOf(from, to));
    };
    // The parameter hides the function `delay`, hence the qualified name.
    link->run(tide7::delay(delay), appear, flicker(), removeSelf());
}

void Lightning::genLightning(Point from, Point to, Node* node) {
    addLink(node)->run(from, angleOf(from, to), lengthOf(from, to));
}

void Lightning::run(Point from, float angle, float length) {
    stretch(from, angle, length);
    run(repeat(2, flicker()), removeSelf());
}

void Lightning::stretch(Point from, float angle, float length) {
    // The link starts at its bottom middle and extends along its height. An angle of 90, straight
    // up, gives a rotation of 360, which leaves the picture upright. A length of 300 on a picture
    // 100 high gives a vertical scale of 3.
    place(this).anchor(0.5f, 0).at(from).rotation(450 - angle).scale(0.6f, length / height()).visible(true);
}

}  // namespace tide7

/*
 * Flies coins from a catch to the HUD's counter and reuses them through a pool. A coin is
 * initialised, placed in the scene, given its flock values and then told to play, which reads
 * them. Its flight ends by returning it to the pool.
 */
#include "objects/Coin.h"

#include "Scene/GameScene/GameLayer.h"
#include "Scene/GameScene/TopLayer.h"
#include "engine/core/Log.h"
#include "engine/render/Animation.h"
#include "util/GameTools.h"

namespace tide7 {
namespace {

Animation* spin() {
    constexpr std::string_view kKey = "coin spin";
    constexpr int kFrames = 5;
    if (Animation* cached = AnimationCache::instance()->find(kKey)) return cached;
    std::vector<std::string> paths;
    for (int frame = 1; frame <= kFrames; ++frame) paths.push_back(format("images/Coins/gold0%d.png", frame));
    Animation* animation = Animation::createFromFiles(paths, 0.1f);
    AnimationCache::instance()->add(kKey, animation);
    return animation;
}

// In the game node's space.
Point coinCounter() {
    const TopLayer* hud = GameTools::getTopLayer();
    const GameLayer* battle = GameTools::getGameLayer();
    if (!hud || !battle) return {};
    return battle->gameNode->toLocal(hud->bottomNode->toWorld(hud->CoinNode->position()));
}

}  // namespace

void Coin::initObj(CoinType kind) {
    type = kind;
    // A coin from the pool still carries its last flock's values, and the scale to which play()
    // shrank it.
    flockCount = id = pos = 0;
    if (const auto& frames = spin()->frames(); !frames.empty()) setFrame(frames.front());
    setScale(1);
    setDrawnByMaterial(true);
}

void Coin::run() {
    run(forever(animate(spin())));
}

void Coin::play() {
    constexpr int kHalfGap = 15;
    const int inRow = flockCount > kRowLength ? flockCount - kRowLength : flockCount;
    // Centres the row on the catch: three coins stand at -30, 0 and 30, all 15 up.
    const Point start = position() + Point(2 * pos - (inRow - 1), 2 * (id / kRowLength) + 1) * kHalfGap;
    setPosition(start);
    const float turn = static_cast<float>(pos) * 0.1f;
    // Higher slots leave later: slot 0 lands after 0.8 s, slot 4 after 1.4 s.
    run(delay(turn), fadeIn(turn / 2), jumpTo(0.3f, start, 30, 1), moveTo(0.5f, coinCounter()), [this] { remove(); });
    run(delay(0.35f + turn), scaleTo(0.5f, 0.6f));
    run(delay(1), fadeOut(1.5f));
}

void Coin::remove() {
    // Pooled first, while the scene still holds it.
    CoinFactory::recycleCoin(this);
    removeFromParent();
}

RefPtr<Coin> CoinFactory::getCoin(CoinType kind) {
    RefPtr<Coin> coin = takeOrMake(recycledCoinArray);
    coin->initObj(kind);
    return coin;
}

}  // namespace tide7

// The battle layer's life, its touches and its messages.

#include "Scene/GameScene/GameLayer.h"

#include <algorithm>
#include <utility>

#include "Scene/GameScene/ItemGetTipNode.h"
#include "Scene/GameScene/SmallGame.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/PetScene/Pet.h"
#include "Scene/PetScene/PetManager.h"
#include "Scene/TaskScene/TaskManager.h"
#include "Scene/TeachScene/TeachFlowManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "objects/BulletFactory.h"
#include "objects/Cannon.h"
#include "objects/Coin.h"
#include "objects/CoinManager.h"
#include "objects/FishFactory.h"
#include "objects/PropLaser.h"
#include "objects/PropLightning.h"
#include "objects/PropYuLei.h"
#include "objects/Ripple.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

// In coins, before the ground's multiple.
constexpr int kBigCatch = 1500;
constexpr int kPetSmiles = 3000;
constexpr int kPetCheers = 5000;

bool isSpecialCannon(msgType_ weapon) {
    return weapon >= msgType_SpeLightning && weapon <= msgType_SpePuncture;
}

// The next HUD hands back an unfired torpedo or lightning and a special cannon, and nothing else.
void putWeaponsAway() {
    Global& state = global();
    const bool lightningUnfired = state.currentProp == msgType_Lightning && !state.lightningFired;
    if (state.currentProp != msgType_Torpedo && !lightningUnfired && !isSpecialCannon(state.currentProp)) {
        state.currentProp = msgType_NormalCannon;
    }
    // These flags are static or global and would outlive the battle. With `s_isPrepare` left true,
    // `touchBegan` would return early and post no shot.
    state.lightningFired = Cannon::s_isEquipProp = Bullet::s_isPrepare = false;
    PropLaser::disarm();
    PropLightning::purge();
    PropYuLei::purge();
}

// The large pictures that come up unasked in mid-play. They decode in the background now, and not in their first frame.
void loadPopUpPictures() {
    constexpr Pictures kScenes{"images/Scene/"};
    TextureCache* cache = TextureCache::instance();
    for (const char* file :
         {"TipScene/itemGet/bg_light.png", "TipScene/levelUp/levelup_bg.png", "TipScene/highScoreAnimation/bg.png"}) {
        cache->load(kScenes.path(file));
    }
    cache->load(kScenes.localised().path("GameScene/waveCome.png"));
}

// Where torpedoes and the laser start from.
Node* cannonPlatform() {
    const TopLayer* hud = GameTools::getTopLayer();
    return hud ? hud->bottomNode.get() : nullptr;
}

}  // namespace

GameLayer* GameLayer::create() {
    return make<GameLayer>();
}

GameLayer::~GameLayer() {
    // A replaced layer can be destroyed after its successor has started. The check keeps it from
    // emptying the static lists that by then belong to the new battle.
    if (s_current == this) endBattle();
}

bool GameLayer::init() {
    if (!Layer::init()) return false;
    // Must come before the next line, because `endBattle` clears `s_current`. The old layer's
    // destructor then finds that it is no longer the current one and leaves the lists alone.
    if (s_current) endBattle();
    s_current = this;
    global().tipSelectGuideDone = false;
    player().dataValue = 0;
    player().offlinePkDiamonds = -1;
    TextureCache::instance()->purge();
    clearList();

    gameNode = add(Node::create(GameTools::designSize), 0, kTagGameNode).anchor(0.5f, 0.5f).centered();
    GameTools::scaleFitOutScreen(gameNode);
    addScenery();
    // Once the last screen has left, because it drops every picture that is not in use.
    run([] { loadPopUpPictures(); });

    if (isTutorialOver()) addAllFish();
    schedule(&GameLayer::handleMsg);
    schedule(&GameLayer::upBullet);
    schedule(&GameLayer::upAddWave);
    setTouchMode(TouchMode::Multi);
    setTouchEnabled(true);

    for (int mode = 0; mode < std::ssize(global().specialModeEnabled); ++mode) {
        // The position in the array is the value of `GameMode`, which `tickSpecialModes` casts
        // back after drawing one. An empty list keeps its timer still.
        if (global().specialModeEnabled[mode]) enabledModes.push_back(mode);
    }
    return true;
}

void GameLayer::endBattle() {
    s_current = nullptr;
    SmallGame::getInstance()->reset();
    putWeaponsAway();
    clearList();
    s_propBulletList.clear();
    bullets.clear();
    FishFactory::removeAllRecycledFish();
    BulletFactory::removeAllRecycledBullet();
    CoinFactory::removeAllRecycledCoin();
    RippleFactory::removeAllRecycledRipple();
    // Both flags are global. A wave left running would hold back the next battle: its `upAddWave`
    // would start no wave, and its `tickWave` would wait the full 45 seconds, as the new layer has
    // spawned none.
    global().waveRunning = global().specialModeDue = false;
    global().fishSpeedFactor = 1;
}

void GameLayer::clearList() {
    s_arrList.clear();
    s_arrListSheet.clear();
    s_arrListWave.clear();
    s_bulletList.clear();
    s_fishList.clear();
}

void GameLayer::addScenery() {
    const int ground = global().curMap;
    const Occluders& scenery = Global::cullingArray[ground];
    const auto addPiece = [&](int index, int z) {
        Sprite* piece = art::kScenery.sprite(formatText("fishBg_%02d_%d.qzp", ground, index));
        return gameNode->add(piece, z).at(scenery.points[index]).get();
    };
    // The first piece lies on top: three pieces get the depths 30, 20 and 10. `isBehindScenery`
    // needs this order, since it takes the pieces in front of a fish from the start of the list.
    for (int i = 0; i < scenery.count; ++i) occluders.emplace_back(addPiece(i, (scenery.count - i) * kOccluderZStep));
    // Shells pass over this one.
    if (ground == mapType_Hawaii) addPiece(1, kOccluderZStep);
}

void GameLayer::onExit() {
    Layer::onExit();
    // `isPauseFire` is static. Left false by a finger still down, it would make the next battle
    // fire before its first touch.
    isPauseFire = true;
}

bool GameLayer::touchBegan(const Touch& touch) {
    isPauseFire = false;
    touchUnseen = true;
    touchMoved(touch);
    if (Bullet::s_isPrepare) return true;
    RippleFactory::getRipple()->play(gameNode, touchPoint.x, touchPoint.y);
    logDebug("gGlobal->currentProp:%d", global().currentProp);
    // Only torpedo, lightning and laser act on this message, in `handle`. The ordinary and the
    // special cannons fall to its default case and are fired by `upBullet`, which can repeat them
    // while the finger stays down.
    addBulletByMsg(global().currentProp, touchPoint);
    return true;
}

void GameLayer::touchMoved(const Touch& touch) {
    touchPoint = gameNode->toLocal(touch.location);
}

void GameLayer::touchEnded(const Touch& /*touch*/) {
    isPauseFire = true;
}

void GameLayer::addBulletByMsg(msgType_ type, Point point) {
    msgQueue->post(type).setX(point.x).setY(point.y);
}

void GameLayer::upBullet() {
    // A touch fires at least once, though it may have ended before this tick.
    const bool touched = std::exchange(touchUnseen, false);
    // The flag is already cleared here, so a tap that is over counts for one tick only.
    if (isPauseFire && !touched) return TaskManager::instance()->endAddContinueFireTime();
    if (player().cannonLevel > player().unlockedCannon || global().laserFiring) return;
    if (global().currentProp == msgType_NormalCannon || isSpecialCannon(global().currentProp)) {
        Cannon::launchBullet(gameNode, touchPoint, player().cannonLevel);
    }
}

void GameLayer::handleMsg(float dt) {
    while (const auto message = msgQueue->pop()) handle(*message);
    // The queue is empty by now. Coins that a shell wins here are posted to it again and shown by
    // `showCoinsWon` on the next step.
    resolveShells();
    resolveLightning();
    resolveBossHits();
    tickWave(dt);
    tickPenalty(dt);
    if (Pet* pet = PetManager::instance()->getCurPet()) pet->expressionCountReduce();
    tickArrows(dt);
}

void GameLayer::handle(const Message& message) {
    switch (message.getMesType()) {
        case msgType_Torpedo: return fireProp(cannonPlatform(), message);
        case msgType_Lightning:
            // Sets the flag with the first message, so further touches fire no second bolt until
            // the flag is cleared. `putWeaponsAway` also reads it to tell whether the lightning is
            // still unused.
            if (!std::exchange(global().lightningFired, true)) fireProp(gameNode, message);
            return;
        case msgType_Laser: return fireLaser(message);
        // Beams are checked only between the start and the stop message. The stop also drops them,
        // so none is left for the next laser to hit with.
        case msgType_LaserHitStart: return schedule(&GameLayer::laserCollisionUpdate);
        case msgType_LaserHitStop:
            unschedule(&GameLayer::laserCollisionUpdate);
            s_propBulletList.clear();
            return;
        case msgType_AddCoin: return showCoinsWon(message);
        case msgType_FreezeFish: return resetFishSwimAc(true);
        case msgType_UnfreezeFish: return resetFishSwimAc(false);
        default: return;
    }
}

void GameLayer::fireProp(Node* parent, const Message& message) {
    Cannon::launchBullet(parent, {message.getX(), message.getY()}, player().cannonLevel);
}

// The cannon clears `laserFiring` again if it refuses the shot.
void GameLayer::fireLaser(const Message& message) {
    // A second message during a shot is dropped. The flag set here also silences the cannon,
    // because `upBullet` returns while it is true.
    if (std::exchange(global().laserFiring, true)) return;
    GameMusic::playEffect(MUSIC_EFT_ID_LASER);
    audio::stopEffect(global().laserLoopEffect);
    fireProp(cannonPlatform(), message);
}

// The message tells either of one fish, at its place, or of all that a shot has caught.
void GameLayer::showCoinsWon(const Message& message) {
    const int coins = saturateToInt(message.getCount());
    const int multiple = global().coinMultiple;
    // X does double duty: it is a place in the game node, or the marker `kCoinsOfShot` that
    // `resolveShells` puts there for a total.
    const bool isTotal = message.getX() == kCoinsOfShot;

    if (!isTotal) {
        GameMusic::playEffect(MUSIC_EFT_ID_COIN_ANIMATE);
        CoinManager::addCoin(gameNode, coins, {message.getX(), message.getY()});
    } else if (coins >= kBigCatch * multiple && isTutorialOver()) {
        Node* popUp = ItemGetTipNode::createNode(ITEMGET_TIP_TYPE_HIGH_SCORE, coins);
        GameTools::scaleFitInScreen_Child(add(popUp).scale(0.8f).anchor(0.5f, 0.5f).centered());
    }
    // Applies to single fish and to totals alike. At a multiple of 2 the pet smiles from 6000
    // coins and gives the thumb up from 10000.
    if (Pet* pet = PetManager::instance()->getCurPet(); pet && coins >= kPetSmiles * multiple) {
        pet->doExpression(coins >= kPetCheers * multiple ? PetExpressionType_ThumbUp : PetExpressionType_Smile);
    }
    if (TopLayer* hud = GameTools::getTopLayer(); hud && isTotal) hud->addCoinBySys(coins, true);
}

}  // namespace tide7

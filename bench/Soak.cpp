#include <GLES2/gl2.h>
#include <malloc.h>

#include <cstdio>

#include "Scene/GameScene/GameLayer.h"
#include "bench/Angler.h"
#include "bench/Bench.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "objects/CoinFlip.h"
#include "util/GameData.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/LayoutBuilderUtil.h"

namespace tide7::bench {
namespace {

constexpr int kPlayerLevel = 10;
constexpr int kCoins = 100000;
constexpr int kRoundSeconds = 600;
constexpr int kRounds = 12;
// Long enough for a wave and a special mode. The rest of the round is a look at each screen, the monkey, and a
// quicker look at each screen again.
constexpr int kBattleSeconds = 480;
constexpr int kMonkeySeconds = 60;

constexpr LAYOUT_ID kScreens[] = {LAYOUT_ID_MAP,     LAYOUT_ID_FISH_SELECT, LAYOUT_ID_SHOP,  LAYOUT_ID_PET,
                                  LAYOUT_ID_LOTTERY, LAYOUT_ID_COLLECTION,  LAYOUT_ID_HELP,  LAYOUT_ID_ACHIEVEMENT,
                                  LAYOUT_ID_ABOUT,   LAYOUT_ID_SETTING,     LAYOUT_ID_DAILY, LAYOUT_ID_TASK_TOTAL};

// A frame a second is drawn: enough to upload every picture and label, and to let them go.
template <class Work>
void forSeconds(int seconds, Work oneSecond) {
    for (int second = 0; second < seconds; ++second) {
        oneSecond();
        Director::instance()->drawFrame();
        // As showing the frame would. Until then the driver keeps every picture that the frame used.
        glFinish();
    }
}

void watch(Driver& driver, int seconds) {
    forSeconds(seconds, [&] { driver.wait(1); });
}

void lookAtEachScreen(Driver& driver, int seconds) {
    Director* director = Director::instance();
    for (const LAYOUT_ID screen : kScreens) {
        director->pushScene(LayoutBuilderUtil::createScene(screen));
        watch(driver, seconds);
        director->popScene();
        watch(driver, 1);
    }
}

// The settings as at the launch. Without sound, or in 16 bits, the same screens hold other memory.
void restoreSettings() {
    player().musicOn = player().soundOn = player().effectOn = true;
    Texture::setDefaultFormat(PixelFormat::Rgba8888);
}

// Such as a payment's sheet, which stays over every scene and would take the next round's touches. Declined where it
// asks, or else acknowledged; the next of several opens as one closes.
void answerHostDialogs(Driver& driver) {
    constexpr int kMostDialogs = 10;
    const auto answer = [] {
        Node* cancel = findNode("host_cancel");
        return cancel ? cancel : findNode("host_confirm");
    };
    for (int answered = 0; answered < kMostDialogs && answer(); ++answered) {
        // Once it has opened.
        driver.wait(1);
        if (Node* button = answer()) driver.tap(button);
    }
}

// From the main menu to the main menu.
bool playRound(Driver& driver) {
    Director* director = Director::instance();
    const std::int64_t lastStep = director->stepCount() + kRoundSeconds * kStepsInASecond;
    player().goldCount = kCoins;
    global().startGame(false);
    Angler angler(Angler::Pace::Tapping);
    forSeconds(kBattleSeconds, [&] {
        for (int step = 0; step < kStepsInASecond; ++step) {
            angler.play();
            driver.step();
        }
    });
    GameLayer::isPauseFire = true;

    lookAtEachScreen(driver, 2);
    forSeconds(kMonkeySeconds, [&] { driver.monkey(1); });

    // Wherever the monkey has got to, and whatever it has switched: each round ends as the others do.
    while (director->sceneCount() > 1) director->popScene();
    answerHostDialogs(driver);
    restoreSettings();
    lookAtEachScreen(driver, 1);
    LayoutBuilderUtil::replaceScene(LAYOUT_ID_MAIN_MENU);
    do watch(driver, 1);
    while (director->stepCount() < lastStep && !director->hasEnded());
    return findNode("MainMenuLayer") != nullptr;
}

int countTree(const Node* node) {
    int count = 1;
    for (const Node* child : node->children()) count += countTree(child);
    return count;
}

int nodesOutsideTheScene() {
    Director* director = Director::instance();
    const int shown = countTree(director->runningScene()) + countTree(director->overlay());
    return Node::liveCount() - shown;
}

// Without the gaps between the blocks, which the resident size includes.
double allocatedMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

struct Holdings {
    double megabytes = 0;
    int nodes = 0;
};

// What the game holds for good. Spare score numbers, the cached pictures of the screens that the monkey saw last and
// the C library's free room come and go by a hundred megabytes, and would hide a leak or feign one.
Holdings measureHoldings(Driver& driver) {
    // The pet screen was left without its close button, which does this.
    GameTools::removeBigPetCache();
    TextureCache::instance()->removeUnused();
    watch(driver, 3);
    CoinFlipFactory::removeAllRecycledCoinFlip();
    malloc_trim(0);
    return {residentMegabytes(), nodesOutsideTheScene()};
}

}  // namespace

// Rounds of ten minutes: a battle, a look at each screen, and random taps. The first is the measure of the last.
bool soak(Arguments /*arguments*/) {
    const auto driver = launchAtLevel(kPlayerLevel, true);
    if (!driver) return false;

    Holdings first;
    Holdings last;
    for (int round = 1; round <= kRounds; ++round) {
        if (!playRound(*driver)) {
            std::fprintf(stderr, "tide7-bench: round %d did not end at the main menu\n", round);
            return false;
        }
        const double untidied = residentMegabytes();
        last = measureHoldings(*driver);
        if (round == 1) first = last;
        std::fprintf(stderr, "round %d: %.1f MB (%.1f before tidying), %.1f allocated, %d nodes outside the scene\n",
                     round, last.megabytes, untidied, allocatedMegabytes(), last.nodes);
    }
    report("rss_growth_percent", 100 * (last.megabytes / first.megabytes - 1));
    report("nodes_leaked", last.nodes - first.nodes);
    report("rss_mb", last.megabytes);
    return true;
}

}  // namespace tide7::bench

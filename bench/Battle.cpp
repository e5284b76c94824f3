/*
 * Measures the game through one wave under constant fire from the spread cannon. A warm-up runs
 * through the same playFrame as the measured part, but its results are dropped. The wave is then
 * made due by hand, and each frame's times and draw calls are gathered until it ends. Figures are
 * printed only if a wave came and the cannon was still the right one.
 */
#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdio>

#include "Scene/GameScene/GameLayer.h"
#include "bench/Angler.h"
#include "bench/Bench.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "objects/Cannon.h"
#include "util/GameTools.h"
#include "util/Global.h"

namespace tide7::bench {
namespace {

constexpr int kPlayerLevel = 15;
// The sea fills, the cannon changes, and the driver compiles its shaders.
constexpr int kWarmUpSeconds = 10;
// Written to the battle's waveTimer, so that the run need not wait for the wave.
constexpr float kWaveDue = 300;

struct Frame {
    double logicMs = 0;
    double wholeMs = 0;
    int drawCalls = 0;
};

// The angler only aims here. Its play() may pause the fire when it sees no crowd, so the pause is
// lifted after that call and before the step.
Frame playFrame(Driver& driver, Angler& angler) {
    angler.play();
    GameLayer::isPauseFire = false;
    // A full laser would take the spread cannon's place.
    global().laserEnergy = 0;

    Director* director = Director::instance();
    const double logicMs = millisecondsOf([&] { driver.step(); });
    const double drawingMs = millisecondsOf([&] {
        director->drawFrame();
        // GL calls may return before their work is done. Waiting for it here puts that work into
        // this frame's time.
        glFinish();
    });
    // The second figure includes the first: a step of 4 ms and a drawing of 6 ms give 4 and 10.
    return {logicMs, logicMs + drawingMs, director->renderer()->counts().drawCalls};
}

}  // namespace

// Every frame from a wave's banner to its end, with whatever level-ups and pop-ups its catches bring.
bool battle(Arguments /*arguments*/) {
    const auto driver = launchAtLevel(kPlayerLevel, true);
    if (!driver) return false;
    // The array begins at the lightning cannon, hence the subtraction. An hour outlasts the
    // warm-up of 600 frames and the wave.
    global().speCannonSeconds[CannonType_SpeSpread - CannonType_SpeLightning] = 3600;
    global().currentProp = msgType_SpeSpread;
    startPlainBattle();
    Angler angler(Angler::Pace::Held);
    for (int frame = 0; frame < kWarmUpSeconds * kStepsInASecond; ++frame) playFrame(*driver, angler);

    std::vector<double> logic;
    std::vector<double> whole;
    int mostCalls = 0;
    GameTools::getGameLayer()->waveTimer = kWaveDue;
    if (const Size resized = resizedScreen(); resized.width > 0) {
        TextureCache::instance()->fitDrawable({static_cast<int>(resized.width), static_cast<int>(resized.height)});
    }
    // The first step is what starts the wave, so waveRunning is read only after a frame has been
    // played.
    do {
        const Frame frame = playFrame(*driver, angler);
        logic.push_back(frame.logicMs);
        whole.push_back(frame.wholeMs);
        mostCalls = std::max(mostCalls, frame.drawCalls);
    } while (global().waveRunning);

    // Without a wave the loop ends after a single frame, far below the 60 asked for here.
    if (logic.size() < kStepsInASecond || Cannon::s_cannon->getType() != CannonType_SpeSpread) {
        std::fputs("tide7-bench: no wave came, or the spread cannon was not in hand\n", stderr);
        return false;
    }
    report("logic_ms_median", percentile(logic, 0.5));
    report("logic_ms_p99", percentile(logic, 0.99));
    report("frame_ms_median", percentile(whole, 0.5));
    report("frame_ms_p99", percentile(whole, 0.99));
    report("frame_ms_max", percentile(whole, 1));
    report("draw_calls_max", mostCalls);
    report("rss_mb", residentMegabytes());
    report("texture_mb", Texture::picturesMegabytes());
    return true;
}

}  // namespace tide7::bench

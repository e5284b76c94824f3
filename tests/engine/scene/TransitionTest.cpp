/*
 * Runs transitions from one scene to another, once with pixels for each kind and once on a bare
 * stage for lifetimes.
 */
#include "engine/scene/Transition.h"

#include <set>

#include "tests/engine/render/Canvas.h"

namespace tide7 {
namespace {

using testing::ElementsAre;
using TransitionPixels = Canvas;
using TransitionFlow = Stage;

TEST_F(TransitionPixels, EveryKindLeadsFromTheOldPictureToTheNewInItsOwnWay) {
    scene->add(sprite({"RRG", "GRR"}, 40));
    const RefPtr<Scene> next = Scene::around(sprite({"BWB", "BBW"}, 40));
    director.setDepthTest(true);
    std::set<std::string> looks;
    for (int kind = 0; kind < static_cast<int>(TransitionKind::Count); ++kind) {
        SCOPED_TRACE(kind);
        director.replaceScene(scene);
        steps(1);
        // 10 s are 600 steps. The first still shows the old picture, and after 1 + 200 + 399 the
        // new one is complete while the transition is still the running scene. One more step hands
        // over to next.
        director.replaceScene(Transition::create(static_cast<TransitionKind>(kind), 10, next));
        steps(1);
        EXPECT_THAT(seen(3, 2, 40), ElementsAre("RRG", "GRR"));
        steps(200);
        const Image midway = frame();
        // Inserting the raw bytes fails if an earlier kind gave the same picture at this point.
        EXPECT_TRUE(
            looks.emplace(reinterpret_cast<const char*>(midway.pixels.data()), midway.pixels.size() * 4).second);
        steps(399);
        EXPECT_THAT(seen(3, 2, 40), ElementsAre("BWB", "BBW"));
        EXPECT_FALSE(next->isRunning());
        steps(1);
        EXPECT_EQ(director.runningScene(), next);
    }
}

TEST_F(TransitionFlow, RunsWithoutARendererAndLetsGoOfTheOldScene) {
    Scene* next = Scene::create();
    EXPECT_EQ(Transition::create(TransitionKind::Count, 1, next), nullptr);
    EXPECT_EQ(Transition::create(TransitionKind::Fade, 1, nullptr), nullptr);

    // Gives up the test's own reference, so that the director alone holds the old scene. It must
    // be gone after the first step, long before the fade ends.
    const WeakPtr<Scene> old = std::exchange(scene, nullptr).get();
    director.replaceScene(Transition::create(TransitionKind::Fade, 1, next));
    steps(1);
    EXPECT_FALSE(old);
    wait(1);
    EXPECT_EQ(director.runningScene(), next);
}

}  // namespace
}  // namespace tide7

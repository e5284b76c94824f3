/*
 * Writes small particle files, runs their systems on the stage clock, and checks counts, lifetimes
 * and the squares in which the particles appear.
 */
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/Canvas.h"

namespace tide7 {
namespace {

using testing::ElementsAre;

class ParticleTest : public Canvas {
protected:
    // One red particle of 10 points that lives two seconds. An entry of `changes` comes first, and so holds.
    ParticleSystem* system(const std::string& changes) {
        // Numbers the files, so that systems made in one test with different changes do not
        // overwrite each other's settings.
        static int made = 0;
        const std::string path = format("effect%d.plist", ++made);
        picture({"W"}, 4).save("dot.png");
        writePlist(path, changes + entry("texture", "dot.png") + entry("maxParticles", "1") + entry("life", "2") +
                             entry("emissionRate", "1000") + entry("startSize", "10") +
                             entry("startColor", "#ff0000ff"));
        return ParticleSystem::create(path);
    }
};

TEST_F(ParticleTest, StopsAtItsLimitAndLeavesWithItsLastParticle) {
    // At 1000 a second the limit of 30 is reached in about 0.03 seconds. All 30 are alive at 1
    // second, emission has ended at 0.2, and by 2.1 seconds the last has died and the weak pointer
    // is empty.
    const WeakPtr<ParticleSystem> burst =
        scene->add(system(entry("maxParticles", "30") + entry("duration", "0.2") + entry("autoRemove", "1")));
    wait(1);
    EXPECT_EQ(burst->particleCount(), 30);
    EXPECT_FALSE(burst->isEmitting());
    wait(1.1);
    EXPECT_FALSE(burst);
}

TEST_F(ParticleTest, PositionTypesSayWhatAParticleFollows) {
    // The particle is born at 5, then the parent moves by 10 and the emitter to 25. A free one
    // stays at 5, a relative one goes with the parent to 15, and a grouped one with both to 35.
    for (const auto& [type, shown] : {std::pair("free", "R..."), {"relative", ".R.."}, {"grouped", "...R"}}) {
        scene->removeAllChildren();
        Node* parent = scene->add(Node::create());
        Node* emitter = parent->add(system(entry("positionType", type))).at(5, 5);
        steps(2);
        parent->setX(10);
        emitter->setX(25);
        steps(1);
        EXPECT_THAT(seen(4, 1, 10), ElementsAre(shown)) << type;
    }
}

TEST_F(ParticleTest, MovesByGravityOrAboutItsCentre) {
    scene->add(system(entry("speed", "30") + entry("gravityY", "40"))).at(5, 5);
    scene
        ->add(system(entry("mode", "radius") + entry("startRadius", "30") + entry("endRadius", "10") +
                     entry("rotatePerSecond", "90") + entry("startColor", "#00ff00ff")))
        .at(15, 5);
    wait(1);
    // After one second the red one is at 5 + 30 = 35 across and 5 + 40 / 2 = 25 up. The green one,
    // halfway through its life, is 20 from its centre and has turned 90 degrees, so it stands at
    // 15, 25.
    EXPECT_THAT(seen(4, 3, 10), ElementsAre(".G.R", "....", "...."));
}

TEST_F(ParticleTest, ABadFileGivesNoSystem) {
    writePlist("other.plist", entry("name", "no particles"));
    EXPECT_EQ(ParticleSystem::create("absent.plist"), nullptr);
    EXPECT_EQ(ParticleSystem::create("other.plist"), nullptr);
    EXPECT_THAT(events, ElementsAre("plist absent.plist", "readable particle file other.plist"));
}

}  // namespace
}  // namespace tide7

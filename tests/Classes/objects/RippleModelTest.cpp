#include <gmock/gmock.h>

#include <algorithm>

#include "objects/RippleModel.h"

namespace tide7 {
namespace {

RippleModel* battleWater(unsigned pictureWidth = 960, unsigned pictureHeight = 640) {
    auto* water = make<RippleModel>();
    EXPECT_TRUE(water->initWithScreenWidth(960, 640, 12, 2, pictureWidth, pictureHeight, 0.75f, 0.3f));
    return water;
}

std::vector<float> texCoords(const RippleModel* water) {
    return {water->getTexCoords().begin(), water->getTexCoords().end()};
}

TEST(RippleModel, LaysOneStripOverTheScreenAndCropsThePictureEvenly) {
    auto* small = make<RippleModel>();
    ASSERT_TRUE(small->initWithScreenWidth(20, 30, 10, 1, 20, 60, 1, 1));
    EXPECT_THAT(std::vector(small->getIndices().begin(), small->getIndices().end()),
                testing::ElementsAre(0, 0, 2, 1, 3, 3, 4, 4, 2, 5, 3, 3));
    EXPECT_THAT(texCoords(small), testing::ElementsAre(0, .25, 1, .25, 0, .5, 1, .5, 0, .75, 1, .75));
    EXPECT_EQ(battleWater(1920, 640)->getTexCoords().front(), 0.25f);
    EXPECT_EQ(battleWater()->getVertexSize(), 8u * 80 * 53);
    EXPECT_FALSE(small->initWithScreenWidth(960, 640, 2, 1, 20, 60, 1, 1));
}

TEST(RippleModel, DentsAddUpAndStayInsideTheGrid) {
    RippleModel* water = battleWater();
    for (int twice = 0; twice < 2; ++twice) water->initiateRippleAtLocation({126, 126});
    EXPECT_EQ(water->heightAt(10, 10), -1024);
    EXPECT_EQ(water->heightAt(10, 12), 0);

    water->initiateRippleAtLocation({-500, -1e30f});
    EXPECT_EQ(water->heightAt(0, 0), -512);
    water->initiateRippleAtLocation({1e30f, 5000});
    EXPECT_LT(water->heightAt(52, 79), 0);
}

TEST(RippleModel, ARippleBendsThePictureSpreadsAndDiesOut) {
    RippleModel* water = battleWater();
    const std::vector<float> calm = texCoords(water);
    water->initiateRippleAtLocation({126, 126});
    water->runSimulation_normal();
    // Each of the middle's four neighbours was half as deep as the middle.
    EXPECT_NEAR(water->heightAt(10, 10), 4 * -256 * 0.5 * 0.75, 0.01);
    const std::size_t rightOfMiddle = 2 * (10 * 80 + 11);
    EXPECT_NEAR(texCoords(water)[rightOfMiddle] - calm[rightOfMiddle],
                (water->heightAt(10, 10) - water->heightAt(10, 12)) / 2048, 1e-6);
    EXPECT_EQ(texCoords(water)[rightOfMiddle + 1], calm[rightOfMiddle + 1]);

    for (int step = 0; step < 300; ++step) water->runSimulation();
    EXPECT_EQ(water->heightAt(10, 10), 0);
    EXPECT_EQ(texCoords(water), calm);
}

}  // namespace
}  // namespace tide7

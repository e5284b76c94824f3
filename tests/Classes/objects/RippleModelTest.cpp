/*
 * Checks the water grid without drawing it: its strip of indices, its picture coordinates, the
 * dents made in it and the steps that spread them. A dent changes heights, and a simulation step
 * then turns the heights into new heights and shifted picture coordinates. The tests therefore
 * keep a copy of the calm coordinates and compare against it after stepping.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "objects/RippleModel.h"

namespace tide7 {
namespace {

// Cells of 12 on a screen of 960 by 640 make 80 columns and 53 rows; the remainder of 640 / 12 is
// dropped.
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
    // This makes 2 columns and 3 rows of points. Half of the picture's height of 60 fits the
    // screen, so a quarter is cropped at each end and the rows run from .25 to .75. In the
    // indices, the doubled first and last entries of each band make empty triangles that join the
    // bands into one strip.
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
    // 126 / 12 falls into cell 10. Each dent is 512 deep in its middle and has faded to nothing
    // two cells away.
    for (int twice = 0; twice < 2; ++twice) water->initiateRippleAtLocation({126, 126});
    EXPECT_EQ(water->heightAt(10, 10), -1024);
    EXPECT_EQ(water->heightAt(10, 12), 0);

    // Places far outside are moved to the nearest edge cell, even where the number would not fit
    // an integer.
    water->initiateRippleAtLocation({-500, -1e30f});
    EXPECT_EQ(water->heightAt(0, 0), -512);
    water->initiateRippleAtLocation({1e30f, 5000});
    EXPECT_LT(water->heightAt(52, 79), 0);
}

TEST(RippleModel, ARippleBendsThePictureSpreadsAndDiesOut) {
    RippleModel* water = battleWater();
    const std::vector<float> calm = texCoords(water);
    water->initiateRippleAtLocation({126, 126});
    // The middle becomes half the sum of its neighbours times the damping, 4 * -256 * 0.5 * 0.75 =
    // -384; its own old depth does not enter.
    water->runSimulation_normal();
    // Each of the middle's four neighbours was half as deep as the middle.
    EXPECT_NEAR(water->heightAt(10, 10), 4 * -256 * 0.5 * 0.75, 0.01);
    // Two coordinates are kept for each cell, the horizontal one first. It shifts by the height on
    // the left less the height on the right; the heights above and below this cell are equal, so
    // the vertical one stays.
    const std::size_t rightOfMiddle = 2 * (10 * 80 + 11);
    EXPECT_NEAR(texCoords(water)[rightOfMiddle] - calm[rightOfMiddle],
                (water->heightAt(10, 10) - water->heightAt(10, 12)) / 2048, 1e-6);
    EXPECT_EQ(texCoords(water)[rightOfMiddle + 1], calm[rightOfMiddle + 1]);

    // Both checks below are exact: ripples must end at zero and not merely fade towards it, or the
    // picture would never return to its calm place.
    for (int step = 0; step < 300; ++step) water->runSimulation();
    EXPECT_EQ(water->heightAt(10, 10), 0);
    EXPECT_EQ(texCoords(water), calm);
}

// The vector step, which runs where the processor has NEON, does four columns at a time and the rest one by one. On
// the grids of the battle, of the menu and of a wider window it moves the water as the scalar step does, and bends the
// picture with the two displacements exchanged.
TEST(RippleModel, TheVectorStepMovesTheWaterAsTheScalarStep) {
    struct Grid {
        unsigned width;
        float cell;
        unsigned radius;
        float damping;
        float largestOffset;
    };
    // The grids have 80, 147 and 87 columns, so two of them are no multiple of four.
    for (const Grid grid :
         {Grid{960, 12, 2, 0.75f, 0.3f}, Grid{960, 6.5f, 5, 0.96875f, 0.5f}, Grid{1136, 13, 2, 0.75f, 0.3f}}) {
        RippleModel* scalar = make<RippleModel>();
        RippleModel* vector = make<RippleModel>();
        for (RippleModel* water : {scalar, vector}) {
            ASSERT_TRUE(water->initWithScreenWidth(grid.width, 640, grid.cell, grid.radius, 960, 640, grid.damping,
                                                   grid.largestOffset));
        }
        const std::vector<float> calm = texCoords(scalar);
        const unsigned columns = scalar->getGridWidth();
        const auto where = [&](int step, std::size_t i) {
            return testing::Message() << columns << " columns, step " << step << ", cell " << i / 2;
        };
        for (int step = 0; step < 120; ++step) {
            // Fresh dents at steps 0, 40 and 80 start at the right edge and move left, while the
            // other one stays in a corner. Both steps thus meet the borders as well as open water.
            if (step % 40 == 0) {
                for (RippleModel* water : {scalar, vector}) {
                    water->initiateRippleAtLocation({grid.width - 7.0f * step, 100.0f + step});
                    water->initiateRippleAtLocation({5, 630});
                }
            }
            scalar->runSimulation_normal();
            vector->runSimulation_neon();
            for (unsigned row = 0; row < scalar->getGridHeight(); ++row) {
                for (unsigned column = 0; column < columns; ++column) {
                    ASSERT_NEAR(vector->heightAt(row, column), scalar->heightAt(row, column), 1e-3)
                        << where(step, 2 * (row * columns + column));
                }
            }
            const std::vector<float> plain = texCoords(scalar);
            const std::vector<float> exchanged = texCoords(vector);
            for (std::size_t i = 0; i < plain.size(); ++i) {
                // i ^ 1 swaps the two coordinates of a cell, 6 with 7 for example. The calm value
                // is subtracted first because the displacements are exchanged and the resting
                // coordinates are not.
                ASSERT_NEAR(exchanged[i ^ 1] - calm[i ^ 1], plain[i] - calm[i], 1e-5) << where(step, i);
            }
        }
    }
}

}  // namespace
}  // namespace tide7

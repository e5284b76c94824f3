/*
 * Holds the water as two height buffers and builds the mesh through which the picture is seen.
 * Setup fixes the grid size first, because the buffers, the mesh and the strip are measured from
 * it. After that a touch adds a dent to the current heights, and a simulation step lets the kernel
 * write the next heights and the texture coordinates and then swaps the buffers. Positions and
 * indices stay as setup made them.
 */
#include "objects/RippleModel.h"

#include <algorithm>
#include <cmath>

#include "util/CpuFeatures.h"

namespace tide7 {

bool RippleModel::initWithScreenWidth(unsigned width, unsigned height, float cell, unsigned radius,
                                      unsigned textureWidth, unsigned textureHeight, float dampingFactor,
                                      float largestOffset) {
    constexpr unsigned kMostVertices = 0xFFFF;
    if (cell < 1 || radius == 0 || textureWidth == 0 || textureHeight == 0) return false;
    screenWidth = width;
    screenHeight = height;
    gridWidth = static_cast<unsigned>(width / cell);
    gridHeight = static_cast<unsigned>(height / cell);
    // Two cells a side are the least that `initMesh` can take, since it divides by the side less
    // one.
    if (gridWidth < 2 || gridHeight < 2 || gridWidth * gridHeight > kMostVertices) return false;
    rippleRadius = static_cast<int>(radius);
    damping = dampingFactor;
    maxTexOffset = largestOffset;

    coverScreen(textureWidth, textureHeight);
    initRippleMap();
    initRippleCoeff();
    initMesh();
    initStrip();
    initNeonSupport();
    return true;
}

// What overflows is cut equally on both sides.
void RippleModel::coverScreen(unsigned textureWidth, unsigned textureHeight) {
    // Compares the two aspect ratios by cross-multiplying. A 1024 x 768 picture on a 1024 x 512
    // screen keeps its full width and 512 / 768 = 2/3 of its height, with 1/6 cut off at top and
    // bottom.
    const auto screenSide = static_cast<float>(textureHeight * screenWidth);
    const auto textureSide = static_cast<float>(textureWidth * screenHeight);
    texScaleS = std::min(screenSide / textureSide, 1.0f);
    texScaleT = std::min(textureSide / screenSide, 1.0f);
    texOffsetS = (1 - texScaleS) / 2;
    texOffsetT = (1 - texScaleT) / 2;
}

void RippleModel::initRippleMap() {
    curHeights.assign(std::size_t{gridWidth + 2} * (gridHeight + 2), 0);
    newHeights = curHeights;
}

void RippleModel::initRippleCoeff() {
    constexpr double kHalfDepth = 256;
    stampTable.clear();
    for (int row = -rippleRadius; row <= rippleRadius; ++row) {
        for (int column = -rippleRadius; column <= rippleRadius; ++column) {
            // A cosine dip: -512 at the centre, -256 halfway out and 0 from the rim on.
            const double toRim = std::hypot(row, column) / rippleRadius;
            stampTable.push_back(toRim < 1 ? static_cast<float>(-(std::cos(toRim * kPi) + 1) * kHalfDepth) : 0);
        }
    }
}

void RippleModel::initMesh() {
    meshVertices.clear();
    baseTexCoords.clear();
    for (unsigned row = 0; row < gridHeight; ++row) {
        const float down = static_cast<float>(row) / (gridHeight - 1);
        for (unsigned column = 0; column < gridWidth; ++column) {
            const float across = static_cast<float>(column) / (gridWidth - 1);
            meshVertices.insert(meshVertices.end(), {2 * across - 1, 1 - 2 * down});
            baseTexCoords.insert(baseTexCoords.end(), {texOffsetS + across * texScaleS, texOffsetT + down * texScaleT});
        }
    }
    // Gives an undistorted picture until the first step.
    meshTexCoords = baseTexCoords;
}

// A repeated index at both ends of each pair of rows joins the pairs with empty triangles.
void RippleModel::initStrip() {
    meshIndices.clear();
    const auto append = [this](unsigned row, unsigned column) {
        meshIndices.push_back(static_cast<std::uint16_t>(row * gridWidth + column));
    };
    for (unsigned row = 0; row + 1 < gridHeight; ++row) {
        // Odd pairs of rows start with the lower row. With three columns, row 0 appends 0, 0, 3,
        // 1, 4, 2, 5, 5 and row 1 appends 6, 6, 3, 7, 4, 8, 5, 5.
        const unsigned first = row + row % 2;
        const unsigned second = row + 1 - row % 2;
        append(first, 0);
        for (unsigned column = 0; column < gridWidth; ++column) {
            append(first, column);
            append(second, column);
        }
        append(second, gridWidth - 1);
    }
}

void RippleModel::initNeonSupport() {
    useNeon = android_getCpuFamily() == kCpuFamilyArm && (android_getCpuFeatures() & kCpuFeatureNeon) != 0;
}

void RippleModel::initiateRippleAtLocation(Point point) {
    // A point beyond an edge counts as lying just outside the last cell, or in the first.
    const auto cellOf = [](float place, unsigned extent, unsigned cells) {
        const float share = place / extent;
        return static_cast<int>((share > 0 ? std::min(share, 1.0f) : 0) * cells);
    };
    const int centreRow = cellOf(point.y, screenHeight, gridHeight);
    const int centreColumn = cellOf(point.x, screenWidth, gridWidth);
    const float* stamp = stampTable.data();
    for (int row = centreRow - rippleRadius; row <= centreRow + rippleRadius; ++row) {
        for (int column = centreColumn - rippleRadius; column <= centreColumn + rippleRadius; ++column, ++stamp) {
            // Cells off the grid are skipped, yet `stamp` still moves on with the column, so the
            // rest of the dent stays in place. This also keeps the border at zero.
            if (row < 0 || column < 0 || row >= static_cast<int>(gridHeight) || column >= static_cast<int>(gridWidth))
                continue;
            curHeights[cellIndex(row, column)] += *stamp;
        }
    }
}

void RippleModel::runSimulation() {
    if (useNeon) {
        runSimulation_neon();
    } else {
        runSimulation_normal();
    }
}

void RippleModel::step(void (*kernel)(const RippleField&)) {
    kernel({gridWidth, gridHeight, damping, maxTexOffset, curHeights.data(), newHeights.data(), baseTexCoords.data(),
            meshTexCoords.data()});
    // The heights just written become current, and the previous ones become the step before last
    // that the next kernel call reads.
    curHeights.swap(newHeights);
}

}  // namespace tide7

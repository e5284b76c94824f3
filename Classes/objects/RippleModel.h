#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "objects/RippleKernels.h"

namespace tide7 {

// A field of water heights on a coarse grid over the screen, and the mesh whose picture it refracts.
class RippleModel : public Ref {
public:
    // False when the grid is too small to be a mesh, or too large for 16-bit indices.
    bool initWithScreenWidth(unsigned width, unsigned height, float cell, unsigned radius, unsigned textureWidth,
                             unsigned textureHeight, float dampingFactor, float largestOffset);

    // In points, with y measured down from the top.
    void initiateRippleAtLocation(Point point);
    void runSimulation();
    void runSimulation_normal() { step(stepRipplesScalar); }
    void runSimulation_neon() { step(stepRipplesVector); }

    // A pair for each vertex, row by row from the top. Positions are in clip space.
    std::span<const float> getVertices() const { return meshVertices; }
    std::span<const float> getTexCoords() const { return meshTexCoords; }
    // One triangle strip.
    std::span<const std::uint16_t> getIndices() const { return meshIndices; }
    // The sizes are in bytes.
    std::size_t getVertexSize() const { return getVertices().size_bytes(); }
    std::size_t getIndexSize() const { return getIndices().size_bytes(); }
    std::size_t getIndexCount() const { return meshIndices.size(); }

    unsigned getGridWidth() const { return gridWidth; }
    unsigned getGridHeight() const { return gridHeight; }
    float heightAt(unsigned row, unsigned column) const { return curHeights[cellIndex(row, column)]; }
    // The processor has NEON, and `runSimulation` takes the vector step.
    bool usesNeon() const { return useNeon; }

private:
    void coverScreen(unsigned textureWidth, unsigned textureHeight);
    void initRippleMap();
    void initRippleCoeff();
    void initMesh();
    void initStrip();
    void initNeonSupport();
    void step(void (*kernel)(const RippleField&));
    std::size_t cellIndex(std::size_t row, std::size_t column) const {
        return (row + 1) * (gridWidth + 2) + column + 1;
    }

    unsigned screenWidth = 0;
    unsigned screenHeight = 0;
    unsigned gridWidth = 0;
    unsigned gridHeight = 0;
    // In cells.
    int rippleRadius = 0;
    // The part of the picture that covers the screen.
    float texScaleS = 1;
    float texOffsetS = 0;
    float texScaleT = 1;
    float texOffsetT = 0;
    float damping = 0;
    float maxTexOffset = 0;
    // The dent with which a ripple starts.
    std::vector<float> stampTable;
    std::vector<float> curHeights;
    std::vector<float> newHeights;
    std::vector<float> meshVertices;
    std::vector<float> meshTexCoords;
    std::vector<float> baseTexCoords;
    std::vector<std::uint16_t> meshIndices;
    bool useNeon = false;
};

}  // namespace tide7

#pragma once

// One step of the water, twice. Nothing here needs the engine, so that it can be built and tested for ARM alone.
namespace tide7 {

// The height fields have a border of one cell that stays zero. The coordinates are s, t pairs without a border.
struct RippleField {
    unsigned columns;
    unsigned rows;
    float damping;
    float maxTexOffset;
    const float* heights;
    // Holds the heights of the step before last, and receives the new ones.
    float* newHeights;
    const float* baseTexCoords;
    float* texCoords;
};

// The slope across the screen displaces s, the slope down it t.
void stepRipplesScalar(const RippleField& field);
// Four columns at a time where there is NEON. The two displacements are exchanged.
void stepRipplesVector(const RippleField& field);

}  // namespace tide7

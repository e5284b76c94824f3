// Built for 64-bit ARM and run under an emulator: the NEON step must move the water as the scalar step does, and
// refract it with the two displacements exchanged.
#include <cmath>
#include <cstdio>
#include <vector>

#include "objects/RippleKernels.h"
#include "util/CpuFeatures.h"

#ifndef __ARM_NEON
#error "This check is for NEON."
#endif

namespace {

using namespace tide7;

constexpr unsigned kRows = 9;
constexpr float kLimit = 0.1f;

struct Pond {
    explicit Pond(unsigned width)
        : columns(width), heights((columns + 2) * (kRows + 2)), older(heights), base(2 * columns * kRows), bent(base) {
        for (unsigned cell = 0; cell < columns * kRows; ++cell) {
            heights[(cell / columns + 1) * (columns + 2) + cell % columns + 1] = 400 * std::sin(cell * cell * 0.7f);
            base[2 * cell] = static_cast<float>(cell % columns) / columns;
            base[2 * cell + 1] = static_cast<float>(cell / columns) / kRows;
        }
    }

    void step(void (*kernel)(const RippleField&)) {
        kernel({columns, kRows, 0.75f, kLimit, heights.data(), older.data(), base.data(), bent.data()});
        heights.swap(older);
    }
    float displacement(std::size_t i) const { return bent[i] - base[i]; }

    unsigned columns;
    std::vector<float> heights, older, base, bent;
};

bool kernelsAgree(unsigned columns) {
    Pond scalar(columns);
    Pond vector(columns);
    bool clamped = false;
    for (int step = 0; step < 300; ++step) {
        scalar.step(stepRipplesScalar);
        vector.step(stepRipplesVector);
        for (std::size_t i = 0; i < scalar.heights.size(); ++i) {
            if (!(std::fabs(scalar.heights[i] - vector.heights[i]) < 1e-3f)) return false;
        }
        for (std::size_t i = 0; i < scalar.bent.size(); ++i) {
            if (!(std::fabs(scalar.displacement(i) - vector.displacement(i ^ 1)) < 1e-5f)) return false;
            clamped |= std::fabs(vector.displacement(i)) > kLimit * 0.999f;
        }
    }
    return clamped && vector.heights == std::vector<float>(vector.heights.size());
}

}  // namespace

int main() {
    int failures = 0;
    if (android_getCpuFamily() != kCpuFamilyArm || !(android_getCpuFeatures() & kCpuFeatureNeon)) {
        std::puts("the processor's NEON was not found");
        ++failures;
    }
    // With no whole four, with none left over, and the widths of the battle and the menu.
    for (const unsigned columns : {3, 4, 5, 6, 80, 147}) {
        if (kernelsAgree(columns)) continue;
        std::printf("the steps differ on %u columns\n", columns);
        ++failures;
    }
    return failures;
}

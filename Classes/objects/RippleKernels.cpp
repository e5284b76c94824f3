/*
 * Moves the water on by one step and turns the slopes of its surface into shifted texture
 * coordinates. Both entry points propagate the whole field before they refract, because the slope
 * of a row needs the new heights of the rows above and below it. In the vector step the by-fours
 * functions do the front of a row, and the plain loops finish it from the column they are given.
 */
#include "objects/RippleKernels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#ifdef __ARM_NEON
#include <arm_neon.h>
#endif

namespace tide7 {
namespace {

constexpr float kOffsetPerHeight = 1.0f / 2048;
// Lower waves are flattened: left to fade, they would end as denormal numbers, on which processors crawl.
constexpr float kCalm = 1e-6f;

// One row of a field. The neighbours of a cell are 1 and `stride` away.
struct Row {
    // The heights skip the border, the coordinates have none. With 10 columns the stride is 12, so
    // row 0 starts at height 13 and row 1 at 25, while their coordinates start at 0 and 20.
    Row(const RippleField& field, unsigned row)
        : columns(field.columns),
          stride(columns + 2),
          damping(field.damping),
          limit(field.maxTexOffset),
          heights(field.heights + (row + 1) * stride + 1),
          newHeights(field.newHeights + (row + 1) * stride + 1),
          base(field.baseTexCoords + 2 * columns * row),
          texCoords(field.texCoords + 2 * columns * row) {}

    std::ptrdiff_t columns;
    // Signed, because `-stride` is used as an index to reach the row above.
    std::ptrdiff_t stride;
    float damping;
    float limit;
    const float* heights;
    float* newHeights;
    const float* base;
    float* texCoords;
};

void propagate(Row row, std::ptrdiff_t from) {
    for (std::ptrdiff_t k = from; k < row.columns; ++k) {
        const float* cell = row.heights + k;
        const float around = cell[-row.stride] + cell[row.stride] + cell[-1] + cell[1];
        // `newHeights` still holds the step before last here and is read just before it is
        // overwritten. Next to a lone dent of -512 in water that was still, a cell gets -512 * 0.5
        // - 0 = -256 before damping.
        const float height = (around * 0.5f - row.newHeights[k]) * row.damping;
        row.newHeights[k] = std::fabs(height) > kCalm ? height : 0;
    }
}

template <bool Exchanged>
void refract(Row row, std::ptrdiff_t from) {
    // The limit keeps a steep wave from reaching far across the picture: a height difference of
    // 512 would shift by 0.25 before the clamp.
    const auto offset = [&](float slope) {
        return std::min(std::max(slope * kOffsetPerHeight, -row.limit), row.limit);
    };
    for (std::ptrdiff_t k = from; k < row.columns; ++k) {
        const float* cell = row.newHeights + k;
        const float across = offset(cell[-1] - cell[1]);
        const float down = offset(cell[row.stride] - cell[-row.stride]);
        row.texCoords[2 * k] = row.base[2 * k] + (Exchanged ? down : across);
        row.texCoords[2 * k + 1] = row.base[2 * k + 1] + (Exchanged ? across : down);
    }
}

// Each of the two answers how many columns it has done.
#ifdef __ARM_NEON

constexpr std::ptrdiff_t kLanes = 4;

std::ptrdiff_t propagateByFours(Row row) {
    std::ptrdiff_t k = 0;
    // With 10 columns this handles 0 to 7 and returns 8. The load at `cell + 1` reaches the border
    // cell at most.
    for (; k + kLanes <= row.columns; k += kLanes) {
        const float* cell = row.heights + k;
        float32x4_t around = vaddq_f32(vld1q_f32(cell - row.stride), vld1q_f32(cell + row.stride));
        around = vaddq_f32(vaddq_f32(around, vld1q_f32(cell - 1)), vld1q_f32(cell + 1));
        const float32x4_t height =
            vmulq_n_f32(vsubq_f32(vmulq_n_f32(around, 0.5f), vld1q_f32(row.newHeights + k)), row.damping);
        vst1q_f32(row.newHeights + k, vbslq_f32(vcagtq_f32(height, vdupq_n_f32(kCalm)), height, vdupq_n_f32(0)));
    }
    return k;
}

std::ptrdiff_t refractByFours(Row row) {
    const auto offset = [&](const float* first, const float* second) {
        const float32x4_t slope = vmulq_n_f32(vsubq_f32(vld1q_f32(first), vld1q_f32(second)), kOffsetPerHeight);
        return vminq_f32(vmaxq_f32(slope, vdupq_n_f32(-row.limit)), vdupq_n_f32(row.limit));
    };
    std::ptrdiff_t k = 0;
    for (; k + kLanes <= row.columns; k += kLanes) {
        const float* cell = row.newHeights + k;
        float32x4x2_t pairs = vld2q_f32(row.base + 2 * k);
        pairs.val[0] = vaddq_f32(pairs.val[0], offset(cell + row.stride, cell - row.stride));
        pairs.val[1] = vaddq_f32(pairs.val[1], offset(cell - 1, cell + 1));
        vst2q_f32(row.texCoords + 2 * k, pairs);
    }
    return k;
}

#else

std::ptrdiff_t propagateByFours(Row /*row*/) {
    return 0;
}

std::ptrdiff_t refractByFours(Row /*row*/) {
    return 0;
}

#endif

}  // namespace

void stepRipplesScalar(const RippleField& field) {
    for (unsigned row = 0; row < field.rows; ++row) propagate({field, row}, 0);
    for (unsigned row = 0; row < field.rows; ++row) refract<false>({field, row}, 0);
}

void stepRipplesVector(const RippleField& field) {
    for (unsigned row = 0; row < field.rows; ++row) propagate({field, row}, propagateByFours({field, row}));
    // The plain loop must exchange too, or the last columns of a row would bend differently from
    // the rest.
    for (unsigned row = 0; row < field.rows; ++row) refract<true>({field, row}, refractByFours({field, row}));
}

}  // namespace tide7

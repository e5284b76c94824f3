#pragma once

namespace tide7 {

// How a picture meets what is already drawn.
enum class Blend {
    Normal,
    Additive,
    // Added to the background in proportion to the background's alpha.
    DestinationAlpha,
    // In place of the background, which is then not even read.
    Replace
};

}  // namespace tide7

#pragma once

#include "tools/picture/Motion.h"

namespace tide7::assets {

/// A picture, or a layer of one, with every name looked up: painting it needs no other file.
struct Layer {
    enum class Kind { Stack, Drawing, Words, Digits };

    /// Takes a setting that places or recolours a layer within `parent`; false for any other.
    bool accept(const Setting& setting, Extent parent);

    /// The same for two layers exactly when they paint the same.
    std::string fingerprint() const;

    Image paint(double density) const;

    Kind kind = Kind::Stack;
    Extent size;
    std::string content;  ///< the SVG document, or the words
    Params wordStyle;
    std::vector<Layer> layers;
    std::optional<Bend> bend;
    std::vector<Setting> looks;

    double atX = 0, atY = 0;  ///< from the parent's centre
    double byX = 0, byY = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;
    double opacity = 1;
    cairo_operator_t blend = CAIRO_OPERATOR_OVER;
};

/// Points, or a percentage of `whole`.
double toLength(const std::string& text, double whole);

}  // namespace tide7::assets

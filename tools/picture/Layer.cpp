/*
 * Turns a described layer into pixels with cairo. Settings are read one by one into a Layer, which
 * is then drawn on a blank image of its own size, and the same fields are condensed into a key.
 * paintContent and compose call each other down the tree: the first draws what a layer holds, the
 * second puts that in place on the parent's image. The bend and the colour looks work on the
 * layer's own pixels, while blur and glow wait until it is placed.
 */
#include "tools/picture/Layer.h"

#include "tools/picture/Drawing.h"
#include "tools/picture/Words.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tide7::assets {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

const std::map<std::string, cairo_operator_t> kBlends = {
    {"over", CAIRO_OPERATOR_OVER},     {"add", CAIRO_OPERATOR_ADD},   {"multiply", CAIRO_OPERATOR_MULTIPLY},
    {"screen", CAIRO_OPERATOR_SCREEN}, {"atop", CAIRO_OPERATOR_ATOP}, {"erase", CAIRO_OPERATOR_DEST_OUT},
    {"mask", CAIRO_OPERATOR_DEST_IN}};

double luminance(const Colour& c) {
    return .299 * c.red + .587 * c.green + .114 * c.blue;
}

// A share of 0 gives `from`, 1 gives `to`, and more than 1 goes past it.
Colour towards(const Colour& from, const Colour& to, double share) {
    return {std::lerp(from.red, to.red, share), std::lerp(from.green, to.green, share),
            std::lerp(from.blue, to.blue, share), from.alpha};
}

void brighten(Image& image, const std::string& value, double) {
    image.recolour([factor = toNumber(value)](Colour& c) { c = towards({}, c, factor); });
}

void grey(Image& image, const std::string& value, double) {
    image.recolour([share = toNumber(value)](Colour& c) {
        c = towards(c, {luminance(c), luminance(c), luminance(c)}, share);
    });
}

/// Turns colours about the axis of greys.
void shiftHue(Image& image, const std::string& value, double) {
    // At 120 degrees the cosine is -.5 and the sine .866 / 1.732 = .5, so pure red has a mean of
    // .5 and becomes pure green. Greys stay as they are.
    const double cosine = std::cos(toNumber(value) * kDegree);
    const double sine = std::sin(toNumber(value) * kDegree) / std::numbers::sqrt3;
    image.recolour([=](Colour& c) {
        const double mean = (c.red + c.green + c.blue) / 3 * (1 - cosine);
        c = {c.red * cosine + (c.blue - c.green) * sine + mean, c.green * cosine + (c.red - c.blue) * sine + mean,
             c.blue * cosine + (c.green - c.red) * sine + mean};
    });
}

void tint(Image& image, const std::string& value, double) {
    image.recolour([colour = toColour(value)](Colour& c) { c = towards(c, colour, colour.alpha); });
}

void blur(Image& image, const std::string& value, double density) {
    image.blur(toNumber(value) * density);
}

void glow(Image& image, const std::string& value, double density) {
    const auto fields = split(value, ',');
    if (fields.size() != 2) throw SourceError("glow needs a colour and a radius");
    const double radius = toNumber(fields[1]) * density;
    image.addShadow(toColour(fields[0]), 0, 0, radius / 2);
    // This shadow is cast by the picture and the first halo together. At radius 10 and density 2
    // the two blurs are 10 and 14 pixels.
    image.addShadow(toColour(fields[0]), 0, 0, radius * .7);
}

const std::map<std::string, void (*)(Image&, const std::string&, double)> kLooks = {
    {"bright", brighten}, {"grey", grey}, {"hue", shiftHue}, {"tint", tint}, {"blur", blur}, {"glow", glow}};

// A look that colours pixels outside the layer must be named here, or it is cut off at the edge of
// the layer's own image.
bool spreads(const Setting& look) {
    return look.name == "blur" || look.name == "glow";
}

Image paintContent(const Layer& layer, double density);

/// Paints `layer` in its place on `target`.
void compose(const Layer& layer, Image& target, double density) {
    // The content is painted for the larger scale and then at most shrunk. With scales 2 and -1 it
    // is painted at twice the density, then scaled by 1 and -.5, which also mirrors it.
    const double zoom = std::max(std::abs(layer.scaleX), std::abs(layer.scaleY));
    // A scale near 0 gives a matrix that cairo cannot invert, and a zoom of 0 would be a divisor
    // below.
    if (std::min(std::abs(layer.scaleX), std::abs(layer.scaleY)) < 1e-3) return;
    const Image content = paintContent(layer, density * zoom);

    // A halo may reach beyond the layer, so it is made at the size of the whole picture.
    Image placed(target.width(), target.height());
    const Canvas canvas = placed.canvas();
    // Content 31 pixels wide on a target of 100 would start at 34.5; rounding makes that 35 and
    // puts the centre at 50.5.
    const double halfWidth = content.width() / 2.0;
    const double halfHeight = content.height() / 2.0;
    // Whole pixels keep an upright layer sharp.
    cairo_translate(canvas.get(),
                    std::round(target.width() / 2.0 + (layer.atX + layer.byX) * density - halfWidth) + halfWidth,
                    std::round(target.height() / 2.0 + (layer.atY + layer.byY) * density - halfHeight) + halfHeight);
    cairo_rotate(canvas.get(), layer.rotation * kDegree);
    cairo_scale(canvas.get(), layer.scaleX / zoom, layer.scaleY / zoom);
    cairo_set_source_surface(canvas.get(), content.surface(), -halfWidth, -halfHeight);
    cairo_paint(canvas.get());
    for (const Setting& look : layer.looks) {
        // The density here leaves out `zoom`, so a layer's scale does not change the width of its
        // halo.
        if (spreads(look)) kLooks.at(look.name)(placed, look.value, density);
    }

    const Canvas result = target.canvas();
    // `placed` covers the whole target, so "mask" also clears what lies outside the layer.
    cairo_set_operator(result.get(), layer.blend);
    cairo_set_source_surface(result.get(), placed.surface(), 0, 0);
    cairo_paint_with_alpha(result.get(), layer.opacity);
}

Image paintContent(const Layer& layer, double density) {
    Image image(layer.size, density);
    switch (layer.kind) {
        case Layer::Kind::Drawing: rasterise(layer.content, image); break;
        case Layer::Kind::Words: stampWords(layer.content, WordStyle(layer.wordStyle), image, density); break;
        case Layer::Kind::Digits: stampDigits(layer.content, WordStyle(layer.wordStyle), image, density); break;
        case Layer::Kind::Stack:
            for (const Layer& child : layer.layers) compose(child, image, density);
    }
    // The bend comes before the colour looks, whatever the order of the settings. Its amplitude
    // grows with the layer's scale, as `density` includes the zoom here.
    if (layer.bend) image = layer.bend->apply(image, density);
    for (const Setting& look : layer.looks) {
        if (!spreads(look)) kLooks.at(look.name)(image, look.value, density);
    }
    return image;
}

}  // namespace

double toLength(const std::string& text, double whole) {
    return text.ends_with('%') ? toNumber(text.substr(0, text.size() - 1)) * whole / 100 : toNumber(text);
}

bool Layer::accept(const Setting& setting, Extent parent) {
    const auto& [name, value] = setting;
    if (name == "at" || name == "by") {
        const auto point = split(value, ',');
        if (point.size() != 2) throw SourceError(name + " needs two numbers");
        // Positions count from the parent's corner but are kept from its centre: in a parent 320
        // wide, "at" 25% is 80 - 160 = -80. A "by" is a plain distance, so 25% stays 80.
        const double origin = name == "at" ? .5 : 0;
        (name == "at" ? atX : byX) = toLength(point[0], parent.width) - origin * parent.width;
        (name == "at" ? atY : byY) = toLength(point[1], parent.height) - origin * parent.height;
    } else if (name == "scale") {
        const auto factors = toNumbers(value, 1, 2);
        // A single number is both front and back, and so scales both ways. Repeated scales
        // multiply, just as rotations add up, while a later "at", "by" or "blend" replaces the
        // earlier one.
        scaleX *= factors.front();
        scaleY *= factors.back();
    } else if (name == "rotate") {
        rotation += toNumber(value);
    } else if (name == "opacity") {
        opacity *= std::clamp(toNumber(value), 0.0, 1.0);
    } else if (name == "blend") {
        if (!kBlends.contains(value)) throw SourceError("no blend '" + value + "'");
        blend = kBlends.at(value);
    } else if (kLooks.contains(name)) {
        // Names are checked here because painting looks them up with `at`, which throws for an
        // unknown one. The order is kept, since looks build on each other.
        looks.push_back(setting);
    } else {
        return false;
    }
    return true;
}

// A new field that affects painting must be added here too, or layers that differ in it would
// share a key. Position enters as the sum of "at" and "by", the one form in which compose uses it.
std::string Layer::fingerprint() const {
    std::string text = content;
    const auto addNumbers = [&](std::initializer_list<double> numbers) {
        for (const double number : numbers) text += " " + toText(number);
    };
    addNumbers({double(kind), size.width, size.height, atX + byX, atY + byY, scaleX, scaleY, rotation, opacity,
                double(blend)});
    if (bend) addNumbers({bend->amplitude, bend->waves, bend->steady, bend->cycle});
    for (const auto& [name, value] : wordStyle) text += " " + name + ":" + value;
    for (const auto& [name, value] : looks) text += " " + name + "=" + value;
    for (const Layer& layer : layers) text += " " + layer.fingerprint();
    return digest(text);
}

Image Layer::paint(double density) const {
    Image image(size, density);
    compose(*this, image, density);
    return image;
}

}  // namespace tide7::assets

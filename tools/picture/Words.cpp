/*
 * Lays text out with Pango, keeps its outline as a cairo path and paints that path into an image
 * with a gradient fill, outline, rim and shadow. A WordStyle parsed from settings drives both the
 * layout and the painting. Lettering measures in units of which the em has 32, with y at 0 on the
 * first baseline and growing downwards. The stamping functions then choose the scale from those
 * units to pixels, paint, and add the shadow last, while measureWords only reports a size.
 */
#include "tools/picture/Words.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace tide7::assets {
namespace {

/// Words are laid out at this size and scaled from it.
constexpr double kEm = 32;
// The least height that Lettering counts above the first baseline, 23.36 units, so that words
// without tall letters are scaled and centred like capitals.
constexpr double kCapHeight = 0.73 * kEm;
constexpr double kShrinkStep = 0.96;
/// How much a digit may be narrowed so as to stand taller in its cell.
constexpr double kDigitSqueeze = 0.8;
// In order of preference: a character that the first family lacks is taken from the next.
constexpr const char* kFamilies = "Dosis,WenQuanYi Micro Hei";

// Must name every setting that the WordStyle constructor reads, since isSetting knows a name only
// from here.
constexpr std::string_view kSettings[] = {"size",  "fill",  "outline", "rim",     "shadow", "weight", "thicken",
                                          "slant", "widen", "spacing", "leading", "align",  "valign", "wrap"};

// Returns nothing when the setting is absent, "none" or "0", and otherwise at least `count`
// fields, so that callers may index up to `count` unchecked. Missing fields become "0": a shadow
// given as a colour and one number has that x offset, no y offset and no blur.
std::vector<std::string> fieldsOf(const Params& settings, const char* name, std::size_t count) {
    const auto found = settings.find(name);
    if (found == settings.end() || found->second == "none" || found->second == "0") return {};
    auto fields = split(found->second, ',');
    fields.resize(std::max(count, fields.size()), "0");
    return fields;
}

WordStyle::Edge edgeOf(const Params& settings, const char* name) {
    const auto fields = fieldsOf(settings, name, 2);
    return fields.empty() ? WordStyle::Edge{} : WordStyle::Edge{toColour(fields[0]), toNumber(fields[1])};
}

// The first choice is the default. A value outside the list throws, so later code may treat its
// last case as the only one left.
std::string choiceOf(const Params& settings, const char* name, const std::vector<std::string>& choices) {
    const auto found = settings.find(name);
    if (found == settings.end()) return choices.front();
    if (std::ranges::count(choices, found->second) == 0) throw SourceError("no " + found->first + " " + found->second);
    return found->second;
}

/// The outlines of laid-out words.
class Lettering {
public:
    // Puts each line's outline into one path, then measures the ink of the whole. Pango yields at
    // least one line even for empty text, so `lines` ends at 1 or more. A `wrapWidth` of 0 means
    // that only the text's own line breaks count.
    Lettering(const std::string& text, const WordStyle& style, double wrapWidth = 0) : style(style) {
        // Without bounds: cairo drops the glyphs that lie far outside a surface.
        cairo_surface_t* scratch = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
        const Canvas canvas{cairo_create(scratch), cairo_destroy};
        // The canvas holds its own reference to the surface, so this gives up only ours.
        cairo_surface_destroy(scratch);
        PangoLayout* layout = layOut(canvas.get(), text, wrapWidth);
        PangoLayoutIter* line = pango_layout_get_iter(layout);
        do {
            // Lines are spaced by the size alone, so that both scripts get the same leading.
            const double baseline = lines++ * lineHeight();
            PangoRectangle extents;
            pango_layout_iter_get_line_extents(line, nullptr, &extents);
            // Restoring undoes the transformation but not the path, which therefore gathers the
            // lines one after another.
            cairo_save(canvas.get());
            // Shears about the baseline. As y grows downwards, a point 20 units above the baseline
            // moves 4 to the right at a slant of 0.2, while the baseline itself stays put. The
            // extents' x carries the line's alignment.
            const cairo_matrix_t slant = {1, 0, -style.slant, 1, pango_units_to_double(extents.x), baseline};
            cairo_transform(canvas.get(), &slant);
            cairo_move_to(canvas.get(), 0, 0);
            pango_cairo_layout_line_path(canvas.get(), pango_layout_iter_get_line_readonly(line));
            cairo_restore(canvas.get());
        } while (pango_layout_iter_next_line(line));
        pango_layout_iter_free(line);
        g_object_unref(layout);

        path.reset(cairo_copy_path(canvas.get()));
        // These are the bounds of the bare letters; width() and height() add the decorations.
        cairo_fill_extents(canvas.get(), &left, &top, &right, &bottom);
        top = std::min(top, -kCapHeight);
        bottom = std::max(bottom, lastBaseline());
    }

    double width() const { return right - left + 2 * style.margin(); }
    double height() const { return bottom - top + 2 * style.margin(); }
    double centreX() const { return (left + right) / 2; }

    /// Where the first baseline lies in a box `boxHeight` pixels high. Descenders do not count for centring.
    double baselineIn(double boxHeight, double scale) const {
        // The two limits are the baselines at which the decorated letters just touch the top and
        // the bottom of the box.
        const double highest = (style.margin() - top) * scale;
        const double lowest = boxHeight - (bottom + style.margin()) * scale;
        // At most 3.2 units below the last baseline count here. With top -23.36, bottom 8, margin
        // 0.3, scale 1 and a box of 32, the centred baseline is 26.08, but the lower limit of 23.7
        // wins so that the descender is not cut. When the limits cross, the upper one wins.
        const double centred = boxHeight / 2 - (top + std::min(bottom, lastBaseline() + .1 * kEm)) / 2 * scale;
        return style.top ? highest : std::max(highest, std::min(centred, lowest));
    }

    /// Paints with the middle of the first baseline at (`x`, `y`).
    void paint(Image& image, double x, double y, double scaleX, double scaleY) const {
        const Canvas owner = image.canvas();
        cairo_t* canvas = owner.get();
        cairo_translate(canvas, x, y);
        cairo_scale(canvas, scaleX, scaleY);
        // Cairo applies the latest transformation first: the path is centred on x = 0, then
        // scaled, then moved to its place.
        cairo_translate(canvas, -centreX(), 0);
        cairo_append_path(canvas, path.get());
        cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
        // A stroke straddles the path, so a line of twice the reach extends by the reach outside
        // the letters. The path is preserved for the next layer.
        const auto cover = [&](double reach) {
            cairo_set_line_width(canvas, 2 * reach);
            if (reach > 0) cairo_stroke_preserve(canvas);
        };
        // The widest layer goes first and each later one covers its middle. With thicken 1,
        // outline 2 and rim 1 the strokes are 8, 6 and 2 wide, which leaves 1 unit of rim and 2 of
        // outline in sight.
        setSource(canvas, style.rim.colour);
        cover(style.thicken + style.outline.width + style.rim.width);
        setSource(canvas, style.outline.colour);
        cover(style.thicken + style.outline.width);
        setFill(canvas);
        cover(style.thicken);
        cairo_fill(canvas);
    }

private:
    // `leading` already includes the factor 1.15, so the default setting of 1.1 gives 1.265 ems,
    // or 40.48 units.
    double lineHeight() const { return kEm * style.leading; }
    double lastBaseline() const { return (lines - 1) * lineHeight(); }

    // The caller owns the returned layout and must unref it.
    PangoLayout* layOut(cairo_t* canvas, const std::string& text, double wrapWidth) const {
        PangoContext* context = pango_cairo_create_context(canvas);
        cairo_font_options_t* options = cairo_font_options_create();
        // Hinting and rounding would fit the glyphs to the pixel grid of 32-unit text, and the
        // errors would grow with the later scaling.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context, FALSE);
        PangoLayout* layout = pango_layout_new(context);
        g_object_unref(context);

        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, kFamilies);
        // An absolute size does not depend on the resolution of the font map, so one em is exactly
        // 32 units.
        pango_font_description_set_absolute_size(font, kEm * PANGO_SCALE);
        pango_font_description_set_weight(font, style.weight == "medium" ? PANGO_WEIGHT_MEDIUM
                                                : style.weight == "bold" ? PANGO_WEIGHT_BOLD
                                                                         : PANGO_WEIGHT_ULTRABOLD);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);

        PangoAttrList* attributes = pango_attr_list_new();
        // The list takes over the attribute, which covers the whole text unless given a range.
        pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(pango_units_from_double(style.spacing)));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);

        pango_layout_set_alignment(layout, style.align == "left"    ? PANGO_ALIGN_LEFT
                                           : style.align == "right" ? PANGO_ALIGN_RIGHT
                                                                    : PANGO_ALIGN_CENTER);
        if (wrapWidth > 0) pango_layout_set_width(layout, pango_units_from_double(wrapWidth));
        pango_layout_set_text(layout, text.c_str(), -1);
        return layout;
    }

    /// The gradient starts again in the gap between two lines.
    void setFill(cairo_t* canvas) const {
        // The colours run from the top of the thickened letters to at most 3.2 units below the
        // baseline, and the pattern is one line height long. For a single line of capitals with
        // top -23.36, bottom 0 and a line height of 40.48, the gap is 5.136, so two colours sit at
        // offsets 0.127 and 0.704.
        const double start = top - style.thicken;
        const double span = std::min(bottom - lastBaseline(), .1 * kEm) - start;
        const double gap = std::max(0.0, lineHeight() - span) * .3;
        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, start - gap, 0, start - gap + lineHeight());
        const auto addStop = [&](double offset, const Colour& c) {
            cairo_pattern_add_color_stop_rgba(gradient, offset, c.red, c.green, c.blue, c.alpha);
        };
        addStop(0, style.fill.front());
        // The floor of 1 avoids dividing by zero when there is a single colour.
        const double step = span / std::max<double>(1, static_cast<double>(style.fill.size()) - 1);
        for (int i = 0; const Colour& colour : style.fill) addStop((gap + step * i++) / lineHeight(), colour);
        addStop(1, style.fill.back());
        cairo_pattern_set_extend(gradient, lines > 1 ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
        cairo_set_source(canvas, gradient);
        cairo_pattern_destroy(gradient);
    }

    // Held by reference, so the style must outlive the lettering.
    const WordStyle& style;
    std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path{nullptr, cairo_path_destroy};
    int lines = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Pixels per layout unit: size 16 at density 2 gives 1. Without a size, capitals would fill the
// image's height, and the callers reduce that to what fits.
double largestScale(const WordStyle& style, const Image& image, double density) {
    return style.size > 0 ? style.size * density / kEm : image.height() / kCapHeight;
}

void addShadow(const WordStyle& style, Image& image, double scale) {
    if (style.shadow.alpha == 0) return;
    image.addShadow(style.shadow, style.shadowX * scale, style.shadowY * scale, style.shadowBlur * scale);
}

}  // namespace

// Lengths are kept in layout units. A size of 0, the default, means as large as the image allows.
WordStyle::WordStyle(const Params& settings)
    : outline(edgeOf(settings, "outline")),
      rim(edgeOf(settings, "rim")),
      size(numberOr(settings, "size", 0)),
      thicken(numberOr(settings, "thicken", 0)),
      slant(numberOr(settings, "slant", 0)),
      widen(numberOr(settings, "widen", 1)),
      spacing(numberOr(settings, "spacing", 0)),
      leading(1.15 * numberOr(settings, "leading", 1.1)),
      weight(choiceOf(settings, "weight", {"extrabold", "bold", "medium"})),
      align(choiceOf(settings, "align", {"center", "left", "right"})),
      top(choiceOf(settings, "valign", {"center", "top"}) == "top"),
      wrap(numberOr(settings, "wrap", 0) != 0) {
    // `fill` is never left empty, which setFill relies on for its first and last colour. "none"
    // keeps the default fill.
    if (const auto colours = fieldsOf(settings, "fill", 1); !colours.empty()) {
        fill.clear();
        for (const std::string& colour : colours) fill.push_back(toColour(colour));
    }
    if (const auto fields = fieldsOf(settings, "shadow", 4); !fields.empty()) {
        shadow = toColour(fields[0]);
        shadowX = toNumber(fields[1]);
        shadowY = toNumber(fields[2]);
        shadowBlur = toNumber(fields[3]);
    }
}

bool WordStyle::isSetting(std::string_view name) {
    return std::ranges::count(kSettings, name) > 0;
}

// The same margin goes on all four sides, whichever way the shadow falls, so that the letters stay
// centred. An outline of 2 with a shadow of 1,2 and blur 3 gives 2 + (2 + 2.1) + 0.3 = 6.4.
double WordStyle::margin() const {
    // The faint fringe of a blur may be cut off.
    const double shadowReach = std::max(std::abs(shadowX), std::abs(shadowY)) + .7 * shadowBlur;
    return thicken + outline.width + rim.width + shadowReach + .3;
}

// Measures without wrapping, even if the style asks for it. Without a size the answer is for
// 32-point words.
Extent measureWords(const std::string& text, const WordStyle& style) {
    const Lettering lettering(text, style);
    const double scale = style.size > 0 ? style.size / kEm : 1;
    return {std::ceil(lettering.width() * scale), std::ceil(lettering.height() * scale)};
}

void stampWords(const std::string& text, const WordStyle& style, Image& image, double density) {
    // Only wrapped words go round again: a smaller scale makes room for longer lines, so they are
    // laid out afresh each time. Other words are laid out once and shrunk to fit.
    for (double scale = largestScale(style, image, density);; scale *= kShrinkStep) {
        // The wrap width is the image's width in layout units less both margins: 200 pixels at
        // scale 2 with margin 5 leave 90. It is kept above 0 because 0 would turn wrapping off.
        const Lettering lettering(text, style,
                                  style.wrap ? std::max(1.0, image.width() / scale - 2 * style.margin()) : 0);
        const double fitting = std::min(image.width() / lettering.width(), image.height() / lettering.height());
        if (style.wrap && fitting < scale) continue;

        scale = std::min(scale, fitting);
        // Half the width left over. Lettering 120 pixels wide in an image of 200 has a slack of
        // 40, so left alignment puts its middle at 60.
        const double slack = (image.width() - lettering.width() * scale) / 2;
        const double x = image.width() / 2.0 + (style.align == "left" ? -slack : style.align == "right" ? slack : 0);
        lettering.paint(image, x, lettering.baselineIn(image.height(), scale), scale, scale);
        addShadow(style, image, scale);
        return;
    }
}

// Counts UTF-8 characters, the same steps by which stampDigits walks the text.
std::size_t countGlyphs(const std::string& text) {
    return static_cast<std::size_t>(g_utf8_strlen(text.c_str(), -1));
}

// Needs at least one glyph, as the width is divided by their count. The division rounds down: 105
// pixels for ten glyphs give cells of 10 and leave 5 unused at the right.
void stampDigits(const std::string& glyphs, const WordStyle& style, Image& image, double density) {
    const int cellWidth = image.width() / static_cast<int>(countGlyphs(glyphs));
    const Lettering all(glyphs, style);
    // The "0" may come out 1.25 times too wide for its cell, and painting then narrows it to fit.
    // In a cell of 20 pixels, a "0" 20 units wide allows a scale of 1.25 but is painted at 1
    // across.
    const double scale = std::min({largestScale(style, image, density), image.height() / all.height(),
                                   cellWidth / Lettering("0", style).width() / kDigitSqueeze});
    const Canvas strip = image.canvas();
    int x = 0;
    for (const char* glyph = glyphs.c_str(); *glyph; glyph = g_utf8_next_char(glyph), x += cellWidth) {
        const Lettering lettering(std::string(glyph, g_utf8_next_char(glyph) - glyph), style);
        // Each glyph gets an image of its own, so that neither it nor its shadow spills into its
        // neighbours. The baseline comes from `all`, which keeps it common to the cells.
        Image cell(cellWidth, image.height());
        lettering.paint(cell, cellWidth / 2.0, all.baselineIn(image.height(), scale),
                        std::min(scale * style.widen, cellWidth / lettering.width()), scale);
        addShadow(style, cell, scale);
        cairo_set_source_surface(strip.get(), cell.surface(), x, 0);
        cairo_paint(strip.get());
    }
}

}  // namespace tide7::assets

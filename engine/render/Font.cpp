#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace tide7 {
namespace {

struct Face {
    const char* path;
    // Brings the face to the visual size of a usual sans.
    float scale;
    // Added to its strokes, as a share of the font size, so that both faces look equally bold.
    float thickening;
};

constexpr Face kFaces[] = {{"fonts/latin.otf", 1.04f, 0}, {"fonts/chinese.ttc", 1.0f, 0.018f}};

// In shares of the font size, and the same for both faces, so that a line does not move with its language.
constexpr float kLineHeight = 1.18f;
constexpr float kBaseline = 0.94f;

struct Fonts : Singleton<Fonts> {
    bool started = TTF_Init() == 0;
    std::map<int, Font> bySize;
};

int scaled(int pixels, float share) {
    return static_cast<int>(std::lround(pixels * share));
}

Font::Shape rasterise(TTF_Font* face, char32_t code) {
    int minX = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(face, code, &minX, nullptr, nullptr, &maxY, nullptr);
    SDL_Surface* surface = TTF_RenderGlyph32_Shaded(face, code, {255, 255, 255, 255}, {0, 0, 0, 255});
    if (!surface) return {};
    // The surface is a whole line high, and grows where the glyph overhangs. Its palette indices are the coverage.
    Font::Shape shape{std::min(minX, 0), -std::max(TTF_FontAscent(face), maxY), surface->w, surface->h};
    for (int y = 0; y < surface->h; ++y) {
        const std::uint8_t* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        shape.coverage.insert(shape.coverage.end(), row, row + surface->w);
    }
    SDL_FreeSurface(surface);
    return shape;
}

// Smears the shape to the right and downward, by up to a pixel.
void thicken(Font::Shape& shape, float pixels) {
    const int share = scaled(255, std::min(pixels, 1.0f));
    for (const int back : {1, shape.width}) {
        for (auto at = std::ssize(shape.coverage) - 1; share > 0 && at >= back; --at) {
            if (back == 1 && at % shape.width == 0) continue;
            const int own = shape.coverage[at];
            const int neighbour = shape.coverage[at - back];
            shape.coverage[at] = static_cast<std::uint8_t>(own + std::max(0, neighbour - own) * share / 255);
        }
    }
}

}  // namespace

Font& Font::ofSize(int pixels) {
    return Fonts::instance()->bySize.try_emplace(pixels, pixels).first->second;
}

int Font::lineHeight() const {
    return scaled(pixels_, kLineHeight);
}

int Font::baseline() const {
    return scaled(pixels_, kBaseline);
}

const Font::Shape& Font::shape(char32_t code) {
    Glyph& entry = glyph(code);
    if (!entry.shape) {
        entry.shape = entry.face ? rasterise(entry.face, code) : Shape();
        thicken(*entry.shape, entry.thickening);
    }
    return *entry.shape;
}

Font::Glyph& Font::glyph(char32_t code) {
    const auto [found, isNew] = glyphs_.try_emplace(code);
    Glyph& entry = found->second;
    if (!isNew) return entry;

    bool everyFaceAsked = true;
    for (std::size_t index = 0; index < faces_.size(); ++index) {
        TTF_Font* candidate = face(index);
        everyFaceAsked &= candidate != nullptr;
        if (candidate && TTF_GlyphIsProvided32(candidate, code)) {
            entry.face = candidate;
            entry.thickening = kFaces[index].thickening * static_cast<float>(pixels_);
            TTF_GlyphMetrics32(candidate, code, nullptr, nullptr, nullptr, nullptr, &entry.advance);
            return entry;
        }
    }
    if (everyFaceAsked) reportMissing("glyph", format("U+%04X", static_cast<unsigned>(code)));
    entry.advance = pixels_ / 2;
    return entry;
}

TTF_Font* Font::face(std::size_t index) {
    if (!faces_[index]) {
        const Face& wanted = kFaces[index];
        TTF_Font* opened = Fonts::instance()->started
                               ? TTF_OpenFont(files::fullPath(wanted.path).c_str(), scaled(pixels_, wanted.scale))
                               : nullptr;
        if (opened) {
            // Text is scaled on its way to the screen, so there is no grid to fit.
            TTF_SetFontHinting(opened, TTF_HINTING_NONE);
        } else {
            reportMissing("font", wanted.path);
        }
        faces_[index] = opened;
    }
    return *faces_[index];
}

}  // namespace tide7

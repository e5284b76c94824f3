/*
 * Draws one moment of the change from one scene to another out of two captured pictures.
 * drawTransition finds the kind's row in kEffects and calls its function with the row's direction,
 * which lets one function serve several kinds. Some effects lay down one picture and draw the
 * other, or parts of it, on top; the rest show one picture at a time and swap it half way, when it
 * is out of sight. Nothing is kept between calls: progress, from 0 to 1, says how far the effect
 * has come.
 */
#include "engine/scene/TransitionEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/Sweep.h"
#include "engine/scene/Director.h"

namespace tide7 {
namespace {

using Frame = TransitionFrame;

constexpr Rect kWhole{0, 0, 1, 1};
constexpr Point kMiddle{0.5f, 0.5f};
constexpr Point kLeft{-1, 0};
constexpr Point kRight{1, 0};
constexpr Point kUp{0, 1};
constexpr Point kDown{0, -1};
constexpr int kColumns = 24;
constexpr int kRows = 16;

float dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

// Keeps 0, 0.5 and 1 and is flat at both ends; 0.25 gives 0.0625 * 2.5, about 0.16.
float smooth(float progress) {
    return progress * progress * (3 - 2 * progress);
}

// 1 at either end and 0 half way, where the effects that show one scene at a time change over.
float farFromHalf(const Frame& frame) {
    return std::abs(1 - 2 * frame.progress);
}

Texture* shownPicture(const Frame& frame) {
    return frame.progress < 0.5f ? frame.oldPicture : frame.newPicture;
}

Rect scaledAboutCenter(Rect rect, float across, float up) {
    const Size size(rect.width * across, rect.height * up);
    return {rect.center() - size.center(), size};
}

// A captured picture's texture coordinates are its places in the unit square.
void drawPart(const Frame& frame, Texture* picture, Rect part = kWhole, Point shift = {}, Color tint = kWhite) {
    // The part is both the place and the texture coordinates, so a smaller part is a window on the
    // picture and does not shrink it.
    frame.renderer.drawRect({picture}, frame.toWorld, {part.origin() + shift, part.size()}, part, tint);
}

std::vector<Rect> tiles(int columns = kColumns, int rows = kRows) {
    std::vector<Rect> all;
    const Size size(1.0f / columns, 1.0f / rows);
    all.reserve(columns * rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            all.emplace_back(Point(column * size.width, row * size.height), size);
    }
    return all;
}

// Draws a part with each corner where `place` puts it.
void drawWarped(const Frame& frame, Texture* picture, Rect part, const auto& place, Color tint = kWhite) {
    // The texture coordinates stay those of the unmoved corner, so the picture stretches with the
    // shape.
    const auto vertex = [&](float x, float y) { return Vertex{frame.toWorld.apply(place(Point(x, y))), {x, y}, tint}; };
    frame.renderer.drawQuad({picture}, {vertex(part.x, part.y), vertex(part.right(), part.y),
                                        vertex(part.right(), part.top()), vertex(part.x, part.top())});
}

// Shrinks and hops out to the right; the new scene hops in from the left and grows.
void jumpZoom(const Frame& frame, Point) {
    // Above 1 this sets the scale, below 1 the distance. At progress 0.125 it is 1.5: scale 0.75,
    // no shift. At 0.375 it is 0.5: half size, shifted by 0.5 and on its way out.
    const float presence = 2 * farFromHalf(frame);
    const float scale = std::max(0.5f, presence / 2);
    const float away = std::max(0.0f, 1 - presence);
    // The absolute sine makes two hops, each a quarter of the screen high.
    const Point shift(frame.progress < 0.5f ? away : -away, std::abs(std::sin(2 * kPi * away)) / 4);
    drawWarped(frame, shownPicture(frame), kWhole, [&](Point p) { return kMiddle + (p - kMiddle) * scale + shift; });
}

void rotateZoom(const Frame& frame, Point) {
    const float scale = farFromHalf(frame);
    // Two full turns up to the middle, where the scale is 0, and two after it, so the new scene
    // ends upright.
    const float angle = -8 * kPi * frame.progress;
    const Point axis = Point(std::cos(angle), std::sin(angle)) * scale;
    // Turned in points, or the picture would shear.
    const Point center = frame.toWorld.apply(kMiddle);
    const Affine turn =
        Affine{axis.x, axis.y, -axis.y, axis.x, center.x, center.y} * Affine{.tx = -center.x, .ty = -center.y};
    frame.renderer.drawRect({shownPicture(frame)}, turn * frame.toWorld, kWhole, kWhole, kWhite);
}

void growNew(const Frame& frame, Point) {
    drawPart(frame, frame.oldPicture);
    drawPart(frame, frame.newPicture, scaledAboutCenter(kWhole, frame.progress, frame.progress));
}

void shrinkOld(const Frame& frame, Point) {
    drawPart(frame, frame.newPicture);
    drawPart(frame, frame.oldPicture, scaledAboutCenter(kWhole, 1 - frame.progress, 1 - frame.progress));
}

void wipe(const Frame& frame, Point way) {
    const float shown = frame.progress;
    drawPart(frame, frame.oldPicture);
    // Any way but kRight grows the strip down from the top edge: at 0.25 it is Rect(0, 0.75, 1,
    // 0.25).
    drawPart(frame, frame.newPicture, way == kRight ? Rect(0, 0, shown, 1) : Rect(0, 1 - shown, 1, shown));
}

// `way` is where the hand goes from twelve o'clock.
void sweep(const Frame& frame, Point way) {
    drawPart(frame, frame.oldPicture);
    const auto vertex = [&](Point p) { return Vertex{frame.toWorld.apply(p), p, kWhite}; };
    const std::vector<Point> rim = sweptRim(kWhole, kMiddle, frame.progress, way == kRight);
    for (std::size_t i = 1; i < rim.size(); ++i) {
        // One triangle of a fan round the middle; its last corner is given twice to fill the quad.
        frame.renderer.drawQuad({frame.newPicture},
                                {vertex(kMiddle), vertex(rim[i - 1]), vertex(rim[i]), vertex(rim[i])});
    }
}

// The share must lie within 0 and 1, or the cast would wrap it round.
std::uint8_t toByte(float share) {
    return static_cast<std::uint8_t>(std::lround(255 * share));
}

void crossFade(const Frame& frame, Point) {
    drawPart(frame, frame.oldPicture);
    // The old picture stays at full strength below; fading both would let the background through
    // half way.
    drawPart(frame, frame.newPicture, kWhole, {}, premultiplied(kWhite, toByte(frame.progress)));
}

template <std::uint8_t Grey>
void fadeThrough(const Frame& frame, Point) {
    drawPart(frame, shownPicture(frame));
    frame.renderer.fillRect(frame.toWorld, kWhole, {Grey, Grey, Grey, toByte(1 - farFromHalf(frame))});
}

// A wave of shrinking tiles; along an axis that it does not travel, they keep their size.
void fadeTiles(const Frame& frame, Point way) {
    constexpr float kWaveWidth = 0.35f;
    drawPart(frame, frame.newPicture);
    for (const Rect tile : tiles()) {
        // Dividing by the squared length keeps diagonals within 0 and 1 too: the far corner gives
        // 0.5 + (0.5 + 0.5) / 2 = 1.
        const float along = 0.5f + dot(tile.center() - kMiddle, way) / dot(way, way);
        // The wave travels its own width further than the screen, so the last tiles are gone by
        // progress 1. A tile at 0.5 starts to shrink at 0.5 / 1.35, about 0.37, and is gone at
        // about 0.63.
        const float left = std::clamp(1 - (frame.progress * (1 + kWaveWidth) - along) / kWaveWidth, 0.0f, 1.0f);
        drawPart(frame, frame.oldPicture, scaledAboutCenter(tile, way.x == 0 ? 1 : left, left));
    }
}

void turnOffTiles(const Frame& frame, Point) {
    drawPart(frame, frame.newPicture);
    const std::vector<Rect> all = tiles();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // A scrambled order that leaves the game's random numbers alone.
        constexpr std::size_t kTurns = 389;
        // Stays below 1, so no old tile is left at progress 1. Tile 1 gets 98 / 389 and goes at
        // about 0.25, tile 2 gets 202 / 389 and goes at about 0.52.
        const float turn = static_cast<float>((i * i * i + 97 * i) % kTurns) / kTurns;
        if (turn >= frame.progress) drawPart(frame, frame.oldPicture, all[i]);
    }
}

// Three bands leave in opposite ways, and come back with the new scene.
void split(const Frame& frame, Point way) {
    // A whole screen at the middle, so the bands are out of sight when the picture changes.
    Point shift = way * smooth(1 - farFromHalf(frame));
    for (const Rect band : way.x == 0 ? tiles(3, 1) : tiles(1, 3)) {
        drawPart(frame, shownPicture(frame), band, shift);
        shift = -shift;
    }
}

// A card seen in perspective, whose near edge travels along `way`.
template <bool Zooms>
void flip(const Frame& frame, Point way) {
    constexpr float kEyeDistance = 2;
    // Rises to a quarter turn, when the card is edge on, then goes on from minus a quarter turn to
    // 0. Turning further instead would show the new picture mirrored.
    const float angle = kPi * (frame.progress < 0.5f ? frame.progress : frame.progress - 1);
    const float zoom = Zooms ? 0.5f + farFromHalf(frame) / 2 : 1;
    const Point across = way.normalized();
    const auto place = [&](Point p) {
        const float reach = dot(p - kMiddle, across);
        const Point turned = p - kMiddle + across * (reach * (std::cos(angle) - 1));
        // The depth is reach * sin(angle). Without zoom, at progress 0.25, the edge at reach 0.5
        // lands 0.30 from the middle and the one at -0.5 lands 0.43 from it. A reach is at most
        // 0.71, half the diagonal, so the divisor stays positive.
        return kMiddle + turned * (zoom * kEyeDistance / (kEyeDistance + reach * std::sin(angle)));
    };
    // Small tiles approximate the perspective inside the card, which one quad with flat corners
    // would not show.
    for (const Rect tile : tiles()) drawWarped(frame, shownPicture(frame), tile, place);
}

// The page rolls over a slanted cylinder: the old one away to the left, or the new one back from there.
void turnPage(const Frame& frame, Point way) {
    constexpr float kRadius = 0.09f;
    // Of length 1, so that dot products with it are distances.
    constexpr Point kOutward{0.96f, -0.28f};
    const bool forward = way == kLeft;
    const float first = dot({1, 0}, kOutward);
    // The roll bulges one radius beyond the fold, so the fold must pass the top left corner by
    // that much to clear the screen: it runs from 0.96 to -0.28 - 0.09 = -0.37.
    const float last = dot({0, 1}, kOutward) - kRadius;
    const float fold = std::lerp(first, last, forward ? frame.progress : 1 - frame.progress);
    const auto rolled = [&](Point p) { return std::max(0.0f, dot(p, kOutward) - fold); };
    const auto place = [&](Point p) {
        const float length = rolled(p);
        // Up to half the circumference, about 0.28, the paper follows the cylinder; the rest lies
        // flat, back over the page. A length of 0.5 ends 0.22 behind the fold.
        const float out = length < kPi * kRadius ? kRadius * std::sin(length / kRadius) : kPi * kRadius - length;
        return p + kOutward * (out - length);
    };

    drawPart(frame, forward ? frame.newPicture : frame.oldPicture);
    std::vector<Rect> page = tiles(3 * kColumns, 2 * kRows);
    if (Director::instance()->isDepthTestOn()) {
        // Draws the tiles with the most paper rolled last; the flat ones, equal at 0, keep their
        // row order.
        std::ranges::stable_sort(page, {}, [&](Rect tile) { return rolled(tile.center()); });
    }
    for (const Rect tile : page) {
        const std::uint8_t light = toByte(1 - 0.4f * std::min(1.0f, rolled(tile.center()) / (2 * kRadius)));
        drawWarped(frame, forward ? frame.oldPicture : frame.newPicture, tile, place, {light, light, light});
    }
}

template <bool PushesOld>
void enterFrom(const Frame& frame, Point side) {
    const float come = smooth(frame.progress);
    // When the old scene is pushed, both move by the same eased amount and their edges stay
    // joined: at 0.25 they are shifted by -0.25 and 0.75 along `side`.
    drawPart(frame, frame.oldPicture, kWhole, PushesOld ? -side * come : Point());
    drawPart(frame, frame.newPicture, kWhole, side * (1 - come));
}

struct Effect {
    TransitionKind kind;
    void (*draw)(const Frame&, Point);
    // The way of travel or the side the new scene comes from, as `draw` takes it. Rows whose
    // function ignores it leave it out; fadeTiles and flip divide by its length, so theirs must
    // not be zero.
    Point direction;
};

using enum TransitionKind;

constexpr Effect kEffects[] = {
    {JumpZoom, jumpZoom},
    {ProgressInOut, growNew},
    {ProgressOutIn, shrinkOld},
    {CrossFade, crossFade},
    {PageTurnForward, turnPage, kLeft},
    {PageTurnBackward, turnPage, kRight},
    {FadeTilesTopRight, fadeTiles, kUp + kRight},
    {FadeTilesBottomLeft, fadeTiles, kDown + kLeft},
    {FadeUp, fadeTiles, kUp},
    {FadeDown, fadeTiles, kDown},
    {SplitRows, split, kLeft},
    {SplitColumns, split, kDown},
    {Fade, fadeThrough<0>},
    {FadeWhite, fadeThrough<255>},
    {FlipFromLeft, flip<false>, kRight},
    {FlipFromRight, flip<false>, kLeft},
    {FlipUp, flip<false>, kUp},
    {FlipDown, flip<false>, kDown},
    {FlipDiagonalFromLeft, flip<false>, kRight + kUp},
    {FlipDiagonalFromRight, flip<false>, kLeft + kDown},
    {ZoomFlipFromLeft, flip<true>, kRight},
    {ZoomFlipFromRight, flip<true>, kLeft},
    {ZoomFlipUp, flip<true>, kUp},
    {ZoomFlipDown, flip<true>, kDown},
    {ZoomFlipDiagonalFromLeft, flip<true>, kRight + kUp},
    {ZoomFlipDiagonalFromRight, flip<true>, kLeft + kDown},
    {RotateZoom, rotateZoom},
    {RadialCounterClockwise, sweep, kLeft},
    {RadialClockwise, sweep, kRight},
    {ProgressHorizontal, wipe, kRight},
    {ProgressVertical, wipe, kDown},
    {TurnOffTiles, turnOffTiles},
    {MoveInFromLeft, enterFrom<false>, kLeft},
    {MoveInFromRight, enterFrom<false>, kRight},
    {MoveInFromTop, enterFrom<false>, kUp},
    {MoveInFromBottom, enterFrom<false>, kDown},
    {SlideInFromLeft, enterFrom<true>, kLeft},
    {SlideInFromRight, enterFrom<true>, kRight},
    {SlideInFromTop, enterFrom<true>, kUp},
    {SlideInFromBottom, enterFrom<true>, kDown},
};
static_assert(std::size(kEffects) == static_cast<std::size_t>(Count));

}  // namespace

void drawTransition(TransitionKind kind, const TransitionFrame& frame) {
    const Effect* effect = std::ranges::find(kEffects, kind, &Effect::kind);
    // A kind without a row draws nothing, not even the old picture.
    if (effect != std::end(kEffects)) effect->draw(frame, effect->direction);
}

}  // namespace tide7

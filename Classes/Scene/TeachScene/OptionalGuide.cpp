/*
 * Builds a speech bubble from two tail pictures, mirrored to give eight placements, and puts a
 * label in it. The type picks a table row that fixes picture, anchor and mirroring. The text comes
 * second, because its wrap width and offset depend on that row and on the size of the picture then
 * set.
 */
#include "Scene/TeachScene/OptionalGuide.h"

#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr Pictures kBubbles{"images/Scene/OptionalGuide/"};
constexpr std::string_view kSideTail = "dialog_left.png";
constexpr std::string_view kTopTail = "dialog_up.png";

struct Shape {
    std::string_view picture;
    Point anchor;
    bool flippedX;
    bool flippedY;
    // The label's left end, from the middle of the bubble's left edge.
    Point textOffset;
};

// By `DialogType_` - 1.
constexpr Shape kShapes[] = {
    {kSideTail, {0, 0.95f}, false, false, {70, 0}},    {kSideTail, {0, 0.05f}, false, true, {70, 0}},
    {kTopTail, {0.2f, 0.9f}, false, false, {20, -20}}, {kTopTail, {0.8f, 0.9f}, true, false, {20, -20}},
    {kTopTail, {0.2f, 0.1f}, false, true, {20, 20}},   {kTopTail, {0.8f, 0.1f}, true, true, {20, 20}},
    {kSideTail, {1, 0.95f}, true, false, {20, 0}},     {kSideTail, {1, 0.05f}, true, true, {20, 0}},
};

const Shape* shapeOf(DialogType_ type) {
    // Type 1 gives row 0 and type 8 gives row 7; the 0 of a new bubble gives null.
    return type >= DialogType_LeftTop && type <= DialogType_RightBottom ? &kShapes[type - 1] : nullptr;
}

}  // namespace

void OptionalGuide::setDialogType(DialogType_ type, int variant) {
    dialogType = type;
    const Shape* shape = shapeOf(type);
    if (!shape) return;
    const bool blue = type == DialogType_BottomLeft && variant == kBlueVariant;
    setPicture(kBubbles.path(blue ? "dialog_blue_down.png" : shape->picture));
    setAnchor(shape->anchor);
    setFlippedX(shape->flippedX);
    // The blue picture is used as drawn, without the vertical flip that its row asks for.
    setFlippedY(shape->flippedY && !blue);
}

void OptionalGuide::setString(std::string_view text) {
    const Shape* shape = shapeOf(dialogType);
    // Under a top or bottom tail the text loses 40 points; beside a side tail it gets two thirds,
    // so 160 of 240.
    const float wrapWidth = shape && shape->picture == kTopTail ? width() - 40 : width() * 2 / 3;
    label = add(Label::create(text, {.size = 20, .color = kTextColor, .width = wrapWidth, .shadow = {0, -2}}))
                .anchor(0, 0.5f);
    if (shape) label->setPosition(Point(0, height() / 2) + shape->textOffset);
}

void OptionalGuide::setFontSize(float size) {
    if (label) label->setFontSize(size);
}

}  // namespace tide7

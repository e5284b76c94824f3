#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/LayoutText.h"

namespace tide7 {

class SpriteFrame;

// One read of one layout. Each step takes from a line what it understands, so that whatever is left is a fault.
class LayoutBuilder {
public:
    LayoutBuilder(const LayoutReader& reader, const std::string& path);

    // With a root kind, a file whose root is of another kind is faulty.
    Node* build(std::string_view text, std::string_view rootKind = {});
    // The root alone, bound as if the file had no node and no timeline.
    Node* buildBare(Node* root);

private:
    using Line = layouttext::Line;

    // Binds and finishes the root once every node is built.
    Node* finish(Node* root, Timelines* timelines);
    Node* buildNode(Line& line, Node* parent);
    Node* createNode(Line& line, const std::string& kind, Size parentSize);
    Node* createSprite(Line& line);
    Node* createLabel(Line& line, Size parentSize);
    Node* createParticles(Line& line);
    Node* createButton(Line& line);
    void applySettings(Line& line, Node* node, Size parentSize);

    Timeline buildTimeline(Line& line);
    void addTrack(Line& line, Timeline& timeline);

    // The setting, if the line has it and `convert` accepts it.
    template <class Convert>
    auto take(Line& line, std::string_view key, Convert convert) -> decltype(convert(key));
    std::optional<Point> takePoint(Line& line, std::string_view key, Size whole);
    std::optional<int> takeInteger(Line& line, std::string_view key);
    // Empty when the line names no further file.
    std::string takeFile(Line& line);
    SpriteFrame* takePicture(Line& line, bool required);
    void refuseLeftovers(const Line& line);
    void fail(const Line& line, std::string message);

    const LayoutReader& reader_;
    Layout layout_;
    // The first one.
    std::optional<layouttext::Fault> fault_;
};

}  // namespace tide7

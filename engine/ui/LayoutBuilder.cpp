/*
 * Turns a layout's text into a tree of nodes with timelines. The first parsed line is the root
 * with its children nested below it, and the lines after it are timelines, built later because
 * their tracks look nodes up by name. Each step removes from a line the words, settings and quoted
 * text it understands, so that refuseLeftovers can reject what remains. Errors go to fail, which
 * keeps the first; building may run on after it, but build then drops the result and returns null.
 */
#include "engine/ui/LayoutBuilder.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Label.h"
#include "engine/render/NineSlice.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"

namespace tide7 {
namespace {

using namespace layouttext;
using Property = Timeline::Property;
using Direction = ScrollView::Direction;

constexpr std::string_view kFramePrefix = "frame:";
constexpr float kDefaultFontSize = 24;
// Exact as a float and well within an int, which makes the cast in takeInteger defined.
constexpr float kLargestInteger = 1e9f;

constexpr std::pair<std::string_view, Align> kAlignments[] = {
    {"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}};
constexpr std::pair<std::string_view, Direction> kDirections[] = {
    {"horizontal", Direction::Horizontal}, {"vertical", Direction::Vertical}, {"both", Direction::Both}};
constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"move", Property::Move},       {"scale", Property::Scale}, {"rotate", Property::Rotate},
    {"opacity", Property::Opacity}, {"color", Property::Color}, {"visible", Property::Visible}};

// A converter from the table's words to its values.
template <class Value, std::size_t Count>
auto oneOf(const std::pair<std::string_view, Value> (&table)[Count]) {
    // Holds the table by reference, so the table must outlive the converter; the ones here are
    // constants of the file.
    return [&table](std::string_view word) -> std::optional<Value> {
        for (const auto& [name, value] : table) {
            if (name == word) return value;
        }
        return std::nullopt;
    };
}

std::optional<std::string> toText(std::string_view text) {
    return std::string(text);
}

bool takeFlag(Line& line, std::string_view flag) {
    // Removes every copy, so a flag given twice does no harm.
    return std::erase(line.words, flag) > 0;
}

// Empty when there is none.
std::string takeWord(Line& line) {
    if (line.words.empty()) return {};
    std::string word = std::move(line.words.front());
    line.words.erase(line.words.begin());
    return word;
}

std::optional<Timeline::Value> toKeyValue(std::string_view text, Property property) {
    if (property == Property::Color) {
        const auto color = toColor(text);
        // The products turn the channels into floats, as the braces allow no narrowing.
        if (color) return {{1.0f * color->r, 1.0f * color->g, 1.0f * color->b}};
    } else if (property == Property::Move || property == Property::Scale) {
        const auto point =
            property == Property::Move ? toPoint(text, Director::instance()->windowSize()) : toScale(text);
        if (point) return {{point->x, point->y}};
    } else if (const auto number = toNumber(text)) {
        return {{*number}};
    }
    return std::nullopt;
}

}  // namespace

LayoutBuilder::LayoutBuilder(const LayoutReader& reader, const std::string& path) : reader_(reader) {
    layout_.path_ = path;
}

// Null stands both for an absent setting and for a bad value, but only the bad value is a fault.
// Callers can therefore put value_or behind it for their default.
template <class Convert>
auto LayoutBuilder::take(Line& line, std::string_view key, Convert convert) -> decltype(convert(key)) {
    const auto setting = line.settings.find(key);
    if (setting == line.settings.end()) return std::nullopt;
    auto value = convert(setting->second);
    if (!value) fail(line, "'" + setting->second + "' is no value for " + setting->first);
    // Comes after the message, which reads the setting. A bad value is removed as well, since it
    // has been dealt with.
    line.settings.erase(setting);
    return value;
}

Node* LayoutBuilder::build(std::string_view text, std::string_view rootKind) {
    std::vector<Line> lines = parse(text, fault_);
    // If parse has already found a fault, this one is ignored. The made-up line gives the message
    // a number.
    if (lines.empty()) fail({.number = 1}, "there is no root node");
    if (!rootKind.empty() && !lines.empty() && (lines.front().words.empty() || lines.front().words.front() != rootKind))
        fail(lines.front(), "the root must be a " + std::string(rootKind));
    // buildNode returns null only after calling fail, so past the check below the root is a real
    // node.
    Node* root = fault_ ? nullptr : buildNode(lines.front(), nullptr);
    Timelines* timelines = make<Timelines>(root);
    for (std::size_t i = 1; i < lines.size() && !fault_; ++i) timelines->add(buildTimeline(lines[i]));
    if (fault_) {
        logError("%s:%d: %s", layout_.path_.c_str(), fault_->line, fault_->message.c_str());
        reportMissing("layout", layout_.path_);
        return nullptr;
    }
    return finish(root, timelines);
}

Node* LayoutBuilder::buildBare(Node* root) {
    // No line has been read, so an owner is bound to a Layout without members or buttons, and its
    // pointers stay null.
    return root ? finish(root, make<Timelines>(root)) : nullptr;
}

Node* LayoutBuilder::finish(Node* root, Timelines* timelines) {
    if (auto* owner = dynamic_cast<LayoutOwner*>(root)) {
        owner->animationManager = timelines;
        // The Layout belongs to this builder, which the reader's functions use as a temporary, so
        // the owner must take what it needs during the call.
        owner->bindLayout(layout_);
        owner->layoutLoaded();
    }
    timelines->playAutomatic();
    return root;
}

// The order matters: createNode takes the words and settings peculiar to the kind, applySettings
// the common ones, and the first word then left is the name. In `sprite hero.png hero flipX
// hidden`, the file and flipX go first, then hidden, which leaves hero.
Node* LayoutBuilder::buildNode(Line& line, Node* parent) {
    const Size parentSize = parent ? parent->size() : Director::instance()->windowSize();
    const std::string kind = takeWord(line);
    // The cast of a null parent is null too, so a button cannot be the root.
    if (kind == "button" && !dynamic_cast<Menu*>(parent)) fail(line, "a button must be the child of a menu");
    Node* node = createNode(line, kind, parentSize);
    if (!node) {
        fail(line, "no node of the kind '" + kind + "' can be made");
        return nullptr;
    }
    applySettings(line, node, parentSize);
    // A word with a dot is a file that the kind did not take; it is left for refuseLeftovers to
    // report.
    if (!line.words.empty() && line.words.front().find('.') == std::string::npos) {
        const std::string name = takeWord(line);
        // The first node keeps the name, and the fault ends the build.
        if (!layout_.members_.emplace(name, node).second) fail(line, "the name '" + name + "' is given twice");
        node->addName(name);
    }
    refuseLeftovers(line);
    if (parent) parent->addChild(node);

    auto* view = dynamic_cast<ScrollView*>(node);
    // The node has its size by now, and its children are measured against it; those of a scroll
    // view go into the container and are measured against that.
    for (Line& child : line.children) buildNode(child, view ? view->container() : node);
    return node;
}

Node* LayoutBuilder::createNode(Line& line, const std::string& kind, Size parentSize) {
    if (kind == "node") return Node::create();
    if (kind == "layer") return Layer::create();
    if (kind == "color") return ColorLayer::create(kBlack);
    if (kind == "sprite") return createSprite(line);
    if (kind == "panel") return NineSlice::createWithFrame(takePicture(line, true));
    if (kind == "label") return createLabel(line, parentSize);
    if (kind == "particles") return createParticles(line);
    // Covers the parent unless a `size` setting follows, so buttons are placed as if they were
    // directly in the parent.
    if (kind == "menu") return place(Menu::create()).size(parentSize);
    if (kind == "button") return createButton(line);
    if (kind == "scroll") {
        // Taken here because the view needs it at creation; applySettings then finds no size left.
        const Point size = takePoint(line, "size", parentSize).value_or(Point(parentSize.width, parentSize.height));
        return ScrollView::create({size.x, size.y},
                                  take(line, "direction", oneOf(kDirections)).value_or(Direction::Both));
    }
    // Reached after the built-in kinds, so a class registered under one of their names is not used
    // here.
    const auto loader = reader_.loaders_.find(kind);
    return loader == reader_.loaders_.end() ? nullptr : loader->second();
}

Node* LayoutBuilder::createSprite(Line& line) {
    Sprite* sprite = Sprite::create();
    if (SpriteFrame* frame = takePicture(line, false)) sprite->setFrame(frame);
    sprite->setFlippedX(takeFlag(line, "flipX"));
    sprite->setFlippedY(takeFlag(line, "flipY"));
    if (takeFlag(line, "additive")) sprite->setBlend(Blend::Additive);
    return sprite;
}

Node* LayoutBuilder::createLabel(Line& line, Size parentSize) {
    const Point box = takePoint(line, "box", parentSize).value_or(Point());
    // The exchange marks the text as used; otherwise refuseLeftovers would reject it.
    return Label::create(std::exchange(line.quoted, std::nullopt).value_or(""),
                         {.size = take(line, "fontSize", toNumber).value_or(kDefaultFontSize),
                          .width = box.x,
                          .height = box.y,
                          .align = take(line, "align", oneOf(kAlignments)).value_or(Align::Center),
                          .shadow = takePoint(line, "shadow", {}).value_or(Point()),
                          .strokeWidth = take(line, "stroke", toNumber).value_or(0),
                          .strokeColor = take(line, "strokeColor", toColor).value_or(kBlack)});
}

Node* LayoutBuilder::createParticles(Line& line) {
    const std::string file = takeFile(line);
    // Naming no file is a fault of the layout itself and costs the whole of it, unlike a file that
    // does not load.
    if (file.empty()) fail(line, "a plist is needed");
    // Like an absent picture, an absent or damaged effect is reported and does not cost the whole screen: in its
    // place is one that emits nothing, so that the screen still finds a particle system of that name.
    ParticleSystem* particles = file.empty() ? nullptr : ParticleSystem::create(file);
    return particles ? particles : ParticleSystem::create(ParticleSettings{});
}

Node* LayoutBuilder::createButton(Line& line) {
    Node* faces[3] = {};
    for (Node*& face : faces) {
        // Each pass takes the first file still on the line, so the order of the files decides the
        // face; with two files the third face stays null.
        if (SpriteFrame* frame = takePicture(line, false)) face = Sprite::createWithFrame(frame);
    }
    MenuItem* item = MenuItem::create(faces[0], faces[1], faces[2], nullptr);
    item->setEnabled(!takeFlag(line, "disabled"));
    if (const auto callback = take(line, "calls", toText)) {
        item->addName(*callback);
        // Kept apart from the members: a callback name may repeat, and a track cannot refer to it.
        layout_.buttons_.emplace_back(*callback, item);
    }
    return item;
}

void LayoutBuilder::applySettings(Line& line, Node* node, Size parentSize) {
    if (const auto size = takePoint(line, "size", parentSize)) node->setSize({size->x, size->y});
    if (const auto position = takePoint(line, "at", parentSize)) node->setPosition(*position);
    if (const auto anchor = takePoint(line, "anchor", {1, 1}))
        place(node).anchor(anchor->x, anchor->y)->setPlacedByCorner(false);
    if (const auto scale = take(line, "scale", toScale)) node->setScale(scale->x, scale->y);
    if (const auto degrees = take(line, "rotate", toNumber)) node->setRotation(*degrees);
    if (const auto color = take(line, "color", toColor)) node->setColor(*color);
    // Clamped rather than refused: 300 becomes 255.
    if (const auto opacity = takeInteger(line, "opacity")) node->setOpacity(std::clamp(*opacity, 0, 255));
    if (const auto z = takeInteger(line, "z")) node->setZ(*z);
    if (const auto tag = takeInteger(line, "tag")) node->setTag(*tag);
    if (takeFlag(line, "hidden")) node->setVisible(false);
    if (auto* layer = dynamic_cast<Layer*>(node)) {
        // On a node that is no layer the setting stays behind and becomes a fault.
        if (const auto priority = takeInteger(line, "priority")) layer->setTouchPriority(*priority);
    }
}

Timeline LayoutBuilder::buildTimeline(Line& line) {
    // The quoted name is required, even if it is empty.
    if (takeWord(line) != "timeline" || !line.quoted) fail(line, "only 'timeline \"NAME\"' may follow the root node");
    Timeline timeline{.name = std::exchange(line.quoted, std::nullopt).value_or(""),
                      .autoplay = takeFlag(line, "autoplay"),
                      .loops = takeFlag(line, "loop")};
    refuseLeftovers(line);
    for (Line& track : line.children) addTrack(track, timeline);
    return timeline;
}

void LayoutBuilder::addTrack(Line& line, Timeline& timeline) {
    const std::string name = takeWord(line);
    // Node names are complete here, so a track may refer to any named node of the layout.
    if (!layout_.find(name)) return fail(line, "no node is named '" + name + "'");
    const auto property = oneOf(kProperties)(takeWord(line));
    if (!property || line.words.empty()) return fail(line, "a property and its keys must follow the node's name");
    // Reported against the child, so that the log gives the child's line.
    if (!line.children.empty()) return fail(line.children.front(), "nothing lies below a track");

    std::vector<Timeline::Key> keys;
    // Emptying the words here keeps refuseLeftovers from rejecting the keys. `title opacity 0:0
    // 0.5:255` gives two keys, 0 at time 0 and 255 at time 0.5.
    for (const std::string& word : std::exchange(line.words, {})) {
        // An easing belongs to the key before it. One that comes first has no key, falls through
        // and is refused as a bad TIME:VALUE.
        if (const auto easing = Timeline::easingNamed(word); easing && !keys.empty()) {
            keys.back().easing = easing;
            continue;
        }
        const std::size_t colon = word.find(':');
        // Without a colon both substr calls give the whole word, which is harmless, and the test
        // below refuses it.
        const auto time = toNumber(word.substr(0, colon));
        const auto value = toKeyValue(word.substr(colon + 1), *property);
        if (colon == word.npos || !time || !value)
            return fail(line, "'" + word + "' is neither TIME:VALUE nor an easing");
        // The first key may not be below 0. Equal times pass, so a value can jump.
        if (*time < (keys.empty() ? 0 : keys.back().time)) return fail(line, "'" + word + "' goes back in time");
        keys.push_back({*time, *value});
    }
    refuseLeftovers(line);
    timeline.tracks.push_back({layout_.find(name), *property, std::move(keys)});
}

std::optional<Point> LayoutBuilder::takePoint(Line& line, std::string_view key, Size whole) {
    return take(line, key, [whole](std::string_view text) { return toPoint(text, whole); });
}

std::optional<int> LayoutBuilder::takeInteger(Line& line, std::string_view key) {
    const auto number = take(line, key, toNumber);
    if (!number) return std::nullopt;
    // Clamped first, since casting a float beyond the int range is undefined. Fractions are cut
    // towards zero: 2.7 gives 2 and -2.7 gives -2.
    return static_cast<int>(std::clamp(*number, -kLargestInteger, kLargestInteger));
}

std::string LayoutBuilder::takeFile(Line& line) {
    // The dot is what tells a file from a name or a flag, so a `frame:` word needs one too.
    const auto word = std::ranges::find_if(line.words, [](const std::string& w) { return w.find('.') != w.npos; });
    if (word == line.words.end()) return {};
    const std::string file = std::move(*word);
    line.words.erase(word);
    // The two are joined as they stand, so the root path must end in its own separator. If the
    // file is not in that folder, the bare path is used.
    return files::exists(reader_.rootPath_ + file) ? reader_.rootPath_ + file : file;
}

SpriteFrame* LayoutBuilder::takePicture(Line& line, bool required) {
    const std::string file = takeFile(line);
    if (file.empty()) {
        if (required) fail(line, "a picture is needed");
        return nullptr;
    }
    const bool inSheet = file.starts_with(kFramePrefix);
    // The sprite is made just to get at its frame, which the caller puts into a node of its own.
    return (inSheet ? Sprite::createWithFrameName(file.substr(kFramePrefix.size())) : Sprite::create(file))->frame();
}

// Runs once a line has been used up; it makes a misspelt setting a fault instead of letting it
// pass unnoticed.
void LayoutBuilder::refuseLeftovers(const Line& line) {
    if (!line.words.empty()) fail(line, "'" + line.words.front() + "' is out of place");
    if (!line.settings.empty()) fail(line, "there is no setting '" + line.settings.begin()->first + "' here");
    if (line.quoted) fail(line, "a text in quotes is out of place");
}

void LayoutBuilder::fail(const Line& line, std::string message) {
    // Later faults often follow from the first, so they do not replace it.
    if (!fault_) fault_ = {line.number, std::move(message)};
}

}  // namespace tide7

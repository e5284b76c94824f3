/*
 * Turns an element of an SVG file into a document that stands alone, and renders it with librsvg.
 * `ownSize` measures the element, `assemble` writes it through an Assembler, and `rasterise`
 * paints the resulting text onto an Image. While the Assembler writes, each link it meets is
 * renamed and queued; `writeDefinitions` then works through the queue, and what it writes can
 * queue more. A scope, which is a file with one set of parameters, ties the two sides together:
 * its suffix goes onto both the ids and the links to them.
 */
#include "tools/picture/Drawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <deque>
#include <set>

namespace tide7::assets {
namespace {

// A drawing that refers to itself with ever new parameters would open scopes without end, and this
// stops it. With the same parameters it needs no limit, since an id already written is not written
// again.
constexpr std::size_t kMostScopes = 5000;

/// Attributes that speak to the builder, and those that place a whole drawing.
const std::set<std::string_view> kBuilderAttributes = {"params", "repeat", "pivot"};
// Left out when an element is written as a `g`, because the new outermost `svg` carries the frame
// instead.
const std::set<std::string_view> kFrameAttributes = {"viewBox", "width", "height", "x", "y", "preserveAspectRatio"};

/// Runs `work`, and names the element in its faults.
template <typename Work>
auto at(SvgElement element, Work work) {
    try {
        return work();
    } catch (const SourceError& error) {
        // Nested calls each put their place in front. A fault in the defaults of a target thus
        // reads from the element that refers to it down to the target.
        throw SourceError(place(element.file->path, element.node->line) + ": " + error.what());
    }
}

std::string valueOf(SvgElement element, std::string_view attribute, const Params& params) {
    return at(element, [&] { return substitute(element.node->attribute(attribute), params); });
}

// Fills only the gaps, going from the element to the root of its file. If the element has 1 for a
// name and the root has 2, the result is 1, and a value that the caller has set beats both.
void addDefaults(SvgElement element, Params& params) {
    for (const SvgNode* node : {element.node, &element.file->root}) {
        for (const std::string& token : tokenise(node->attribute("params"))) {
            const auto setting = toSetting(token);
            if (setting && params.contains(setting->name)) continue;
            at({element.file, node}, [&] { assignSettings({&token, 1}, params); });
        }
    }
}

bool isContainer(const SvgNode& node) {
    return node.name == "svg" || node.name == "symbol";
}

/// The element whose viewBox or size frames the drawing.
SvgElement frameOf(SvgElement drawing) {
    const SvgNode& node = *drawing.node;
    // A width frames only an `svg` or a `symbol`; on a `rect` it is the shape's own. A shape
    // without a viewBox is therefore framed by the root of its file.
    const bool framed = isContainer(node) && !(node.attribute("viewBox").empty() && node.attribute("width").empty());
    return framed || !node.attribute("viewBox").empty() ? drawing : SvgElement{drawing.file, &drawing.file->root};
}

/// Writes one drawing out. A file's elements are written once for each set of parameters that they are used with,
/// and their ids carry the number of that scope, so that files never clash.
class Assembler {
public:
    Assembler(SvgLibrary& library, const std::vector<Pose>& poses) : library(library), poses(poses) {}

    std::string document(SvgElement drawing, const Params& params) {
        const SvgElement frame = frameOf(drawing);
        std::string viewBox = valueOf(frame, "viewBox", params);
        // A frame with only a size, say 64 by 48, gets the viewBox `0 0 64 48`, so that the
        // drawing still scales with the picture.
        if (viewBox.empty() && !frame.node->attribute("width").empty()) {
            viewBox = "0 0 " + valueOf(frame, "width", params) + " " + valueOf(frame, "height", params);
        }
        out = "<svg xmlns=\"http://www.w3.org/2000/svg\"";
        if (!viewBox.empty()) writeAttribute("viewBox", viewBox);
        const std::string fit = valueOf(frame, "preserveAspectRatio", params);
        if (!fit.empty()) writeAttribute("preserveAspectRatio", fit);
        out += ">";

        const Scope& scope = scopeFor(drawing.file, params);
        const SvgNode& root = drawing.file->root;
        // An element taken out of its file still inherits from the root, such as its fill, so the
        // root is opened around it as a group. The elements in between are not.
        if (drawing.node != &root) open(root, scope, params, true);
        write(*drawing.node, scope, params, isContainer(*drawing.node));
        if (drawing.node != &root) out += "</g>";
        writeDefinitions();

        // Checked only after the definitions, because an element to move may sit in one of them
        // and is not noted in `posed` until it is written.
        for (const Pose& pose : poses) {
            if (!posed.contains(pose.id)) throw SourceError("the drawing has no element '" + pose.id + "' to move");
        }
        return out + "</svg>";
    }

private:
    struct Scope {
        const SvgFile* file;
        Params params;
        std::string suffix;
    };

    struct Reference {
        std::string id;
        const Scope* scope;
        const SvgNode* target;  ///< null for an id that only substitution can yield
        SvgElement user;
    };

    // Equal parameters share a scope, and so one copy of each definition. The first scope has no
    // suffix, which leaves the ids of the drawing itself as they are; the next ones get `--1`,
    // `--2` and so on.
    const Scope& scopeFor(const SvgFile* file, const Params& params) {
        for (const Scope& scope : scopes) {
            if (scope.file == file && scope.params == params) return scope;
        }
        if (scopes.size() > kMostScopes) throw SourceError("the drawing uses itself");
        return scopes.emplace_back(Scope{file, params, scopes.empty() ? "" : "--" + std::to_string(scopes.size())});
    }

    /// Notes that `user` needs `reference`, and gives the id that it will have.
    std::string refer(const std::string& reference, const SvgNode& user, const Scope& scope, const Params& local) {
        const SvgElement target = library.find(reference, scope.file->path.parent_path(), scope.file);
        const Scope* home = &scope;
        if (target) {
            const bool isUse = user.name == "use";
            const bool sized = isUse && target.node->attribute("viewBox").find("${") != std::string::npos;
            const bool hasArguments = isUse && !user.attribute("params").empty();
            // The target needs a scope of its own only if its parameters or its file can differ
            // from the user's. Otherwise it stays in this scope, and all its users share one copy.
            if (sized || hasArguments || target.file != scope.file || !target.node->attribute("params").empty()) {
                // A `use` hands on the local parameters, with the counter of a repeat among them,
                // so each round can get a different copy. Other links, as to a gradient, get those
                // of the scope, and one copy serves all rounds.
                Params params = isUse ? local : scope.params;
                if (sized && !user.attribute("width").empty()) params["w"] = substitute(user.attribute("width"), local);
                if (sized && !user.attribute("height").empty())
                    params["h"] = substitute(user.attribute("height"), local);
                // The order sets the rank: arguments override the `w` and `h` taken from the size
                // of the `use`, and the defaults of the target fill only what is still missing.
                if (hasArguments) assignSettings(tokenise(substitute(user.attribute("params"), local)), params);
                addDefaults(target, params);
                home = &scopeFor(target.file, params);
            }
        }
        const auto hash = reference.find('#');
        if (hash == std::string::npos) throw SourceError("'" + reference + "' names no element");
        // In a scope with the suffix `--2`, a reference to `shapes.svg#glow` becomes `#glow--2`.
        // `open` adds the same suffix to the id, so the two meet.
        references.push_back({reference.substr(hash + 1) + home->suffix, home, target.node, {scope.file, &user}});
        return "#" + references.back().id;
    }

    // Renames the target within each `url(...)`, so that `url(#glow)` may become `url(#glow--1)`,
    // and leaves the rest of the text alone.
    std::string withLinks(std::string text, const SvgNode& user, const Scope& scope, const Params& params) {
        for (auto start = text.find("url("); start != std::string::npos; start = text.find("url(", start)) {
            start += 4;
            const auto length = text.find(')', start) - start;
            text.replace(start, length, refer(text.substr(start, length), user, scope, params));
        }
        return text;
    }

    void writeAttribute(const std::string& name, const std::string& value) {
        out.append(" ").append(name).append("=\"").append(escapeXml(value)).append("\"");
    }

    void applyPoses(const SvgNode& node, const Params& params, Params& attributes) {
        // The id is still the one typed in the file, as `open` adds the suffix only afterwards.
        // Poses can therefore name elements without knowing about scopes.
        const std::string id = attributes["id"];
        for (const Pose& pose : poses) {
            if (pose.id != id) continue;
            posed.insert(id);
            const std::string pivot = substitute(node.attribute("pivot"), params);
            // In SVG the rightmost transform acts first, so the element's own one is applied
            // before the pose moves the outcome.
            attributes["transform"] = trim(pose.transform(pivot) + " " + attributes["transform"]);
            // Opacities multiply: a pose of 0.5 on an element with 0.8 gives 0.4.
            if (pose.opacity < 1) attributes["opacity"] = toText(pose.opacity * numberOr(attributes, "opacity", 1));
        }
    }

    void open(const SvgNode& node, const Scope& scope, const Params& params, bool asGroup) {
        at({scope.file, &node}, [&] {
            // The attributes are gathered before any is written, since a pose may still change or
            // add a transform and an opacity.
            Params attributes;
            for (const auto& [name, typed] : node.attributes) {
                if (kBuilderAttributes.contains(name) || (asGroup && kFrameAttributes.contains(name))) continue;
                const std::string value = substitute(typed, params);
                attributes[name] =
                    name == "href" ? refer(value, node, scope, params) : withLinks(value, node, scope, params);
            }
            if (attributes.contains("id")) {
                applyPoses(node, params, attributes);
                // Noted on opening, before the children are written, and with the suffix, which is
                // the form that `writeDefinitions` looks for.
                written.insert(attributes["id"] += scope.suffix);
            }
            out.append("<").append(asGroup ? "g" : node.name);
            for (const auto& [name, value] : attributes) writeAttribute(name, value);
            out += ">";
        });
    }

    void writeOnce(const SvgNode& node, const Scope& scope, const Params& params, bool asGroup) {
        open(node, scope, params, asGroup);
        for (const SvgNode& child : node.children) {
            // Definitions are written when something refers to them, and styles once for each file.
            if (child.name != "defs" && child.name != "symbol" && child.name != "style") write(child, scope, params);
        }
        out.append("</").append(asGroup ? "g" : node.name).append(">");
    }

    void write(const SvgNode& node, const Scope& scope, const Params& params, bool asGroup = false) {
        const SvgElement element{scope.file, &node};
        // A node without a name is a piece of text. It can hold links too, as the `url(...)` in a
        // style sheet does.
        if (node.name.empty()) {
            out +=
                escapeXml(at(element, [&] { return withLinks(substitute(node.text, params), node, scope, params); }));
            return;
        }
        if (node.attribute("repeat").empty()) {
            writeOnce(node, scope, params, asGroup);
            return;
        }
        // Either a count alone, which counts in `k`, or a name and a count. `i 3` writes the
        // element with `i` as 0, 1 and 2; a count of 2.5 also gives three rounds, and zero gives
        // none.
        const auto repeat = tokenise(valueOf(element, "repeat", params));
        const double count = at(element, [&] { return toNumber(repeat.empty() ? "" : repeat.back()); });
        Params counted = params;
        for (int k = 0; k < count; ++k) {
            counted[repeat.size() > 1 ? repeat.front() : "k"] = toText(k);
            writeOnce(node, scope, counted, asGroup);
        }
    }

    void writeDefinitions() {
        out += "<defs>";
        std::set<const SvgFile*> styled;
        std::vector<Reference> unresolved;
        // References go first, and a scope's styles are written when the queue is empty. Either
        // can add references and scopes, so the loop ends only when both have run out.
        for (std::size_t nextScope = 0; nextScope < scopes.size() || !references.empty();) {
            if (references.empty()) {
                const Scope& scope = scopes[nextScope++];
                // Styles are written once for a file, with the parameters of its first scope,
                // however many scopes it has.
                if (!styled.insert(scope.file).second) continue;
                for (const SvgNode* style : scope.file->styles) write(*style, scope, scope.params);
                continue;
            }
            // Copied, because the entry is popped before it is used and writing the target adds to
            // the same queue.
            const Reference reference = references.front();
            references.pop_front();
            if (!reference.target) {
                // No element bears this id as typed, but substitution may still produce it while
                // the rest is written, so the verdict waits until the queue is empty.
                unresolved.push_back(reference);
            } else if (!written.contains(reference.id)) {
                write(*reference.target, *reference.scope, reference.scope->params);
            }
        }
        for (const Reference& reference : unresolved) {
            if (!written.contains(reference.id) && !writeComputed(reference)) {
                at(reference.user, [&] { throw SourceError("no element '" + reference.id + "'"); });
            }
        }
        out += "</defs>";
    }

    /// Writes the definitions whose ids hold a parameter, and tells whether `reference` was among them.
    bool writeComputed(const Reference& reference) {
        for (const auto& [id, node] : reference.scope->file->elements) {
            // For the id `dot${k}` the stem is `dot`, which fits a reference to `dot3`; with a
            // repeat of 5, writing it yields `dot0` to `dot4`. An id without a parameter is its
            // own stem and is skipped.
            const std::string stem = id.substr(0, id.find("${"));
            if (stem != id && reference.id.starts_with(stem)) write(*node, *reference.scope, reference.scope->params);
        }
        return written.contains(reference.id);
    }

    SvgLibrary& library;
    const std::vector<Pose>& poses;
    // A deque, because references and running calls keep the addresses of scopes while new ones
    // are added at the end. A vector would move them.
    std::deque<Scope> scopes;
    std::deque<Reference> references;
    // Holds ids with their suffix, while `posed` holds them as typed in the file.
    std::set<std::string> written;
    std::set<std::string> posed;
    std::string out;
};

}  // namespace

Extent ownSize(SvgElement drawing, Params& params, std::optional<Extent> surroundings) {
    addDefaults(drawing, params);
    // The surroundings may help to work out a width that depends on `w`, but they are not the
    // drawing's size. They go into a copy, so that `params` does not keep them.
    Params measuring = params;
    if (surroundings) {
        measuring.emplace("w", toText(surroundings->width));
        measuring.emplace("h", toText(surroundings->height));
    }
    const SvgElement frame = frameOf(drawing);
    Extent size;
    // Unless both sides are numbers, the viewBox decides: `0,0,64,48` gives 64 by 48. Failing that
    // too, the drawing takes the size of its surroundings.
    if (!parseNumber(valueOf(frame, "width", measuring), size.width) ||
        !parseNumber(valueOf(frame, "height", measuring), size.height)) {
        const auto box = tokenise(replaceAll(valueOf(frame, "viewBox", measuring), ",", " "));
        size = at(frame, [&] {
            if (box.size() == 4) return Extent{toNumber(box[2]), toNumber(box[3])};
            if (!surroundings) throw SourceError("the drawing has no size");
            return *surroundings;
        });
    }
    // `emplace` leaves a `w` or `h` that the parameters already hold, even where it differs from
    // the size returned.
    params.emplace("w", toText(size.width));
    params.emplace("h", toText(size.height));
    return size;
}

std::string assemble(SvgLibrary& library, SvgElement drawing, Params params, const std::vector<Pose>& poses) {
    // Needed for a drawing whose size was given, as `ownSize` is then not called. After `ownSize`
    // this changes nothing.
    addDefaults(drawing, params);
    return Assembler(library, poses).document(drawing, params);
}

void rasterise(const std::string& document, Image& image) {
    GError* error = nullptr;
    RsvgHandle* svg =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error);
    if (svg) {
        // The viewport covers the whole image, and librsvg fits the viewBox of the document into
        // it.
        const RsvgRectangle viewport{0, 0, static_cast<double>(image.width()), static_cast<double>(image.height())};
        rsvg_handle_render_document(svg, image.canvas().get(), &viewport, &error);
        g_object_unref(svg);
    }
    if (error) {
        // The message belongs to the error, so it is copied before the error is freed.
        const std::string message = error->message;
        g_error_free(error);
        throw SourceError(message);
    }
}

}  // namespace tide7::assets

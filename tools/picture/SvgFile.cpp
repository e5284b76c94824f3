/*
 * Reads SVG files into trees of plain nodes and finds elements in them by reference. A file is
 * parsed by libxml, copied into nodes and then indexed by id. The library loads files when a
 * reference first needs them and keeps them, so the pointers it hands out last as long as it does.
 */
#include "tools/picture/SvgFile.h"

#include <libxml/parser.h>

#include <algorithm>

namespace tide7::assets {
namespace {

std::string toString(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// Lets expressions compare with a plain `<`, which XML forbids.
std::string withEscapedExpressions(std::string text) {
    // An expression "${a<b}" becomes "${a&lt;b}", which the parser turns back into "${a<b}". No
    // line breaks are added, so line numbers still match the file.
    for (auto start = text.find("${"); start != std::string::npos; start = text.find("${", start + 1)) {
        const auto length = text.find('}', start) - start;
        text.replace(start, length, replaceAll(text.substr(start, length), "<", "&lt;"));
    }
    return text;
}

SvgNode convert(const xmlNode& element) {
    SvgNode node{.name = toString(element.name), .line = static_cast<int>(xmlGetLineNo(&element))};
    for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
        const std::string name = toString(attribute->name);
        // The prefix is part of the name when the file does not declare it, so both spellings end
        // up as "href".
        node.attributes.push_back(
            {name == "xlink:href" ? "href" : name, attribute->children ? toString(attribute->children->content) : ""});
    }
    for (const xmlNode* child = element.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            node.children.push_back(convert(*child));
        } else if (child->type != XML_COMMENT_NODE && !xmlIsBlankNode(child)) {
            // Text becomes a nameless node among the elements, which keeps their order. It takes
            // the line of its parent.
            node.children.push_back({.text = toString(child->content), .line = node.line});
        }
    }
    return node;
}

void index(const SvgNode& node, SvgFile& file) {
    // The index points into the tree itself, so the tree must be complete before this runs and
    // must not change or move afterwards.
    if (const std::string& id = node.attribute("id"); !id.empty()) file.elements.emplace(id, &node);
    if (node.name == "style") file.styles.push_back(&node);
    for (const SvgNode& child : node.children) index(child, file);
}

}  // namespace

const std::string& SvgNode::attribute(std::string_view wanted) const {
    // Static, so that the returned reference stays valid. A missing attribute and an empty one
    // look the same to the caller.
    static const std::string absent;
    const auto found = std::ranges::find(attributes, wanted, &Setting::name);
    return found == attributes.end() ? absent : found->value;
}

SvgFile::SvgFile(const fs::path& file) : path(file) {
    const std::string text = withEscapedExpressions(readFile(file));
    // The first fault is the one to mend; the rest follow from it.
    std::string fault;
    // Lesser errors, such as an undeclared prefix, still yield a document and are passed over.
    xmlSetStructuredErrorFunc(&fault, [](void* first, auto* error) {
        auto& message = *static_cast<std::string*>(first);
        if (message.empty() && error->level == XML_ERR_FATAL) {
            message = std::to_string(error->line) + ": " + trim(error->message);
        }
    });
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", XML_PARSE_NONET), xmlFreeDoc);
    // The handler holds the address of the local `fault`, so it must be gone before this
    // constructor returns.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!document) throw SourceError(file.string() + ":" + fault);
    root = convert(*xmlDocGetRootElement(document.get()));
    index(root, *this);
}

SvgLibrary::SvgLibrary(fs::path sourceFolder) : sources(std::move(sourceFolder)), kit(filesBelow(sources / "kit")) {
    std::erase_if(kit, [](const fs::path& file) { return file.extension() != ".svg"; });
}

const SvgFile* SvgLibrary::load(const fs::path& file) {
    auto found = files.find(file.native());
    if (found == files.end()) {
        // A missing file is remembered as null and not looked for again. A file that fails to
        // parse throws before anything is stored.
        found = files.emplace(file, fs::is_regular_file(file) ? std::make_unique<SvgFile>(file) : nullptr).first;
    }
    return found->second.get();
}

SvgElement SvgLibrary::find(const std::string& reference, const fs::path& folder, const SvgFile* current) {
    const auto hash = reference.find('#');
    const auto lookIn = [&](const SvgFile* file) -> SvgElement {
        if (!file) return {};
        if (hash == std::string::npos) return {file, &file->root};
        const auto found = file->elements.find(reference.substr(hash + 1));
        return {file, found == file->elements.end() ? nullptr : found->second};
    };

    // A bare "#id" means the current file first, then the kit's files in their listed order,
    // loaded one after another until one has it.
    if (hash == 0) {
        SvgElement element = lookIn(current);
        for (auto file = kit.begin(); !element && file != kit.end(); ++file) element = lookIn(load(*file));
        return element;
    }
    // A leading slash is dropped, because joining an absolute path would discard `base`.
    // Normalising the joined path lets different spellings of it share one entry in `files`.
    const fs::path name = fs::path(reference.substr(0, hash)).relative_path();
    for (const fs::path& base : {folder, sources, sources / "kit"}) {
        if (const SvgElement element = lookIn(load((base / name).lexically_normal()))) return element;
    }
    return {};
}

}  // namespace tide7::assets

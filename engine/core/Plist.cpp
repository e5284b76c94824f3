/*
 * Reads an XML property list with libxml2 into a tree of plain values, then answers lookups in it.
 * Parsing walks the elements recursively and copies their text, so the libxml2 document can be
 * freed before the tree is returned. Lookups search a value's items in file order, so the first of
 * two equal keys wins.
 */
#include "engine/core/Plist.h"

#include <libxml/parser.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace tide7 {
namespace {

std::string_view nameOf(const xmlNode* element) {
    return reinterpret_cast<const char*>(element->name);
}

std::string textOf(const xmlNode* element) {
    xmlChar* content = xmlNodeGetContent(element);
    std::string text = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return text;
}

Plist valueOf(xmlNode* element) {
    Plist value;
    const std::string_view kind = nameOf(element);
    if (kind == "dict" || kind == "array") {
        // Waits for the value that follows it: a key "width" and then an integer 5 make an item
        // with key "width" and text "5". An array has no key elements, so its members' keys stay
        // empty.
        std::string key;
        for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child)) {
            if (nameOf(child) == "key") {
                key = textOf(child);
            } else {
                value.items.push_back(valueOf(child));
                value.items.back().key = key;
            }
        }
    } else if (kind == "true" || kind == "false") {
        value.text = kind == "true" ? "1" : "0";
    } else {
        value.text = textOf(element);
    }
    return value;
}

}  // namespace

std::optional<Plist> Plist::load(std::string_view path) {
    const auto xml = files::read(path);
    auto value = xml ? parse(*xml) : std::nullopt;
    if (!value) reportMissing(xml ? "readable plist" : "plist", path);
    return value;
}

std::optional<Plist> Plist::parse(std::string_view xml) {
    xmlDoc* document = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8",
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!document) return std::nullopt;
    xmlNode* root = xmlDocGetRootElement(document);
    xmlNode* top = root && nameOf(root) == "plist" ? xmlFirstElementChild(root) : nullptr;
    auto value = top ? std::optional(valueOf(top)) : std::nullopt;
    xmlFreeDoc(document);
    return value;
}

const Plist& Plist::operator[](std::string_view name) const {
    // Static, so the reference stays valid and a chain of lookups can run on through absent names.
    static const Plist absent;
    const auto found = std::ranges::find(items, name, &Plist::key);
    return found == items.end() ? absent : *found;
}

bool Plist::has(std::string_view name) const {
    return std::ranges::find(items, name, &Plist::key) != items.end();
}

// Reading stops at the first character that does not fit, so "12px" gives 12. An empty text, " 12"
// and "+12" give `otherwise`, as do "inf" and "nan", which from_chars accepts.
float Plist::number(float otherwise) const {
    float value = 0;
    const bool read = std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
    return read && std::isfinite(value) ? value : otherwise;
}

}  // namespace tide7

/*
 * Turns route XML into records of strings and packs such records into length-prefixed binary.
 * readXML walks the groups under the root and has readRecord build one record for each child
 * element, driven by two tables that pair element names with members. toBinary walks the finished
 * map and lets a local BinaryWriteUtil collect the bytes. Field values stay text all the way, so
 * reading them as numbers is left to whoever uses the records.
 */
#include "objects/RouteConverter.h"

#include <libxml/parser.h>

#include <memory>
#include <span>
#include <utility>

namespace tide7 {
namespace {

struct Field {
    const char* element;
    std::string pathSetInfo::*member;
};

constexpr Field kRecordFields[] = {{"fishId", &pathSetInfo::fishId},   {"pathType", &pathSetInfo::pathType},
                                   {"faceTo", &pathSetInfo::faceTo},   {"fishScore", &pathSetInfo::fishScore},
                                   {"addTime", &pathSetInfo::addTime}, {"speed", &pathSetInfo::speed}};

constexpr Field kPointFields[] = {{"fromX", &pathSetInfo::fromX},
                                  {"fromY", &pathSetInfo::fromY},
                                  {"toX", &pathSetInfo::toX},
                                  {"toY", &pathSetInfo::toY},
                                  {"control1X", &pathSetInfo::control1X},
                                  {"control1Y", &pathSetInfo::control1Y},
                                  {"control2X", &pathSetInfo::control2X},
                                  {"control2Y", &pathSetInfo::control2Y}};

// Looks at direct children only, which is why the coordinates inside points need a call of their
// own. Unknown elements are passed over, a missing one leaves its member untouched, and of a
// repeated one the last wins.
void readFields(xmlNode* parent, std::span<const Field> fields, pathSetInfo& record) {
    for (xmlNode* node = xmlFirstElementChild(parent); node; node = xmlNextElementSibling(node)) {
        for (const Field& field : fields) {
            if (xmlStrEqual(node->name, BAD_CAST field.element)) {
                // libxml2 returns a copy that has to be freed, or null, which must not be assigned
                // to a string.
                xmlChar* text = xmlNodeGetContent(node);
                record.*field.member = text ? reinterpret_cast<const char*>(text) : "";
                xmlFree(text);
            }
        }
    }
}

pathSetInfo readRecord(xmlNode* element) {
    pathSetInfo record;
    readFields(element, kRecordFields, record);
    for (xmlNode* node = xmlFirstElementChild(element); node; node = xmlNextElementSibling(node)) {
        if (xmlStrEqual(node->name, BAD_CAST "points")) {
            readFields(node, kPointFields, record);
        }
    }
    return record;
}

}  // namespace

// Low byte first, and only the lower 16 bits survive: 300 is written as 2C 01.
void BinaryWriteUtil::writeShort(int value) {
    bytes += static_cast<char>(value & 0xff);
    bytes += static_cast<char>((value >> 8) & 0xff);
}

// The prefix counts bytes, not characters, and no terminator follows.
void BinaryWriteUtil::writeString(std::string_view text) {
    writeShort(static_cast<int>(text.size()));
    bytes += text;
}

std::string BinaryWriteUtil::purge() {
    return std::exchange(bytes, {});
}

bool RouteConverter::readXML(std::string_view xml, RouteMap& routes) {
    routes.clear();
    // Recovery can yield a tree from malformed XML, so a true result does not prove the document
    // well formed.
    constexpr int kOptions = XML_PARSE_RECOVER | XML_PARSE_NOBLANKS | XML_PARSE_NONET;
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8", kOptions), xmlFreeDoc);
    xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (!root) {
        return false;
    }
    for (xmlNode* group = xmlFirstElementChild(root); group; group = xmlNextElementSibling(group)) {
        if (xmlStrcasecmp(group->name, BAD_CAST "PathSet") != 0) {
            continue;
        }
        // The size is taken before the insertion, so groups get keys 0, 1, 2 in document order,
        // empty ones included.
        auto& records = routes[static_cast<int>(routes.size())];
        for (xmlNode* record = xmlFirstElementChild(group); record; record = xmlNextElementSibling(record)) {
            records.push_back(readRecord(record));
        }
    }
    return true;
}

std::string RouteConverter::toBinary(const RouteMap& routes) {
    BinaryWriteUtil out;
    out.writeShort(static_cast<int>(routes.size()));
    for (const auto& [key, records] : routes) {
        out.writeShort(key);
        out.writeShort(static_cast<int>(records.size()));
        for (const pathSetInfo& record : records) {
            for (const auto field : kRouteFileFields) {
                out.writeString(record.*field);
            }
        }
    }
    return out.purge();
}

}  // namespace tide7

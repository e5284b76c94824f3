/*
 * Loads route maps from binary or XML files and converts the second form into the first. The
 * binary form is read here field by field, while the XML form and the writing of binary data go
 * through `RouteConverter`.
 */
#include "objects/ParseXML.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "objects/RouteConverter.h"
#include "util/BinaryUtil.h"

namespace tide7 {

void ParseXML::parseBinary(const std::string& path, RouteMap& routes) {
    BinaryUtil reader(path);
    const auto cutShort = [&path] { logWarning("route file %s is cut short", path.c_str()); };
    // An empty file lacks even the count of its groups.
    int groupsLeft = reader.readShort();
    if (reader.overran()) return cutShort();
    for (; groupsLeft > 0; --groupsLeft) {
        const int key = reader.readShort();
        std::vector<pathSetInfo> group;
        // Testing for an overrun before each record stops a large count from adding records long
        // after the data has ended.
        for (int recordsLeft = reader.readShort(); recordsLeft > 0 && !reader.overran(); --recordsLeft) {
            pathSetInfo& record = group.emplace_back();
            for (const auto field : kRouteFileFields) record.*field = reader.readString();
        }
        if (reader.overran()) return cutShort();
        // A group is stored only once all its records have been read, so a cut-off group is
        // dropped whole. A count of 0 stores an empty group.
        routes.emplace(key, std::move(group));
    }
}

int ParseXML::parseXML(const std::string& path, RouteMap& routes) {
    return RouteConverter::readXML(files::read(path).value_or(""), routes) ? 1 : -1;
}

bool ParseXML::parseXML2Binary(const std::string& xmlPath, const std::string& binaryPath) {
    RouteMap routes;
    if (parseXML(xmlPath, routes) < 0) return false;
    logInfo("parseXML2Binary write path : %s", binaryPath.c_str());
    return files::write(binaryPath, RouteConverter::toBinary(routes));
}

}  // namespace tide7

#pragma once

#include <string>

#include "objects/pathSetInfo.h"

namespace tide7 {

// Reads route files, and keeps the routes that were read at loading.
class ParseXML {
public:
    // Adds to `routes`, where a group that is there already stays. A truncated file gives its whole groups.
    static void parseBinary(const std::string& path, RouteMap& routes);
    // Replaces `routes`. 1, or -1 when the document cannot be read.
    static int parseXML(const std::string& path, RouteMap& routes);
    // False when the document cannot be read or the binary file cannot be written.
    static bool parseXML2Binary(const std::string& xmlPath, const std::string& binaryPath);

    // Single fish, schools, waves, the tutorial's groups, and the fish behind the menus.
    static inline RouteMap s_pathSetInfoList;
    static inline RouteMap s_stockPathSetInfoList;
    static inline RouteMap s_wavePathSetInfoList;
    static inline RouteMap s_teachPathInfoList;
    static inline RouteMap s_homePagePathInfoList;
};

}  // namespace tide7

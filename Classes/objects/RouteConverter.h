#pragma once

#include "objects/pathSetInfo.h"

#include <string>
#include <string_view>

namespace tide7 {

/// Writes the little-endian values of a binary route file.
class BinaryWriteUtil {
public:
    void writeShort(int value);
    void writeString(std::string_view text);

    /// Ends the file and hands out its bytes.
    std::string purge();

private:
    std::string bytes;
};

/// Turns the authoring XML of routes into their binary form. Shared by the game and the asset builder, so it
/// works on bytes and leaves the files to its callers.
namespace RouteConverter {

/// Empties `routes` and fills it. False when the document or its root element cannot be read.
bool readXML(std::string_view xml, RouteMap& routes);

std::string toBinary(const RouteMap& routes);

}  // namespace RouteConverter
}  // namespace tide7

/*
 * Loads a file into memory and decodes it from a moving cursor. Each typed read goes through take,
 * the one place that advances the cursor and notices the end.
 */
#include "util/BinaryUtil.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "util/Text.h"

namespace tide7 {

void BinaryUtil::loadData(const std::string& path) {
    std::optional<std::string> bytes = files::read(path);
    if (!bytes) reportMissing("file", path);
    data = std::move(bytes).value_or("");
    cursor = 0;
    wasOverrun = false;
}

// A read that asks for too much gets nothing, not the remainder, and still moves to the end: with
// 3 bytes left, readInt gives 0 and atEnd turns true.
std::string_view BinaryUtil::take(std::size_t count) {
    const std::string_view rest = std::string_view(data).substr(cursor);
    cursor += std::min(count, rest.size());
    if (count > rest.size()) wasOverrun = true;
    return count <= rest.size() ? rest.substr(0, count) : std::string_view();
}

std::uint32_t BinaryUtil::readUnsigned(std::size_t bytes) {
    std::uint32_t value = 0;
    int shift = 0;
    for (const unsigned char byte : take(bytes)) {
        // The bytes 2C 01 give 0x2C + 0x01 * 256 = 300.
        value |= std::uint32_t{byte} << shift;
        shift += 8;
    }
    return value;
}

std::int8_t BinaryUtil::readByte() {
    return static_cast<std::int8_t>(readUnsigned(1));
}

std::int16_t BinaryUtil::readShort() {
    return static_cast<std::int16_t>(readUnsigned(2));
}

std::int32_t BinaryUtil::readInt() {
    return static_cast<std::int32_t>(readUnsigned(4));
}

std::string BinaryUtil::readString() {
    // A negative length counts as 0, so it yields an empty string and sets no overrun.
    return std::string(take(std::max<int>(readShort(), 0)));
}

float BinaryUtil::readFloat() {
    return toFloat(readString());
}

}  // namespace tide7

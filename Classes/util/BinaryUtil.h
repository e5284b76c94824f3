#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tide7 {

// Reads a whole file and hands out its little-endian integers and length-prefixed strings in order.
// Beyond the end everything reads as 0 or "".
class BinaryUtil {
public:
    explicit BinaryUtil(const std::string& path) { loadData(path); }

    void loadData(const std::string& path);

    std::int8_t readByte();
    std::int16_t readShort();
    std::int32_t readInt();
    std::string readString();
    // A number written as a string.
    float readFloat();

    bool atEnd() const { return cursor >= data.size(); }
    // Whether a read has asked for more than was left.
    bool overran() const { return wasOverrun; }

private:
    std::string_view take(std::size_t count);
    std::uint32_t readUnsigned(std::size_t bytes);

    std::string data;
    std::size_t cursor = 0;
    bool wasOverrun = false;
};

}  // namespace tide7

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tide7 {

/// Scrambles and descrambles the payload of an image package. Shared by the game and the asset builder.
class PackageCipher {
public:
    using Key = std::array<std::uint32_t, 4>;

    static constexpr std::size_t kHeaderSize = 16;
    static constexpr std::array<unsigned char, 4> kSignature = {'Q', 'Z', 'P', '!'};

    explicit PackageCipher(const Key& key);

    /// Whether `file` starts with a whole, valid header.
    static bool hasHeader(std::span<const unsigned char> file);

    /// Its own inverse. Bytes after the last whole word stay as they are.
    void apply(std::span<unsigned char> payload) const;

private:
    std::array<std::uint32_t, 1024> stream{};
};

}  // namespace tide7

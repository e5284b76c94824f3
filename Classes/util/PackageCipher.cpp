/*
 * Derives a fixed key stream from the key once, then XORs payloads with it. `apply` changes no
 * state of the cipher, so one object serves any number of payloads, each starting at the first
 * word of the stream.
 */
#include "util/PackageCipher.h"

#include <algorithm>

namespace tide7 {
namespace {

constexpr std::uint32_t kDelta = 0x9e3779b9;
// XXTEA takes 6 + 52 / n rounds; for the 1024 words of the stream the quotient is 0.
constexpr int kRounds = 6;
constexpr std::size_t kDenseWords = 512;
constexpr std::size_t kSparseStride = 64;

}  // namespace

// The key stream is a block of zeroes encrypted with XXTEA.
PackageCipher::PackageCipher(const Key& key) {
    std::uint32_t sum = 0;
    // The block is circular: the left neighbour of word 0 is the last word.
    std::uint32_t z = stream.back();
    for (int round = 0; round < kRounds; ++round) {
        sum += kDelta;
        const std::uint32_t e = (sum >> 2) & 3;
        for (std::size_t p = 0; p < stream.size(); ++p) {
            const std::uint32_t y = stream[(p + 1) % stream.size()];
            z = stream[p] += (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
        }
    }
}

bool PackageCipher::hasHeader(std::span<const unsigned char> file) {
    // The size is tested first, so the bytes read after it exist.
    return file.size() >= kHeaderSize && std::equal(kSignature.begin(), kSignature.end(), file.begin()) &&
           file[6] == 0 && file[7] == 0;
}

void PackageCipher::apply(std::span<unsigned char> payload) const {
    std::size_t next = 0;
    // The first 512 words are all masked, then one in 64. `next` counts masks, not positions: word
    // 512 takes mask 512, word 576 takes mask 513.
    for (std::size_t word = 0; word < payload.size() / 4; word += word < kDenseWords ? 1 : kSparseStride) {
        const std::uint32_t mask = stream[next++ % stream.size()];
        for (std::size_t byte = 0; byte < 4; ++byte) {
            // Lowest byte first, so the result does not depend on the machine's byte order.
            payload[word * 4 + byte] ^= static_cast<unsigned char>(mask >> (8 * byte));
        }
    }
}

}  // namespace tide7

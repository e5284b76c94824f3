/*
 * Hashes the text in one call and keeps its digest in hex.
 */
#include "util/MD5.h"

#include <md5.h>

#include <cstdint>

namespace tide7 {

MD5::MD5(std::string_view text) {
    char hex[MD5_DIGEST_STRING_LENGTH];
    hex_ = MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), hex);
}

}  // namespace tide7

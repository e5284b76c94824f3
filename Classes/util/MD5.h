#pragma once

#include <string>
#include <string_view>

namespace tide7 {

// The digest of RFC 1321, which the community server expects as a request's signature.
class MD5 {
public:
    explicit MD5(std::string_view text);

    // 32 lower-case hexadecimal digits.
    const std::string& hexdigest() const { return hex_; }

private:
    std::string hex_;
};

}  // namespace tide7

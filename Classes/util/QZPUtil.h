#pragma once

#include <optional>
#include <span>
#include <string>

#include "util/PackageCipher.h"

namespace tide7 {

class Texture;

// Opens the scrambled image packages (".qzp").
class QZPUtil {
public:
    // Written by the launch hook, before any package is opened.
    static inline PackageCipher::Key s_uEncryptedQZPKeyParts{};

    // From now on the texture cache opens packages through this class.
    static void install();

    // The cached texture of a package; null when the package is absent or damaged.
    static Texture* addQZPImage(const std::string& path);
    // The PNG file inside a package.
    static std::optional<std::string> getQZPFileData(const std::string& path);
    static void decodeEncodedQZP(std::span<unsigned char> payload);
};

}  // namespace tide7

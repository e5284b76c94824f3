#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace tide7 {

// Builds the paths of assets. A localised asset lies in its folder's "en/" for every language but Chinese.
class ResourceUtil : public Singleton<ResourceUtil> {
public:
    static constexpr const char* kErrorImage = "images/error.png";
    static constexpr const char* kErrorSound = "music/error.caf";

    // An absent picture or sound is reported, and the error asset stands in for it.
    static std::string getImagePath(std::string_view folder, std::string_view file, bool localised = false);
    static std::string getMusicPath(std::string_view folder, std::string_view file);
    // A downloaded picture. The error picture when it has not arrived or `file` is not a plain file name.
    static std::string getImageWriteablePath(std::string_view file);

    static std::string getLayoutPath(std::string_view folder, std::string_view file, bool localised = false);
    static std::string getDocPath(std::string_view folder, std::string_view file, bool localised = false);
    static std::string getPlistPath(std::string_view folder, std::string_view file, bool localised = false);
    static std::string getDataPath(std::string_view folder, std::string_view file);
    static std::string getParticlePath(std::string_view folder, std::string_view file);
};

}  // namespace tide7

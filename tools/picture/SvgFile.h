#pragma once

#include "tools/base/Statement.h"

#include <map>
#include <memory>

namespace tide7::assets {

/// An element of a drawing as it was typed, or a run of text when it has no name.
struct SvgNode {
    /// Empty when the element lacks it.
    const std::string& attribute(std::string_view wanted) const;

    std::string name;
    std::string text;
    int line = 0;
    std::vector<Setting> attributes;
    std::vector<SvgNode> children;
};

struct SvgFile {
    explicit SvgFile(const fs::path& file);

    fs::path path;
    SvgNode root;
    std::map<std::string, const SvgNode*> elements;  ///< by id
    std::vector<const SvgNode*> styles;
};

struct SvgElement {
    explicit operator bool() const { return node != nullptr; }

    const SvgFile* file = nullptr;
    const SvgNode* node = nullptr;
};

/// Reads each SVG file of the sources once, and finds the elements that references name.
class SvgLibrary {
public:
    explicit SvgLibrary(fs::path sources);

    /// Finds `file.svg`, `file.svg#id` or `#id`. Files are looked for in `folder`, among the sources and in the kit;
    /// a bare id in `current` and in the kit.
    SvgElement find(const std::string& reference, const fs::path& folder, const SvgFile* current);

private:
    const SvgFile* load(const fs::path& file);

    fs::path sources;
    std::vector<fs::path> kit;
    std::map<std::string, std::unique_ptr<SvgFile>> files;  ///< null for a file that does not exist
};

}  // namespace tide7::assets

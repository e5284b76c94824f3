#pragma once

#include "tools/picture/Layer.h"
#include "tools/picture/SvgFile.h"

namespace tide7::assets {

/// Where a line's names are looked up: its manifest's folder and the file of the last `from`.
struct Origin {
    fs::path folder;
    const SvgFile* from = nullptr;
};

/// The defines and word styles that a manifest knows.
struct Vocabulary {
    struct Define {
        std::vector<std::string> tokens;
        Origin origin;
    };

    void addStyle(const std::string& name, Tokens tokens, const Params& params);
    /// The settings of words, over those of the style that they name.
    Params wordStyle(const std::string& style, const std::vector<Setting>& settings) const;

    std::map<std::string, Define> defines;
    std::map<std::string, Params> styles;
};

/// Turns a picture's line into layers, in one language.
class Composer {
public:
    Composer(SvgLibrary& library, const Vocabulary& vocabulary, const Origin& origin);

    Layer compose(const Variant& line, const std::string& language);

    /// Whether the picture last composed has a twin in the other language.
    bool isLocalised() const { return localised && !languageChosen; }

private:
    /// What a layer inherits from those around it.
    struct Context {
        Params params;
        std::vector<Setting> movements;
        std::vector<Origin> origins;  ///< innermost first
    };

    Layer stack(Tokens tokens, Context context, std::optional<Extent> size, bool isDefine);
    Layer layer(Tokens tokens, Context context, std::optional<Extent> parent, bool fills);
    Layer words(const std::string& text, const std::vector<Setting>& settings, const Params& params);
    Layer drawing(const std::string& reference, Context context, std::optional<Extent> size,
                  std::optional<Extent> parent);
    SvgElement find(const std::string& reference, const std::vector<Origin>& origins);

    SvgLibrary& library;
    const Vocabulary& vocabulary;
    const Origin& origin;
    std::string ownName;
    bool localised = false;
    bool languageChosen = false;
};

}  // namespace tide7::assets

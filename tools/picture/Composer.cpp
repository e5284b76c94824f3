/*
 * Turns the tokens of one picture's line into a tree of layers. `compose` starts the walk, `stack`
 * reads the leading settings and splits the rest into layers, and `layer` decides what each one
 * is; a define leads back into `stack`. Parameters, movements and origins travel down in a Context
 * that is passed by value, so what one layer sets never reaches its siblings. The members
 * `localised` and `languageChosen` work the other way: they gather over the whole walk, and
 * `isLocalised` is only meaningful after it.
 */
#include "tools/picture/Composer.h"

#include "tools/picture/Drawing.h"
#include "tools/picture/Words.h"

#include <algorithm>

namespace tide7::assets {
namespace {

// The list of origins starts with one entry and gains one for each nested define, so sixteen
// levels pass and the seventeenth throws.
constexpr std::size_t kDeepestDefine = 16;

/// A setting, or a flag, which is one with the value 1.
std::optional<Setting> settingOrFlag(const std::string& token) {
    if (token == "once" || token == "wrap" || token == "localised") return Setting{token, "1"};
    return toSetting(token);
}

// A token that is not shaped like a size yields nothing, so that the caller can try to read it as
// something else. One that has the shape but comes to zero or less on either side throws.
std::optional<Extent> toSize(const std::string& text, std::optional<Extent> parent) {
    const auto sides = split(text, 'x');
    if (sides.size() != 2 || text.find_first_not_of("0123456789.x%-") != std::string::npos) return std::nullopt;
    const Extent whole = parent.value_or(Extent{});
    const Extent size{toLength(sides[0], whole.width), toLength(sides[1], whole.height)};
    if (size.width <= 0 || size.height <= 0) throw SourceError("'" + text + "' is an empty size");
    return size;
}

void setSize(Params& params, Extent size) {
    params["w"] = toText(size.width);
    params["h"] = toText(size.height);
}

// A colon in the name marks a movement. It becomes a Pose of an element in `drawing` and is kept
// apart from the settings of the layer.
bool isMovement(const Setting& setting) {
    return setting.name.find(':') != std::string::npos;
}

// The Beat of a bend needs the parameters, which `accept` does not get, so the bend is made here.
// The setting still goes on to `accept` like the others.
void applySettings(Layer& layer, const std::vector<Setting>& settings, Extent parent, const Params& params) {
    for (const Setting& setting : settings) {
        if (setting.name == "bend") layer.bend.emplace(setting.value, Beat(params));
        layer.accept(setting, parent);
    }
}

}  // namespace

void Vocabulary::addStyle(const std::string& name, Tokens tokens, const Params& params) {
    std::string base;
    std::vector<Setting> settings;
    for (const std::string& token : tokens) {
        const auto setting = settingOrFlag(substitute(token, params));
        if (!setting || (setting->name != "style" && !WordStyle::isSetting(setting->name))) {
            throw SourceError("'" + token + "' is no setting of a style");
        }
        if (setting->name == "style") base = setting->value;
        settings.push_back(*setting);
    }
    // The base must have been added before, as it is looked up at once. The right side runs before
    // `styles[name]` makes its entry, so a new style that names itself as its base is refused.
    styles[name] = wordStyle(base, settings);
}

// Copies the named style and lays the settings over it, the last of a name winning. Settings that
// are not for words are passed over here, since `layer` hands in all that it has read.
Params Vocabulary::wordStyle(const std::string& style, const std::vector<Setting>& settings) const {
    if (!style.empty() && !styles.contains(style)) throw SourceError("no style '" + style + "'");
    Params result = style.empty() ? Params() : styles.at(style);
    for (const auto& [name, value] : settings) {
        if (WordStyle::isSetting(name)) result[name] = value;
    }
    // Only the construction matters; the object is not read, and the caller gets the plain
    // parameters.
    [[maybe_unused]] const WordStyle checked(result);
    return result;
}

Composer::Composer(SvgLibrary& library, const Vocabulary& vocabulary, const Origin& origin)
    : library(library), vocabulary(vocabulary), origin(origin) {}

Layer Composer::compose(const Variant& line, const std::string& language) {
    ownName = fs::path(line.output).stem();
    localised = false;
    // A line that sets `lang` itself keeps it, as the `emplace` below does not overwrite. It then
    // looks the same in both languages, so `isLocalised` must deny a twin.
    languageChosen = line.params.contains("lang");
    Context context{.params = line.params, .origins = {origin}};
    context.params.emplace("lang", language);
    return stack(line.tokens, context, std::nullopt, false);
}

Layer Composer::stack(Tokens tokens, Context context, std::optional<Extent> size, bool isDefine) {
    Params& params = context.params;
    if (size) setSize(params, *size);
    std::vector<Setting> settings;
    for (; !tokens.empty(); tokens = tokens.subspan(1)) {
        if (auto setting = settingOrFlag(tokens.front())) {
            setting->value = substitute(setting->value, params);
            // The leading settings of a define are only defaults for its parameters: what the user
            // of the define has set stays. The same goes for its size below.
            if (!isDefine || !params.contains(setting->name)) params[setting->name] = setting->value;
            (isMovement(*setting) ? context.movements : settings).push_back(*setting);
            localised |= setting->name == "localised";
            languageChosen |= setting->name == "lang";
        } else if (const auto given = toSize(substitute(tokens.front(), params), std::nullopt)) {
            if (!size) size = given;
            setSize(params, *size);
        } else {
            break;
        }
    }

    std::vector<std::string> own;
    // With no source left, the picture is drawn from what bears its own name: for an output
    // `coin.png` that is `coin.svg` if it can be found, else the element `#coin`. `own` is
    // declared outside the block because `tokens` is only a view of it.
    if (tokens.empty()) {
        own = {find(ownName + ".svg", context.origins) ? ownName + ".svg" : "#" + ownName};
        tokens = own;
    }
    Layer result;
    for (const Tokens layerTokens : splitLayers(tokens)) {
        result.layers.push_back(layer(layerTokens, context, size, result.layers.empty()));
        // Without a given size the first layer decides. If it comes out as 64 by 48, the later
        // layers have that as their parent, and `w` and `h` say so too.
        if (!size) size = result.layers.front().size;
        setSize(params, *size);
        // Movements written ahead of the layers belong to the first one alone.
        context.movements.clear();
    }
    result.size = *size;
    applySettings(result, settings, *size, params);
    return result;
}

Layer Composer::layer(Tokens tokens, Context context, std::optional<Extent> parent, bool fills) {
    Params& params = context.params;
    // Substituted before the layer's own settings are read, so the source sees only the parameters
    // from around it, while each later token also sees those set before it.
    const std::string source = substitute(tokens.front(), params);
    std::optional<Extent> size;
    std::vector<Setting> settings;
    for (const std::string& token : tokens.subspan(1)) {
        if (token.starts_with('"')) {
            params["text"] = substitute(unquote(token), params);
        } else if (auto setting = settingOrFlag(token)) {
            params[setting->name] = setting->value = substitute(setting->value, params);
            (isMovement(*setting) ? context.movements : settings).push_back(*setting);
            localised |= setting->name == "localised";
            languageChosen |= setting->name == "lang";
        } else if (size = toSize(substitute(token, params), parent); !size) {
            throw SourceError("unexpected '" + token + "'; is a + missing?");
        }
    }
    const bool isWords = source.starts_with('"');
    // Keeps the size written on this very layer, before the parent's may take its place. Digits
    // insist on it, since the size of the whole picture is no size of a cell.
    const std::optional<Extent> cell = size;
    if (!size && (fills || isWords || source == "blank")) size = parent;

    Layer result;
    if (isWords) {
        result = words(unquote(source), settings, params);
        result.size = size ? *size : measureWords(result.content, WordStyle(result.wordStyle));
    } else if (source == "digits") {
        result = words(params["text"], settings, params);
        if (!cell || result.content.empty()) throw SourceError("digits need the size of a cell and their glyphs");
        result.kind = Layer::Kind::Digits;
        // Ten glyphs in a cell of 20 by 30 make a strip of 200 by 30.
        result.size = {cell->width * static_cast<double>(countGlyphs(result.content)), cell->height};
    } else if (source == "blank") {
        if (!size) throw SourceError("a blank needs a size");
        result.size = *size;
    } else if (const auto define = vocabulary.defines.find(source); define != vocabulary.defines.end()) {
        if (context.origins.size() > kDeepestDefine) throw SourceError("'" + source + "' uses itself");
        // The define's own origin goes first, so names within it are looked up beside it before
        // the places of its user. The movements go along and reach its first layer.
        context.origins.insert(context.origins.begin(), define->second.origin);
        result = stack(define->second.tokens, context, size, true);
    } else {
        // The `w` and `h` of the picture are not those of a drawing within it.
        for (const char* side : {"w", "h"}) {
            if (std::ranges::count(settings, side, &Setting::name) == 0 && parent) params.erase(side);
        }
        result = drawing(source, context, size, parent);
    }
    // Comes after the content is made, so settings written where a define is used are applied
    // after those that it applied itself.
    applySettings(result, settings, parent.value_or(result.size), params);
    return result;
}

Layer Composer::words(const std::string& text, const std::vector<Setting>& settings, const Params& params) {
    const auto languages = splitColumns(text);
    if (languages.size() > 2) throw SourceError("words have at most two languages");
    // Marks the picture even when only one of its layers has two texts, and whichever language is
    // being composed.
    localised |= languages.size() == 2;
    const auto style = params.find("style");
    return {.kind = Layer::Kind::Words,
            .content = params.at("lang") == "en" ? languages.back() : languages.front(),
            .wordStyle = vocabulary.wordStyle(style == params.end() ? "" : style->second, settings)};
}

Layer Composer::drawing(const std::string& reference, Context context, std::optional<Extent> size,
                        std::optional<Extent> parent) {
    const SvgElement element = find(reference, context.origins);
    if (!element) throw SourceError("no drawing or define '" + reference + "'");
    if (size) setSize(context.params, *size);
    // `ownSize` also writes defaults, `w` and `h` into the parameters, so it has to run before the
    // Beats and the drawing read them.
    const Extent extent = size ? *size : ownSize(element, context.params, parent);
    std::vector<Pose> poses;
    poses.reserve(context.movements.size());
    for (const Setting& movement : context.movements) poses.emplace_back(movement, Beat(context.params));
    return {.kind = Layer::Kind::Drawing, .size = extent, .content = assemble(library, element, context.params, poses)};
}

SvgElement Composer::find(const std::string& reference, const std::vector<Origin>& origins) {
    for (const Origin& place : origins) {
        if (const SvgElement element = library.find(reference, place.folder, place.from)) return element;
    }
    return {};
}

}  // namespace tide7::assets

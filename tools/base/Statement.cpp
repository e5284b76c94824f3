/*
 * Turns manifest text into statements, tokens and variants. `readStatements` cuts comments and
 * joins continuation lines. `expand` then copies a statement once for each item of its `{...}`
 * lists, takes the first token of a copy as the output, and repeats the copy for the numbers of a
 * range. Separators are looked for with `findOutside`, so quotes and braces protect what they
 * enclose. Lists are expanded before `${...}` is substituted, so an item may itself hold an
 * expression.
 */
#include "tools/base/Statement.h"

#include <algorithm>
#include <sstream>

namespace tide7::assets {
namespace {

constexpr auto kNone = std::string_view::npos;

/// The first of `wanted` from `start` on that lies outside quotes and braces.
std::size_t findOutside(std::string_view text, std::string_view wanted, std::size_t start = 0) {
    bool quoted = false;
    int depth = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        // The `{` of a `${` is not reported even when `{` is wanted; it only raises the depth. In
        // `${a}{b,c}` the first list is therefore found at 4.
        const bool opensExpression = c == '{' && i > 0 && text[i - 1] == '$';
        // Tested before the depth changes, so a wanted `}` is found at depth 0, while the one that
        // ends an inner `${...}` is passed over.
        if (!quoted && depth == 0 && !opensExpression && wanted.find(c) != kNone) return i;
        // A backslash hides the next character, so an escaped quote does not end the quoted text.
        if (c == '\\') ++i;
        if (c == '"') quoted = !quoted;
        if (!quoted) depth += (c == '{') - (c == '}');
    }
    return kNone;
}

std::vector<std::string> splitOutside(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    // With `<=`, a trailing separator gives a last empty piece and empty text gives one: `a,b,`
    // becomes `a`, `b` and an empty piece.
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(findOutside(text, separators, start), text.size());
        pieces.push_back(trim(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

std::string withoutComment(const std::string& line) {
    if (line.starts_with('#')) return {};
    for (auto at = findOutside(line, "#"); at != kNone; at = findOutside(line, "#", at + 1)) {
        // Past the first column, `#` needs a blank or the end of the line after it, so a colour
        // such as `#ff8800` stays in the text.
        if (at + 1 == line.size() || line[at + 1] == ' ') return line.substr(0, at);
    }
    return line;
}

struct ListedLine {
    std::string text;
    std::string item;
};

std::vector<ListedLine> expandLists(std::string_view text) {
    std::vector<ListedLine> lines(1);
    bool first = true;
    for (auto open = findOutside(text, "{"); open != kNone; open = findOutside(text, "{")) {
        const auto close = findOutside(text, "}", open + 1);
        if (close == kNone) throw SourceError("a list is not closed");
        const auto list = text.substr(open + 1, close - open - 1);
        // One `;` makes it the separator of the whole list, so that items may contain commas:
        // `{1,2;3,4}` has the items `1,2` and `3,4`.
        const auto items = splitOutside(list, findOutside(list, ";") != kNone ? ";" : ",");
        if (first) lines.resize(items.size());
        // Lists advance together and are not multiplied: `{a,b}_{1,2}` gives `a_1` and `b_2`. The
        // first list sets the length for the others.
        if (items.size() != lines.size()) throw SourceError("the lists of a line differ in length");
        for (std::size_t i = 0; i < items.size(); ++i) {
            lines[i].text.append(text.substr(0, open)).append(items[i]);
            if (first) lines[i].item = unquote(items[i]);
        }
        first = false;
        text.remove_prefix(close + 1);
    }
    for (ListedLine& line : lines) line.text += text;
    return lines;
}

/// `pattern` with its `%d` or `%03d` replaced.
std::string numbered(std::string pattern, int number) {
    const auto start = pattern.find('%');
    const auto end = pattern.find('d', start);
    if (end == kNone) throw SourceError("a range needs %d in its output");
    // The added `0` lets a plain `%d` read as width 0. With `%03d` the width is 3 and 7 becomes
    // `007`; longer numbers are not cut.
    const auto width = static_cast<std::size_t>(toNumber("0" + pattern.substr(start + 1, end - start - 1)));
    std::string digits = std::to_string(number);
    digits.insert(0, width - std::min(width, digits.size()), '0');
    return pattern.replace(start, end - start + 1, digits);
}

void addRange(const Variant& line, int first, int last, std::vector<Variant>& variants) {
    const int count = last - first + 1;
    if (count < 1) throw SourceError("a range runs backwards");
    for (int i = 0; i < count; ++i) {
        Variant& frame = variants.emplace_back(line);
        frame.params["n"] = toText(first + i);
        frame.params["i"] = toText(i);
        frame.params["count"] = toText(count);
        // `t` reaches 1 on the last frame, while `phase` stops one step short, as a loop needs.
        // Four frames have `t` 0, 0.3333, 0.6667, 1 and `phase` 0, 0.25, 0.5, 0.75.
        frame.params["t"] = toText(count > 1 ? i / (count - 1.0) : 0);
        frame.params["phase"] = toText(static_cast<double>(i) / count);
        frame.output = substitute(line.output, frame.params);
        // An output with an expression may do without `%d`; any other must have it, or `numbered`
        // throws.
        if (line.output.find("${") == kNone || frame.output.find('%') != kNone) {
            frame.output = numbered(frame.output, first + i);
        }
    }
}

}  // namespace

std::vector<Statement> readStatements(const fs::path& file) {
    std::vector<Statement> statements;
    std::istringstream in(readFile(file));
    std::size_t statementIndent = 0;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string text = trim(withoutComment(line));
        if (text.empty()) continue;
        const auto indent = line.find_first_not_of(" \t");
        // Deeper lines continue the statement above, except below a `sheet`, where they are
        // statements of their own. Those can in turn be continued by lines indented deeper still.
        if (indent > statementIndent && !statements.empty() && !statements.back().text.starts_with("sheet ")) {
            statements.back().text += " " + text;
        } else {
            statements.push_back({place(file, number), text});
            statementIndent = indent;
        }
    }
    return statements;
}

std::vector<std::string> tokenise(std::string_view text) {
    // Runs of blanks leave empty pieces, which are dropped. A quoted empty text survives, because
    // its quotes are still there.
    auto tokens = splitOutside(text, " \t");
    std::erase(tokens, "");
    return tokens;
}

std::vector<Tokens> splitLayers(Tokens tokens) {
    std::vector<Tokens> layers;
    for (auto start = tokens.begin();;) {
        const auto end = std::find(start, tokens.end(), "+");
        // Catches an empty line as well as a leading, trailing or doubled `+`. The spans returned
        // point into the caller's tokens, which must outlive them.
        if (start == end) throw SourceError("a layer is missing");
        layers.emplace_back(start, end);
        if (end == tokens.end()) return layers;
        start = end + 1;
    }
}

std::optional<Setting> toSetting(std::string_view token) {
    const auto equals = findOutside(token, "=");
    if (equals == kNone || equals == 0) return std::nullopt;
    return Setting{std::string(token.substr(0, equals)), unquote(token.substr(equals + 1))};
}

void assignSettings(Tokens tokens, Params& params) {
    for (const std::string& token : tokens) {
        const auto setting = toSetting(token);
        if (!setting) throw SourceError("'" + token + "' is not name=value");
        // Each value is substituted with the settings before it already in place, so in `a=2
        // b=${a}` the order matters.
        params[setting->name] = substitute(setting->value, params);
    }
}

std::string unquote(std::string_view token) {
    if (!token.starts_with('"')) return std::string(token);
    // The size test refuses a lone quote, which both starts and ends with one.
    if (token.size() < 2 || !token.ends_with('"')) throw SourceError("a quote is not closed");
    return std::string(token.substr(1, token.size() - 2));
}

std::vector<Variant> expand(const std::string& statement, const Params& params) {
    std::vector<Variant> variants;
    int index = 0;
    for (const ListedLine& listed : expandLists(statement)) {
        Variant line{.tokens = tokenise(listed.text), .params = params};
        if (line.tokens.empty()) throw SourceError("an output is missing");
        line.params["item"] = listed.item;
        line.params["index"] = toText(index++);
        line.output = unquote(line.tokens.front());
        line.tokens.erase(line.tokens.begin());

        const std::string range = line.tokens.empty() ? "" : line.tokens.front();
        // The first character tells a range from other tokens with two dots, such as `../x`.
        if (const auto dots = range.find(".."); dots != kNone && (isdigit(range[0]) || range[0] == '$')) {
            const auto bound = [&](const std::string& text) {
                return static_cast<int>(toNumber(substitute(text, line.params)));
            };
            line.tokens.erase(line.tokens.begin());
            // The output is passed on unsubstituted, because each frame fills it in with its own
            // `n`, `i` and `t`.
            addRange(line, bound(range.substr(0, dots)), bound(range.substr(dots + 2)), variants);
        } else {
            line.output = substitute(line.output, line.params);
            variants.push_back(std::move(line));
        }
    }
    return variants;
}

}  // namespace tide7::assets

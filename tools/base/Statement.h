#pragma once

#include "tools/base/Expression.h"
#include "tools/base/Support.h"

#include <optional>
#include <span>

namespace tide7::assets {

/// A line of a manifest with its continuation lines, without comments.
struct Statement {
    std::string where;
    std::string text;
};

std::vector<Statement> readStatements(const fs::path& file);

using Tokens = std::span<const std::string>;

/// Splits at blanks outside quotes and braces.
std::vector<std::string> tokenise(std::string_view text);

/// The runs of tokens between the `+` signs.
std::vector<Tokens> splitLayers(Tokens tokens);

struct Setting {
    std::string name;
    std::string value;
};

/// `name=value` with the value's quotes removed; nothing for any other token.
std::optional<Setting> toSetting(std::string_view token);

/// Sets a parameter for each of `tokens`, which must all be settings.
void assignSettings(Tokens tokens, Params& params);

std::string unquote(std::string_view token);

/// One of the lines that a statement's lists and range stand for.
struct Variant {
    std::string output;
    std::vector<std::string> tokens;  ///< what follows the output and its range
    Params params;
};

std::vector<Variant> expand(const std::string& statement, const Params& params);

}  // namespace tide7::assets

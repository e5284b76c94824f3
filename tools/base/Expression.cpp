/*
 * Replaces each `${expression}` in a text by its value. substitute() cuts out the expressions and
 * gives each to an Evaluator, whose methods stand for levels of precedence, from choice() as the
 * loosest to operand() as the tightest. They share `rest`, the text still to be read, and eat it
 * from the front. Values are worked out during parsing, without a tree in between. Parameters come
 * in as text and count as numbers when they parse as such.
 */
#include "tools/base/Expression.h"

#include "tools/base/Support.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace tide7::assets {
namespace {

/// A number, or a text that may spell one.
struct Value {
    Value(double number) : numeric(true), amount(number) {}
    // Keeps the spelling beside the number, so a parameter "1.50" counts as 1.5 but is written out
    // unchanged.
    Value(std::string spelling) : text(std::move(spelling)) { numeric = parseNumber(text, amount); }

    operator double() const { return numeric ? amount : toNumber(text); }
    std::string spelled() const { return numeric && text.empty() ? toText(amount) : text; }
    // Two numbers compare by amount, so "1.0" equals "1". If either is plain text, the spellings
    // must match.
    bool equals(const Value& other) const {
        return numeric && other.numeric ? amount == other.amount : spelled() == other.spelled();
    }

    bool numeric = false;
    double amount = 0;
    std::string text;
};

using Arguments = const std::vector<Value>&;

// The first argument decides whether numbers or colours are mixed. A share of 0 gives the first
// and 1 the second; shares beyond that are not clamped for numbers.
Value mix(Arguments a) {
    const double share = a[2];
    if (a[0].numeric) return std::lerp(a[0].amount, double(a[1]), share);
    const Colour from = toColour(a[0].text);
    const Colour to = toColour(a[1].text);
    const std::string mixed = toText({std::lerp(from.red, to.red, share), std::lerp(from.green, to.green, share),
                                      std::lerp(from.blue, to.blue, share), std::lerp(from.alpha, to.alpha, share)});
    // Drops the alpha of an opaque colour: "#102030ff" becomes "#102030".
    return mixed.ends_with("ff") ? mixed.substr(0, 7) : mixed;
}

// Scrambles the seed into a number from 0 up to but not including 1. The same seed gives the same
// number, so builds repeat. Seeds are rounded to thousandths: 1 and 1.0001 both become 1000. The
// upper 24 bits divided by 2^24 give the result.
Value random(Arguments a) {
    auto bits = static_cast<std::uint64_t>(std::llround(a[0] * 1000.0)) + 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<double>(bits >> 40) / (1 << 24);
}

// `arguments` is the least number accepted, not the exact one: `min`, `max` and `pick` make use of
// more.
struct Function {
    std::string_view name;
    std::size_t arguments;
    Value (*call)(Arguments);
};

// Angles in expressions are in degrees: sin(30) is 0.5.
constexpr double kDegree = std::numbers::pi / 180;
// `sqrt` takes negative input as 0, and in `clamp` the upper bound wins if the bounds cross.
// `pick` wraps its index around the choices: pick(4, a, b, c) uses 4 % 3 = 1, which is b. `min`
// and `max` compare as numbers but return the value with its own spelling.
constexpr Function kFunctions[] = {
    {"sin", 1, [](Arguments a) -> Value { return std::sin(a[0] * kDegree); }},
    {"cos", 1, [](Arguments a) -> Value { return std::cos(a[0] * kDegree); }},
    {"abs", 1, [](Arguments a) -> Value { return std::fabs(a[0]); }},
    {"floor", 1, [](Arguments a) -> Value { return std::floor(a[0]); }},
    {"sqrt", 1, [](Arguments a) -> Value { return std::sqrt(std::fmax(a[0], 0)); }},
    {"pow", 2, [](Arguments a) -> Value { return std::pow(double(a[0]), double(a[1])); }},
    {"min", 2, [](Arguments a) -> Value { return std::ranges::min(a, std::less<double>()); }},
    {"max", 2, [](Arguments a) -> Value { return std::ranges::max(a, std::less<double>()); }},
    {"clamp", 3, [](Arguments a) -> Value { return std::min<double>(std::max<double>(a[0], a[1]), a[2]); }},
    {"pick", 2, [](Arguments a) { return a[1 + static_cast<std::size_t>(std::fabs(a[0])) % (a.size() - 1)]; }},
    {"rand", 1, random},
    {"mix", 3, mix},
};

/// Evaluates one expression by recursive descent.
class Evaluator {
public:
    // Keeps a view and a reference, so the text and the parameters must outlive the evaluator.
    Evaluator(std::string_view text, const Params& params) : rest(text), params(params) {}

    Value whole() {
        Value value = choice();
        // Text left over is an error, as in "1 2". Blanks at the end are not, because the last
        // take() has removed them.
        if (!rest.empty()) throw SourceError("unexpected '" + std::string(rest) + "' in an expression");
        return value;
    }

private:
    bool take(std::string_view symbol) {
        // Blanks go even when the symbol is not found. operand() counts on that when it looks at
        // rest[0] after its failed takes.
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t\n"), rest.size()));
        const bool found = rest.starts_with(symbol);
        if (found) rest.remove_prefix(symbol.size());
        return found;
    }

    void expect(std::string_view symbol) {
        if (!take(symbol)) throw SourceError("an expression lacks '" + std::string(symbol) + "'");
    }

    std::string takeWord() {
        // The search starts at the second character, so the first is taken whatever it is, such as
        // the # of a colour. `rest` must not be empty.
        const auto end = std::find_if(rest.begin() + 1, rest.end(), [](char c) { return !isalnum(c) && c != '_'; });
        std::string word(rest.begin(), end);
        rest.remove_prefix(word.size());
        return word;
    }

    // Both branches are evaluated, so a fault in the one not chosen is still reported. A number is
    // true unless it is 0, and other text unless it is empty.
    Value choice() {
        Value condition = comparison();
        if (!take("?")) return condition;
        const Value yes = choice();
        expect(":");
        const Value no = choice();
        return (condition.numeric ? condition.amount != 0 : !condition.text.empty()) ? yes : no;
    }

    Value comparison() {
        Value left = sum();
        if (take("==")) return left.equals(sum());
        if (take("!=")) return !left.equals(sum());
        // The two-character signs must be tried before "<" and ">", which would match their first
        // half and leave the "=" behind.
        if (take("<=")) return left <= sum();
        if (take(">=")) return left >= sum();
        if (take("<")) return left < sum();
        if (take(">")) return left > sum();
        return left;
    }

    // The loop groups from the left: 10 - 3 - 2 is 5. Recursion on the right would make it 9.
    Value sum() {
        for (Value value = product();;) {
            if (take("+")) {
                value = value + product();
            } else if (take("-")) {
                value = value - product();
            } else {
                return value;
            }
        }
    }

    Value product() {
        for (Value value = operand();;) {
            if (take("*")) {
                value = value * operand();
            } else if (take("/")) {
                value = value / operand();
            } else if (take("%")) {
                // Works on fractions and keeps the sign of the left side: 5.5 % 2 is 1.5 and -1 %
                // 3 is -1.
                value = std::fmod(double(value), double(operand()));
            } else {
                return value;
            }
        }
    }

    Value operand() {
        if (take("-")) return -operand();
        if (take("(")) {
            Value value = choice();
            expect(")");
            return value;
        }
        if (take("'")) {
            // Blanks inside the quotes are kept. With no closing quote this takes all the rest,
            // and expect() then throws.
            std::string text(rest.substr(0, rest.find('\'')));
            rest.remove_prefix(text.size());
            expect("'");
            return text;
        }
        if (rest.empty()) throw SourceError("an expression ends too soon");
        if (isdigit(rest[0]) || rest[0] == '.') {
            double number = 0;
            rest = {std::from_chars(rest.begin(), rest.end(), number).ptr, rest.end()};
            return number;
        }
        const std::string name = takeWord();
        // A colour such as #ff8800 stands for itself and needs no quotes.
        if (name[0] == '#') return name;
        // A bracket after the name makes it a function, even if a parameter has the same name.
        if (take("(")) return call(name);
        const auto found = params.find(name);
        if (found == params.end()) throw SourceError("no parameter '" + name + "'");
        return found->second;
    }

    Value call(const std::string& name) {
        std::vector<Value> arguments = {choice()};
        while (take(",")) arguments.push_back(choice());
        expect(")");
        const auto* function = std::ranges::find(kFunctions, name, &Function::name);
        if (function == std::end(kFunctions)) throw SourceError("no function '" + name + "'");
        if (arguments.size() < function->arguments) throw SourceError("too few arguments for '" + name + "'");
        return function->call(arguments);
    }

    std::string_view rest;
    const Params& params;
};

}  // namespace

std::string substitute(std::string_view text, const Params& params) {
    std::string result;
    for (auto start = text.find("${"); start != std::string_view::npos; start = text.find("${")) {
        // The first closing brace ends the expression, even one inside quotes.
        const auto end = text.find('}', start);
        if (end == std::string_view::npos) throw SourceError("'${' is not closed");
        result += text.substr(0, start);
        result += Evaluator(text.substr(start + 2, end - start - 2), params).whole().spelled();
        // Goes on behind the brace, so a "${" within an inserted value is not expanded again.
        text.remove_prefix(end + 1);
    }
    return result += text;
}

double numberOr(const Params& params, std::string_view name, double fallback) {
    const auto found = params.find(name);
    return found == params.end() ? fallback : toNumber(found->second);
}

}  // namespace tide7::assets

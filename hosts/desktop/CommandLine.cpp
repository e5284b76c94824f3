/*
 * Wraps a CLI11 parser so that callers hand over callbacks and get back either nothing, to go on,
 * or an exit status. Options are registered first; parsing then checks the values and runs the
 * callbacks.
 */
#include "hosts/desktop/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>

namespace tide7 {
namespace {

constexpr int kUsageError = 2;

template <class Arguments>
std::optional<int> parseWith(CLI::App& parser, Arguments arguments) {
    try {
        parser.parse(arguments);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as an error too, with status 0. Every other parse error
        // becomes 2.
        return parser.exit(error) == 0 ? 0 : kUsageError;
    }
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : parser_(std::make_unique<CLI::App>(description, program)) {}

// Defined here because unique_ptr needs the complete CLI::App to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::option(const std::string& name, const std::string& form, const std::string& help, Take take) {
    const auto takeAll = [name, form, take = std::move(take)](const CLI::results_t& values) {
        for (const std::string& value : values) {
            // Values before the refused one have already been taken.
            if (!take(value)) throw CLI::ValidationError(name, "'" + value + "' is not a valid " + form);
        }
        return true;
    };
    // Without TakeAll, repeating the option would be an error.
    parser_->add_option(name, CLI::callback_t(takeAll), help)
        ->type_name(form)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

void CommandLine::pairOption(const std::string& name, const std::string& form, const std::string& help, TakePair take) {
    option(name, form, help + " (repeatable)", [take = std::move(take)](const std::string& value) {
        const std::size_t sign = value.find('=');
        // Splits at the first sign: "a=b=c" gives "a" and "b=c", "a=" gives an empty text, and
        // "=b" is refused.
        return sign != 0 && sign != value.npos && take(value.substr(0, sign), value.substr(sign + 1));
    });
}

void CommandLine::flag(const std::string& name, const std::string& help, std::function<void()> take) {
    parser_->add_flag_callback(name, std::move(take), help);
}

// `value` is written during the parse, so it must live until then.
void CommandLine::operand(const std::string& name, const std::string& help, std::string& value) {
    parser_->add_option(name, value, help)->type_name("")->required();
}

std::optional<int> CommandLine::parse(std::vector<std::string> arguments) {
    // The parser reads from the back.
    std::ranges::reverse(arguments);
    return parseWith(*parser_, std::move(arguments));
}

std::optional<int> CommandLine::parseText(const std::string& arguments) {
    return parseWith(*parser_, arguments);
}

}  // namespace tide7

#pragma once

#include <charconv>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}

namespace tide7 {

// The options of a program. It keeps the parser, which is slow to compile, in one file.
class CommandLine {
public:
    // False refuses the value.
    using Take = std::function<bool(const std::string& value)>;
    using TakePair = std::function<bool(const std::string& key, const std::string& text)>;

    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    // Each occurrence is taken, in order.
    void option(const std::string& name, const std::string& form, const std::string& help, Take take);
    // An option whose value is KEY=TEXT.
    void pairOption(const std::string& name, const std::string& form, const std::string& help, TakePair take);
    void flag(const std::string& name, const std::string& help, std::function<void()> take);
    void operand(const std::string& name, const std::string& help, std::string& value);

    // The exit status when the program is to stop here, having printed its help or what is wrong.
    std::optional<int> parse(std::vector<std::string> arguments);
    // Splits the text as a shell would.
    std::optional<int> parseText(const std::string& arguments);

private:
    std::unique_ptr<CLI::App> parser_;
};

// Nothing unless the whole text is a number.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace tide7

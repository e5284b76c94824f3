/*
 * Wraps a JsonCpp value in a shared pointer to constant data, so that copies and parts share one
 * document. A text or a plain value enters through holding, lookups step inwards through inner,
 * and the conversions come last. Shapes are tested before JsonCpp is asked for a member or a
 * conversion, because it throws on a wrong type; a chain of lookups over absent members thus ends
 * in null.
 */
#include "util/JsonText.h"

#include <json/json.h>

#include <algorithm>

#include "util/Text.h"

namespace tide7 {

JsonText JsonText::parse(std::string_view text) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // JsonCpp's reader recurses, so this limit bounds its use of the call stack; deeper texts
    // throw and come back as null.
    builder["stackLimit"] = 64;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    try {
        if (text.empty() || !reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return {};
    } catch (const Json::Exception&) {
        return {};  // Nested too deeply.
    }
    return holding(std::move(root));
}

JsonText::JsonText(bool value) : JsonText(holding(value)) {}
JsonText::JsonText(int value) : JsonText(holding(value)) {}
JsonText::JsonText(std::int64_t value) : JsonText(holding(static_cast<Json::Int64>(value))) {}
JsonText::JsonText(double value) : JsonText(holding(value)) {}
JsonText::JsonText(const char* text) : JsonText(holding(text)) {}
JsonText::JsonText(const std::string& text) : JsonText(holding(text)) {}

JsonText JsonText::array(const std::vector<JsonText>& items) {
    Json::Value list(Json::arrayValue);
    for (const JsonText& item : items) list.append(item.value());
    return holding(std::move(list));
}

JsonText JsonText::object(const std::vector<std::pair<std::string, JsonText>>& members) {
    Json::Value record(Json::objectValue);
    // A key given twice keeps its last value.
    for (const auto& [key, member] : members) record[key] = member.value();
    return holding(std::move(record));
}

JsonText JsonText::holding(Json::Value value) {
    JsonText json;
    json.value_ = std::make_shared<Json::Value>(std::move(value));
    return json;
}

// A default JsonText holds no pointer and stands for null.
const Json::Value& JsonText::value() const {
    return value_ ? *value_ : Json::Value::nullSingleton();
}

JsonText JsonText::inner(const Json::Value& part) const {
    JsonText json;
    // The pointer aims at the part but shares ownership of the whole document: nothing is copied,
    // and even a small part keeps the entire document alive.
    json.value_ = std::shared_ptr<const Json::Value>(value_, &part);
    return json;
}

bool JsonText::isNull() const {
    return value().isNull();
}

bool JsonText::isObject() const {
    return value().isObject();
}

bool JsonText::isArray() const {
    return value().isArray();
}

bool JsonText::has(std::string_view key) const {
    return isObject() && value().isMember(std::string(key));
}

int JsonText::size() const {
    return static_cast<int>(value().size());
}

JsonText JsonText::operator[](std::string_view key) const {
    // JsonCpp answers an absent key with its null singleton, so the result is null too.
    return isObject() ? inner(value()[std::string(key)]) : JsonText();
}

JsonText JsonText::operator[](int index) const {
    return isArray() && index >= 0 ? inner(value()[index]) : JsonText();
}

std::vector<JsonText> JsonText::items() const {
    std::vector<JsonText> list;
    if (!isArray()) return list;
    for (const Json::Value& item : value()) list.push_back(inner(item));
    return list;
}

std::vector<std::string> JsonText::keys() const {
    return isObject() ? value().getMemberNames() : std::vector<std::string>();
}

std::string JsonText::asString() const {
    // Far beyond any real bulletin, name or code. A longer text from a server would cost its label more memory
    // than a phone has.
    constexpr std::size_t kLongestText = 2000;
    return isObject() || isArray() ? std::string() : firstLetters(value().asString(), kLongestText);
}

std::string JsonText::wholeString() const {
    return value().isString() ? value().asString() : std::string();
}

int JsonText::asInt() const {
    return saturateToInt(asInt64());
}

std::int64_t JsonText::asInt64() const {
    if (value().isString()) return toInt64(value().asString());
    if (value().isInt64()) return value().asInt64();
    // Just below 2^63, about 9.22e18, since casting a double beyond the range is undefined. 1e19
    // becomes 9200000000000000000, and 3.7 loses its fraction to give 3.
    constexpr double kLimit = 9.2e18;
    return static_cast<std::int64_t>(std::clamp(asDouble(), -kLimit, kLimit));
}

double JsonText::asDouble() const {
    if (value().isString()) return toDouble(value().asString());
    return value().isNumeric() || value().isBool() ? value().asDouble() : 0;
}

// Line ends and tabs inside strings are already written as escapes, so only the layout's own are
// removed. The indenting spaces stay in the result.
std::string JsonText::compact() const {
    // Only this writer keeps a short array on one line, as saves and servers expect.
    return withoutCharacters(Json::StyledWriter().write(value()), "\n\r\t");
}

}  // namespace tide7

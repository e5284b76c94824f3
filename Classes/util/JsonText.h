#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Json {
class Value;
}

namespace tide7 {

// The game's one door to JSON. Reading never fails: whatever is absent or of the wrong shape reads as
// "", 0 or an empty list. Values are immutable and cheap to copy.
//
//     const int score = JsonText::parse(reply)["user"]["score"].asInt();
//     const std::string text = JsonText::object({{"id", 3}, {"marks", JsonText::arrayOf(marks)}}).compact();
class JsonText {
public:
    // Null for a text that is not JSON.
    static JsonText parse(std::string_view text);

    JsonText() = default;
    JsonText(bool value);
    JsonText(int value);
    JsonText(std::int64_t value);
    JsonText(double value);
    JsonText(const char* text);
    JsonText(const std::string& text);
    static JsonText array(const std::vector<JsonText>& items);
    static JsonText object(const std::vector<std::pair<std::string, JsonText>>& members);
    template <class Range>
    static JsonText arrayOf(const Range& values) {
        return array(std::vector<JsonText>(std::begin(values), std::end(values)));
    }

    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    bool has(std::string_view key) const;
    // The number of elements or members.
    int size() const;
    JsonText operator[](std::string_view key) const;
    JsonText operator[](int index) const;
    // The elements of an array.
    std::vector<JsonText> items() const;
    // The member names of an object, in byte order.
    std::vector<std::string> keys() const;

    // Numbers and their decimal texts stand for each other; numbers beyond the range stop at its end. A text
    // stops after 2000 letters.
    std::string asString() const;
    // For a text that the game wrote itself, which is kept whole however long it is.
    std::string wholeString() const;
    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    bool asBool() const { return asInt64() != 0; }

    // The form in which JSON is saved and sent: styled, then without line ends and tabs.
    std::string compact() const;

private:
    static JsonText holding(Json::Value value);
    const Json::Value& value() const;
    JsonText inner(const Json::Value& part) const;

    std::shared_ptr<const Json::Value> value_;
};

}  // namespace tide7

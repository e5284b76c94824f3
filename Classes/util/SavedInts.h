#pragma once

#include <algorithm>
#include <span>
#include <string>

#include "util/DBTools.h"
#include "util/JsonText.h"

// Short rows of numbers, each saved as one JSON array.
namespace tide7 {

// Answers the text that was saved.
inline std::string saveInts(DB_ID id, std::span<const int> values) {
    std::string text = JsonText::arrayOf(values).compact();
    DBTools::saveToDB(id, text);
    return text;
}

// Values for which the text has no element stay as they are.
inline void readInts(const std::string& text, std::span<int> values) {
    const std::vector<JsonText> items = JsonText::parse(text).items();
    for (std::size_t i = 0; i < std::min(items.size(), values.size()); ++i) values[i] = items[i].asInt();
}

}  // namespace tide7

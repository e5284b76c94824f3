#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tide7 {

// One value of an XML property list. Asking for what is not there gives an empty value.
struct Plist {
    // The name under which a dictionary holds this value.
    std::string key;
    // Strings and numbers as written; "1" and "0" for booleans.
    std::string text;
    // The members of a dictionary or an array, in file order.
    std::vector<Plist> items;

    // Nothing, and a report that names the file, when it is absent or damaged.
    static std::optional<Plist> load(std::string_view path);
    static std::optional<Plist> parse(std::string_view xml);

    const Plist& operator[](std::string_view name) const;
    bool has(std::string_view name) const;
    float number(float otherwise = 0) const;
};

}  // namespace tide7

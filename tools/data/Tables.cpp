/*
 * Turns line-based tables of particle systems and of texts in two languages into property lists.
 * `forEachLine` passes the lines on through `Plan::attempt`, so a bad line is recorded and reading
 * goes on. The values gathered in `Params` are finished XML elements, not raw text, which is why
 * `plistEntries` escapes only the keys. The outputs are handed to the plan after the lines have
 * been read.
 */
#include "tools/data/Tables.h"

#include "tools/base/Statement.h"

#include <set>

namespace tide7::assets {
namespace {

using Names = std::set<std::string>;

// These keys take no variance: `durationVariance` is refused.
const Names kPlainKeys = {"texture",    "maxParticles", "duration", "emissionRate", "spreadX",  "spreadY",
                          "autoRemove", "positionType", "additive", "mode",         "gravityX", "gravityY"};
const Names kVaryingKeys = {"life",        "angle",           "startSize", "endSize",        "startSpin",
                            "endSpin",     "startColor",      "endColor",  "speed",          "radialAccel",
                            "startRadius", "tangentialAccel", "endRadius", "rotatePerSecond"};
// Keys limited to fixed words. They must also stand in `kPlainKeys`, which is checked first.
const std::map<std::string, Names> kChoices = {{"positionType", {"free", "relative", "grouped"}},
                                               {"mode", {"gravity", "radius"}}};

/// Calls `read` with the place and the text of each line that is neither blank nor a comment.
void forEachLine(Plan& plan, const fs::path& file,
                 const std::function<void(const std::string&, const std::string&)>& read) {
    int number = 0;
    // `split` keeps blank lines, so the numbers match the file, and trims, so an indented `#` also
    // starts a comment.
    for (const std::string& line : split(readFile(file), '\n')) {
        const std::string where = place(file, ++number);
        if (!line.empty() && line[0] != '#') plan.attempt(where, [&] { read(where, line); });
    }
}

std::string plistString(const std::string& text) {
    return "<string>" + escapeXml(text) + "</string>";
}

std::string plistEntries(const Params& values) {
    std::string entries;
    for (const auto& [key, value] : values) entries += "<key>" + escapeXml(key) + "</key>" + value + "\n";
    return plistDocument(entries);
}

std::string particleValue(const std::string& key, const std::string& value) {
    // The stem decides the type, so `startColorVariance` is read as a colour, just like
    // `startColor`.
    const std::string stem = key.ends_with("Variance") ? replaceAll(key, "Variance", "") : key;
    if (!kPlainKeys.contains(key) && !kVaryingKeys.contains(stem)) throw SourceError("no key '" + key + "'");
    if (kChoices.contains(key) && !kChoices.at(key).contains(value))
        throw SourceError("no " + key + " '" + value + "'");
    // Written in the full form: `#f80` becomes `#ff8800ff`.
    if (stem.ends_with("Color")) return plistString(toText(toColour(value)));
    if (key == "texture" || kChoices.contains(key)) return plistString(value);
    // Everything else must be a number, including switches such as `additive` and `autoRemove`.
    return "<real>" + toText(toNumber(value)) + "</real>";
}

void assignParticleKeys(const std::string& line, Params& values) {
    for (const std::string& assignment : split(line, ';')) {
        if (assignment.empty()) continue;
        const auto sides = split(assignment, '=');
        if (sides.size() != 2) throw SourceError("'" + assignment + "' is not key = value");
        const auto amounts = split(sides[1], '~');
        values[sides[0]] = particleValue(sides[0], amounts[0]);
        // `life = 2 ~ 0.5` sets `life` to 2 and `lifeVariance` to 0.5. Without a `~` the variance
        // is left alone, so one copied from a base system stays in force.
        if (amounts.size() > 1) values[sides[0] + "Variance"] = particleValue(sides[0] + "Variance", amounts[1]);
    }
}

}  // namespace

void planParticles(Plan& plan, const fs::path& file, const fs::path& outputFolder) {
    struct System {
        std::string where;
        Params values;
    };
    std::map<std::string, System> systems;
    // Points into the map, whose entries stay where they are when others are added.
    System* current = nullptr;
    forEachLine(plan, file, [&](const std::string& where, std::string line) {
        // Cuts a trailing comment. The blanks on both sides keep a colour such as `#f80` in the
        // line.
        line = line.substr(0, line.find(" # "));
        if (const auto close = line.find(']'); line[0] == '[' && close != std::string::npos) {
            const auto names = split(line.substr(1, close - 1), ':');
            if (systems.contains(names[0])) throw SourceError("'" + names[0] + "' is given twice");
            current = &(systems[names[0]] = {where});
            // Without a `:` the last name is the system's own, which the line above has just
            // added, so the test passes and it copies its own empty values. With an unknown base
            // the new system is already current, so the lines below still go to it.
            if (!systems.contains(names.back())) throw SourceError("no earlier system '" + names.back() + "'");
            current->values = systems[names.back()].values;
            // Settings may follow the `]` on the same line.
            line.erase(0, close + 1);
        }
        if (!current) throw SourceError("a [name] must come first");
        assignParticleKeys(line, current->values);
    });
    for (const auto& [name, system] : systems) {
        // A leading underscore marks a system that only serves as a base for others and gets no
        // file.
        if (name.starts_with('_')) continue;
        // Adding throws when another job makes the same output; only this system is then left out.
        plan.attempt(system.where, [&] {
            plan.addBytes(system.where, outputFolder / (name + ".plist"), plistEntries(system.values));
        });
    }
}

void planTexts(Plan& plan, const std::vector<fs::path>& tables) {
    // The first table gives its name to both outputs below, so there must be one.
    if (tables.empty()) return;
    Params chinese, english, places;
    for (const fs::path& table : tables) {
        forEachLine(plan, table, [&](const std::string& where, const std::string& line) {
            const auto columns = splitColumns(line);
            if (columns.size() != 3 || columns[1].empty() || columns[2].empty()) {
                throw SourceError("a text needs a key, Chinese and English");
            }
            // Keys must be unique across all the tables. `emplace` leaves an existing entry alone
            // and returns it, which gives the earlier place for the message.
            const auto [first, isNew] = places.emplace(columns[0], where);
            if (!isNew) throw SourceError("'" + columns[0] + "' is already given at " + first->second);
            // Reached only after the checks, so both languages end up with the same keys.
            chinese[columns[0]] = plistString(columns[1]);
            english[columns[0]] = plistString(columns[2]);
        });
    }
    plan.addBytes(tables.front(), "doc/strings_cn.plist", plistEntries(chinese));
    plan.addBytes(tables.front(), "doc/strings_en.plist", plistEntries(english));
}

}  // namespace tide7::assets

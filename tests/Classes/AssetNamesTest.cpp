// Reads the game's sources, and holds every picture, sound and text that they name against the built assets.

#include <gmock/gmock.h>
#include <regex.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Plist.h"
#include "engine/render/TextLayout.h"
#include "util/Text.h"

namespace tide7 {
namespace {

using Texts = std::vector<std::string>;
using Table = std::map<std::string, std::string>;

// Each match of an extended regular expression as its groups; group 0 is the whole.
std::vector<Texts> matches(const std::string& text, const std::string& expression) {
    regex_t compiled;
    if (regcomp(&compiled, expression.c_str(), REG_EXTENDED) != 0) throw std::invalid_argument(expression);
    std::vector<Texts> found;
    // One place for each parenthesised group, and one for the whole match.
    std::vector<regmatch_t> groups(compiled.re_nsub + 1);
    // Each search goes on where the last match ended. An expression must therefore not be able to
    // match an empty text, or the loop would stay in one place forever.
    for (const char* at = text.c_str(); regexec(&compiled, at, groups.size(), groups.data(), 0) == 0;) {
        Texts& match = found.emplace_back();
        // A group that took no part has the offset -1 and becomes an empty text, which is how the
        // tests below ask whether an optional part was there.
        for (const auto [from, to] : groups) match.push_back(from < 0 ? "" : std::string(at + from, at + to));
        at += groups[0].rm_eo;
    }
    regfree(&compiled);
    return found;
}

// Relative to the folder.
Texts filesBelow(const std::string& folder) {
    Texts paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // The folder must end in a slash, or the paths would begin with one.
        if (entry.is_regular_file()) paths.push_back(entry.path().string().substr(folder.size()));
    }
    return paths;
}

// By their paths below "Classes/", without the lines that are comments.
Table sources() {
    const std::string folder = TIDE7_SOURCE_DIR "/Classes/";
    Table all;
    for (const std::string& path : filesBelow(folder)) {
        // Only lines that begin with the slashes are dropped; a comment behind code stays. The
        // line break belongs to the match, so an empty line still moves the search on.
        for (const Texts& line : matches(files::read(folder + path).value(), " *(//)?[^\n]*\n")) {
            if (line[1].empty()) all[path] += line[0];
        }
    }
    return all;
}

Texts literalsOf(const std::string& source) {
    Texts literals;
    // The first alternative consumes character literals, so that a quotation mark inside one does
    // not open a string. They yield an empty text, since group 2 takes no part. Escapes stay as
    // they are written.
    for (const Texts& match : matches(source, R"re('(\\.|[^'\\])'|"((\\.|[^"\\])*)")re")) literals.push_back(match[2]);
    return literals;
}

Table dictionary(const std::string& language) {
    Table texts;
    // A missing dictionary makes value() throw, which fails the test.
    const Plist plist = Plist::load("doc/strings_" + language + ".plist").value();
    for (const Plist& entry : plist.items) texts[entry.key] = entry.text;
    return texts;
}

// The letters of a text's printf conversions.
std::string conversionsOf(const std::string& text) {
    std::string letters;
    // A doubled percent sign is matched first and adds no letter, so "%%d" gives nothing. "%s has
    // %02d" gives "sd".
    for (const Texts& match : matches(text, "%%|%[-+0-9.]*l*([diusfg])")) letters += match[1];
    return letters;
}

// Every file, and every frame as if it were a file beside its sheet.
std::set<std::string> assets() {
    std::set<std::string> all;
    for (const std::string& path : filesBelow(files::assetFolder())) {
        all.insert(path);
        if (!path.ends_with(".plist")) continue;
        const Plist sheet = Plist::load(path).value();
        // A frame "c.png" of the sheet "images/a/b.plist" is listed as "images/a/c.png".
        for (const Plist& frame : sheet["frames"].items) all.insert(path.substr(0, path.rfind('/') + 1) + frame.key);
    }
    return all;
}

std::string inEnglish(std::string path) {
    // "Scene/a.png" becomes "Scene/en/a.png". A name without a folder gets "en/" at its front,
    // because npos + 1 is 0.
    return path.insert(path.rfind('/') + 1, "en/");
}

// The number of arguments that follow the first, in a call whose text goes on with `rest`.
int furtherArguments(std::string_view rest) {
    int commas = 0;
    int depth = 0;
    for (const char c : rest) {
        // The bracket that closes the call itself takes the depth to -1 and ends the count. In ",
        // f(a, b), c)" the comma inside f stands at depth 1 and is not counted, so the result is
        // 2.
        depth += (c == '(' || c == '{') - (c == ')' || c == '}');
        if (depth < 0) break;
        commas += c == ',' && depth == 0;
    }
    return commas;
}

TEST(AssetNames, TheDictionariesHaveTheSameKeysAndConversions) {
    const auto shapeOf = [](Table texts) {
        // Each text is reduced to what the languages must share. The order of conversions counts,
        // as "sd" and "ds" would read the arguments differently. The word "empty" sets a text that
        // is missing its words apart from one that merely has no conversions.
        for (auto& [key, text] : texts) text = text.empty() ? "empty" : conversionsOf(text);
        return texts;
    };
    EXPECT_THAT(shapeOf(dictionary("en")), testing::ContainerEq(shapeOf(dictionary("cn"))));
}

TEST(AssetNames, TheFontsHaveEveryCharacterOfTheDictionariesTheSourcesAndTheServices) {
    // Every missing character is a failure of its own, so one run shows them all.
    setMissingListener([](std::string_view what) { ADD_FAILURE() << "missing " << what; });
    // The layout itself is thrown away; making it is what looks up each character.
    const auto set = [](const std::string& text) { TextLayout::of(text, 20, 0, Align::Left); };
    for (const char* language : {"cn", "en"}) {
        for (const auto& [key, text] : dictionary(language)) set(text);
    }
    for (const auto& [path, source] : sources()) std::ranges::for_each(literalsOf(source), set);
    // The texts of the desktop's services, which the game shows as they come.
    std::ranges::for_each(literalsOf(files::read("data/services.json").value()), set);
    // The listener outlives the test unless it is taken back, and would then report into other
    // tests.
    setMissingListener(nullptr);
}

TEST(AssetNames, ATextIsGivenAsManyValuesAsItHasConversions) {
    const Table texts = dictionary("en");
    int calls = 0;
    for (const auto& [path, source] : sources()) {
        // The key must be followed by a comma or the closing bracket, so keys that are put
        // together with a plus are left to the next test.
        for (const Texts& call : matches(source, R"re(dictText\("([^"]*)"([,)]))re")) {
            // Stops the whole test at an unknown key, because at() below would throw on it.
            ASSERT_TRUE(texts.contains(call[1])) << path << ": " << call[1];
            // matches() gives texts without positions, so each place of the call is searched for
            // again.
            for (auto at = source.find(call[0]); at != source.npos; at = source.find(call[0], at + 1)) {
                // The count starts at the last character of the match, which is the comma or the
                // bracket: a call with the key alone leaves ")" and counts 0.
                EXPECT_EQ(furtherArguments(std::string_view(source).substr(at + call[0].size() - 1)),
                          std::ssize(conversionsOf(texts.at(call[1]))))
                    << path << ": " << call[1];
            }
            ++calls;
        }
    }
    // Guards against an expression that no longer matches anything, with which the test would pass
    // without checking.
    EXPECT_GT(calls, 0);
}

// Keys also stand in tables, or are completed by a number. They are known by their first word.
TEST(AssetNames, WhatLooksLikeAKeyIsInTheDictionary) {
    const Table texts = dictionary("en");
    const auto startsAKey = [&](const std::string& start) {
        // The keys are sorted, so if any key begins with this text, the first one not below it
        // does.
        const auto next = texts.lower_bound(start);
        return next != texts.end() && next->first.starts_with(start);
    };
    for (const auto& [path, source] : sources()) {
        // The groups are the key, its first word with the underscore, and a conversion at the end.
        // The closing quotation mark must follow, so literals with blanks or dots are not
        // considered.
        for (const Texts& literal : matches(source, R"re("(([a-zA-Z]+_)[a-zA-Z0-9_]*)(%[0-9]*[ds])?")re")) {
            // A literal whose first word begins no key is taken for something else.
            if (!startsAKey(literal[2])) continue;
            const std::string& key = literal[1];
            // "abc_" and "abc_%d" are starts, for which some longer key is enough. Any other
            // literal must be a key itself, or become the start of one with an underscore added.
            const bool isStart = key.ends_with('_') || !literal[3].empty();
            EXPECT_TRUE(isStart ? startsAKey(key) : texts.contains(key) || startsAKey(key + "_"))
                << path << ": " << key;
        }
    }
}

// A literal may be the end of a name, or a pattern of which at least one picture must exist.
TEST(AssetNames, EveryFileNameInTheSourcesIsAnAsset) {
    std::string listing;
    // Each path stands between a slash and a line break. A search for "/a.png" with its line break
    // then finds the whole name in any folder, but not "ba.png".
    for (const std::string& path : assets()) listing += "/" + path + "\n";
    for (const auto& [path, source] : sources()) {
        for (const Texts& literal : matches(source, R"re((\+ )?"([^" ]+\.(png|jpg|qzp|plist|bat|mp3|ogg|caf))")re")) {
            std::string name = literal[2];
            if (name.find('%') == name.npos) {
                // After a plus, or with a typical ending, the literal is only the tail of a name,
                // so it is searched for without the slash.
                const bool isEnding =
                    !literal[1].empty() || name.starts_with('_') || isOneOf(name, {"Up.png", "Down.png"});
                EXPECT_NE(listing.find((isEnding ? "" : "/") + name + "\n"), listing.npos) << path << ": " << name;
                continue;
            }
            for (const Texts& hole : matches(name, "%[0-9]*([ds])")) {
                // The pattern becomes an expression: "laser_%02d.png" turns into
                // "laser_[0-9]+.png". The holes are replaced from left to right, and no
                // replacement contains a percent sign, so find() always hits the current one.
                name.replace(name.find(hole[0]), hole[0].size(), hole[1] == "d" ? "[0-9]+" : "[a-zA-Z_0-9]*");
            }
            EXPECT_FALSE(matches(listing, "/" + name + "\n").empty()) << path << ": " << literal[2];
        }
    }
}

// Where a name follows its `Pictures`, the folder and the language are known too.
TEST(AssetNames, PicturesLieInTheFoldersInWhichTheyAreLookedFor) {
    // Brings two groups into each expression that contains it: the folder, and ", true" when the
    // pictures are localised. The group numbers below depend on this.
    const std::string kFolder = R"re(\{"([^"]*)"(, true)?\})re";
    const Table all = sources();
    const std::string sharedHeader = "widgets/Ui.h";
    std::map<std::string, Texts> shared;
    for (const Texts& match : matches(all.at(sharedHeader), "Pictures (k[A-Za-z]+)" + kFolder)) {
        // Other files name the shared folders with "art::" in front, so they are stored that way.
        shared["art::" + match[1]] = {match[2], match[3]};
    }
    int checked = 0;
    for (const auto& [path, source] : all) {
        // The file's own declarations come last, and win.
        std::string declarations;
        for (const Texts& header : matches(source, R"re(#include "([^"]*)")re")) {
            // Only headers that the file includes directly are read. The shared one is left out,
            // as its names are already known with their prefix.
            if (all.contains(header[1]) && header[1] != sharedHeader) declarations += all.at(header[1]);
        }
        std::map<std::string, Texts> folders = shared;
        for (const Texts& alias :
             matches(declarations, R"re(Pictures (k[A-Za-z]+) = (art::k[A-Za-z]+)(\.localised)?)re")) {
            // An alias takes the folder from the shared entry, but is localised only if its own
            // declaration says so. Any text in the second place means yes.
            folders[alias[1]] = {shared.at(alias[2])[0], alias[3]};
        }
        for (const Texts& match : matches(declarations + source, "Pictures (k[A-Za-z]+)" + kFolder)) {
            folders[match[1]] = {match[2], match[3]};
        }

        // Group 1 is the name or the written-out Pictures, 2 and 3 are its folder and flag, 4 is a
        // call of localised(), and 5 is the arguments up to the first bracket.
        const std::string call =
            "(art::k[A-Za-z]+|k[A-Za-z]+|Pictures" + kFolder + R"re()(\.localised\(\))?\.[a-zA-Z]+\(([^()]*))re";
        for (const Texts& use : matches(source, call)) {
            // Constants that are not Pictures have the same form of name, and are passed over.
            if (use[2].empty() && !folders.contains(use[1])) continue;
            const Texts folder = use[2].empty() ? folders[use[1]] : Texts{use[2], use[3]};
            for (const Texts& file : matches(use[5], R"re((\+ )?"([^"%]+\.(png|jpg|qzp))")re")) {
                // After a plus stands only the end of a name, and the whole is not known here.
                if (!file[1].empty()) continue;
                const std::string picture = folder[0] + file[2];
                const bool isLocalised = !folder[1].empty() || !use[4].empty();
                EXPECT_TRUE(files::exists(picture)) << path << ": " << picture;
                // A localised picture needs both files, the plain one and the one in "en/".
                EXPECT_TRUE(!isLocalised || files::exists(inEnglish(picture))) << path << ": " << inEnglish(picture);
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

// The screens' names that are put together from numbers. SeaAssetsTest.cpp has those of the sea.
TEST(AssetNames, NumberedPicturesAreComplete) {
    // Both ends are included: from(1, 3) gives 1, 2 and 3.
    const auto from = [](int first, int last) {
        std::vector<int> numbers;
        while (first <= last) numbers.push_back(first++);
        return numbers;
    };
    const auto grounds = from(0, 8);
    const auto steps = from(1, 3);
    std::vector<std::pair<std::string, std::vector<int>>> series = {
        {"Plist/head/head%03d.png", from(1, 12)},
        {"Plist/head/female_head%03d.png", from(1, 12)},
        {"Plist/taskfish/en/taskfish%03d.png", from(1, 31)},
        {"Plist/taskfish/en/taskfish%03d.png", from(102, 104)},
        {"Scene/GameScene/en/multiplyTitle_%d.png", {2, 5, 10}},
        {"Scene/GameScene/laser_%02d.png", from(1, 4)},
        {"Scene/HelpScene/en/help_%d.png", from(0, 6)},
        {"Scene/LotteryScene/item/lottery_item_%03d.png", {1, 2, 3, 4, 5, 6, 9, 10, 11}},
        {"Scene/MapScene/btn_up_%d.png", grounds},
        {"Scene/MapScene/btn_down_%d.png", grounds},
        {"Scene/MapScene/en/btn_lock_%d.png", grounds},
        {"Scene/MapScene/en/text_up_%d.png", grounds},
        {"Scene/MapScene/en/text_down_%d.png", grounds},
        {"Scene/PetScene/petBG%d.png", steps},
        {"Scene/PetScene/en/petName%d.png", {0, 1}},
        {"Scene/PetScene/petSkill1_%d.png", {1, 2}},
        {"Scene/PetScene/petSkill2_%d.png", {1, 2}},
        {"Scene/SelectScene/en/level%d.png", {5, 10, 15, 20, 30}},
        {"Scene/ShopScene/cannon/cannon%03d.png", {1, 2}},
        {"Scene/ShopScene/word/en/text_shop%02d.png", from(0, 3)},
        {"Scene/TipSelectScene/cannon/cannon_%d.png", from(6, 10)},
    };
    for (const char* pet : {"pet1", "pet2", "petgray1", "petgray2"}) {
        for (const char* pose : {"stand", "pose"}) {
            // The doubled percent sign survives this formatting as "%d", which the loop below
            // fills: "pet1_%d_stand.png" is tried with 1, 2 and 3.
            series.emplace_back(format("Scene/ShopScene/pet/%s_%%d_%s.png", pet, pose), steps);
        }
    }
    const std::set<std::string> all = assets();
    for (const auto& [pattern, numbers] : series) {
        for (const int number : numbers) {
            // With the number 1, "head%03d.png" becomes "head001.png".
            const std::string path = "images/" + formatText(pattern, number);
            EXPECT_TRUE(all.contains(path)) << path;
        }
    }
}

TEST(AssetNames, EveryEnglishAssetHasItsChineseTwin) {
    const std::set<std::string> all = assets();
    // A copy, because the check below cuts the folder out of it.
    for (std::string path : all) {
        const std::size_t folder = path.rfind("/en/");
        if (folder == path.npos) continue;
        // The shop's tabs keep their Chinese words in a folder too.
        const std::string inOwnFolder = std::string(path).replace(folder, 3, "/cn");
        // For "a/en/b.png" either "a/b.png" or "a/cn/b.png" will do. Three characters are erased,
        // so one slash remains between the folder and the name.
        EXPECT_TRUE(all.contains(path.erase(folder, 3)) || all.contains(inOwnFolder)) << path;
    }
}

}  // namespace
}  // namespace tide7

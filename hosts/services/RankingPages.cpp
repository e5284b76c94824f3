/*
 * Builds the ranking page and the rules page as complete HTML texts. Both pick their words by
 * language and hand a title and ready HTML content to page(), which adds the frame and the style.
 * Nicks and scores come from the store, so they pass through escaped() on the way; the constant
 * words do not.
 */
#include "hosts/services/RankingPages.h"

#include "engine/core/Log.h"

namespace tide7 {
namespace {

struct Words {
    const char* code;
    const char* title;
    const char* nobody;
    const char* rulesTitle;
    const char* rules;
};

constexpr Words kChinese{"zh", "世界大战排行榜", "还没有人上榜，第一名等你来拿！", "争霸规则",
                         "在限定时间内尽情捕鱼。每位玩家的最好成绩计入排行榜，前50名上榜；分数相同时，先达到者在前。"};
constexpr Words kEnglish{"en", "World Fight Ranking", "No scores yet. First place is yours for the taking!",
                         "How it works",
                         "Catch all you can before the clock runs out. Each player's best fight counts and the top 50 "
                         "are listed. Of equal scores, the earlier one leads."};

// Goes into the page as a %s argument, not as part of the format, so its percent signs stay as
// they are.
constexpr const char* kStyle = R"(
body { margin: 0; min-height: 100vh; color: #fff; font: bold 22px Dosis, sans-serif;
       background: linear-gradient(#3fd0e8, #1078bd 45%, #0a2f66) fixed }
main { position: relative; top: 48px; max-width: 560px; margin: auto; padding: 12px 32px 28px;
       background: #0b2a5c; border: 5px solid #ffc928; border-radius: 24px; box-shadow: 0 8px 32px #0008 }
h1 { color: #ffd84d; text-align: center; text-shadow: 0 3px #6b3200 }
p { text-align: center; line-height: 1.5 }
table { width: 100%; border-collapse: collapse }
td { padding: 10px 16px; overflow-wrap: anywhere }
td:first-child { width: 2em; color: #8fdcff }
td:last-child { color: #ffd84d; text-align: right }
tr:nth-child(odd) { background: #fff1 }
)";

const Words& wordsIn(Language language) {
    // Any language other than Chinese gets English.
    return language == Language::Chinese ? kChinese : kEnglish;
}

std::string escaped(const std::string& text) {
    std::string html;
    for (const char c : text) {
        // The five characters with a meaning in HTML become numeric references: '<' is 60, so it
        // turns into "&#60;". The bytes of a multi-byte UTF-8 character are never among the five
        // and pass unchanged.
        html += std::string_view("&<>\"'").find(c) == std::string_view::npos ? std::string(1, c) : format("&#%d;", c);
    }
    return html;
}

// The content is inserted as it is, so callers must escape whatever did not come from Words.
std::string page(const Words& words, const char* title, const std::string& content) {
    return format(
        "<!DOCTYPE html>\n<html lang=%s><meta charset=utf-8><meta name=viewport content='width=device-width'>\n"
        "<title>%s</title><style>%s</style>\n<main><h1>%s</h1>\n%s</main></html>\n",
        words.code, title, kStyle, title, content.c_str());
}

}  // namespace

std::string rankingHtml(const std::vector<ServiceStore::Entry>& leaders, Language language) {
    const Words& words = wordsIn(language);
    std::string rows;
    int place = 0;
    for (const auto& entry : leaders) {
        // The place is the position in the list, so the order of leaders decides it, and two equal
        // scores still get places 1 and 2. HTML lets the closing tags of cells and rows be left
        // out.
        rows += format("<tr><td>%d<td>%s<td>%s\n", ++place, escaped(entry.nick).c_str(), escaped(entry.score).c_str());
    }
    return page(words, words.title, rows.empty() ? format("<p>%s</p>", words.nobody) : "<table>\n" + rows + "</table>");
}

std::string rulesHtml(Language language) {
    const Words& words = wordsIn(language);
    return page(words, words.rulesTitle, format("<p>%s</p>", words.rules));
}

}  // namespace tide7

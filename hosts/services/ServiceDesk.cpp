/*
 * Turns a parsed request into a reply, without any knowledge of HTTP connections. answer() finds
 * the first fitting row of its route table and runs that handler while holding the mutex. The
 * handlers read the constant data file and read or change the store, which has no lock of its own.
 * Refusals of the protocol are codes in a reply of status 200; a failed signature on a score, a
 * failed write or an unknown route gets an HTTP error status.
 */
#include "hosts/services/ServiceDesk.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "hosts/services/RankingPages.h"
#include "util/MD5.h"
#include "util/Text.h"

namespace tide7 {
namespace {

using Request = ServiceDesk::Request;
using Reply = ServiceDesk::Reply;
using Members = std::vector<std::pair<std::string, JsonText>>;

// Limits both the ranking page and rankOf(), so the two agree. The number is also written out in
// kUnranked and in the rules text of the ranking pages, which must change with it.
constexpr int kRankedPlayers = 50;
// The game shows a picture for exactly this text, in either language.
constexpr const char* kUnranked = "50名外";
// These names are stored with each score, so renaming one would cut the ranking off from the
// scores already saved. The limited one is also what a request's "flag" is compared with.
constexpr const char* kNormalRanking = "worldFight";
constexpr const char* kLimitedRanking = "limitStatus";

constexpr std::size_t kMinMobileDigits = 5;
constexpr std::size_t kMaxMobileDigits = 16;
constexpr std::size_t kMaxNickBytes = 76;

Reply json(const JsonText& value) {
    return {value.compact(), "application/json; charset=utf-8"};
}

Reply html(std::string page) {
    return {std::move(page), "text/html; charset=utf-8"};
}

Reply refusal(int status, const char* reason) {
    // The content type keeps its default, plain text.
    return {.body = reason, .status = status};
}

// The fields are joined in the order of the keys with nothing between them, so that order is part
// of the protocol. An absent field counts as empty text.
bool isSigned(const Request& request, std::initializer_list<const char*> keys) {
    std::string fields;
    for (const char* key : keys) fields += request[key];
    return MD5(fields).hexdigest() == request["sign"];
}

bool isMobile(const std::string& text) {
    return text.size() >= kMinMobileDigits && text.size() <= kMaxMobileDigits && isDecimal(text);
}

bool isNick(const std::string& text) {
    // The limit is in bytes of UTF-8: 76 bytes hold 25 Chinese characters of three bytes each.
    return !text.empty() && text.size() <= kMaxNickBytes &&
           std::ranges::none_of(text, [](unsigned char byte) { return byte < ' '; });
}

std::string rankingOf(const Request& request) {
    // Whatever the flag says, one of the two known names comes out; an absent flag means the
    // normal ranking.
    return request["flag"] == kLimitedRanking ? kLimitedRanking : kNormalRanking;
}

// A text in the data file is plain, or has a member for each language.
std::string inLanguageOf(const Request& request, const JsonText& text) {
    if (!text.isObject()) return text.asString();
    // Only the exact word "chinese" selects Chinese. An absent or unknown language gets English.
    return text[request["language"] == "chinese" ? "chinese" : "english"].asString();
}

// Codes are typed, so their case and blanks do not count.
std::string normalCode(const std::string& typed) {
    // " ab c1" becomes "ABC1". The codes in the data file must therefore be written in capitals
    // and without blanks, or no typed code can match them.
    std::string code = withoutCharacters(typed, " ");
    for (char& c : code) {
        if (c >= 'a' && c <= 'z') c += 'A' - 'a';
    }
    return code;
}

}  // namespace

std::string ServiceDesk::Request::operator[](const std::string& key) const {
    // Looking up with find() adds nothing to the query, and handlers can read a parameter without
    // testing for it first.
    const auto found = query.find(key);
    return found == query.end() ? "" : found->second;
}

ServiceDesk::ServiceDesk(std::unique_ptr<ServiceStore> store, JsonText data, Language language, std::string baseUrl)
    : store_(std::move(store)), data_(std::move(data)), language_(language), baseUrl_(std::move(baseUrl)) {}

Reply ServiceDesk::answer(const Request& request) {
    struct Route {
        bool isPost;
        std::string_view path;
        // A query key that must be there.
        const char* action;
        Reply (ServiceDesk::*serve)(const Request&);
    };
    // Rows are tried from the top. Two rows may share a path and differ by action, and a request
    // that carries both actions goes to the upper one.
    static constexpr Route kRoutes[] = {
        {true, "/apiv1/community/getTide7ServerTime", nullptr, &ServiceDesk::serverTime},
        {true, "/apiv1/community/gameUser", "action_checkUser", &ServiceDesk::checkUser},
        {true, "/apiv1/community/gameUser", "action_register", &ServiceDesk::registerUser},
        {true, "/apiv1/community/gameRank", "action_post", &ServiceDesk::postScore},
        {true, "/apiv1/community/gameRank", "action_postLimit", &ServiceDesk::postScore},
        {true, "/bulletin", nullptr, &ServiceDesk::bulletins},
        {true, "/apiv1/activitySwitch", nullptr, &ServiceDesk::activitySwitch},
        {true, "/apiv1/actionLog", nullptr, &ServiceDesk::actionLog},
        {true, "/g1/redeem", nullptr, &ServiceDesk::redeem},
        {false, "/ranking", nullptr, &ServiceDesk::rankingPage},
        {false, "/ranking/rules", nullptr, &ServiceDesk::rulesPage},
    };
    // Held until the handler returns, because handlers check first and write later. Without it,
    // two requests could both find a gift code unused, or a nick free, before either is saved.
    const std::lock_guard lock(mutex_);
    for (const Route& route : kRoutes) {
        if (route.isPost != request.isPost || route.path != request.path) continue;
        // A known path without its action key falls through to the 404, as a wrong method does.
        if (!route.action || request.query.contains(route.action)) return (this->*route.serve)(request);
    }
    return refusal(404, "not found");
}

Reply ServiceDesk::serverTime(const Request&) {
    return {toString(wallclock::milliseconds())};
}

Reply ServiceDesk::checkUser(const Request& request) {
    const auto player = store_->playerOn(request["imei"]);
    // An unknown device gets the status alone, without the other members.
    if (!player) return json(JsonText::object({{"status", "0"}}));
    const std::string ranking = rankingOf(request);
    return json(JsonText::object({{"status", "1"},
                                  {"id", player->id},
                                  {"nick", player->nick},
                                  {"mobile", player->mobile},
                                  {"rank", rankOf(ranking, player->id)},
                                  {"score", store_->bestScore(ranking, player->id)}}));
}

Reply ServiceDesk::registerUser(const Request& request) {
    const ServiceStore::Player player{.device = request["imei"], .mobile = request["mobile"], .nick = request["nick"]};
    // The reply is a single digit: "0" for saved, "1" for a malformed mobile number, "2" for a
    // nick and "3" for a mobile number that another device holds, "4" for the rest, which is a
    // wrong signature, a malformed nick or a failed write.
    if (!isSigned(request, {"imei", "appid", "mobile", "language", "appSign", "channel", "version"})) return {"4"};
    if (!isMobile(player.mobile)) return {"1"};
    // Both checks ignore the row of the same device, so a player can register again with an
    // unchanged nick or number.
    if (store_->isNickUsedElsewhere(player)) return {"2"};
    if (store_->isMobileUsedElsewhere(player)) return {"3"};
    return {isNick(player.nick) && store_->savePlayer(player) ? "0" : "4"};
}

Reply ServiceDesk::postScore(const Request& request) {
    if (!isSigned(request, {"userId", "appId", "mobile", "imei", "language", "channel", "dataValue", "appSign",
                            "version", "checkData"})) {
        return refusal(403, "bad signature");
    }
    // Right after registering, the game does not know its user id yet.
    const auto player = store_->playerOn(request["imei"]);
    // The player is found by device, and the mobile number must be the one registered on it.
    if (!player || player->mobile != request["mobile"]) return refusal(403, "not registered");

    // Both score actions lead here, and the key that chose the route also chooses the ranking.
    const std::string ranking = request.query.contains("action_postLimit") ? kLimitedRanking : kNormalRanking;
    // The game also posts as a fight starts, when there is no score.
    const int score = toInt(request["dataValue"]);
    // A score of zero or less skips the write, and the request then only asks for the standing.
    if (score > 0 && !store_->saveScore(ranking, player->id, score)) return refusal(500, "not saved");
    // The reply gives the stored best and not the posted score: with 900 on record, a post of 700
    // is answered with 900.
    return json(
        JsonText::object({{"rank", rankOf(ranking, player->id)}, {"score", store_->bestScore(ranking, player->id)}}));
}

Reply ServiceDesk::bulletins(const Request& request) {
    std::vector<JsonText> list;
    // The array mixes two shapes: the ticker texts of the page come first as plain strings, then
    // the bulletins as objects.
    for (const JsonText& words : data_["tickers"][request["pageFlag"]].items()) {
        list.emplace_back(inLanguageOf(request, words));
    }
    for (const JsonText& bulletin : data_["bulletins"].items()) {
        // The type is compared as text with the request's parameter, though it is sent as a
        // number.
        if (bulletin["type"].asString() != request["type"]) continue;
        Members members{{"oid", bulletin["oid"].asInt()}, {"type", bulletin["type"].asInt()}};
        for (const char* key : {"startime", "endtime", "title", "content", "bulltinImage"}) {
            members.emplace_back(key, inLanguageOf(request, bulletin[key]));
        }
        // Kept out of the loop above because a link may also need the base URL.
        members.emplace_back("link", absolute(inLanguageOf(request, bulletin["link"])));
        list.push_back(JsonText::object(members));
    }
    return json(JsonText::array(list));
}

Reply ServiceDesk::activitySwitch(const Request&) {
    Members members;
    for (const std::string& key : data_["switches"].keys()) {
        const std::string text = data_["switches"][key].asString();
        // The ending of the key tells a link from a plain value; only links get the base URL.
        members.emplace_back(key, key.ends_with("Url") ? absolute(text) : text);
    }
    return json(JsonText::object(members));
}

// Nobody studies a desktop player, so the records are accepted and forgotten.
Reply ServiceDesk::actionLog(const Request& request) {
    const bool wellFormed = request.body.starts_with("data=") && request.body.find("&sendtime=") != std::string::npos;
    return {wellFormed ? "ok" : "error"};
}

Reply ServiceDesk::redeem(const Request& request) {
    const auto declined = [](const char* reason) { return json(JsonText::object({{"rtnCode", reason}})); };
    const std::string code = normalCode(JsonText::parse(request.body)["inviteCode"].asString());
    if (code.empty()) return declined("0001");
    if (!data_["codes"].has(code)) return declined("0003");
    if (store_->isCodeUsed(code)) return declined("0002");
    // The code is marked before the props go out, so a failed write gives nothing away.
    if (!store_->markCodeUsed(code)) return refusal(500, "not saved");
    return json(JsonText::object({{"rtnCode", "0000"}, {"props", data_["codes"][code]}}));
}

Reply ServiceDesk::rankingPage(const Request& request) {
    return html(rankingHtml(store_->leaders(rankingOf(request), kRankedPlayers), language_));
}

Reply ServiceDesk::rulesPage(const Request&) {
    return html(rulesHtml(language_));
}

std::string ServiceDesk::rankOf(const std::string& ranking, const std::string& playerId) {
    const auto leaders = store_->leaders(ranking, kRankedPlayers);
    const auto found = std::ranges::find(leaders, playerId, &ServiceStore::Entry::playerId);
    // The first entry has index 0 and gets "1", the last possible one has index 49 and gets "50".
    // A player beyond the list, or without a score, gets kUnranked.
    return found == leaders.end() ? kUnranked : toString(found - leaders.begin() + 1);
}

std::string ServiceDesk::absolute(const std::string& link) const {
    // An empty link stays empty, so that no link does not become a link to the services' root. A
    // relative one is appended directly to a base URL that ends in a slash: "ranking", not
    // "/ranking".
    return link.empty() || link.find("://") != std::string::npos ? link : baseUrl_ + link;
}

}  // namespace tide7

/*
 * Keeps players, best scores and used codes in one SQLite file. Every query and change after
 * opening goes through run(), which binds the values as text and returns rows of text. select()
 * turns a failure into an empty result, so reads cannot tell a failed query from one without rows;
 * writes report failure as false. Nothing here locks, so callers must take turns, as ServiceDesk
 * does with its mutex.
 */
#include "hosts/services/ServiceStore.h"

#include <sqlite3.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace tide7 {
namespace {

// Runs at each opening and leaves existing tables alone. The integer columns turn the bound texts
// into numbers; as text, "900" would rank above "1000". The unique and primary keys are also what
// the "on conflict" clauses below rely on.
constexpr const char* kSchema = R"(
    begin;
    create table if not exists players (
        id integer primary key, device text not null unique, mobile text not null unique, nick text not null unique);
    create table if not exists scores (
        ranking text, player integer, score integer, time integer, primary key (ranking, player));
    create table if not exists used_codes (code text primary key);
    commit;)";

}  // namespace

std::unique_ptr<ServiceStore> ServiceStore::open(const std::string& path) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(path.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails, and it must be closed too.
    // The store therefore owns it before the result is tested, and closes it after the message has
    // been logged.
    auto store = std::make_unique<ServiceStore>(connection);
    if (opened == SQLITE_OK && sqlite3_exec(connection, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK) return store;
    logError("cannot open the services' store %s: %s", path.c_str(), sqlite3_errmsg(connection));
    return nullptr;
}

ServiceStore::~ServiceStore() {
    // A connection with unfinished statements would refuse to close; run() finalizes each of its
    // own.
    sqlite3_close(connection_);
}

std::optional<ServiceStore::Player> ServiceStore::playerOn(const std::string& device) {
    const Rows rows = select("select id, mobile, nick from players where device = ?", {device});
    if (rows.empty()) return std::nullopt;
    // The device is unique, so there is at most one row. The query does not fetch it, hence the
    // shift between columns and members.
    return Player{rows[0][0], device, rows[0][1], rows[0][2]};
}

bool ServiceStore::isNickUsedElsewhere(const Player& player) {
    // The player's own device is left out, as its row is about to be replaced.
    return !select("select 1 from players where nick = ? and device != ?", {player.nick, player.device}).empty();
}

bool ServiceStore::isMobileUsedElsewhere(const Player& player) {
    return !select("select 1 from players where mobile = ? and device != ?", {player.mobile, player.device}).empty();
}

bool ServiceStore::savePlayer(const Player& player) {
    // Only a clash of devices becomes an update. A nick or mobile number that another row holds
    // breaks its unique rule, and the result is false.
    return run("insert into players (device, mobile, nick) values (?1, ?2, ?3) "
               "on conflict (device) do update set mobile = ?2, nick = ?3",
               {player.device, player.mobile, player.nick})
        .has_value();
}

bool ServiceStore::saveScore(const std::string& ranking, const std::string& playerId, std::int64_t score) {
    // An equal score does not replace the old one, so its earlier time and its lead over later
    // equals remain. True means that the statement ran, not that the score was a new best.
    return run("insert into scores values (?, ?, ?, ?) on conflict (ranking, player) "
               "do update set score = excluded.score, time = excluded.time where excluded.score > score",
               {ranking, playerId, std::to_string(score), std::to_string(wallclock::milliseconds())})
        .has_value();
}

std::string ServiceStore::bestScore(const std::string& ranking, const std::string& playerId) {
    const Rows rows = select("select score from scores where ranking = ? and player = ?", {ranking, playerId});
    return rows.empty() ? "0" : rows[0][0];
}

std::vector<ServiceStore::Entry> ServiceStore::leaders(const std::string& ranking, int count) {
    std::vector<Entry> entries;
    for (const auto& row : select("select id, nick, score from scores join players on id = player "
                                  "where ranking = ? order by score desc, time, id limit ?",
                                  {ranking, std::to_string(count)})) {
        entries.push_back({row[0], row[1], row[2]});
    }
    return entries;
}

bool ServiceStore::isCodeUsed(const std::string& code) {
    return !select("select 1 from used_codes where code = ?", {code}).empty();
}

bool ServiceStore::markCodeUsed(const std::string& code) {
    // The code is the primary key, so marking it a second time fails.
    return run("insert into used_codes values (?)", {code}).has_value();
}

std::optional<ServiceStore::Rows> ServiceStore::run(const char* sql, std::initializer_list<std::string> values) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr);
    Rows rows;
    if (result == SQLITE_OK) {
        int index = 0;
        for (const std::string& value : values) {
            // Parameters count from 1. SQLITE_STATIC makes no copy, which holds because the values
            // outlive the statement, finalized below.
            sqlite3_bind_text(statement, ++index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        }
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            auto& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                // An SQL null becomes an empty text.
                row.emplace_back(text ? text : "");
            }
        }
    }
    // The message must be read before finalizing. A statement that could not be prepared is null,
    // which sqlite3_finalize accepts.
    if (result != SQLITE_DONE) logError("the services' store failed: %s", sqlite3_errmsg(connection_));
    sqlite3_finalize(statement);
    // Rows read before an error are dropped, so callers never see a partial result.
    return result == SQLITE_DONE ? std::optional(std::move(rows)) : std::nullopt;
}

}  // namespace tide7

#include "util/DBTools.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <thread>
#include <utility>

#include "Interface.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "util/GameData.h"
#include "util/GameTools.h"

// No frame may wait for the disk. So commits go to a write-ahead log, which survives the death of the process
// without being synced. The log is synced on another thread after a payment, and folded into the file at launch
// and when the game leaves the foreground.
namespace tide7 {
namespace {

constexpr const char* kFile = "Tide7DB.sqlite3";
constexpr const char* kTable = "db_sheet";
// SQLite folds the log in by itself only at 64 MB, after many hours without a pause.
constexpr const char* kSettings = "pragma journal_mode=wal; pragma synchronous=normal; pragma wal_autocheckpoint=16384";

using Rows = std::map<DB_ID, std::string>;

DBTools* store = nullptr;
// Saved rows wait here for their commit, and after one that failed for the next.
Rows uncommitted;

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

std::string columnText(const Statement& row, int column) {
    const unsigned char* text = sqlite3_column_text(row.get(), column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

void syncInBackground(std::string path) {
    std::thread([path = std::move(path)] {
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0) return;
        fdatasync(file);
        close(file);
    }).detach();
}

void tellPlayer(const char* chinese, const char* english) {
    Interface::showDialog("", isChinese() ? chinese : english, isChinese() ? "确定" : "OK");
}

}  // namespace

struct DBTools::Connection {
    static std::unique_ptr<Connection> open(const std::string& path) {
        sqlite3* handle = nullptr;
        const int status = sqlite3_open(path.c_str(), &handle);
        auto opened = std::make_unique<Connection>(Connection{path, Database(handle, sqlite3_close_v2)});
        if (status == SQLITE_OK && opened->setUp()) return opened;
        logError("cannot open the store %s: %s", path.c_str(), sqlite3_errmsg(handle));
        return nullptr;
    }

    bool setUp() {
        if (!execute(format("create table if not exists %s (id integer primary key,value text)", kTable))) return false;
        insert = prepare(format("insert or replace into %s (id,value) values(?,?)", kTable));
        return insert && execute(kSettings) && foldLogIn();
    }

    bool execute(const std::string& sql) const {
        return sqlite3_exec(database.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    Statement prepare(const std::string& sql) const {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database.get(), sql.c_str(), -1, &statement, nullptr);
        return {statement, sqlite3_finalize};
    }

    static void flush() {
        if (store->openWrites > 0 || uncommitted.empty() || !store->connection) return;
        if (store->connection->write(uncommitted)) uncommitted.clear();
    }

    // All of them or none.
    bool write(const Rows& rows) {
        if (execute("begin") &&
            std::ranges::all_of(rows, [this](const auto& row) { return put(row.first, row.second); }) &&
            execute("commit")) {
            return true;
        }
        reportFailure();
        execute("rollback");
        return false;
    }

    bool put(DB_ID id, const std::string& value) const {
        const std::string stored = encrypt(value);
        sqlite3_bind_int(insert.get(), 1, id);
        sqlite3_bind_text(insert.get(), 2, stored.data(), static_cast<int>(stored.size()), SQLITE_TRANSIENT);
        sqlite3_step(insert.get());
        if (sqlite3_reset(insert.get()) != SQLITE_OK) return false;
        const bool personal = id == DB_ID_MOBILE || id == DB_ID_LOG_BATCH;
        logDebug("insert ok. id:%d --- value:%s", id, personal ? "(hidden)" : value.c_str());
        return true;
    }

    // The game goes on, for a later save may succeed, but the player should not buy more in good faith.
    void reportFailure() {
        logError("insert error : %s", sqlite3_errmsg(database.get()));
        if (std::exchange(playerWarned, true)) return;
        tellPlayer("存档写入失败，请检查存储空间。",
                   "Progress is not being saved. Please check your free storage space.");
    }

    // The first write after a checkpoint starts the log anew and syncs it, so one is made here.
    bool foldLogIn() const { return execute("pragma wal_checkpoint(truncate); pragma user_version=1"); }

    std::string path;
    Database database;
    Statement insert{nullptr, sqlite3_finalize};
    bool playerWarned = false;
};

DBTools::DBTools() : connection(Connection::open(files::writableFolder() + kFile)) {}

DBTools::~DBTools() = default;

DBTools* DBTools::instance() {
    if (!store) store = new DBTools;
    return store;
}

void DBTools::purge() {
    uncommitted.clear();
    delete std::exchange(store, nullptr);
}

bool DBTools::isOpen() {
    return instance()->connection != nullptr;
}

bool DBTools::hasBeenRead() {
    return store && store->read;
}

void DBTools::saveText(DB_ID id, const std::string& value) {
    uncommitted[id] = value;
    if (!instance()->battleTransaction) Connection::flush();
}

std::string DBTools::readFromDB(DB_ID id, const std::string& defaultValue) {
    if (uncommitted.contains(id)) return uncommitted.at(id);
    if (!isOpen()) return defaultValue;
    const Statement query = store->connection->prepare(format("select value from %s where id=?", kTable));
    if (!query) return defaultValue;
    sqlite3_bind_int(query.get(), 1, id);
    return sqlite3_step(query.get()) == SQLITE_ROW ? decrypt(columnText(query, 0)) : defaultValue;
}

bool DBTools::forEachRow(const std::function<void(DB_ID, const std::string&)>& take) {
    Rows rows = uncommitted;
    int status = SQLITE_ERROR;
    if (isOpen()) {
        const Statement query = store->connection->prepare(format("select id,value from %s order by id", kTable));
        while (query && (status = sqlite3_step(query.get())) == SQLITE_ROW) {
            const auto id = static_cast<DB_ID>(saturateToInt(sqlite3_column_int64(query.get(), 0)));
            rows.emplace(id, decrypt(columnText(query, 1)));
        }
    }
    store->read = true;
    if (status != SQLITE_DONE) {
        logError("readAllDataFromDB fail to select in sheet:%s", kTable);
        // The game now runs on defaults, which must not replace what the file holds.
        store->connection.reset();
        tellPlayer("无法打开存档，本次游戏的进度不会被保存。",
                   "Your saved game cannot be opened. Progress is not being saved.");
        return false;
    }
    logInfo("readAllDataFromDB : %s select ok!", kTable);
    for (const auto& [id, value] : rows) take(id, value);
    return true;
}

void DBTools::begin() {
    instance()->battleTransaction = true;
}

void DBTools::commit() {
    instance()->battleTransaction = false;
    Connection::flush();
}

void DBTools::writeTogether(const std::function<void()>& saves) {
    ++instance()->openWrites;
    saves();
    if (--store->openWrites > 0 || !isOpen()) return;

    const bool paidFor = std::exchange(store->paidFor, false);
    if (paidFor || !store->battleTransaction) Connection::flush();
    if (paidFor) syncInBackground(store->connection->path + "-wal");
}

void DBTools::writeWhole(const std::function<void()>& saves) {
    instance()->paidFor = true;
    writeTogether(saves);
}

void DBTools::settle() {
    if (!isOpen() || store->openWrites > 0) return;
    Connection::flush();
    store->connection->foldLogIn();
}

std::string DBTools::encrypt(const std::string& value) {
    return GameTools::base64_encode(value);
}

std::string DBTools::decrypt(const std::string& stored) {
    return GameTools::base64_decode(stored);
}

}  // namespace tide7

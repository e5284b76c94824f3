#include "util/DBTools.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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
constexpr const char* kSettings = "pragma synchronous=normal; pragma wal_autocheckpoint=16384";
// Without a primary key every save would add a row beside the old one. The newest row of each id is kept.
constexpr const char* kRepair =
    "begin; create table db_sheet_repaired (id integer primary key,value text);"
    "insert or replace into db_sheet_repaired (id,value) select id,value from db_sheet order by rowid;"
    "drop table db_sheet; alter table db_sheet_repaired rename to db_sheet; commit";

// How often a store that opened read-only is opened again to see whether it has become writable.
constexpr std::chrono::seconds kReopenInterval{2};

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

// What the player is told about a write that the store refused.
const char* troubleOf(int status) {
    switch (status & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_PERM: return "save_readOnly";
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "save_locked";
        default: return "save_full";
    }
}

// Before loading the texts are not there yet, so the player hears of it when the save is read.
std::string untold;

void tellPlayer(const std::string& key) {
    if (player().stringDict.empty()) {
        untold = key;
        return;
    }
    untold.clear();
    Interface::showDialog("", GameData::getDictStr(key), GameData::getDictStr("ok"));
}

}  // namespace

struct DBTools::Connection {
    enum class Check { Intact, Damaged, Unreadable };

    // An intact save is read even when nothing can be written to it: on a full disk, a read-only file or one
    // that another program holds. Its saves wait in memory until a commit succeeds.
    static std::unique_ptr<Connection> open(const std::string& path, std::string& trouble) {
        // Reading the log needs its index, which a full disk cannot hold. A connection with the file to itself
        // keeps the index in memory.
        for (const bool alone : {false, true}) {
            sqlite3* handle = nullptr;
            sqlite3_open(path.c_str(), &handle);
            auto opened = std::make_unique<Connection>(Connection{path, Database(handle, sqlite3_close_v2)});
            if (alone) opened->execute("pragma locking_mode=exclusive");
            const Check check = opened->check();
            if (check == Check::Intact) {
                opened->setUp();
                return opened;
            }
            if (check == Check::Damaged) {
                logError("the store %s is damaged", path.c_str());
                trouble = "save_damaged";
                return nullptr;
            }
        }
        logError("cannot open the store %s", path.c_str());
        trouble = "save_unreadable";
        return nullptr;
    }

    Check check() const {
        // A new file has nothing to check.
        const Statement pages = prepare("pragma page_count");
        int status = pages ? sqlite3_step(pages.get()) : sqlite3_errcode(database.get());
        if (status == SQLITE_ROW && sqlite3_column_int(pages.get(), 0) == 0) return Check::Intact;
        const Statement query =
            status == SQLITE_ROW ? prepare("pragma quick_check") : Statement(nullptr, sqlite3_finalize);
        if (query) status = sqlite3_step(query.get());
        if (status == SQLITE_ROW) return columnText(query, 0) == "ok" ? Check::Intact : Check::Damaged;
        logError("quick check: %s", sqlite3_errmsg(database.get()));
        const int kind = status & 0xff;
        return kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB ? Check::Damaged : Check::Unreadable;
    }

    // Each step that writes may fail now and succeed at the next commit.
    void setUp() {
        execute(kSettings);
        keyed = hasItsKey();
        writable = execute("pragma journal_mode=wal") && repaired() && foldLogIn();
        if (!writable) logError("the store cannot be written: %s", sqlite3_errmsg(database.get()));
    }

    bool hasItsKey() const {
        const Statement columns = prepare(format("pragma table_info(%s)", kTable));
        bool keyed = false;
        while (columns && sqlite3_step(columns.get()) == SQLITE_ROW) {
            const bool key = sqlite3_column_int(columns.get(), 5) > 0;
            const bool id =
                columnText(columns, 1) == "id" && sqlite3_stricmp(columnText(columns, 2).c_str(), "integer") == 0;
            if (key && !id) return false;
            keyed = keyed || (key && id);
        }
        return keyed;
    }

    bool repaired() {
        if (keyed) return true;
        if (!execute(format("create table if not exists %s (id integer primary key,value text)", kTable))) return false;
        if ((keyed = hasItsKey())) return true;
        logWarning("the store's table has lost its key; repairing it");
        insert.reset();
        if (execute(kRepair)) return keyed = true;
        logError("the repair failed: %s", sqlite3_errmsg(database.get()));
        execute("rollback");
        return false;
    }

    bool execute(const std::string& sql) const {
        return sqlite3_exec(database.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    Statement prepare(const std::string& sql) const {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database.get(), sql.c_str(), -1, &statement, nullptr);
        return {statement, sqlite3_finalize};
    }

    // With nothing to write, a commit is still tried when asked or when something waits for one. When asked, a
    // read-only file is also tried again at once.
    // True when nothing waits for a commit any more.
    static bool flush(bool asked = false) {
        const bool tryEmpty = asked || store->whenWritable_;
        if (store->openWrites > 0 || !store->connection) return false;
        if (uncommitted.empty() && !tryEmpty) return true;
        reopenWhenWritable(asked);
        if (!store->connection) return false;
        Connection& current = *store->connection;
        if (!(uncommitted.empty() ? current.probe() : current.write(uncommitted))) return false;
        uncommitted.clear();
        if (auto then = std::exchange(store->whenWritable_, nullptr)) then();
        return true;
    }

    // All of them or none. A table without its key takes nothing until it is repaired.
    bool write(const Rows& rows) {
        const bool intact = repaired();
        if (!insert) insert = prepare(format("insert or replace into %s (id,value) values(?,?)", kTable));
        if (intact && insert && execute("begin") &&
            std::ranges::all_of(rows, [this](const auto& row) { return put(row.first, row.second); }) &&
            execute("commit")) {
            writable = true;
            return true;
        }
        reportFailure(sqlite3_errcode(database.get()));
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

    // A file that was read-only when the store opened stays so for this connection.
    static void reopenWhenWritable(bool atOnce) {
        const Connection& current = *store->connection;
        if (sqlite3_db_readonly(current.database.get(), "main") != 1) return;
        // Not at every save of a battle.
        const auto now = std::chrono::steady_clock::now();
        if (!atOnce && now < store->nextReopen) return;
        store->nextReopen = now + kReopenInterval;
        // The old connection goes first: a repair of the table cannot drop it while another one has it open.
        const std::string path = current.path;
        const bool warned = current.playerWarned;
        store->connection.reset();
        std::string trouble;
        store->connection = open(path, trouble);
        if (store->connection) store->connection->playerWarned = warned;
    }

    // A commit with nothing else to write.
    bool probe() {
        writable = execute("begin immediate") && execute("pragma user_version=1") && execute("commit");
        if (!writable) execute("rollback");
        return writable;
    }

    // The game goes on, for a later save may succeed, but the player should not buy more in good faith.
    void reportFailure(int status) {
        writable = false;
        logError("insert error : %s", sqlite3_errmsg(database.get()));
        if (std::exchange(playerWarned, true)) return;
        tellPlayer(troubleOf(status));
    }

    // The first write after a checkpoint starts the log anew and syncs it, so one is made here.
    bool foldLogIn() const { return execute("pragma wal_checkpoint(truncate)") && execute("pragma user_version=1"); }

    std::string path;
    Database database;
    Statement insert{nullptr, sqlite3_finalize};
    bool playerWarned = false;
    bool writable = false;
    bool keyed = false;
};

DBTools::DBTools() {
    connection = Connection::open(files::writableFolder() + kFile, trouble);
    if (!trouble.empty()) tellPlayer(trouble);
}

DBTools::~DBTools() = default;

DBTools* DBTools::instance() {
    if (!store) store = new DBTools;
    return store;
}

void DBTools::purge() {
    uncommitted.clear();
    untold.clear();
    delete std::exchange(store, nullptr);
}

bool DBTools::isOpen() {
    return instance()->connection != nullptr;
}

bool DBTools::canCommit() {
    if (!isOpen()) return false;
    if (store->openWrites > 0) return store->connection->writable;
    // A store that took the last commit may refuse the next: the disk fills, or another program takes the file.
    Connection::flush(true);
    return isOpen() && store->connection->writable;
}

void DBTools::whenWritable(std::function<void()> then) {
    instance()->whenWritable_ = std::move(then);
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
    const Statement query = store->connection->prepare(
        format("select value from %s where id=? %s", kTable, store->connection->keyed ? "" : "order by rowid desc"));
    if (!query) return defaultValue;
    sqlite3_bind_int(query.get(), 1, id);
    return sqlite3_step(query.get()) == SQLITE_ROW ? decrypt(columnText(query, 0)) : defaultValue;
}

bool DBTools::forEachRow(const std::function<void(DB_ID, const std::string&)>& take) {
    Rows rows;
    int status = SQLITE_ERROR;
    if (isOpen()) {
        // Of rows that share an id, the newest wins.
        const Statement query = store->connection->prepare(
            format("select id,value from %s order by id%s", kTable, store->connection->keyed ? "" : ",rowid"));
        while (query && (status = sqlite3_step(query.get())) == SQLITE_ROW) {
            const auto id = static_cast<DB_ID>(saturateToInt(sqlite3_column_int64(query.get(), 0)));
            rows[id] = decrypt(columnText(query, 1));
        }
    }
    store->read = true;
    if (!store->trouble.empty()) {
        if (!untold.empty()) tellPlayer(untold);
        return false;
    }
    if (status != SQLITE_DONE) {
        logError("readAllDataFromDB fail to select in sheet:%s", kTable);
        // The game now runs on defaults, which must not replace what the file holds.
        store->connection.reset();
        store->trouble = "save_unreadable";
        tellPlayer(store->trouble);
        return false;
    }
    logInfo("readAllDataFromDB : %s select ok!", kTable);
    if (!untold.empty()) tellPlayer(untold);
    for (const auto& [id, value] : uncommitted) rows[id] = value;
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

bool DBTools::writeTogether(const std::function<void()>& saves) {
    ++instance()->openWrites;
    saves();
    if (--store->openWrites > 0 || !isOpen()) return false;

    const bool paidFor = std::exchange(store->paidFor, false);
    const bool committed = (paidFor || !store->battleTransaction) && Connection::flush();
    // The commit may have served a wait that ended the store.
    if (paidFor && isOpen()) syncInBackground(store->connection->path + "-wal");
    return committed;
}

bool DBTools::writeWhole(const std::function<void()>& saves) {
    instance()->paidFor = true;
    return writeTogether(saves);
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

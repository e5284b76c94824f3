#include "util/DBTools.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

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
constexpr const char* kCreate = "create table %s (id integer primary key,value text)";
// SQLite keeps these beside the save while it is open, and after a run that could not remove them.
constexpr const char* kBeside[] = {"-wal", "-shm"};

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

bool canWrite(const std::string& path) {
    return access(path.c_str(), W_OK) == 0;
}

// SQLite makes the files beside the save with the save's own mode. A run on a read-only save thus leaves a
// read-only index behind, which would keep the save from being written after the save itself can be again.
// While the save can be written, what is ours beside it takes the save's mode again; the log keeps what it holds.
void giveTheSaveModeBesideIt(const std::string& path) {
    struct stat save {};
    if (!canWrite(path) || stat(path.c_str(), &save) != 0) return;
    for (const char* suffix : kBeside) {
        const std::string beside = path + suffix;
        const int file = open(beside.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (file < 0) continue;
        struct stat found {};
        if (fstat(file, &found) == 0 && S_ISREG(found.st_mode) && !canWrite(beside) &&
            fchmod(file, save.st_mode & 0777) == 0) {
            logWarning("%s was read-only; it has the mode of the save again", beside.c_str());
        }
        close(file);
    }
}

// What the player is told: the key of a text, and the names that it gives.
struct Cause {
    std::string key;
    std::string names;
};

// A save that can be written is still read-only for SQLite when a file beside it is.
Cause readOnlyCause(const std::string& path) {
    if (!canWrite(path)) return {"save_readOnly", {}};
    std::string names;
    for (const char* suffix : kBeside) {
        const std::string beside = path + suffix;
        if (access(beside.c_str(), F_OK) == 0 && !canWrite(beside)) {
            names += (names.empty() ? "" : ", ") + (kFile + std::string(suffix));
        }
    }
    return {names.empty() ? "save_readOnly" : "save_readOnlyBeside", names};
}

// What the player is told about a write that the store refused. Only a write that found no room is told to
// look for free space: a table that cannot be put right is not mended by that.
Cause causeOf(int status, const std::string& path) {
    switch (status & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_PERM: return readOnlyCause(path);
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return {"save_locked", {}};
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN: return {"save_full", {}};
        default: return {"save_damaged", {}};
    }
}

// Before loading the texts are not there yet, so the player hears of it when the save is read.
std::optional<Cause> untold;

void tellPlayer(const Cause& cause) {
    if (player().stringDict.empty()) {
        untold = cause;
        return;
    }
    untold.reset();
    const std::string text = GameData::getDictStr(cause.key);
    Interface::showDialog("", cause.names.empty() ? text : formatText(text, cause.names), GameData::getDictStr("ok"));
}

void tellUntold() {
    if (const std::optional<Cause> cause = untold) tellPlayer(*cause);
}

// The id under which a row of a table without its key is kept: what the key column can hold. A row whose id is
// no whole number belongs to no owner, and one without an id would be given a new one.
std::optional<sqlite3_int64> keptId(sqlite3_value* id) {
    const auto whole = [](double number) -> std::optional<sqlite3_int64> {
        constexpr double kEnd = 9223372036854775808.0;
        if (!std::isfinite(number) || number != std::trunc(number) || number < -kEnd || number >= kEnd) return {};
        return static_cast<sqlite3_int64>(number);
    };
    switch (sqlite3_value_type(id)) {
        case SQLITE_INTEGER: return sqlite3_value_int64(id);
        case SQLITE_FLOAT: return whole(sqlite3_value_double(id));
        case SQLITE_TEXT: {
            const auto* start = reinterpret_cast<const char*>(sqlite3_value_text(id));
            std::string_view text(start, static_cast<std::size_t>(sqlite3_value_bytes(id)));
            const auto space = text.find_first_not_of(" \t\n\r");
            if (space == text.npos) return {};
            text = text.substr(space, text.find_last_not_of(" \t\n\r") - space + 1);
            if (text.starts_with('+') && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
            sqlite3_int64 integer = 0;
            const char* end = text.data() + text.size();
            if (const auto [at, error] = std::from_chars(text.data(), end, integer);
                error == std::errc() && at == end) {
                return integer;
            }
            double number = 0;
            if (const auto [at, error] = std::from_chars(text.data(), end, number); error == std::errc() && at == end) {
                return whole(number);
            }
            return {};
        }
        default: return {};
    }
}

// A row of the table as it is kept; the value is absent where the file holds none.
struct KeptRow {
    sqlite3_int64 id;
    std::optional<std::string> value;
};

}  // namespace

struct DBTools::Connection {
    enum class Check { Intact, Damaged, Unreadable };

    // An intact save is read even when nothing can be written to it: on a full disk, a read-only file or one
    // that another program holds. Its saves wait in memory until a commit succeeds.
    static std::unique_ptr<Connection> open(const std::string& path, std::string& trouble) {
        giveTheSaveModeBesideIt(path);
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
        if (!writable) logError("the store cannot be written: %s", sqlite3_errstr(failure));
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

    // Without a primary key every save would add a row beside the old one. The table is made again with its
    // key, in one transaction, from the newest row of each id that the key can hold.
    bool repaired() {
        if (keyed) return true;
        if (!execute(format("create table if not exists %s (id integer primary key,value text)", kTable))) return false;
        if ((keyed = hasItsKey())) return true;
        logWarning("the store's table has lost its key; repairing it");
        insert.reset();
        std::optional<std::vector<KeptRow>> rows;
        const bool done = execute("begin immediate") && (rows = keptRows()) &&
                          execute(format("drop table %s", kTable)) && execute(format(kCreate, kTable)) &&
                          std::ranges::all_of(*rows, [this](const KeptRow& row) { return putAsItIs(row); }) &&
                          execute("commit");
        insert.reset();
        if (done) return keyed = true;
        logError("the repair failed: %s", sqlite3_errstr(failure));
        rollBack();
        return false;
    }

    // In the order in which they were written, so that the newest of an id comes last.
    std::optional<std::vector<KeptRow>> keptRows() {
        const Statement query = prepare(format("select id,value from %s order by rowid", kTable));
        std::vector<KeptRow> rows;
        int status = query ? SQLITE_ROW : SQLITE_ERROR;
        int dropped = 0;
        while (query && (status = sqlite3_step(query.get())) == SQLITE_ROW) {
            const std::optional<sqlite3_int64> id = keptId(sqlite3_column_value(query.get(), 0));
            if (!id) {
                ++dropped;
                continue;
            }
            const bool hasValue = sqlite3_column_type(query.get(), 1) != SQLITE_NULL;
            rows.push_back({*id, hasValue ? std::optional(columnText(query, 1)) : std::nullopt});
        }
        if (status != SQLITE_DONE) return failed(), std::nullopt;
        if (dropped > 0) logWarning("%d rows of the store have no id that it can keep", dropped);
        return rows;
    }

    // Every row by its id, absent when the table cannot be read. Until a table without its key is repaired, it is
    // read as the repair would keep it.
    std::optional<Rows> everyRow() {
        Rows rows;
        const auto add = [&rows](sqlite3_int64 id, const std::string& stored) {
            rows[static_cast<DB_ID>(saturateToInt(id))] = decrypt(stored);
        };
        if (!keyed) {
            const std::optional<std::vector<KeptRow>> kept = keptRows();
            if (!kept) return std::nullopt;
            for (const KeptRow& row : *kept) add(row.id, row.value.value_or(""));
            return rows;
        }
        const Statement query = prepare(format("select id,value from %s order by id", kTable));
        int status = SQLITE_ERROR;
        while (query && (status = sqlite3_step(query.get())) == SQLITE_ROW) {
            add(sqlite3_column_int64(query.get(), 0), columnText(query, 1));
        }
        if (status != SQLITE_DONE) return std::nullopt;
        return rows;
    }

    bool putAsItIs(const KeptRow& row) {
        if (!insert) insert = prepare(format("insert or replace into %s (id,value) values(?,?)", kTable));
        if (!insert) return failed();
        sqlite3_bind_int64(insert.get(), 1, row.id);
        if (row.value) {
            sqlite3_bind_text(insert.get(), 2, row.value->data(), static_cast<int>(row.value->size()),
                              SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_null(insert.get(), 2);
        }
        sqlite3_step(insert.get());
        return sqlite3_reset(insert.get()) == SQLITE_OK || failed();
    }

    // Notes why the last step failed, for a rollback must not hide it.
    bool failed() {
        failure = sqlite3_extended_errcode(database.get());
        return false;
    }

    bool execute(const std::string& sql) {
        return sqlite3_exec(database.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK || failed();
    }

    void rollBack() const { sqlite3_exec(database.get(), "rollback", nullptr, nullptr, nullptr); }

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
        if (intact && (insert || failed()) && execute("begin") &&
            std::ranges::all_of(rows, [this](const auto& row) { return put(row.first, row.second); }) &&
            execute("commit")) {
            writable = true;
            return true;
        }
        reportFailure();
        rollBack();
        return false;
    }

    bool put(DB_ID id, const std::string& value) {
        const std::string stored = encrypt(value);
        sqlite3_bind_int(insert.get(), 1, id);
        sqlite3_bind_text(insert.get(), 2, stored.data(), static_cast<int>(stored.size()), SQLITE_TRANSIENT);
        sqlite3_step(insert.get());
        if (sqlite3_reset(insert.get()) != SQLITE_OK) return failed();
        const bool personal = id == DB_ID_MOBILE || id == DB_ID_LOG_BATCH;
        logDebug("insert ok. id:%d --- value:%s", id, personal ? "(hidden)" : value.c_str());
        return true;
    }

    // A connection that found its files read-only stays so: the save's, or those beside it.
    bool readOnly() const {
        return sqlite3_db_readonly(database.get(), "main") == 1 || (!writable && (failure & 0xff) == SQLITE_READONLY);
    }

    static void reopenWhenWritable(bool atOnce) {
        const Connection& current = *store->connection;
        if (!current.readOnly()) return;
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

    // A commit with nothing else to write. A table that cannot take a row until it is repaired fails it too.
    bool probe() {
        writable = repaired() && execute("begin immediate") && execute("pragma user_version=1") && execute("commit");
        if (!writable) rollBack();
        return writable;
    }

    // The game goes on, for a later save may succeed, but the player should not buy more in good faith.
    void reportFailure() {
        writable = false;
        logError("insert error : %s", sqlite3_errstr(failure));
        if (std::exchange(playerWarned, true)) return;
        tellPlayer(causeOf(failure, path));
    }

    // The first write after a checkpoint starts the log anew and syncs it, so one is made here.
    bool foldLogIn() { return execute("pragma wal_checkpoint(truncate)") && execute("pragma user_version=1"); }

    std::string path;
    Database database;
    Statement insert{nullptr, sqlite3_finalize};
    bool playerWarned = false;
    bool writable = false;
    bool keyed = false;
    // Why the last step that failed did so.
    int failure = SQLITE_OK;
};

DBTools::DBTools() {
    connection = Connection::open(files::writableFolder() + kFile, trouble);
    if (!trouble.empty()) tellPlayer({trouble, {}});
}

DBTools::~DBTools() = default;

DBTools* DBTools::instance() {
    if (!store) store = new DBTools;
    return store;
}

void DBTools::purge() {
    uncommitted.clear();
    untold.reset();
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
    const Connection& current = *store->connection;
    if (!current.keyed) {
        // The newest row that the repair would keep under this id.
        const Statement query = current.prepare(format("select id,value from %s order by rowid desc", kTable));
        while (query && sqlite3_step(query.get()) == SQLITE_ROW) {
            if (keptId(sqlite3_column_value(query.get(), 0)) == id) return decrypt(columnText(query, 1));
        }
        return defaultValue;
    }
    const Statement query = current.prepare(format("select value from %s where id=?", kTable));
    if (!query) return defaultValue;
    sqlite3_bind_int(query.get(), 1, id);
    return sqlite3_step(query.get()) == SQLITE_ROW ? decrypt(columnText(query, 0)) : defaultValue;
}

bool DBTools::forEachRow(const std::function<void(DB_ID, const std::string&)>& take) {
    std::optional<Rows> rows;
    if (isOpen()) rows = store->connection->everyRow();
    store->read = true;
    if (!store->trouble.empty()) {
        tellUntold();
        return false;
    }
    if (!rows) {
        logError("readAllDataFromDB fail to select in sheet:%s", kTable);
        // The game now runs on defaults, which must not replace what the file holds.
        store->connection.reset();
        store->trouble = "save_unreadable";
        tellPlayer({store->trouble, {}});
        return false;
    }
    logInfo("readAllDataFromDB : %s select ok!", kTable);
    tellUntold();
    for (const auto& [id, value] : uncommitted) (*rows)[id] = value;
    for (const auto& [id, value] : *rows) take(id, value);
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

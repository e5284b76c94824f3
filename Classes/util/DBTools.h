#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "util/DbId.h"
#include "util/Text.h"

namespace tide7 {

// The save store: one text for each `DB_ID`, in an SQLite file in the writable folder. It opens on first
// use. When it cannot, the file is left alone and what is saved lasts only as long as the run.
class DBTools {
public:
    static DBTools* instance();
    // Closes the store. An open transaction is dropped.
    static void purge();
    static bool isOpen();
    // Whether a commit succeeds now: tries one. No purchase starts while it does not.
    static bool canCommit();
    // Runs once, after the next commit that succeeds.
    static void whenWritable(std::function<void()> then);

    // Takes a text, or anything that `toString` does.
    template <class T>
    static void saveToDB(DB_ID id, const T& value) {
        saveText(id, toString(value));
    }
    static std::string readFromDB(DB_ID id, const std::string& defaultValue = {});
    // Hands every row to its owner.
    static void readAllDataFromDB();
    static bool hasBeenRead();

    // The battle gathers its many saves into one transaction at a time.
    static void begin();
    static void commit();
    // All that `saves` writes is kept, or none of it. In a battle it waits for the next commit. Calls may nest.
    // True when the outermost call has committed it.
    static bool writeTogether(const std::function<void()>& saves);
    // The same for goods that were paid for: they are committed before the outermost call returns, with
    // whatever the battle had gathered. The battle's transaction then goes on. True when that commit succeeded:
    // a store that took it may refuse the next.
    static bool writeWhole(const std::function<void()>& saves);
    // Commits, and waits until everything is on the disk: for moments at which no frame is due.
    static void settle();

    static std::string encrypt(const std::string& value);
    static std::string decrypt(const std::string& stored);

private:
    struct Connection;

    DBTools();
    ~DBTools();

    static void saveText(DB_ID id, const std::string& value);
    // In id order. False when the table cannot be read.
    static bool forEachRow(const std::function<void(DB_ID, const std::string&)>& take);

    std::unique_ptr<Connection> connection;
    bool battleTransaction = false;
    int openWrites = 0;
    bool paidFor = false;
    bool read = false;
    std::function<void()> whenWritable_;
    std::chrono::steady_clock::time_point nextReopen;
    // The text key of what keeps the save from being used, told when it is read.
    std::string trouble;
};

}  // namespace tide7

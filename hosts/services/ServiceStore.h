#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace tide7 {

// What the services remember: players, their best score on each ranking, and redeemed codes.
class ServiceStore {
public:
    struct Player {
        std::string id;
        std::string device;
        std::string mobile;
        std::string nick;
    };

    struct Entry {
        std::string playerId;
        std::string nick;
        std::string score;
    };

    // Null when the file cannot be opened or is not this store.
    static std::unique_ptr<ServiceStore> open(const std::string& path);

    explicit ServiceStore(sqlite3* connection) : connection_(connection) {}
    ~ServiceStore();
    ServiceStore(const ServiceStore&) = delete;
    ServiceStore& operator=(const ServiceStore&) = delete;

    std::optional<Player> playerOn(const std::string& device);
    bool isNickUsedElsewhere(const Player& player);
    bool isMobileUsedElsewhere(const Player& player);
    // A device that registers again keeps its id and its scores.
    bool savePlayer(const Player& player);

    // Keeps the better of the old score and the new.
    bool saveScore(const std::string& ranking, const std::string& playerId, std::int64_t score);
    std::string bestScore(const std::string& ranking, const std::string& playerId);
    // Best first; of equal scores, the earlier.
    std::vector<Entry> leaders(const std::string& ranking, int count);

    bool isCodeUsed(const std::string& code);
    bool markCodeUsed(const std::string& code);

private:
    using Rows = std::vector<std::vector<std::string>>;

    // Nothing when the statement failed.
    std::optional<Rows> run(const char* sql, std::initializer_list<std::string> values = {});
    Rows select(const char* sql, std::initializer_list<std::string> values) {
        return run(sql, values).value_or(Rows());
    }

    sqlite3* connection_;
};

}  // namespace tide7

#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace game_server {

// The accounts of the local game server in an SQLite database ("accounts.sqlite3" in its
// folder): each account as one record, and the replies it remembers for resent requests.
// WAL journal with synchronous=NORMAL: a killed process loses nothing committed, and no
// request waits for a disk flush. Safe to call from any thread.
class AccountStore {
public:
    struct Account {
        std::string userId;
        std::string record;
    };
    // A reply kept for a request that may be resent, in the order the account made them.
    struct Remembered {
        std::string key;  // the request's identity: endpoint, nonce and body digest
        int32_t code = 0;
        std::string message;
        std::optional<std::string> data;  // the "Data" object as JSON text
    };

    // Opens or creates the database in the folder, which must exist; null and the reason when
    // it cannot.
    static std::unique_ptr<AccountStore> Open(const std::filesystem::path& folder, std::string& error);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    std::vector<Account> LoadAccounts();
    // The account's remembered replies, oldest first.
    std::vector<Remembered> LoadReplies(const std::string& userId);

    // Writes the account's record and, when given, a reply it remembers, in one transaction;
    // keeps the newest `keep` replies of the account. False (logged) when the write failed.
    bool Save(const std::string& userId, const std::string& record, const Remembered* reply, size_t keep);

private:
    explicit AccountStore(sqlite3* db);
    bool Exec(const char* sql);
    sqlite3_stmt* Prepare(const char* sql);

    std::mutex m_mutex;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_saveAccount = nullptr;
    sqlite3_stmt* m_saveReply = nullptr;
    sqlite3_stmt* m_trimReplies = nullptr;
};

} // namespace game_server

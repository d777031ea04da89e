#pragma once
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace game_server {

// The accounts of the local game server in an SQLite database ("accounts.sqlite3" in its
// folder): each account's state document, its user tables one row each, and the replies it
// remembers for resent requests. WAL journal with synchronous=NORMAL: a killed process loses
// nothing committed, and no request waits for a disk flush. Writes of requests that arrive
// together are committed together (the first waiting writer commits for all), and each Save
// returns once its write is committed. Safe to call from any thread.
class AccountStore {
public:
    struct Account {
        std::string userId;
        std::string state;
        std::map<std::string, std::string> tables;
    };
    // A reply kept for a request that may be resent, in the order the account made them.
    struct Remembered {
        std::string key; // the request's identity: endpoint, nonce and body digest
        int32_t code = 0;
        std::string message;
        std::optional<std::string> data; // the "Data" object as JSON text
    };
    // What one request changed of an account.
    struct Change {
        std::string userId;
        std::optional<std::string> state;
        std::vector<std::pair<std::string, std::optional<std::string>>> tables; // none: removed
        std::optional<Remembered> reply;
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

    // Writes the change, keeping the newest `keep` replies of the account; false (logged) when
    // its transaction failed.
    bool Save(Change change, size_t keep);

private:
    explicit AccountStore(sqlite3* db);
    bool Exec(const char* sql);
    sqlite3_stmt* Prepare(const char* sql);
    bool Write(const Change& change, size_t keep);

    std::mutex m_dbMutex; // the connection and its statements
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_saveState = nullptr;
    sqlite3_stmt* m_saveTable = nullptr;
    sqlite3_stmt* m_dropTable = nullptr;
    sqlite3_stmt* m_saveReply = nullptr;
    sqlite3_stmt* m_trimReplies = nullptr;

    // The group commit.
    std::mutex m_queueMutex;
    std::condition_variable m_committed;
    std::vector<std::pair<Change, size_t>> m_pending;
    uint64_t m_submitted = 0;  // changes handed in
    uint64_t m_done = 0;       // changes whose transaction ended
    uint64_t m_failedUpTo = 0; // the last change of a failed transaction
    uint64_t m_failedFrom = 1; // its first
    bool m_writing = false;
};

} // namespace game_server

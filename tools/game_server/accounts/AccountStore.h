#pragma once
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace game_server {

// The accounts of the local game server in an SQLite database ("accounts.sqlite3" in its
// folder): each account's state document, its shop and gacha lineups apart (written only when
// they change, which the state does at nearly every request), its user tables one row each, and
// the replies it
// remembers for resent requests. WAL journal with synchronous=NORMAL: a killed process loses
// nothing committed, and no request waits for a disk flush, as the checkpoints (which flush)
// run on a thread of their own. Writes of requests that arrive together are committed together
// (the first waiting writer commits for all), and each Save returns once its write is
// committed. Safe to call from any thread.
class AccountStore {
public:
    struct Account {
        std::string userId;
        std::string state;
        std::string commerce; // empty when the account has none written apart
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
        std::optional<std::string> commerce;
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
    // The account's remembered replies, oldest first, without their data.
    std::vector<Remembered> LoadReplies(const std::string& userId);
    // The remembered reply of that request, data included; none when there is none.
    std::optional<Remembered> FindReply(const std::string& userId, const std::string& key);

    // Writes the change, keeping the newest `keep` replies of the account; false (logged) when
    // its transaction failed.
    bool Save(Change change, size_t keep);

private:
    AccountStore(sqlite3* db, sqlite3* checkpointDb);
    void Checkpoints();
    bool Exec(const char* sql);
    sqlite3_stmt* Prepare(const char* sql);
    bool Write(const Change& change, size_t keep);

    std::mutex m_dbMutex; // the connection and its statements
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_saveState = nullptr;
    sqlite3_stmt* m_saveCommerce = nullptr;
    sqlite3_stmt* m_saveTable = nullptr;
    sqlite3_stmt* m_dropTable = nullptr;
    sqlite3_stmt* m_saveReply = nullptr;
    sqlite3_stmt* m_trimReplies = nullptr;
    sqlite3_stmt* m_findReply = nullptr;

    // The checkpoints: a connection and a thread of their own, woken when the log has grown.
    sqlite3* m_checkpointDb = nullptr;
    std::mutex m_checkpointMutex;
    std::condition_variable m_checkpointWanted;
    int m_logPages = 0; // the log's length when it asked for a checkpoint; 0: none asked
    bool m_closing = false;
    std::thread m_checkpointer;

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

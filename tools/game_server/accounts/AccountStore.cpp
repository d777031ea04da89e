/*
 * Keeps accounts in SQLite through two connections: one, guarded by m_dbMutex once the store is
 * shared, carries the loads and saves; the other belongs to a background thread that copies the
 * write-ahead log into the database file. Save queues a change, and one of the waiting callers
 * writes the whole queue as one transaction through the statements Open prepared, while the others
 * sleep until their ticket is passed. A commit that leaves a long log wakes the thread through a
 * hook. m_queueMutex is released before m_dbMutex is taken, so changes can keep queueing while a
 * commit runs.
 */
#include "game_server/accounts/AccountStore.h"

#include <sqlite3.h>

#include "engine/Log.h"

namespace game_server {

namespace {

// NULL becomes an empty string here, so a caller that must tell the two apart asks for the column
// type first, as FindReply does.
std::string Column(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // Copied because SQLite's pointer lasts only until the next step or reset; the byte count
    // keeps a text that holds a zero byte whole.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// SQLITE_TRANSIENT makes SQLite take its own copy, so the string need not outlive the call.
// Parameter indexes start at 1, column indexes at 0.
void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Steps a statement that returns no rows, and makes it ready for its next use.
bool Run(sqlite3_stmt* statement) {
    // Clearing the bindings matters for optional values: a reply without data leaves ?5 unbound,
    // which must store NULL and not the data of the reply before it.
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

// Log pages past which the checkpoint thread copies the log into the database beside the
// writers, and past which it also starts the log again from its beginning (which holds the
// writers back for as long as the last pages take to copy and flush).
constexpr int CHECKPOINT_PAGES = 1000;
// With pages of 4096 bytes, 1000 pages are about 4 MB of log and 16384 are 64 MB.
constexpr int RESTART_PAGES = 16384;

} // namespace

// Until the store object exists, each failure closes the connections by hand. After that,
// returning null lets the destructor join the thread, finalize what was prepared (a null statement
// is ignored) and close both.
std::unique_ptr<AccountStore> AccountStore::Open(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        error = "no such folder: " + folder.string();
        return nullptr;
    }
    const std::filesystem::path file = folder / "accounts.sqlite3";
    sqlite3* db = nullptr;
    // NOMUTEX turns off SQLite's own locking of the connection, which is why every later use from
    // several threads has to hold m_dbMutex.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        error = "cannot open " + file.string() + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        // A failed open usually still yields a handle, which carries the message and must be
        // closed; closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 5000);
    // WAL mode is recorded in the database file, so the second connection opened below uses it
    // too.
    if (sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = "cannot set up " + file.string() + ": " + sqlite3_errmsg(db);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3* checkpointDb = nullptr;
    if (sqlite3_open_v2(file.c_str(), &checkpointDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        error = "cannot open " + file.string() + ": " + (checkpointDb ? sqlite3_errmsg(checkpointDb) : "out of memory");
        sqlite3_close(checkpointDb);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(checkpointDb, 5000);
    std::unique_ptr<AccountStore> store(new AccountStore(db, checkpointDb));
    // Unlike the journal mode, synchronous belongs to a connection, so the constructor sets it on
    // the other one as well.
    if (!store->Exec("PRAGMA synchronous=NORMAL") ||
        !store->Exec("CREATE TABLE IF NOT EXISTS accounts (user_id TEXT PRIMARY KEY, state TEXT NOT NULL)") ||
        !store->Exec("CREATE TABLE IF NOT EXISTS account_commerce (user_id TEXT PRIMARY KEY, value TEXT NOT NULL)") ||
        !store->Exec("CREATE TABLE IF NOT EXISTS account_tables (user_id TEXT NOT NULL, name TEXT NOT NULL, value TEXT "
                     "NOT NULL, "
                     "PRIMARY KEY (user_id, name))") ||
        !store->Exec(
            "CREATE TABLE IF NOT EXISTS replies (user_id TEXT NOT NULL, seq INTEGER NOT NULL, key TEXT NOT NULL, "
            "code INTEGER NOT NULL, message TEXT NOT NULL, data TEXT, PRIMARY KEY (user_id, seq))")) {
        error = "cannot set up " + file.string() + ": " + sqlite3_errmsg(db);
        return nullptr;
    }
    store->m_saveState = store->Prepare(
        "INSERT INTO accounts (user_id, state) VALUES (?1, ?2) ON CONFLICT (user_id) DO UPDATE SET state = "
        "excluded.state");
    store->m_saveCommerce = store->Prepare(
        "INSERT INTO account_commerce (user_id, value) VALUES (?1, ?2) ON CONFLICT (user_id) DO UPDATE SET value = "
        "excluded.value");
    store->m_saveTable = store->Prepare(
        "INSERT INTO account_tables (user_id, name, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (user_id, name) DO UPDATE SET value = excluded.value");
    store->m_dropTable = store->Prepare("DELETE FROM account_tables WHERE user_id = ?1 AND name = ?2");
    // The new reply gets the account's highest number plus one: 6 after 5, and 1 when there are
    // none, as IFNULL turns the missing maximum into 0.
    store->m_saveReply = store->Prepare(
        "INSERT INTO replies (user_id, seq, key, code, message, data) "
        "VALUES (?1, (SELECT IFNULL(MAX(seq), 0) + 1 FROM replies WHERE user_id = ?1), ?2, ?3, ?4, ?5)");
    // With a highest number of 12 and 10 to keep, rows up to 2 go and 3 to 12 stay.
    store->m_trimReplies = store->Prepare(
        "DELETE FROM replies WHERE user_id = ?1 AND seq <= (SELECT MAX(seq) FROM replies WHERE user_id = ?1) - ?2");
    // A key may occur more than once, as only the user and number are unique; the newest reply
    // wins.
    store->m_findReply = store->Prepare(
        "SELECT code, message, data FROM replies WHERE user_id = ?1 AND key = ?2 ORDER BY seq DESC LIMIT 1");
    if (!store->m_saveState || !store->m_saveCommerce || !store->m_saveTable || !store->m_dropTable ||
        !store->m_saveReply || !store->m_trimReplies || !store->m_findReply) {
        error = "cannot prepare the statements of " + file.string() + ": " + sqlite3_errmsg(db);
        return nullptr;
    }
    return store;
}

// The thread starts last, in the body, when every member is constructed and the hook is in place.
AccountStore::AccountStore(sqlite3* db, sqlite3* checkpointDb) : m_db(db), m_checkpointDb(checkpointDb) {
    sqlite3_exec(m_checkpointDb, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    // The requests' connection never checkpoints (this hook replaces its automatic ones): the
    // thread does, and it alone waits for the disk.
    sqlite3_wal_hook(
        m_db,
        [](void* self, sqlite3*, const char*, int pages) {
            // Runs on the committing thread, which in Save holds m_dbMutex. Checkpoints therefore
            // must not hold m_checkpointMutex while it takes m_dbMutex, or the two could deadlock.
            // The page count is the whole log's length, not this commit's share.
            if (pages >= CHECKPOINT_PAGES) {
                auto* store = static_cast<AccountStore*>(self);
                std::lock_guard lock(store->m_checkpointMutex);
                store->m_logPages = pages;
                store->m_checkpointWanted.notify_one();
            }
            // Any other value would make the commit report an error although it had taken place.
            return SQLITE_OK;
        },
        this);
    m_checkpointer = std::thread([this] { Checkpoints(); });
}

// Holds m_checkpointMutex except while copying. A commit during the copy sets m_logPages again,
// and the wait sees that before sleeping, so the request is kept even though nobody was there to
// be notified.
void AccountStore::Checkpoints() {
    std::unique_lock lock(m_checkpointMutex);
    while (!m_closing) {
        m_checkpointWanted.wait(lock, [&] { return m_logPages > 0 || m_closing; });
        if (m_closing) break;
        const int pages = m_logPages;
        m_logPages = 0;
        lock.unlock();
        // Passive: copies what no reader needs, beside the writers, which never wait for it.
        bool ok = sqlite3_wal_checkpoint_v2(m_checkpointDb, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) ==
                  SQLITE_OK;
        // The log starts again from its beginning only once a checkpoint has caught up with
        // it, which one beside writers that never pause does not: now and then the few pages
        // written meanwhile are copied between two commits, so that the log stays bounded.
        if (ok && pages >= RESTART_PAGES) {
            // Holding m_dbMutex stops new commits from adding pages. The pass above has already
            // copied most of the log, so this hold is short: a wake at 1200 pages skips it, one at
            // 16500 takes it.
            std::lock_guard writers(m_dbMutex);
            ok = sqlite3_wal_checkpoint_v2(m_checkpointDb, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) ==
                 SQLITE_OK;
        }
        // Logging is enough: the commits are still in the log, and the next one past the limit
        // asks again.
        if (!ok)
            engine::Log::Error(std::string("game server: a checkpoint of the accounts failed: ") +
                               sqlite3_errmsg(m_checkpointDb));
        lock.lock();
    }
}

// No other call may still be running. The thread is joined before its connection closes, and the
// statements are finalized before m_db closes, as SQLite refuses to close a connection that still
// has some.
AccountStore::~AccountStore() {
    {
        // Set under the mutex, or the thread could test the flag, miss the notification and sleep
        // on while join waits for it.
        std::lock_guard lock(m_checkpointMutex);
        m_closing = true;
    }
    m_checkpointWanted.notify_one();
    m_checkpointer.join();
    sqlite3_close(m_checkpointDb);
    for (sqlite3_stmt* statement :
         {m_saveState, m_saveCommerce, m_saveTable, m_dropTable, m_saveReply, m_trimReplies, m_findReply})
        sqlite3_finalize(statement);
    // The last connection to close checkpoints the whole log.
    sqlite3_close(m_db);
}

bool AccountStore::Exec(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// The caller owns the statement: the load methods finalize theirs after use, the members live
// until the destructor.
sqlite3_stmt* AccountStore::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK) return nullptr;
    return statement;
}

// Joins three queries through a map from user id to position in the result; positions stay valid
// as the vector grows. One lock spans all three, so no save falls between them. Commerce and table
// rows without an accounts row are skipped.
std::vector<AccountStore::Account> AccountStore::LoadAccounts() {
    std::lock_guard lock(m_dbMutex);
    std::vector<Account> out;
    std::map<std::string, size_t> at;
    if (sqlite3_stmt* statement = Prepare("SELECT user_id, state FROM accounts ORDER BY user_id")) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            at[Column(statement, 0)] = out.size();
            out.push_back({Column(statement, 0), Column(statement, 1), {}, {}});
        }
        sqlite3_finalize(statement);
    }
    if (sqlite3_stmt* statement = Prepare("SELECT user_id, value FROM account_commerce")) {
        while (sqlite3_step(statement) == SQLITE_ROW)
            if (auto it = at.find(Column(statement, 0)); it != at.end())
                out[it->second].commerce = Column(statement, 1);
        sqlite3_finalize(statement);
    }
    if (sqlite3_stmt* statement = Prepare("SELECT user_id, name, value FROM account_tables")) {
        while (sqlite3_step(statement) == SQLITE_ROW)
            if (auto it = at.find(Column(statement, 0)); it != at.end())
                out[it->second].tables[Column(statement, 1)] = Column(statement, 2);
        sqlite3_finalize(statement);
    }
    return out;
}

// An empty data field here does not mean that the reply had none; FindReply fetches it.
std::vector<AccountStore::Remembered> AccountStore::LoadReplies(const std::string& userId) {
    std::lock_guard lock(m_dbMutex);
    std::vector<Remembered> out;
    sqlite3_stmt* statement = Prepare("SELECT key, code, message FROM replies WHERE user_id = ?1 ORDER BY seq");
    if (!statement) return out;
    Bind(statement, 1, userId);
    while (sqlite3_step(statement) == SQLITE_ROW)
        out.push_back({Column(statement, 0), sqlite3_column_int(statement, 1), Column(statement, 2), std::nullopt});
    sqlite3_finalize(statement);
    return out;
}

std::optional<AccountStore::Remembered> AccountStore::FindReply(const std::string& userId, const std::string& key) {
    std::lock_guard lock(m_dbMutex);
    Bind(m_findReply, 1, userId);
    Bind(m_findReply, 2, key);
    std::optional<Remembered> found;
    if (sqlite3_step(m_findReply) == SQLITE_ROW) {
        found = Remembered{key, sqlite3_column_int(m_findReply, 0), Column(m_findReply, 1), std::nullopt};
        if (sqlite3_column_type(m_findReply, 2) != SQLITE_NULL) found->data = Column(m_findReply, 2);
    }
    // Besides readying the statement, this ends its read; a read left open would keep the log from
    // starting again.
    sqlite3_reset(m_findReply);
    sqlite3_clear_bindings(m_findReply);
    return found;
}

// Needs m_dbMutex and an open transaction. After the first failure no further statement runs, and
// Save rolls back what was done.
bool AccountStore::Write(const Change& change, size_t keep) {
    bool ok = true;
    if (change.state) {
        Bind(m_saveState, 1, change.userId);
        Bind(m_saveState, 2, *change.state);
        ok = ok && Run(m_saveState);
    }
    if (change.commerce) {
        Bind(m_saveCommerce, 1, change.userId);
        Bind(m_saveCommerce, 2, *change.commerce);
        ok = ok && Run(m_saveCommerce);
    }
    for (const auto& [name, value] : change.tables) {
        // A name without a value deletes its row; deleting one that is not there also succeeds.
        sqlite3_stmt* statement = value ? m_saveTable : m_dropTable;
        Bind(statement, 1, change.userId);
        Bind(statement, 2, name);
        if (value) Bind(statement, 3, *value);
        ok = ok && Run(statement);
    }
    if (change.reply) {
        Bind(m_saveReply, 1, change.userId);
        Bind(m_saveReply, 2, change.reply->key);
        sqlite3_bind_int(m_saveReply, 3, change.reply->code);
        Bind(m_saveReply, 4, change.reply->message);
        if (change.reply->data) Bind(m_saveReply, 5, *change.reply->data);
        ok = ok && Run(m_saveReply);
        // Trimmed after the insert, so the new reply counts among those kept: keeping 3, replies 4
        // to 6 plus a new 7 lose 4.
        Bind(m_trimReplies, 1, change.userId);
        sqlite3_bind_int64(m_trimReplies, 2, static_cast<sqlite3_int64>(keep));
        ok = ok && Run(m_trimReplies);
    }
    return ok;
}

// Suppose ticket 1 is being committed when 2 and 3 arrive. Once m_done is 1, whichever of them
// wakes first writes both and sets it to 3, and the other returns without writing.
bool AccountStore::Save(Change change, size_t keep) {
    std::unique_lock lock(m_queueMutex);
    // Numbered and queued under one lock, so the batch taken below always ends at m_submitted.
    const uint64_t ticket = ++m_submitted;
    m_pending.emplace_back(std::move(change), keep);
    while (m_done < ticket) {
        if (m_writing) {
            m_committed.wait(lock);
            continue;
        }
        // This writer commits every change waiting, its own among them.
        m_writing = true;
        std::vector<std::pair<Change, size_t>> batch;
        batch.swap(m_pending);
        const uint64_t last = m_submitted;
        lock.unlock();
        bool ok;
        std::string failure;
        {
            std::lock_guard db(m_dbMutex);
            ok = Exec("BEGIN");
            // The batch stands or falls together: one change that fails undoes its neighbours'
            // too.
            for (const auto& [c, k] : batch) ok = ok && Write(c, k);
            ok = ok && Exec("COMMIT");
            if (!ok) {
                // Read before the rollback, which replaces the connection's message.
                failure = sqlite3_errmsg(m_db);
                Exec("ROLLBACK");
            }
        }
        if (!ok)
            engine::Log::Error("game server: cannot save " + std::to_string(batch.size()) +
                               " account changes: " + failure);
        lock.lock();
        if (!ok) {
            // A batch of 3 ending at ticket 9 marks 7 to 9. The initial range, 1 to 0, matches no
            // ticket.
            m_failedFrom = last - batch.size() + 1;
            m_failedUpTo = last;
        }
        // Advances after a failure as well, or the batch's callers would wait forever.
        m_done = last;
        m_writing = false;
        m_committed.notify_all();
    }
    return !(ticket >= m_failedFrom && ticket <= m_failedUpTo);
}

} // namespace game_server

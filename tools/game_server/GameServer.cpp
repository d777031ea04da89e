/*
 * Answers the game's HTTP API on a loopback port from accounts held in memory and, when a folder
 * is given, mirrored to a store. A request is logged, may meet a queued fault, has its identity
 * checked, is matched to an account and runs the endpoint for its method and path; the result is
 * wrapped in an envelope. One server mutex guards the log, faults, clock and account maps, while
 * each account has its own mutex for the endpoint run and the save. The server mutex is released
 * before an account's is taken, so a slow endpoint holds up just its own account.
 */
#include "game_server/GameServer.h"

#include <httplib.h>

#include <algorithm>
#include <boost/json/serialize.hpp>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>
#include <variant>

#include "app/config/ConfigApi.h"
#include "app/storage/CryptoUtil.h"
#include "engine/Log.h"
#include "game_server/accounts/AccountRecord.h"
#include "game_server/accounts/AccountStore.h"
#include "game_server/endpoints/account/AccountEndpoints.h"
#include "game_server/endpoints/account/TakeOverEndpoints.h"
#include "game_server/endpoints/debug/DebugEndpoints.h"
#include "game_server/endpoints/dungeon/DungeonAdRewardEndpoints.h"
#include "game_server/endpoints/dungeon/DungeonEndpoints.h"
#include "game_server/endpoints/dungeon/DungeonSyncEndpoint.h"
#include "game_server/endpoints/equipment/EquipmentEndpoints.h"
#include "game_server/endpoints/equipment/ItemEndpoints.h"
#include "game_server/endpoints/equipment/MysetEndpoints.h"
#include "game_server/endpoints/equipment/SkillTreeEndpoints.h"
#include "game_server/endpoints/equipment/StorageEndpoints.h"
#include "game_server/endpoints/home/HomeEndpoints.h"
#include "game_server/endpoints/home/MissionEndpoints.h"
#include "game_server/endpoints/home/PresentEndpoints.h"
#include "game_server/endpoints/shop/GachaEndpoints.h"
#include "game_server/endpoints/shop/ShopEndpoints.h"
#include "game_server/faults/FaultQueue.h"
#include "game_server/faults/FaultReplies.h"
#include "game_server/http/FormFields.h"
#include "loopback_http/LoopbackServer.h"
#include "server/api/connector/eErrorCode.h"

namespace game_server {

namespace {

// Exactly 32 lowercase hex digits; uppercase ones are refused.
bool IsNonce(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The current UTC time as replies carry it, written once a second per thread.
const std::string& UtcNowText() {
    // Kept per thread, so no lock is needed. The -1 makes the first call format the time, and the
    // returned reference shows a new text after a later call on the same thread.
    thread_local std::time_t written = -1;
    thread_local std::string text;
    const std::time_t now = std::time(nullptr);
    if (now != written) {
        std::tm tm{};
        gmtime_r(&now, &tm);
        char buf[32];
        text.assign(buf, std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm));
        written = now;
    }
    return text;
}

// The result includes the quotes and escapes, ready to be placed straight into JSON text.
std::string JsonText(std::string_view text) {
    return boost::json::serialize(boost::json::string_view(text.data(), text.size()));
}

// One account and what goes with it; its mutex serialises the requests of its user.
struct AccountSlot {
    explicit AccountSlot(std::string id) : userId(std::move(id)) {}
    const std::string userId;
    // Guards the account, the saved texts, the dirty flag and the replies. The owner below belongs
    // to the server's mutex instead.
    std::mutex mutex;
    GameAccount account;
    // The state document and the lineups as last written to the store (the tables know their own).
    std::string savedState, savedLineups;
    bool dirty = false; // changed outside an endpoint that changes the account
    // The latest replies of requests that may be resent. With a store, only their keys: the
    // texts are read back from it for the rare resend, so that memory stays small per account.
    struct Kept {
        AccountStore::Remembered reply; // without its data when `inStore`
        bool inStore = false;
    };
    std::deque<Kept> replies;
    std::string owner; // the device (uuid) that plays it; under the server's mutex
};

// GETs that only read the account; every other request may change it, and is remembered.
bool OnlyReads(const GameServer::Request& req) {
    // An endpoint listed here must leave the account alone, since a resend simply runs it again. A
    // GET missing from the list still works, but its replies are remembered.
    static const std::set<std::string, std::less<>> reads{"User",
                                                          "Dungeon",
                                                          "Masterdata",
                                                          "Masterdata/VersionList",
                                                          "Masterdata/AppVersion",
                                                          "Shop/ItemLineup",
                                                          "Shop/StoreItemLineup",
                                                          "Gacha/ShopLineup",
                                                          "Home/Banner",
                                                          "Profile/Stats",
                                                          "Mission"};
    return req.method == "GET" && reads.count(req.path) > 0;
}

// At most 18 digits always fit a signed 64-bit integer, so the numeric form cannot overflow.
// Refusing a leading zero leaves one text per number: "1000002" passes, "01000002" does not.
bool IsUserId(std::string_view text) {
    return !text.empty() && text.size() <= 18 && text[0] != '0' &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// Header names compare without regard to case, and the first match wins. The size test keeps
// std::equal from reading past `name`, and the casts are needed because tolower is undefined for
// negative chars. A missing header and an empty one both give an empty string.
std::string GameServer::Request::Header(std::string_view name) const {
    for (const auto& [k, v] : headers)
        if (k.size() == name.size() && std::equal(k.begin(), k.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return v;
    return {};
}

// Null means the field is absent, which differs from present but empty. The pointer leads into the
// request and lasts as long as its fields do; of duplicates the first is found.
const std::string* GameServer::Request::Field(std::string_view name) const {
    for (const auto& [k, v] : fields)
        if (k == name) return &v;
    return nullptr;
}

// The HTTP handlers keep a raw pointer to this object, so it must outlive the listening thread.
struct GameServer::State {
    httplib::Server http;
    std::thread thread;
    int port = 0;
    bool running = false;
    // Set text makes Start fail, which is how problems met in the constructor reach the caller.
    std::string startError;

    std::string salt;
    std::function<void(GameAccount&)> prepareNewAccount;
    GameAccount seed; // what every new account starts as
    std::unique_ptr<AccountStore> store;

    mutable std::mutex mutex;
    // Shared by held requests, simulated delays and WaitForRequests. They wait for different
    // conditions, so wake-ups must use notify_all.
    mutable std::condition_variable changed;
    std::map<std::string, std::shared_ptr<AccountSlot>> accounts; // by user id
    std::unordered_map<std::string, std::string> owners;          // user id by uuid
    // Kept above the numeric id of each account created or loaded, so that a generated id is not
    // taken.
    int64_t nextUserId = 1000002;
    std::map<std::pair<std::string, std::string>, Endpoint> endpoints;
    FaultQueue faults;
    EnvelopeSettings envelope;
    std::deque<Request> requests;
    size_t loggedBodyBytes = 0;
    // Counts requests since the last clear, including those already dropped from the log.
    size_t received = 0;
    size_t held = 0;
    // A held request notes this number on arrival and leaves once it differs, so a release frees
    // the requests waiting now and not those held later.
    uint64_t releaseGeneration = 0;
    // Simulated seconds, moved by AdvanceClock alone and independent of real time.
    double clock = 0;
    bool stopping = false;

    // Under the mutex.
    void Log(const Request& req) {
        requests.push_back(req);
        loggedBodyBytes += req.body.size();
        // The oldest requests go until both limits are met. The size test in the second half keeps
        // the newest request even when its body alone is over the byte limit.
        while (requests.size() > LOGGED_REQUESTS || (loggedBodyBytes > LOGGED_BODY_BYTES && requests.size() > 1)) {
            loggedBodyBytes -= requests.front().body.size();
            requests.pop_front();
        }
        ++received;
        changed.notify_all();
    }

    // Written member by member: the envelope is the same few members on every reply.
    static std::string Envelope(const Reply& reply, const EnvelopeSettings& envelope, const std::string& fakeTime) {
        std::string text;
        text.reserve(160 + reply.Message.size() + (reply.DataText ? reply.DataText->size() : 0));
        // Both 200 and 0 count as success; Play uses the same pair to decide which replies are
        // remembered.
        text += reply.Code == 200 || reply.Code == 0 ? R"({"Status":"OK","Message":)" : R"({"Status":"NG","Message":)";
        text += JsonText(reply.Message);
        text += ",\"Code\":";
        text += std::to_string(reply.Code);
        if (!envelope.omitServerTime) {
            text += ",\"ServerTime\":";
            // A time set in the envelope wins over the account's fake time, which wins over the
            // real clock. Replies made before an account is found pass an empty fake time.
            text += JsonText(envelope.ServerTime ? *envelope.ServerTime : !fakeTime.empty() ? fakeTime : UtcNowText());
        }
        text += ",\"AssetBundleVersion\":";
        text += std::to_string(envelope.AssetBundleVersion);
        text += ",\"MasterVersionSum\":";
        text += std::to_string(envelope.MasterVersionSum);
        text += envelope.CanLogin ? ",\"CanLogin\":true" : ",\"CanLogin\":false";
        if (envelope.TelopMessage) {
            text += ",\"Telop\":";
            text += boost::json::serialize(
                boost::json::object{{"Maintenance", boost::json::object{{"Message", *envelope.TelopMessage}}}});
        }
        // DataText goes in unchanged, so it must already be valid JSON. When both are set, Data is
        // used.
        if (reply.Data || reply.DataText) {
            text += ",\"Data\":";
            if (reply.Data)
                text += boost::json::serialize(*reply.Data);
            else
                text += *reply.DataText;
        }
        text += '}';
        return text;
    }

    // Under the mutex: a new account of that user id, seeded, for the device.
    std::shared_ptr<AccountSlot> Create(const std::string& userId, const std::string& uuid) {
        auto slot = std::make_shared<AccountSlot>(userId);
        // The copy overwrites the whole account, so the id, the uuid and the profile's user id
        // have to be set after it.
        slot->account = seed;
        slot->account.UserId = userId;
        if (auto* profile = slot->account.Tables.Find("Profile"); profile && profile->is_object())
            profile->as_object()["UserId"] = slot->account.NumericUserId();
        // The hook already sees the new user id, but the uuid is assigned after it and replaces
        // anything the hook puts there.
        if (prepareNewAccount) prepareNewAccount(slot->account);
        slot->account.Uuid = uuid;
        // Makes the account's first request save it, even one that only reads.
        slot->dirty = true;
        // Without a uuid the account stays ownerless until a device claims it.
        if (!uuid.empty()) {
            slot->owner = uuid;
            owners[uuid] = userId;
        }
        if (const int64_t id = slot->account.NumericUserId(); id >= nextUserId) nextUserId = id + 1;
        accounts[userId] = slot;
        return slot;
    }

    // Records both directions, account to device and device to account. It does not remove a
    // previous owner's entry, so a caller that moves an account erases that first. Needs the
    // mutex, except while loading, when nothing is listening yet.
    void Claim(AccountSlot& slot, const std::string& uuid) {
        slot.owner = uuid;
        owners[uuid] = slot.userId;
    }

    // Under the mutex: the account the request plays, created at a new user's first request;
    // or the refusal.
    std::variant<std::shared_ptr<AccountSlot>, Reply> Resolve(const Request& req) {
        const std::string uuid = req.Header("User-uuid");
        const std::string userId = req.Header("User-id");
        // A transfer acts on the account it names, for the device that asks.
        if (req.method == "POST" && (req.path == "User/TakeOver/Check" || req.path == "User/TakeOver/Run"))
            if (const std::string* named = req.Field("UserId"))
                if (auto it = accounts.find(*named); it != accounts.end()) return it->second;
        // A user id the server gave plays its account (the client keeps it beside its uuid); a
        // new one is a new player's.
        if (!userId.empty()) {
            if (auto it = accounts.find(userId); it != accounts.end()) {
                if (it->second->owner.empty() && !owners.count(uuid)) Claim(*it->second, uuid);
                return it->second;
            }
            // An unknown id is about to become an account key, so its form is checked first.
            if (!IsUserId(userId)) return Reply{100404, "no such user", std::nullopt};
            // A device that already has an account gets this one without an owner for now. Play
            // then fills in the empty uuid, and Handle makes the claim once the endpoint has run.
            return Create(userId, owners.count(uuid) ? std::string() : uuid);
        }
        // at() relies on owners naming existing accounts, which holds because accounts are not
        // removed from the map.
        if (auto it = owners.find(uuid); it != owners.end()) return accounts.at(it->second);
        // The first device to come without a user id takes over the ready-made first account;
        // later ones get an account of their own.
        if (auto first = accounts.find(FIRST_USER_ID); first != accounts.end() && first->second->owner.empty()) {
            Claim(*first->second, uuid);
            return first->second;
        }
        return Create(std::to_string(nextUserId), uuid);
    }

    // Under the slot's lock: writes what changed, with the reply remembered if any.
    bool Persist(AccountSlot& slot, const AccountStore::Remembered* remembered) {
        // Cleared even if the save then fails. What to write is found by comparing with the saved
        // texts, not from this flag, so the next call picks up the same changes.
        slot.dirty = false;
        // Without a store this counts as success, which is why Play tests the store as well before
        // it drops a reply's text.
        if (!store) return true;
        AccountStore::Change change{slot.userId, std::nullopt, std::nullopt, {}, std::nullopt};
        std::string state = AccountRecord::WriteState(slot.account);
        if (state != slot.savedState) change.state = state;
        std::string lineups = AccountRecord::WriteLineups(slot.account);
        if (lineups != slot.savedLineups) change.commerce = lineups;
        const auto unsaved = slot.account.Tables.Unsaved();
        for (const auto& [key, text] : unsaved) change.tables.emplace_back(key, text);
        if (remembered) change.reply = *remembered;
        // With nothing changed and no reply to keep, no transaction is made.
        if (!change.state && !change.commerce && change.tables.empty() && !change.reply) return true;
        if (!store->Save(std::move(change), REMEMBERED_REPLIES)) return false;
        // Updated after a successful save and not before; otherwise a failed change would look
        // written and would not be tried again.
        slot.savedState = std::move(state);
        slot.savedLineups = std::move(lineups);
        slot.account.Tables.MarkSaved(unsaved);
        return true;
    }

    void Load() {
        for (auto& row : store->LoadAccounts()) {
            auto slot = std::make_shared<AccountSlot>(row.userId);
            // The stored parts are read over a copy of the seed, so what is not stored comes from
            // the current data folder.
            slot->account = seed;
            if (!AccountRecord::ReadState(row.state, slot->account) || slot->account.UserId != row.userId) {
                engine::Log::Error("game server: the record of account " + row.userId +
                                   " is unreadable, left as it is");
                continue;
            }
            if (!AccountRecord::ReadTables(row.tables, slot->account)) {
                engine::Log::Error("game server: a table of account " + row.userId + " is unreadable, left as it is");
                continue;
            }
            if (!row.commerce.empty() && !AccountRecord::ReadLineups(row.commerce, slot->account)) {
                engine::Log::Error("game server: the lineups of account " + row.userId +
                                   " are unreadable, left as they are");
                continue;
            }
            // Remembering the texts as loaded keeps the first save from rewriting parts that have
            // not changed.
            slot->savedState = std::move(row.state);
            slot->savedLineups = std::move(row.commerce);
            // Marked as in the store, so a resend looks the reply up there by its key.
            for (auto& reply : store->LoadReplies(row.userId)) slot->replies.push_back({std::move(reply), true});
            // Ownership is rebuilt from the uuid kept in the account itself.
            if (!slot->account.Uuid.empty()) Claim(*slot, slot->account.Uuid);
            if (const int64_t id = slot->account.NumericUserId(); id >= nextUserId) nextUserId = id + 1;
            accounts[row.userId] = std::move(slot);
        }
    }

    // The identity checks every request passes before its account is found.
    std::optional<Reply> CheckIdentity(const Request& req) const {
        const std::string uuid = req.Header("User-uuid");
        const std::string hash = req.Header("User-hash");
        // The header must be the MD5 of the uuid followed by the salt. An empty uuid is refused on
        // its own, since the hash of the salt alone would otherwise match it.
        if (uuid.empty() || hash != CryptoUtil::Md5Sum(uuid + salt))
            return Reply{100409, "the user hash does not match the uuid", std::nullopt};
        if (!IsNonce(req.Header("Nonce"))) return Reply{106002, "the nonce is malformed", std::nullopt};
        return std::nullopt;
    }

    // Runs the endpoint on the account, or answers a resent request with its first reply.
    Reply Play(const Request& req, const Endpoint& endpoint, AccountSlot& slot) {
        // An account created without a device takes the uuid of the first request that plays it,
        // and the flag gets that saved even after a read.
        if (slot.account.Uuid.empty()) {
            slot.account.Uuid = req.Header("User-uuid");
            slot.dirty = true;
        }
        if (OnlyReads(req)) {
            Reply reply = endpoint(req, slot.account);
            if (slot.dirty) Persist(slot, nullptr);
            return reply;
        }
        // The digest covers a POST's body or a GET's whole target with its query, so the same
        // nonce with other parameters counts as a new request. The line breaks keep the parts from
        // running together.
        const std::string key = req.method + " " + req.path + "\n" + req.Header("Nonce") + "\n" +
                                CryptoUtil::Md5Sum(req.method == "POST" ? req.body : req.target);
        for (const auto& [r, inStore] : slot.replies) {
            if (r.key != key) continue;
            // A reply that is not in the store still has its data text in memory.
            if (!inStore) return Reply{r.code, r.message, std::nullopt, r.data};
            if (auto kept = store->FindReply(slot.userId, key))
                return Reply{kept->code, kept->message, std::nullopt, std::move(kept->data)};
            engine::Log::Error("game server: the first reply of a resent request cannot be read from the store");
            // Running the endpoint again could apply the change twice, so a lost reply is answered
            // with an error instead.
            return Reply{static_cast<int32_t>(Api::eErrorCode::COMMON), "the first reply is lost", std::nullopt};
        }
        Reply reply = endpoint(req, slot.account);
        // A refusal changed nothing: the same request may be tried again.
        if (reply.Code != 200 && reply.Code != 0) {
            // Saves changes still pending, such as a newly created account, but remembers no
            // reply.
            Persist(slot, nullptr);
            return reply;
        }
        // Written once, for the reply and for the memory.
        if (reply.Data) {
            // The envelope and the remembered reply share this one text, so a resend repeats the
            // data exactly.
            reply.DataText = boost::json::serialize(*reply.Data);
            reply.Data.reset();
        }
        AccountStore::Remembered remembered{key, reply.Code, reply.Message, reply.DataText};
        // Once saved, the reply's text is the store's to keep.
        const bool inStore = Persist(slot, &remembered) && store;
        if (inStore) remembered.data.reset();
        slot.replies.push_back({std::move(remembered), inStore});
        if (slot.replies.size() > REMEMBERED_REPLIES) slot.replies.pop_front();
        return reply;
    }

    void Handle(const httplib::Request& raw, httplib::Response& res, std::string body) {
        Request req;
        req.method = raw.method;
        req.target = raw.target;
        // The part after "/v1/": "/v1/User/TakeOver/Check" gives "User/TakeOver/Check". Endpoints
        // and faults are looked up by this form.
        req.path = raw.matches.size() > 1 ? std::string(raw.matches[1]) : std::string();
        for (const auto& [k, v] : raw.headers) req.headers.emplace_back(k, v);
        req.body = std::move(body);
        if (req.method == "POST") {
            req.fields = FormFields::FromBody(req.body);
        } else if (size_t q = raw.target.find('?'); q != std::string::npos) {
            req.fields = FormFields::FromQuery(std::string_view(raw.target).substr(q + 1));
        }

        std::unique_lock lock(mutex);
        // Logged before any fault applies, so requests that are held, refused or answered by a
        // fault can be seen and waited for too.
        Log(req);
        std::optional<Fault> fault = faults.Take(req.path);
        // Copied at arrival, so a delayed request is answered with the settings in force when it
        // came in, and the copy can be read without the mutex.
        const EnvelopeSettings settings = envelope;

        if (fault && fault->kind == FaultKind::Hold) {
            ++held;
            const uint64_t generation = releaseGeneration;
            // Waiting releases the mutex, so other requests go on. With generation 4 noted here,
            // ReleaseHeld makes it 5 and the wait ends; `stopping` ends it as well, so that
            // shutdown is not blocked.
            changed.wait(lock, [&] { return stopping || releaseGeneration != generation; });
            --held;
        } else if (fault && fault->kind == FaultKind::SimulatedDelay) {
            ++held;
            // With the clock at 2 and a delay of 3, the request goes on once AdvanceClock has
            // brought the clock to 5.
            const double due = clock + fault->delaySeconds;
            changed.wait(lock, [&] { return stopping || clock >= due; });
            --held;
        } else if (fault && (fault->kind == FaultKind::Delay)) {
            // A real sleep, made without the mutex so that other requests are served meanwhile.
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(fault->delayMs));
            lock.lock();
        }
        // When the fault supplies the response itself, the request ends here without reaching an
        // account.
        if (fault && FaultReplies::AnswerInstead(*fault, res)) return;

        std::string text;
        // Tested before the identity, so this error is returned for any headers and no account is
        // touched.
        if (fault && fault->kind == FaultKind::ErrorCode) {
            text = Envelope(Reply{fault->code, fault->message, std::nullopt}, settings, {});
        } else if (auto refused = CheckIdentity(req)) {
            text = Envelope(*refused, settings, {});
        } else {
            auto resolved = Resolve(req);
            if (auto* refusal = std::get_if<Reply>(&resolved)) {
                text = Envelope(*refusal, settings, {});
            } else {
                auto it = endpoints.find({req.method, req.path});
                if (it == endpoints.end()) {
                    res.status = 404;
                    return;
                }
                // A copy, because SetEndpoint may replace the map's entry once the mutex is
                // released.
                const Endpoint endpoint = it->second;
                std::shared_ptr<AccountSlot> slot = std::get<std::shared_ptr<AccountSlot>>(std::move(resolved));
                // The shared pointer keeps the slot alive without the server mutex. Releasing that
                // mutex before locking the account means the two are not held together here, so
                // they cannot deadlock.
                lock.unlock();
                std::string uuid;
                {
                    std::lock_guard accountLock(slot->mutex);
                    text = Envelope(Play(req, endpoint, *slot), settings, slot->account.FakeTime);
                    // Copied under the account's lock, because the comparison with the owner
                    // happens under the server's.
                    uuid = slot->account.Uuid;
                }
                lock.lock();
                // A transfer moves the account to the device that asked for it.
                if (uuid != slot->owner) {
                    // The former device's entry is erased only if it still leads to this account;
                    // by now that device may have been given another.
                    if (auto owned = owners.find(slot->owner); owned != owners.end() && owned->second == slot->userId)
                        owners.erase(owned);
                    Claim(*slot, uuid);
                }
            }
        }
        lock.unlock();
        FaultReplies::Send(fault ? &*fault : nullptr, std::move(text), res);
    }
};

GameServer::GameServer(Options options) : m_state(std::make_unique<State>()) {
    State& st = *m_state;
    // An empty option falls back to the configured salt. The seed gets the same value, so new
    // accounts carry the salt that the identity check uses.
    st.salt = options.salt.empty() ? App::ConfigApi::CHECK_SALT() : options.salt;
    st.seed.Salt = st.salt;
    if (!options.dataDir.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(options.dataDir, ec))
            st.startError = "no such data folder: " + options.dataDir.string();
        else if (const auto unreadable = st.seed.Seed(options.dataDir); !unreadable.empty())
            st.startError = "cannot read the master table " + unreadable.front().string();
    }
    // Must be in place before the first Create below, which calls it.
    st.prepareNewAccount = std::move(options.prepareNewAccount);
    // Skipped after a data folder error, since stored accounts are read over the seed and would be
    // built on an incomplete one.
    if (!options.accountsDir.empty() && st.startError.empty()) {
        st.store = AccountStore::Open(options.accountsDir, st.startError);
        if (st.store) st.Load();
    }
    // Makes sure the first account exists, as WithAccount without an id relies on it. It has no
    // owner, and clearing the flag marks it as having nothing to save yet.
    if (!st.accounts.count(FIRST_USER_ID)) {
        st.Create(FIRST_USER_ID, "")->dirty = false;
    }
    loopback_http::Settings http;
    // A setting of 8 gives 16 connections and 40 gives 40; zero or less leaves the default.
    if (options.workerThreads > 0) http.connections = std::max<size_t>(options.workerThreads, 16);
    http.maxBodyBytes = MAX_BODY_BYTES;
    loopback_http::Configure(st.http, http);
    // Endpoints are stored by method and path and a second entry replaces the first, so the order
    // would matter if two of these used the same pair.
    AccountEndpoints::Register(*this);
    DungeonSyncEndpoint::Register(*this);
    DungeonEndpoints::Register(*this);
    TakeOverEndpoints::Register(*this);
    StorageEndpoints::Register(*this);
    MysetEndpoints::Register(*this);
    ItemEndpoints::Register(*this);
    DungeonAdRewardEndpoints::Register(*this);
    SkillTreeEndpoints::Register(*this);
    EquipmentEndpoints::Register(*this);
    MissionEndpoints::Register(*this);
    PresentEndpoints::Register(*this);
    HomeEndpoints::Register(*this);
    GachaEndpoints::Register(*this);
    ShopEndpoints::Register(*this);
    DebugEndpoints::Register(*this, std::move(options.debugKey));

    State* s = m_state.get();
    s->http.Get(R"(/v1/(.+))", [s](const httplib::Request& req, httplib::Response& res) { s->Handle(req, res, {}); });
    // Read through a content reader: the plain handlers refuse form bodies over 8 KiB.
    s->http.Post(R"(/v1/(.+))",
                 [s](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
                     std::string body;
                     const bool whole = read([&](const char* data, size_t n) {
                         // Checked before appending, so the body never grows past the limit.
                         // Returning false stops the read and makes `whole` false.
                         if (body.size() + n > MAX_BODY_BYTES) return false;
                         body.append(data, n);
                         return true;
                     });
                     // A body that is too large or breaks off is answered here, so it does not
                     // appear in the request log.
                     if (!whole) {
                         res.status = 413;
                         return;
                     }
                     s->Handle(req, res, std::move(body));
                 });
}

// The thread must be joined before the state goes: it uses that state, and destroying a joinable
// std::thread ends the process.
GameServer::~GameServer() { Stop(); }

bool GameServer::Start(int port) {
    State& s = *m_state;
    // A second call keeps the current port, whatever port it asks for.
    if (s.running) return true;
    if (!s.startError.empty()) return false;
    s.stopping = false;
    if (port == 0) {
        s.port = s.http.bind_to_any_port("127.0.0.1");
    } else {
        s.port = s.http.bind_to_port("127.0.0.1", port) ? port : -1;
    }
    // Both ways of binding report failure as -1, so one test covers them.
    if (s.port <= 0) {
        s.startError = "cannot listen on 127.0.0.1:" + std::to_string(port);
        return false;
    }
    loopback_http::WidenBacklog(s.port);
    // The port is bound before the thread starts, so errors reach the caller and the port is
    // known. The wait below is needed because httplib ignores a stop before it is running, and the
    // join in Stop could then hang.
    s.thread = std::thread([&s] { s.http.listen_after_bind(); });
    while (!s.http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    s.running = true;
    return true;
}

void GameServer::Stop() {
    State& s = *m_state;
    if (!s.running) return;
    {
        std::lock_guard lock(s.mutex);
        // Set under the mutex so that a request which has just tested its wait condition cannot
        // miss the wake-up.
        s.stopping = true;
    }
    // Held requests occupy HTTP workers, so they are woken before the join, which would otherwise
    // wait for them.
    s.changed.notify_all();
    s.http.stop();
    s.thread.join();
    s.running = false;
}

const std::string& GameServer::StartError() const { return m_state->startError; }

int GameServer::Port() const { return m_state->port; }

// Useful after a successful Start, which sets the port.
std::string GameServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_state->port); }

// Also works while the server runs: requests already under way finish with the endpoint they
// copied.
void GameServer::SetEndpoint(std::string method, std::string path, Endpoint endpoint) {
    std::lock_guard lock(m_state->mutex);
    m_state->endpoints[{std::move(method), std::move(path)}] = std::move(endpoint);
}

void GameServer::AddFault(Fault fault) {
    std::lock_guard lock(m_state->mutex);
    m_state->faults.Add(std::move(fault));
}

void GameServer::ClearFaults() {
    std::lock_guard lock(m_state->mutex);
    m_state->faults.Clear();
}

void GameServer::ReleaseHeld() {
    {
        std::lock_guard lock(m_state->mutex);
        // Has no lasting effect when nothing is held, since a request held later notes the new
        // number and waits for the next release.
        ++m_state->releaseGeneration;
    }
    m_state->changed.notify_all();
}

// Counts requests waiting for a release or for the simulated clock, not those in a real delay.
size_t GameServer::HeldCount() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->held;
}

void GameServer::SetEnvelope(EnvelopeSettings settings) {
    std::lock_guard lock(m_state->mutex);
    m_state->envelope = std::move(settings);
}

std::vector<GameServer::Request> GameServer::Requests() const {
    std::lock_guard lock(m_state->mutex);
    return {m_state->requests.begin(), m_state->requests.end()};
}

// Looks at the log, so requests dropped by its limits are not counted. The path is the part after
// "/v1/", without a query.
size_t GameServer::CountRequests(std::string_view path) const {
    std::lock_guard lock(m_state->mutex);
    return static_cast<size_t>(std::count_if(m_state->requests.begin(), m_state->requests.end(),
                                             [&](const Request& r) { return r.path == path; }));
}

void GameServer::ClearRequests() {
    std::lock_guard lock(m_state->mutex);
    m_state->requests.clear();
    m_state->loggedBodyBytes = 0;
    // WaitForRequests compares with this count, so after a clear it waits for new arrivals.
    m_state->received = 0;
}

// Counts arrivals since the last clear, not since the call, so it returns at once when enough have
// already come. False means the time ran out.
bool GameServer::WaitForRequests(size_t count, int timeoutMs) const {
    std::unique_lock lock(m_state->mutex);
    return m_state->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                     [&] { return m_state->received >= count; });
}

void GameServer::AdvanceClock(double seconds) {
    {
        std::lock_guard lock(m_state->mutex);
        // The argument is a point in time, not a step: 5 followed by 3 leaves the clock at 5.
        m_state->clock = std::max(m_state->clock, seconds);
    }
    m_state->changed.notify_all();
}

void GameServer::WithAccount(const std::function<void(GameAccount&)>& f) { WithAccount(FIRST_USER_ID, f); }

bool GameServer::WithAccount(const std::string& userId, const std::function<void(GameAccount&)>& f) {
    std::shared_ptr<AccountSlot> slot;
    {
        std::lock_guard lock(m_state->mutex);
        auto it = m_state->accounts.find(userId);
        if (it == m_state->accounts.end()) return false;
        slot = it->second;
    }
    // Taken after the server mutex is released, the same order as in Handle. It is held while `f`
    // runs and is not recursive, so `f` must not call WithAccount for the same account.
    std::lock_guard accountLock(slot->mutex);
    f(slot->account);
    // Called whatever the dirty flag says, because `f` may have changed the account without
    // setting it.
    m_state->Persist(*slot, nullptr);
    return true;
}

std::vector<std::string> GameServer::UserIds() const {
    std::lock_guard lock(m_state->mutex);
    std::vector<std::string> out;
    // The ids come in text order, so "10" stands before "9".
    for (const auto& [id, slot] : m_state->accounts) out.push_back(id);
    return out;
}

} // namespace game_server

/*
 * Serves the master tables and their version numbers. Register fills the shared state from the
 * account's tables and then hands it to both handlers and to the caller, so versions and withheld
 * tables can be changed while the server answers. After that, access to the state goes through its
 * mutex.
 */
#include "game_server/endpoints/master/MasterEndpoints.h"

#include <boost/json.hpp>

#include "game_server/GameServer.h"
#include "server/api/master/MasterApiResponse.h"

namespace game_server {
namespace {

// The "Name" value of a GET target; the comma-joined pairs of a GET cannot carry it whole.
std::vector<std::string> RequestedNames(std::string_view target) {
    std::vector<std::string> out;
    // "Name" has to be the first parameter. For "Masterdata?Name=A,B" the list starts 6 characters
    // after the question mark's position and gives "A" and "B".
    const size_t at = target.find("?Name=");
    if (at == std::string_view::npos) return out;
    std::string_view list = target.substr(at + 6);
    while (!list.empty()) {
        const size_t comma = list.find(',');
        out.emplace_back(list.substr(0, comma));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return out;
}

} // namespace

std::shared_ptr<MasterEndpoints> MasterEndpoints::Register(GameServer& server) {
    auto self = std::make_shared<MasterEndpoints>();
    server.WithAccount([&](GameAccount& account) {
        // Going through the fixed table names sets the order of the version list, and tables the
        // account lacks are left out. No lock is needed, as nobody else holds the state yet.
        for (std::string_view name : Api::MasterApiResponse::TABLE_NAMES)
            if (account.MasterTables.count(std::string(name))) {
                self->m_names.emplace_back(name);
                self->m_versions[std::string(name)] = 1;
            }
        self->m_versionSum = self->SumOfVersions();
    });

    server.SetEndpoint("GET", "Masterdata/VersionList", [self](const GameServer::Request&, GameAccount&) {
        std::lock_guard lock(self->m_mutex);
        boost::json::array list;
        for (const auto& name : self->m_names)
            list.push_back(boost::json::object{{"Name", name}, {"Version", self->m_versions[name]}});
        return GameServer::Reply{200, "", boost::json::object{{"VersionList", std::move(list)}}};
    });

    server.SetEndpoint("GET", "Masterdata", [self](const GameServer::Request& req, GameAccount& account) {
        const auto names = RequestedNames(req.target);
        std::lock_guard lock(self->m_mutex);
        // Noted before filtering, so unknown, withheld and repeated names show up here too.
        self->m_lastRequested = names;
        // The tables are kept as checked JSON texts: written into the reply as they are, each
        // name once.
        std::string data = "{";
        std::set<std::string_view> written;
        for (const auto& name : names) {
            auto it = account.MasterTables.find(name);
            // Such names are skipped without an error. The insert stands last so that only names
            // about to be written are remembered.
            if (it == account.MasterTables.end() || self->m_withheld.count(name) || !written.insert(it->first).second)
                continue;
            if (data.size() > 1) data += ',';
            data += boost::json::serialize(boost::json::string_view(name));
            data += ':';
            data += it->second;
        }
        data += '}';
        return GameServer::Reply{200, "", std::nullopt, std::move(data)};
    });
    return self;
}

void MasterEndpoints::SetVersion(const std::string& table, int32_t version) {
    std::lock_guard lock(m_mutex);
    // A table outside the version list gets an entry here, but neither the list nor the sum takes
    // it in.
    m_versions[table] = version;
    m_versionSum = SumOfVersions();
}

void MasterEndpoints::Withhold(const std::string& table, bool withheld) {
    std::lock_guard lock(m_mutex);
    if (withheld)
        m_withheld.insert(table);
    else
        m_withheld.erase(table);
}

int32_t MasterEndpoints::SumOfVersions() const {
    int32_t sum = 0;
    // Register gives every listed name a version and no entry is ever erased, so at() finds each
    // one. The caller already holds the mutex, and locking it again here would hang.
    for (const auto& name : m_names) sum += m_versions.at(name);
    return sum;
}

int32_t MasterEndpoints::VersionSum() const {
    std::lock_guard lock(m_mutex);
    return m_versionSum;
}

std::vector<std::string> MasterEndpoints::LastRequested() const {
    std::lock_guard lock(m_mutex);
    return m_lastRequested;
}

} // namespace game_server

#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game_server {

class GameServer;

// The master-data endpoints: "Masterdata/VersionList" (every downloadable master table the
// account's data holds, at version 1 unless set) and "Masterdata" (the rows of the tables named
// by "Name", comma-joined). Tests change versions and withhold a table from the rows reply.
class MasterEndpoints {
public:
    // Registers both endpoints on the server; the returned state outlives the server's use.
    static std::shared_ptr<MasterEndpoints> Register(GameServer& server);

    void SetVersion(const std::string& table, int32_t version);
    // A withheld table stays in the version list but is left out of the rows reply.
    void Withhold(const std::string& table, bool withheld = true);
    int32_t VersionSum() const;
    // The names the last "Masterdata" request asked for, in its order.
    std::vector<std::string> LastRequested() const;

private:
    // Under the lock, whenever a version changes: the run asks for the sum at every second.
    int32_t SumOfVersions() const;

    mutable std::mutex m_mutex;
    std::vector<std::string> m_names; // the version list's order
    std::map<std::string, int32_t> m_versions;
    std::set<std::string> m_withheld;
    std::vector<std::string> m_lastRequested;
    int32_t m_versionSum = 0;
};

} // namespace game_server

/*
 * Requests master tables by name and, on success, merges the reply into the registered tables that
 * were asked for.
 */
#include "server/api/master/MasterApi.h"

#include <unordered_set>

#include "engine/Log.h"
#include "gamedata/Master.h"
#include "gameplay/Binder.h"
#include "server/api/master/MasterApiResponse.h"
#include "server/api/master/MasterResponseParser.h"

namespace Api {

std::string MasterApi::JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& name : names) {
        // The test is on the text so far: "A", "B" gives "A,B", while an empty first name adds no
        // comma.
        if (!out.empty()) out += ',';
        out += name;
    }
    return out;
}

MasterApi::MasterApi(const std::vector<std::string>& names) {
    m_connectData->Parameters = ParameterMap{{"Name", JoinNames(names)}};
    m_connectData->IsCheckMaster = false;
    m_connectData->IsInterrupt = true;
    // The action owns a copy of the names, because the constructor's reference may be gone when
    // the reply arrives.
    SetSucceededAction([requested = std::unordered_set<std::string>(names.begin(), names.end())](
                           const std::shared_ptr<Api::Response>& response) {
        auto reply = std::dynamic_pointer_cast<MasterApiResponse>(response);
        // The cast gives null both for a missing response and for one of another type.
        if (!reply) {
            engine::Log::Error("Masterdata: no reply to merge");
            return;
        }
        GameLogic::Master* master = GameLogic::Binder::Master();
        if (!master) {
            engine::Log::Error("Masterdata: no master registry to merge into");
            return;
        }
        // The registry drives the merge, so a requested name that no table bears is passed over
        // without a log line.
        for (const auto& table : master->List)
            if (requested.count(table->GetTableName())) reply->Apply(*table);
    });
}

std::shared_ptr<ResponseParser> MasterApi::GetResponseParser() const {
    return std::make_shared<MasterResponseParser>();
}

} // namespace Api

#include "server/api/master/MasterApiResponse.h"

#include <boost/json.hpp>

#include "engine/Log.h"
#include "foundation/formatting/StringExtensions.h"
#include "gamedata/IMasterTable.h"

namespace Api {

void MasterApiResponse::Import() {
    List.clear();
    const boost::json::object* root = Document ? Document->if_object() : nullptr;
    const boost::json::value* data = root ? root->if_contains("Data") : nullptr;
    const boost::json::object* tables = data ? data->if_object() : nullptr;
    if (!tables) return;
    for (std::string_view name : TABLE_NAMES) {
        const boost::json::value* rows = tables->if_contains(name);
        if (rows && rows->is_array()) List.emplace(std::string(name), rows);
    }
}

bool MasterApiResponse::Merge(GameLogic::IMasterTable& table) const {
    const std::string& name = table.GetTableName();
    auto it = List.find(name);
    if (it == List.end()) {
        engine::Log::Warning(StringExtensions::Formats("レスポンス無かったよ [{0}]", name));
        return false;
    }
    return table.Import(*it->second);
}

bool MasterApiResponse::Apply(GameLogic::IMasterTable& table) {
    if (!Merge(table)) return false;
    const std::string& name = table.GetTableName();
    if (!table.SaveLocalData())
        engine::Log::Error("master table " + name + ": merged but its cache file was not written");
    Applied.insert(name);
    return true;
}

} // namespace Api

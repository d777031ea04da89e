/*
 * Moves the rows the parser left in List into their tables, and on Apply also has the table save
 * its cache file and notes its name.
 */
#include "server/api/master/MasterApiResponse.h"

#include "engine/Log.h"
#include "foundation/formatting/StringExtensions.h"
#include "gamedata/IMasterRowBatch.h"
#include "gamedata/IMasterTable.h"

namespace Api {

MasterApiResponse::MasterApiResponse() = default;
MasterApiResponse::~MasterApiResponse() = default;

bool MasterApiResponse::Merge(GameLogic::IMasterTable& table) {
    const std::string& name = table.GetTableName();
    auto it = List.find(name);
    if (it == List.end()) {
        engine::Log::Warning(StringExtensions::Formats("レスポンス無かったよ [{0}]", name));
        return false;
    }
    // A null batch counts as not merged. The batch stays in List afterwards, so refusing a second
    // merge is up to MergeInto.
    return it->second && it->second->MergeInto(table);
}

bool MasterApiResponse::Apply(GameLogic::IMasterTable& table) {
    if (!Merge(table)) return false;
    const std::string& name = table.GetTableName();
    // A failed write costs only the cache file: the rows are merged by now, so the name still
    // enters Applied and the result is true.
    if (!table.SaveLocalData())
        engine::Log::Error("master table " + name + ": merged but its cache file was not written");
    Applied.insert(name);
    return true;
}

} // namespace Api

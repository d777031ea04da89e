/*
 * Looks up texts by id in lists parsed from JSON resources. Cached loads and parses a list on
 * first request, then hands out the same object for the rest of the process.
 */
#include "app/config/AppText.h"

#include <map>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/json_and_resources/JsonUtils.h"

namespace App {

std::string AppText::GetText(std::string_view id) const {
    if (!DataList) return {};
    for (const auto& d : *DataList)
        if (d.Id == id) return d.Text;
    return {};
}

std::optional<AppText> AppText::Parse(std::string_view json) { return JsonUtils::Deserialize<AppText>(json); }

const AppText& AppText::Cached(std::string_view resourcePath) {
    // Map nodes do not move, so references handed out earlier stay valid as more lists are added.
    static std::map<std::string, AppText, std::less<>> s_assets;
    auto it = s_assets.find(resourcePath);
    if (it != s_assets.end()) return it->second;
    AppText asset;
    if (auto text = engine::Resources::LoadText(resourcePath)) {
        if (auto parsed = Parse(*text))
            asset = std::move(*parsed);
        else
            engine::Log::Error("AppText: the asset " + std::string(resourcePath) + " is not a text list");
    }
    // A failed load is stored too, as an empty list, so it is neither retried nor logged again.
    return s_assets.emplace(std::string(resourcePath), std::move(asset)).first->second;
}

} // namespace App

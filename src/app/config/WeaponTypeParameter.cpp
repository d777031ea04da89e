/*
 * Loads the weapon-type table from a JSON resource and answers lookups and display texts from it.
 * Load fetches the text, Parse turns it into an optional table, and the result is handed out as a
 * shared object.
 */
#include "app/config/WeaponTypeParameter.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "foundation/formatting/StringConvert.h"

namespace App {

// The default text of a float: up to 7 significant digits, so 1.2 x 100 reads "120".
std::string WeaponTypeParameter::Data::GetAttackSpeedString() const {
    // The sign is dropped, so a stored speed of -1.2 also reads "120".
    return StringConvert::FromFloat(std::fabs(AttackSpeedForDisplay()));
}
std::string WeaponTypeParameter::Data::GetAttackRangeString() const {
    return StringConvert::FromFloat(std::fabs(AttackRangeForDisplay()));
}

const WeaponTypeParameter::Data* WeaponTypeParameter::GetData(int type) const {
    if (!DataList) return nullptr;
    // The result points into DataList, so it lasts only as long as the list is neither changed nor
    // destroyed.
    for (const auto& d : *DataList)
        if (d.Type == type) return &d;
    return nullptr;
}

std::optional<WeaponTypeParameter> WeaponTypeParameter::Parse(std::string_view json) {
    return JsonUtils::Deserialize<WeaponTypeParameter>(json);
}

std::shared_ptr<WeaponTypeParameter> WeaponTypeParameter::Load(std::string_view resourcePath) {
    auto text = engine::Resources::LoadText(resourcePath);
    if (!text) return nullptr;
    auto parsed = Parse(*text);
    if (!parsed) {
        engine::Log::Error("WeaponTypeParameter: the asset " + std::string(resourcePath) +
                           " is not a weapon-type table");
        return nullptr;
    }
    return std::make_shared<WeaponTypeParameter>(std::move(*parsed));
}

} // namespace App

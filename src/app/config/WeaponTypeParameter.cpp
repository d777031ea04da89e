#include "app/config/WeaponTypeParameter.h"

#include <charconv>
#include <cmath>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/JsonUtils.h"

namespace App {
namespace {

std::string DefaultText(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

} // namespace

std::string WeaponTypeParameter::Data::GetAttackSpeedString() const { return DefaultText(std::fabs(AttackSpeedForDisplay())); }
std::string WeaponTypeParameter::Data::GetAttackRangeString() const { return DefaultText(std::fabs(AttackRangeForDisplay())); }

const WeaponTypeParameter::Data* WeaponTypeParameter::GetData(int type) const {
    if (!DataList) return nullptr;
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
        engine::Log::Error("WeaponTypeParameter: the asset " + std::string(resourcePath) + " is not a weapon-type table");
        return nullptr;
    }
    return std::make_shared<WeaponTypeParameter>(std::move(*parsed));
}

} // namespace App

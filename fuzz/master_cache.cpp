// Master-table rows from untrusted JSON text: a cache file's text read by the streaming row
// reader, and a server array read by the document reader, each merged into a table with rows.
// The two readers follow one set of field rules, so they must give the same rows.
#include <boost/json.hpp>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "engine/Log.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "gamedata/master/skills/ActiveSkill.h"
#include "gamedata/master/GameString.h"
#include "gamedata/master/units/UnitLevelStatus.h"
#include "gamedata/master/equipment/Weapon.h"

std::vector<std::string> FuzzSeeds() {
    return {
        R"([{"Id":1,"WeaponId":1001,"WeaponType":1,"Name":"ブロンズソード","Description":"a<br>b","UnitEquipmentGroupId":1,)"
        R"("Attack":10.0,"Attribute1":false,"Attribute2":true,"Attribute3":false,"ResourceName":"1001"},{"WeaponId":2}])",
        R"([{"UnitId":1,"Level":2,"Exp":40},{"UnitId":1,"Level":2,"Exp":50},{"Key":"COIN_NAME","Value":"\u30b3{0}"}])",
        R"([{"ActiveSkillId":4,"CoolDown":12500,"Attribute":2,"X":{"deep":[1,[2]]}},null,7,[]])",
        R"([{"Id":1,"Id":2,"Name":5,"Name":"x"},{"UnitId":3,"Exp":null,"Exp":1e400},{"Key":"k","Value":["v"],"Value":"w"}])",
    };
}

namespace {

template <class TABLE> void Exercise(std::string_view text) {
    // The cache path: the streaming reader, its rows merged over a table that holds a row.
    TABLE table;
    auto held = std::make_shared<typename TABLE::Data>();
    table.Import({held});
    auto streamed = TABLE::ParseRows(text, "fuzz");

    // The reply path: the document reader, over the same text.
    const std::optional<boost::json::value> value = App::JsonUtils::Parse(text);
    auto decoded = value ? TABLE::DecodeRows(*value, "fuzz") : std::nullopt;

    if (streamed.has_value() != decoded.has_value()) __builtin_trap();
    if (streamed && App::JsonUtils::SerializeList(*streamed) != App::JsonUtils::SerializeList(*decoded))
        __builtin_trap();

    if (streamed) table.Import(std::move(*streamed));
    (void)table.ToJsonArray();
    if (value) {
        table.Import(*value);
        table.Import(*value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEnabled(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Exercise<GameLogic::Weapon>(text);
    Exercise<GameLogic::UnitLevelStatus>(text);
    Exercise<GameLogic::GameString>(text);
    Exercise<GameLogic::ActiveSkill>(text);
    return 0;
}

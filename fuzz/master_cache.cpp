// Master-table rows from untrusted JSON text: a cache file's text read by the streaming row
// reader, and a server array read by the document reader, each merged into a table with rows.
#include <boost/json.hpp>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "engine/Log.h"
#include "gamedata/master/ActiveSkill.h"
#include "gamedata/master/GameString.h"
#include "gamedata/master/UnitLevelStatus.h"
#include "gamedata/master/Weapon.h"

std::vector<std::string> FuzzSeeds() {
    return {
        R"([{"Id":1,"WeaponId":1001,"WeaponType":1,"Name":"ブロンズソード","Description":"a<br>b","UnitEquipmentGroupId":1,)"
        R"("Attack":10.0,"Attribute1":false,"Attribute2":true,"Attribute3":false,"ResourceName":"1001"},{"WeaponId":2}])",
        R"([{"UnitId":1,"Level":2,"Exp":40},{"UnitId":1,"Level":2,"Exp":50},{"Key":"COIN_NAME","Value":"\u30b3{0}"}])",
        R"([{"ActiveSkillId":4,"CoolDown":12500,"Attribute":2,"X":{"deep":[1,[2]]}},null,7,[]])",
    };
}

namespace {

template <class TABLE>
void Exercise(std::string_view text) {
    // The cache path: the streaming reader, its rows merged over a table that holds a row.
    TABLE table;
    auto held = std::make_shared<typename TABLE::Data>();
    table.Import({held});
    if (auto rows = TABLE::ParseRows(text, "fuzz")) {
        table.Import(std::move(*rows));
    }
    (void)table.ToJsonArray();

    // The reply path: the document reader, merged twice.
    boost::system::error_code ec;
    boost::json::value value = boost::json::parse(text, ec);
    if (!ec) {
        table.Import(value);
        table.Import(value);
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

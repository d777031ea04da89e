// User-table rows from untrusted JSON: a reply's list or single row, or a saved run's rows,
// decoded row by row and merged over tables that already hold rows.
#include <boost/json.hpp>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "engine/Log.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "gamedata/user/UserDungeon.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "gamedata/user/UserMissions.h"
#include "gamedata/user/UserUnit.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"

std::vector<std::string> FuzzSeeds() {
    return {
        R"([{"Id":1,"DropCount":2,"StorageType":1,"IsFavorite":true,"WeaponId":4,"Rarity":5,"Level":6,"LevelUpValue":0,)"
        R"("Attribute":1,"IsDisabled":0,"EnchantSkillId1":7,"EnchantSkillId2":0,"EnchantSkillId3":0,"EnchantSkillId4":0,)"
        R"("EnchantSkillRate1":11,"EnchantSkillRate2":0,"EnchantSkillRate3":0,"EnchantSkillRate4":0,"CreatedAt":"c"},)"
        R"({"DropCount":"x"},null,{"DropCount":1}])",
        R"([{"Id":1,"UnitId":2,"Level":3,"Exp":4.5,"UsingSkillPoint":5,"ActiveSkills":[{"SkillId":6,"Level":7}],)"
        R"("SkillTrees":[{"SkillTreeId":8,"No":9}]},{"Id":1,"DungeonId":2,"UnitId":3,"LastFloor":4,"MaxFloor":5}])",
        R"({"Coin":1.5,"FreeDiamond":2,"PaidDiamond":3,"GoldTicket":4,"Id":1,"UnitId":2,"WeaponDropCount":3})",
        R"([{"Id":1,"RewardKind":6,"RewardEquipment":{"Kind":6,"EquipmentId":9,"EnchantSkillId1":[1]}}])",
    };
}

namespace {

// Every table holds a row of key 1 before each import. A row that an import keeps must read back
// whole: its JSON form is read again without complaint.
template <class TABLE> void Exercise(const boost::json::value& value) {
    TABLE table;
    auto held = std::make_shared<typename TABLE::Data>();
    if constexpr (requires { held->DropCount; }) held->DropCount = 1;
    table.Import({held});
    table.ImportJson(value);
    table.ImportJson(value);
    for (const auto& row : table.GetList()) {
        if (!row || !App::JsonUtils::Deserialize<typename TABLE::Data>(App::JsonUtils::Serialize(*row))) {
            std::abort();
        }
    }
    (void)table.ToJson();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEnabled(false);
    boost::system::error_code ec;
    const boost::json::value value =
        boost::json::parse(std::string_view(reinterpret_cast<const char*>(data), size), ec);
    if (ec) {
        return 0;
    }
    Exercise<GameLogic::UserWeapon>(value);
    Exercise<GameLogic::UserUnit>(value);
    Exercise<GameLogic::UserDungeon>(value);
    Exercise<GameLogic::UserMissions>(value);
    Exercise<GameLogic::UserWallet>(value);
    Exercise<GameLogic::UserDungeonEquipment>(value);
    return 0;
}

// Run records and the unfinished-run snapshot from untrusted JSON: read leniently, then written
// again; what was read must read back to the same text.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTarget.h"
#include "engine/Log.h"
#include "gamedata/records/ActionHistoryData.h"
#include "gamedata/records/DungeonHistoryData.h"
#include "gamedata/records/DungeonInterruptData.h"
#include "gamedata/records/MissionHistoryData.h"
#include "gamedata/records/RunRecordJson.h"

std::vector<std::string> FuzzSeeds() {
    // One weapon row shared by the three seeds that need a weapon record, so those seeds stay in
    // step when the row's fields change.
    const std::string weapon =
        R"({"Id":1,"DropCount":2,"StorageType":1,"IsFavorite":false,"WeaponId":4,"Rarity":1,"Level":1,"LevelUpValue":0,)"
        R"("Attribute":1,"IsDisabled":0,"EnchantSkillId1":7,"EnchantSkillId2":0,"EnchantSkillId3":0,"EnchantSkillId4":0,)"
        R"("EnchantSkillRate1":11,"EnchantSkillRate2":0,"EnchantSkillRate3":0,"EnchantSkillRate4":0,"CreatedAt":"c"})";
    // Besides plain records, the seeds hold awkward values: a string as a Count, a bare 7 in a
    // weapon list, a null object, 1e999, which is beyond the range of a double, and -0E55, a
    // negative zero.
    return {
        R"({"KillCountData":{"FloorCountDatas":[{"Floor":3,"EnemyCount":20}]},"DropData":{"Weapons":[{"ActionCount":1,)"
        R"("Floor":3,"EnemyType":3,"DropType":1,"UserWeaponData":)" +
            weapon + R"(}],"Armors":[]},"SellData":{}})",
        R"({"DefeatData":{"NormalEnemies":[{"EnemyId":1,"Count":2}],"RareEnemies":[]},"UseItemData":[{"ItemId":1,"Count":"x"}],)"
        R"("OtherData":{"Floor":1,"Coin":1.5}})",
        R"({"Drop":{"Weapon":[)" + weapon +
            R"(,7],"EquipmentDropCount":{"Id":0,"Weapon":1,"Armor":2}},"Lost":{"Item":[]},)"
            R"("DungeonEquipment":null,"Coin":1e3,"UnitExp":1e999,"Floor":3})",
        R"({"Coin":19e199,"UnitExp":-0E55,"Floor":3})",
        R"({"UserData":{"UserUnits":{"m_list":[{"Id":1,"UnitId":1,"Level":1,"Exp":0,"UsingSkillPoint":0,"ActiveSkills":[],)"
        R"("SkillTrees":[]}]},"UserWallets":{"m_list":"x"}},"UserWeaponDataList":[{"ActionCount":0,"UserWeaponData":)" +
            weapon + R"(}],"ActionHistorySystemDataList":[{"ActionCount":2,"DungeonHistoryData":{"Floor":4}}]})",
    };
}

namespace {

// The first written text, not the input, is the yardstick: a lenient read may drop or change parts
// of the input, so only the second write has to match the first.
template <class RECORD> void Exercise(std::string_view text) {
    const auto record = GameLogic::RunRecordJson::Read<RECORD>(text);
    // Refused input is a normal outcome, not a finding.
    if (!record) return;
    const std::string written = GameLogic::RunRecordJson::Write(*record);
    const auto again = GameLogic::RunRecordJson::Read<RECORD>(written);
    // The null test comes first, so the second record is dereferenced only when it was read. The
    // abort makes the fuzzer keep the input as a crash.
    if (!again || GameLogic::RunRecordJson::Write(*again) != written) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEnabled(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The input does not say which record it holds, so the same text is tried as each type in
    // turn.
    Exercise<GameLogic::ActionHistoryData>(text);
    Exercise<GameLogic::MissionHistoryData>(text);
    Exercise<GameLogic::DungeonHistoryData>(text);
    // The snapshot has a weaker check than the records above: its JSON must load again, but the
    // two snapshots are not compared.
    if (const auto snapshot = GameLogic::DungeonInterruptData::FromJson(text)) {
        (void)snapshot->GetRewardsInQueueOrder();
        const std::string written = snapshot->ToJson();
        if (!GameLogic::DungeonInterruptData::FromJson(written)) std::abort();
    }
    return 0;
}

/*
 * Builds in one constructor the game state that benchmarks read. It points the default preference
 * store at a folder under the temp directory, imports the sample tables that exist, registers the
 * master and user data globally, and then fills the user's tables and the loadout. The globals are
 * handed raw pointers into this object, so it must outlive all code that looks data up through
 * them. Rows are shared between the user's tables and the flat list of pieces, so a change through
 * one shows in the other.
 */
#pragma once
// The sample master and a user whose hero (unit 1, level 30) owns 200 bag pieces (100 weapons,
// 100 armour pieces of every type) with three enchants each, and a loadout over nine of them:
// the hero of the stat and combat benchmarks.
#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gamedata/Master.h"
#include "gamedata/TableServices.h"
#include "gamedata/UserData.h"
#include "gamedata/master/equipment/EnchantSkill.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/UserMyset.h"
#include "gamedata/user/UserUnit.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "platform/PreferenceStore.h"

namespace bench_support {

using namespace GameLogic;

// A file that cannot be opened gives empty text, not an error, so callers check that it exists
// first.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

struct SampleHero {
    std::filesystem::path folder;
    Master master{nullptr};
    std::unique_ptr<UserData> user;
    UserMysetDefs::Data myset;
    // Weapons sit at indexes 0 to 99 and armours at 100 to 199, the order in which the constructor
    // appends them.
    std::vector<std::shared_ptr<IUserEquipment>> pieces;

    explicit SampleHero(const std::string& folderName) : folder(std::filesystem::temp_directory_path() / folderName) {
        std::filesystem::create_directories(folder);
        platform::PreferenceStore::SetDefault(std::make_unique<platform::PreferenceStore>(folder / "prefs"));
        user = std::make_unique<UserData>();
        for (auto& table : master.List) {
            const auto path = std::filesystem::path(SOURCE_DIR) / "data" / "sample" / (table->GetTableName() + ".json");
            // A table with no sample file keeps the rows it was built with; malformed JSON throws
            // out of the constructor.
            if (std::filesystem::exists(path)) table->Import(boost::json::parse(ReadText(path)));
        }
        detail::SetRegisteredMaster(&master);
        detail::SetRegisteredUserData(user.get());

        auto unit = std::make_shared<UserUnitDefs::Data>();
        unit->UnitId = 1;
        unit->Level = 30;
        user->UserUnits->AddData(unit);

        const auto& skills = master.GetTable<EnchantSkill>()->GetList();
        const auto& weapons = master.GetTable<Weapon>()->GetList();
        const auto& armours = master.GetTable<Armor>()->GetList();
        auto enchant = [&](UserEquipmentRow& row, int n) {
            for (int slot = 1; slot <= 3; ++slot) {
                // Skills are dealt out in list order and wrap at its end: piece 0 takes indexes 1,
                // 2, 3 and piece 1 takes 4, 5, 6.
                row.SetEnchantSkill(slot, skills[(n * 3 + slot) % skills.size()]->EnchantSkillId, 50 * slot);
            }
        };
        for (int i = 0; i < 100; ++i) {
            auto w = std::make_shared<UserWeaponDefs::Data>(weapons[i % weapons.size()]->WeaponId, 1 + i % 5, 1 + i);
            w->DropCount = i + 1;
            w->StorageType = StorageType::Bag;
            enchant(*w, i);
            user->UserWeapons->AddData(w);
            pieces.push_back(w);
        }
        for (int i = 0; i < 100; ++i) {
            auto a = std::make_shared<UserArmorDefs::Data>(armours[i % armours.size()]->ArmorId, 1 + i % 5, 1 + i);
            a->DropCount = i + 1;
            a->StorageType = StorageType::Bag;
            // Offset by 100, so armours carry on in the skill list where the weapons stopped.
            enchant(*a, i + 100);
            user->UserArmors->AddData(a);
            pieces.push_back(a);
        }
        // The last pieces of the table, so that each search walks the whole bag.
        myset.UnitId = 1;
        myset.SetEquipment(EquipmentSlot::Weapon, 100);
        std::map<ArmorEnums::Type, int> lastOfType;
        // Later rows overwrite earlier ones, which leaves the last DropCount of each type.
        for (const auto& row : user->UserArmors->GetList()) lastOfType[row->GetArmorType()] = row->DropCount;
        myset.SetEquipment(EquipmentSlot::Head, lastOfType[ArmorEnums::Type::Head]);
        myset.SetEquipment(EquipmentSlot::Neck, lastOfType[ArmorEnums::Type::Neck]);
        myset.SetEquipment(EquipmentSlot::Body, lastOfType[ArmorEnums::Type::Body]);
        myset.SetEquipment(EquipmentSlot::Arm, lastOfType[ArmorEnums::Type::Arm]);
        myset.SetEquipment(EquipmentSlot::Waist, lastOfType[ArmorEnums::Type::Waist]);
        myset.SetEquipment(EquipmentSlot::Leg, lastOfType[ArmorEnums::Type::Leg]);
        myset.SetEquipment(EquipmentSlot::FingerRight, lastOfType[ArmorEnums::Type::Finger]);
        myset.SetEquipment(EquipmentSlot::FingerLeft, lastOfType[ArmorEnums::Type::Finger] - 7);
    }
};

} // namespace bench_support

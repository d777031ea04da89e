#pragma once
#include <string_view>

#include "app/config/ConfigGameContent.h"

namespace App {

// Build facts and the built-in game content.
class ConfigApp {
public:
    static constexpr bool ProductionBuild = true;
    static constexpr std::string_view AppVersion = "0.0.1";

    // The box table of the default content: "EmptyBox" 85, then "ResourceBox" 10; the other
    // three tables empty.
    template <class TLootTable = GameLogic::LootTable>
    static BasicConfigLootTables<TLootTable> Test_GetConfigLootTables() {
        BasicConfigLootTables<TLootTable> tables;
        auto box = std::make_shared<TLootTable>();
        box->addItem("EmptyBox", 85);
        box->addItem("ResourceBox", 10);
        tables.DungeonBoostBoxTable = std::move(box);
        return tables;
    }

    // A new default content on every call: a new ConfigMeta with its shipped values and new
    // loot tables.
    template <class TLootTable = GameLogic::LootTable>
    static BasicMasterRemoteContentV2<TLootTable> LoadDefaultMasterRemoteContent() {
        BasicMasterRemoteContentV2<TLootTable> content;
        content.ConfigGameContent.ConfigMeta = std::make_shared<ConfigMeta>();
        content.ConfigGameContent.ConfigLootTables = Test_GetConfigLootTables<TLootTable>();
        return content;
    }
};

} // namespace App

/*
 * Bundles progression settings and loot tables into one content object that is usable as soon as
 * it is constructed, plus a thin wrapper around it.
 */
#pragma once
#include <memory>
#include <string>

#include "app/config/ConfigLootTables.h"
#include "app/config/ConfigMeta.h"

namespace App {

// The built-in game content: progression settings and loot tables.
template <class TLootTable> struct BasicConfigGameContent {
    std::string ContentVersion;
    // The member hides its type's name, hence the App:: prefix. Copying the content copies the
    // pointer, so the copies share one ConfigMeta.
    std::shared_ptr<App::ConfigMeta> ConfigMeta = std::make_shared<App::ConfigMeta>();
    BasicConfigLootTables<TLootTable> ConfigLootTables;
    int MergedEventId = 0;
};

template <class TLootTable> struct BasicMasterRemoteContentV2 { BasicConfigGameContent<TLootTable> ConfigGameContent; };

using ConfigGameContent = BasicConfigGameContent<GameLogic::LootTable>;
using MasterRemoteContentV2 = BasicMasterRemoteContentV2<GameLogic::LootTable>;

} // namespace App

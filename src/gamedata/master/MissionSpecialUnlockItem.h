/*
 * Declares the unlock item row and its table, keyed by UnlockItemId. The getters give callers
 * display text, kind and id without reading the fields directly.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"
#include "gamedata/master/KindInformation.h"

namespace GameLogic {

// The items that unlock special missions.
struct MissionSpecialUnlockItemDefs {
    struct Data {
        int32_t Id = 0;
        int32_t UnlockItemId = 0;
        std::string Name;
        std::string Description;

        // Id is a separate column and is not the lookup key.
        int32_t GetPrimaryKey() const { return UnlockItemId; }
        const std::string& GetName() const { return Name; }
        std::string GetDescription() const;
        // The kind is fixed for the whole table, so it is neither stored in the row nor described
        // below.
        KindInformation::Kind GetKind() const { return KindInformation::Kind::MissionUnlock; }
        int32_t GetUnlockItemId() const { return UnlockItemId; }
    };
};

BOOST_DESCRIBE_STRUCT(MissionSpecialUnlockItemDefs::Data, (), (Id, UnlockItemId, Name, Description))

class MissionSpecialUnlockItem final
    : public MissionSpecialUnlockItemDefs,
      public AbstractMaster<MissionSpecialUnlockItem, MissionSpecialUnlockItemDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "MissionSpecialUnlockItem";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::MissionSpecialUnlockItem, GameLogic::MissionSpecialUnlockItemDefs::Data,
                             int32_t);

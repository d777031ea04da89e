#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"

namespace GameLogic {

// The dungeons. Also merged from the "Dungeon" reply, without writing the cache.
struct DungeonDefs {
    struct Data {
        int32_t Id = 0;
        int32_t DungeonId = 0;
        std::string Name;
        // Floors in one loop; floor f is in loop (f - 1) / Hierarchy + 1.
        int32_t Hierarchy = 0;
        bool IsPenalty = false;
        std::string StartDate;
        // A text that does not parse means no closing time.
        std::string EndDate;
        int32_t DungeonStatusId = 0;
        int32_t PreConditionId = 0;
        int32_t PreConditionValue = 0;
        bool IsSatisfyCondition = false;
        std::string ConditionText;
        int32_t NoticeId = 0;
        std::string ImageName;
        // Ten-thousandths; read RealRareEnemyProbability.
        float RareEnemyProbability = 0.0f;

        // Not persisted.
        float RealRareEnemyProbability = 0.0f;

        int32_t GetPrimaryKey() const { return DungeonId; }
        void OnAfterDeserialize();
    };
};

BOOST_DESCRIBE_STRUCT(DungeonDefs::Data, (),
                      (Id, DungeonId, Name, Hierarchy, IsPenalty, StartDate, EndDate, DungeonStatusId, PreConditionId,
                       PreConditionValue, IsSatisfyCondition, ConditionText, NoticeId, ImageName, RareEnemyProbability))

class Dungeon final : public DungeonDefs, public AbstractMaster<Dungeon, DungeonDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "Dungeon";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::Dungeon, GameLogic::DungeonDefs::Data, int32_t);

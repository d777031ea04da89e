#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "gamedata/AbstractMaster.h"

namespace GameLogic {

// The actor who voices each main character in each voice cast; the key is
// (VoiceActorGroupId, UnitGroupId).
struct VoiceActorGroupDefs {
    struct Data {
        // A voice cast.
        int32_t VoiceActorGroupId = 0;
        int32_t VoiceActorId = 0;
        // The main character (a unit's GroupId).
        int32_t UnitGroupId = 0;

        std::pair<int32_t, int32_t> GetPrimaryKey() const { return {VoiceActorGroupId, UnitGroupId}; }
    };
};

BOOST_DESCRIBE_STRUCT(VoiceActorGroupDefs::Data, (), (VoiceActorGroupId, VoiceActorId, UnitGroupId))

class VoiceActorGroup final
    : public VoiceActorGroupDefs,
      public AbstractMaster<VoiceActorGroup, VoiceActorGroupDefs::Data, std::pair<int32_t, int32_t>> {
public:
    static constexpr std::string_view CLASS_NAME = "VoiceActorGroup";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::VoiceActorGroup, GameLogic::VoiceActorGroupDefs::Data,
                             std::pair<int32_t, int32_t>);

#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"

namespace GameLogic {

// Which lines an actor speaks in which situation, with their weights.
struct VoiceConditionDefs {
    struct Data {
        int64_t Id = 0;
        // The actor who speaks the line.
        int32_t VoiceActorId = 0;
        // A voice-condition number of the sound services.
        int32_t Condition = 0;
        int32_t Weight = 0;
        int32_t VoiceId = 0;

        int64_t GetPrimaryKey() const { return Id; }
    };
};

BOOST_DESCRIBE_STRUCT(VoiceConditionDefs::Data, (), (Id, VoiceActorId, Condition, Weight, VoiceId))

class VoiceCondition final : public VoiceConditionDefs,
                             public AbstractMaster<VoiceCondition, VoiceConditionDefs::Data, int64_t> {
public:
    static constexpr std::string_view CLASS_NAME = "VoiceCondition";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::VoiceCondition, GameLogic::VoiceConditionDefs::Data, int64_t);

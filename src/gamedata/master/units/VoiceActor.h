/*
 * Declares the voice actor row and its master table, which finds a row by VoiceActorId.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"

namespace GameLogic {

// The voice actors.
struct VoiceActorDefs {
    struct Data {
        int32_t VoiceActorId = 0;
        std::string Name;

        int32_t GetPrimaryKey() const { return VoiceActorId; }
    };
};

// Code that walks the described members sees just the fields listed here, so a new field must be
// added too.
BOOST_DESCRIBE_STRUCT(VoiceActorDefs::Data, (), (VoiceActorId, Name))

class VoiceActor final : public VoiceActorDefs, public AbstractMaster<VoiceActor, VoiceActorDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "VoiceActor";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::VoiceActor, GameLogic::VoiceActorDefs::Data, int32_t);

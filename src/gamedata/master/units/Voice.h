#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"

namespace GameLogic {

// The voice lines; the key is the 64-bit value of VoiceId.
struct VoiceDefs {
    struct Data {
        int32_t VoiceId = 0;
        // The clip's name in the sound resources.
        std::string VoiceFileName;

        int64_t GetPrimaryKey() const { return static_cast<int64_t>(VoiceId); }
    };
};

BOOST_DESCRIBE_STRUCT(VoiceDefs::Data, (), (VoiceId, VoiceFileName))

class Voice final : public VoiceDefs, public AbstractMaster<Voice, VoiceDefs::Data, int64_t> {
public:
    static constexpr std::string_view CLASS_NAME = "Voice";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::Voice, GameLogic::VoiceDefs::Data, int64_t);

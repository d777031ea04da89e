#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"

namespace GameLogic {

// The pages of the short character dialogues shown during a run.
struct SkitDefs {
    struct Data {
        int32_t SkitId = 0;
        // A group's rows, in table order, are the pages of one skit.
        int32_t SkitGroupId = 0;
        std::string Message;
        int32_t Priority = 0;
        // Played with the page; 0 for none.
        int32_t VoiceId = 0;
        std::string ImageName;

        int32_t GetPrimaryKey() const { return SkitId; }
    };
};

BOOST_DESCRIBE_STRUCT(SkitDefs::Data, (), (SkitId, SkitGroupId, Message, Priority, VoiceId, ImageName))

class Skit final : public SkitDefs, public AbstractMaster<Skit, SkitDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "Skit";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::Skit, GameLogic::SkitDefs::Data, int32_t);

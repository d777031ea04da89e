/*
 * Declares the ticket rows and their table, which is keyed by TicketId rather than by Id.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"

namespace GameLogic {

// The gacha tickets.
struct GachaTicketDefs {
    struct Data {
        int32_t Id = 0;
        int32_t TicketId = 0;
        std::string Name;
        std::string Description;
        std::string ImageName;

        int32_t GetPrimaryKey() const { return TicketId; }
        // This is a reference into the row, so it must not outlive the row object.
        const std::string& GetName() const { return Name; }
        // Returned by value, unlike the name and image name, because the converted text is built
        // on each call.
        std::string GetDescription() const;
        const std::string& GetImageName() const { return ImageName; }
    };
};

BOOST_DESCRIBE_STRUCT(GachaTicketDefs::Data, (), (Id, TicketId, Name, Description, ImageName))

class GachaTicket final : public GachaTicketDefs, public AbstractMaster<GachaTicket, GachaTicketDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "GachaTicket";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::GachaTicket, GameLogic::GachaTicketDefs::Data, int32_t);

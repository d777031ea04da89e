/*
 * Declares a table of named caps together with constants for row names. The caps themselves come
 * from the data, so the constants say which row to look up and not how large the cap is.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"

namespace GameLogic {

// The caps on amounts, by exact (case-sensitive) name.
struct LimitSettingDefs {
    struct Data {
        int32_t Id = 0;
        std::string Name;
        std::string Description;
        // The cap.
        double LimitValue = 0.0;

        // Returns a reference into the row, so it must not outlive the row.
        const std::string& GetPrimaryKey() const { return Name; }
    };
};

BOOST_DESCRIBE_STRUCT(LimitSettingDefs::Data, (), (Id, Name, Description, LimitValue))

class LimitSetting final : public LimitSettingDefs,
                           public AbstractMaster<LimitSetting, LimitSettingDefs::Data, std::string> {
public:
    static constexpr std::string_view CLASS_NAME = "LimitSetting";

    // These are string_view constants while the table key is std::string, so a lookup needs an
    // explicit conversion.
    static constexpr std::string_view UNIT_LEVEL_MAX = "UNIT_LEVEL_MAX";
    static constexpr std::string_view EQUIPMENT_LEVEL_MAX = "EQUIPMENT_LEVEL_MAX";
    static constexpr std::string_view COIN = "COIN";
    static constexpr std::string_view DIAMOND = "DIAMOND";
    static constexpr std::string_view GOLD_TICKET = "GOLD_TICKET";
    static constexpr std::string_view ITEM = "ITEM";
    static constexpr std::string_view GACHA_TICKET = "GACHA_TICKET";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::LimitSetting, GameLogic::LimitSettingDefs::Data, std::string);

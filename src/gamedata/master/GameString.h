#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/formatting/StringExtensions.h"
#include "gamedata/AbstractMaster.h"

namespace GameLogic {

// Server-editable game texts that override ten built-in texts.
struct GameStringDefs {
    enum class Key : int32_t {
        COIN_DESCRIPTION = 0,
        DIAMONDS_DESCRIPTION = 1,
        GOLD_TICKET_DESCRIPTION = 2,
        COIN_NAME = 3,
        DIAMONDS_NAME = 4,
        GOLD_TICKET_NAME = 5,
        UNAVAILABLE_EQUIP_DESCRIPTION_BY_MYSET = 6,
        UNAVAILABLE_EQUIP_DESCRIPTION_BY_BATTLE_EQUIPMENT = 7,
        UNAVAILABLE_EQUIP_DESCRIPTION_BY_DUNGEON_SELECT_MYSET = 8,
        TO_DUNGEON_TRANSITION_LABEL = 9,
    };

    struct Data {
        int32_t Id = 0;
        // The name of a Key member (exact, case-sensitive).
        std::string Key;
        // A composite format text, may contain "<br>".
        std::string Value;

        const std::string& GetPrimaryKey() const { return Key; }
        // Value formatted with the arguments, then "<br>" turned into line feeds.
        std::string GetString(const std::vector<FormatArg>& args = {}) const;
    };
};

BOOST_DESCRIBE_STRUCT(GameStringDefs::Data, (), (Id, Key, Value))

class GameString final : public GameStringDefs, public AbstractMaster<GameString, GameStringDefs::Data, std::string> {
public:
    static constexpr std::string_view CLASS_NAME = "GameString";

    // The member name of the key ("COIN_NAME"); the empty text outside the enumeration.
    static std::string_view KeyName(Key key);

    // The text of the key's row in the registered master's table, formatted and with line feeds;
    // the built-in text when there is no such row.
    static std::string GetString(Key key, const std::vector<FormatArg>& args = {});
    // The built-in text of the key, formatted and with line feeds; the empty text (and an error
    // line) for a key without one.
    static std::string GetDefaultString(Key key, const std::vector<FormatArg>& args = {});
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::GameString, GameLogic::GameStringDefs::Data, std::string);

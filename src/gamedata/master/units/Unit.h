#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"
#include "gamedata/master/units/ICharacter.h"

namespace GameLogic {

// The playable units: each is one job of one of the two main characters.
struct UnitDefs {
    struct Data : public ICharacter {
        int32_t Id = 0;
        int32_t UnitId = 0;
        // 1 is the first main character, any other value the second.
        int32_t GroupId = 0;
        std::string Name;
        std::string Description;
        int32_t EffectId1 = 0;
        int32_t EffectId2 = 0;
        // Thousandths of a unit per second; read RealWalkSpeed.
        float WalkSpeed = 0.0f;

        // Not persisted.
        float RealWalkSpeed = 0.0f;

        int32_t GetPrimaryKey() const { return UnitId; }
        void OnAfterDeserialize();
        const std::string& GetName() const { return Name; }
        std::string GetDescription() const;
        // "Unit/model_tobble" for the first main character, else "Unit/model_fennit".
        std::string GetResourcePath() const override;
    };
};

BOOST_DESCRIBE_STRUCT(UnitDefs::Data, (), (Id, UnitId, GroupId, Name, Description, EffectId1, EffectId2, WalkSpeed))

class Unit final : public UnitDefs, public AbstractMaster<Unit, UnitDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "Unit";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::Unit, GameLogic::UnitDefs::Data, int32_t);

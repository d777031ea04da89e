#pragma once
#include <boost/json.hpp>
#include <string>

#include "gamedata/Master.h"
#include "gamedata/TableServices.h"
#include "gamedata/effect/IEffectCharacter.h"
#include "gamedata/master/equipment/Effect.h"
#include "gamedata/master/equipment/EffectGroup.h"
#include "gamedata/master/equipment/EnchantSkill.h"

namespace effect_test {

// A character whose facts a test sets.
struct FakeCharacter : GameLogic::IEffectCharacter {
    GameLogic::IParameter* parameter = nullptr;
    float hpNormalized = 1.0f;
    bool player = false;
    bool boss = false;

    GameLogic::IParameter* GetParameter() const override { return parameter; }
    float GetCurrentHpNormalized() const override { return hpNormalized; }
    bool GetIsPlayerCharacter() const override { return player; }
    bool GetIsBoss() const override { return boss; }
};

// An empty master registered as the logic layer's for the test's lifetime; tests import the
// rows they need.
class RegisteredMaster {
public:
    RegisteredMaster() { GameLogic::detail::SetRegisteredMaster(&master); }
    ~RegisteredMaster() { GameLogic::detail::SetRegisteredMaster(nullptr); }

    template <class TABLE> TABLE& Import(const std::string& jsonArray) {
        TABLE& table = *master.GetTable<TABLE>();
        table.Import(boost::json::parse(jsonArray));
        return table;
    }

    GameLogic::Master master{nullptr};
};

} // namespace effect_test

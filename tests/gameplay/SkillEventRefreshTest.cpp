/*
 * Checks that raising a skill event on the EventBus brings the ActiveSkillId slots of the
 * run-equipment row in line with the unit's ActiveSkills list. The fixture gives unit 1 skill 501
 * and a row with five zero slots. SlotsAfter then adds 502 to the list directly, raises one event
 * and reads the slots back. One test goes through three events with no subscriber, the other reads
 * the slots from inside a handler.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "gamedata/master/units/UnitSkillTree.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "gamedata/user/UserTableTestSupport.h"
#include "gamedata/user/UserUnit.h"
#include "gameplay/Binder.h"
#include "gameplay/GameplayTestDoubles.h"
#include "gameplay/events/EventBus.h"

using namespace GameLogic;

namespace {

// The skill events refresh the run-equipment row's skill slots before anyone hears them.
class SkillEventRefresh : public user_test::UserTables {
protected:
    SkillEventRefresh() {
        // The deleter does nothing because the fixture keeps ownership of the user data; the
        // destructor clears Binder before the base class is torn down.
        Binder::SetUserData(std::shared_ptr<UserData>(m_user.get(), [](UserData*) {}));
        AddMaster<UnitSkillTree>(R"([{"UnitId":1,"SkillTreeId":1,"No":1,"SkillId":501},
                                     {"UnitId":1,"SkillTreeId":1,"No":2,"SkillId":502}])");
        EXPECT_TRUE(Import<UserUnit>(R"([{"Id":1,"UnitId":1,"Level":1,"Exp":0,"UsingSkillPoint":0,
            "ActiveSkills":[{"SkillId":501,"Level":1}],"SkillTrees":[]}])"));
        EXPECT_TRUE(Import<UserDungeonEquipment>(R"({"Id":1,"UnitId":1,"WeaponDropCount":0,"ArmorDropCount1":0,
            "ArmorDropCount2":0,"ArmorDropCount3":0,"ArmorDropCount4":0,"ArmorDropCount5":0,"ArmorDropCount6":0,
            "ArmorDropCount7":0,"ArmorDropCount8":0,"ActiveSkillId1":0,"ActiveSkillId2":0,"ActiveSkillId3":0,
            "ActiveSkillId4":0,"ActiveSkillId5":0})"));
    }
    ~SkillEventRefresh() override { Binder::ClearAll(); }

    // Unit 1 unlocks 502 behind the row's back; the next skill event brings the slots up to date.
    std::array<int32_t, 5> SlotsAfter(const std::function<void(EventBus&)>& raise) {
        m_user->UserUnits->GetData(1)->ActiveSkills.push_back({502, 1});
        raise(*bus);
        return m_user->GetUserDungeonEquipment()->GetActiveSkillIDs();
    }

    // Members are built in declaration order, so the engine exists before the bus's game object is
    // created.
    engine::Engine engine;
    EventBus* bus = engine::GameObject::Create("EventBus")->AddComponent<EventBus>();
};

TEST_F(SkillEventRefresh, EachSkillEventRefreshesTheRowsEvenWithoutSubscribers) {
    const std::pair<const char*, std::function<void(EventBus&)>> events[] = {
        {"UnlockActiveSkill", [](EventBus& b) { b.UnlockActiveSkill(1, 502); }},
        {"ResetActiveSkillAll", [](EventBus& b) { b.ResetActiveSkillAll(1); }},
        {"CharacterSkillUnAssign", [](EventBus& b) { b.CharacterSkillUnAssign(nullptr); }},
    };
    for (const auto& [name, raise] : events) {
        SCOPED_TRACE(name);
        // Each case starts again from 501 alone with matching slots. Otherwise 502 would still be
        // there from the case before, and an event that refreshed nothing would pass.
        m_user->UserUnits->GetData(1)->ActiveSkills = {{501, 1}};
        m_user->GetUserDungeonEquipment()->UpdateActiveSkill();
        EXPECT_EQ(SlotsAfter(raise), (std::array<int32_t, 5>{501, 502, 0, 0, 0}));
    }
}

TEST_F(SkillEventRefresh, HandlersSeeTheRefreshedRow) {
    // Starts as zeros, so the final comparison also fails if the handler is never called.
    std::array<int32_t, 5> seen{};
    bus->SubscribeUnlockActiveSkill(Events::UnlockActiveSkill::Keyed(
        &seen, &seen, [&](int, int) { seen = m_user->GetUserDungeonEquipment()->GetActiveSkillIDs(); }));
    SlotsAfter([](EventBus& b) { b.UnlockActiveSkill(1, 502); });
    EXPECT_EQ(seen, (std::array<int32_t, 5>{501, 502, 0, 0, 0}));
}

} // namespace

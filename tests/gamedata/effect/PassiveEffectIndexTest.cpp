#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gamedata/effect/EffectConditionAlways.h"
#include "gamedata/effect/EffectConditionAppliedDamage.h"
#include "gamedata/effect/EffectConditionKill.h"
#include "gamedata/effect/EffectConditionTakenDamage.h"
#include "gamedata/effect/EffectTestSupport.h"
#include "gamedata/effect/PassiveEffectIndex.h"
#include "gamedata/effect/UserEffect.h"

using namespace GameLogic;
using ET = EffectDefs::EffectType;
using CT = EffectDefs::ConditionType;

namespace {

UserEffect MakeEffect(ET type, CT condition, int32_t value, int32_t rate, int32_t duration = 0) {
    auto data = std::make_shared<EffectDefs::Data>();
    data->EffectType = type;
    data->Condition = condition;
    data->ConditionValue = value;
    data->EffectRate = rate;
    data->Duration = duration;
    return UserEffect(data, 0);
}

// The answers the effects give one by one: what the index must give.
struct Expected {
    bool any = false;
    int64_t rate = 0;
};
Expected AskEach(const std::vector<UserEffect>& effects, const UserEffectSearchData& search) {
    Expected e;
    for (const UserEffect& effect : effects) {
        if (!effect.HaveEffect(search)) continue;
        e.any = true;
        e.rate += effect.GetEffectRate(search);
    }
    return e;
}

} // namespace

// The answers worked out when the index is finished (ALWAYS, and the conditions on the other
// side's kind) equal the effects' own for every kind of character, for each of the three kind
// conditions, and equal those of a search the index cannot recognise (made through the
// condition's interface), which it answers by testing the condition.
TEST(PassiveEffectIndex, AnswersWorkedOutBeforehandEqualTheEffectsOwn) {
    // DAMAGE_UP against all, enemies, mobs and bosses with distinct rates (and a value of no
    // kind, which accepts anyone); STUN only when hitting a boss; a buff that never counts.
    std::vector<UserEffect> effects = {
        MakeEffect(ET::DAMAGE_UP, CT::ALWAYS, 0, 1),          MakeEffect(ET::DAMAGE_UP, CT::ALWAYS, 7, 2),
        MakeEffect(ET::DAMAGE_UP, CT::APPLIED_DAMAGE, 0, 4),  MakeEffect(ET::DAMAGE_UP, CT::APPLIED_DAMAGE, 1, 8),
        MakeEffect(ET::DAMAGE_UP, CT::APPLIED_DAMAGE, 2, 16), MakeEffect(ET::DAMAGE_UP, CT::APPLIED_DAMAGE, 3, 32),
        MakeEffect(ET::DAMAGE_UP, CT::APPLIED_DAMAGE, 9, 64), MakeEffect(ET::DAMAGE_UP, CT::TAKEN_DAMAGE, 1, 128),
        MakeEffect(ET::DAMAGE_UP, CT::TAKEN_DAMAGE, 3, 256),  MakeEffect(ET::DAMAGE_UP, CT::KILL, 2, 512),
        MakeEffect(ET::DAMAGE_UP, CT::KILL, 2, -512),         MakeEffect(ET::STUN, CT::APPLIED_DAMAGE, 3, 1000),
        MakeEffect(ET::STUN, CT::ALWAYS, 0, 5000, 10),
    };
    PassiveEffectIndex index;
    for (const UserEffect& effect : effects) index.Add(effect);
    index.Finish();
    ASSERT_TRUE(index.IsExact());

    struct Kind {
        const char* what;
        bool present, player, boss;
    };
    const Kind kinds[] = {{"no character", false, false, false},
                          {"a minion", true, false, false},
                          {"a boss", true, false, true},
                          {"the hero", true, true, false},
                          {"a player boss", true, true, true}};
    for (const Kind& k : kinds) {
        effect_test::FakeCharacter character;
        character.player = k.player;
        character.boss = k.boss;
        const IEffectCharacter* who = k.present ? &character : nullptr;
        const EffectConditionAlways always;
        const EffectConditionAppliedDamage applied(who);
        const EffectConditionTakenDamage taken(who);
        const EffectConditionKill kill(who);
        const IEffectCondition* conditions[] = {&always, &applied, &taken, &kill};
        for (const ET type : {ET::DAMAGE_UP, ET::STUN, ET::KNOCK_BACK}) {
            const UserEffectSearchData known[] = {{type, always}, {type, applied}, {type, taken}, {type, kill}};
            for (std::size_t i = 0; i < std::size(known); ++i) {
                SCOPED_TRACE(std::string(k.what) + ", search " + std::to_string(i) + ", type " +
                             std::to_string(static_cast<int>(type)));
                const Expected expected = AskEach(effects, known[i]);
                EXPECT_EQ(index.HaveEffect(known[i]), expected.any);
                EXPECT_EQ(index.GetEffectRate(known[i]), expected.rate);
                // The same situation through the interface: tested, not read.
                const UserEffectSearchData tested(type, *conditions[i]);
                EXPECT_EQ(index.HaveEffect(tested), expected.any);
                EXPECT_EQ(index.GetEffectRate(tested), expected.rate);
            }
        }
    }
}

// The answers worked out beforehand belong to the index's contents: a cleared and refilled
// index answers for what it holds now.
TEST(PassiveEffectIndex, ARefilledIndexAnswersForItsNewContents) {
    PassiveEffectIndex index;
    index.Add(MakeEffect(ET::DAMAGE_UP, CT::APPLIED_DAMAGE, 2, 300));
    index.Add(MakeEffect(ET::DAMAGE_UP, CT::ALWAYS, 0, 100));
    index.Finish();
    effect_test::FakeCharacter minion;
    const EffectConditionAppliedDamage applied(&minion);
    const EffectConditionAlways always;
    EXPECT_EQ(index.GetEffectRate({ET::DAMAGE_UP, applied}), 300);
    EXPECT_EQ(index.GetEffectRate({ET::DAMAGE_UP, always}), 100);

    index.Clear();
    index.Add(MakeEffect(ET::DAMAGE_UP, CT::APPLIED_DAMAGE, 3, 700));
    index.Add(MakeEffect(ET::DAMAGE_UP, CT::APPLIED_DAMAGE, 0, 20));
    index.Finish();
    EXPECT_EQ(index.GetEffectRate({ET::DAMAGE_UP, applied}), 20);
    EXPECT_FALSE(index.HaveEffect({ET::DAMAGE_UP, always}));
    EXPECT_EQ(index.GetEffectRate({ET::DAMAGE_UP, always}), 0);
}

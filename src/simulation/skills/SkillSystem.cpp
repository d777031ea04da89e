/*
 * Launches skill uses through the command processor and keeps a map of cooldown timers by skill
 * type. Bus events drive the map: a skill change adds or replaces a timer, an activation restarts
 * it, an unassignment empties it, and a gameplay start ends the timers. The fixed step counts them
 * down, and both ways of ending one pass through EndCooldown, which tells the bus. Handlers of
 * that event may change the map, so no loop over it raises events directly. The skill bodies live
 * in their own classes and are picked here by type.
 */
#include "simulation/skills/SkillSystem.h"

#include <memory>
#include <vector>

#include "app/config/ConfigGameplay.h"
#include "engine/Time.h"
#include "gamedata/Master.h"
#include "gamedata/effect/UserEffectSearchUtil.h"
#include "gamedata/master/skills/ActiveSkill.h"
#include "gameplay/Binder.h"
#include "gameplay/CurrentRun.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IPlayer.h"
#include "gameplay/records/SkillExecutionStats.h"
#include "gameplay/commands/skills/CmdActivateSkill.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/events/IEventBus.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/skills/HugeSkill.h"
#include "simulation/skills/HydroPumpSkill.h"
#include "simulation/skills/OmnislashSkill.h"
#include "simulation/skills/SkillInstance.h"
#include "simulation/skills/SlashShot.h"
#include "simulation/skills/WhetstoneSkill.h"
#include "simulation/skills/WhirlwindSkill.h"

namespace GameLogic {

namespace {

// Null while there is no game state or no player, so callers must test the result or be able to
// pass null on.
ICharacterInstance* PrimaryHero() {
    const GameState* state = Binder::GameState();
    return state && state->Player ? state->Player->ActiveCharacter() : nullptr;
}

// A missing master, table or row reads as no buildup, so the skill still starts, without a delay.
float RowBuildupTime(SkillType type) {
    const Master* master = Binder::Master();
    const ActiveSkill* table = master ? master->GetTable<ActiveSkill>() : nullptr;
    auto row = table ? table->GetData(type) : nullptr;
    return row ? row->BuildupTime() : 0.0f;
}

} // namespace

// The timer is ended before the event goes out, so a listener that asks for the remaining time
// sees the finished cooldown. The iterator is not touched after the event, because a handler may
// erase the entry.
void SkillSystem::EndCooldown(SkillType skillType) {
    auto it = m_skillCooldownTimerDic.find(skillType);
    if (it == m_skillCooldownTimerDic.end()) return;
    it->second.end();
    if (IEventBus* bus = Binder::EventBus()) bus->CharacterSkillCooldownEnded(PrimaryHero(), skillType);
}

void SkillSystem::endSkillCooldownTimers(SkillType excluded) {
    // The types first: a handler may assign or take skills away.
    std::vector<SkillType> types;
    // Timers that have already run out are gathered too, so their end is announced again.
    // EndCooldown looks each type up afresh, which quietly passes over one that an earlier handler
    // removed.
    for (const auto& [type, timer] : m_skillCooldownTimerDic)
        if (type != excluded) types.push_back(type);
    for (SkillType type : types) EndCooldown(type);
}

void SkillSystem::activateSkill(ICharacterInstance* character, SkillType skillType, float overrideBuildupTime,
                                ICharacterInstance* overrideTargetCharacter) {
    if (!character) return;
    // Any override above -1 wins, 0 included: 0.5 waits half a second, 0 starts at once, and -1
    // takes the time from the skill's row.
    const float buildupTime = overrideBuildupTime > -1.0f ? overrideBuildupTime : RowBuildupTime(skillType);
    // Shared with the command, so the stats outlive this call when the skill runs on over later
    // frames. They are also how a failed pre-check is reported back here.
    auto stats = std::make_shared<SkillExecutionStats>();
    // Without an explicit target the character itself stands in, so the target is not null when
    // the command starts.
    stats->TargetCharacter = overrideTargetCharacter ? overrideTargetCharacter : character;
    ICommandProcessor* processor = Binder::CommandProcessor();
    if (!processor) return;
    engine::RoutineHandle handle = processor->executeCharacterSpecific(
        character, std::make_shared<CmdActivateSkill>(character, skillType, buildupTime, stats), 0.0f);
    // A use that has already ended (a failed pre-check, or a body that is gone) is not recorded.
    if (!stats->PreExecuteFailed && handle.IsRunning()) character->SkillRoutines()[skillType] = handle;
}

float SkillSystem::getSkillCooldownNormalizedProgress(SkillType skillType) const {
    auto it = m_skillCooldownTimerDic.find(skillType);
    return it == m_skillCooldownTimerDic.end() ? 1.0f : it->second.normalizedProgress();
}

float SkillSystem::getSkillCooldownTimeRemaining(SkillType skillType) const {
    auto it = m_skillCooldownTimerDic.find(skillType);
    return it == m_skillCooldownTimerDic.end() ? 0.0f : it->second.timeRemaining();
}

// Only Omnislash has work to do before its body; for other types, or a character that is not a
// CharacterInstance, the stats stay as they were.
void SkillSystem::preExecuteSkill(ICharacterInstance* character, SkillType skillType, int rank,
                                  SkillExecutionStats& stats) {
    auto* typed = dynamic_cast<CharacterInstance*>(character);
    if (skillType == SkillType::Omnislash && typed) OmnislashSkill::PreExecute(*typed, rank, stats);
}

// Returns an empty routine for a null or foreign character and for a type without a case, so the
// caller must cope with one. The skill bodies take the character and the stats by reference and
// use them across waits, so both must outlive the routine.
engine::Routine SkillSystem::createSkillRoutine(ICharacterInstance* character, SkillType skillType, int rank,
                                                SkillExecutionStats& stats) {
    auto* typed = dynamic_cast<CharacterInstance*>(character);
    if (!typed) return {};
    switch (skillType) {
    case SkillType::Whirlwind: return WhirlwindSkill::ExecuteRoutine(*typed, rank, stats);
    case SkillType::SlashShot: return SlashShot::ExecuteRoutine(*typed, rank, stats);
    case SkillType::Whetstone: return WhetstoneSkill::ExecuteRoutine(*typed, rank, stats);
    case SkillType::HydroPump: return HydroPumpSkill::ExecuteRoutine(*typed, rank, stats);
    case SkillType::Huge: return HugeSkill::ExecuteRoutine(*typed, rank, stats);
    case SkillType::Omnislash: return OmnislashSkill::ExecuteRoutine(*typed, rank, stats);
    default: return {};
    }
}

// NONE is passed as the type to leave out, so the timers of the real skills are all ended.
void SkillSystem::OnGameplayStarted(IActiveDungeon*) { endSkillCooldownTimers(SkillType::NONE); }

void SkillSystem::OnCharacterSkillsChanged(ICharacterInstance* character, SkillInstance* skillInstance,
                                           SkillInstance* oldSkillInstance) {
    if (!character || !character->IsPlayerCharacter()) return;
    // The old timer goes before the new one is added. When a skill is replaced by another instance
    // of the same type, the reverse order would erase the timer just made.
    if (oldSkillInstance) m_skillCooldownTimerDic.erase(oldSkillInstance->GetSkillType());
    if (skillInstance)
        m_skillCooldownTimerDic.insert_or_assign(skillInstance->GetSkillType(),
                                                 ManualTimer(skillInstance->GetCooldownTime()));
}

void SkillSystem::OnCharacterSkillActivated(ICharacterInstance* character, SkillType skillType, float,
                                            SkillExecutionStats*) {
    if (!character || !character->IsPlayerCharacter()) return;
    // The effect is rolled for the primary hero. On success the handler leaves before the timer is
    // touched, so the skill keeps whatever cooldown state it had.
    const ICharacterInstance* hero = PrimaryHero();
    if (hero && UserEffectSearchUtil::RollEnchantSkillEffect(EffectDefs::EffectType::SKILL_COOL_TIME_COMPLETE, *hero))
        return;
    auto* typed = dynamic_cast<CharacterInstance*>(character);
    // The character supplies its own cooldown for the type; one that is not a CharacterInstance
    // gets the configured maximum.
    const float cooldown = typed ? typed->GetSkillCooldown(skillType) : App::ConfigGameplay::HERO_SKILL_COOLDOWN_MAX;
    // The index operator creates the timer if the type has none yet, so a skill used without a
    // prior assignment still cools down.
    m_skillCooldownTimerDic[skillType].set(cooldown);
}

void SkillSystem::OnCharacterSkillUnAssign(ICharacterInstance* character) {
    // The timers vanish without a cooldown-ended event, and from then on their types read as
    // ready.
    if (character && character->IsPlayerCharacter()) m_skillCooldownTimerDic.clear();
}

void SkillSystem::FixedUpdate() {
    if (!CurrentRun::InAction()) return;
    // Cooldowns follow the time scale: a step of 0.02 at half speed takes 0.01 off each timer.
    const float dt = engine::Time::fixedDeltaTime() * engine::Time::timeScale();
    // Finished types are gathered first and announced after the loop, since a handler that adds or
    // removes a skill would otherwise change the map under the iteration.
    std::vector<SkillType> ended;
    for (auto& [type, timer] : m_skillCooldownTimerDic)
        if (timer.tick(dt)) ended.push_back(type);
    for (SkillType type : ended) EndCooldown(type);
}

void SkillSystem::OnEnable() {
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    // Each binding made here has its counterpart in OnDisable, built from the same method and
    // object; a new handler must be added in both places.
    bus->SubscribeGameplayStarted(Events::GameplayStarted::Bind<&SkillSystem::OnGameplayStarted>(this));
    bus->SubscribeCharacterSkillsChanged(
        Events::CharacterSkillsChanged::Bind<&SkillSystem::OnCharacterSkillsChanged>(this));
    bus->SubscribeCharacterSkillActivated(
        Events::CharacterSkillActivated::Bind<&SkillSystem::OnCharacterSkillActivated>(this));
    bus->SubscribeCharacterSkillUnAssign(
        Events::CharacterSkillUnAssign::Bind<&SkillSystem::OnCharacterSkillUnAssign>(this));
}

void SkillSystem::OnDisable() {
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    bus->UnsubscribeGameplayStarted(Events::GameplayStarted::Bind<&SkillSystem::OnGameplayStarted>(this));
    bus->UnsubscribeCharacterSkillsChanged(
        Events::CharacterSkillsChanged::Bind<&SkillSystem::OnCharacterSkillsChanged>(this));
    bus->UnsubscribeCharacterSkillActivated(
        Events::CharacterSkillActivated::Bind<&SkillSystem::OnCharacterSkillActivated>(this));
    bus->UnsubscribeCharacterSkillUnAssign(
        Events::CharacterSkillUnAssign::Bind<&SkillSystem::OnCharacterSkillUnAssign>(this));
}

} // namespace GameLogic

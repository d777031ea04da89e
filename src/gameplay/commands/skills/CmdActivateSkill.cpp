/*
 * Drives one skill use as a single routine that spans several fixed steps, sharing one stats
 * record between the pre-check, the skill's own routine and the events. Rival skills are cleared
 * through CmdStopSkill before the activation is announced. This routine ends by removing its own
 * entry from the character's SkillRoutines, the same map in which CmdStopSkill looks up a skill to
 * stop.
 */
#include "gameplay/commands/skills/CmdActivateSkill.h"

#include <utility>

#include "engine/Routine.h"
#include "foundation/state_and_time/TimeUtil.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/ISkillSystem.h"
#include "gameplay/records/SkillExecutionStats.h"
#include "gameplay/commands/characters/CmdSetCharacterVelocityAndFacing.h"
#include "gameplay/commands/combat/CmdStopAttack.h"
#include "gameplay/commands/skills/CmdStopSkill.h"
#include "gameplay/commands/skills/SkillExternalControl.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

CmdActivateSkill::CmdActivateSkill(ICharacterInstance* character, SkillType skillType, float buildUpTime,
                                   std::shared_ptr<SkillExecutionStats> executionStats)
    : m_character(character),
      m_skillType(skillType),
      m_buildUpTime(buildUpTime),
      m_executionStats(executionStats ? std::move(executionStats) : std::make_shared<SkillExecutionStats>()) {
    m_tempSkillTypeList.reserve(3);
}

engine::Routine CmdActivateSkill::executeRoutine() {
    ICharacterInstance* character = m_character;
    if (!character) co_return;
    // Held by the routine: the events hand the record on while the use runs.
    const std::shared_ptr<SkillExecutionStats> stats = m_executionStats;
    // Copied to a local like the character and the stats: after the first wait no member of the
    // command is read.
    const SkillType type = m_skillType;
    const int rank = character->GetSkillLevel(type);
    ISkillSystem* skills = Binder::SkillSystem();

    if (type == SkillType::Omnislash && skills) skills->preExecuteSkill(character, type, rank, *stats);
    // Only Omnislash has a pre-check. Leaving here comes before any attack or skill is stopped and
    // before any event.
    if (stats->PreExecuteFailed) co_return;

    const bool externalControl = SkillTakesExternalControl(type);
    if (externalControl) {
        if (character->AttackRoutine().HasValue()) CmdStopAttack::ExecuteStatic(character);
        // The rivals are collected first because CmdStopSkill erases from SkillRoutines, which
        // must not happen while the loop walks it. The skill's own type is left out, or it would
        // stop itself.
        m_tempSkillTypeList.clear();
        for (const auto& running : character->SkillRoutines())
            if (running.first != type && SkillTakesExternalControl(running.first))
                m_tempSkillTypeList.push_back(running.first);
        for (SkillType other : m_tempSkillTypeList) CmdStopSkill::ExecuteStatic(character, other);
    }

    engine::Routine skillRoutine =
        skills ? skills->createSkillRoutine(character, type, rank, *stats) : engine::Routine();
    if (IEventBus* bus = Binder::EventBus()) bus->CharacterSkillActivated(character, type, m_buildUpTime, stats.get());
    character->SetExternallyControlled(externalControl);

    // With 0.5 the character is halted, keeping its facing, and half a second passes; with 0 its
    // velocity is left alone and the completed event follows at once.
    if (m_buildUpTime > 0) {
        CmdSetCharacterVelocityAndFacing::ExecuteStatic(character, engine::Vector3::Zero(), character->Facing());
        co_await TimeUtil::WaitForFixedSeconds(m_buildUpTime);
    }
    if (IEventBus* bus = Binder::EventBus()) bus->CharacterSkillBuildupCompleted(character, type, stats.get());

    // Without a skill system the routine is empty and is skipped, but the closing steps still run.
    if (skillRoutine.Valid()) co_await skillRoutine;
    co_await engine::NextFixedStep{};

    if (externalControl) {
        character->AssignToDefaultLayer();
        character->SetExternallyControlled(false);
    }
    // Erased before the executed event, so its handlers no longer find this skill among the
    // running ones.
    character->SkillRoutines().erase(type);
    character->SetLastExecuteSkillDateTime(TimeUtil::CurrentTimeInTicks());
    if (IEventBus* bus = Binder::EventBus()) bus->CharacterSkillExecuted(character, type, stats.get());
}

} // namespace GameLogic

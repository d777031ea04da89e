#pragma once

namespace GameLogic {

class ICharacterInstance;

// One use of a skill, shared by the skill system that starts it, the activation command and the
// skill's routine, and read by the listeners of the skill events.
class SkillExecutionStats {
public:
    // Decided before the use starts: the skill cannot run (nothing of it happens).
    bool PreExecuteFailed = false;
    // Characters killed by the routine's own hits.
    int KillCount = 0;
    // Enemies within the skill's radius when counted.
    int EnemiesAround = 0;
    // The use's target: the caller's, else the acting character. Characters are pooled for the
    // whole run, so the pointer stays valid while the use lasts.
    ICharacterInstance* TargetCharacter = nullptr;
};

} // namespace GameLogic

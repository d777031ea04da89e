#pragma once
#include "engine/Math.h"

namespace PlayerView {

// The dungeon view's transition system as the other layers use it: the staged routines that
// carry a run from one gameplay state to the next run one at a time, in the order asked for.
class ITransitionSystem {
public:
    virtual ~ITransitionSystem() = default;
    // A critical transition runs (queued ones waiting do not count).
    virtual bool InCriticalTransition() const = 0;
    // The death menu's revive: the dead persistent characters come back with that fraction of
    // their maximum HP.
    virtual void enqueueRevivePrimaryPlayerCharacter(float normalizedHpGain) = 0;
    // The death menu's give-up, and every master-data download during a run: the floor again.
    virtual void enqueueDungeonReload() = 0;
    // A horde spawned during super frenzy: the hero hops next to it.
    virtual void enqueueSuperFrenzyFloorTransition(engine::Vector3 targetWorldPt) = 0;
};

} // namespace PlayerView

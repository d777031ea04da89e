#pragma once

namespace AppPlayerView {

// The full-screen transition of the home screens into and out of a dungeon.
class IDungeonTransitionController {
public:
    virtual ~IDungeonTransitionController() = default;
    // The entry (true) or the exit (false) transition.
    virtual void StartTransition(bool isEnterDungeon) = 0;
    virtual void FinishTransition() = 0;
    virtual bool IsFinishTransitionComplete() const = 0;
};

} // namespace AppPlayerView

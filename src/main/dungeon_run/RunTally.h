#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "main/dungeon_run/FloorTally.h"

namespace GameLogic {
class IActiveDungeon;
class IEventBus;
class ICharacterInstance;
class IRoom;
} // namespace GameLogic

namespace Headless {

// Counts a run's kills, rewards and deaths per floor from the logic events while it is
// subscribed. A floor opens when its gameplay starts (a reload of the same floor goes on with
// its counts) and closes when its room is completed; the floor the run leaves from is closed
// by the run's end.
class RunTally {
public:
    using FloorReport = std::function<void(const FloorTally&)>;
    explicit RunTally(GameLogic::IEventBus& bus, FloorReport onFloor = {});
    ~RunTally();
    RunTally(const RunTally&) = delete;
    RunTally& operator=(const RunTally&) = delete;

    // A floor starts (again, after a reload: its counts go on).
    void OpenFloor(int floor, double gameTime);
    // The floor is over; its tally with the hero's HP of the moment.
    FloorTally CloseFloor(bool cleared, double gameTime, const GameLogic::ICharacterInstance* hero);
    // The run ends on a floor that was not cleared; the tally of that floor, if one was open.
    std::optional<FloorTally> LeaveFloor(double gameTime, const GameLogic::ICharacterInstance* hero);
    FloorTally* Current() { return m_current ? &*m_current : nullptr; }

    const std::vector<FloorTally>& Floors() const { return m_floors; }
    FloorTally Total() const;

private:
    void OnKilled(GameLogic::ICharacterInstance* target, GameLogic::ICharacterInstance* killer);
    void OnGameplayStarted(GameLogic::IActiveDungeon* dungeon);
    void OnRoomCompleted(GameLogic::IRoom* room);

    GameLogic::IEventBus& m_bus;
    FloorReport m_onFloor;
    std::optional<FloorTally> m_current;
    std::vector<FloorTally> m_floors;
};

} // namespace Headless

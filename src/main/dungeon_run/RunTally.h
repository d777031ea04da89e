#pragma once
#include <optional>
#include <vector>

#include "main/dungeon_run/FloorTally.h"

namespace GameLogic {
class IEventBus;
class ICharacterInstance;
} // namespace GameLogic

namespace Headless {

// Counts a run's kills, rewards and deaths per floor from the logic events while it is
// subscribed; the driver opens and closes the floors.
class RunTally {
public:
    explicit RunTally(GameLogic::IEventBus& bus);
    ~RunTally();
    RunTally(const RunTally&) = delete;
    RunTally& operator=(const RunTally&) = delete;

    // A floor starts (again, after a reload: its counts go on).
    void OpenFloor(int floor, double gameTime);
    // The floor is over; its tally with the hero's HP of the moment.
    FloorTally CloseFloor(bool cleared, double gameTime, const GameLogic::ICharacterInstance* hero);
    FloorTally* Current() { return m_current ? &*m_current : nullptr; }

    const std::vector<FloorTally>& Floors() const { return m_floors; }
    FloorTally Total() const;

private:
    void OnKilled(GameLogic::ICharacterInstance* target, GameLogic::ICharacterInstance* killer);

    GameLogic::IEventBus& m_bus;
    std::optional<FloorTally> m_current;
    std::vector<FloorTally> m_floors;
};

} // namespace Headless

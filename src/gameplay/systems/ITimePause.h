#pragma once

namespace GameLogic {

// A source that can freeze the run's world (menus, dialogs, the connecting indicator, videos).
class ITimePause {
public:
    virtual ~ITimePause() = default;
    virtual bool IsPause() const = 0;
};

} // namespace GameLogic

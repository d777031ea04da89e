#pragma once

namespace GameLogic {

class ITimePause;

// Holds the world's time scale at 0 while any registered pause source pauses, else at 1.
class ITimeSystem {
public:
    virtual ~ITimeSystem() = default;
    virtual void AddTimePause(ITimePause* source) = 0;
    virtual bool IsPause() const = 0;
    // Forgets every pause source.
    virtual void Clear() = 0;
};

} // namespace GameLogic

#pragma once

#include "engine/Routine.h"

// Holds a routine until the real-time clock reaches a deadline:
// co_await WaitForSecondsRealtime(0.5f);
class WaitForSecondsRealtime final : public engine::KeepWaitingInstruction {
public:
    explicit WaitForSecondsRealtime(float time);
    bool KeepWaiting() override;

    // The deadline, in seconds since the application started.
    float waitTime;
};

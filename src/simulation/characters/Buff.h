#pragma once
#include <optional>
#include <string>

#include "foundation/state_and_time/ManualTimer.h"
#include "gameplay/records/BuffType.h"

namespace GameLogic {

class ICharacterInstance;

// A timed modifier on one character: Rate adds to the aggregated rate of its type (0.3 = +30 %).
class Buff {
public:
    Buff() = default;
    Buff(GameLogic::BuffType type, float rate, std::string id = {}) : Id(std::move(id)), BuffType(type), Rate(rate) {}

    // An optional tag grouping buffs of one origin.
    std::string Id;
    GameLogic::BuffType BuffType = GameLogic::BuffType::UNSPECIFIED;
    float Rate = 0;
    ManualTimer EndTimer{0.0f, false};
    // Set when started; not an owner.
    ICharacterInstance* Character = nullptr;
    bool Ended = false;

    float GetSecondsRemaining() const { return EndTimer.timeRemaining() > 0 ? EndTimer.timeRemaining() : 0.0f; }
    float GetNormalizedProgress() const { return EndTimer.normalizedProgress(); }
    // The HUD icon of the type; empty when the HUD shows no timer for it.
    const std::string& HudSprite() const;

private:
    mutable std::optional<std::string> m_hudSprite;
};

} // namespace GameLogic

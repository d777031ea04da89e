/*
 * Offers two ways to change a number: the RefreshCount overloads write a text directly, and the
 * animated ones work through a counter.
 */
#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "gamedata/ResourceType.h"
#include "ui/hud_widgets/AnimatedTextCounter.h"

namespace PlayerView {

// Gold tickets, diamonds (free and paid together) and the animated coin counter, from the
// wallet.
class PlayerResourceContainer final : public engine::Component {
public:
    engine::Ref<engine::Text> _GoldTicketCount;
    engine::Ref<engine::Text> _DiamondCount;
    // May be unset: the methods that use the counter test it first and then do nothing.
    engine::Ref<AnimatedTextCounter> _CoinAmount;

    AnimatedTextCounter* CoinAmount() const { return _CoinAmount.Get(); }

    void Refresh();
    void Initialize();
    void RefreshCount(engine::Text* text, GameLogic::ResourceType type);
    void RefreshCount(engine::Text* text, double value);
    // Sets the counter, where RefreshAnimatedCount queues the amount on it instead.
    void InitializeAnimatedCount(AnimatedTextCounter* counter, double amount);
    void RefreshAnimatedCount(AnimatedTextCounter* counter, double amount);
    void RefreshAnimatedCount(GameLogic::ResourceType type, double amount);
};

} // namespace PlayerView

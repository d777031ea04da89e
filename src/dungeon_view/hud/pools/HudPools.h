#pragma once
#include <memory>

#include "foundation/pools/ObjectPool.h"

namespace PlayerView {

class SkillHudButton;
class BuffHudTimer;
class CombatTextIngame;
class HpIndicator;
class ResourceGainImage;

// The view pools of the HUD's widgets, filled by the dungeon-view context for each run. They
// are kept here beside the view's locator, which has no slots for them.
class HudPools {
public:
    static inline std::shared_ptr<ObjectPool<SkillHudButton>> SkillHudButtonPool;
    static inline std::shared_ptr<ObjectPool<BuffHudTimer>> BuffHudTimerPool;
    static inline std::shared_ptr<ObjectPool<CombatTextIngame>> CombatTextPoolIngame;
    static inline std::shared_ptr<ObjectPool<HpIndicator>> HpIndicatorPool;
    static inline std::shared_ptr<ObjectPool<ResourceGainImage>> ResourceGainImagePool;

    static void Clear() {
        SkillHudButtonPool.reset();
        BuffHudTimerPool.reset();
        CombatTextPoolIngame.reset();
        HpIndicatorPool.reset();
        ResourceGainImagePool.reset();
    }
};

} // namespace PlayerView

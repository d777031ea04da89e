/*
 * Declares the component that shows a boost box, with its two looks, its type data and the parts
 * cached for its methods. The provider writes Type after making the object, and initialize reads
 * Type and TemplateType to name it.
 */
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "foundation/pools/IPoolable.h"
#include "foundation/tweens_and_curves/TransformAnimation.h"
#include "gameplay/records/DungeonBoostType.h"
#include "simulation/boosts/DungeonBoostTemplateType.h"

namespace GameLogic {
class DungeonBoost;
}

namespace PlayerView {

// A boost box on screen, intact or broken.
class DungeonBoostView final : public engine::Component, public IPoolable {
public:
    DungeonBoostTemplateType TemplateType = DungeonBoostTemplateType::None;
    // Shown when the box is broken, while InactiveRoot is the intact look; either may be unset and
    // is then passed over.
    engine::Ref<engine::GameObject> ActiveRoot;
    engine::Ref<engine::GameObject> InactiveRoot;
    // Also the key that leads the view back to its provider, so it must keep the value set at
    // creation.
    GameLogic::DungeonBoostType Type = GameLogic::DungeonBoostType::None;

    engine::Transform* Transform() const { return transform(); }
    App::TransformAnimation* TransformAnimation() const { return m_transformAnimation.Get(); }
    const std::vector<engine::Ref<engine::Renderer>>& Renderers() const { return m_renderers; }
    bool Broken() const { return m_broken; }

    void initialize(GameLogic::DungeonBoost& boost);
    void setActive(bool state);
    bool isOnscreen() const;
    void scale(float target, float duration);
    // Empty because initialize sets position, rotation and broken state afresh at the next use.
    void cleanUpForReuse() override {}

protected:
    void Awake() override;

private:
    engine::Ref<App::TransformAnimation> m_transformAnimation;
    std::vector<engine::Ref<engine::Renderer>> m_renderers;
    engine::Quaternion m_originalLocalRotation;
    bool m_broken = false;
};

} // namespace PlayerView

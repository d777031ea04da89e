#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/view/Camera.h"
#include "foundation/pools/IPoolable.h"
#include "ui/hud_widgets/AnimatedProgressBar.h"

namespace GameLogic {
class ICharacterInstance;
}

namespace PlayerView {

class CharacterView;

// The HP bar that floats over one character, in the player's, an enemy's or a boss's look.
class HpIndicator : public engine::Component, public IPoolable {
public:
    enum class VisualizedProperty : int { None = 0, Hp = 1, Stamina = 2 };

    engine::Ref<engine::GameObject> PlayerBarRoot, EnemyBarRoot, BossBarRoot;
    engine::Ref<AnimatedProgressBar> PlayerHpSlider, EnemyHpSlider, BossHpSlider;
    engine::Ref<engine::Text> Cooldown;

    engine::RectTransform* RectTm() const { return m_rectTm.Get(); }
    // Not an owner: the HUD returns the bar before the character goes.
    GameLogic::ICharacterInstance* CharacterAttached = nullptr;
    AnimatedProgressBar* ActiveProgressBar() const { return m_activeProgressBar.Get(); }

    void initialize(engine::Camera* canvasCamera, GameLogic::ICharacterInstance* character);
    // 1 without a character; 0 when the character's maximum is not positive.
    float getValue() const;
    void refresh(bool instant);
    void cleanUpForReuse() override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::RectTransform> m_rectTm;
    engine::Ref<engine::Camera> m_canvasCamera;
    engine::Ref<AnimatedProgressBar> m_activeProgressBar;
    bool m_doRefreshEveryFrame = false;
    engine::Ref<CharacterView> m_targetCharacterView;
    VisualizedProperty m_visualizedProperty = VisualizedProperty::None;
};

} // namespace PlayerView

#pragma once
#include <optional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/pools/IPoolable.h"
#include "gamedata/master/skills/SkillType.h"

namespace PlayerView {

// One skill slot of the HUD's skill row: the skill's icon, its radial cool-down overlay and the
// seconds left. A slot without a skill shows its placeholder.
class SkillHudButton : public engine::Component, public IPoolable {
public:
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Text> CooldownText;
    engine::Ref<engine::Image> CooldownOverlay;
    std::shared_ptr<engine::Sprite> UnlockedImage;

    engine::RectTransform* RectTm() const { return m_rectTm.Get(); }
    // The bound skill, none for an empty slot.
    const std::optional<GameLogic::SkillType>& SkillInstance() const { return m_skill; }

    void initialize(std::optional<GameLogic::SkillType> skill);
    void refresh(bool visible, bool interactable);
    void cleanUpForReuse() override;

    // The remaining cool-down with exactly one decimal ("0.4", "12.0").
    static std::string CooldownTextOf(float seconds);

protected:
    void Awake() override;

private:
    engine::Ref<engine::RectTransform> m_rectTm;
    engine::Ref<engine::Image> m_image;
    std::optional<GameLogic::SkillType> m_skill;
};

} // namespace PlayerView

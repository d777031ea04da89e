#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"
#include "engine/ui/core/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace PlayerView {

class DungeonHud;

// A reward box of the HUD: a button, an animator whose "Show" restarts when something lands,
// and the image whose sprite flies to it.
class UIBox : public engine::Component {
public:
    engine::Ref<engine::Button> _Button;
    engine::Ref<engine::Animator> _Animator;
    engine::Ref<engine::Image> _FlyImage;
    // The HUD whose state decides whether a click counts.
    engine::Ref<DungeonHud> Hud;

    engine::Button* Button() const { return _Button.Get(); }
    std::shared_ptr<engine::Sprite> FlySprite() const { return _FlyImage ? _FlyImage->sprite() : nullptr; }
    void RestartAnimation();

protected:
    void Awake() override { OnAwake(); }
    virtual void OnAwake() {}
    bool CanClicked() const;
};

// The rewarded-video box.
class UIAdBox final : public UIBox {
public:
    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
    void OnButtonClicked();

protected:
    void OnAwake() override;
};

// The box of stocked boss chests, with their count.
class UIChestBox final : public UIBox {
public:
    engine::Ref<engine::Text> _AmountText;
    engine::Ref<engine::GameObject> _SceneObject;
    void Refresh();
    void OnClicked();

protected:
    void OnAwake() override;
};

class UIBoxGroup final : public engine::Component {
public:
    std::vector<engine::Ref<UIBox>> _Box;
    void RestartAnimation() {
        for (auto& box : _Box)
            if (box) box->RestartAnimation();
    }
};

// The potion box: the recovery medicine held; opens the potion detail.
class UIRecoverPotion final : public engine::Component {
public:
    engine::Ref<engine::Text> _AmountText;
    engine::Ref<engine::Button> _Button;
    void Refresh();

protected:
    void Awake() override;
};

} // namespace PlayerView

/*
 * Base for a character's sounds: Initialize ties it to a view and starts it, and subclasses fill
 * in the two empty hooks.
 */
#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "gameplay/events/Events.h"
#include "ui/ISoundResource.h"

namespace PlayerView {

class CharacterView;
class TobbleCharacterAnimator;

// The sounds of a character view.
class AbstractCharacterAudio : public engine::Component {
public:
    CharacterView* GetCharacterView() const;
    void SetCharacterView(CharacterView* view);
    engine::Transform* Tm() const { return transform(); }
    // The view is set first so that OnInitialize can use it, and updates are enabled only after
    // that hook has run.
    void Initialize(CharacterView* view) {
        SetCharacterView(view);
        OnInitialize();
        SetEnabled(true);
    }
    virtual void OnInitialize() {}
    virtual void OnUpdate(float) {}

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<CharacterView> m_characterView;
};

} // namespace PlayerView

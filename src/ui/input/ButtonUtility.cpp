/*
 * Adds click listeners that play a sound and then run an action. The positive and negative
 * variants only pick the sound from ConfigUi and hand over to ApplyAttributeButton. Listeners
 * already on the button are kept, so a caller that wants to replace a binding removes them first,
 * as Menu::OverwriteCloseButtonSettings does.
 */
#include "ui/input/ButtonUtility.h"

#include "app/config/ConfigUi.h"
#include "app/context/Binder.h"
#include "engine/GameObject.h"
#include "ui/ISoundSystem.h"

namespace AppPlayerView {

void ButtonUtility::PlaySe(SoundResource::SE se) {
    // A missing sound system or effect controller only means silence; the click's action still
    // runs afterwards.
    if (ISoundSystem* sound = App::Binder::SoundSystem())
        if (ISeController* se_ = sound->SeController()) se_->PlaySe(se, false);
}

void ButtonUtility::ApplyAttributeButton(engine::Button* button, std::function<void()> action,
                                         engine::Component* takeUnitDestroyTarget, SoundResource::SE se) {
    if (!button) return;
    // The closure owns the action. An empty action is allowed: the button then just plays its
    // sound.
    auto onClick = [action = std::move(action), se] {
        PlaySe(se);
        if (action) action();
    };
    // The binding ends with the target's object (or, without a target, with the button).
    engine::Object* owner = takeUnitDestroyTarget ? static_cast<engine::Object*>(takeUnitDestroyTarget->gameObject())
                                                  : static_cast<engine::Object*>(button->gameObject());
    button->onClick().AddListener(std::move(onClick), owner);
}

void ButtonUtility::ApplyPositiveButton(engine::Button* button, std::function<void()> action,
                                        engine::Component* takeUnitDestroyTarget) {
    ApplyAttributeButton(button, std::move(action), takeUnitDestroyTarget, App::ConfigUi::POSITIVE_SE);
}

void ButtonUtility::ApplyNegativeButton(engine::Button* button, std::function<void()> action,
                                        engine::Component* takeUnitDestroyTarget) {
    ApplyAttributeButton(button, std::move(action), takeUnitDestroyTarget, App::ConfigUi::NEGATIVE_SE);
}

} // namespace AppPlayerView

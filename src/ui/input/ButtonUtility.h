#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/ui/widgets/Button.h"
#include "ui/SoundResource.h"

namespace AppPlayerView {

// Binds a button to an action for as long as a given component's object lives: each click
// first plays its sound effect (when the sound system exists), then runs the action. A second
// binding on the same button adds to the first.
class ButtonUtility {
public:
    static void ApplyAttributeButton(engine::Button* button, std::function<void()> action,
                                     engine::Component* takeUnitDestroyTarget, SoundResource::SE se);
    static void ApplyPositiveButton(engine::Button* button, std::function<void()> action,
                                    engine::Component* takeUnitDestroyTarget);
    static void ApplyNegativeButton(engine::Button* button, std::function<void()> action,
                                    engine::Component* takeUnitDestroyTarget);
    // The same two, named as operations on the button.
    static void ApplyPositiveAttribute(engine::Button* button, std::function<void()> action,
                                       engine::Component* takeUnitDestroyTarget) {
        ApplyPositiveButton(button, std::move(action), takeUnitDestroyTarget);
    }
    static void ApplyNegativeAttribute(engine::Button* button, std::function<void()> action,
                                       engine::Component* takeUnitDestroyTarget) {
        ApplyNegativeButton(button, std::move(action), takeUnitDestroyTarget);
    }
    // Plays a sound effect through the sound system, when there is one.
    static void PlaySe(SoundResource::SE se);
};

} // namespace AppPlayerView

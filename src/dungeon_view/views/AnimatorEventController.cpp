/*
 * Routes an animation clip's event by its function name to a sound or a particle effect, with the
 * event's string naming which one.
 */
#include "dungeon_view/views/AnimatorEventController.h"

#include "dungeon_view/Binder.h"
#include "dungeon_view/ViewSounds.h"
#include "dungeon_view/effects/ParticleEffectSystem.h"
#include "engine/Transform.h"

namespace PlayerView {

void AnimatorEventController::PlaySE(const std::string& name) { ViewSounds::PlaySe(name); }

void AnimatorEventController::PlayEffect(const std::string& name) {
    const ParticleEffectType type = ParseParticleEffectType(name);
    // A name that parses to NONE plays nothing.
    if (type == ParticleEffectType::NONE) return;
    if (ParticleEffectSystem* effects = Binder::ParticleEffectSystem())
        effects->playParticleStatic(transform()->position(), transform()->forward(), type);
}

// The result tells whether the function name was known, not whether something was played; an
// unknown effect name still gives true.
bool AnimatorEventController::OnAnimationEvent(std::string_view functionName, const std::string& stringParameter) {
    if (functionName == "PlaySE") {
        PlaySE(stringParameter);
        return true;
    }
    if (functionName == "PlayEffect") {
        PlayEffect(stringParameter);
        return true;
    }
    return false;
}

} // namespace PlayerView

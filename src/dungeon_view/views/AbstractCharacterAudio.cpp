/*
 * Keeps a character's audio component switched off until it has a view, and passes frames on to
 * OnUpdate only while that view shows a character.
 */
#include "dungeon_view/views/AbstractCharacterAudio.h"
#include "dungeon_view/views/TobbleCharacterAudio.h"

#include "dungeon_view/ViewSounds.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "dungeon_view/views/CharacterView.h"
#include "dungeon_view/views/TobbleCharacterAnimator.h"
#include "engine/Time.h"
#include "gameplay/Binder.h"
#include "gameplay/events/IEventBus.h"
#include "simulation/skills/ConfigSkill.h"

namespace PlayerView {

using SE = AppPlayerView::ISoundResource::SE;

CharacterView* AbstractCharacterAudio::GetCharacterView() const { return m_characterView.Get(); }
void AbstractCharacterAudio::SetCharacterView(CharacterView* view) { m_characterView = view; }

void AbstractCharacterAudio::Awake() {
    // A view set before Awake leaves the component enabled; otherwise Initialize enables it later.
    if (!m_characterView) SetEnabled(false);
}

void AbstractCharacterAudio::Update() {
    CharacterView* view = m_characterView.Get();
    // Overrides of OnUpdate can therefore count on a view with a character at the start of the
    // call.
    if (view && view->Character()) OnUpdate(engine::Time::deltaTime());
}

} // namespace PlayerView

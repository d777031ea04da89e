/*
 * Plays sound effects for the view and reports them to an optional listener, which is told even
 * when there is no sound system.
 */
#include "dungeon_view/ViewSounds.h"

#include "app/context/Binder.h"
#include "ui/ISoundSystem.h"

namespace PlayerView {

void ViewSounds::PlaySe(AppPlayerView::ISoundResource::SE se) {
    if (se == AppPlayerView::ISoundResource::SE::NONE) return;
    if (AppPlayerView::ISoundSystem* sound = App::Binder::SoundSystem())
        if (AppPlayerView::ISeController* player = sound->SeController()) player->PlaySe(se, false);
    // A table entry has no file name here, so the listener gets its number: value 12 arrives as
    // "#12".
    if (s_listener) s_listener("#" + std::to_string(static_cast<int>(se)));
}

void ViewSounds::PlaySe(const std::string& fileName) {
    if (fileName.empty()) return;
    // A replacement player takes file names only; table entries still go to the sound system.
    if (s_byName)
        s_byName(fileName);
    else if (AppPlayerView::ISoundSystem* sound = App::Binder::SoundSystem())
        if (AppPlayerView::ISeController* se = sound->SeController()) se->PlaySe(fileName, false);
    if (s_listener) s_listener(fileName);
}

} // namespace PlayerView

#include "dungeon_view/ViewSounds.h"

#include "app/context/Binder.h"
#include "ui/ISoundSystem.h"

namespace PlayerView {

void ViewSounds::PlaySe(AppPlayerView::ISoundResource::SE se) {
    if (se == AppPlayerView::ISoundResource::SE::NONE) return;
    if (AppPlayerView::ISoundSystem* sound = App::Binder::SoundSystem())
        if (AppPlayerView::ISeController* se_ = sound->SeController()) se_->PlaySe(se, false);
    if (s_listener) s_listener("#" + std::to_string(static_cast<int>(se)));
}

void ViewSounds::PlaySe(const std::string& fileName) {
    if (fileName.empty()) return;
    if (s_byName) s_byName(fileName);
    if (s_listener) s_listener(fileName);
}

} // namespace PlayerView

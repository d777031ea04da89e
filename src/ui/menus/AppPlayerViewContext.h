#pragma once
#include "app/context/Context.h"

namespace AppPlayerView {

// The menu layer's context: brings the layer's services up one per frame (the layer is
// complete after nine frames) and registers each in AppPlayerView::Binder.
class AppPlayerViewContext final : public App::Context {
public:
    static constexpr const char* INPUT_SYSTEM_TEMPLATE = "Templates/InputSystem";
    static constexpr const char* SOUND_SYSTEM_TEMPLATE = "Templates/AppPlayerView/Sound/SoundSystem";
    static constexpr float MENU_SYSTEM_Y = 200;

    // Every template the layer's services and dialogs are made from.
    static void RegisterTemplates();

    engine::Routine mapBindings(bool allocatePersistentObjectPools) override;
    void onCleanup() override;
};

} // namespace AppPlayerView

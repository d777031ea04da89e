/*
 * Shows a text handed in as a string and leads the player out of the game's current scene once it
 * is confirmed. The close is started first, then the requests are ended, then the title scene is
 * loaded; a service that is not bound is skipped without stopping the other steps.
 */
#include "ui/menus/dialogs/MaintenanceMenu.h"

#include <string>

#include "app/context/Binder.h"
#include "app/context/ISceneSystem.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "server/Binder.h"
#include "server/IEventBus.h"
#include "ui/input/ButtonUtility.h"

namespace AppPlayerView {

void MaintenanceMenu::OnAwake() {
    ButtonUtility::ApplyAttributeButton(
        m_confirmButton.Get(), [this] { Close(); }, this, SoundResource::SE::No_14_ModalClose);
}

engine::Routine MaintenanceMenu::OnPreShowRoutine(std::any parameter) {
    const std::string* text = ParameterAs<std::string>(parameter);
    // A missing text alone does not stop the opening and is shown as empty; only a recorded
    // transition failure does.
    if (TransitionFailed()) co_return;
    if (engine::Text* t = _dateText.Get()) t->SetText(text ? *text : std::string());
    co_await ModalMenu::OnPreShowRoutine(std::move(parameter));
}

void MaintenanceMenu::Close() {
    CloseMenu();
    // Whatever code opened the notice.
    if (Api::IEventBus* bus = Api::Binder::EventBus()) bus->ErrorEndConnect(SERVER_MAINTENANCE);
    if (App::ISceneSystem* scenes = App::Binder::SceneSystem()) scenes->LoadScene(App::Scene::Title, {});
}

} // namespace AppPlayerView

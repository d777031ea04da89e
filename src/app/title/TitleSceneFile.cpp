/*
 * Builds the title scene's objects in code: the canvas, one object for each of the four tasks with
 * a screen, and the manager that holds them. Build registers the menu templates, finds or makes
 * the canvas, adds the tasks from back to front and gives them to the manager. The task objects
 * start inactive, and the parts inside them are hidden separately, so a task becomes visible only
 * when its object is active and its Execute has shown the parts. A canvas made here is activated
 * as the very last step.
 */
#include "app/title/TitleSceneFile.h"

#include <memory>
#include <string>

#include "app/title/TitleLogoTask.h"
#include "app/title/TitleMenus.h"
#include "app/title/TitleNoticeTask.h"
#include "app/title/TitleSplashLogoTask.h"
#include "app/title/TitleTaskManager.h"
#include "engine/GameObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/Binder.h"
#include "ui/menus/MenuTemplateKit.h"

namespace App {

namespace {
using Kit = AppPlayerView::MenuTemplateKit;

// A task's object: stretched over the canvas, inactive until the manager starts.
engine::GameObject* TaskObject(const std::string& name, engine::GameObject* canvas) {
    // Deactivated before the caller adds the task component, so the component is set up on an
    // inactive object.
    engine::GameObject* go = Kit::Stretched(name, canvas)->gameObject();
    go->SetActive(false);
    return go;
}

// A full-screen picture that takes taps, hidden until its task shows it.
engine::Image* TappablePicture(engine::GameObject* task, const std::string& spriteName, engine::Color color) {
    engine::Image* image = Kit::Fill(Kit::Stretched("Image", task), color);
    image->SetSprite(engine::Sprite::Make(spriteName, 750, 1334));
    // TitleImageTask::Execute looks for the button on the picture's own object, so it must be
    // added here and not on the task's object.
    image->gameObject()->AddComponent<engine::Button>();
    image->gameObject()->SetActive(false);
    return image;
}

// TTask needs an _image field that takes the picture, as the classes derived from TitleImageTask
// have.
template <class TTask>
TTask* ImageTask(const std::string& name, const std::string& spriteName, engine::Color color,
                 engine::GameObject* canvas) {
    engine::GameObject* go = TaskObject(name, canvas);
    auto* task = go->AddComponent<TTask>();
    task->_image = TappablePicture(go, spriteName, color);
    return task;
}

TitleLogoTask* LogoTask(engine::GameObject* canvas) {
    engine::GameObject* go = TaskObject("TitleLogoTask", canvas);
    auto* task = go->AddComponent<TitleLogoTask>();
    // Index i - 1 holds "TitleBg" plus i, the order in which ChangeTitleBgImage looks up a chosen
    // number. The count must be at least 1, because front() is read below.
    for (int i = 1; i <= TitleSceneFile::BACKGROUND_COUNT; ++i)
        task->BgImageSprites.push_back(engine::Sprite::Make("TitleBg" + std::to_string(i), 750, 1334));

    engine::Image* bg = Kit::Fill(Kit::Stretched("BgImage", go), {0.2f, 0.25f, 0.4f, 1});
    bg->SetRaycastTarget(false);
    bg->SetSprite(task->BgImageSprites.front());
    task->_bgImage = bg;

    // The touch-to-start button covers the screen; the options button lies above it.
    engine::Image* touchArea = Kit::Fill(Kit::Stretched("TouchButton", go), {1, 1, 1, 0});
    // The image has alpha 0 and is there only to give the button a screen-wide area to hit.
    task->_button = touchArea->gameObject()->AddComponent<engine::Button>();

    engine::RectTransform* promptRect = Kit::Placed("ImgTouchScreen", go, {0.5f, 0}, {0, 300}, {520, 80});
    engine::Image* prompt = Kit::Fill(promptRect, {1, 1, 1, 1});
    // The prompt is drawn over the touch area; as a raycast target it would catch the taps that
    // land on it.
    prompt->SetRaycastTarget(false);
    prompt->SetSprite(engine::Sprite::Make("TitleTouchScreen", 520, 80));
    task->_imgTouchScreen = prompt;

    task->_menuButton =
        Kit::LabelledButton("MenuButton", go, {1, 1}, {-80, -80}, {120, 120}, "≡", {0.3f, 0.3f, 0.35f, 0.9f});

    engine::Text* info = Kit::Label(Kit::Placed("InfoText", go, {0.5f, 0}, {0, 40}, {700, 40}), "", 22, {1, 1, 1, 1});
    task->_infoText = info;

    // These are the four parts that TitleLogoTask::Execute shows again; a part hidden here but not
    // shown there would stay unseen. The info line is left out, as its text is empty until Execute
    // fills it. The casts give the braced list one element type, which the loop needs to deduce
    // it.
    for (engine::Component* part : {static_cast<engine::Component*>(bg), static_cast<engine::Component*>(prompt),
                                    static_cast<engine::Component*>(task->_button.Get()),
                                    static_cast<engine::Component*>(task->_menuButton.Get())})
        part->gameObject()->SetActive(false);
    return task;
}
} // namespace

TitleTaskManager* TitleSceneFile::Build() {
    // The options button opens its menu by type, so the templates are registered before any task
    // can run.
    AppPlayerView::RegisterTitleMenuTemplates();

    // The scene's canvas when the scene file has made it already; otherwise one of its own,
    // built inactive and woken whole, so that no part starts before the fields are set.
    engine::GameObject* canvas = engine::GameObject::Find(CANVAS_NAME);
    // A found object is reused only if it is a root object of a scene that is not persistent and
    // carries a Canvas; one that merely shares the name is left alone and a new canvas is made.
    const bool ownCanvas =
        !canvas || canvas->persistent() || canvas->transform()->parent() || !canvas->GetComponent<engine::Canvas>();
    if (ownCanvas) {
        canvas = engine::GameObject::Create(CANVAS_NAME);
        canvas->SetActive(false);
        auto* rect = canvas->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<engine::GraphicRaycaster>();
    }
    // Applies to a reused canvas as well, so the title is drawn by the menus' camera in both
    // cases.
    if (AppPlayerView::IMenuSystem* menus = AppPlayerView::Binder::MenuSystem())
        canvas->GetComponent<engine::Canvas>()->SetWorldCamera(menus->MenuCamera());

    // Drawn in this order: the title screen under the pictures that come before it.
    TitleLogoTask* logo = LogoTask(canvas);
    auto* notice = ImageTask<TitleNoticeTask>("TitleNoticeTask", "TitleNotice", {0.95f, 0.95f, 0.9f, 1}, canvas);
    auto* splash2 = ImageTask<TitleSplashLogoTask>("TitleSplashLogoTask2", "TitleSplashLogo2", {1, 1, 1, 1}, canvas);
    // Added last and therefore drawn on top: the first splash covers the second, which covers the
    // notice, which covers the title screen. As each picture destroys its object, the next one
    // down can be seen.
    auto* splash1 = ImageTask<TitleSplashLogoTask>("TitleSplashLogoTask1", "TitleSplashLogo1", {0, 0, 0, 1}, canvas);

    // The manager has an object of its own, because the picture tasks destroy theirs when they
    // end.
    engine::GameObject* managerObject = engine::GameObject::Create("TitleTaskManager", canvas->transform());
    auto* manager = managerObject->AddComponent<TitleTaskManager>();
    manager->_titleSplashLogoTask1 = splash1;
    manager->_titleSplashLogoTask2 = splash2;
    manager->_titleNoticeTask = notice;
    manager->_titleLogoTask = logo;

    // Only a canvas made here was switched off; a reused one keeps the active state it had.
    if (ownCanvas) canvas->SetActive(true);
    return manager;
}

} // namespace App

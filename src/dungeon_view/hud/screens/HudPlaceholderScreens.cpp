#include "dungeon_view/hud/screens/HudPlaceholderScreens.h"

#include <string>
#include <typeindex>

#include "dungeon_view/hud/screens/HudScreenDirectory.h"
#include "engine/Templates.h"
#include "ui/menus/MenuClassRegistry.h"
#include "ui/menus/MenuTemplateKit.h"

namespace PlayerView::HudPlaceholders {

namespace {
using AppPlayerView::MenuClassRegistry;
using AppPlayerView::MenuTemplateKit;

template <class T> void RegisterPlaceholder() {
    const std::string name(T::TemplateName());
    // Register in the directory overwrites an existing entry, so this check is what keeps a screen
    // that got there first.
    if (HudScreenDirectory::Find(name)) return;
    MenuClassRegistry::Register<T>();
    const std::string path = MenuClassRegistry::PathOf<T>();
    // The directory can be cleared while templates stay registered, so a second run may find the
    // path already taken. The callback outlives this function and therefore holds its own copy of
    // name.
    if (!engine::Templates::Has(path))
        engine::Templates::Register(path, [name](engine::Transform* parent) {
            engine::GameObject* root = MenuTemplateKit::ScreenRoot(name, parent);
            MenuTemplateKit::Fill(MenuTemplateKit::Stretched("Background", root), {0.08f, 0.1f, 0.16f, 0.92f});
            engine::Text* title = MenuTemplateKit::Label(
                MenuTemplateKit::Placed("Title", root, {0.5f, 0.5f}, {0, 200}, {700, 120}), name, 40, {1, 1, 1, 1});
            engine::Button* close = MenuTemplateKit::LabelledButton("CloseButton", root, {0.5f, 0.5f}, {0, -200},
                                                                    {300, 100}, "閉じる", {0.35f, 0.38f, 0.45f, 1});
            T* screen = root->AddComponent<T>();
            // OnAwake hooks up CloseButton only if it is set, so the fields must be filled before
            // it runs.
            screen->Title = title;
            screen->CloseButton = close;
            return MenuTemplateKit::Finish(root);
        });
    HudScreenDirectory::Register(name, std::type_index(typeid(T)));
}
} // namespace

void NoticeWebViewMenu::OpenNotice() { HudScreenDirectory::Open(std::string(TemplateName())); }

// A new placeholder class needs a line here, or Open will not find its name.
void RegisterAll() {
    RegisterPlaceholder<ItemMenu>();
    RegisterPlaceholder<ReinforcementTop>();
    RegisterPlaceholder<DungeonEquipmentChangeMenu>();
    RegisterPlaceholder<PresentBoxMenu>();
    RegisterPlaceholder<MissionMenu>();
    RegisterPlaceholder<GachaMenu>();
    RegisterPlaceholder<ProfileMenu>();
    RegisterPlaceholder<TitleHelpMenu>();
    RegisterPlaceholder<ShopMenu>();
    RegisterPlaceholder<BackgroundRewardMenu>();
    RegisterPlaceholder<ReinforcementSkillList>();
    RegisterPlaceholder<PotionDetailMenu>();
    RegisterPlaceholder<NoticeWebViewMenu>();
}

} // namespace PlayerView::HudPlaceholders

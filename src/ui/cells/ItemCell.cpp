/*
 * Shows an inventory item as an equipment icon, with a label that appears when the hero wears the
 * piece in battle. Create clones the registered template and hands the item to Setup, which
 * requests the icon and decides whether the label shows. That decision is made once per Setup, so
 * a later change of equipment or scene appears only after another call.
 */
#include "ui/cells/ItemCell.h"

#include "app/context/Binder.h"
#include "app/context/IScene.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/core/RectTransform.h"
#include "gamedata/run/Character.h"
#include "gamedata/stats/IParameter.h"
#include "gamedata/user/equipment/IUserEquipment.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IPlayer.h"
#include "ui/cells/IconSize.h"
#include "ui/sprites/SpriteManager.h"

namespace AppPlayerView {

void ItemCell::RegisterTemplate() {
    engine::Templates::Register(std::string(TemplatePath), [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("ItemCell", parent);
        go->AddComponent<engine::RectTransform>()->SetSizeDelta(IconSize::IconM.GetSize());
        go->SetActive(false); // the cell finds its parts when it is created, once they are there

        engine::GameObject* iconObject = engine::GameObject::Create("ItemIcon", go->transform());
        auto* iconRect = iconObject->AddComponent<engine::RectTransform>();
        iconRect->SetAnchorMin({0, 0});
        iconRect->SetAnchorMax({1, 1});
        iconRect->SetSizeDelta({0, 0});
        auto* icon = iconObject->AddComponent<engine::Image>();
        iconObject->AddComponent<engine::Button>()->SetTargetGraphic(icon);

        engine::GameObject* mark = engine::GameObject::Create("EquippedMark", go->transform());
        mark->AddComponent<engine::RectTransform>()->SetSizeDelta({120, 36});
        auto* label = mark->AddComponent<engine::Text>();
        label->SetText("装備中");
        label->SetRaycastTarget(false);
        mark->SetActive(false);

        // ItemIcon is assigned while the root is still inactive, so the reference is in place
        // before the cell wakes.
        go->AddComponent<ItemCell>()->ItemIcon = icon;
        // Activation lets Awake run, so it must follow the creation of the button and label; any
        // earlier, the cell would cache empty references.
        go->SetActive(true);
        return go;
    });
}

void ItemCell::Awake() {
    m_button = gameObject()->GetComponentInChildren<engine::Button>(true);
    // The true argument includes inactive children. The mark is inactive in the template, so
    // without it the label would not be found.
    m_text = gameObject()->GetComponentInChildren<engine::Text>(true);
}

ItemCell* ItemCell::Create(std::shared_ptr<GameLogic::IInventoryItem> item) {
    engine::GameObject* go = engine::Templates::Instantiate(TemplatePath);
    ItemCell* cell = go ? go->GetComponent<ItemCell>() : nullptr;
    if (cell) cell->Setup(std::move(item));
    return cell;
}

void ItemCell::Setup(std::shared_ptr<GameLogic::IInventoryItem> item) {
    // The cell shares ownership, which keeps the item alive for the raw pointers used below and
    // for later calls to Item().
    m_item = std::move(item);
    // The cast gives null for an empty item as well as for one that is not equipment; in both
    // cases no icon is requested and the label ends up hidden.
    const auto* equipment = dynamic_cast<const GameLogic::IUserEquipment*>(m_item.get());
    if (equipment)
        if (engine::Image* icon = ItemIcon.Get()) SpriteManager::GetEquipmentIconSpriteAsync(*equipment, icon);
    // The text sits on the mark object itself, so toggling its game object toggles the whole mark.
    if (engine::Text* text = m_text.Get()) text->gameObject()->SetActive(IsWornInDungeon(m_item.get()));
}

bool ItemCell::IsWornInDungeon(const GameLogic::IInventoryItem* item) {
    const App::ISceneSystem* scenes = App::Binder::SceneSystem();
    if (!scenes || !App::IScene::IsBattle(scenes->CurrentScene())) return false;
    const auto* equipment = dynamic_cast<const GameLogic::IUserEquipment*>(item);
    if (!equipment) return false;
    const GameLogic::GameState* state = GameLogic::Binder::GameState();
    // Any link from the game state to the hero's parameters may be absent; the first null ends the
    // chain and the piece counts as not worn.
    const GameLogic::ICharacterInstance* hero = state && state->Player ? state->Player->ActiveCharacter() : nullptr;
    const GameLogic::Character* prototype = hero ? hero->Character() : nullptr;
    return prototype && prototype->Parameter && prototype->Parameter->IsEquipment(equipment);
}

} // namespace AppPlayerView

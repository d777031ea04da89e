/*
 * Builds the row of skill buttons from the dungeon equipment and turns clicks into skill
 * activations or, for an empty slot, into opening the skill list. Buttons come from the HUD pool
 * and are kept in a map by slot number, through which clicks, refreshes and removal find them.
 * Skill events rebuild the row: DestroySkillButtons empties the map, then Setup fills it. A click
 * passes the checks in OnSkillButtonClicked before ActivationRoutine calls the skill system.
 */
#include "dungeon_view/hud/widgets/SkillButtonContainer.h"

#include "dungeon_view/ViewLookup.h"
#include "dungeon_view/hud/pools/HudPools.h"
#include "dungeon_view/hud/screens/HudScreenDirectory.h"
#include "dungeon_view/hud/widgets/SkillHudButton.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "gamedata/UserData.h"
#include "gamedata/stats/IParameter.h"
#include "gamedata/run/Character.h"
#include "gameplay/Binder.h"
#include "gameplay/events/Events.h"
#include "gameplay/events/IEventBus.h"
#include "gameplay/systems/ISkillSystem.h"
#include "ui/SoundResource.h"
#include "ui/input/ButtonUtility.h"

namespace PlayerView {

namespace {
using LogicEvents = GameLogic::Events;
using GameLogic::GameplayState;
} // namespace

// New buttons are parented to the layout group, or to this object when none is assigned.
void SkillButtonContainer::Awake() { m_transform = _layoutGroup ? _layoutGroup->transform() : transform(); }

void SkillButtonContainer::OnEnable() {
    if (auto* bus = GameLogic::Binder::EventBus()) {
        bus->SubscribeCharacterSkillsChanged(
            LogicEvents::CharacterSkillsChanged::Bind<&SkillButtonContainer::OnCharacterSkillsChanged>(this));
        bus->SubscribeCharacterSkillUnAssign(
            LogicEvents::CharacterSkillUnAssign::Bind<&SkillButtonContainer::OnCharacterSkillUnAssign>(this));
    }
}

void SkillButtonContainer::OnDisable() {
    if (auto* bus = GameLogic::Binder::EventBus()) {
        bus->UnsubscribeCharacterSkillsChanged(
            LogicEvents::CharacterSkillsChanged::Bind<&SkillButtonContainer::OnCharacterSkillsChanged>(this));
        bus->UnsubscribeCharacterSkillUnAssign(
            LogicEvents::CharacterSkillUnAssign::Bind<&SkillButtonContainer::OnCharacterSkillUnAssign>(this));
    }
}

void SkillButtonContainer::Setup(GameLogic::ICharacterInstance* character) {
    // A filled map means the row exists: its buttons are only switched on, and the equipment is
    // not read again. To show changed skills, go through ResetSkillButtonList, which empties the
    // map first.
    if (!m_skillButtonDic.empty()) {
        for (auto& [slot, button] : m_skillButtonDic)
            if (button) button->gameObject()->SetActive(true);
        return;
    }
    const GameLogic::UserData* user = GameLogic::Binder::UserData();
    const auto row = user ? user->GetUserDungeonEquipment() : nullptr;
    if (!row) return;
    const auto ids = row->GetActiveSkillIDs();
    for (int i = 0; i < SKILL_SLOT_MAX && i < static_cast<int>(ids.size()); ++i) {
        const auto type = static_cast<GameLogic::SkillType>(ids[static_cast<size_t>(i)]);
        // An id of 0, a null character or a skill the character does not have still yields a
        // button, but an empty one. Ids {5, 0, 7} with both skills present give slots 1 and 3 a
        // skill and leave slot 2 empty.
        const bool has = character && ids[static_cast<size_t>(i)] != 0 && character->FindSkillInstance(type);
        AddSkillHudButton(i + 1, has ? std::optional<GameLogic::SkillType>(type) : std::nullopt);
    }
}

SkillHudButton* SkillButtonContainer::AddSkillHudButton(int slotId, std::optional<GameLogic::SkillType> skill) {
    if (!HudPools::SkillHudButtonPool) return nullptr;
    std::shared_ptr<SkillHudButton> button = HudPools::SkillHudButtonPool->getObject();
    if (!button) return nullptr;
    button->transform()->SetParent(m_transform ? m_transform.Get() : transform(), false);
    button->transform()->SetLocalScale({1, 1, 1});
    button->transform()->SetLocalPosition({0, 0, 0});
    button->initialize(skill);
    m_skillButtonDic[slotId] = button.get();
    // The listener captures the slot number, not the button, so a click looks up whichever button
    // the map holds for that slot.
    if (button->Button) button->Button->onClick().AddListener([this, slotId] { OnSkillButtonClicked(slotId); });
    button->gameObject()->SetActive(true);
    return button.get();
}

void SkillButtonContainer::DestroySkillButtons() {
    if (m_skillButtonDic.empty()) return;
    // Destroyed, not returned: the pool forgets objects destroyed outside it.
    for (auto& [slot, button] : m_skillButtonDic) {
        if (!button) continue;
        if (HudPools::SkillHudButtonPool) HudPools::SkillHudButtonPool->discardObject(button.Get());
        // Tested again in case discardObject has already let the button go.
        if (button) engine::GameObject::Destroy(button->gameObject());
    }
    // Setup builds new buttons only when the map is empty, so this clear is what allows a rebuild.
    m_skillButtonDic.clear();
}

void SkillButtonContainer::ResetSkillButtonList(GameLogic::ICharacterInstance* character) {
    DestroySkillButtons();
    Setup(character);
}

void SkillButtonContainer::DebugRefresh() {
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    // Without a run a null character is passed, and Setup then makes empty slots only.
    ResetSkillButtonList(run ? run->PrimaryPlayerCharacter() : nullptr);
}

SkillHudButton* SkillButtonContainer::ButtonOfSlot(int slotId) const {
    auto it = m_skillButtonDic.find(slotId);
    return it == m_skillButtonDic.end() ? nullptr : it->second.Get();
}

void SkillButtonContainer::RefreshSkillButtons() {
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    const GameLogic::CharacterInstance* hero = run ? ViewLookup::AsCharacter(run->PrimaryPlayerCharacter()) : nullptr;
    // False only while the hero executes a skill with external control; with no run or no hero it
    // stays true.
    const bool interactable = !(hero && hero->IsExecutingSkillWithExternalControl());
    for (auto& [slot, button] : m_skillButtonDic)
        if (button) button->refresh(true, interactable);
}

void SkillButtonContainer::OnSkillButtonClicked(int slotId) {
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    if (!run || run->CurrentGameplayState() != GameplayState::ACTION) return;
    SkillHudButton* button = ButtonOfSlot(slotId);
    if (!button) return;
    GameLogic::ICharacterInstance* hero = run->PrimaryPlayerCharacter();
    // Handled before the hero checks below, so the list opens even when the hero is dead or
    // missing. The unit id stays 0 if a link in the chain to the hero's parameters is null.
    if (!button->SkillInstance()) {
        AppPlayerView::ButtonUtility::PlaySe(AppPlayerView::SoundResource::SE::No_12_Ok);
        int unitId = 0;
        if (hero && hero->Character() && hero->Character()->Parameter) unitId = hero->Character()->Parameter->GetId();
        HudScreenDirectory::Open("ReinforcementSkillList", unitId);
        return;
    }
    const GameLogic::SkillType type = *button->SkillInstance();
    const GameLogic::CharacterInstance* c = ViewLookup::AsCharacter(hero);
    // Only the same skill blocks itself here; another running skill does not. The teleport check
    // applies only when the hero is a CharacterInstance, since c is null otherwise.
    if (!hero || hero->IsDead() || (c && c->IsTeleporting()) || hero->IsExecutingSkill(type)) return;
    if (hero->ExternallyControlled()) {
        engine::Log::Info("Skill button " + std::to_string(slotId) + ": the hero is externally controlled.");
        return;
    }
    // One handle serves the whole row, so an activation still running blocks the other slots too.
    if (m_skillActivationRoutine.IsRunning()) {
        engine::Log::Warning("Skill activation already active.");
        return;
    }
    m_skillActivationRoutine = StartRoutine(ActivationRoutine(type));
    // ActivationRoutine clears the handle itself, but if it finishes inside StartRoutine, the
    // assignment above stores a finished handle afterwards. This drops it.
    if (!m_skillActivationRoutine.IsRunning()) m_skillActivationRoutine = {};
}

// Looks up the run and the hero anew instead of taking them from the click. The body never
// suspends, so once begun it runs to its end.
engine::Routine SkillButtonContainer::ActivationRoutine(GameLogic::SkillType type) {
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    if (auto* skills = GameLogic::Binder::SkillSystem(); skills && run)
        skills->activateSkill(run->PrimaryPlayerCharacter(), type, -1, nullptr);
    m_skillActivationRoutine = {};
    co_return;
}

void SkillButtonContainer::OnCharacterSkillsChanged(GameLogic::ICharacterInstance* character, GameLogic::SkillInstance*,
                                                    GameLogic::SkillInstance*) {
    ResetSkillButtonList(character);
}

void SkillButtonContainer::OnCharacterSkillUnAssign(GameLogic::ICharacterInstance* character) {
    // Skill removals on characters other than the player's must not rebuild the row.
    if (character && character->IsPlayerCharacter()) ResetSkillButtonList(character);
}

} // namespace PlayerView

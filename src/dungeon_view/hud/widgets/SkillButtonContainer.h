/*
 * Keeps the row's buttons in a map by slot number and guards skill activation with a single
 * routine handle. Setup fills an empty map and otherwise just shows the buttons again, so a change
 * of skills needs ResetSkillButtonList.
 */
#pragma once
#include <map>
#include <optional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "gamedata/master/skills/SkillType.h"

namespace GameLogic {
class ICharacterInstance;
class SkillInstance;
} // namespace GameLogic

namespace PlayerView {

class SkillHudButton;

// The HUD's row of up to four skill buttons, one per active-skill slot of the dungeon
// equipment; a tap starts the skill during ACTION.
class SkillButtonContainer final : public engine::Component {
public:
    // Upper bound for Setup; a shorter list of equipped ids gives fewer buttons.
    static constexpr int SKILL_SLOT_MAX = 4;

    // Optional parent for the buttons; read in Awake, so a later change has no effect.
    engine::Ref<engine::Component> _layoutGroup;

    void Setup(GameLogic::ICharacterInstance* character);
    SkillHudButton* AddSkillHudButton(int slotId, std::optional<GameLogic::SkillType> skill);
    void DestroySkillButtons();
    void ResetSkillButtonList(GameLogic::ICharacterInstance* character);
    void DebugRefresh();
    void RefreshSkillButtons();
    void OnSkillButtonClicked(int slotId);
    // Null for a slot that has no button.
    SkillHudButton* ButtonOfSlot(int slotId) const;
    int NumButtons() const { return static_cast<int>(m_skillButtonDic.size()); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ActivationRoutine(GameLogic::SkillType type);
    void OnCharacterSkillsChanged(GameLogic::ICharacterInstance* character, GameLogic::SkillInstance*,
                                  GameLogic::SkillInstance*);
    void OnCharacterSkillUnAssign(GameLogic::ICharacterInstance* character);

    engine::Ref<engine::Transform> m_transform;
    // Keys start at 1: the equipment's index 0 is slot 1.
    std::map<int, engine::Ref<SkillHudButton>> m_skillButtonDic;
    engine::RoutineHandle m_skillActivationRoutine;
};

} // namespace PlayerView

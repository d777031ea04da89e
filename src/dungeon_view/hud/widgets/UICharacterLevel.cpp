/*
 * Shows the primary hero's level and experience: Awake blanks the widgets, and Refresh fills them
 * by going from the current run to its hero and that hero's character.
 */
#include "dungeon_view/hud/widgets/UICharacterLevel.h"

#include <string>

#include "dungeon_view/ViewLookup.h"
#include "gamedata/run/Character.h"
#include "gameplay/systems/ICharacterInstance.h"

namespace PlayerView {

void UICharacterLevel::Awake() {
    if (_LevelText) _LevelText->SetText("");
    if (_LevelSlider) _LevelSlider->SetValueWithoutNotify(0);
}

void UICharacterLevel::Refresh(bool levelUp) {
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    GameLogic::ICharacterInstance* hero = run ? run->PrimaryPlayerCharacter() : nullptr;
    GameLogic::Character* character = hero ? hero->Character() : nullptr;
    // Without a character the widgets keep what they last showed, and no animation plays.
    if (!character) return;
    if (_LevelText) _LevelText->SetText(std::to_string(character->GetLevel()));
    if (_LevelSlider) _LevelSlider->SetValueWithoutNotify(static_cast<float>(character->GetExpNormalized()));
    if (levelUp && _LevelupAnimator) _LevelupAnimator->Play("Show");
}

} // namespace PlayerView

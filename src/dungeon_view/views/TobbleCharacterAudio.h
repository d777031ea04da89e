#pragma once
#include "dungeon_view/views/AbstractCharacterAudio.h"

namespace PlayerView {

class TobbleCharacterAnimator;

// The hero's hit sound per weapon type and clip, and a skill's midpoint sound.
class TobbleCharacterAudio final : public AbstractCharacterAudio {
public:
    void OnInitialize() override;
    static AppPlayerView::ISoundResource::SE HitSound(int weaponType, int clipIndex);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCharacterMeleeAttackContact(GameLogic::ICharacterInstance* character, engine::Vector3 contactPoint);
    void OnCharacterSkillExecutionMidpoint(GameLogic::ICharacterInstance* character, GameLogic::SkillType skill,
                                           GameLogic::SkillExecutionStats* stats);
    engine::Ref<TobbleCharacterAnimator> m_animator;
};

} // namespace PlayerView

#pragma once
#include <memory>
#include <vector>

#include "gamedata/effect/UserEffect.h"
#include "gamedata/master/dungeon/Boss.h"
#include "gamedata/stats/MonsterParameter.h"

namespace GameLogic {

// The stat provider of bosses and elite bosses: the boss columns of the scaling row (the
// elite ones once marked elite) and the two passive effects of the boss's row.
class BossParameter final : public MonsterParameter {
public:
    BossParameter() = default;

    // Keeps the master row, takes its element and builds its passive effects (EffectId1, then
    // EffectId2; 0 and ids without an effect row give none).
    void SetData(std::shared_ptr<const BossDefs::Data> data);
    // Takes effect at the next SetLevel.
    void SetEliteFlag(bool elite) { m_isElite = elite; }
    bool IsElite() const { return m_isElite; }

    int32_t GetId() const override { return m_data ? m_data->BossId : 0; }
    bool HaveSkillEffect(const UserEffectSearchData& search) const override;
    bool HasNoSkillEffects() const override { return false; }
    double GetSkillEffectRate(const UserEffectSearchData& search, bool permyriad) const override;
    // Bosses carry effects, so these are searched (without a weapon) as for any provider.
    void GetSkillEffectRates(std::span<const UserEffectSearchData> searches, std::span<double> rates) const override {
        IParameter::GetSkillEffectRates(searches, rates);
    }
    double GetSelfSkillEffectRate(EffectDefs::EffectType effectType, const IEffectCharacter& character) const override;

protected:
    Columns SelectColumns(const DungeonStatusDefs::Data& status) const override;

private:
    std::vector<UserEffect> m_effects;
    std::shared_ptr<const BossDefs::Data> m_data;
    bool m_isElite = false;
};

} // namespace GameLogic

#pragma once
#include <memory>

#include "gamedata/master/dungeon/Enemy.h"
#include "gamedata/stats/MonsterParameter.h"

namespace GameLogic {

// The stat provider of minions.
class EnemyParameter final : public MonsterParameter {
public:
    EnemyParameter() = default;

    // Keeps the master row and takes its element.
    void SetData(std::shared_ptr<const EnemyDefs::Data> data);

    int32_t GetId() const override { return m_data ? m_data->EnemyId : 0; }

private:
    std::shared_ptr<const EnemyDefs::Data> m_data;
};

} // namespace GameLogic

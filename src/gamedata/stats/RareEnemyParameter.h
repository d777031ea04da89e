#pragma once
#include <memory>

#include "gamedata/master/dungeon/RareEnemy.h"
#include "gamedata/stats/MonsterParameter.h"

namespace GameLogic {

// The stat provider of rare enemies; they grow from the minion columns.
class RareEnemyParameter final : public MonsterParameter {
public:
    RareEnemyParameter() = default;

    // Keeps the master row and takes its element.
    void SetData(std::shared_ptr<const RareEnemyDefs::Data> data);

    int32_t GetId() const override { return m_data ? m_data->RareEnemyId : 0; }

private:
    std::shared_ptr<const RareEnemyDefs::Data> m_data;
};

} // namespace GameLogic

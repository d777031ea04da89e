/*
 * Does the work common to enemy, rare-enemy and boss rows: after loading, thousandths become whole
 * units, so WalkSpeed 1500 gives 1.5, and model paths are joined from folder, kind and
 * ResourceName.
 */
#include "gamedata/master/dungeon/MonsterRow.h"

namespace GameLogic {

void MonsterRow::OnAfterDeserialize() {
    RealWalkSpeed = WalkSpeed / 1000.0f;
    RealAttackSpeed = AttackSpeed / 1000.0f;
    RealAttackRange = AttackRange / 1000.0f;
}

std::string MonsterRow::ModelPath(std::string_view folder, std::string_view kind) const {
    std::string path(folder);
    path.append("/model_").append(kind).append("_").append(ResourceName);
    return path;
}

} // namespace GameLogic

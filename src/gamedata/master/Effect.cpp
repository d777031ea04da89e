/*
 * Lowers an effect's rate by a given amount, stopping at zero.
 */
#include "gamedata/master/Effect.h"

#include <algorithm>

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

int32_t EffectDefs::Data::GetActualEffectRate(int32_t downRate) const {
    // Subtracting in 64 bits avoids int32_t overflow; 300 less 500 gives 0.
    return static_cast<int32_t>(std::max<int64_t>(0, int64_t{EffectRate} - downRate));
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::Effect, GameLogic::EffectDefs::Data, int32_t);

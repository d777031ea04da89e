/*
 * Computes an effect's reduced strength and looks up the display texts of effect and condition
 * types, which are keyed by number, so type 14 reads "EFFECT_TYPE_14".
 */
#include "gamedata/master/equipment/Effect.h"

#include <algorithm>

#include "app/config/AppText.h"
#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

int32_t EffectDefs::Data::GetActualEffectRate(int32_t downRate) const {
    // Subtracting in 64 bits avoids int32 overflow before the floor applies; 1000 less 1500 gives
    // 0.
    return static_cast<int32_t>(std::max<int64_t>(0, int64_t{EffectRate} - downRate));
}

std::string Effect::GetEffectTypeText(int32_t id) {
    return App::AppText::Cached(App::AppText::EFFECT_TEXT_PATH).GetText("EFFECT_TYPE_" + std::to_string(id));
}

std::string Effect::GetConditionTypeText(int32_t id) {
    return App::AppText::Cached(App::AppText::EFFECT_TEXT_PATH).GetText("CONDITION_TYPE_" + std::to_string(id));
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::Effect, GameLogic::EffectDefs::Data, int32_t);

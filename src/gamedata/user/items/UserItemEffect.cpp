/*
 * Works out the rate of a timed item boost from period bounds that are parsed once after a JSON
 * read and then compared with the clock on each query.
 */
#include "gamedata/user/items/UserItemEffect.h"

#include "foundation/formatting/ParseUtil.h"
#include "foundation/state_and_time/TimeUtil.h"
#include "gamedata/AbstractUserImpl.h"

namespace GameLogic {

void UserItemEffectDefs::Data::OnAfterDeserialize() {
    m_startTicks = ParseUtil::TryParseDateTime(BuffStart).value_or(0);
    m_endTicks = ParseUtil::TryParseDateTime(BuffEnd).value_or(0);
}

bool UserItemEffectDefs::Data::IsPeriodInner() const { return TimeUtil::IsPeriodInner(m_startTicks, m_endTicks); }

float UserItemEffectDefs::Data::GetRate() const { return IsPeriodInner() ? ACTIVE_RATE : INACTIVE_RATE; }

float UserItemEffect::GetRate(int32_t itemId, float defaultRate) const {
    const RowPtr row = GetData(itemId);
    // The default stands in only for a missing row; a row outside its period still answers 1.0.
    return row ? row->GetRate() : defaultRate;
}

} // namespace GameLogic

GAMEDATA_USER_TABLE_INSTANCE(GameLogic::UserItemEffect, GameLogic::UserItemEffectDefs::Data, int32_t);

/*
 * Sorts a reply's error code into dungeon data errors, which raise a back-to-title event, and the
 * rest, which go to the base check.
 */
#include "server/api/dungeon/DungeonResponseCheck.h"

#include "server/Binder.h"
#include "server/api/reply/Response.h"
#include "server/api/connector/eErrorCode.h"

namespace Api {

bool DungeonResponseCheck::IsDungeonDataError(int32_t code) {
    switch (static_cast<eErrorCode>(code)) {
    case eErrorCode::DUNGEON_CONDITION_NOT_SATISFY:
    case eErrorCode::BATTLE_CANT_START_STAGE:
    case eErrorCode::DUNGEON_CANT_BACK_HOME_NOT_CHALLENGE:
    case eErrorCode::BATTLE_CANT_START:
    case eErrorCode::DUNGEON_CANT_BACK_HOME:
    case eErrorCode::DUNGEON_CANT_DEATH_NOT_CHALLENGE:
    case eErrorCode::DUNGEON_UPDATE_EQUIPMENT: return true;
    default:
        // Both ends of the range count: 107100 and 107999 match, 107099 and 108000 do not.
        return code >= ToCode(eErrorCode::DUNGEON_SYNC_FAIL_START) && code <= ToCode(eErrorCode::DUNGEON_SYNC_FAIL_END);
    }
}

bool DungeonResponseCheck::OnErrorCheck(const Response& reply) {
    if (!IsDungeonDataError(reply.Code)) return ResponseCheck::OnErrorCheck(reply);
    // Without an event bus no event is raised, yet the result is still true.
    if (IEventBus* bus = Binder::EventBus())
        bus->ConnectBackTitleError(reply.Code, DATA_MISMATCH_MESSAGE, DATA_MISMATCH_TITLE);
    return true;
}

} // namespace Api

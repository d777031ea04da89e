#include "server/api/reply/ResponseCheck.h"

#include <fmt/format.h>

#include "app/config/ConfigApi.h"
#include "engine/Log.h"
#include "server/Binder.h"
#include "server/api/reply/Response.h"
#include "server/api/connector/eErrorCode.h"

namespace Api {

bool ResponseCheck::ErrorCountCheck(bool isError) {
    if (!isError) return false;
    ++m_retryCount;
    if (m_retryCount <= App::ConfigApi::RETRY_MAX_COUNT) return false;
    if (IEventBus* bus = Binder::EventBus()) bus->ConnectShutDownError(ToCode(eErrorCode::RETRY_MAX), "", ERROR_TITLE);
    return true;
}

bool ResponseCheck::ErrorCheck(const Response& reply) {
    if (!reply.IsError()) return false;
    engine::Log::Error(fmt::format("code : {}  status : {}  message : {}", reply.Code, reply.Status, reply.Message));
    OnErrorCheck(reply);
    return true;
}

bool ResponseCheck::OnErrorCheck(const Response& reply) {
    IEventBus* bus = Binder::EventBus();
    if (!bus) return true;
    switch (static_cast<eErrorCode>(reply.Code)) {
    case eErrorCode::USER_DATA_MISMATCH:
    case eErrorCode::DATA_NOT_FOUND:
    case eErrorCode::PARAM_ILLEGAL:
    case eErrorCode::COMMON_BACK_TITLE: bus->ConnectBackTitleError(reply.Code, reply.Message, ERROR_TITLE); break;
    case eErrorCode::SERVER_MAINTENANCE:
    case eErrorCode::DB_MAINTENANCE: bus->ConnectMaintenanceError(reply.Code, reply.Message); break;
    case eErrorCode::USER_BAN: bus->ConnectBanError(reply.Code, reply.Message, ERROR_TITLE); break;
    case eErrorCode::USER_TAKE_OVER: bus->UserTakeOverError(reply.Code, reply.Message, ERROR_TITLE); break;
    default:
        bus->ConnectCommonError(
            reply.Code, fmt::format("エラーコード:{}\nエラーメッセージ:{}", reply.Code, reply.Message), ERROR_TITLE);
        break;
    }
    return true;
}

} // namespace Api

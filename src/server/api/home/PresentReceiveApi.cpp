/*
 * Builds the present request; a single id is treated as a list of one, so both constructors share
 * one path.
 */
#include "server/api/home/PresentReceiveApi.h"

#include "server/api/home/PresentReceiveResponseParser.h"
#include "server/api/connector/RequestField.h"

namespace Api {

PresentReceiveApi::PresentReceiveApi(int32_t presentId) {
    // The span points at the constructor's own parameter and is valid only until the constructor
    // returns, so it must not be kept.
    MakePresentRecieveApi(std::span<const int32_t>(&presentId, 1));
}

PresentReceiveApi::PresentReceiveApi(std::span<const int32_t> presentIds) { MakePresentRecieveApi(presentIds); }

void PresentReceiveApi::MakePresentRecieveApi(std::span<const int32_t> presentIds) {
    SetEndpoint(ConnectType::Post, API_URL, std::make_shared<PresentReceiveResponseParser>());
    m_connectData->Parameters = ParameterMap{{"Id", RequestField::FromList(presentIds)}};
}

} // namespace Api

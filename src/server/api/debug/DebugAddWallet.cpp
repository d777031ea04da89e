/*
 * Builds the wallet request from four 64-bit amounts, which the constructor hands to SetApiData in
 * the same order.
 */
#include "server/api/debug/DebugAddWallet.h"

#include "server/api/debug/DebugAddWalletResponseParser.h"
#include "server/api/connector/RequestField.h"

namespace Api {

DebugAddWallet::DebugAddWallet(int64_t goldTicket, int64_t freeDiamond, int64_t paidDiamond, int64_t coin) {
    SetApiData(goldTicket, freeDiamond, paidDiamond, coin);
}

void DebugAddWallet::SetApiData(int64_t goldTicket, int64_t freeDiamond, int64_t paidDiamond, int64_t coin) {
    // Set works on the map the base constructor has already made. Assigning a new map here would
    // lose the first place held for DebugKey.
    m_connectData->Parameters->Set("GoldTicket", RequestField::FromInteger(goldTicket));
    m_connectData->Parameters->Set("FreeDiamond", RequestField::FromInteger(freeDiamond));
    m_connectData->Parameters->Set("PaidDiamond", RequestField::FromInteger(paidDiamond));
    m_connectData->Parameters->Set("Coin", RequestField::FromInteger(coin));
}

std::shared_ptr<ResponseParser> DebugAddWallet::GetResponseParser() const {
    return std::make_shared<DebugAddWalletResponseParser>();
}

} // namespace Api

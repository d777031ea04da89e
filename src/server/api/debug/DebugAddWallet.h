#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "server/api/debug/DebugApi.h"

namespace Api {

// "Debug/AddWallet" (POST, "DebugKey", "GoldTicket", "FreeDiamond", "PaidDiamond", "Coin"): adds the four amounts to the wallet.
class DebugAddWallet final : public DebugApi {
public:
    DebugAddWallet(int64_t goldTicket, int64_t freeDiamond, int64_t paidDiamond, int64_t coin);

protected:
    std::string GetUrlApi() const override { return "Debug/AddWallet"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }

private:
    void SetApiData(int64_t goldTicket, int64_t freeDiamond, int64_t paidDiamond, int64_t coin);
};

} // namespace Api

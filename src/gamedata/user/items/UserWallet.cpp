/*
 * Reads and writes the currency amounts in the wallet's single row, which has the constant key 0.
 * Reads give 0 without the row, while a write creates it.
 */
#include "gamedata/user/items/UserWallet.h"

#include <algorithm>
#include <limits>

#include "gamedata/AbstractUserImpl.h"
#include "gamedata/Master.h"
#include "gamedata/TableServices.h"
#include "gamedata/master/LimitSetting.h"

namespace GameLogic {

double UserWallet::Diamond() const {
    const RowPtr row = GetData(0);
    return row ? row->PaidDiamond + row->FreeDiamond : 0.0;
}

double UserWallet::GetResourceAmount(ResourceType type) const {
    const RowPtr row = GetData(0);
    if (!row) {
        return 0.0;
    }
    switch (type) {
    case ResourceType::Coin: return row->Coin;
    case ResourceType::FreeDiamond: return row->FreeDiamond;
    case ResourceType::PaidDiamond: return row->PaidDiamond;
    case ResourceType::GoldTicket: return row->GoldTicket;
    }
    return 0.0;
}

void UserWallet::SetResourceAmount(ResourceType type, double amount) {
    // Stays null when the type matches no case, which ends the call below before a row could be
    // created for nothing.
    double Data::*field = nullptr;
    switch (type) {
    case ResourceType::Coin: field = &Data::Coin; break;
    case ResourceType::FreeDiamond: field = &Data::FreeDiamond; break;
    case ResourceType::PaidDiamond: field = &Data::PaidDiamond; break;
    case ResourceType::GoldTicket: field = &Data::GoldTicket; break;
    }
    if (!field) {
        return;
    }
    if (type == ResourceType::Coin) {
        Master* master = detail::RegisteredMaster();
        const LimitSetting* limits = master ? master->GetTable<LimitSetting>() : nullptr;
        const auto limit = limits ? limits->GetData(std::string(LimitSetting::COIN)) : nullptr;
        // With a limit of 1000, setting 1200 stores 1000 and setting 800 stores 800; without the
        // limit row the largest double leaves the amount as it is.
        amount = std::min(amount, limit ? limit->LimitValue : std::numeric_limits<double>::max());
    }
    RowPtr row = GetData(0);
    if (!row) {
        row = std::make_shared<Data>();
        // Adding the row before its amount is set is fine for the lookup, as the key does not
        // depend on any field.
        AddData(row);
    }
    row.get()->*field = amount;
}

} // namespace GameLogic

GAMEDATA_USER_TABLE_INSTANCE(GameLogic::UserWallet, GameLogic::UserWalletDefs::Data, int32_t);

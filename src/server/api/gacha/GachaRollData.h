#pragma once
#include <boost/describe/class.hpp>
#include <optional>
#include <vector>

#include "server/api/gacha/GachaResults.h"
#include "server/api/gacha/ShopLineup.h"
#include "server/api/gacha/UserResponseData.h"

namespace Api::Gacha {

// "Data" of the "Gacha/Roll" reply: the changed tables, the drawn pieces and the lineups as
// they stand after the roll (handed back to the gacha screen).
struct GachaRollData {
    std::optional<UserResponseData> User;
    std::vector<Api::Gacha::GachaResults> GachaResults;
    std::vector<Api::Gacha::ShopLineup> ShopLineup;

    // Writes the drop counter, the wallet, both equipment tables and the present box.
    void Import() const;
    // A drawn piece of another kind than weapon or armour names nothing: dropped with a log line.
    void OnAfterDeserialize();
};

BOOST_DESCRIBE_STRUCT(GachaRollData, (), (User, GachaResults, ShopLineup))

} // namespace Api::Gacha

#pragma once
#include <cstdint>
#include <string>

#include "gamedata/StorageType.h"
#include "gamedata/master/KindInformation.h"

namespace GameLogic {

// What a reward of any kind is called, and how much of it the player holds and may still take.
// Each operation takes the kind as the enumeration or as its number.
class ItemUtility {
public:
    using Kind = KindInformation::Kind;

    // The master's name (the game string for the currencies); empty without a master row or for
    // another kind.
    static std::string GetName(Kind kind, int32_t id);
    static std::string GetName(int32_t kind, int32_t id) { return GetName(static_cast<Kind>(kind), id); }
    static std::string GetDescription(Kind kind, int32_t id);
    static std::string GetDescription(int32_t kind, int32_t id) { return GetDescription(static_cast<Kind>(kind), id); }

    // The amount held. For weapons and armour: every piece of both families in the bag or the
    // home storage (0 for another storage); units and unlock items -1; other kinds 0.
    static double GetHaveAmount(Kind kind, int32_t id, StorageType storage);
    static double GetHaveAmount(int32_t kind, int32_t id, StorageType storage) {
        return GetHaveAmount(static_cast<Kind>(kind), id, storage);
    }
    // How many more may be taken: the kind's limit (or the storage's capacity) less what is
    // held; it can be negative. Units and unlock items -1; other kinds 0. Without the limit row
    // nothing is acceptable (0).
    static double GetAmountAcceptable(Kind kind, int32_t id, StorageType storage);
    static double GetAmountAcceptable(int32_t kind, int32_t id, StorageType storage) {
        return GetAmountAcceptable(static_cast<Kind>(kind), id, storage);
    }

    // The sprite name of the reward's icon in the item atlas (the equipment icon for weapons and
    // armour); empty for another kind or without the master row.
    static std::string GetIconName(Kind kind, int32_t id);
};

} // namespace GameLogic

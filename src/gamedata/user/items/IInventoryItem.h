#pragma once
#include "gamedata/StorageType.h"

namespace GameLogic {

// The storage place of an owned piece.
class IInventoryItem {
public:
    virtual ~IInventoryItem() = default;
    // Moves the piece to the storage; true when done.
    virtual bool TransforStorage(StorageType type) = 0;
    virtual StorageType GetStorageType() const = 0;
};

} // namespace GameLogic

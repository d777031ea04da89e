#pragma once
#include <cstdint>

namespace platform {

// Why the platform's purchase service ended a purchase without a receipt; reported to the game
// server by its number.
enum class PurchaseFailureReason : int32_t {
    Unknown = 0,
    // The player closed the purchase dialog.
    Cancelled = 1,
    // The payment was refused.
    PaymentDeclined = 2,
    // The store does not sell the product (or not in this region).
    ProductUnavailable = 3,
    // The store cannot be reached or purchases are turned off on the device.
    StoreUnavailable = 4,
    // An earlier purchase of the product has not been finished yet.
    PurchasePending = 5,
};

} // namespace platform

#pragma once

namespace engine {

// The keys the game reads; Escape doubles as the phone's back button.
enum class KeyCode {
    None = 0,
    Escape,
    Return,
    Backspace,
    Space,
    Tab,
    LeftShift,
    RightShift,
    LeftControl,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Count
};

} // namespace engine

#pragma once
#include <array>
#include <string_view>

#include "engine/Component.h"

namespace PlayerView {

// Shows one of the hero's three hand poses (or none).
class CharacterHandAnimator final : public engine::Component {
public:
    enum class State : int { NONE = 0, HAND_01 = 1, HAND_02 = 2, HAND_03 = 3 };
    static constexpr std::array<std::string_view, 4> HandNames{"", "b_hand_01", "b_hand_02", "b_hand_03"};
    State TestState = State::HAND_01;

    void ChangeState(State state);
    void ChangeState() { ChangeState(TestState); }
    State Current() const { return m_current; }

private:
    State m_current = State::NONE;
};

} // namespace PlayerView

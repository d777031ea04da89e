#pragma once
#include "dungeon_view/views/AbstractCharacterAnimator.h"

namespace PlayerView {

// The enemies' animator: the abstract one as it is.
class EnemyCharacterAnimator final : public AbstractCharacterAnimator {};

} // namespace PlayerView

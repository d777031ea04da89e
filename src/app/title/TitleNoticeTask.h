#pragma once
#include "app/title/TitleImageTask.h"

namespace App {

// The notice picture shown after the splash logos.
class TitleNoticeTask final : public TitleImageTask {
public:
    static constexpr float WaitTime = 5;

protected:
    float WaitSeconds() const override { return WaitTime; }
};

} // namespace App

#pragma once
#include "app/title/TitleImageTask.h"

namespace App {

// One of the two splash logos that open the title.
class TitleSplashLogoTask final : public TitleImageTask {
public:
    static constexpr float WaitTime = 2;

protected:
    float WaitSeconds() const override { return WaitTime; }
};

} // namespace App

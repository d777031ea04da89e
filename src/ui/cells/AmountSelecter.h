#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace AppPlayerView {

// The +1 / +10 / -1 / -10 quantity widget. The owner is told the pressed button's step, clamps
// its amount and shows it with SetAmountView.
class AmountSelecter : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::Text> AmountText;
    engine::Ref<engine::Button> plusButton;
    engine::Ref<engine::Button> manyPlusButton;
    engine::Ref<engine::Button> minusButton;
    engine::Ref<engine::Button> manyMinusButton;
    int m_onePlus = 1;
    int m_tenPlus = 10;
    int m_oneMinus = -1;
    int m_tenMinus = -10;

    // Each button anew (with the positive click sound, until the selector is destroyed).
    void Init(std::function<void(int)> updateAct, int defaultAmount,
              std::optional<std::string_view> amountFormat = std::string_view{});
    // An empty format shows the bare number; no format at all is the caller's error (logged,
    // the format is kept).
    void SetFormat(std::optional<std::string_view> format);
    void SetAmountView(int amount);
    const std::string& AmountFormat() const { return m_amountFormat; }

private:
    std::string m_amountFormat = "{0}";
};

} // namespace AppPlayerView

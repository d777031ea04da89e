/*
 * Wires four step buttons to one callback and renders an amount through a format string. The
 * component stores no amount: a press only reports its signed step, and the text changes when
 * SetAmountView is called.
 */
#include "ui/cells/AmountSelecter.h"

#include "engine/Log.h"
#include "foundation/formatting/StringExtensions.h"
#include "ui/input/ButtonUtility.h"

namespace AppPlayerView {

void AmountSelecter::Init(std::function<void(int)> updateAct, int defaultAmount,
                          std::optional<std::string_view> amountFormat) {
    // The format is set first because SetAmountView renders with it.
    SetFormat(amountFormat);
    SetAmountView(defaultAmount);
    // Steps are read here and copied into the handlers, so changing a step field later has no
    // effect until Init runs again.
    const std::pair<engine::Ref<engine::Button>*, int> steps[] = {{&plusButton, m_onePlus},
                                                                  {&manyPlusButton, m_tenPlus},
                                                                  {&minusButton, m_oneMinus},
                                                                  {&manyMinusButton, m_tenMinus}};
    for (const auto& [button, step] : steps) {
        engine::Button* b = button->Get();
        if (!b) continue;
        // Clearing first keeps a repeated Init from leaving the earlier callback bound beside the
        // new one.
        b->onClick().RemoveAllListeners();
        ButtonUtility::ApplyPositiveButton(
            b,
            [updateAct, step = step] {
                if (updateAct) updateAct(step);
            },
            this);
    }
}

void AmountSelecter::SetFormat(std::optional<std::string_view> format) {
    if (!format) {
        engine::Log::Error("AmountSelecter.SetFormat: no format given");
        return;
    }
    m_amountFormat = format->empty() ? std::string("{0}") : std::string(*format);
}

void AmountSelecter::SetAmountView(int amount) {
    if (engine::Text* text = AmountText.Get()) text->SetText(StringExtensions::Formats(m_amountFormat, amount));
}

} // namespace AppPlayerView

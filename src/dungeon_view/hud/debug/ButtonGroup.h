#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/graphics/Text.h"

namespace DebugView {

// A group of debug buttons that reports which of its buttons was pressed, by object name;
// repeat-on-hold buttons under it repeat every 0.01 s.
class ButtonGroup final : public engine::Component {
public:
    engine::Ref<engine::Text> _Label;
    std::function<void(const std::string&)> OnClickDelegate;

    void OnButton(const std::string& name) {
        if (OnClickDelegate) OnClickDelegate(name);
    }

protected:
    void Awake() override;
};

} // namespace DebugView

#pragma once

namespace PlayerView {

// Registers the templates of the HUD's pooled widgets (idempotent).
class HudTemplates {
public:
    static constexpr const char* ResourceGainImage = "Templates/Menu/ResourceGainImage";
    static void Register();
};

} // namespace PlayerView

#pragma once

namespace AppPlayerView {

// The in-app purchase service (App::Binder::IapManager).
class IIapManager {
public:
    virtual ~IIapManager() = default;
    // Connects to the store; the home screen calls it every time it loads.
    virtual void Initialize() = 0;
};

} // namespace AppPlayerView

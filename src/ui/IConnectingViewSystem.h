#pragma once

namespace AppPlayerView {

// The connecting indicator: shown while requests run or while forced on.
class IConnectingViewSystem {
public:
    virtual ~IConnectingViewSystem() = default;
    // Sets the forced flag and refreshes the indicator.
    virtual void ForceShowUI(bool iIsShow) = 0;
    // The indicator shows (a pause source of the game's time).
    virtual bool IsPause() const = 0;
};

} // namespace AppPlayerView

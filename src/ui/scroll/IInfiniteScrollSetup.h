#pragma once

namespace engine {
class RectTransform;
}

namespace AppPlayerView {

// Implemented by components beside a recycling list, which fill its item views when the list
// is set up.
class IInfiniteScrollSetup {
public:
    virtual ~IInfiniteScrollSetup() = default;
    virtual void OnPostSetupItems() = 0;
    virtual void OnUpdateItem(int itemCount, engine::RectTransform* item) = 0;
};

} // namespace AppPlayerView

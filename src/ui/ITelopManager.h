#pragma once
#include <memory>

#include "server/api/home/TelopData.h"

namespace AppPlayerView {

// The news ticker (AppPlayerView::Binder::TelopManager).
class ITelopManager {
public:
    virtual ~ITelopManager() = default;
    // Keeps the reply's ticker block as the ticker's data and raises UpdatedTelop.
    virtual void SetTelopData(std::shared_ptr<const Api::TelopData> telop) = 0;
    // True while the ticker's text scrolls (the HUD's top bar makes room for it meanwhile).
    virtual bool isMoveText() const { return false; }
};

} // namespace AppPlayerView

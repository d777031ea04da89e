#pragma once
#include "ui/ICommonMessageMenu.h"

namespace AppPlayerView {

// The message dialog with a close button (its format comes from ICommonMessageMenu, which lower
// layers include).
class CommonMessageMenu : public ICommonMessageMenu {};

} // namespace AppPlayerView

#pragma once
#include "ui/CommonMessageMenu.h"
#include "ui/ICommonButtonMessageMenu.h"

namespace AppPlayerView {

// The message dialog with one OK button. Lower layers open it under the key
// ICommonButtonMessageMenu, with the format that header holds.
class CommonButtonMessageMenu : public CommonMessageMenu, public ICommonButtonMessageMenu {};

} // namespace AppPlayerView

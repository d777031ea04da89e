#pragma once
#include "ui/ISoundResource.h"

namespace AppPlayerView {

// The sound table (its entries come from ISoundResource, which lower layers include).
class SoundResource : public ISoundResource {};

} // namespace AppPlayerView

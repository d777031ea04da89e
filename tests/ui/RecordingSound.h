#pragma once
#include <vector>

#include "ui/ISoundSystem.h"

// A sound system that records the effects it is asked to play.
class RecordingSound final : public AppPlayerView::ISoundSystem, public AppPlayerView::ISeController {
public:
    std::vector<AppPlayerView::ISoundResource::SE> played;

    AppPlayerView::ISeController* SeController() override { return this; }
    void PlaySe(AppPlayerView::ISoundResource::SE se, bool) override { played.push_back(se); }
};

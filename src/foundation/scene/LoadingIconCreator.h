#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

// Puts the loading spinner ("Templates/Common/LoadingUI") on an image while its sprite loads.
class LoadingIconCreator {
public:
    static constexpr const char* TEMPLATE_PATH = "Templates/Common/LoadingUI";
    static constexpr const char* TAG = "AssetLoadingUI";

    // The image's spinner: the first child tagged "AssetLoadingUI", or null.
    static engine::GameObject* SearchLoadingUI(const engine::Component* image);
    // The image's spinner, created when it has none; on the next frame it is made a square
    // of the image's smaller side. Null when the template is missing.
    static engine::GameObject* AttachLoadingUI(engine::Component* image);
};

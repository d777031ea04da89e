#pragma once
#include <memory>

#include "engine/Math.h"
#include "engine/view/Material.h"

namespace engine {

// The scene's look that the renderer reads: fog colour and sky. Process-wide, like the scene.
class RenderSettings {
public:
    static Color fogColor() { return State().fogColor; }
    static void SetFogColor(Color c) { State().fogColor = c; }
    static bool fog() { return State().fog; }
    static void SetFog(bool on) { State().fog = on; }
    static std::shared_ptr<Material> skybox() { return State().skybox; }
    static void SetSkybox(std::shared_ptr<Material> m) { State().skybox = std::move(m); }

private:
    struct Values {
        Color fogColor{0.5f, 0.5f, 0.5f, 1};
        bool fog = false;
        std::shared_ptr<Material> skybox;
    };
    static Values& State() {
        static Values v;
        return v;
    }
};

} // namespace engine

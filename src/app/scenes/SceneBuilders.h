#pragma once
#include <functional>

namespace App {

// The scene files of the app as engine scene builders ("Title", "Home", "LayoutLoad"): a load
// destroys the objects that do not survive scene loads, then builds the scene's objects.
class SceneBuilders {
public:
    // Builds the objects of the title chain in the title scene, after its "Canvas".
    using TitleChainBuilder = std::function<void()>;

    // Registers the three scenes (again, when already registered).
    static void RegisterAll();
    // The title chain's objects; none until one is set (the title scene is then its canvas alone).
    static void SetTitleChainBuilder(TitleChainBuilder builder);

    static void BuildTitle();
    static void BuildHome();
    static void BuildLayoutLoad();

private:
    static inline TitleChainBuilder s_titleChainBuilder;
};

} // namespace App

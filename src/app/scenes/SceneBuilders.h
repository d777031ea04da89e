#pragma once

namespace App {

// The scene files of the app as engine scene builders ("Title", "Home", "LayoutLoad"): a load
// destroys the objects that do not survive scene loads, then builds the scene's objects.
class SceneBuilders {
public:
    // Registers the three scenes (again, when already registered).
    static void RegisterAll();

    static void BuildTitle();
    static void BuildHome();
    static void BuildLayoutLoad();
};

} // namespace App

#pragma once

namespace App {

class TitleTaskManager;

// The title scene's objects, as the scene file "Title" holds them: the canvas "Canvas" and
// under it the chain's manager with its four scene tasks (two splash logos, the notice, the
// title screen), their pictures hidden until each task shows them. The app's art is not part
// of the project: the pictures are placeholders by name.
class TitleSceneFile {
public:
    static constexpr const char* SCENE_NAME = "Title";
    static constexpr const char* CANVAS_NAME = "Canvas";
    static constexpr int BACKGROUND_COUNT = 9;

    // Builds the objects in the current scene (the scene builder "Title" calls it), under the
    // scene's "Canvas" when it has one (else under a canvas of its own), and answers the
    // manager, which starts the chain in the next frame. Also registers the title's screens.
    static TitleTaskManager* Build();
};

} // namespace App

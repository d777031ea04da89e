#pragma once
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace AppPlayerView {

// The download progress board of the title screen, on the scene object named "WaitingBoard".
class IWaitingBoard {
public:
    virtual ~IWaitingBoard() = default;
    // Shows the board's first child, sets its slider to count / maximum and its text to
    // count "/" maximum.
    virtual void UpdateProgressSlider(int count, int maximum) = 0;

    // The board of the active scene object named "WaitingBoard", or none.
    static IWaitingBoard* Find() {
        engine::Engine* engine = engine::Engine::Current();
        if (!engine) return nullptr;
        for (engine::GameObject* go : engine->AllObjects())
            if (!go->IsDestroyed() && go->activeInHierarchy() && go->name() == "WaitingBoard")
                if (auto* board = go->GetComponent<IWaitingBoard>()) return board;
        return nullptr;
    }
};

} // namespace AppPlayerView

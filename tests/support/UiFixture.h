#pragma once
#include <cmath>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

// A screen (750 x 1334), an overlay canvas scaled to it, an event system and a scripted input
// source, with helpers that act as a person does: clicks, holds, drags and key presses at
// screen points or at a widget's centre, all through the event system on the real frame loop.
class UiFixture {
public:
    static constexpr double kFrame = 1.0 / 30.0;

    engine::Engine engine;
    std::shared_ptr<engine::ScriptedInputSource> input = std::make_shared<engine::ScriptedInputSource>();
    engine::EventSystem* eventSystem = nullptr;
    engine::Canvas* canvas = nullptr;

    UiFixture() {
        engine.Ui().input().SetSource(input);
        eventSystem = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas = MakeCanvas("Canvas", 0);
    }

    engine::UiSystem& ui() { return engine.Ui(); }

    // A root canvas with a scaler (750 x 1334, expand) and a raycaster.
    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder,
                               engine::RenderMode mode = engine::RenderMode::ScreenSpaceOverlay,
                               engine::Camera* camera = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        auto* c = go->AddComponent<engine::Canvas>();
        c->SetRenderMode(mode);
        c->SetWorldCamera(camera);
        c->SetSortingOrder(sortingOrder);
        go->AddComponent<engine::CanvasScaler>();
        go->AddComponent<engine::GraphicRaycaster>();
        return c;
    }

    // An object with a rectangle of that size at that anchored position (from the parent's
    // centre), under the parent or the fixture's canvas.
    engine::GameObject* Widget(const std::string& name, engine::Vector2 position = {},
                               engine::Vector2 size = {100, 100}, engine::GameObject* parent = nullptr) {
        engine::GameObject* p = parent ? parent : canvas->gameObject();
        engine::GameObject* go = engine::GameObject::Create(name, p->transform());
        auto* r = go->AddComponent<engine::RectTransform>();
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(position);
        return go;
    }
    engine::Image* AddImage(const std::string& name, engine::Vector2 position = {}, engine::Vector2 size = {100, 100},
                            engine::GameObject* parent = nullptr) {
        return Widget(name, position, size, parent)->AddComponent<engine::Image>();
    }
    engine::Text* AddText(const std::string& name, const std::string& text, engine::Vector2 position = {},
                          engine::Vector2 size = {200, 40}, engine::GameObject* parent = nullptr) {
        auto* t = Widget(name, position, size, parent)->AddComponent<engine::Text>();
        t->SetText(text);
        return t;
    }
    // A button with an image to hit; counts its clicks into *clicks when given.
    engine::Button* AddButton(const std::string& name, engine::Vector2 position = {}, engine::Vector2 size = {200, 80},
                              engine::GameObject* parent = nullptr, int* clicks = nullptr) {
        engine::Image* image = AddImage(name, position, size, parent);
        auto* b = image->gameObject()->AddComponent<engine::Button>();
        if (clicks) b->onClick().AddListener([clicks] { ++*clicks; });
        return b;
    }

    void Frame(int frames = 1, double dt = kFrame) { engine.StepFrames(frames, dt); }

    // The centre of the widget's screen rect, after a pass.
    engine::Vector2 CenterOf(const engine::GameObject* go) {
        ui().RunPass();
        auto* r = go->GetComponent<engine::RectTransform>();
        return r ? r->screenCenter() : engine::Vector2{};
    }
    engine::Vector2 CenterOf(const engine::Component* c) { return CenterOf(c->gameObject()); }

    // Press and release in the next frame.
    void ClickAt(engine::Vector2 p) {
        input->Click(p);
        Frame();
    }
    template <class W> void Click(const W* widget) { ClickAt(CenterOf(widget)); }
    // Press in the next frame and release once `seconds` of real time have passed.
    void HoldAt(engine::Vector2 p, double seconds, double dt = kFrame) {
        const int frames = static_cast<int>(std::ceil(seconds / dt - 1e-9));
        input->Hold(p, frames);
        Frame(frames + 1, dt);
    }
    template <class W> void Hold(const W* widget, double seconds, double dt = kFrame) {
        HoldAt(CenterOf(widget), seconds, dt);
    }
    // Press at `from`, move to `to` over `frames` frames, release there.
    void DragFrom(engine::Vector2 from, engine::Vector2 to, int frames) {
        input->Drag(from, to, frames);
        Frame(frames + 1);
    }
    void PressKey(engine::KeyCode key, int heldFrames = 0) {
        input->KeyPress(key, heldFrames);
        Frame(heldFrames + 1);
    }
};

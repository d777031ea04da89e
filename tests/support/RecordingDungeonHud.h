#pragma once
#include <optional>
#include <string>
#include <vector>

#include "dungeon_view/IDungeonHud.h"

namespace test_support {

// A HUD that writes down what it is asked, in order, until the real one is registered.
class RecordingDungeonHud final : public PlayerView::IDungeonHud,
                                  PlayerView::IAnimatedProgressBar,
                                  PlayerView::IFloorProgressionRibbon,
                                  PlayerView::ISuperFrenzyFloorProgressionRibbon {
public:
    struct BarCall {
        float target;
        float duration;
        std::optional<Easing::Function> easing;
    };

    // Every call as text ("bar", "ribbon 10", "frenzy ribbon 10 instant", "show frenzy"), and the
    // bar's calls with their values.
    std::vector<std::string> calls;
    std::vector<BarCall> bar;

    PlayerView::IAnimatedProgressBar* SuperFrenzyBar() override { return this; }
    PlayerView::IFloorProgressionRibbon* FloorProgressionRibbon() override { return this; }
    PlayerView::ISuperFrenzyFloorProgressionRibbon* SuperFrenzyFloorProgressionRibbon() override { return this; }
    void ShowSuperFrenzyUI(bool iIsShow) override { calls.push_back(iIsShow ? "show frenzy" : "hide frenzy"); }

    void animateToNormalizedValue(float targetV, float duration, std::optional<Easing::Function> easing) override {
        calls.push_back("bar");
        bar.push_back({targetV, duration, easing});
    }
    void Initialize(int floor) override { calls.push_back("ribbon " + std::to_string(floor)); }
    void SetFloor(int floor, bool instant) override {
        calls.push_back("frenzy ribbon " + std::to_string(floor) + (instant ? " instant" : ""));
    }

    // The calls other than the bar's.
    std::vector<std::string> WithoutBar() const {
        std::vector<std::string> out;
        for (const std::string& call : calls)
            if (call != "bar") out.push_back(call);
        return out;
    }
};

} // namespace test_support

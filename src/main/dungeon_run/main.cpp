// The headless main program. Until the dungeon simulation exists it runs a small engine
// scene for three seconds of game time and prints what happened.
#include <chrono>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// Walks along its facing each fixed step and turns every half second.
class Walker : public Component {
public:
    int fixedSteps = 0;
    int turns = 0;

    void Start() override { StartRoutine(TurnEveryHalfSecond()); }
    void FixedUpdate() override {
        ++fixedSteps;
        transform()->Translate(Vector3::Forward() * (1.5f * Time::deltaTime()));
    }

private:
    Routine TurnEveryHalfSecond() {
        for (;;) {
            co_await WaitSeconds{0.5};
            transform()->Rotate({0, 90, 0});
            ++turns;
        }
    }
};

} // namespace

int main() {
    Engine engine;
    auto* hero = GameObject::Create("Hero");
    auto* walker = hero->AddComponent<Walker>();

    const double frame = 1.0 / 30.0;
    auto wallStart = std::chrono::steady_clock::now();
    engine.StepFrames(90, frame);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    Vector3 p = hero->transform()->position();
    std::printf("frames run:        %lld\n", static_cast<long long>(Time::frameCount()));
    std::printf("fixed steps:       %d (0.04 s each)\n", walker->fixedSteps);
    std::printf("turns by routine:  %d\n", walker->turns);
    std::printf("hero position:     (%.2f, %.2f, %.2f)\n", p.x, p.y, p.z);
    std::printf("game time:         %.3f s simulated in %.3f ms wall time\n", Time::time(), wall * 1000.0);
    return 0;
}

#pragma once
#include <memory>
#include <vector>

#include "app/composition/AppComposition.h"
#include "app/startup/AppInitializeOption.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace platform {
class IAnalytics;
class IPushMessaging;
} // namespace platform

namespace App {

// The boot scene's one component. When it wakes it sets the engine's frame rate and steps,
// creates and registers the application-wide services in their order, brings up the server
// and menu layers one step a frame, binds server errors and sounds to their handlers, and
// loads the first scene (after the master data, "User" and "Login" when asked for).
class AppInitializer final : public engine::Component {
public:
    static constexpr const char* PUSH_TOPIC = "all";
    static constexpr const char* TOKEN_LOG = "Received Registration Token: ";
    static constexpr const char* MESSAGE_LOG = "Received a new message from: ";

    // Set before the component wakes (Boot does both).
    AppInitializeOption AppInitializeEntry;
    // Where the account lives and which server is asked.
    CompositionOptions Composition;
    // The platform's push and analytics services; the headless stand-ins unless set.
    std::shared_ptr<platform::IPushMessaging> PushMessaging;
    std::shared_ptr<platform::IAnalytics> Analytics;

    // The boot scene: an object with the initializer, its options set before it wakes.
    static AppInitializer* Boot(AppInitializeOption option, CompositionOptions composition,
                                std::shared_ptr<platform::IPushMessaging> push = nullptr,
                                std::shared_ptr<platform::IAnalytics> analytics = nullptr);

    // 30 frames a second, a fixed step of 0.04 s, at most 0.3 s a frame.
    static void refreshDeviceFramerate();
    // The application-wide services (AppComposition's order).
    void preMapBindings();
    // A new object named after T, with no parent, kept across scene loads, with a T added.
    template <class T> static T* createPersistentSceneObject();
    void InitializePushMessaging();
    void InitializeAnalytics();

    engine::Routine AppInitialize();
    engine::Routine contextInitRoutine();

    // What the composition made (the caller's tests and tools read it).
    const ComposedServices& Composed() const { return m_composed; }

protected:
    void Awake() override;

private:
    // Loads the option's scene through the scene system, the battle entry only for the battle.
    static void LoadOptionScene(const AppInitializeOption& option);
    static void LoginThenLoad(AppInitializeOption option);

    ComposedServices m_composed;
};

} // namespace App

/*
 * Checks how the event bus registers, removes and calls handlers for plain events and for
 * character kills. Plain events and direct kills run their handlers inside the raising call, while
 * queued kills wait in the bus until a frame is stepped and then share a millisecond budget per
 * frame. Handlers write to a record that the tests compare with the exact expected order. Time
 * comes from a manual stopwatch that the kill handlers move forward, so the split over frames does
 * not depend on real speed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/GameplayTestDoubles.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "gameplay/events/EventBus.h"

using namespace GameLogic;
using namespace gameplay_test;

namespace {

// Members are built in this order and destroyed in reverse, so the engine exists before the bus
// component is created and outlives the log, the clock and the characters.
struct EventBusTest : ::testing::Test {
    engine::Engine engine;
    EventBus* bus = engine::GameObject::Create("EventBus")->AddComponent<EventBus>();
    std::shared_ptr<ManualStopwatch> clock = std::make_shared<ManualStopwatch>();
    std::vector<std::string> log;

    EventBusTest() { bus->SetFrameStopwatch(clock); }
    void Frame() { engine.Step(kFrame); }

    // A handler named by its text: equal names are equal handlers.
    Events::ChallengeDungeon Note(const std::string* name) {
        // The identity passed in is two addresses, that of the log and that of the name. Note(&A)
        // therefore matches an earlier Note(&A), which lets a test unsubscribe with a freshly made
        // handler.
        return Events::ChallengeDungeon::Keyed(&log, name,
                                               [this, name](int code) { log.push_back(*name + std::to_string(code)); });
    }

    // A kill handler that logs "<name>:<target>" and takes costMs of the frame's budget.
    Events::CharacterKilled Kill(const std::string* name, int64_t costMs = 0) {
        return Events::CharacterKilled::Keyed(
            &log, name, [this, name, costMs](ICharacterInstance* target, ICharacterInstance*) {
                // The frame number is appended as well: "B:k1@2" means that B received the first
                // character in frame 2. Direct kills raised before the first step show @0.
                log.push_back(*name + ":" + Name(target) + "@" + std::to_string(engine::Time::frameCount()));
                clock->now += costMs;
            });
    }
    // Turns a pointer back into its number by searching the list: the first character is "k1". A
    // pointer that is not in the list, null included, gives "?".
    std::string Name(const ICharacterInstance* c) const {
        for (size_t i = 0; i < characters.size(); ++i)
            if (characters[i].get() == c) return "k" + std::to_string(i + 1);
        return "?";
    }
    // Numbers start at 1, and 0 would index before the list. Missing characters are created on
    // demand; pointers handed out earlier stay valid when the vector grows, as it holds
    // unique_ptrs.
    ICharacterInstance* Character(size_t number) {
        while (characters.size() < number) characters.push_back(std::make_unique<FakeCharacter>());
        return characters[number - 1].get();
    }
    std::vector<std::unique_ptr<FakeCharacter>> characters;
};

const std::string A = "A", B = "B", C = "C";

struct Listener {
    std::vector<int>* calls;
    int id;
    void OnChallenge(int code) { calls->push_back(id * 100 + code); }
};

class ListenerComponent final : public engine::Component {
public:
    int calls = 0;
    void OnChallenge(int) { ++calls; }
};

void FreeHandler(int) {}
void OtherFreeHandler(int) {}

TEST_F(EventBusTest, HandlersRunInSubscriptionOrderAndUnsubscribeRemovesTheMostRecentEqualOne) {
    bus->SubscribeChallengeDungeon(Note(&A));
    bus->SubscribeChallengeDungeon(Note(&B));
    bus->SubscribeChallengeDungeon(Note(&A));
    bus->ChallengeDungeon(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A1", "B1", "A1"}));

    log.clear();
    // The list goes from A, B, A to A, B; removing the first A instead would log B2 before A2.
    bus->UnsubscribeChallengeDungeon(Note(&A));
    bus->ChallengeDungeon(2);
    EXPECT_EQ(log, (std::vector<std::string>{"A2", "B2"})) << "the later A went, the first stays ahead of B";

    log.clear();
    bus->UnsubscribeChallengeDungeon(Note(&A));
    bus->UnsubscribeChallengeDungeon(Note(&A));
    bus->UnsubscribeChallengeDungeon(Note(&C));
    bus->ChallengeDungeon(3);
    EXPECT_EQ(log, (std::vector<std::string>{"B3"}));
}

TEST_F(EventBusTest, HandlerIdentityIsTargetAndFunction) {
    std::vector<int> calls;
    Listener one{&calls, 1}, two{&calls, 2};
    using H = Events::ChallengeDungeon;
    EXPECT_EQ(H::Bind<&Listener::OnChallenge>(&one), H::Bind<&Listener::OnChallenge>(&one));
    EXPECT_FALSE(H::Bind<&Listener::OnChallenge>(&one) == H::Bind<&Listener::OnChallenge>(&two));
    EXPECT_EQ(H(&FreeHandler), H(&FreeHandler));
    EXPECT_FALSE(H(&FreeHandler) == H(&OtherFreeHandler));
    EXPECT_FALSE(H::Keyed(&one, &A, [](int) {}) == H::Keyed(&one, &B, [](int) {}));
    EXPECT_EQ(H::Keyed(&one, &A, [](int) {}), H::Keyed(&one, &A, [](int) {})) << "the callable is not compared";

    bus->SubscribeChallengeDungeon(H::Bind<&Listener::OnChallenge>(&one));
    bus->SubscribeChallengeDungeon(H::Bind<&Listener::OnChallenge>(&two));
    bus->UnsubscribeChallengeDungeon(H::Bind<&Listener::OnChallenge>(&one));
    bus->ChallengeDungeon(7);
    EXPECT_EQ(calls, std::vector<int>{207});
}

// A raise calls the handlers subscribed when it began, each once, whatever they change.
TEST_F(EventBusTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    // self is captured by reference because the lambda is part of its own initializer; it is read
    // later, during the raise, when it is complete.
    Events::ChallengeDungeon self = Events::ChallengeDungeon::Keyed(&log, &A, [&](int code) {
        log.push_back("A" + std::to_string(code));
        bus->UnsubscribeChallengeDungeon(self);
        bus->UnsubscribeChallengeDungeon(Note(&B));
        bus->SubscribeChallengeDungeon(Note(&C));
    });
    bus->SubscribeChallengeDungeon(self);
    bus->SubscribeChallengeDungeon(Note(&B));
    bus->ChallengeDungeon(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A1", "B1"}));
    log.clear();
    bus->ChallengeDungeon(2);
    EXPECT_EQ(log, (std::vector<std::string>{"C2"}));
}

TEST_F(EventBusTest, AnEventRaisedInsideAHandlerReachesAllItsHandlersFirst) {
    bus->SubscribeGameStateInitialized(Events::GameStateInitialized::Keyed(&log, &A, [&] {
        log.push_back("outer1");
        bus->ChallengeDungeon(5);
    }));
    bus->SubscribeGameStateInitialized(Events::GameStateInitialized::Keyed(&log, &B, [&] { log.push_back("outer2"); }));
    bus->SubscribeChallengeDungeon(Note(&A));
    bus->SubscribeChallengeDungeon(Note(&B));
    bus->GameStateInitialized();
    EXPECT_EQ(log, (std::vector<std::string>{"outer1", "A5", "B5", "outer2"}));
}

TEST_F(EventBusTest, ADestroyedSubscriberIsNotCalled) {
    auto* listener = engine::GameObject::Create("Listener")->AddComponent<ListenerComponent>();
    bus->SubscribeChallengeDungeon(Events::ChallengeDungeon::Bind<&ListenerComponent::OnChallenge>(listener));
    bus->ChallengeDungeon(1);
    EXPECT_EQ(listener->calls, 1);
    // Frees the component at once while its subscription is still on the bus. The counter goes
    // with it, so the test can show only that the next raise returns.
    engine::GameObject::DestroyImmediate(listener->gameObject());
    bus->ChallengeDungeon(2); // must not reach the freed component
    SUCCEED();
}

// Kill handlers differ here from the plain event above, where one unsubscribe removes one
// registration: A, B, A becomes just B.
TEST_F(EventBusTest, UnregisteringAKillHandlerRemovesEveryEqualRegistration) {
    bus->SubscribeCharacterKilled(Kill(&A));
    bus->SubscribeCharacterKilled(Kill(&B));
    bus->SubscribeCharacterKilled(Kill(&A));
    bus->UnsubscribeCharacterKilled(Kill(&A));
    bus->CharacterKilled_Direct(Character(1), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"B:k1@0"}));
    EXPECT_EQ(bus->CharacterKilledHandlerList().Count(), 1u);
}

TEST_F(EventBusTest, QueuedKillsAreDeliveredNextFrameInOrderAndADirectKillGoesAhead) {
    bus->SubscribeCharacterKilled(Kill(&A));
    for (size_t k = 1; k <= 10; ++k) bus->CharacterKilled_Queued(Character(k), nullptr);
    EXPECT_TRUE(log.empty()) << "queuing returns at once";
    EXPECT_EQ(bus->QueuedEventCount(), 10u);
    bus->CharacterKilled_Direct(Character(11), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"A:k11@0"}));

    Frame();
    std::vector<std::string> expected{"A:k11@0"};
    for (int k = 1; k <= 10; ++k) expected.push_back("A:k" + std::to_string(k) + "@1");
    EXPECT_EQ(log, expected);
    EXPECT_EQ(bus->QueuedEventCount(), 0u);
    EXPECT_FALSE(bus->ProcessingQueuedEvents());
}

// The stopwatch is read after each handler; more than 2 whole milliseconds end the frame.
TEST_F(EventBusTest, TheBudgetSpreadsOneKillsHandlersOverFrames) {
    struct Case {
        int64_t costMs;
        std::vector<std::string> delivered;
        std::vector<bool> processingAfterFrame; // frames 1, 2, 3
    };
    // At cost 3, A alone passes the limit, so B waits for frame 2 and passes it again; processing
    // ends in frame 3, which finds nothing left. At cost 2, A stops at 2, which is not more than
    // 2, and B brings it to 4, so both run in frame 1 but processing lasts until frame 2. At cost
    // 0, everything ends in frame 1.
    const std::vector<Case> cases{
        {3, {"A:k1@1", "B:k1@2"}, {true, true, false}},
        {2, {"A:k1@1", "B:k1@1"}, {true, false, false}},
        {0, {"A:k1@1", "B:k1@1"}, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.costMs);
        // A new engine per case starts the frame count over, which is why every case expects its
        // first delivery in frame 1. The fixture's own engine is not stepped here.
        engine::Engine local;
        auto* b = engine::GameObject::Create("EventBus")->AddComponent<EventBus>();
        b->SetFrameStopwatch(clock);
        log.clear();
        characters.clear();
        b->SubscribeCharacterKilled(Kill(&A, c.costMs));
        b->SubscribeCharacterKilled(Kill(&B, c.costMs));
        b->CharacterKilled_Queued(Character(1), nullptr);
        std::vector<bool> processing;
        for (int f = 0; f < 3; ++f) {
            local.Step(kFrame);
            processing.push_back(b->ProcessingQueuedEvents());
        }
        EXPECT_EQ(log, c.delivered);
        EXPECT_EQ(processing, c.processingAfterFrame);
    }
}

// At 1 ms per kill the clock advances by 1, 2, then 3 within a frame, and 3 is the first value
// over the limit, so three kills fit: k1 to k3, k4 to k6, then k7 alone.
TEST_F(EventBusTest, KillsCutOffByTheBudgetAreDeliveredNextFrameNoneLost) {
    bus->SubscribeCharacterKilled(Kill(&A, 1));
    for (size_t k = 1; k <= 7; ++k) bus->CharacterKilled_Queued(Character(k), nullptr);
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"A:k1@1", "A:k2@1", "A:k3@1", "A:k4@2", "A:k5@2", "A:k6@2", "A:k7@3"}));
    EXPECT_EQ(bus->QueuedEventCount(), 0u);
}

// Queued delivery reads the live list: later registrations count, earlier removals too, and a
// handler removing itself neither runs twice nor makes the next one be skipped.
TEST_F(EventBusTest, QueuedDeliveryUsesTheHandlersRegisteredAtDeliveryTime) {
    Events::CharacterKilled self =
        Events::CharacterKilled::Keyed(&log, &A, [&](ICharacterInstance* t, ICharacterInstance*) {
            log.push_back("A:" + Name(t));
            bus->UnsubscribeCharacterKilled(self);
        });
    // The list at delivery is self, B, D, because C leaves and D joins after the kills were
    // queued. For k1, self runs and removes itself, then B and D follow; k2 finds just B and D.
    bus->SubscribeCharacterKilled(Kill(&C));
    bus->SubscribeCharacterKilled(self);
    bus->SubscribeCharacterKilled(Kill(&B));
    bus->CharacterKilled_Queued(Character(1), nullptr);
    bus->CharacterKilled_Queued(Character(2), nullptr);
    bus->UnsubscribeCharacterKilled(Kill(&C));
    const std::string D = "D";
    bus->SubscribeCharacterKilled(Kill(&D));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"A:k1", "B:k1@1", "D:k1@1", "B:k2@1", "D:k2@1"}));
}

TEST_F(EventBusTest, ADirectKillWhoseHandlerRemovesItselfStillReachesTheRest) {
    Events::CharacterKilled self =
        Events::CharacterKilled::Keyed(&log, &A, [&](ICharacterInstance* t, ICharacterInstance*) {
            log.push_back("A:" + Name(t));
            bus->UnsubscribeCharacterKilled(self);
        });
    bus->SubscribeCharacterKilled(self);
    bus->SubscribeCharacterKilled(Kill(&B));
    bus->CharacterKilled_Direct(Character(1), nullptr);
    bus->CharacterKilled_Direct(Character(2), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"A:k1", "B:k1@0", "B:k2@0"}));
}

// Disabling the bus abandons the record being delivered; records still queued wait for the
// next enable, whose fresh routine delivers them.
TEST_F(EventBusTest, DisablingAbandonsTheRecordUnderWayAndKeepsTheQueue) {
    bus->SubscribeCharacterKilled(Kill(&A, 3));
    bus->SubscribeCharacterKilled(Kill(&B, 3));
    bus->CharacterKilled_Queued(Character(1), nullptr);
    bus->CharacterKilled_Queued(Character(2), nullptr);
    // A costs 3 and ends frame 1 with B still to come for k1. The record has already left the
    // queue, so the count of 1 below is k2.
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"A:k1@1"}));
    bus->SetEnabled(false);
    EXPECT_FALSE(bus->ProcessingQueuedEvents());
    Frame();
    Frame();
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(bus->QueuedEventCount(), 1u);
    // Three frames have run, and the fresh routine starts within this call: A gets k2 in frame 3
    // and uses up the budget, and B follows in frame 4. B's share of k1 is gone.
    bus->SetEnabled(true);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"A:k1@1", "A:k2@3", "B:k2@4"}));
}

TEST_F(EventBusTest, AQueuedKillWithNoHandlersIsTakenAndDeliversNothing) {
    bus->CharacterKilled_Queued(Character(1), Character(2));
    Frame();
    EXPECT_EQ(bus->QueuedEventCount(), 0u);
    EXPECT_TRUE(log.empty());
}

} // namespace

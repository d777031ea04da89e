#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/events/EventHandlers.h"

using namespace GameLogic;

namespace {

using Handlers = EventHandlers<int>;
using Handler = EventHandler<int>;

// An object that owns a list, as the event bus owns its lists; handlers may destroy it.
struct Owner {
    Handlers list;
};

struct EventHandlersTest : ::testing::Test {
    std::vector<std::string> log;
    std::unique_ptr<Owner> owner = std::make_unique<Owner>();
    const char keys[8] = {};

    // A handler that logs its name and the value, then does what it is given.
    Handler Named(const char* name, int key, std::function<void(int)> then = nullptr) {
        return Handler::Keyed(this, &keys[key], [this, name, then](int v) {
            log.push_back(name + std::to_string(v));
            if (then) then(v);
        });
    }
};

} // namespace

// A handler that destroys the list's owner: the raise under way (and the raise it sits in)
// still calls the rest of its handlers, each once, and nothing touches the destroyed list.
TEST_F(EventHandlersTest, AHandlerMayDestroyTheOwnerDuringARaise) {
    struct Case {
        const char* what;
        bool nested;
    };
    for (const Case c : {Case{"in the raise itself", false}, Case{"in a raise inside a handler", true}}) {
        SCOPED_TRACE(c.what);
        log.clear();
        owner = std::make_unique<Owner>();
        Handlers& list = owner->list;
        list.Subscribe(Named("A", 0, [&](int v) {
            if (c.nested && v == 1) owner->list.Raise(2);
            if (!c.nested) owner.reset();
        }));
        list.Subscribe(Named("B", 1, [&](int v) {
            if (c.nested && v == 2) {
                // Subscribed during the inner raise, then the owner goes: neither raise calls it.
                owner->list.Subscribe(Named("late", 2));
                owner.reset();
            }
        }));
        list.Subscribe(Named("C", 3));
        list.Raise(1);
        EXPECT_EQ(owner, nullptr);
        const std::vector<std::string> expected = c.nested
                                                      ? std::vector<std::string>{"A1", "A2", "B2", "C2", "B1", "C1"}
                                                      : std::vector<std::string>{"A1", "B1", "C1"};
        EXPECT_EQ(log, expected);
    }
}

// Changes made in nested raises: each raise calls the list it began with, the next raise
// the list as it was left.
TEST_F(EventHandlersTest, NestedRaisesEachCallTheListTheyBeganWith) {
    Handlers& list = owner->list;
    const Handler x = Named("X", 2);
    const Handler y = Named("Y", 3);
    list.Subscribe(Named("A", 0, [&](int v) {
        if (v != 1) return;
        list.Subscribe(x);   // copies the list the outer raise walks
        list.Raise(2);       // walks the copy, which holds X
        list.Unsubscribe(x); // the inner raise is over: changed in place
    }));
    list.Subscribe(Named("B", 1, [&](int v) {
        if (v == 2) list.Subscribe(y); // copies the list the inner raise walks
    }));
    list.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A1", "A2", "B2", "X2", "B1"}));
    EXPECT_EQ(list.Count(), 3u);
    log.clear();
    list.Raise(3);
    EXPECT_EQ(log, (std::vector<std::string>{"A3", "B3", "Y3"}));
}

/*
 * Exercises the single-type pool, the keyed pool and the shared list pool through providers that
 * record what is created, returned and destroyed. Objects pass from the free list to the caller
 * and back, and the provider hears of a return before the object cleans itself up. Discarding or
 * destroying ends an object through the provider instead. Ids are given in creation order, so they
 * show which object came from which batch. Handles kept by a test keep objects readable after the
 * pool has let go of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/collections/ListPool.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/pools/TypedObjectPool.h"
#include "support/LogCapture.h"

namespace {

// Records how the pool treats it: the provider raises returned, the object itself raises cleaned,
// and comparing the two shows the order.
struct Item : IPoolable {
    explicit Item(int id_) : id(id_) {}
    int id;
    int returned = 0;
    int cleaned = 0;
    bool cleanedAfterReturn = false;
    void cleanUpForReuse() override {
        ++cleaned;
        // True only if the provider's onReturn ran before this clean-up. With the order swapped,
        // the first return would leave it false.
        cleanedAfterReturn = returned > 0;
    }
};

// Deliberately not IPoolable, to show that a pool can hold types without a clean-up hook.
struct Plain {
    int id = 0;
};

struct ItemProvider : IInstanceProvider<Item> {
    int created = 0, resets = 0;
    // Ids in the order they were ended, so tests can check the order as well as the number.
    std::vector<int> destroyed;
    // The first object gets id 0, so created is both the count so far and the next id.
    std::shared_ptr<Item> instantiate() override { return std::make_shared<Item>(created++); }
    void onReset() override { ++resets; }
    void onReturn(Item* item) override { ++item->returned; }
    void onDestroy(Item* item) override { destroyed.push_back(item->id); }
};

using Pool = ObjectPool<Item>;
using E = ObjectPoolExpansionMethod;

TEST(ObjectPoolTest, PrewarmCreatesTheFirstBatchAndDoubleTriplesTheTotal) {
    auto provider = std::make_shared<ItemProvider>();
    Pool pool(provider, 16, E::DOUBLE, true);
    EXPECT_EQ(provider->created, 16);
    EXPECT_TRUE(pool.Prewarmed());
    std::vector<std::shared_ptr<Item>> out;
    for (int i = 0; i < 16; ++i) out.push_back(pool.getObject());
    EXPECT_EQ(provider->created, 16);
    // The free list is empty at the 17th request. DOUBLE adds twice the current total, 16 + 2 * 16
    // = 48.
    out.push_back(pool.getObject());
    EXPECT_EQ(provider->created, 48);
    EXPECT_EQ(pool.CountAll(), 48);
    EXPECT_EQ(out.back()->id, 47); // the last one created
}

TEST(ObjectPoolTest, SingleGrowsByOne) {
    auto provider = std::make_shared<ItemProvider>();
    Pool pool(provider, 16, E::SINGLE, true);
    // The results are dropped, but the pool still counts those objects as handed out, so the 17th
    // request has to create one.
    for (int i = 0; i < 17; ++i) pool.getObject();
    EXPECT_EQ(provider->created, 17);
}

TEST(ObjectPoolTest, PrewarmReturnsExactlyOneObjectThroughOnReturn) {
    auto provider = std::make_shared<ItemProvider>();
    Pool pool(provider, 4, E::DOUBLE, true);
    std::vector<std::shared_ptr<Item>> out;
    for (int i = 0; i < 4; ++i) out.push_back(pool.getObject());
    int returned = 0;
    for (auto& item : out) returned += item->returned;
    // Prewarming takes one object out and gives it back, so a single item has already been through
    // onReturn before any caller sees it.
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(out[0]->returned, 1); // handed out first: it went back last
    EXPECT_EQ(out[0]->cleaned, 1);
    EXPECT_TRUE(out[0]->cleanedAfterReturn);
}

TEST(ObjectPoolTest, MostRecentlyReturnedGoesOutFirst) {
    auto provider = std::make_shared<ItemProvider>();
    Pool pool(provider, 4, E::DOUBLE, false);
    EXPECT_EQ(provider->created, 0); // nothing before first use without prewarm
    auto a = pool.getObject(), b = pool.getObject(), c = pool.getObject();
    pool.returnObject(a);
    pool.returnObject(c);
    // c went back last and so leaves first, then a. The fourth object, never handed out, waits
    // beneath them.
    EXPECT_EQ(pool.getObject(), c);
    EXPECT_EQ(pool.getObject(), a);
}

TEST(ObjectPoolTest, DoubleReturnIsIgnoredAndAForeignObjectIsRefused) {
    LogCapture log;
    auto provider = std::make_shared<ItemProvider>();
    Pool pool(provider, 2, E::DOUBLE, false);
    auto a = pool.getObject();
    pool.returnObject(a);
    // The second return must change nothing: a duplicate entry in the free list would later give
    // one object to two callers.
    pool.returnObject(a);
    EXPECT_EQ(a->returned, 1);
    // The first batch made two objects, and both are free again.
    EXPECT_EQ(pool.CountFree(), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    // This object lives on the stack. Accepting it would leave the pool with a pointer that dies
    // with the test, so it is refused before the provider is told.
    Item stranger(99);
    pool.returnObject(&stranger);
    EXPECT_EQ(stranger.returned, 0);
    EXPECT_EQ(pool.CountFree(), 2);
    EXPECT_TRUE(log.Contains("Trying to return object to pool without existing in m_all container: "));
    pool.returnObject(static_cast<Item*>(nullptr));
    EXPECT_EQ(pool.CountFree(), 2);
}

TEST(ObjectPoolTest, ForceReturnAllBringsBackWhatIsOutAndIsQuietOtherwise) {
    LogCapture log;
    auto provider = std::make_shared<ItemProvider>();
    Pool pool(provider, 3, E::DOUBLE, true);
    // With nothing handed out there is nothing to return and nothing to report.
    pool.forceReturnAll();
    EXPECT_TRUE(log.Lines().empty());
    auto a = pool.getObject(), b = pool.getObject();
    // Prewarming already counted one return on one of these two, so only the difference is
    // checked.
    const int before = a->returned + b->returned;
    pool.forceReturnAll();
    EXPECT_EQ(pool.CountFree(), 3);
    EXPECT_EQ(a->returned + b->returned, before + 2);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(ObjectPoolTest, DestroyEndsEveryObjectResetsOnceAndRefills) {
    LogCapture log;
    auto provider = std::make_shared<ItemProvider>();
    Pool pool(provider, 3, E::DOUBLE, true);
    auto out = pool.getObject();
    pool.destroy();
    EXPECT_TRUE(log.Contains("Destroying ObjectPool without returning all objects first: "));
    // The object still held by the caller is ended along with the free ones, in creation order.
    EXPECT_EQ(provider->destroyed, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(provider->resets, 1);
    EXPECT_EQ(pool.CountAll(), 0);
    EXPECT_EQ(out->id, 2); // the holder's handle stays valid memory
    pool.getObject();
    // The emptied pool starts over with its initial capacity, 3 + 3 = 6 created in total.
    EXPECT_EQ(provider->created, 6); // a fresh first batch
    pool.returnObject(out);          // no longer the pool's
    EXPECT_TRUE(log.Contains("without existing in m_all"));
}

// A discarded object, whether handed out or back in the pool, is ended by the provider once
// and forgotten: never handed out again (the pool grows past it instead), not counted, not
// returned by forceReturnAll and not ended again by destroy.
TEST(ObjectPoolTest, ADiscardedObjectIsForgotten) {
    // Both states must end alike, although in the second pass the object has to leave the free
    // list as well.
    for (const bool returnedFirst : {false, true}) {
        SCOPED_TRACE(returnedFirst ? "discarded from the free list" : "discarded while handed out");
        LogCapture log;
        auto provider = std::make_shared<ItemProvider>();
        Pool pool(provider, 2, E::SINGLE, true);
        auto dead = pool.getObject(), other = pool.getObject();
        if (returnedFirst) pool.returnObject(dead);
        pool.discardObject(dead);
        EXPECT_EQ(provider->destroyed, std::vector<int>{dead->id});
        EXPECT_EQ(pool.CountAll(), 1);
        // The other object is still out, so 0 also shows that the discarded one is not left in the
        // free list.
        EXPECT_EQ(pool.CountFree(), 0);
        auto next = pool.getObject();
        EXPECT_NE(next, dead);
        // SINGLE adds one to the two prewarmed objects, so next is the third ever created.
        EXPECT_EQ(provider->created, 3);
        pool.discardObject(dead); // no longer the pool's
        EXPECT_TRUE(log.Contains("Trying to discard object that the pool does not hold: "));
        // Discarding again is reported, but the provider does not end the object a second time.
        EXPECT_EQ(provider->destroyed.size(), 1u);
        // Drops the expected complaint, so the zero count below covers only forceReturnAll and
        // destroy.
        log.Clear();
        const int deadReturns = dead->returned;
        pool.forceReturnAll();
        EXPECT_EQ(pool.CountFree(), 2);
        EXPECT_EQ(dead->returned, deadReturns);
        pool.destroy();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
        // The discarded object was ended first; destroy then ends the remaining two in creation
        // order, which puts other before next.
        EXPECT_EQ(provider->destroyed, (std::vector<int>{dead->id, other->id, next->id}));
    }
    LogCapture log;
    Pool pool(std::make_shared<ItemProvider>(), 1, E::DOUBLE, true);
    // Null is treated like a foreign object: it is reported, and the count stays.
    pool.discardObject(static_cast<Item*>(nullptr));
    EXPECT_TRUE(log.Contains("Trying to discard object that the pool does not hold: "));
    EXPECT_EQ(pool.CountAll(), 1);
}

TEST(ObjectPoolTest, GrowthOfZeroStillHandsOutAnObject) {
    LogCapture log;
    auto provider = std::make_shared<ItemProvider>();
    // A first batch of 0 would leave getObject with nothing to return, so the pool makes one
    // object and logs that it did.
    Pool zero(provider, 0, E::DOUBLE, false);
    auto a = zero.getObject();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(provider->created, 1);
    EXPECT_TRUE(log.Contains("Object pool growth of 0"));

    auto other = std::make_shared<ItemProvider>();
    // 7 is not a named expansion method. The first batch of 1 is unaffected; the second request
    // needs growth and gets one object.
    Pool odd(other, 1, static_cast<E>(7), false);
    ASSERT_NE(odd.getObject(), nullptr);
    ASSERT_NE(odd.getObject(), nullptr); // unknown expansion: grows by one
    EXPECT_EQ(other->created, 2);
}

TEST(ObjectPoolTest, WithoutProviderGetObjectIsNull) {
    LogCapture log;
    Pool pool;
    EXPECT_EQ(pool.getObject(), nullptr);
    EXPECT_TRUE(log.Contains("without an instance provider"));
    // The provider and the capacity can be supplied later, as long as it happens before the
    // request that needs them. The earlier failed call does not spoil the pool.
    pool.SetInstanceProvider(std::make_shared<ItemProvider>());
    pool.SetInitialCapacity(2);
    EXPECT_NE(pool.getObject(), nullptr);
    EXPECT_EQ(pool.InitialCapacity(), 2);
}

TEST(ObjectPoolTest, ExpansionLineOnlyWithEditorDiagnostics) {
    LogCapture log;
    auto provider = std::make_shared<ItemProvider>();
    Pool pool(provider, 1, E::DOUBLE, true);
    pool.getObject();
    // This request grows the pool from 1 to 3, silently because the flag is off.
    pool.getObject();
    EXPECT_FALSE(log.Contains("Expanding object pool"));
    // The flag is static and affects every pool, so it has to be switched off again before the
    // test ends.
    IGenericObjectPool::s_editorDiagnostics = true;
    pool.getObject();
    // The third object went out on the line before, so this request expands the pool again and
    // produces the message.
    pool.getObject();
    IGenericObjectPool::s_editorDiagnostics = false;
    EXPECT_TRUE(log.Contains("<color=#FFEB04FF>Expanding object pool: '"));
}

TEST(ObjectPoolTest, PlainTypesNeedNotBePoolable) {
    struct PlainProvider : IInstanceProvider<Plain> {
        std::shared_ptr<Plain> instantiate() override { return std::make_shared<Plain>(); }
        void onReset() override {}
        // Overwrites the caller's 5, which proves that the hook ran although there is no clean-up
        // method.
        void onReturn(Plain* p) override { p->id = -1; }
        void onDestroy(Plain*) override {}
    };
    ObjectPool<Plain> pool(std::make_shared<PlainProvider>(), 1, E::DOUBLE, false);
    auto p = pool.getObject();
    p->id = 5;
    pool.returnObject(p);
    EXPECT_EQ(p->id, -1);
}

// Keyed pools.

enum class Kind { A = 1, B = 2, C = 3 };

// Keeps the requested keys in order. Ids run across all keys, not per key.
struct KindProvider : ITypedInstanceProvider<Item, Kind> {
    std::vector<Kind> created;
    int resets = 0;
    std::vector<int> destroyed;
    std::shared_ptr<Item> instantiate(const Kind& key) override {
        created.push_back(key);
        // The key was stored first, so size - 1 gives 0 for the first object.
        return std::make_shared<Item>(static_cast<int>(created.size()) - 1);
    }
    void reset() override { ++resets; }
    void onReturn(Item* item) override { ++item->returned; }
    void onDestroy(Item* item) override { destroyed.push_back(item->id); }
};

using KPool = TypedObjectPool<Item, Kind>;

TEST(TypedObjectPoolTest, PerKeyCapacitiesAndPrewarmOfTableKeysOnly) {
    auto provider = std::make_shared<KindProvider>();
    // Kind::A gets its own capacity of 3; keys missing from the table fall back to 8 and are not
    // created ahead of use.
    KPool pool(provider, 8, KPool::CapacityTable{{Kind::A, 3}}, E::DOUBLE, true);
    EXPECT_EQ(pool.CountAll(Kind::A), 3);
    EXPECT_TRUE(pool.Prewarmed(Kind::A));
    EXPECT_EQ(pool.CountAll(Kind::B), 0);
    pool.getObject(Kind::B);
    EXPECT_EQ(pool.CountAll(Kind::B), 8);
    // Filling a key on demand does not count as prewarming it.
    EXPECT_FALSE(pool.Prewarmed(Kind::B));
    for (int i = 0; i < 4; ++i) pool.getObject(Kind::A);
    EXPECT_EQ(pool.CountAll(Kind::A), 9); // 3 + 2 x 3
    pool.SetExpansionMethod(E::SINGLE);
    // Nine objects exist and four are out. Five requests use up the free ones, and the sixth grows
    // the pool by one under the new method.
    for (int i = 0; i < 6; ++i) pool.getObject(Kind::A);
    EXPECT_EQ(pool.CountAll(Kind::A), 10);
}

TEST(TypedObjectPoolTest, WithoutTableNothingIsPrewarmed) {
    auto provider = std::make_shared<KindProvider>();
    // Prewarming is on, but without a table there are no keys to prewarm.
    KPool pool(provider, 8, std::nullopt, E::DOUBLE, true);
    EXPECT_TRUE(provider->created.empty());
}

TEST(TypedObjectPoolTest, ReturnsPerKey) {
    LogCapture log;
    auto provider = std::make_shared<KindProvider>();
    KPool pool(provider, 2, std::nullopt, E::DOUBLE, false);
    auto a = pool.getObject(Kind::A);
    auto b = pool.getObject(Kind::B);
    // Kind::B has been served and has its own pool, so a is looked up there and refused. The
    // message shows the key as its number, 2.
    pool.returnObject(a, Kind::B); // not that key's object
    EXPECT_TRUE(log.Contains("Trying to return object of type '2' to pool without existing in m_all container: "));
    EXPECT_EQ(a->returned, 0);
    pool.returnObject(a, Kind::C); // a key never served
    EXPECT_TRUE(log.Contains("never served"));
    pool.returnObject(a, Kind::A);
    // As in the single-type pool, a repeated return is ignored: one onReturn and one clean-up.
    pool.returnObject(a, Kind::A);
    EXPECT_EQ(a->returned, 1);
    EXPECT_EQ(a->cleaned, 1);
    EXPECT_EQ(pool.getObject(Kind::A), a);
}

TEST(TypedObjectPoolTest, ForceReturnAllAndDestroyCoverEveryKeyInFirstServedOrder) {
    LogCapture log;
    auto provider = std::make_shared<KindProvider>();
    KPool pool(provider, 1, std::nullopt, E::DOUBLE, false);
    auto b = pool.getObject(Kind::B);
    auto a = pool.getObject(Kind::A);
    pool.forceReturnAll();
    EXPECT_EQ(pool.CountFree(Kind::A), 1);
    EXPECT_EQ(pool.CountFree(Kind::B), 1);
    EXPECT_FALSE(log.Contains("Destroying"));
    // Takes one object out again, so that destroy has something to warn about.
    pool.getObject(Kind::A);
    pool.destroy();
    EXPECT_TRUE(log.Contains("Destroying TypedObjectPool without returning all objects first: "));
    // Kind::B was served first, so its object is ended first although A has the smaller value.
    EXPECT_EQ(provider->destroyed, (std::vector<int>{b->id, a->id}));
    EXPECT_EQ(provider->resets, 1);
    EXPECT_EQ(pool.CountAll(Kind::A), 0);
    // A destroyed pool can still serve: the key gets a fresh batch of 1.
    pool.getObject(Kind::A);
    EXPECT_EQ(pool.CountAll(Kind::A), 1);
}

TEST(TypedObjectPoolTest, TextKeysAndZeroCapacity) {
    struct NameProvider : ITypedInstanceProvider<Plain, std::string> {
        int created = 0;
        std::shared_ptr<Plain> instantiate(const std::string&) override {
            ++created;
            return std::make_shared<Plain>();
        }
        void reset() override {}
        void onReturn(Plain*) override {}
        void onDestroy(Plain*) override {}
    };
    LogCapture log;
    auto provider = std::make_shared<NameProvider>();
    // The default capacity is 0, so the two objects created ahead come from the table entry alone.
    TypedObjectPool<Plain, std::string> pool(
        provider, 0, TypedObjectPool<Plain, std::string>::CapacityTable{{"Hero", 2}}, E::DOUBLE, true);
    EXPECT_EQ(provider->created, 2);
    EXPECT_NE(pool.getObject("Slime"), nullptr); // capacity 0 still gives one
    EXPECT_TRUE(log.Contains("type 'Slime'"));
    Plain stranger;
    pool.returnObject(&stranger, "Hero");
    EXPECT_TRUE(log.Contains("Trying to return object of type 'Hero'"));
}

TEST(ListPoolTest, ReusesClearedListsAndRefusesADoubleReturn) {
    LogCapture log;
    using LP = App::ListPool<int>;
    auto a = LP::Get();
    a->push_back(1);
    // The list pool is static and shared by all code using this element type, so counts are
    // compared with this starting value rather than with 0.
    const size_t before = LP::PooledCount();
    LP::Return(a);
    EXPECT_TRUE(a->empty());
    EXPECT_EQ(LP::PooledCount(), before + 1);
    // Stands for a caller that goes on using a list it has already returned.
    a->push_back(2);
    LP::Return(a);
    EXPECT_TRUE(a->empty()); // cleared even when refused
    EXPECT_EQ(LP::PooledCount(), before + 1);
    EXPECT_TRUE(log.Contains("Trying to return an object that is already released to the pool."));
    // The same list comes out again, and only once, because the second return did not add another
    // entry.
    EXPECT_EQ(LP::Get(), a);
}

} // namespace

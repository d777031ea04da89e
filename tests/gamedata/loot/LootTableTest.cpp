#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gamedata/loot/LootTable.h"
#include "platform/Random.h"
#include "platform/ScriptedRandom.h"

using GameLogic::LootTable;
using GameLogic::LootTableType;

namespace {

// Installs a scripted generator as the global one for the test's lifetime.
struct Scripted {
    std::shared_ptr<platform::ScriptedRandom> random = std::make_shared<platform::ScriptedRandom>();
    platform::Random::ScopedGlobal scope{random};
};

std::string IdOf(const std::shared_ptr<GameLogic::LootTableItem>& item) { return item ? item->Id : "<none>"; }

std::shared_ptr<LootTable> Table(std::initializer_list<std::pair<const char*, int>> items,
                                 LootTableType type = LootTableType::Replacement) {
    auto table = std::make_shared<LootTable>();
    table->Type = type;
    for (const auto& [id, weight] : items) table->addItem(id, weight);
    return table;
}

} // namespace

TEST(LootTable, TheDrawPicksTheFirstItemWhoseRunningSumReachesIt) {
    struct Case {
        int draw;
        const char* picked;
    };
    const Case cases[] = {{1, "A"}, {85, "A"}, {86, "B"}, {95, "B"}};
    for (const auto& c : cases) {
        Scripted s;
        s.random->Ints({c.draw});
        auto table = Table({{"A", 85}, {"B", 10}});
        EXPECT_EQ(IdOf(table->roll()), c.picked) << c.draw;
        // The draw is uniform over 1 .. the sum of the weights, inclusive.
        ASSERT_EQ(s.random->IntCalls().size(), 1u);
        EXPECT_EQ(s.random->IntCalls()[0], std::make_pair(1, 96));
    }
}

TEST(LootTable, ZeroWeightsAreNeverPickedAndAllZeroGivesNothing) {
    Scripted s;
    s.random->Ints({1, 5});
    EXPECT_EQ(IdOf(Table({{"A", 0}, {"B", 5}})->roll()), "B");
    EXPECT_EQ(IdOf(Table({{"A", 0}, {"B", 5}})->roll()), "B");
    EXPECT_EQ(IdOf(Table({{"A", 0}, {"B", 0}})->roll()), "<none>");
    EXPECT_EQ(IdOf(Table({})->roll()), "<none>");
    // A bad negative weight takes no share and is never drawn.
    s.random->Ints({1});
    EXPECT_EQ(IdOf(Table({{"A", -4}, {"B", 2}})->roll()), "B");
    EXPECT_EQ(s.random->IntCalls().back(), std::make_pair(1, 3));
}

TEST(LootTable, NoReplacementDrawsEachOnceUntilReset) {
    Scripted s;
    s.random->Ints({1, 1, 1});
    auto table = Table({{"A", 1}, {"B", 1}}, LootTableType::NoReplacement);
    EXPECT_EQ(IdOf(table->roll()), "A");
    EXPECT_EQ(table->Items[0]->Weight, 0);
    EXPECT_EQ(IdOf(table->roll()), "B");
    EXPECT_EQ(IdOf(table->roll()), "<none>");
    table->resetWeights(false);
    EXPECT_EQ(table->Items[0]->Weight, 1);
    EXPECT_EQ(table->Items[1]->Weight, 1);
    // A replacement table keeps its weights.
    auto keep = Table({{"A", 1}, {"B", 1}});
    keep->roll();
    EXPECT_EQ(keep->Items[0]->Weight, 1);
}

TEST(LootTable, SubTablesContinueTheRollAndAnEmptyOneGivesNothing) {
    Scripted s;
    auto table = Table({{"A", 3}});
    table->Items[0]->SubTable = Table({{"C", 2}, {"D", 2}}, LootTableType::NoReplacement);
    s.random->Ints({3, 3});
    EXPECT_EQ(IdOf(table->roll()), "D");
    EXPECT_EQ(s.random->IntCalls()[1], std::make_pair(1, 5));
    // The sub-table's own type applies: D dropped to 0 there, A keeps its weight.
    EXPECT_EQ(table->Items[0]->Weight, 3);
    EXPECT_EQ(table->Items[0]->SubTable->Items[1]->Weight, 0);

    auto empty = Table({{"A", 3}});
    empty->Items[0]->SubTable = Table({{"C", 0}, {"D", 0}});
    s.random->Ints({2});
    EXPECT_EQ(IdOf(empty->roll()), "<none>");
}

TEST(LootTable, ResetGivesBackTheFirstRememberedWeights) {
    Scripted s;
    auto sub = Table({{"C", 1}, {"D", 1}}, LootTableType::NoReplacement);
    auto table = Table({{"A", 1}, {"B", 1}}, LootTableType::NoReplacement);
    table->Items[1]->SubTable = sub;
    s.random->Ints({2, 1});
    EXPECT_EQ(IdOf(table->roll()), "C");
    EXPECT_EQ(table->Items[1]->Weight, 0);
    EXPECT_EQ(sub->Items[0]->Weight, 0);

    // Without sub-tables only this table's weights come back.
    table->resetWeights(false);
    EXPECT_EQ(table->Items[1]->Weight, 1);
    EXPECT_EQ(sub->Items[0]->Weight, 0);
    table->resetWeights(true);
    EXPECT_EQ(sub->Items[0]->Weight, 1);

    // A weight changed after the first memory, and an item added after it, are not remembered.
    table->Items[0]->Weight = 9;
    table->addItem("E", 4);
    table->Items[2]->Weight = 6;
    table->resetWeights(true);
    EXPECT_EQ(table->Items[0]->Weight, 1);
    EXPECT_EQ(table->Items[2]->Weight, 6);
}

TEST(LootTable, ATableReachableFromItselfEndsWithNothing) {
    Scripted s;
    auto table = Table({{"A", 1}});
    table->Items[0]->SubTable = table;
    EXPECT_EQ(IdOf(table->roll()), "<none>");
    table->resetWeights(true);
    EXPECT_EQ(table->Items[0]->Weight, 1);
    table->Items[0]->SubTable.reset(); // break the cycle so the table is freed
}

/*
 * Pins down how a table merges imported rows and looks them up by key. Hand-made cases cover
 * overwriting, removal, appending, duplicates and derived fields. A randomized test then compares
 * Import with a simple reference merge, row by row. Row identity matters throughout: code holding
 * a row pointer must see updates to it, so many checks compare pointers as well as values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "gamedata/master/skills/ActiveSkill.h"
#include "gamedata/master/units/UnitLevelStatus.h"
#include "gamedata/master/units/VoiceActorGroup.h"
#include "support/LogCapture.h"

using namespace GameLogic;

namespace {

// Builds a row as if freshly read, including the step that derives RealCoolDown from CoolDown. Id
// is ten times the key, so Skill(3, ...) has Id 30 and the two cannot be confused.
ActiveSkill::RowPtr Skill(int32_t id, float coolDown, std::string name = "") {
    auto row = std::make_shared<ActiveSkill::Data>();
    row->Id = id * 10;
    row->ActiveSkillId = id;
    row->CoolDown = coolDown;
    row->Name = std::move(name);
    row->OnAfterDeserialize();
    return row;
}

// Returns the keys in list order, so a comparison checks order as well as content.
std::vector<int32_t> Ids(const ActiveSkill& table) {
    std::vector<int32_t> ids;
    for (const auto& row : table.GetList()) ids.push_back(row->ActiveSkillId);
    return ids;
}

} // namespace

// Starting from keys 3, 1, an import of 1, 2, 1 drops 3, overwrites 1 and appends 2, giving 1, 2.
// The second row for key 1 is ignored, otherwise the name would be A2.
TEST(TableMerge, OverwritesInPlaceRemovesMissingAppendsNewAndFirstDuplicateWins) {
    ActiveSkill table;
    auto c = Skill(3, 100, "C");
    auto a0 = Skill(1, 100, "A0");
    table.Import({c, a0});
    ASSERT_EQ(Ids(table), (std::vector<int32_t>{3, 1}));

    auto a1 = Skill(1, 2500, "A1");
    auto b = Skill(2, 300, "B");
    auto a2 = Skill(1, 9999, "A2");
    table.Import({a1, b, a2});

    ASSERT_EQ(Ids(table), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(table.GetList()[0], a0) << "the existing row object keeps its place and identity";
    EXPECT_EQ(a0->Name, "A1");
    EXPECT_FLOAT_EQ(a0->RealCoolDown, 2.5f) << "the after-read step runs on the overwritten row";
    EXPECT_EQ(table.GetList()[1], b) << "a new row is appended as the object itself";
    EXPECT_EQ(c->Name, "C") << "a removed row stays valid for whoever holds it";
}

TEST(TableMerge, EmptyImportEmptiesAndRepeatedImportChangesNothing) {
    ActiveSkill table;
    std::vector<ActiveSkill::RowPtr> rows = {Skill(1, 1000), Skill(2, 2000)};
    table.Import(rows);
    // A copy of the pointer list. The second import brings new objects with equal keys, so
    // equality afterwards proves that the original rows were kept.
    auto before = table.GetList();
    table.Import({Skill(1, 1000), Skill(2, 2000)});
    EXPECT_EQ(table.GetList(), before);
    table.Import({});
    EXPECT_TRUE(table.GetList().empty());
}

// CoolDown 12500 gives a RealCoolDown of 12.5. The self-import must leave that value unchanged, so
// the derived field has to be computed from CoolDown each time and not from its own earlier
// result.
TEST(TableMerge, DerivedCacheAndIdentityOfSelfImport) {
    ActiveSkill table;
    table.Import({Skill(4, 12500)});
    auto held = table.GetData(4);
    ASSERT_TRUE(held);
    EXPECT_FLOAT_EQ(held->RealCoolDown, 12.5f);
    // Importing the table's own list keeps everything.
    table.Import(table.GetList());
    EXPECT_EQ(table.GetData(4), held);
    EXPECT_FLOAT_EQ(held->RealCoolDown, 12.5f);
}

TEST(TableLookup, FirstRowOfAKeyInListOrderAndNullWithoutLogForAbsentKeys) {
    ActiveSkill table;
    auto first = Skill(5, 1);
    auto second = Skill(5, 2);
    // Assigning the list directly bypasses the merge, which is how two rows with key 5 can coexist
    // here.
    table.GetList() = {first, second};
    EXPECT_EQ(table.GetData(5), first);
    EXPECT_TRUE(table.Contains(5));
    // Capturing starts just before the absent-key lookups, so the final check covers both forms of
    // GetData and Contains.
    LogCapture log;
    EXPECT_EQ(table.GetData(6), nullptr);
    EXPECT_EQ(table.GetData(6, true), nullptr);
    EXPECT_FALSE(table.Contains(6));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(TableLookup, CompositeKeysCompareByValue) {
    UnitLevelStatus table;
    auto row = std::make_shared<UnitLevelStatus::Data>();
    row->UnitId = 3;
    row->Level = 7;
    table.Import({row});
    EXPECT_EQ(table.GetData(UnitLevelStatus::Data::UniqueKey(3, 7)), row);
    EXPECT_EQ(table.GetData(UnitLevelStatus::Data::UniqueKey(7, 3)), nullptr);

    UnitLevelStatus::Data::UniqueKey a(3, 7), b(3, 7), swapped(7, 3);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    // The hash ignores order, so (3, 7) and (7, 3) collide although they are unequal. Anything
    // indexing by this hash must still compare the keys themselves.
    EXPECT_EQ(a.GetHashCode(), swapped.GetHashCode());
    EXPECT_NE(a, swapped);
}

// The two rows differ only in VoiceActorId, 10 against 11, which shows that this field is not part
// of the key.
TEST(TableMerge, RowsSharingAPairKeyCollapseToTheFirst) {
    VoiceActorGroup table;
    auto first = std::make_shared<VoiceActorGroup::Data>(VoiceActorGroup::Data{1, 10, 2});
    auto second = std::make_shared<VoiceActorGroup::Data>(VoiceActorGroup::Data{1, 11, 2});
    table.Import({first, second});
    ASSERT_EQ(table.GetList().size(), 1u);
    EXPECT_EQ(table.GetList()[0]->VoiceActorId, 10);
}

// The merge uses an index for large inputs; it must give exactly what the plain algorithm gives.
namespace {

// A flat copy of one row: value carries its Id, and identity is the row's address, used only for
// comparison.
struct Model {
    int32_t key;
    int32_t value;
    const void* identity;
};

// Existing keys 5, 5, 2 merged with 5, 7, 7 (values 1000, 1001, 1002) give 5, 5, 7 with values
// 1000, 1000, 1001. Duplicates already present all survive and take the first match, whereas
// duplicates in the input collapse.
std::vector<Model> ReferenceMerge(std::vector<Model> existing, const std::vector<Model>& input) {
    // Walks backwards so that erasing an entry does not shift those still to be visited.
    for (size_t i = existing.size(); i-- > 0;) {
        auto it = std::find_if(input.begin(), input.end(), [&](const Model& n) { return n.key == existing[i].key; });
        if (it == input.end()) {
            existing.erase(existing.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            existing[i].value = it->value;
        }
    }
    // Searches the growing result, so a repeated new key finds its first copy and is not added
    // again.
    for (const auto& n : input) {
        if (std::none_of(existing.begin(), existing.end(), [&](const Model& e) { return e.key == n.key; })) {
            existing.push_back(n);
        }
    }
    return existing;
}

} // namespace

TEST(TableMerge, IndexedAndScanningMergesAgreeWithTheAlgorithm) {
    // The fixed seed gives the same sequence on each run, so a failing round can be reproduced.
    std::mt19937 random(12345);
    for (int round = 0; round < 40; ++round) {
        // Every fourth round has 3 existing rows and every fifth has 4 input rows; otherwise sizes
        // run from 0 to 399. This mixes small and large on either side, and both are small in
        // rounds 0 and 20.
        const int existingCount = round % 4 == 0 ? 3 : static_cast<int>(random() % 400);
        const int inputCount = round % 5 == 0 ? 4 : static_cast<int>(random() % 400);
        // Between 1 and 500 keys: a small space forces many duplicates, a large one leaves many
        // keys unmatched.
        const int keySpace = 1 + static_cast<int>(random() % 500);
        ActiveSkill table;
        std::vector<Model> model;
        for (int i = 0; i < existingCount; ++i) {
            auto row = Skill(static_cast<int32_t>(random() % keySpace), 0);
            row->Id = -i;
            table.GetList().push_back(row); // duplicates allowed, as after AddData or a loaded file
            model.push_back({row->ActiveSkillId, row->Id, row.get()});
        }
        ActiveSkill::RowList input;
        std::vector<Model> inputModel;
        for (int i = 0; i < inputCount; ++i) {
            auto row = Skill(static_cast<int32_t>(random() % keySpace), 0);
            // Input Ids start at 1000 while existing ones are 0 or below, so the final Id shows
            // which input row supplied the data.
            row->Id = 1000 + i;
            input.push_back(row);
            inputModel.push_back({row->ActiveSkillId, row->Id, row.get()});
        }
        const auto expected = ReferenceMerge(model, inputModel);
        table.Import(input);
        // Must stop the test on a mismatch, because the loop below indexes both lists up to the
        // expected size.
        ASSERT_EQ(table.GetList().size(), expected.size()) << "round " << round;
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(table.GetList()[i].get(), expected[i].identity) << "round " << round << " row " << i;
            EXPECT_EQ(table.GetList()[i]->ActiveSkillId, expected[i].key);
            EXPECT_EQ(table.GetList()[i]->Id, expected[i].value);
        }
    }
}

/*
 * Drives the shared user-table base through a small row type. Import matches rows by key and runs
 * the hook, whereas AddData and RemoveData change the list directly and leave the hook alone.
 */
#include <gtest/gtest.h>

#include "gamedata/AbstractUser.h"

using namespace GameLogic;

namespace {

struct PieceRow {
    int32_t Id = 0;
    int32_t Level = 0;
    int32_t GetPrimaryKey() const { return Id; }
};
// The names and their order here are those the JSON test below expects in a written row.
BOOST_DESCRIBE_STRUCT(PieceRow, (), (Id, Level))

// A user table of the framework's shape; it counts its imports.
class UserPiece final : public AbstractUser<UserPiece, PieceRow, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserPiece";
    int imports = 0;

protected:
    void OnImport() override { ++imports; }
};

std::shared_ptr<PieceRow> Piece(int32_t id, int32_t level) { return std::make_shared<PieceRow>(PieceRow{id, level}); }

} // namespace

TEST(AbstractUser, ImportMergesThenRunsTheHook) {
    UserPiece table;
    auto held = Piece(1, 1);
    table.Import({held, Piece(2, 1)});
    // Row 1 is found by its key and takes Level 5 in place, so held stays the table's object; row
    // 2 is not in the new list and goes.
    table.Import({Piece(1, 5)});
    EXPECT_EQ(table.imports, 2);
    ASSERT_EQ(table.GetList().size(), 1u);
    EXPECT_EQ(table.GetList()[0], held);
    EXPECT_EQ(held->Level, 5);
    // An empty list is still an import: the hook runs and the table is emptied.
    table.Import(UserPiece::RowList{});
    EXPECT_EQ(table.imports, 3);
    EXPECT_TRUE(table.GetList().empty());
}

TEST(AbstractUser, AddDataSkipsTheKeyCheckAndRemoveDataGoesByIdentity) {
    UserPiece table;
    auto first = Piece(7, 1);
    auto twin = Piece(7, 2);
    table.AddData(first);
    table.AddData(twin);
    // The null row is dropped, which is why the size below is 2.
    table.AddData(nullptr);
    ASSERT_EQ(table.GetList().size(), 2u);
    EXPECT_EQ(table.GetData(7), first) << "lookups see the first of two rows with one key";

    auto lookalike = Piece(7, 2);
    table.RemoveData(lookalike);
    EXPECT_EQ(table.GetList().size(), 2u) << "an equal but different object is not removed";
    table.RemoveData(twin);
    ASSERT_EQ(table.GetList().size(), 1u);
    EXPECT_EQ(table.GetList()[0], first);
    EXPECT_EQ(table.imports, 0);
}

TEST(AbstractUser, ToJsonIsTheNameAndTheRows) {
    UserPiece table;
    EXPECT_EQ(table.GetTableName(), "UserPieces");
    EXPECT_EQ(table.ToJson(), R"("UserPieces":[])");
    table.AddData(Piece(3, 9));
    EXPECT_EQ(table.ToJson(), R"("UserPieces":[{"Id":3,"Level":9}])");
    const IUserTable& asInterface = table;
    EXPECT_EQ(asInterface.GetTableName(), "UserPieces");
}

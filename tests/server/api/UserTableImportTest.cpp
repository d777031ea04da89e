/*
 * Verifies how rows from a server reply are written into the player's tables, for list keys,
 * single-row keys and keys with nowhere to go. The fixture puts a small test table into an account
 * and binds that account globally, which is where the import looks for it. The tests then compare
 * the rows, the identity of the row objects and the number of imports.
 */
#include <gtest/gtest.h>

#include "gamedata/AbstractUser.h"
#include "gamedata/UserData.h"
#include "gameplay/Binder.h"
#include "platform/PreferenceStore.h"
#include "server/api/reply/UserTableImport.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// The row is keyed by DropCount; Level is the payload that shows whether a row was overwritten.
struct PieceRow {
    int32_t DropCount = 0;
    int32_t Level = 0;
    int32_t GetPrimaryKey() const { return DropCount; }
};
// Boost.Describe sees only the members listed here, so a new field has to be added to the list as
// well.
BOOST_DESCRIBE_STRUCT(PieceRow, (), (DropCount, Level))

class Pieces final : public GameLogic::AbstractUser<Pieces, PieceRow, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserPiece";
    // Counts finished imports, which tells a skipped import from one that leaves the same rows
    // behind.
    int imports = 0;

protected:
    void OnImport() override { ++imports; }
};
// Never added to the account's list, so looking it up finds no table.
class Unregistered final : public GameLogic::AbstractUser<Unregistered, PieceRow, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserOther";
};

std::shared_ptr<PieceRow> Piece(int32_t dropCount, int32_t level) {
    return std::make_shared<PieceRow>(PieceRow{dropCount, level});
}
std::vector<std::pair<int32_t, int32_t>> Rows(const Pieces& t) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& r : t.GetList()) out.emplace_back(r->DropCount, r->Level);
    return out;
}

class ReplyImport : public ::testing::Test {
protected:
    ReplyImport() {
        platform::PreferenceStore::SetDefault(std::make_unique<platform::PreferenceStore>(m_dir / "prefs"));
        m_user = std::make_shared<GameLogic::UserData>();
        m_user->List.push_back(std::make_unique<Pieces>());
        GameLogic::Binder::SetUserData(m_user);
        // Owned by the account's list; the pointer stays good after the binder is cleared because
        // the fixture keeps its own reference to the account.
        table = m_user->GetTable<Pieces>();
    }
    ~ReplyImport() override {
        GameLogic::Binder::SetUserData(nullptr);
        platform::PreferenceStore::SetDefault(nullptr);
    }
    TempDir m_dir;
    std::shared_ptr<GameLogic::UserData> m_user;
    Pieces* table = nullptr;
};

} // namespace

TEST_F(ReplyImport, ListKeyMakesTheTableEqualToTheRowsByKey) {
    auto kept = Piece(2, 1);
    table->Import({Piece(1, 1), kept, Piece(3, 1)});
    // Held keys are 1, 2 and 3 and the reply brings 4 and 2: rows 1 and 3 go, row 2 takes level 5
    // and row 4 is added. The result is in key order, not in reply order.
    Api::UserTableImport::ImportList<Pieces>(Pieces::RowList{Piece(4, 9), Piece(2, 5)});
    EXPECT_EQ(Rows(*table), (std::vector<std::pair<int32_t, int32_t>>{{2, 5}, {4, 9}}));
    EXPECT_EQ(table->GetList()[0], kept) << "a held row is overwritten in place";
    // One import is the direct one that filled the table, the other is the reply.
    EXPECT_EQ(table->imports, 2);

    // An absent key leaves the table; an empty list empties it.
    Api::UserTableImport::ImportList<Pieces>(std::optional<Pieces::RowList>{});
    EXPECT_EQ(table->GetList().size(), 2u);
    EXPECT_EQ(table->imports, 2);
    Api::UserTableImport::ImportList<Pieces>(std::optional<Pieces::RowList>{Pieces::RowList{}});
    EXPECT_TRUE(table->GetList().empty());
}

TEST_F(ReplyImport, SingleRowKeyBecomesTheOneRowAndANullRowChangesNothing) {
    table->Import({Piece(0, 1)});
    auto held = table->GetList()[0];
    // The key 0 matches the held row, so level 7 is written into the existing object and pointers
    // to it remain valid.
    Api::UserTableImport::ImportRow<Pieces>(Piece(0, 7));
    ASSERT_EQ(table->GetList().size(), 1u);
    EXPECT_EQ(table->GetList()[0], held);
    EXPECT_EQ(held->Level, 7);
    Api::UserTableImport::ImportRow<Pieces>(nullptr);
    EXPECT_EQ(table->GetList().size(), 1u);
}

TEST_F(ReplyImport, MissingTableOrAccountIsLoggedAndSkipped) {
    LogCapture log;
    Api::UserTableImport::ImportRow<Unregistered>(Piece(0, 1));
    EXPECT_TRUE(log.Contains("reply import skipped"));
    GameLogic::Binder::SetUserData(nullptr);
    // Cleared so that the second message must come from the missing account and not from the
    // missing table before it.
    log.Clear();
    Api::UserTableImport::ImportList<Pieces>(Pieces::RowList{Piece(1, 1)});
    EXPECT_TRUE(log.Contains("reply import skipped"));
    EXPECT_TRUE(table->GetList().empty());
}

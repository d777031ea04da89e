/*
 * Checks how UserData creates, saves and reloads the player's identity through the process-wide
 * preference store. The fixture installs a store backed by a file in a temporary folder, and
 * calling NewLaunch again replaces it with one read from the same path. Data goes from UserData
 * into the store with SaveLocalUserData, then to the file with the store's own Save, before a
 * later UserData can read it back.
 */
#include <gtest/gtest.h>

#include <regex>

#include "GamedataTestSupport.h"
#include "app/config/ConfigApi.h"
#include "app/storage/CryptoUtil.h"
#include "app/storage/EncryptedPreferences.h"
#include "gamedata/UserData.h"
#include "platform/PreferenceStore.h"

using namespace GameLogic;

namespace {

class UserDataTest : public ::testing::Test {
protected:
    // m_folder is already constructed when this body runs, so its path is valid here.
    UserDataTest() { NewLaunch(); }
    // This body runs before m_folder is destroyed, so the default store is replaced while its
    // folder still exists.
    ~UserDataTest() override { platform::PreferenceStore::SetDefault(nullptr); }

    // The preference store as a new launch of the program reads it from its file.
    void NewLaunch() {
        platform::PreferenceStore::SetDefault(std::make_unique<platform::PreferenceStore>(m_folder.Path() / "prefs"));
    }

    gamedata_test::TempFolder m_folder;
};

bool IsUuid(const std::string& text) {
    // Static, so the pattern is compiled once. It accepts lower-case hex digits alone, and
    // regex_match demands that the whole text fits.
    static const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return std::regex_match(text, form);
}

} // namespace

TEST_F(UserDataTest, FirstLaunchHasAFreshIdentityThatIsNotStoredUntilSaved) {
    UserData first;
    EXPECT_EQ(first.UserId, "");
    EXPECT_TRUE(IsUuid(first.Uuid)) << first.Uuid;
    EXPECT_EQ(first.UidHash, CryptoUtil::Md5Sum(first.Uuid + App::ConfigApi::CHECK_SALT()));
    EXPECT_EQ(first.UidHash.size(), 32u);
    EXPECT_EQ(first.Password, "");
    EXPECT_EQ(first.DevServerId, "");
    EXPECT_EQ(first.DeviceType, 2);

    NewLaunch();
    UserData second;
    EXPECT_TRUE(IsUuid(second.Uuid));
    EXPECT_NE(second.Uuid, first.Uuid) << "nothing was stored, so a second launch makes another";
}

TEST_F(UserDataTest, SavedIdentityIsReadBackByTheNextLaunch) {
    std::string uuid;
    {
        UserData data;
        data.UserId = "1234567";
        data.DevServerId = "dev-2";
        data.Password = "secret";
        data.SaveLocalUserData();
        uuid = data.Uuid;
        // The write to the file has to come before NewLaunch, which puts another store object in
        // place of this one.
        platform::PreferenceStore::Default().Save();
    }
    NewLaunch();
    UserData next;
    EXPECT_EQ(next.UserId, "1234567");
    EXPECT_EQ(next.Uuid, uuid);
    EXPECT_EQ(next.UidHash, CryptoUtil::Md5Sum(uuid + App::ConfigApi::CHECK_SALT()));
    EXPECT_EQ(next.DevServerId, "dev-2");
    EXPECT_EQ(next.Password, "") << "the takeover password is never stored";
    // The values live under the three keys, encrypted.
    EXPECT_EQ(Qv::EncryptedPreferences::GetString("TORVA_USER_ID", ""), "1234567");
    EXPECT_EQ(Qv::EncryptedPreferences::GetString("TORVA_UUID", ""), uuid);
    EXPECT_EQ(Qv::EncryptedPreferences::GetString("SERVER_ID", ""), "dev-2");
}

TEST_F(UserDataTest, ReloadAfterTheStoreWasClearedStartsANewAccount) {
    UserData data;
    data.UserId = "42";
    data.SaveLocalUserData();
    const std::string oldUuid = data.Uuid;
    Qv::EncryptedPreferences::DeleteKey("TORVA_USER_ID");
    Qv::EncryptedPreferences::DeleteKey("TORVA_UUID");
    // The object still holds user 42 and the old UUID in memory, so loading must overwrite both
    // instead of keeping them when the keys are gone.
    data.LoadLocalUserData();
    EXPECT_EQ(data.UserId, "");
    EXPECT_NE(data.Uuid, oldUuid);
    EXPECT_EQ(data.UidHash, CryptoUtil::Md5Sum(data.Uuid + App::ConfigApi::CHECK_SALT()));
}

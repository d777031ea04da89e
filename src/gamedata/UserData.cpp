#include "gamedata/UserData.h"

#include "app/config/ConfigApi.h"
#include "app/storage/CryptoUtil.h"
#include "app/storage/EncryptedPreferences.h"
#include "platform/crypto/SecureRandom.h"

namespace GameLogic {

UserData::UserData() {
    InitUserTables();
    LoadLocalUserData();
}

UserData::~UserData() = default;

void UserData::InitUserTables() {
    // The 20 user tables are created here, in the order of List, once their classes exist;
    // until then every slot stays null and List empty.
}

void UserData::LoadLocalUserData() {
    UserId = Qv::EncryptedPreferences::GetString(KEY_USER_ID, "");
    const std::string fresh = platform::SecureRandom::NewUuid();
    Uuid = Qv::EncryptedPreferences::GetString(KEY_UUID, fresh);
    UidHash = CryptoUtil::Md5Sum(Uuid + App::ConfigApi::CHECK_SALT());
    DevServerId = Qv::EncryptedPreferences::GetString(KEY_SERVER_ID, "");
}

void UserData::SaveLocalUserData() {
    Qv::EncryptedPreferences::SetString(KEY_USER_ID, UserId);
    Qv::EncryptedPreferences::SetString(KEY_UUID, Uuid);
    Qv::EncryptedPreferences::SetString(KEY_SERVER_ID, DevServerId);
}

} // namespace GameLogic

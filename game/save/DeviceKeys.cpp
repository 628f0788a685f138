// The two device keys. "id" holds the password, so it lives only in the
// protected store; an old install's plain copy is moved over before any use.
#include "data/V.h"
#include "eng/storage/DeviceStorage.h"

using eng::storage::DeviceStorage;

namespace {
constexpr const char* kIdKey = "id";
constexpr const char* kAccountKey = "account";

eng::storage::KeyValueStore& secretsWithId() {
    DeviceStorage::moveToSecrets(kIdKey);
    return DeviceStorage::secrets();
}
}  // namespace

std::string V::ReadStoredGameID() {
    return secretsWithId().get(kIdKey);
}

void V::ClearStoredGameID() {
    secretsWithId().set(kIdKey, "");
}

void V::StoreAccountKeys(const std::string& account) {
    secretsWithId().set(kIdKey, GameID);
    DeviceStorage::plain().set(kAccountKey, account);
}

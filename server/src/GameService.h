#pragma once

#include <string>

#include "AccountDatabase.h"
#include "CredentialCache.h"
#include "FormBody.h"
#include "PasswordHasher.h"
#include "ServiceReply.h"

namespace vorna::server {

// The three requests of the game, from form body to reply. Thread-safe;
// never throws (a database failure is a refusal the player can retry).
class GameService {
  public:
    GameService(AccountDatabase& database, const PasswordHasher& hasher);

    ServiceReply create(const std::string& body);
    ServiceReply save(const std::string& body);
    ServiceReply read(const std::string& body);

  private:
    ServiceReply createAccount(const FormFields& fields);
    ServiceReply saveRecord(const FormFields& fields);
    ServiceReply readRecord(const FormFields& fields);
    // The stored account when the password is right.
    std::optional<StoredAccount> login(const std::string& account, const std::string& password);
    template <typename Step>
    ServiceReply guarded(const std::string& body, Step step);

    AccountDatabase& database_;
    const PasswordHasher& hasher_;
    CredentialCache verified_;
};

}  // namespace vorna::server

#pragma once

#include <string>

#include "AccountDatabase.h"
#include "CredentialCache.h"
#include "FormBody.h"
#include "HttpRoutes.h"
#include "LoginThrottle.h"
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
    ServiceReply answer(Action action, const std::string& body);
    // True when the request can be answered without the slow password hash:
    // a save or read whose login passed it before, or whose account is
    // paused for failed logins.
    bool isQuick(Action action, const std::string& body) const;

  private:
    enum class Login { Passed, Failed, Paused };
    ServiceReply createAccount(const FormFields& fields);
    ServiceReply saveRecord(const FormFields& fields);
    ServiceReply readRecord(const FormFields& fields);
    // The stored account when the password is right.
    Login login(const std::string& account, const std::string& password,
                std::optional<StoredAccount>& stored);
    bool checkPassword(const std::string& password, const std::optional<StoredAccount>& stored) const;
    template <typename Step>
    ServiceReply guarded(const std::string& body, Step step);

    AccountDatabase& database_;
    const PasswordHasher& hasher_;
    CredentialCache verified_;
    LoginThrottle throttle_;
    // Checked against for unknown accounts, so that they cost as much as a
    // wrong password and do not tell which names exist.
    std::string decoyHash_;
};

}  // namespace vorna::server

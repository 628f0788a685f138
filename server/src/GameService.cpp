/*
 * Answers the game's create, save and read requests: parse the form, check the login, then touch
 * the account's record. The public calls go through guarded, which passes the decoded fields to a
 * private step and turns an exception into a busy reply. The steps share login, which asks the
 * cache of verified pairs first, then the throttle, and only then pays for the slow hash. isQuick
 * runs similar cheap checks beforehand so that the caller can pick a queue; it is only a forecast,
 * and the step checks everything again.
 */
#include "GameService.h"

#include <sodium.h>

#include <charconv>
#include <cstdio>
#include <exception>
#include <initializer_list>

#include "Credentials.h"
#include "RecordFormat.h"
#include "ServerMessages.h"

namespace vorna::server {

namespace {

ServiceReply reply(int state, const char* message) {
    return ServiceReply{state, message, {}, {}};
}

bool hasAll(const FormFields& fields, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (fields.count(name) == 0) return false;
    }
    return true;
}

std::string valueOr(const FormFields& fields, const char* name) {
    auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
}

// The whole text must be one 32-bit number: "12" and "-3" pass, while "12x", "+5", " 7" and
// "2147483648" do not.
bool isInteger(const std::string& text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

GameService::GameService(AccountDatabase& database, const PasswordHasher& hasher)
    : database_(database), hasher_(hasher) {
    // A hash of random bytes that are not kept, for checkPassword to work on when the account is
    // unknown.
    unsigned char secret[32];
    randombytes_buf(secret, sizeof secret);
    decoyHash_ = hasher_.hash(std::string(reinterpret_cast<const char*>(secret), sizeof secret));
}

// The step is a pointer to a member function, run on this object; a body that cannot be parsed
// never reaches it.
template <typename Step>
ServiceReply GameService::guarded(const std::string& body, Step step) {
    try {
        auto fields = parseFormBody(body);
        if (!fields) return reply(kStateRefused, messages::kMalformed);
        return (this->*step)(*fields);
    } catch (const std::exception& e) {
        // For the operator; the text never holds a request's values.
        std::fprintf(stderr, "vorna-server: %s\n", e.what());
    } catch (...) {
    }
    // Never state 2 here: that would make the game forget its login.
    return reply(kStateRefused, messages::kServerBusy);
}

ServiceReply GameService::create(const std::string& body) {
    return guarded(body, &GameService::createAccount);
}
ServiceReply GameService::save(const std::string& body) {
    return guarded(body, &GameService::saveRecord);
}
ServiceReply GameService::read(const std::string& body) {
    return guarded(body, &GameService::readRecord);
}

ServiceReply GameService::answer(Action action, const std::string& body) {
    switch (action) {
        case Action::Create:
            return create(body);
        case Action::Save:
            return save(body);
        case Action::Read:
            return read(body);
    }
    // Reached only by a value that matches no case above.
    return reply(kStateRefused, messages::kMalformed);
}

// True when no slow hash is expected: the request will be refused early, the pair is already
// verified, or the account is paused. The cache and the throttle can change before the request
// runs, so a quick one may still end up hashing.
bool GameService::isQuick(Action action, const std::string& body) const {
    if (action == Action::Create) return false;
    try {
        const auto fields = parseFormBody(body);
        if (!fields || !hasAll(*fields, {"account", "password"})) return true;
        const std::string& account = fields->at("account");
        const std::string& password = fields->at("password");
        if (!isAcceptableCredential(account) || !isAcceptableCredential(password)) return true;
        return verified_.knows(account, password) || throttle_.isPaused(account);
    } catch (...) {
        // A failure here counts as slow, which keeps a possible hash out of the quick queue.
        return false;
    }
}

// An unknown account is verified against the decoy and the result thrown away, so that it costs a
// hash as a wrong password does and the reply time does not give away which names exist.
bool GameService::checkPassword(const std::string& password,
                                const std::optional<StoredAccount>& stored) const {
    if (stored) return hasher_.verify(password, stored->passwordHash);
    hasher_.verify(password, decoyHash_);
    return false;
}

// Passed guarantees that stored holds the account, and callers dereference it on that promise.
// After Failed or Paused it may be filled too, so it proves nothing by itself.
GameService::Login GameService::login(const std::string& account, const std::string& password,
                                      std::optional<StoredAccount>& stored) {
    stored.reset();
    if (!isAcceptableCredential(account) || !isAcceptableCredential(password)) return Login::Failed;
    stored = database_.find(account);
    // A pair that passed before goes on even while others guess at the account.
    if (stored && verified_.knows(account, password)) return Login::Passed;
    // Asked before the hash, so a paused account costs none; finish then reports the outcome to
    // the throttle.
    if (!throttle_.begin(account)) return Login::Paused;
    const bool passed = checkPassword(password, stored);
    throttle_.finish(account, passed);
    if (!passed) return Login::Failed;
    verified_.remember(account, password);
    return Login::Passed;
}

ServiceReply GameService::createAccount(const FormFields& fields) {
    if (!hasAll(fields, {"account", "password"})) return reply(kStateRefused, messages::kMalformed);
    const std::string& account = fields.at("account");
    const std::string& password = fields.at("password");
    if (!isAcceptableCredential(account)) return reply(kStateRefused, messages::kBadAccount);
    if (!isAcceptableCredential(password)) return reply(kStateRefused, messages::kBadPassword);
    const std::string client = valueOr(fields, "client");
    const std::string type = valueOr(fields, "type");
    if (!isAcceptableLabel(client) || !isAcceptableLabel(type))
        return reply(kStateRefused, messages::kMalformed);

    // Looking first spares the hash for a taken name, but only the insert decides who gets it.
    if (!database_.find(account)) {
        const std::string hashed = hasher_.hash(password);
        // An empty hash means hashing failed and must not be stored.
        if (hashed.empty()) return reply(kStateRefused, messages::kServerBusy);
        if (database_.insert(account, hashed, client, type)) {
            // The player's first save can then skip the slow hash.
            verified_.remember(account, password);
            return reply(kStateOk, messages::kCreated);
        }
        // Lost a race with another create of the same name: answered as taken below.
    }
    // Same player trying again after a first save that never arrived.
    std::optional<StoredAccount> stored;
    // The name exists, so the request is treated as a login. The right password on an account
    // without a record gets the same answer as a fresh create; a wrong password, or an account
    // that already has a record, is told the name is taken.
    const Login result = login(account, password, stored);
    if (result == Login::Paused) return reply(kStateRefused, messages::kTooManyAttempts);
    if (result == Login::Passed && !stored->hasRecord) return reply(kStateOk, messages::kCreated);
    return reply(kStateRefused, messages::kAccountTaken);
}

ServiceReply GameService::saveRecord(const FormFields& fields) {
    // The version must be present and an integer, though its value is not used afterwards.
    if (!hasAll(fields, {"account", "password", "version", "record"}) || !isInteger(fields.at("version")))
        return reply(kStateRefused, messages::kMalformed);
    const std::string& account = fields.at("account");
    std::optional<StoredAccount> stored;
    const Login result = login(account, fields.at("password"), stored);
    if (result == Login::Paused) return reply(kStateRefused, messages::kTooManyAttempts);
    if (result == Login::Failed) return reply(kStateNoLogin, messages::kWrongLogin);
    const std::string& record = fields.at("record");
    // Checked before the write, so a refused record leaves the stored one as it was.
    if (!isValidRecord(record)) return reply(kStateRefused, messages::kBadRecord);
    // The client's version is not compared: after a lost reply it would
    // otherwise be refused for ever.
    auto version = database_.saveRecord(account, record);
    // The account was there at login but gone by the time of the write.
    if (!version) return reply(kStateNoLogin, messages::kWrongLogin);
    ServiceReply saved = reply(kStateOk, messages::kSaved);
    saved.version = *version;
    return saved;
}

// Needs no second query: login has already fetched the account, so version and record come from
// the same lookup.
ServiceReply GameService::readRecord(const FormFields& fields) {
    if (!hasAll(fields, {"account", "password"})) return reply(kStateRefused, messages::kMalformed);
    std::optional<StoredAccount> stored;
    const Login result = login(fields.at("account"), fields.at("password"), stored);
    if (result == Login::Paused) return reply(kStateRefused, messages::kTooManyAttempts);
    if (result == Login::Failed) return reply(kStateNoLogin, messages::kWrongLogin);
    // Shares its state with a wrong login; only the message tells the two apart.
    if (!stored->hasRecord) return reply(kStateNoLogin, messages::kNoRecord);
    ServiceReply loaded = reply(kStateOk, messages::kLoaded);
    loaded.version = stored->version;
    loaded.record = stored->record;
    return loaded;
}

}  // namespace vorna::server

#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Sqlite.h"

namespace vorna::server {

struct StoredAccount {
    std::string passwordHash;
    bool hasRecord = false;
    std::int64_t version = 0;
    std::string record;
};

// Accounts and their one save record, in a single SQLite file in WAL mode
// with full syncs: a save that was acknowledged survives a crash. Safe to
// use from many threads: reads share a pool of connections, writes go one at
// a time through their own connection, and saves that arrive while one is
// being committed share the next commit (one sync for them all, each
// acknowledged only once it is on disk). Throws DatabaseError on failures.
class AccountDatabase {
  public:
    explicit AccountDatabase(const std::string& path);

    std::optional<StoredAccount> find(const std::string& account);
    // False when the account exists already.
    bool insert(const std::string& account, const std::string& passwordHash, const std::string& client,
                const std::string& type);
    // Replaces the record in one statement, so concurrent saves never mix;
    // the new version, or nothing when the account is unknown.
    std::optional<std::int64_t> saveRecord(const std::string& account, const std::string& record);

  private:
    struct PendingSave {
        const std::string& account;
        const std::string& record;
        std::optional<std::int64_t> version;
        std::exception_ptr error;
        bool done = false;
    };
    // Every save in one transaction; a failure fails them all, never throws.
    void commit(const std::vector<PendingSave*>& saves);
    std::unique_ptr<SqliteConnection> open() const;
    std::unique_ptr<SqliteConnection> takeReader();
    void giveBack(std::unique_ptr<SqliteConnection> connection);

    std::string path_;
    std::mutex writerMutex_;
    std::unique_ptr<SqliteConnection> writer_;
    std::mutex savesMutex_;
    std::condition_variable committed_;
    std::vector<PendingSave*> pendingSaves_;
    bool committing_ = false;
    std::mutex readersMutex_;
    std::vector<std::unique_ptr<SqliteConnection>> readers_;
};

}  // namespace vorna::server

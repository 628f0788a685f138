/*
 * Stores accounts and their saved records in SQLite, with one writing connection behind a mutex
 * and a pool of reading connections. Lookups borrow a reader and return it. Saves are queued, and
 * one of the waiting threads commits the whole queue in a single transaction, so that many saves
 * share one sync to disk. Each saver sleeps until its own entry is done and then returns its new
 * version or throws the batch's error.
 */
#include "AccountDatabase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

namespace vorna::server {

namespace {

// The record stays NULL until the first save, and the version counts the saves from 0.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS accounts ("
    " name TEXT PRIMARY KEY NOT NULL,"
    " password_hash TEXT NOT NULL,"
    " client TEXT NOT NULL DEFAULT '',"
    " type TEXT NOT NULL DEFAULT '',"
    " version INTEGER NOT NULL DEFAULT 0,"
    " record TEXT,"
    " created_at INTEGER NOT NULL,"
    " updated_at INTEGER)";

// Owner-only before SQLite first opens it: its -wal and -shm files take the
// database file's mode. A file left readable by an older run is narrowed.
void makePrivate(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // The mode given to open applies only to a new file, so fchmod is what narrows an existing
    // one.
    if (fd < 0) return;  // SQLite's own open reports why
    ::fchmod(fd, 0600);
    ::close(fd);
    // These files may not exist yet; chmod then fails and the result is ignored.
    for (const char* suffix : {"-wal", "-shm"}) ::chmod((path + suffix).c_str(), 0600);
}

std::int64_t nowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// WAL mode is stored in the database file, so the readers opened later get it without asking.
AccountDatabase::AccountDatabase(const std::string& path) : path_(path) {
    makePrivate(path_);
    writer_ = open();
    writer_->execute("PRAGMA journal_mode=WAL");
    writer_->execute(kSchema);
}

// The synchronous setting belongs to a connection, not to the file, so each new one has to be
// given it.
std::unique_ptr<SqliteConnection> AccountDatabase::open() const {
    auto connection = std::make_unique<SqliteConnection>(path_);
    // FULL syncs the log at every commit: the point of acknowledging a save.
    connection->execute("PRAGMA synchronous=FULL");
    return connection;
}

std::unique_ptr<SqliteConnection> AccountDatabase::takeReader() {
    {
        std::lock_guard<std::mutex> lock(readersMutex_);
        if (!readers_.empty()) {
            auto connection = std::move(readers_.back());
            readers_.pop_back();
            return connection;
        }
    }
    // Opening happens outside the lock, so it holds up no other lookup. The pool grows to the
    // largest number of lookups that ran at once.
    return open();
}

void AccountDatabase::giveBack(std::unique_ptr<SqliteConnection> connection) {
    std::lock_guard<std::mutex> lock(readersMutex_);
    readers_.push_back(std::move(connection));
}

std::optional<StoredAccount> AccountDatabase::find(const std::string& account) {
    auto connection = takeReader();
    std::optional<StoredAccount> found;
    {
        // The inner block ends the statement before the connection goes back; otherwise another
        // thread could receive it with a read still open.
        SqliteStatement query(connection->handle(),
                              "SELECT password_hash, version, record FROM accounts WHERE name = ?1");
        query.bind(1, account);
        if (query.step()) {
            StoredAccount stored;
            stored.passwordHash = query.text(0);
            stored.version = query.integer(1);
            // This tells an account without a save from one whose saved record is an empty string.
            stored.hasRecord = !query.isNull(2);
            stored.record = query.text(2);
            found = std::move(stored);
        }
    }
    // A connection whose statement threw is dropped, not reused.
    giveBack(std::move(connection));
    return found;
}

bool AccountDatabase::insert(const std::string& account, const std::string& passwordHash,
                             const std::string& client, const std::string& type) {
    std::lock_guard<std::mutex> lock(writerMutex_);
    SqliteStatement statement(writer_->handle(),
                              "INSERT INTO accounts (name, password_hash, client, type, created_at)"
                              " VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT(name) DO NOTHING");
    statement.bind(1, account).bind(2, passwordHash).bind(3, client).bind(4, type).bind(5, nowSeconds());
    statement.step();
    // A name already taken changes no row and gives false. The count belongs to the connection, so
    // it must be read before the writer's lock is released.
    return sqlite3_changes(writer_->handle()) == 1;
}

std::optional<std::int64_t> AccountDatabase::saveRecord(const std::string& account,
                                                        const std::string& record) {
    // The entry lives on this thread's stack and the queue holds only its address, which is sound
    // because the function waits until the entry is done.
    PendingSave mine{account, record, std::nullopt, nullptr};
    std::unique_lock<std::mutex> lock(savesMutex_);
    pendingSaves_.push_back(&mine);
    // The first to find no commit running commits everything waiting; the
    // others wait for the commit that holds theirs.
    while (!mine.done) {
        if (committing_) {
            committed_.wait(lock);
            continue;
        }
        committing_ = true;
        std::vector<PendingSave*> batch;
        // Taking the whole queue leaves an empty one for saves that arrive during the commit. If B
        // and C come while A commits, whichever wakes first takes both, and the other finds itself
        // done.
        batch.swap(pendingSaves_);
        lock.unlock();
        commit(batch);
        lock.lock();
        for (PendingSave* save : batch) save->done = true;
        committing_ = false;
        committed_.notify_all();
    }
    // An account that does not exist raises no error; its version is simply left empty.
    if (mine.error) std::rethrow_exception(mine.error);
    return mine.version;
}

void AccountDatabase::commit(const std::vector<PendingSave*>& saves) {
    std::lock_guard<std::mutex> lock(writerMutex_);
    try {
        writer_->execute("BEGIN IMMEDIATE");
        SqliteStatement statement(writer_->handle(),
                                  "UPDATE accounts SET record = ?1, version = version + 1, updated_at = ?2"
                                  " WHERE name = ?3 RETURNING version");
        for (PendingSave* save : saves) {
            statement.bind(1, save->record).bind(2, nowSeconds()).bind(3, save->account);
            // Two saves for one account in a batch run in queue order: from version 4 they get 5
            // and 6.
            if (statement.step()) save->version = statement.integer(0);
            while (statement.step()) {
            }
            statement.reset();
        }
        writer_->execute("COMMIT");
    } catch (...) {
        // The first error is kept before the rollback, so a failing ROLLBACK cannot replace it.
        const std::exception_ptr error = std::current_exception();
        try {
            writer_->execute("ROLLBACK");
        } catch (...) {
            // Nothing was begun.
        }
        // The batch fails as a whole: versions already read belong to updates that were undone, so
        // they are cleared.
        for (PendingSave* save : saves) {
            save->version.reset();
            save->error = error;
        }
    }
}

}  // namespace vorna::server

/*
 * Ties SQLite handles to object lifetimes and turns error codes into DatabaseError. A statement is
 * prepared once, then bound, stepped and read, and reset() makes it ready for the next round. It
 * keeps the raw connection pointer, so it must be destroyed before its SqliteConnection.
 */
#include "Sqlite.h"

namespace vorna::server {

namespace {
[[noreturn]] void fail(sqlite3* db, const std::string& what) {
    // SQLite reports the latest error of the connection, so this must run before any other call on
    // it.
    throw DatabaseError(what + ": " + (db != nullptr ? sqlite3_errmsg(db) : "out of memory"));
}
}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) fail(db, "prepare");
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may go away before
    // step(). Bind indexes start at 1, column indexes at 0.
    if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        fail(db_, "bind");
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) fail(db_, "bind");
    return *this;
}

bool SqliteStatement::step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(db_, "step");
}

void SqliteStatement::reset() {
    sqlite3_reset(statement_);
    // sqlite3_reset() keeps the old bindings, so they are cleared separately; a parameter not
    // bound again is then NULL.
    sqlite3_clear_bindings(statement_);
}

std::int64_t SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // The size is asked for after the text, since fetching the text may convert the value and
    // change its length.
    const int size = sqlite3_column_bytes(statement_, column);
    // NULL reads as an empty string; isNull() tells the two apart.
    return bytes == nullptr ? std::string() : std::string(bytes, static_cast<size_t>(size));
}

bool SqliteStatement::isNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

SqliteConnection::SqliteConnection(const std::string& path) {
    // NOMUTEX turns off SQLite's own locking of the connection, so two threads must never use it
    // at the same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        // A failed open can still leave a handle to close, and the message is copied first because
        // closing frees it.
        sqlite3_close(db_);
        throw DatabaseError("open " + path + ": " + message);
    }
    // Waits up to five seconds for another connection's lock before reporting busy.
    sqlite3_busy_timeout(db_, 5000);
    sqlite3_extended_result_codes(db_, 1);
}

SqliteConnection::~SqliteConnection() {
    sqlite3_close(db_);
}

void SqliteConnection::execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error != nullptr ? error : "unknown error";
        sqlite3_free(error);
        throw DatabaseError(std::string("exec: ") + message);
    }
}

}  // namespace vorna::server

#include <sqlite3.h>
#include <sys/stat.h>

#include "PasswordHasher.h"
#include "ServerFixture.h"

namespace {

using vorna::server::HashCost;
using vorna::server::PasswordHasher;

TEST(PasswordHasher, SaltedArgon2idThatVerifiesOnlyTheRightPassword) {
    const PasswordHasher hasher(HashCost::minimum());
    const std::string first = hasher.hash("secret");
    const std::string second = hasher.hash("secret");
    EXPECT_EQ(first.rfind("$argon2id$", 0), 0u);
    EXPECT_NE(first, second);  // a fresh salt each time
    EXPECT_TRUE(hasher.verify("secret", first));
    EXPECT_TRUE(hasher.verify("secret", second));
    EXPECT_FALSE(hasher.verify("Secret", first));
    EXPECT_FALSE(hasher.verify("secret", ""));
    EXPECT_FALSE(hasher.verify("secret", "not a hash"));
}

using PasswordStorage = ServerFixture;

TEST_F(PasswordStorage, TheDatabaseHoldsNoPasswordInTheClear) {
    ASSERT_EQ(create("owner", "hunter2hunter2").state(), 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(folder_.file("server.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT password_hash FROM accounts WHERE name = 'owner'", -1, &query,
                                 nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    const std::string stored = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    sqlite3_finalize(query);
    sqlite3_close(db);
    EXPECT_EQ(stored.rfind("$argon2id$", 0), 0u);
    EXPECT_EQ(stored.find("hunter2"), std::string::npos);
}

TEST_F(PasswordStorage, ADatabaseLeftReadableByOthersIsMadeOwnerOnly) {
    ASSERT_EQ(create("owner", "pw").state(), 0);
    const std::string path = folder_.file("server.db");
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    restart();
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(read("owner", "pw").message(), "该账号还没有存档");
}

}  // namespace

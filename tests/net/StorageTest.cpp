/*
 * Tests storage on disk: the escaped text format, atomic writing, the key-value store over one
 * file, and DeviceStorage, which splits values between a plain file and a secrets file. The file
 * tests use temporary folders and look at real contents and permission bits, not just at what the
 * stores report. DeviceStorage is state of the whole process, so its fixture points it at a folder
 * and switches it back to memory afterwards. The last tests check where the user's data folder is
 * looked for and how it is created.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "eng/storage/AtomicFile.h"
#include "eng/storage/DataFolder.h"
#include "eng/storage/DeviceStorage.h"
#include "eng/storage/FileKeyValueStore.h"
#include "eng/storage/StoreFileFormat.h"

using eng::storage::DeviceStorage;
using eng::storage::FileKeyValueStore;

namespace {

mode_t modeOf(const std::string& path) {
    // Zeroed, so a path that stat cannot read gives mode 0 and fails the comparisons.
    struct stat st {};
    ::stat(path.c_str(), &st);
    // The mask drops the file type bits and leaves the permissions, such as 0644.
    return st.st_mode & 0777;
}

std::string contentsOf(const std::string& path) {
    std::string text;
    eng::storage::readWholeFile(path, text);
    return text;
}

size_t filesIn(const std::string& folder) {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

TEST(FileKeyValueStore, KeepsAnyBytesAcrossReopening) {
    TempFolder folder;
    const std::string path = folder.file("store.txt");
    // Length 11 takes in the NUL in the middle and the literal's own terminator, so the string
    // holds two NULs besides the =, percent, newline and carriage return.
    const std::string odd = std::string("a=b%c\nd\r\0e", 11) + "侠客";
    {
        // This store is gone at the end of the block, so the checks below see what reached the
        // disk.
        FileKeyValueStore store(path, 0644);
        EXPECT_EQ(store.get("account"), "");
        // get gives an empty string for a missing key; contains tells that apart from a stored
        // empty value.
        EXPECT_FALSE(store.contains("account"));
        EXPECT_TRUE(store.set("account", "侠客"));
        EXPECT_TRUE(store.set(odd, odd));
        EXPECT_TRUE(store.set("gone", "x"));
        EXPECT_TRUE(store.erase("gone"));
    }
    FileKeyValueStore again(path, 0644);
    EXPECT_EQ(again.get("account"), "侠客");
    EXPECT_EQ(again.get(odd), odd);
    EXPECT_FALSE(again.contains("gone"));
    EXPECT_EQ(modeOf(path), 0644u);
    EXPECT_EQ(filesIn(folder.path()), 1u);  // no temporary file left behind
}

TEST(FileKeyValueStore, MovesADamagedFileAsideInsteadOfOverwritingIt) {
    TempFolder folder;
    const std::string path = folder.file("store.txt");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // store opens. It lacks the final newline, which marks the file as cut short.
    std::ofstream(path) << "account=half written";
    FileKeyValueStore store(path, 0644);
    EXPECT_EQ(store.get("account"), "");
    EXPECT_EQ(contentsOf(path + ".corrupt"), "account=half written");
    EXPECT_TRUE(store.set("account", "new"));
    EXPECT_EQ(FileKeyValueStore(path, 0644).get("account"), "new");
}

TEST(FileKeyValueStore, NarrowsAFileToItsModeButNeverWidensOne) {
    struct Case {
        mode_t found;   // the file as an older run or a person left it
        mode_t asked;   // the store's own mode
        mode_t result;  // after opening and after every rewrite
    };
    // A secret readable by others is narrowed; a file made more private stays so.
    const Case cases[] = {{0644, 0600, 0600}, {0600, 0644, 0600}, {0640, 0644, 0640}};
    // Each result holds the bits common to both modes, found & asked: 0640 and 0644 give 0640.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        TempFolder folder;
        const std::string path = folder.file("store.txt");
        std::ofstream(path) << "id=account%3Da&\n";
        ::chmod(path.c_str(), c.found);
        FileKeyValueStore store(path, c.asked);
        EXPECT_EQ(modeOf(path), c.result);
        EXPECT_EQ(store.get("id"), "account=a&");
        // A rewrite that puts a new file in place would lose the narrower mode unless it is
        // carried over, so the mode is checked again after a set.
        EXPECT_TRUE(store.set("id", "account=b&password=c&"));
        EXPECT_EQ(modeOf(path), c.result);
        EXPECT_EQ(FileKeyValueStore(path, c.asked).get("id"), "account=b&password=c&");
    }
}

TEST(StoreFileFormat, RefusesDamagedText) {
    using eng::storage::parseStoreFile;
    // Empty text is a store without entries, not a damaged one.
    EXPECT_TRUE(parseStoreFile(""));
    // In turn: no final newline, no =, a bad hex digit, an escape cut short, a broken escape in
    // the key, and a good line followed by a cut one.
    for (const char* text : {"a=1", "a\n", "a=%G0\n", "a=%4\n", "%=1\n", "a=1\nb"})
        EXPECT_FALSE(parseStoreFile(text)) << text;
}

TEST(AtomicFile, FailsCleanlyWhereItCannotWrite) {
    EXPECT_FALSE(eng::storage::writeFileAtomically("/nonexistent-folder/x.txt", "x", 0600));
}

class DeviceStorageTest : public ::testing::Test {
  protected:
    // useFolder has to create this subfolder itself; a test below checks that it gets mode 0700.
    void SetUp() override { ASSERT_TRUE(DeviceStorage::useFolder(folder.file("vorna"))); }
    // Without this, later tests in the process would go on using this test's folder.
    void TearDown() override { DeviceStorage::useMemory(); }
    std::string plainFile() const { return folder.file("vorna/") + DeviceStorage::kPlainFile; }
    std::string secretsFile() const { return folder.file("vorna/") + DeviceStorage::kSecretsFile; }

    TempFolder folder;
};

TEST_F(DeviceStorageTest, SecretsNeverReachThePlainFile) {
    EXPECT_TRUE(DeviceStorage::plain().set("account", "hero"));
    EXPECT_TRUE(DeviceStorage::secrets().set("id", "account=hero&password=hunter2&"));
    EXPECT_EQ(contentsOf(plainFile()).find("hunter2"), std::string::npos);
    EXPECT_NE(contentsOf(secretsFile()).find("hunter2"), std::string::npos);
    EXPECT_EQ(modeOf(secretsFile()), 0600u);
    EXPECT_EQ(modeOf(folder.file("vorna")), 0700u);

    // Another run finds both.
    ASSERT_TRUE(DeviceStorage::useFolder(folder.file("vorna")));
    EXPECT_EQ(DeviceStorage::plain().get("account"), "hero");
    EXPECT_EQ(DeviceStorage::secrets().get("id"), "account=hero&password=hunter2&");
    EXPECT_EQ(DeviceStorage::plain().get("id"), "");
}

TEST_F(DeviceStorageTest, AnOldPlainSecretMovesToProtectedStorage) {
    DeviceStorage::plain().set("account", "hero");
    DeviceStorage::plain().set("id", "account=hero&password=old&");
    // Takes over the plain value because the secrets hold none yet, then erases the plain copy.
    // Entries under other keys stay.
    DeviceStorage::moveToSecrets("id");
    EXPECT_EQ(DeviceStorage::secrets().get("id"), "account=hero&password=old&");
    EXPECT_FALSE(DeviceStorage::plain().contains("id"));
    EXPECT_EQ(DeviceStorage::plain().get("account"), "hero");
    // Looks at the bytes of the file, since an entry that was merely hidden would leave the
    // password readable.
    EXPECT_EQ(contentsOf(plainFile()).find("password"), std::string::npos);

    // A newer protected value wins over a stale plain copy.
    DeviceStorage::plain().set("id", "account=hero&password=stale&");
    DeviceStorage::secrets().set("id", "account=hero&password=new&");
    DeviceStorage::moveToSecrets("id");
    EXPECT_EQ(DeviceStorage::secrets().get("id"), "account=hero&password=new&");
    EXPECT_FALSE(DeviceStorage::plain().contains("id"));
}

TEST(DeviceStorageMemory, StartsEmptyAndKeepsNothingOnDisk) {
    DeviceStorage::useMemory();
    EXPECT_TRUE(DeviceStorage::folder().empty());
    EXPECT_EQ(DeviceStorage::secrets().get("id"), "");
    DeviceStorage::secrets().set("id", "x");
    // Switching to memory again drops what was set before, so the call also works as a reset.
    DeviceStorage::useMemory();
    EXPECT_EQ(DeviceStorage::secrets().get("id"), "");
}

// Sets a variable, or unsets it when the value is null, for as long as the object lives, then puts
// back the earlier state. Objects for the same name can nest, because they are destroyed in
// reverse order.
class EnvironmentVariable {
  public:
    EnvironmentVariable(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        // Copied at once, since the setenv below may invalidate the pointer that getenv returned.
        if (old != nullptr) old_ = old;
        // Kept apart from old_, because an empty variable and an unset one both leave old_ empty.
        had_ = old != nullptr;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvironmentVariable() {
        if (had_) {
            ::setenv(name_, old_.c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    // Just the pointer is kept, so the name has to outlive the object, as the literals used here
    // do.
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST(DataFolder, FollowsXdgDataHome) {
    EnvironmentVariable home("HOME", "/home/player");
    {
        EnvironmentVariable xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(eng::storage::userDataFolder("vorna"), "/data/xdg/vorna");
    }
    {
        // A relative path is passed over as if the variable were unset, and the folder under HOME
        // is used.
        EnvironmentVariable xdg("XDG_DATA_HOME", "relative/path");
        EXPECT_EQ(eng::storage::userDataFolder("vorna"), "/home/player/.local/share/vorna");
    }
    EnvironmentVariable xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(eng::storage::userDataFolder("vorna"), "/home/player/.local/share/vorna");
}

TEST(DataFolder, CreatesMissingParents) {
    TempFolder folder;
    EXPECT_TRUE(eng::storage::ensureFolder(folder.file("a/b/c")));
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("a/b/c")));
    // A folder that exists already counts as success; a plain file in its place does not.
    EXPECT_TRUE(eng::storage::ensureFolder(folder.file("a/b/c")));
    std::ofstream(folder.file("file")) << "x";
    EXPECT_FALSE(eng::storage::ensureFolder(folder.file("file")));
}

}  // namespace

/*
 * Checks how asset names are looked up in an ordered list of folders and how shared reads notice
 * changed files. Two temporary folders hold the same name with different texts, and the back one
 * also has a picture of its own, so the text that comes back tells which folder was used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "eng/Assets.h"

namespace {

void write(const std::string& path, const std::string& text) {
    // An output stream does not create folders, so they are made first. The stream is a temporary
    // and closes at the end of its statement, so the file is complete on return.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class AssetFolders : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder list is shared by the whole process, so it is kept here and put back in
        // TearDown for the tests that follow.
        saved_ = eng::Assets::roots();
        write(front_.file("default/0.bin"), "built");
        write(back_.file("default/0.bin"), "checked in");
        write(back_.file("tile/1.png"), "picture");
        eng::Assets::setRoots({front_.path(), back_.path()});
    }
    void TearDown() override { eng::Assets::setRoots(saved_); }

    TempFolder front_, back_;
    std::vector<std::string> saved_;
};

}  // namespace

TEST_F(AssetFolders, TheFirstFolderHoldingANameWins) {
    EXPECT_EQ(eng::Assets::readText("default/0.bin"), "built");
    EXPECT_EQ(eng::Assets::readText("tile/1.png"), "picture");
    EXPECT_EQ(eng::Assets::fullPath("tile/1.png"), back_.file("tile/1.png"));
    EXPECT_EQ(eng::Assets::root(), front_.path());
}

TEST_F(AssetFolders, AMissingNameIsExpectedInTheLastFolder) {
    EXPECT_FALSE(eng::Assets::exists("tile/2.png"));
    EXPECT_TRUE(eng::Assets::readBytes("tile/2.png").empty());
    // A path is still returned for a name that no folder holds; it is built on the last folder of
    // the list.
    EXPECT_EQ(eng::Assets::fullPath("tile/2.png"), back_.file("tile/2.png"));
}

TEST_F(AssetFolders, OneFolderReplacesTheList) {
    eng::Assets::setRoot(back_.path());
    EXPECT_EQ(eng::Assets::readText("default/0.bin"), "checked in");
    EXPECT_EQ(eng::Assets::roots(), std::vector<std::string>{back_.path()});
}

TEST_F(AssetFolders, AFileReadOverAndOverIsKeptUntilItChanges) {
    const auto first = eng::Assets::readShared("default/0.bin");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::string(first->begin(), first->end()), "built");
    // The same pointer, not just equal bytes: an unchanged file is not loaded into a new buffer.
    EXPECT_EQ(eng::Assets::readShared("default/0.bin"), first);

    // A longer text, then one of the same length put in the file's place.
    write(front_.file("default/0.bin"), "built again");
    const auto longer = eng::Assets::readShared("default/0.bin");
    ASSERT_NE(longer, nullptr);
    EXPECT_EQ(std::string(longer->begin(), longer->end()), "built again");
    write(front_.file("new.bin"), "BUILT AGAIN");
    // Old and new text both have 11 bytes, so a check of the length alone would miss this change.
    std::filesystem::rename(front_.file("new.bin"), front_.file("default/0.bin"));
    const auto replaced = eng::Assets::readShared("default/0.bin");
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(std::string(replaced->begin(), replaced->end()), "BUILT AGAIN");

    // Gone from the first folder: the next folder's file is read.
    std::filesystem::remove(front_.file("default/0.bin"));
    const auto next = eng::Assets::readShared("default/0.bin");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(std::string(next->begin(), next->end()), "checked in");
    EXPECT_EQ(eng::Assets::readShared("tile/2.png"), nullptr);
}

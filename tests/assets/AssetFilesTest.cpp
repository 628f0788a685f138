// The committed pictures and sounds must match the tile table they were drawn
// from: the map layout takes its column widths from the picture files.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "AssetFiles.h"

namespace {

// Both directories come from macros that the build has to define as string literals.
const std::string kAssets = VORNA_ASSET_DIR;
// The first operand is wrapped in std::string because two char pointers cannot be added with +.
const std::string kTable = std::string(VORNA_SOURCE_DIR) + "/assets-src/tiles.tsv";

// Kinds are compared letter by letter, so a new kind in the table fails the next test until it is
// listed here.
const std::set<std::string> kKinds{
    "person", "house",  "shop",  "hall", "tower", "gate",    "door",   "road",    "wall", "tree",
    "pine",   "bamboo", "bush",  "rock", "sign",  "stele",   "well",   "lantern", "rack", "altar",
    "chest",  "table",  "chair", "bed",  "shelf", "cabinet", "screen", "stove",   "plant"};

TEST(TileTable, HoldsEveryPictureOnceInOrderWithAKnownKind) {
    auto rows = asset_check::readTileTable(kTable);
    // A table that cannot be opened reads as no rows, so this count also catches a missing file.
    ASSERT_EQ(rows.size(), 236u);
    for (size_t i = 0; i < rows.size(); ++i) {
        // The tile use checks take a picture's row by index, so a skipped or repeated id would
        // give them the wrong kind for the rows after it.
        EXPECT_EQ(rows[i].id, static_cast<int>(i));
        EXPECT_TRUE(kKinds.count(rows[i].kind)) << "tile " << i << ": " << rows[i].kind;
    }
}

TEST(TileTable, PeopleHaveAPersonsSize) {
    for (const auto& r : asset_check::readTileTable(kTable)) {
        if (r.kind != "person") continue;
        // The limits are inclusive: a person of 80 x 150 passes, one 121 wide does not.
        EXPECT_TRUE(r.width >= 80 && r.width <= 120 && r.height >= 150 && r.height <= 220)
            << "tile " << r.id << " is " << r.width << " x " << r.height;
    }
}

TEST(TilePictures, MatchTheTableSizes) {
    for (const auto& r : asset_check::readTileTable(kTable)) {
        // The id names the file, so row 67 is checked against tile/67.png.
        auto size = asset_check::pngSize(kAssets + "/tile/" + std::to_string(r.id) + ".png");
        // An unreadable picture has size 0 x 0, so the test stops here instead of reporting
        // misleading sizes.
        ASSERT_TRUE(size.ok) << "tile " << r.id;
        EXPECT_EQ(size.width, r.width) << "tile " << r.id;
        EXPECT_EQ(size.height, r.height) << "tile " << r.id;
    }
}

TEST(Backgrounds, AreWideEnoughForTwoCopiesToFillTheScreen) {
    for (int i = 0; i <= 24; ++i) {
        auto size = asset_check::pngSize(kAssets + "/bg/" + std::to_string(i) + ".png");
        ASSERT_TRUE(size.ok) << "bg " << i;
        // These are lower bounds only: two copies of 1280 side by side cover at least 2560 pixels,
        // and larger pictures pass as well.
        EXPECT_GE(size.width, 1280) << "bg " << i;
        EXPECT_GE(size.height, 720) << "bg " << i;
    }
}

TEST(AssetFiles, EveryNamedPictureAndSoundIsThere) {
    const char* names[] = {"startpage/logo.png",
                           "ui/press_left_nomal.png",
                           "ui/press_left.png",
                           "ui/press_right_nomal.png",
                           "ui/press_right.png",
                           "InfoBox/btn_up_arrow.png",
                           "InfoBox/btn_down_arrow.png",
                           "InfoBox/btn_left_arrow.png",
                           "InfoBox/btn_right_arrow.png",
                           "CloseNormal.png",
                           "CloseSelected.png",
                           "press_menu_nomal.png",
                           "press_menu.png",
                           "checkbox_normal.png",
                           "checkbox_checked.png",
                           "NPCMenu/btn_npcmenu_pressed.png",
                           "SliderOption/sliderTrack2.png",
                           "SliderOption/sliderThumb.png",
                           "snow.png",
                           "fire.png",
                           "hits.png",
                           "audio/battle.mp3",
                           "audio/button.mp3",
                           "audio/end.mp3",
                           "audio/hit.mp3",
                           "audio/lingqu.mp3",
                           "audio/pickup.mp3",
                           "audio/popup.mp3",
                           "audio/win.mp3"};
    for (const char* name : names) {
        std::error_code ec;
        // With an error code, file_size does not throw but returns the largest unsigned value for
        // a missing file. That is above 0, so this line only catches empty files and the check of
        // ec below catches absent ones.
        EXPECT_GT(std::filesystem::file_size(kAssets + "/" + name, ec), 0u) << name;
        EXPECT_FALSE(ec) << name;
    }
    // The list rows and the hit effect are laid out with these sizes.
    auto box = asset_check::pngSize(kAssets + "/checkbox_checked.png");
    // No check of ok is needed here, since a failed read gives 0 and misses these sizes too.
    EXPECT_EQ(box.width, 73);
    EXPECT_EQ(box.height, 73);
    auto hits = asset_check::pngSize(kAssets + "/hits.png");
    EXPECT_EQ(hits.width, 206);
    EXPECT_EQ(hits.height, 198);
}

}  // namespace

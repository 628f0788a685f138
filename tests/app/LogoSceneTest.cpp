// The logo scene headless: what it shows, what it loads, and the one switch
// to the title scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "AppTestKit.h"
#include "app/LogoScene.h"
#include "app/StartPage.h"
#include "eng/Sprite.h"

namespace {

namespace fs = std::filesystem;

class LogoSceneTest : public AppTest {
  protected:
    // Shows the logo scene as the first scene and returns its layer.
    LogoScene* runLogo() {
        director().runWithScene(LogoScene::createScene());
        return logoLayer();
    }
    // Gives null when no scene runs or its first child is some other layer, as happens once the
    // title has taken over.
    LogoScene* logoLayer() {
        eng::Scene* scene = director().getRunningScene();
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<LogoScene*>(scene->getChildren()[0].get());
    }
    // Stricter than logoLayer: the scene must have exactly one child, and that child must be the
    // title layer.
    static StartPage* titleOf(eng::Scene* scene) {
        if (!scene || scene->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<StartPage*>(scene->getChildren()[0].get());
    }
    // Frames of 1/60 s until the layer has counted `loads` completions.
    static void runUntilLoads(LogoScene* logo, int loads) {
        // The guard ends the wait after 1000 frames, so a loader that stands still fails the check
        // below instead of hanging the test. The check asks for equality, so running past `loads`
        // fails too.
        for (int guard = 0; logo->finishedLoads() < loads && guard < 1000; ++guard)
            tk::backend().runOneFrame();
        ASSERT_EQ(logo->finishedLoads(), loads);
    }
};

TEST_F(LogoSceneTest, FadesTheLogoInAtTheCentreOverThreeSeconds) {
    LogoScene* logo = runLogo();
    ASSERT_NE(logo, nullptr);
    auto* picture = dynamic_cast<eng::Sprite*>(logo->getChildren().at(0).get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->file(), "startpage/logo.png");
    // The middle of the 1280 x 720 screen, given the centred anchor checked below.
    EXPECT_EQ(picture->getPosition().x, 640);
    EXPECT_EQ(picture->getPosition().y, 360);
    EXPECT_EQ(picture->getAnchorPoint().x, 0.5f);
    EXPECT_EQ(picture->getAnchorPoint().y, 0.5f);
    EXPECT_EQ(picture->getOpacity(), 0);
    tk::advance(3);
    EXPECT_EQ(picture->getOpacity(), 255);
}

TEST_F(LogoSceneTest, LoadsTheTilePicturesInOrderIntoTheCache) {
    LogoScene* logo = runLogo();
    ASSERT_NE(logo, nullptr);
    runUntilLoads(logo, 3);
    auto& cache = eng::TextureCache::shared();
    // With three completions counted, exactly pictures 0 to 2 are there and 3 is not, which shows
    // that they come one after another and not as a batch.
    EXPECT_TRUE(cache.contains("tile/0.png") && cache.contains("tile/1.png") && cache.contains("tile/2.png"));
    EXPECT_FALSE(cache.contains("tile/3.png"));
    runUntilLoads(logo, LogoScene::kLoadsBeforeTitle);
    // Counting starts at tile/0.png, so the 228th completion is tile/227.png. One more frame
    // brings the 229th, tile/228.png, the last one the scene loads.
    tk::backend().runOneFrame();
    EXPECT_TRUE(cache.contains("tile/228.png"));
    EXPECT_FALSE(cache.contains("tile/229.png")) << "pictures past 228 are left to the maps";
}

struct AssetCase {
    const char* name;
    int picturesPresent;  // tile/0.png .. tile/(n-1).png
};

// Runs the switch with all, some or none of the tile pictures. A picture that is missing must
// still count as a completion, or the game would stay on the logo.
class LogoSwitchTest : public LogoSceneTest, public ::testing::WithParamInterface<AssetCase> {
  protected:
    void SetUp() override {
        LogoSceneTest::SetUp();
        const int present = GetParam().picturesPresent;
        // With the full set the ordinary assets serve, and root_ stays empty, which tells TearDown
        // that there is no folder to remove.
        if (present == LogoScene::kPreloadedTiles) return;
        // A copy of the assets with the later tile pictures missing.
        root_ = fs::temp_directory_path() / ("vorna_logo_" + std::to_string(::getpid()));
        // The tile folder is made even when no picture is copied into it. The process id in the
        // name keeps test processes running side by side out of each other's folder.
        fs::create_directories(root_ / "tile");
        for (int i = 0; i < present; ++i) {
            const std::string name = "tile/" + std::to_string(i) + ".png";
            fs::copy_file(fs::path(VORNA_ASSET_DIR) / name, root_ / name);
        }
        // Has to come after the base SetUp, which sets the usual asset roots, and before runLogo,
        // which starts the loads.
        useAssets(root_.string());
    }
    void TearDown() override {
        // The base goes first: it stops the engine and puts the asset roots back, so the folder is
        // no longer in use when it is deleted.
        LogoSceneTest::TearDown();
        if (!root_.empty()) fs::remove_all(root_);
    }
    fs::path root_;
};

TEST_P(LogoSwitchTest, TitleIsAskedForOnThe228thCompletionAndNeverAgain) {
    LogoScene* logo = runLogo();
    ASSERT_NE(logo, nullptr);
    eng::Scene* logoScene = director().getRunningScene();

    runUntilLoads(logo, LogoScene::kLoadsBeforeTitle - 1);
    // A replace starts one frame after it is asked for. This extra frame would bring a switch
    // asked for too early into the open.
    tk::runFrame();
    EXPECT_EQ(director().getRunningScene(), logoScene);
    EXPECT_FALSE(director().isFading()) << "nothing before the 228th completion";

    runUntilLoads(logo, LogoScene::kLoadsBeforeTitle);
    tk::backend().runOneFrame();  // the replace starts at the next frame
    ASSERT_TRUE(director().isFading());
    eng::Scene* title = director().getRunningScene();
    ASSERT_NE(titleOf(title), nullptr);

    // The 229th completion arrives during the fade and only counts.
    EXPECT_EQ(logo->finishedLoads(), LogoScene::kPreloadedTiles);
    // The fade to the title is over within a tenth of a second.
    tk::advance(0.1);
    EXPECT_FALSE(director().isFading());
    tk::advance(2);
    // The same scene pointer two seconds later means that no second title scene was made.
    EXPECT_EQ(director().getRunningScene(), title) << "the scene is switched exactly once";
    EXPECT_FALSE(director().isFading());
}

// The lambda turns each case's name into the end of the test's name, so the names may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pictures, LogoSwitchTest,
                         ::testing::Values(AssetCase{"AllPresent", LogoScene::kPreloadedTiles},
                                           AssetCase{"LaterOnesMissing", 100}, AssetCase{"NoneThere", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// One completion per 1/60 s of game time: the 228th, which asks for the
// title, comes at 3.8 s whatever the frame rate and however the time is cut.
struct PaceCase {
    const char* name;
    double frameInterval;
    double step;  // seconds per advance call
};

class LogoPaceTest : public LogoSceneTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(LogoPaceTest, TheTitleIsAskedForAtTheSameGameTime) {
    director().setAnimationInterval(GetParam().frameInterval);
    LogoScene* logo = runLogo();
    ASSERT_NE(logo, nullptr);
    const double step = GetParam().step;
    // Takes whole steps while they fit, then covers the rest in microseconds, so the clock stands
    // exactly on `seconds` whatever the step. A step of 10 s does not fit before 3.8 s, and all
    // the time passes in that one last call.
    auto advanceTo = [&](double seconds) {
        while (director().now() + eng::toMicros(step) <= eng::toMicros(seconds)) tk::advance(step);
        tk::backend().advanceMicros(eng::toMicros(seconds) - director().now());
    };
    // 2.4 s x 60 = 144 completions. At 30 frames a second that is 72 frames, so each has to
    // account for two.
    advanceTo(2.4);
    EXPECT_EQ(logo->finishedLoads(), 144);
    // 3.79 x 60 = 227.4, so 227 are done and the title is not yet due; 3.8 x 60 gives the full
    // 228.
    advanceTo(3.79);
    EXPECT_LT(logo->finishedLoads(), LogoScene::kLoadsBeforeTitle);
    EXPECT_FALSE(director().isFading());
    advanceTo(3.8);
    EXPECT_EQ(logo->finishedLoads(), LogoScene::kLoadsBeforeTitle);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, LogoPaceTest,
                         ::testing::Values(PaceCase{"SixtyAFrameAtATime", 1.0 / 60, 1.0 / 60},
                                           PaceCase{"ThirtyAFrameAtATime", 1.0 / 30, 1.0 / 30},
                                           PaceCase{"SixtyInHundredths", 1.0 / 60, 0.01},
                                           PaceCase{"SixtyInOneGo", 1.0 / 60, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogoSceneTest, CompletionsPendingWhenTheLayerGoesReachNothing) {
    {
        // The scene is not handed to the director, so this pointer alone keeps it alive and the
        // closing brace frees it.
        eng::Ptr<eng::Scene> scene = LogoScene::createScene();
        tk::runFrame();
    }  // the scene and its layer are freed with loads still pending
    // Freeing the layer must also take its waiting loads out of the shared cache, which outlives
    // it.
    EXPECT_EQ(eng::TextureCache::shared().pendingCount(), 0u);
    tk::advance(5);  // any completion reaching the freed layer would fail under the sanitizers
    EXPECT_EQ(director().getRunningScene(), nullptr);
}

TEST_F(LogoSceneTest, SetUpPreloadsTheSounds) {
    runLogo();
    // Only the numbers are checked here; the names and their order belong to the SoundManager
    // tests.
    EXPECT_EQ(audio().count(eng::AudioCall::PreloadMusic), 1);
    EXPECT_EQ(audio().count(eng::AudioCall::PreloadEffect), 7);
}

TEST_F(LogoSceneTest, TitleSceneHoldsOnlyTheTitleLayer) {
    eng::Ptr<eng::Scene> scene = StartPage::createScene();
    ASSERT_NE(titleOf(scene.get()), nullptr);
}

}  // namespace

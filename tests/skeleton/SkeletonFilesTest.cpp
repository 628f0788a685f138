#include <gtest/gtest.h>

#include "eng/Assets.h"
#include "eng/skeleton/ArmatureDataManager.h"
#include "eng/skeleton/Pose.h"
#include "eng/skeleton/SkeletonParser.h"

namespace {

class SkeletonFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Assets::setRoot(VORNA_TEST_DATA_DIR);
        manager.clear();
    }
    bool add(const std::string& name, int figure) {
        const std::string folder = "npc/" + std::to_string(figure) + "/";
        return manager.addArmatureFiles(name, folder + "skeleton.xml", folder + "texture.xml");
    }
    eng::ArmatureDataManager manager;
};

TEST_F(SkeletonFiles, RegistersAFigureWithItsBoundsAndAnimations) {
    ASSERT_TRUE(add("7", 7)) << manager.lastError();
    auto data = manager.find("7");
    ASSERT_TRUE(data);
    const auto& box = data->skeleton.bounds;
    EXPECT_EQ(box.x, -60);
    EXPECT_EQ(box.y, 0);
    EXPECT_EQ(box.width, 120);
    EXPECT_EQ(box.height, 400);
    for (const char* name : {"rest", "walk", "attack"})
        EXPECT_TRUE(data->skeleton.findAnimation(name)) << name;
    EXPECT_EQ(data->skeleton.bones[data->skeleton.findBone("head")].parent, data->skeleton.findBone("body"));
    EXPECT_EQ(data->atlas.image, "npc/7/texture.png");
    EXPECT_EQ(data->atlas.findRegion("head")->pivotY, 0);
}

TEST_F(SkeletonFiles, RegisteringTwiceKeepsTheFirstData) {
    ASSERT_TRUE(add("player", 7));
    auto first = manager.find("player");
    EXPECT_TRUE(add("player", 8)) << "a second registration reads nothing";
    EXPECT_EQ(manager.find("player"), first);
}

TEST_F(SkeletonFiles, BadFiguresRegisterNothingAndSayWhy) {
    EXPECT_FALSE(add("9", 9));
    EXPECT_NE(manager.lastError().find("npc/9/skeleton.xml"), std::string::npos) << manager.lastError();
    EXPECT_FALSE(add("8", 8));
    EXPECT_NE(manager.lastError().find("\"missing\""), std::string::npos) << manager.lastError();
    EXPECT_FALSE(manager.find("8"));
}

TEST(SkeletonParser, RejectsBrokenFiles) {
    struct Case {
        const char* xml;
        const char* message;
    };
    const Case cases[] = {
        {"<skeleton", "not valid XML"},
        {R"(<figure version="1"/>)", "root element must be <skeleton>"},
        {R"(<skeleton version="2"><bounds x="0" y="0" width="1" height="1"/></skeleton>)", "version"},
        {R"(<skeleton version="1"/>)", "missing <bounds>"},
        {R"(<skeleton version="1"><bounds x="0" y="0" width="1" height="-1"/></skeleton>)", "0 or more"},
        {R"(<skeleton version="1"><bounds x="0" y="0" width="1" height="nan"/></skeleton>)",
         "must be a number"},
        {R"(<skeleton version="1"><bounds x="0" y="0" width="1" height="1"/><bone name="a" parent="b"/></skeleton>)",
         "parent \"b\""},
        {R"(<skeleton version="1"><bounds x="0" y="0" width="1" height="1"/><bone name="a"/>)"
         R"(<animation name="rest"><track bone="a"><key time="1"/><key time="1"/></track></animation></skeleton>)",
         "key times must rise"},
        {R"(<skeleton version="1"><bounds x="0" y="0" width="1" height="1"/><bone name="a"/>)"
         R"(<animation name="rest"><track bone="a"><key time="0"/></track></animation></skeleton>)",
         "\"duration\" must be above 0"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(eng::parseSkeleton(c.xml, "npc/1/skeleton.xml", error)) << c.xml;
        EXPECT_NE(error.find("npc/1/skeleton.xml"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(eng::parseAtlas(R"(<atlas version="1" image="a.png" width="10" height="10">)"
                                 R"(<region name="r" x="5" y="0" width="6" height="1"/></atlas>)",
                                 "a.xml", error));
    EXPECT_NE(error.find("within the image"), std::string::npos) << error;
}

TEST_F(SkeletonFiles, PosesFollowTheKeys) {
    ASSERT_TRUE(add("7", 7));
    const auto& s = manager.find("7")->skeleton;
    const int body = s.findBone("body");
    const int arm = s.findBone("arm");
    const auto* rest = s.findAnimation("rest");
    EXPECT_FLOAT_EQ(eng::samplePose(s, rest, 0.3f)[body].y, 8);  // setup 10, halfway to -4
    EXPECT_FLOAT_EQ(eng::samplePose(s, rest, eng::animationTime(*rest, 1.5f))[body].y, 8) << "rest loops";

    const auto* attack = s.findAnimation("attack");
    EXPECT_EQ(eng::animationTime(*attack, 3), 0.5f) << "attack stops on its end";
    auto end = eng::samplePose(s, attack, 0.5f);
    EXPECT_FLOAT_EQ(end[arm].rotation, -80);
    EXPECT_FLOAT_EQ(end[arm].scaleX, 2);
    EXPECT_FLOAT_EQ(eng::samplePose(s, nullptr, 0)[arm].rotation, 10) << "no animation: the setup pose";
}

}  // namespace

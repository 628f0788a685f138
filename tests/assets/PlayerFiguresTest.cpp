// Every look a new player can choose has its figure: a skeleton 400 units
// high with the animations the map and the battle play, and an atlas whose
// picture is there and whose regions the parts name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/VLevel.h"
#include "eng/Assets.h"
#include "eng/skeleton/ArmatureDataManager.h"

TEST(PlayerFigures, EveryRoleHasASkeletonWithRestWalkAndAttack) {
    eng::Assets::setRoot(VORNA_ASSET_DIR);
    eng::ArmatureDataManager& figures = eng::ArmatureDataManager::shared();
    figures.clear();
    std::set<std::string> atlasPictures;
    for (int role : VLevel::RoleSet) {
        SCOPED_TRACE(role);
        const std::string name = std::to_string(role), folder = "npc/" + name + "/";
        ASSERT_TRUE(figures.addArmatureFiles(name, folder + "skeleton.xml", folder + "texture.xml"))
            << figures.lastError();
        const auto data = figures.find(name);
        EXPECT_FLOAT_EQ(data->skeleton.bounds.height, 400);
        EXPECT_GT(data->skeleton.bounds.width, 0);
        for (const char* animation : {"rest", "walk", "attack"})
            EXPECT_NE(data->skeleton.findAnimation(animation), nullptr) << animation;
        for (const auto& part : data->skeleton.parts)
            EXPECT_NE(data->atlas.findRegion(part.region), nullptr) << part.region;
        EXPECT_TRUE(eng::Assets::exists(data->atlas.image)) << data->atlas.image;
        atlasPictures.insert(eng::Assets::readText(data->atlas.image));
    }
    EXPECT_EQ(atlasPictures.size(), 8u) << "each look is drawn on its own";
    figures.clear();
}

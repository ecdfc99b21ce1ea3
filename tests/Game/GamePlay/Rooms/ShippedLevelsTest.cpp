/*
 * Loads a real level from the shipped resources and checks that its doors are consistent and link
 * its three rooms in a row from west to east.
 */
#include <gtest/gtest.h>

#include "Game/GamePlay/Rooms/Model/JsonLoader.h"
#include "Game/GamePlay/Rooms/Model/RoomsLayout.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::Direction;
using Game::Rooms::JsonLoader;
using Game::Rooms::RoomsLayout;

TEST(ShippedLevelsTest, TheFirstLocationReadsAndItsDoorsCheck)
{
    // Set before the level is loaded and kept until the test ends, so the loader looks in the
    // shipped resources.
    const TestSupport::ScopedResourcesRoot root(TestSupport::ShippedResources());
    const auto level = JsonLoader::GetLevel("city1_loc1");
    RoomsLayout layout(level->Rooms);
    ASSERT_NO_THROW(layout.CheckDoors());
    ASSERT_EQ(layout.Rooms().size(), 3u);
    EXPECT_TRUE(layout.GetRoom("loc1room1")->IsStartRoom());
    // Each link is checked from both ends, since a door must lead back to where it came from.
    EXPECT_EQ(layout.GetRoomByDirection("loc1room1", Direction::East)->Kind, "loc1room2");
    EXPECT_EQ(layout.GetRoomByDirection("loc1room2", Direction::West)->Kind, "loc1room1");
    EXPECT_EQ(layout.GetRoomByDirection("loc1room2", Direction::East)->Kind, "loc1room3");
    EXPECT_EQ(layout.GetRoomByDirection("loc1room3", Direction::West)->Kind, "loc1room2");
}

} // namespace

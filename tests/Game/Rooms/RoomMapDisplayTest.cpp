#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/World/WorldSystem.h"
#include "Game/Rooms/Map/RoomMapDisplay.h"
#include "Support/EngineTestSupport.h"

namespace {

using Game::Rooms::Map::RoomMapDisplay;

class RoomMapDisplayTest : public TestSupport::RuntimeTest {};

TEST_F(RoomMapDisplayTest, TheEndOfAVisitLeavesOnlyTheAvatarUnderTheRoomsAndNoLightmaps)
{
    Engine::GameObject* rooms = Engine::GameObject::Create("RoomsBg");
    for (const char* name : {"loc1room1", RoomMapDisplay::AvatarObjectName, "loc1room2"})
        Engine::GameObject::Create(name, rooms->GetTransform());
    Engine::LightmapSettings::SetLightmaps({Engine::LightmapData{}, Engine::LightmapData{}});
    RoomMapDisplay display(rooms->GetTransform(), {});
    display.EndVisit();
    Frame();
    std::vector<std::string> left;
    for (std::size_t i = 0; i < rooms->GetTransform().ChildCount(); ++i)
        left.emplace_back(rooms->GetTransform().GetChild(i)->GetGameObject().Name());
    EXPECT_EQ(left, std::vector<std::string>{RoomMapDisplay::AvatarObjectName});
    EXPECT_TRUE(Engine::LightmapSettings::Lightmaps().empty());
    EXPECT_TRUE(display.OnMinimapTouch().IsEmpty()) << "no HUD, no minimap button";
}

} // namespace

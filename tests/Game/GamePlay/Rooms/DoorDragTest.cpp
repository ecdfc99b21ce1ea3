/*
 * Tests how a drag on the screen moves the camera within a room and decides whether the player
 * goes through a door. Drag returns the new camera position, CheckTime notes when that position
 * enters the zone near a door, and End compares the time spent there and resets the drag. The
 * calls must come in that order, since the axis and the entry time are kept between them.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/GamePlay/Rooms/DoorDrag.h"

namespace {

using Game::Direction;
using Game::Rooms::DoorDrag;
using Game::Rooms::ScrollMap;

// One drag: its deltas at time 0, then its end at `endTime`, over the room whose position is `room`.
struct Case {
    const char* name;
    std::vector<Engine::Vector2> deltas;
    Engine::Vector3 room;
    // Also the time held, because the zone is entered at time 0.
    float endTime;
    bool chestWaiting;
    ScrollMap axis;
    // The expected camera before the end of the drag; through is empty when the room is not left.
    Engine::Vector3 camera;
    std::optional<Direction> through;
};

// A drag of 100 moves the camera by 1 the other way, so -300 and -10 give x = 3.1. The camera
// stops 3.5 from the room's centre sideways and 2.5 along z: 900 would give -9 and is held at
// -3.5. Being in the zone for 0.5 s opens the door, 0.3 s is too short.
TEST(DoorDragTest, AHeldDragGoesThroughTheDoorOfItsAxisAndAShortOneSnapsBack)
{
    const Engine::Vector3 secondRoom{-15, 0, 0};
    const std::vector<Case> cases{
        {"east, held 0.5 s",
         {{-300, 10}, {-10, 0}},
         {},
         0.5f,
         false,
         ScrollMap::Horizontal,
         {3.1f, 0, 0},
         Direction::East},
        {"east, held 0.3 s",
         {{-300, 10}, {-10, 0}},
         {},
         0.3f,
         false,
         ScrollMap::Horizontal,
         {3.1f, 0, 0},
         std::nullopt},
        {"west, clamped", {{900, 0}}, {}, 0.5f, false, ScrollMap::Horizontal, {-3.5f, 0, 0}, Direction::West},
        {"south, clamped", {{10, 300}}, {}, 0.5f, false, ScrollMap::Vertical, {0, 0, -2.5f}, Direction::South},
        {"north", {{0, -260}}, {}, 0.5f, false, ScrollMap::Vertical, {0, 0, 2.5f}, Direction::North},
        {"the first delta fixes the axis",
         {{-100, 0}, {0, 500}},
         {},
         0.5f,
         false,
         ScrollMap::Horizontal,
         {1, 0, 0},
         std::nullopt},
        {"a waiting chest", {{-400, 0}}, {}, 0.5f, true, ScrollMap::Horizontal, {3.5f, 0, 0}, std::nullopt},
        {"the room's own limits",
         {{-400, 0}},
         secondRoom,
         0.5f,
         false,
         ScrollMap::Horizontal,
         {18.5f, 0, 0},
         Direction::East},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DoorDrag drag;
        // The camera rests at the negated room position, so the room at -15 is centred at 15. Its
        // limit is 15 + 3.5 = 18.5, which cuts the 19 that a drag of -400 would reach.
        Engine::Vector3 camera = c.room == secondRoom ? Engine::Vector3{15, 0, 0} : Engine::Vector3{};
        for (const Engine::Vector2 delta : c.deltas) {
            camera = drag.Drag(delta, camera, c.room);
            drag.CheckTime(camera, c.room, 0);
        }
        EXPECT_EQ(drag.Axis(), c.axis);
        EXPECT_NEAR(camera.x, c.camera.x, 1e-4f);
        EXPECT_NEAR(camera.z, c.camera.z, 1e-4f);
        EXPECT_EQ(drag.End(camera, c.room, c.endTime, c.chestWaiting), c.through);
        // End must clear the axis and the entry time, or the next drag would inherit them.
        EXPECT_EQ(drag.Axis(), ScrollMap::None);
        EXPECT_FALSE(drag.StartTimeInGoodZone());
    }
}

TEST(DoorDragTest, TheArrowFillsTowardsTheZoneAndTurnsActiveOnceInIt)
{
    DoorDrag drag;
    // The camera reaches 3.0, which is still outside the zone and 0.5 short of the limit, the 0.5
    // in the expected fill. Ten more units bring it to 3.1 and inside.
    Engine::Vector3 camera = drag.Drag({-300, 0}, {}, {});
    DoorDrag::Zone zone = drag.CheckTime(camera, {}, 0);
    EXPECT_EQ(zone.direction, Direction::East);
    EXPECT_FALSE(zone.entered);
    ASSERT_TRUE(zone.fill);
    EXPECT_NEAR(*zone.fill, 1 - 0.5f / 3.0f, 1e-4f);
    camera = drag.Drag({-10, 0}, camera, {});
    zone = drag.CheckTime(camera, {}, 1);
    EXPECT_TRUE(zone.entered);
    EXPECT_FALSE(zone.fill);
    EXPECT_EQ(drag.StartTimeInGoodZone(), 1.0f);
    // Staying in the zone must not restart the clock, so the entry time remains 1 although the
    // check is made at 2.
    zone = drag.CheckTime(camera, {}, 2);
    EXPECT_FALSE(zone.entered) << "the zone is entered once";
    EXPECT_EQ(drag.StartTimeInGoodZone(), 1.0f);
}

TEST(DoorDragTest, AZoneAsWideAsTheLimitLeavesNothingToFill)
{
    DoorDrag drag;
    // A zone as wide as the sideways limit starts at the room's centre, so the distance to fill
    // has length zero. The check for a finite value catches a division by that length.
    drag.settings.goToNextRoomDiff = 3.5f;
    const Engine::Vector3 camera = drag.Drag({0, 0}, {}, {});
    const DoorDrag::Zone zone = drag.CheckTime(camera, {}, 0);
    ASSERT_TRUE(zone.fill);
    EXPECT_TRUE(std::isfinite(*zone.fill));
    EXPECT_EQ(*zone.fill, 0.0f);
}

} // namespace

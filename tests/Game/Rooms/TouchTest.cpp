/*
 * Checks how clicks on doors, cars, quest objects and quest givers turn into events, and where a
 * door places its point. Each test builds its object in code, subscribes to the event, sends a
 * click straight to the pointer handler and compares what arrived. Most tests run a frame before
 * clicking, because a door ignores clicks until it has started.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Engine/UI/PointerEventData.h"
#include "Game/Rooms/Quests/QuestGiverBehaviour.h"
#include "Game/Rooms/Quests/QuestTouchObject.h"
#include "Game/Rooms/Touch/MapTouchableObject.h"
#include "Game/Utils/Exceptions.h"
#include "RoomsFixture.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"

namespace TestSupport {
namespace {

using Game::Direction;
using Game::Position;
using Game::Rooms::DoorController;
using Game::Rooms::DoorTouchEvent;

class TouchTest : public RoomsFixture {
protected:
    // A door whose collider's world bounds have centre (2, 1, 5) and half-extents (1, 1, 0.5).
    DoorController& PlacedDoor(Direction side)
    {
        // The size is twice the half-extents, so {2, 2, 1} reaches 1 unit from the centre in x and
        // y and 0.5 in z. The expected points in the tests below depend on these numbers.
        Door* door = MakeDoor("Door");
        door->GetTransform().SetPosition({2, 1, 5});
        door->GetComponent<Engine::BoxCollider>()->SetSize({2, 2, 1});
        door->DoorController()->SetDoorDirection(side);
        return *door->DoorController();
    }

    // Takes the interface, so every kind of touchable goes through the same entry with default
    // event data; no ray cast or event system is involved.
    static void Click(Engine::IPointerClick& target)
    {
        Engine::PointerEventData data;
        target.OnPointerClick(data);
    }
};

struct DoorPosCase {
    const char* name;
    Direction side;
    Engine::Vector3 point;
};

class DoorPosTest : public TouchTest, public ::testing::WithParamInterface<DoorPosCase> {};

TEST_P(DoorPosTest, TheDoorPointIsOneUnitOutsideTheColliderOnTheRoomsSide)
{
    const Engine::Vector3 point = PlacedDoor(GetParam().side).GetDoorPos();
    EXPECT_FLOAT_EQ(point.x, GetParam().point.x);
    EXPECT_FLOAT_EQ(point.y, GetParam().point.y);
    EXPECT_FLOAT_EQ(point.z, GetParam().point.z);
}

// The point lies on the side opposite to the door's direction, one unit beyond the bounds, at
// their lowest height (y = 1 - 1 = 0). North gives z = 5 - 0.5 - 1 = 3.5 and South z = 5 + 0.5 + 1
// = 6.5; West gives x = 2 + 1 + 1 = 4 and East x = 2 - 1 - 1 = 0. The other horizontal coordinate
// stays at the centre.
INSTANTIATE_TEST_SUITE_P(Sides, DoorPosTest,
                         ::testing::Values(DoorPosCase{"North", Direction::North, {2, 0, 3.5f}},
                                           DoorPosCase{"South", Direction::South, {2, 0, 6.5f}},
                                           DoorPosCase{"West", Direction::West, {4, 0, 5}},
                                           DoorPosCase{"East", Direction::East, {0, 0, 5}}),
                         NamedCase{});

TEST_F(TouchTest, AClickedDoorReportsItsSideAndItsPointOnceStarted)
{
    DoorController& door = PlacedDoor(Direction::East);
    std::vector<DoorTouchEvent> touches;
    auto subscription = door.OnTouchDoor().Subscribe([&](const DoorTouchEvent& e) { touches.push_back(e); });
    Click(door);
    EXPECT_TRUE(touches.empty()) << "not started yet";
    // This frame starts the door. The click before it was dropped, not queued, so exactly one
    // touch is expected after the second click.
    Frame();
    Click(door);
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].Direction, Direction::East);
    EXPECT_FLOAT_EQ(touches[0].Position.x, 0.0f);
    EXPECT_FLOAT_EQ(touches[0].Position.z, 5.0f);
}

TEST_F(TouchTest, ADoorWithoutAnArrowNamesItsSideButStillTakesClicks)
{
    Door* door = MakeDoor("Door", false);
    door->DoorController()->SetDoorDirection(Direction::North);
    // A try block is used because the message is checked as well as the type; ADD_FAILURE catches
    // the case where nothing is thrown.
    try {
        door->DoorController()->Arrow();
        ADD_FAILURE() << "no arrow, no error";
    } catch (const Game::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Not found door for diretcion North");
    }
    // The missing arrow must not keep the door from starting, so the click after this frame still
    // counts.
    Frame();
    int touches = 0;
    auto subscription = door->DoorController()->OnTouchDoor().Subscribe([&](const DoorTouchEvent&) { ++touches; });
    Click(*door->DoorController());
    EXPECT_EQ(touches, 1);
}

TEST_F(TouchTest, TouchableObjectsReportTheirHotPointAndTheCarPassesItOnEachTime)
{
    Engine::GameObject* object = Engine::GameObject::Create("Car", root->GetTransform());
    auto* car = object->AddComponent<Game::Rooms::CarController>();
    car->SetHotPoint({4, 1});
    Frame();
    std::vector<Position> objectTouches;
    std::vector<Position> carTouches;
    // One click has to raise both events, the general touch and the car's own. Clicking twice
    // shows that neither is limited to a single report.
    auto a = car->OnTouch().Subscribe([&](Position p) { objectTouches.push_back(p); });
    auto b = car->OnTouchCar().Subscribe([&](Position p) { carTouches.push_back(p); });
    Click(*car);
    Click(*car);
    EXPECT_EQ(objectTouches, (std::vector<Position>{{4, 1}, {4, 1}}));
    EXPECT_EQ(carTouches, (std::vector<Position>{{4, 1}, {4, 1}}));
}

TEST_F(TouchTest, TheCarsSelectionShowsItsEffectAndIsIgnoredWithoutOne)
{
    auto* car = Engine::GameObject::Create("Car")->AddComponent<Game::Rooms::CarController>();
    // No effect is assigned yet, so this call only has to return without failing.
    car->SetSelection(true);
    Engine::GameObject* effect = Engine::GameObject::Create("Selection", car->GetTransform());
    car->selectionEffect = effect;
    // Off is tested before on, so the final check sees a change that SetSelection itself made.
    car->SetSelection(false);
    EXPECT_FALSE(effect->ActiveSelf());
    car->SetSelection(true);
    EXPECT_TRUE(effect->ActiveSelf());
}

TEST_F(TouchTest, AQuestObjectReportsItselfAlsoWhenBlockedForTheRoomToIgnore)
{
    auto* quest = Engine::GameObject::Create("Box")->AddComponent<Game::Rooms::QuestTouchObject>();
    Frame();
    int touches = 0;
    auto subscription = quest->OnTouchQuestObject().Subscribe([&](Game::Rooms::QuestTouchObject& touched) {
        // Compares addresses: the event must hand over the very component that was clicked.
        EXPECT_EQ(&touched, quest);
        ++touches;
    });
    quest->SetBlocked(true);
    Click(*quest);
    EXPECT_EQ(touches, 1) << "the intro listens to blocked objects too";
    quest->SetBlocked(false);
    Click(*quest);
    EXPECT_EQ(touches, 2);
}

TEST_F(TouchTest, AQuestGiverReportsItsGiver)
{
    auto* giver = Engine::GameObject::Create("ch_jess")->AddComponent<Game::Rooms::QuestGiverBehaviour>();
    PQuestGiver record;
    record.set_kind("ch_jess");
    // The record is set before the first frame, and the click must report that record's kind.
    giver->SetQuestGiver(record);
    Frame();
    std::vector<std::string> touched;
    auto subscription =
        giver->OnTouchQuestGiver().Subscribe([&](const PQuestGiver& g) { touched.push_back(g.kind()); });
    Click(*giver);
    EXPECT_EQ(touched, (std::vector<std::string>{"ch_jess"}));
}

} // namespace
} // namespace TestSupport

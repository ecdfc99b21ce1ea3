/*
 * Checks rays against box colliders and the way from a tap on the screen to a handler on a world
 * object. Scenes are written as JSON and loaded with LoadWorld, after any component type they name
 * has been registered. The ray tests ask Physics directly and compare the hits. The pointer tests
 * queue taps in Input and run frames, in which the event system casts through the camera and
 * passes the click on to a component or an observable.
 */
#include <gmock/gmock.h>

#include "Engine/Input/Input.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/ObservablePointerClickTrigger.h"
#include "Engine/World/Primitives.h"
#include "Engine/World/WorldTestSupport.h"
#include "Support/MathMatchers.h"

namespace TestSupport {
namespace {

using Engine::Physics;
using Engine::Ray;
using Engine::RaycastHit;
using Engine::Vector3;

// Joins the names in the order of the hits, so a single string checks which objects were hit and
// how they were sorted. An empty list reads "nothing", which shows up clearly in a failure
// message.
std::string Names(const std::vector<RaycastHit>& hits)
{
    std::string names;
    for (const RaycastHit& hit : hits)
        names += (names.empty() ? "" : " ") + std::string(hit.collider->GetGameObject().Name());
    return names.empty() ? "nothing" : names;
}

class RaycastTest : public WorldTest {
protected:
    // Boxes of 2 units along +z from the origin: Near at z 5, Far at z 10 (layer 9), and the rest as the case has them.
    void LoadBoxes(const std::string& extra = "")
    {
        // Hidden and Off lie right on the path between Near and Far, so a cast that ignored the
        // active or enabled state would list them. The extra text goes in before the closing
        // bracket, so it has to start with a comma when it is not empty.
        LoadWorld(std::string(R"([
            {"name": "Near", "position": [0, 0, 5], "components": [{"type": "BoxCollider", "settings": {"size": [2, 2, 2]}}]},
            {"name": "Far", "layer": 9, "position": [0, 0, 10], "components": [{"type": "BoxCollider",
                "settings": {"size": [2, 2, 2]}}]},
            {"name": "Behind", "position": [0, 0, -5], "components": [{"type": "BoxCollider", "settings": {"size": [2, 2, 2]}}]},
            {"name": "Hidden", "active": false, "position": [0, 0, 7], "components": ["BoxCollider"]},
            {"name": "Off", "position": [0, 0, 8], "components": [{"type": "BoxCollider", "enabled": false}]})") +
                  extra + "]");
    }
};

TEST_F(RaycastTest, RaysHitEnabledCollidersOnActiveObjectsInTheMaskNearestFirst)
{
    LoadBoxes();
    struct Case {
        const char* name;
        Ray ray;
        float maxDistance;
        int mask;
        std::string expected;
    };
    // The boxes reach 1 unit to each side of their centre: Near spans z 4 to 6, Far z 9 to 11. So
    // 8.5 ends before Far, 4.0 just touches Near and counts, and 3.9 falls short. A ray starting
    // inside a box does not hit that box, and one at x 1.5 passes the sides at x 1. The mask has
    // one bit per layer: 1 << 9 takes layer 9, 1 takes layer 0, and -1 sets every bit.
    const Case cases[] = {
        {"everything ahead, nearest first", Ray({0, 0, 0}, {0, 0, 1}), Physics::Infinity, Physics::AllLayers,
         "Near Far"},
        {"an infinite distance is unlimited", Ray({0, 0, 0}, {0, 0, 1}), std::numeric_limits<float>::infinity(), -1,
         "Near Far"},
        {"the floor layer only", Ray({0, 0, 0}, {0, 0, 1}), Physics::Infinity, 1 << 9, "Far"},
        {"layer 0 only", Ray({0, 0, 0}, {0, 0, 1}), Physics::Infinity, 1, "Near"},
        {"no layer", Ray({0, 0, 0}, {0, 0, 1}), Physics::Infinity, 0, "nothing"},
        {"short of the far box", Ray({0, 0, 0}, {0, 0, 1}), 8.5f, -1, "Near"},
        {"exactly at the near face", Ray({0, 0, 0}, {0, 0, 1}), 4.0f, -1, "Near"},
        {"short of everything", Ray({0, 0, 0}, {0, 0, 1}), 3.9f, -1, "nothing"},
        {"backwards finds what is behind", Ray({0, 0, 0}, {0, 0, -1}), Physics::Infinity, -1, "Behind"},
        {"starting inside the near box", Ray({0, 0, 5}, {0, 0, 1}), Physics::Infinity, -1, "Far"},
        {"passing beside", Ray({1.5f, 0, 0}, {0, 0, 1}), Physics::Infinity, -1, "nothing"},
        {"a zero direction", Ray({0, 0, 0}, {0, 0, 0}), Physics::Infinity, -1, "nothing"},
        {"a negative distance", Ray({0, 0, 0}, {0, 0, 1}), -1.0f, -1, "nothing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(Physics::RaycastAll(c.ray, c.maxDistance, c.mask)), c.expected) << c.name;

    RaycastHit hit;
    // Distance and mask are left to their defaults here. The single cast gives the nearest hit, on
    // the front face of Near at z 4.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_FLOAT_EQ(hit.distance, 4.0f);
    EXPECT_THAT(hit.point, NearVector(Vector3{0, 0, 4}));
    // The normal points out of the face that was hit, so back towards the start of the ray.
    EXPECT_THAT(hit.normal, NearVector(Vector3{0, 0, -1}));
    EXPECT_EQ(hit.GetTransform()->GetGameObject().Name(), "Near");
}

TEST_F(RaycastTest, TurnedScaledAndOffsetBoxesAreHitWhereTheyAre)
{
    // The object's scale applies to the collider's centre and size alike. On x the centre 1
    // becomes 2 and the half size 2 becomes 4, which gives -2 to 6. The two objects sit on
    // different layers so that each cast can pick one by its mask.
    LoadWorld(R"([{"name": "Floor", "layer": 9, "position": [0, -1, 0], "scale": [2, 1, 2], "components": [
        {"type": "BoxCollider", "settings": {"center": [1, 0, 0], "size": [4, 0.01, 4]}}]},
        {"name": "Slab", "position": [0, 0, 20], "rotation": [0, 45, 0], "components": [
        {"type": "BoxCollider", "settings": {"size": [2, 2, 2]}}]}])");
    RaycastHit hit;
    // Straight down onto the floor: it reaches from x -2 to 6 and z -4 to 4.
    ASSERT_TRUE(Physics::Raycast(Ray({5.5f, 10, 3.5f}, {0, -1, 0}), hit, Physics::Infinity, 1 << 9));
    // The floor is 0.01 thick around y -1, so its top lies 0.005 higher, at -0.995.
    EXPECT_NEAR(hit.point.y, -0.995f, 1e-4f);
    EXPECT_THAT(hit.normal, NearVector(Vector3{0, 1, 0}));
    // The ray at x 6.5 passes just outside the edge at x 6.
    EXPECT_FALSE(Physics::Raycast(Ray({6.5f, 10, 0}, {0, -1, 0}), hit, Physics::Infinity, 1 << 9));
    // The turned slab's corner points at the ray: hit at its corner distance, sqrt 2 in front of its centre.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, Physics::Infinity, 1));
    EXPECT_NEAR(hit.distance, 20.0f - std::sqrt(2.0f), 1e-3f);
    const Engine::Bounds bounds = Engine::GameObject::Find("Slab")->GetComponent<Engine::BoxCollider>()->GetBounds();
    // The bounds stay aligned with the world axes, so they must hold the turned slab's corners:
    // half its diagonal, about 1.414, instead of the half size 1.
    EXPECT_NEAR(bounds.extents.x, std::sqrt(2.0f), 1e-4f);
}

// Notes the clicks and enters it gets.
class Tapped final : public Engine::Component, public Engine::IPointerClick, public Engine::IPointerDown {
public:
    // Stores the point where the press hit the object, taken from the raycast of the press. The
    // journal is used without a check, so it has to be set before the first click arrives.
    void OnPointerClick(Engine::PointerEventData& data) override
    {
        journal->push_back(std::string(GetGameObject().Name()) + ".click");
        where = data.pointerPressRaycast.worldPosition;
    }
    // Takes the press without noting it, so the journal holds clicks only.
    void OnPointerDown(Engine::PointerEventData&) override {}
    // Borrowed from the test, which sets it through the registration callback and owns the list.
    Journal* journal = nullptr;
    Vector3 where;
};

TEST_F(RaycastTest, TheWorldRaycasterFeedsPointerEventsAfterTheUi)
{
    // The type has to be registered before LoadWorld, since the scene text names it. The callback
    // gives each Tapped built from the scene the test's journal.
    runtime->Types().Register<Tapped>("Tapped",
                                      [this](Tapped& t, const Engine::ComponentSettings&) { t.journal = &journal; });
    // The camera sees layers 0 and 9, but the raycaster's event mask holds only 9. So Chest can be
    // clicked while Rock, which is visible and has the same component, cannot.
    LoadWorld(R"([{"name": "Events", "components": ["EventSystem", "InputModule"]},
        {"name": "Eye", "components": [{"type": "Camera", "settings": {"fieldOfView": 90, "cullingMask": [0, 9]}},
            {"type": "WorldRaycaster", "settings": {"eventMask": [9]}}]},
        {"name": "Chest", "layer": 9, "position": [0, 0, 10], "components": [
            {"type": "BoxCollider", "settings": {"size": [2, 2, 2]}}, "Tapped"]},
        {"name": "Rock", "position": [8, 0, 10], "components": ["BoxCollider", "Tapped"]},
        {"name": "Ui", "components": ["Canvas", "CanvasRaycaster"], "children": [
            {"name": "Button", "components": [{"type": "RectTransform", "settings": {"anchorMin": [0, 0],
                "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [100, 100]}}, "Image", "Tapped"]}]}])");
    Frame();
    const auto hits = Engine::EventSystem::Current()->RaycastAll({500, 250});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->Name(), "Chest");
    // The front face of Chest is at z 9 and the near plane 0.3 in front of the eye, so the
    // distance is 8.7 and not 9.
    EXPECT_NEAR(hits[0].distance, 9.0f - 0.3f, 1e-3f) << "from the near plane";
    EXPECT_EQ(hits[0].camera, Get<Engine::Camera>("Eye"));

    // The tap gets two frames to be worked through before the next one is queued, which keeps the
    // clicks apart and their order certain.
    Engine::Input::Queue().Tap(0, {500, 250});
    Frame();
    Frame();
    // Layer 0 is outside the event mask; the UI in the corner takes its taps first.
    Engine::Input::Queue().Tap(0, {700, 250});
    Frame();
    Frame();
    // The button covers 100 by 100 pixels from the corner, so (50, 50) is in its middle.
    Engine::Input::Queue().Tap(0, {50, 50});
    Frame();
    Frame();
    // Rock leaves no entry at all, so its tap was dropped and not handed to some other object.
    EXPECT_THAT(TakeJournal(), testing::ElementsAre("Chest.click", "Button.click"));
    // The middle of the screen looks straight along +z and meets the front of Chest at z 9.
    EXPECT_THAT(Get<Tapped>("Chest")->where, NearVector(Vector3{0, 0, 9}));
}

TEST_F(RaycastTest, AClickTriggerStreamsTheClicksOnAWorldObject)
{
    LoadWorld(R"([{"name": "Events", "components": ["EventSystem", "InputModule"]},
        {"name": "Eye", "components": [{"type": "Camera", "settings": {"fieldOfView": 90, "cullingMask": [0, 9]}},
            {"type": "WorldRaycaster", "settings": {"eventMask": [9]}}]},
        {"name": "Hero", "layer": 9, "position": [0, 0, 10], "components": [
            {"type": "BoxCollider", "settings": {"size": [2, 2, 2]}}]}])");
    // Hero has no click handler of its own in the scene text; the trigger added here receives the
    // event and turns it into a stream.
    auto* trigger = Engine::GameObject::Find("Hero")->AddComponent<Engine::ObservablePointerClickTrigger>();
    std::vector<Vector3> clicks;
    bool ended = false;
    // The handle is kept in a local so that the subscription lasts through the test. The null
    // argument leaves errors unhandled, and the last callback runs when the stream completes.
    auto subscription = trigger->OnPointerClickAsObservable().Subscribe(
        [&](const Engine::PointerEventData& data) { clicks.push_back(data.pointerPressRaycast.worldPosition); },
        nullptr, [&] { ended = true; });
    Frame();
    Engine::Input::Queue().Tap(0, {500, 250});
    Frame();
    Frame();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_THAT(clicks[0], NearVector(Vector3{0, 0, 9}));
    // Destroying the object completes the stream, so subscribers learn that no more clicks will
    // come.
    Engine::Object::DestroyImmediate(Engine::GameObject::Find("Hero"));
    EXPECT_TRUE(ended);
}

TEST_F(RaycastTest, CubePrimitivesCarryTheirCollider)
{
    Engine::GameObject& cube = Engine::Primitives::Create(Engine::PrimitiveType::Cube);
    cube.GetTransform().SetPosition({0, 0, 3});
    // The cube gets a collider without any scene text, and it can be hit at its new position
    // straight after the move, before a frame has run.
    EXPECT_EQ(Names(Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}))), "Cube");
    // Only the absence of a box is checked for the sphere: a box would also catch rays that pass
    // its corners.
    EXPECT_EQ(Engine::Primitives::Create(Engine::PrimitiveType::Sphere).GetComponent<Engine::BoxCollider>(), nullptr);
}

} // namespace
} // namespace TestSupport

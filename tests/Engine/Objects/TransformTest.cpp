/*
 * Checks how local poses combine into world poses, and how reparenting, sibling moves and path
 * searches treat the hierarchy. The parameterised cases give a parent and a child their local
 * values through Apply, compare the child's world pose, then map it back to the local one. The
 * remaining tests build small trees by hand, and Names reads the child order back as text. Vectors
 * and rotations are compared through tolerant matchers, because composing poses rounds.
 */
#include <gmock/gmock.h>

#include "Support/EngineTestSupport.h"
#include "Support/MathMatchers.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"

namespace TestSupport {
namespace {

using Engine::Quaternion;
using Engine::Vector3;
using ::testing::ElementsAre;

using TransformTest = RuntimeTest;

// Local values, with angles in degrees. The scale defaults to 1 since a zero scale would flatten
// everything below it.
struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale{1, 1, 1};
};

// There is no expected rotation here: the test derives it from the two sets of angles.
struct WorldCase {
    const char* name;
    Pose parent;
    Pose child;
    Vector3 expectedPosition;
    Vector3 expectedScale;
};

class WorldPoseTest : public RuntimeTest, public ::testing::WithParamInterface<WorldCase> {};

// Sets local values only. On a root they are the world pose too, which the reparenting test relies
// on.
void Apply(Engine::Transform& transform, const Pose& pose)
{
    transform.SetLocalPosition(pose.position);
    transform.SetLocalEulerAngles(pose.euler);
    transform.SetLocalScale(pose.scale);
}

TEST_P(WorldPoseTest, ComposesTheParentChain)
{
    const WorldCase& c = GetParam();
    Engine::Transform& parent = Engine::GameObject::Create("P")->GetTransform();
    Engine::Transform& child = Engine::GameObject::Create("C", parent)->GetTransform();
    Apply(parent, c.parent);
    Apply(child, c.child);

    EXPECT_THAT(child.Position(), NearVector(c.expectedPosition));
    EXPECT_THAT(child.LossyScale(), NearVector(c.expectedScale));
    // The parent's rotation stands on the left, so the child's own turn is applied first and the
    // parent's after it.
    EXPECT_THAT(child.Rotation(), SameRotation(Quaternion::Euler(c.parent.euler) * Quaternion::Euler(c.child.euler)));
    // Undoing the parent's move, turn and scale must lead back to the child's local position.
    EXPECT_THAT(parent.InverseTransformPoint(child.Position()), NearVector(c.child.position));

    // Setting the world values back gives the same local ones.
    const Vector3 world = child.Position();
    // Moving away first makes the second call do real work; setting the position it already has
    // would prove nothing.
    child.SetPosition({0, 0, 0});
    child.SetPosition(world);
    EXPECT_THAT(child.LocalPosition(), NearVector(c.child.position));
}

// In the last case the child's (0, 0, 1) is doubled to (0, 0, 2), the yaw of 90 degrees carries +z
// to +x and gives (2, 0, 0), and the parent's position makes it (12, 0, 0). In the scaled case
// each axis is multiplied on its own: a child scale of 0.5 under a parent scale of 2 gives 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldPoseTest,
    ::testing::Values(
        WorldCase{"Moved", {{1, 2, 3}, {}, {1, 1, 1}}, {{1, 0, 0}, {}, {1, 1, 1}}, {2, 2, 3}, {1, 1, 1}},
        // A yaw of 90 degrees carries local +x to world -z.
        WorldCase{"Turned", {{0, 0, 0}, {0, 90, 0}, {1, 1, 1}}, {{1, 0, 0}, {}, {1, 1, 1}}, {0, 0, -1}, {1, 1, 1}},
        WorldCase{"Scaled", {{0, 0, 0}, {}, {2, 3, 4}}, {{1, 1, 1}, {}, {0.5f, 1, 1}}, {2, 3, 4}, {1, 3, 4}},
        WorldCase{"MovedTurnedAndScaled",
                  {{10, 0, 0}, {0, 90, 0}, {2, 2, 2}},
                  {{0, 0, 1}, {0, 90, 0}, {1, 1, 1}},
                  {12, 0, 0},
                  {2, 2, 2}}),
    NamedCase{});

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOneAsAsked)
{
    Engine::Transform& parent = Engine::GameObject::Create("P")->GetTransform();
    // The scale is the same on all axes, so a turned child can keep its exact world scale. Uneven
    // scales combined with a turn would skew it.
    Apply(parent, {{5, 0, 0}, {0, 90, 0}, {2, 2, 2}});
    Engine::Transform& kept = Engine::GameObject::Create("Kept")->GetTransform();
    Engine::Transform& moved = Engine::GameObject::Create("Moved")->GetTransform();
    Apply(kept, {{1, 2, 3}, {0, 45, 0}, {1, 1, 1}});
    Apply(moved, {{1, 2, 3}, {0, 45, 0}, {1, 1, 1}});

    // Keeping the world pose rewrites the local one. The offset from the parent is (-4, 2, 3);
    // turned back by 90 degrees and halved it becomes the local position (-1.5, 1, -2).
    kept.SetParent(&parent, true);
    moved.SetParent(&parent, false);

    EXPECT_THAT(kept.Position(), NearVector(Vector3{1, 2, 3}));
    EXPECT_THAT(kept.Rotation(), SameRotation(Quaternion::Euler(0, 45, 0)));
    EXPECT_THAT(kept.LossyScale(), NearVector(Vector3{1, 1, 1}));
    EXPECT_THAT(moved.LocalPosition(), NearVector(Vector3{1, 2, 3}));
    // The local (1, 2, 3) is doubled to (2, 4, 6), turned to (6, 4, -2) and moved by 5, so the
    // object jumps to (11, 4, -2).
    EXPECT_THAT(moved.Position(), NearVector(parent.TransformPoint({1, 2, 3})));

    // A null parent makes the object a root again. Without the second argument the world pose is
    // kept.
    kept.SetParent(nullptr);
    EXPECT_THAT(kept.Position(), NearVector(Vector3{1, 2, 3}));
    EXPECT_EQ(kept.Parent(), nullptr);
}

// Lists the direct children in sibling order, so one comparison covers both order and count.
std::vector<std::string> Names(const Engine::Transform& parent)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) names.emplace_back(parent.GetChild(i)->Name());
    return names;
}

TEST_F(TransformTest, SiblingOrderCanBeChangedForChildrenAndRoots)
{
    Engine::Transform& parent = Engine::GameObject::Create("P")->GetTransform();
    Engine::Transform& a = Engine::GameObject::Create("a", parent)->GetTransform();
    Engine::GameObject::Create("b", parent);
    Engine::Transform& c = Engine::GameObject::Create("c", parent)->GetTransform();

    c.SetAsFirstSibling();
    EXPECT_THAT(Names(parent), ElementsAre("c", "a", "b"));
    a.SetAsLastSibling();
    EXPECT_THAT(Names(parent), ElementsAre("c", "b", "a"));
    // The index counts after the move: c leaves position 0, b slides to the front, and c lands at
    // 1.
    c.SetSiblingIndex(1);
    EXPECT_THAT(Names(parent), ElementsAre("b", "c", "a"));
    EXPECT_EQ(a.GetSiblingIndex(), 2u);
    // Three children have indices 0 to 2, so 3 is the first one out of range and throws instead of
    // returning null.
    EXPECT_THROW(parent.GetChild(3), std::out_of_range);

    Engine::GameObject* second = Engine::GameObject::Create("Second");
    // Roots have no parent to hold their order; it shows in the scene's root list, where P,
    // created earlier, stood before this object.
    second->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(runtime->Scenes().ActiveScene()->GetRootGameObjects().front(), second);
}

TEST_F(TransformTest, FindFollowsAPathThroughInactiveChildren)
{
    Engine::Transform& root = Engine::GameObject::Create("Root")->GetTransform();
    Engine::GameObject* panel = Engine::GameObject::Create("Panel", root);
    Engine::GameObject* button = Engine::GameObject::Create("Button", panel->GetTransform());
    panel->SetActive(false);

    // Unlike GameObject::Find, this search starts at a transform and also returns objects below a
    // parent that is switched off.
    EXPECT_EQ(root.Find("Panel/Button"), &button->GetTransform());
    EXPECT_EQ(root.Find("Panel"), &panel->GetTransform());
    // A single name is looked up among direct children only; the deeper Button needs its full
    // path.
    EXPECT_EQ(root.Find("Button"), nullptr);
    EXPECT_EQ(root.Find("Panel/Missing"), nullptr);
    EXPECT_TRUE(button->GetTransform().IsChildOf(root));
    EXPECT_EQ(&button->GetTransform().Root(), &root);
}

TEST_F(TransformTest, AnObjectCannotBecomeItsOwnDescendant)
{
    TestSupport::LogCapture log;
    Engine::Transform& root = Engine::GameObject::Create("Root")->GetTransform();
    Engine::Transform& child = Engine::GameObject::Create("Child", root)->GetTransform();
    // Either call would close a loop in the parent chain, and walks up to the root would never
    // end. Each is refused with one error, and the tree stays as it was.
    root.SetParent(&child);
    root.SetParent(&root);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &root);
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 2u);
}

} // namespace
} // namespace TestSupport

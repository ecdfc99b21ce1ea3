/*
 * Tests the helpers that describe, scale, clear, aim and search transforms. Small trees are built
 * by nesting calls that create a named object under an optional parent, so each test shows its own
 * hierarchy. Creation order matters in several of them, because children are numbered and searched
 * in that order. Clearing children is tried both in and out of play mode, as the moment they
 * vanish differs.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Support/MathMatchers.h"
#include "Game/Extensions/TransformExtension.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Game::TransformExtension;
using TestSupport::NearVector;

class TransformExtensionTest : public TestSupport::RuntimeTest {
protected:
    Transform& Make(const std::string& name, Transform* parent = nullptr)
    {
        return (parent ? GameObject::Create(name, *parent) : GameObject::Create(name))->GetTransform();
    }

    std::vector<std::string> ChildNames(const Transform& parent) const
    {
        std::vector<std::string> names;
        // Names are copied into strings in child order, so the result can be compared with a plain
        // list.
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) names.emplace_back(parent.GetChild(i)->Name());
        return names;
    }
};

TEST_F(TransformExtensionTest, HierarchyStringIsObjectFirstOrRootFirst)
{
    // The innermost call runs first, so the root exists before its descendants.
    Transform& child = Make("child", &Make("parent", &Make("root")));
    EXPECT_EQ(TransformExtension::GetHierarchyString(child, true), "child/parent/root");
    EXPECT_EQ(TransformExtension::GetHierarchyString(child, false), "root/parent/child");
    EXPECT_EQ(TransformExtension::GetHierarchyString(Make("alone"), false), "alone");
}

TEST_F(TransformExtensionTest, RootFirstTextCutsNamesHoldingASlashToo)
{
    Transform& child = Make("a/b", &Make("root"));
    EXPECT_EQ(TransformExtension::GetHierarchyString(child, true), "a/b/root");
    // Root-first text is the object-first text cut at slashes and reversed, so a/b/root gives
    // root/b/a and the name a/b is split as well.
    EXPECT_EQ(TransformExtension::GetHierarchyString(child, false), "root/b/a");
}

TEST_F(TransformExtensionTest, HierarchyStringStopsAfterAHundredAncestors)
{
    Transform* at = &Make("n0");
    // Each round hangs the new object under the last one, leaving the deepest of 151 objects.
    for (int i = 1; i <= 150; ++i) at = &Make("n" + std::to_string(i), at);
    const std::string text = TransformExtension::GetHierarchyString(*at, true);
    // The text holds the object itself and 100 ancestors, n150 down to n50: 101 names joined by
    // 100 slashes.
    EXPECT_EQ(std::count(text.begin(), text.end(), '/'), 100);
    EXPECT_TRUE(text.starts_with("n150/n149/")) << text;
    EXPECT_TRUE(text.ends_with("/n51/n50")) << text;
}

TEST_F(TransformExtensionTest, SetLocalScaleReplacesOnlyTheGivenAxes)
{
    struct Case {
        std::optional<float> x, y, z;
        Vector3 expected;
    };
    // An absent value keeps the axis, whereas 0 is a real value and replaces it, as the third row
    // shows.
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, {2, 3, 4}},
        {5.0f, std::nullopt, std::nullopt, {5, 3, 4}},
        {std::nullopt, 0.0f, 6.0f, {2, 0, 6}},
        {-1.0f, -1.0f, -1.0f, {-1, -1, -1}},
    };
    Transform& transform = Make("scaled");
    for (const Case& c : cases) {
        // The scale is restored each round, so the kept axes are known.
        transform.SetLocalScale({2, 3, 4});
        TransformExtension::SetLocalScale(transform, c.x, c.y, c.z);
        EXPECT_EQ(transform.LocalScale(), c.expected);
    }
    TransformExtension::SetLocalScaleAll(transform, 0.5f);
    EXPECT_EQ(transform.LocalScale(), (Vector3{0.5f, 0.5f, 0.5f}));
}

TEST_F(TransformExtensionTest, DestroyChildsTakesTheChildrenFromTheIndexOn)
{
    struct Case {
        bool playMode;
        std::size_t from;
        std::vector<std::string> left;
    };
    // The index is the number of children to keep. With five children, index 7 lies past the end
    // and removes none.
    const Case cases[] = {
        {false, 2, {"c0", "c1"}},
        {false, 0, {}},
        {false, 7, {"c0", "c1", "c2", "c3", "c4"}},
        {true, 3, {"c0", "c1", "c2"}},
    };
    for (const Case& c : cases) {
        Engine::RuntimeSettings settings;
        settings.playMode = c.playMode;
        MakeRuntime(settings);
        Transform& parent = Make("parent");
        for (int i = 0; i < 5; ++i) Make("c" + std::to_string(i), &parent);

        TransformExtension::DestroyChilds(parent, c.from);
        if (c.playMode) {
            // The children must still be attached here, so code running in the same frame sees the
            // old count.
            EXPECT_EQ(parent.ChildCount(), 5u) << "deferred to the end of the frame";
            Frame();
        }
        EXPECT_EQ(ChildNames(parent), c.left) << c.from;
    }
}

TEST_F(TransformExtensionTest, CalcRotationLooksFromOneTransformToTheOther)
{
    Transform& from = Make("from");
    from.SetPosition({1, 2, 3});
    from.SetEulerAngles({0, 45, 0});
    Transform& to = Make("to");
    // The target lies 10 behind along z with the same x and y, so the direction is exactly (0, 0,
    // -1).
    to.SetPosition({1, 2, -7});
    Engine::Quaternion fromWorldRot, toWorldRot;
    TransformExtension::CalcRotation(from, to, fromWorldRot, toWorldRot);
    // The first result is the object's present rotation, 45 degrees about y; the second depends on
    // the positions and must not pick up that turn.
    EXPECT_EQ(fromWorldRot, from.Rotation());
    EXPECT_THAT((toWorldRot * Vector3{0, 0, 1}), NearVector(Vector3{0, 0, -1}));
}

TEST_F(TransformExtensionTest, FindDeepChildPrefersADirectChildThenSearchesDepthFirst)
{
    Transform& root = Make("root");
    Transform& a = Make("a", &root);
    // Lies under the first branch, so a depth-first search meets it before the one under c.
    Transform& deepTarget = Make("target", &Make("b", &a));
    Transform& laterTarget = Make("target", &Make("c", &root));
    Transform& direct = Make("direct", &root);
    // This namesake sits deeper but in the first branch, so a purely depth-first search would find
    // it before the root's own child.
    Make("direct", &a);

    EXPECT_EQ(TransformExtension::FindDeepChild(root, "direct"), &direct);
    EXPECT_EQ(TransformExtension::FindDeepChild(root, "target"), &deepTarget);
    // A path with a slash picks the branch, which reaches the target the plain name does not.
    EXPECT_EQ(TransformExtension::FindDeepChild(root, "c/target"), &laterTarget);
    // No match gives null, not an exception.
    EXPECT_EQ(TransformExtension::FindDeepChild(root, "missing"), nullptr);
}

} // namespace
} // namespace TestSupport

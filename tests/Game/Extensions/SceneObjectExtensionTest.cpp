/*
 * Exercises destroying scene objects, telling destroyed references from empty ones, describing
 * hierarchies, and setting layers on a whole subtree. The fixture builds a three-level chain with
 * a probe component on each object and returns the lowest one; the rest are reached through its
 * parents. Tests hold references across destruction, because the helpers are asked about objects
 * that are already gone. The layer tests add an inactive parent and an unrelated object to show
 * how far a change reaches.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

#include "Game/Extensions/ComponentExtension.h"
#include "Game/Extensions/ObjectExtension.h"
#include "Game/Extensions/SceneObjectExtension.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {

// Kept out of the unnamed namespace because a test below expects the type name to read
// TestSupport.SceneProbe.
struct SceneProbe : Engine::Component {};

namespace {

using Engine::GameObject;
using Engine::Ref;
using Game::ComponentExtension;
using Game::ObjectExtension;
using Game::SceneObjectExtension;

class SceneObjectExtensionTest : public TestSupport::RuntimeTest {
protected:
    // Root / Parent / Child, each with a probe.
    GameObject& MakeChain()
    {
        GameObject* root = GameObject::Create("Root");
        GameObject* parent = GameObject::Create("Parent", root->GetTransform());
        GameObject* child = GameObject::Create("Child", parent->GetTransform());
        // A range-for over a braced list visits the three objects in turn.
        for (GameObject* each : {root, parent, child}) each->AddComponent<SceneProbe>();
        return *child;
    }
};

TEST_F(SceneObjectExtensionTest, DestructionWaitsForTheFrameEndOnlyInPlayMode)
{
    for (bool playMode : {true, false}) {
        Engine::RuntimeSettings settings;
        settings.playMode = playMode;
        // The mode belongs to the runtime, so a fresh one is made before the objects are.
        MakeRuntime(settings);
        GameObject& child = MakeChain();
        // The references are taken while everything is alive, since the raw pointers cannot be
        // used after destruction.
        Ref<SceneProbe> probe(child.GetComponent<SceneProbe>());
        Ref<GameObject> parent(&child.GetTransform().Parent()->GetGameObject());
        Ref<GameObject> childObject(&child);

        ComponentExtension::DestroySceneObject(probe);
        // Destroying through the probe takes its whole object, not just the component. Outside
        // play mode this has happened when the call returns; in play mode both still exist.
        EXPECT_EQ(SceneObjectExtension::IsDestroyed(childObject), !playMode) << playMode;
        EXPECT_EQ(ComponentExtension::IsDestroyed(probe), !playMode) << playMode;
        // Outside play mode the child is gone by now, and destroying its parent must still work.
        SceneObjectExtension::DestroySceneObject(parent);
        EXPECT_EQ(ObjectExtension::IsDestroyed(parent), !playMode) << playMode;

        // Finishing a frame carries out the deferred destruction, after which both modes look the
        // same.
        if (playMode) Frame();
        EXPECT_TRUE(SceneObjectExtension::IsDestroyed(childObject));
        EXPECT_TRUE(ComponentExtension::IsDestroyed(probe));
        EXPECT_TRUE(ObjectExtension::IsDestroyed(parent));
    }
}

TEST_F(SceneObjectExtensionTest, NoObjectIsNotADestroyedOne)
{
    // A reference that was never set holds nothing, and nothing was destroyed, so the answer is
    // false.
    EXPECT_FALSE(ObjectExtension::IsDestroyed(Ref<Engine::Object>()));
    EXPECT_FALSE(ComponentExtension::IsDestroyed(Ref<SceneProbe>()));
    EXPECT_FALSE(SceneObjectExtension::IsDestroyed(nullptr));
    EXPECT_FALSE(SceneObjectExtension::IsDestroyed(&MakeChain()));
}

TEST_F(SceneObjectExtensionTest, HierarchyStringsNameTheObjectOrWhyThereIsNone)
{
    GameObject& child = MakeChain();
    Ref<SceneProbe> probe(child.GetComponent<SceneProbe>());
    EXPECT_EQ(ComponentExtension::GetHierarchyString(probe), "Child/Parent/Root");
    EXPECT_EQ(SceneObjectExtension::GetHierarchyString(&child), "Child/Parent/Root");
    // The flag false turns the order round to start at the root.
    EXPECT_EQ(SceneObjectExtension::GetHierarchyString(&child, false), "Root/Parent/Child");
    EXPECT_EQ(ComponentExtension::GetHierarchyString(Ref<SceneProbe>()), "Fail, component is null");
    EXPECT_EQ(SceneObjectExtension::GetHierarchyString(nullptr), "Fail, gameObject is null");

    // After the next line the child can no longer be used directly, so both descriptions below go
    // through references.
    Ref<GameObject> object(&child);
    Engine::Object::DestroyImmediate(object);
    EXPECT_EQ(ComponentExtension::GetHierarchyString(probe),
              "Fail, component is destroyed (type='TestSupport.SceneProbe')");
    // The destroyed and the null case give different texts, so a log reader can tell them apart.
    EXPECT_EQ(SceneObjectExtension::GetHierarchyString(object), "Fail, gameObject is destroyed");
}

TEST_F(SceneObjectExtensionTest, GetOrAddComponentAddsOnlyWhenMissing)
{
    GameObject* object = GameObject::Create("Object");
    SceneProbe* added = SceneObjectExtension::GetOrAddComponent<SceneProbe>(*object);
    ASSERT_NE(added, nullptr);
    // The second call must return the same component, and the count of one shows no duplicate was
    // added.
    EXPECT_EQ(SceneObjectExtension::GetOrAddComponent<SceneProbe>(*object), added);
    EXPECT_EQ(object->ComponentCount(), 1u);
}

class SetLayerOnAllTest : public SceneObjectExtensionTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, before any objects are created.
        SceneObjectExtensionTest::SetUp();
        child = &MakeChain();
        parent = &child->GetTransform().Parent()->GetGameObject();
        // With the parent switched off, a walk that skipped inactive objects would miss this
        // branch.
        parent->SetActive(false);
        // Layer 3 differs from the parent's 0, so a mixed-up record of former layers would show.
        child->SetLayer(3);
        outside = GameObject::Create("Outside");
    }

    int LayerOf(const GameObject* object) const { return object->Layer(); }

    GameObject* child = nullptr;
    GameObject* parent = nullptr;
    GameObject* outside = nullptr;
};

TEST_F(SetLayerOnAllTest, ReachesInactiveDescendantsAndRecordsFormerLayers)
{
    SceneObjectExtension::LayerMap former;
    SceneObjectExtension::SetLayerOnAll(*parent, 5, &former);
    EXPECT_EQ(LayerOf(parent), 5);
    EXPECT_EQ(LayerOf(child), 5);
    EXPECT_EQ(LayerOf(outside), 0);
    // The record holds the start object and its descendant only; the root above them is not in it.
    EXPECT_EQ(former, (SceneObjectExtension::LayerMap{{parent, 0}, {child, 3}}));

    // The record is optional.
    SceneObjectExtension::SetLayerOnAll(*outside, 7);
    EXPECT_EQ(LayerOf(outside), 7);
}

TEST_F(SetLayerOnAllTest, RefusesBeforeChangingAnything)
{
    // The child already has an entry, which would be overwritten. The call starts at the parent,
    // so the conflict must be found before the parent's layer is set.
    SceneObjectExtension::LayerMap former{{child, 9}};
    EXPECT_THROW(SceneObjectExtension::SetLayerOnAll(*parent, 5, &former), std::invalid_argument);
    // Layer 32 is out of range and is refused in the same way, with layers left as they were.
    EXPECT_THROW(SceneObjectExtension::SetLayerOnAll(*parent, 32), std::invalid_argument);
    EXPECT_EQ(LayerOf(parent), 0);
    EXPECT_EQ(LayerOf(child), 3);
    // The entry still reads 9, not the child's real layer 3.
    EXPECT_EQ(former, (SceneObjectExtension::LayerMap{{child, 9}}));
}

} // namespace
} // namespace TestSupport

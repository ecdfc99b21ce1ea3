/*
 * Checks that cloning copies a whole object tree, with its poses, flags and component fields,
 * before any component of the copy wakes. Each test builds the same small tree through MakeTree
 * and clones it. Probe notes what it saw at Awake, which is how the tests tell that values and
 * references were in place in time. References into the tree must lead to the copy's own parts,
 * while those leading out of it stay as they are. A clone that is refused must leave neither
 * children nor roots behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/SceneManager.h"
#include "Support/CloneProbe.h"
#include "Support/EngineTestSupport.h"
#include "Support/MathMatchers.h"

using Engine::GameObject;
using Engine::ObjectCloner;
using TestSupport::Probe;

namespace {

class ObjectClonerTest : public TestSupport::RuntimeTest {
protected:
    // root (layer 5, posed) with a Probe pointing at its child "Hidden" (inactive, with a disabled Probe
    // pointing outside the tree) and a second child "Last".
    GameObject& MakeTree()
    {
        // Each call makes a new object here, so the field belongs to the latest tree. A call adds
        // two roots to the scene, "Outside" and "Root", so root counts have to be taken after it.
        outside = GameObject::Create("Outside");
        GameObject& root = *GameObject::Create("Root");
        root.SetLayer(5);
        root.GetTransform().SetLocalPosition({1, 2, 3});
        root.GetTransform().SetLocalEulerAngles({0, 90, 0});
        root.GetTransform().SetLocalScale({2, 2, 2});
        GameObject& hidden = *GameObject::Create("Hidden", root.GetTransform());
        hidden.GetTransform().SetLocalPosition({0, 1, 0});
        // Done before the inner Probe is added, which therefore does not wake.
        hidden.SetActive(false);
        GameObject::Create("Last", root.GetTransform());
        auto* top = root.AddComponent<Probe>();
        // The root is active, so this Probe woke inside AddComponent, before it had its value and
        // target. The copy can see them at Awake just because the cloner fills it in first.
        top->value = 7;
        top->target = &hidden;
        auto* inner = hidden.AddComponent<Probe>();
        inner->value = 8;
        inner->target = outside;
        inner->SetEnabled(false);
        return root;
    }

    GameObject* outside = nullptr;
};

TEST_F(ObjectClonerTest, CopiesTheTreeWithItsSettingsBeforeItWakes)
{
    GameObject& original = MakeTree();
    GameObject& parent = *GameObject::Create("Parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});

    // Cloning a component clones its whole object and returns the matching component of the copy.
    const Probe& copy = ObjectCloner::Clone(*original.GetComponent<Probe>(), &parent.GetTransform());
    GameObject& root = copy.GetGameObject();

    EXPECT_EQ(root.Name(), "Root");
    EXPECT_EQ(root.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(root.Layer(), 5);
    // The local position stays (1, 2, 3) although the new parent stands at x = 10, so the copy's
    // place in the world differs from the original's.
    EXPECT_EQ(root.GetTransform().LocalPosition(), original.GetTransform().LocalPosition());
    EXPECT_THAT(root.GetTransform().LocalRotation(),
                TestSupport::SameRotation(original.GetTransform().LocalRotation()));
    EXPECT_EQ(root.GetTransform().LocalScale(), original.GetTransform().LocalScale());
    // Stops the test here if a child is missing, since both are dereferenced below.
    ASSERT_EQ(root.GetTransform().ChildCount(), 2u);
    GameObject& hidden = root.GetTransform().GetChild(0)->GetGameObject();
    EXPECT_EQ(hidden.Name(), "Hidden");
    EXPECT_FALSE(hidden.ActiveSelf());
    EXPECT_EQ(hidden.GetTransform().LocalPosition(), Engine::Vector3(0, 1, 0));
    EXPECT_EQ(root.GetTransform().GetChild(1)->GetGameObject().Name(), "Last");

    // Settings and remapped references were in place at Awake: inside the tree the copy's own child,
    // outside it the same object.
    EXPECT_EQ(copy.awakes, 1);
    EXPECT_EQ(copy.valueAtAwake, 7);
    EXPECT_EQ(copy.targetAtAwake, &hidden);
    const Probe* inner = hidden.GetComponent<Probe>();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->value, 8);
    EXPECT_EQ(inner->target.Get(), outside);
    EXPECT_FALSE(inner->Enabled());
    EXPECT_EQ(inner->awakes, 0); // under an inactive object
    // The original is untouched.
    EXPECT_EQ(original.GetComponent<Probe>()->target.Get(), &original.GetTransform().GetChild(0)->GetGameObject());
}

TEST_F(ObjectClonerTest, AnInactiveOriginalGivesAnInactiveCopyAtTheRoots)
{
    GameObject& original = MakeTree();
    original.SetActive(false);
    // Counted after MakeTree, whose own roots would otherwise spoil the comparison.
    const std::size_t roots = runtime->Scenes().ActiveScene()->RootCount();

    GameObject& copy = ObjectCloner::Clone(original);

    EXPECT_EQ(copy.GetTransform().Parent(), nullptr);
    EXPECT_EQ(runtime->Scenes().ActiveScene()->RootCount(), roots + 1);
    EXPECT_FALSE(copy.ActiveSelf());
    // The original's Probe woke before it was deactivated, yet the copy's count starts at zero and
    // goes to one when the copy is activated.
    EXPECT_EQ(copy.GetComponent<Probe>()->awakes, 0);
    copy.SetActive(true);
    EXPECT_EQ(copy.GetComponent<Probe>()->awakes, 1);
}

TEST_F(ObjectClonerTest, ATypeWithoutItsOwnCopyIsRefusedAndNothingIsLeft)
{
    GameObject& parent = *GameObject::Create("Parent");
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*add)(GameObject&);
        const char* type;
    };
    // The second type gets a copy from its base alone. Using that would make an object of the base
    // type, so it is refused under its own name.
    const Case cases[] = {
        {"no copy", [](GameObject& o) { o.AddComponent<TestSupport::Uncopyable>(); }, "TestSupport::Uncopyable"},
        {"base copy only", [](GameObject& o) { o.AddComponent<TestSupport::DerivedProbe>(); },
         "TestSupport::DerivedProbe"},
    };
    for (const Case& c : cases) {
        GameObject& original = MakeTree();
        // The component goes on the last child, so the refusal concerns a part that comes after
        // the root and "Hidden".
        c.add(original.GetTransform().GetChild(1)->GetGameObject());
        const std::size_t roots = runtime->Scenes().ActiveScene()->RootCount();
        try {
            ObjectCloner::Clone(original, &parent.GetTransform());
            ADD_FAILURE() << c.name << ": cloned";
        } catch (const Engine::CloneError& error) {
            EXPECT_EQ(std::string(error.what()),
                      std::string("Cannot clone 'Last': its component of type '") + c.type + "' cannot be copied")
                << c.name;
        }
        // A partly made copy could stay under the parent or at the roots, so both counts are
        // checked.
        EXPECT_EQ(parent.GetTransform().ChildCount(), 0u) << c.name;
        EXPECT_EQ(runtime->Scenes().ActiveScene()->RootCount(), roots) << c.name;
    }
}

TEST_F(ObjectClonerTest, ACopyUnderTheOriginalItselfDoesNotCopyItself)
{
    GameObject& original = MakeTree();
    // The copy becomes a child of "Last", which is itself being copied. A walk that read the
    // children after attaching the copy would find the copy among them and never end properly;
    // here the copied tree keeps its two children.
    GameObject& copy = ObjectCloner::Clone(original, original.GetTransform().GetChild(1));
    EXPECT_EQ(copy.GetTransform().ChildCount(), 2u);
    EXPECT_EQ(original.GetTransform().GetChild(1)->ChildCount(), 1u);
}

} // namespace

/*
 * Checks when objects and components are destroyed and what remains for code that still refers to
 * them. Recorder components write their callbacks to a journal, which tests empty after setup so
 * that only later calls are compared. Destroy waits for the end of the frame in play mode and acts
 * at once in edit mode, as DestroyImmediate does. A Ref then reads null, while a shared pointer
 * taken with Lock keeps the memory.
 */
#include <gmock/gmock.h>

#include "Support/EngineTestSupport.h"
#include "Engine/Scenes/SceneManager.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using DestroyTest = RuntimeTest;

struct DestroyModeCase {
    bool playMode;
    bool aliveRightAfterDestroy;
};

class DestroyModeTest : public RuntimeTest, public ::testing::WithParamInterface<DestroyModeCase> {};

TEST_P(DestroyModeTest, DestroyIsDeferredToTheFrameEndOnlyInPlayMode)
{
    Engine::RuntimeSettings settings;
    settings.playMode = GetParam().playMode;
    MakeRuntime(settings);
    Engine::GameObject* object = Engine::GameObject::Create("A");
    const Engine::Ref<Engine::GameObject> objectRef(object);
    const Engine::Ref<Recorder> recorderRef(AddRecorder(*object, "a"));
    // Drops the callbacks that creation caused.
    TakeJournal();

    Engine::Object::Destroy(objectRef);
    EXPECT_EQ(static_cast<bool>(objectRef), GetParam().aliveRightAfterDestroy);
    EXPECT_EQ(static_cast<bool>(recorderRef), GetParam().aliveRightAfterDestroy);
    Frame(0.0f);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(runtime->Scenes().ActiveScene()->RootCount(), 0u);
    const Journal journal = TakeJournal();
    // In play mode the object still lives through the frame and may journal other callbacks first,
    // so only the last two entries are compared.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[journal.size() - 2], "a.OnDisable");
    EXPECT_EQ(journal.back(), "a.OnDestroy");
}

INSTANTIATE_TEST_SUITE_P(Modes, DestroyModeTest,
                         ::testing::Values(DestroyModeCase{true, true}, DestroyModeCase{false, false}),
                         [](const auto& info) { return info.param.playMode ? "PlayMode" : "EditMode"; });

TEST_F(DestroyTest, DestroyedHandlesReadNullAndEqualEachOther)
{
    Engine::GameObject* a = Engine::GameObject::Create("A");
    Engine::GameObject* b = Engine::GameObject::Create("B");
    const Engine::Ref<Engine::GameObject> refA(a);
    const Engine::Ref<Engine::GameObject> refB(b);
    const Engine::Ref<Engine::Component> component(AddRecorder(*a, "a"));
    EXPECT_NE(refA, refB);
    EXPECT_EQ(refA, Engine::Ref<Engine::GameObject>(a));
    EXPECT_EQ(Engine::RefCast<Recorder>(component)->Tag(), "a");

    Engine::Object::DestroyImmediate(a);
    Engine::Object::DestroyImmediate(b);
    EXPECT_TRUE(refA == nullptr);
    // The handles pointed to different objects, but both now read null and so compare equal.
    EXPECT_EQ(refA, refB);
    EXPECT_EQ(component, Engine::Ref<Engine::Component>());
    EXPECT_EQ(refA.Get(), nullptr);
    // Access through a dead handle throws instead of following a null pointer.
    EXPECT_THROW((void)refA->Name(), Engine::MissingReferenceException);
}

TEST_F(DestroyTest, AHandleDoesNotKeepTheObjectButALockKeepsItsMemory)
{
    Engine::GameObject* object = Engine::GameObject::Create("A");
    const Engine::Ref<Recorder> ref(AddRecorder(*object, "a"));
    std::shared_ptr<Recorder> held = ref.Lock();
    Engine::Object::DestroyImmediate(object);

    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Lock(), nullptr);
    ASSERT_NE(held, nullptr);
    // The lock keeps the component's own members readable, but the way back to its object throws.
    EXPECT_TRUE(held->IsDestroyed());
    EXPECT_EQ(held->Tag(), "a");
    EXPECT_THROW(held->GetGameObject(), Engine::MissingReferenceException);
}

TEST_F(DestroyTest, DestroyingAParentDisablesThenDestroysTheWholeTreeParentsFirst)
{
    Engine::GameObject* parent = Engine::GameObject::Create("P");
    Engine::GameObject* child = Engine::GameObject::Create("C", parent->GetTransform());
    Engine::GameObject* sleeping = Engine::GameObject::Create("S", parent->GetTransform());
    // Switched off before its recorder is added, so that recorder never wakes and gets neither
    // OnDisable nor OnDestroy.
    sleeping->SetActive(false);
    const Engine::Ref<Engine::GameObject> childRef(child);
    AddRecorder(*parent, "p");
    AddRecorder(*child, "c");
    AddRecorder(*sleeping, "never-awake");
    TakeJournal();

    Engine::Object::DestroyImmediate(parent);
    // The whole tree is disabled before anything in it is destroyed, so no OnDestroy runs while
    // another part is still enabled.
    EXPECT_THAT(TakeJournal(), ElementsAre("p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"));
    EXPECT_FALSE(childRef);
}

// Destroys itself (and its object) from inside its own Update, then keeps using its members.
class SelfDestroyer : public Engine::Component {
public:
    void Update() override
    {
        // Destroys the component while its Update is still running. Its memory has to last until
        // Update returns, because the next lines write to its members.
        Engine::Object::DestroyImmediate(&GetGameObject());
        ++updates;
        survivedOwnDestruction = IsDestroyed();
    }
    int updates = 0;
    bool survivedOwnDestruction = false;
};

TEST_F(DestroyTest, AComponentMayDestroyItsObjectFromItsOwnCallback)
{
    Engine::GameObject* object = Engine::GameObject::Create("A");
    const Engine::Ref<SelfDestroyer> ref(object->AddComponent<SelfDestroyer>());
    // Keeps the component's memory so that its counters can be read after the frame.
    std::shared_ptr<SelfDestroyer> held = ref.Lock();
    AddRecorder(*Engine::GameObject::Create("B"), "b");
    TakeJournal();
    Frame(0.0f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(held->updates, 1);
    EXPECT_TRUE(held->survivedOwnDestruction);
    // The destroyed component gets no LateUpdate, and the other object's callbacks run as usual.
    EXPECT_THAT(TakeJournal(), ElementsAre("b.Start", "b.Update", "b.LateUpdate"));
}

TEST_F(DestroyTest, DestroyingOneComponentKeepsItsObject)
{
    Engine::GameObject* object = Engine::GameObject::Create("A");
    Recorder* first = AddRecorder(*object, "first");
    AddRecorder(*object, "second");
    TakeJournal();
    Engine::Object::Destroy(first);
    // Destroy only marks the component, so it is still found and still gets Start, Update and
    // LateUpdate before it is disabled at the end of the frame.
    EXPECT_EQ(object->GetComponent<Recorder>(), first);
    Frame(0.0f);
    EXPECT_EQ(object->GetComponent<Recorder>()->Tag(), "second");
    EXPECT_THAT(TakeJournal(),
                ElementsAre("first.Start", "second.Start", "first.Update", "second.Update", "first.LateUpdate",
                            "second.LateUpdate", "first.OnDisable", "first.OnDestroy"));
}

TEST_F(DestroyTest, ATransformIsNotDestroyedAlone)
{
    TestSupport::LogCapture log;
    Engine::GameObject* object = Engine::GameObject::Create("A");
    // An object cannot be without its transform, so the call is refused with a logged error and
    // changes nothing.
    Engine::Object::DestroyImmediate(&object->GetTransform());
    EXPECT_FALSE(object->IsDestroyed());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "destroy the object 'A'"));
}

TEST_F(DestroyTest, OnDestroyMayDestroyMoreWhichGoesInTheSameFrame)
{
    class Chain : public Engine::Component {
    public:
        Engine::Ref<Engine::GameObject> next;
        // Runs while the frame is already carrying out destructions, so a request made here must
        // be picked up in the same pass: destroying A asks for B, and one frame removes both.
        void OnDestroy() override { Engine::Object::Destroy(next); }
    };
    Engine::GameObject* a = Engine::GameObject::Create("A");
    Engine::GameObject* b = Engine::GameObject::Create("B");
    a->AddComponent<Chain>()->next = b;
    Engine::Object::Destroy(a);
    Frame(0.0f);
    EXPECT_THAT(runtime->Scenes().ActiveScene()->GetRootGameObjects(), IsEmpty());
}

} // namespace
} // namespace TestSupport

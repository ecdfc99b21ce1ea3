/*
 * Pins the order in which the runtime calls a component's callbacks. Recorders append entries of
 * the form "tag.Callback" to one journal shared through the fixture. A test changes some state or
 * runs frames, then compares what TakeJournal hands over, and taking it empties the journal, so a
 * check sees just the entries since the one before. Some callbacks run inside the call that
 * changes the state (Awake, OnEnable, OnDisable), while Start, the updates and the end of a
 * destroyed object wait for Frame.
 */
#include <functional>
#include <stdexcept>

#include <gmock/gmock.h>

#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"

namespace TestSupport {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using LifecycleTest = RuntimeTest;

TEST_F(LifecycleTest, CallbacksComeInOrderWithStartBeforeTheFirstUpdate)
{
    // The object is active from the start, so adding the recorder runs Awake and OnEnable at once,
    // before any frame.
    Engine::GameObject* object = Engine::GameObject::Create("A");
    AddRecorder(*object, "a");
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Awake", "a.OnEnable"));

    // The first frame's fixed step comes before the component has started, so it is not given one.
    Frame(0.02f);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
    // The component has started by now, so the same 0.02 step gives it a FixedUpdate, which comes
    // ahead of Update.
    Frame(0.02f);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate"));

    // Destroy takes effect at the end of the next frame: the object still gets its Update and
    // LateUpdate there, then OnDisable before OnDestroy. The zero time step leaves FixedUpdate
    // out.
    Engine::Object::Destroy(object);
    Frame(0.0f);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(LifecycleTest, StartRunsOnceAndOnlyWhileEnabled)
{
    Engine::GameObject* object = Engine::GameObject::Create("A");
    Recorder* recorder = AddRecorder(*object, "a");
    // Awake and OnEnable have already run inside AddRecorder, so this adds OnDisable. The frame
    // below then passes without a Start, which stays owed until the component is enabled again.
    recorder->SetEnabled(false);
    Frame(0.0f);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));

    recorder->SetEnabled(true);
    Frame(0.0f);
    // Switching off and on between two frames repeats OnDisable and OnEnable but not Start, which
    // already ran in the frame before.
    recorder->SetEnabled(false);
    recorder->SetEnabled(true);
    Frame(0.0f);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable",
                                           "a.OnEnable", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, AwakeWaitsForTheObjectToBeActiveAndRunsForDisabledComponents)
{
    Engine::GameObject* object = Engine::GameObject::Create("A");
    object->SetActive(false);
    Recorder* enabled = AddRecorder(*object, "on");
    Recorder* disabled = AddRecorder(*object, "off");
    // This component was never enabled while its object was active, so switching it off makes no
    // OnDisable entry.
    disabled->SetEnabled(false);
    Frame();
    EXPECT_THAT(TakeJournal(), IsEmpty());
    // Its own flag is still on; the inactive object alone makes the answer false.
    EXPECT_FALSE(enabled->IsActiveAndEnabled());

    object->SetActive(true);
    // Components wake in the order they were added, and each finishes its Awake and OnEnable
    // before the next begins. The disabled one gets Awake alone.
    EXPECT_THAT(TakeJournal(), ElementsAre("on.Awake", "on.OnEnable", "off.Awake"));
    Frame(0.0f);
    EXPECT_THAT(TakeJournal(), ElementsAre("on.Start", "on.Update", "on.LateUpdate"));
}

// Builds: root "p" with a recorder, child "c" under it with a recorder; both active unless a case says so.
struct Hierarchy {
    Engine::GameObject* parent;
    Engine::GameObject* child;
    // A root that is kept inactive, as a place to move the child to.
    Engine::GameObject* other;
};

struct ActivationCase {
    const char* name;
    // Runs before the recorders are added, so a state set here decides whether they wake during
    // the setup. May be null.
    std::function<void(Hierarchy&)> before;
    // The step under test; its entries alone are compared with the expected ones.
    std::function<void(Hierarchy&)> action;
    Journal expected;
};

// RuntimeTest is already a test fixture, so the parameter comes in through WithParamInterface and
// not through TestWithParam, which would bring in a second Test base.
class ActivationTest : public RuntimeTest, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(ActivationTest, CascadesThroughTheHierarchy)
{
    const ActivationCase& c = GetParam();
    Hierarchy h{};
    h.parent = Engine::GameObject::Create("P");
    h.child = Engine::GameObject::Create("C", h.parent->GetTransform());
    h.other = Engine::GameObject::Create("O");
    h.other->SetActive(false);
    if (c.before) c.before(h);
    AddRecorder(*h.parent, "p");
    AddRecorder(*h.child, "c");
    Frame(0.0f);
    // Throws away the entries of the setup. With an active parent these hold the first Awake and
    // OnEnable, which is why the deactivation cases expect nothing but OnDisable.
    TakeJournal();

    c.action(h);
    EXPECT_EQ(TakeJournal(), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActivationTest,
    ::testing::Values(ActivationCase{"inactive parent blocks the child until it is activated",
                                     [](Hierarchy& h) { h.parent->SetActive(false); },
                                     [](Hierarchy& h) { h.parent->SetActive(true); },
                                     {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}},
                      ActivationCase{"deactivating the parent disables parent then child",
                                     nullptr,
                                     [](Hierarchy& h) { h.parent->SetActive(false); },
                                     {"p.OnDisable", "c.OnDisable"}},
                      ActivationCase{"a child inactive by itself stays off when the parent comes back",
                                     [](Hierarchy& h) {
                                         h.parent->SetActive(false);
                                         // With the child's own flag off as well, activating the
                                         // parent wakes "p" and leaves "c" without even an Awake.
                                         h.child->SetActive(false);
                                     },
                                     [](Hierarchy& h) { h.parent->SetActive(true); },
                                     {"p.Awake", "p.OnEnable"}},
                      ActivationCase{"deactivating only the child leaves the parent running",
                                     nullptr,
                                     [](Hierarchy& h) { h.child->SetActive(false); },
                                     {"c.OnDisable"}},
                      ActivationCase{"moving the child under an inactive object disables it",
                                     nullptr,
                                     [](Hierarchy& h) { h.child->GetTransform().SetParent(&h.other->GetTransform()); },
                                     {"c.OnDisable"}},
                      ActivationCase{"setting the same state again does nothing",
                                     nullptr,
                                     [](Hierarchy& h) { h.parent->SetActive(true); },
                                     {}},
                      ActivationCase{"a disabled component stays quiet through reactivation",
                                     [](Hierarchy& h) { h.parent->SetActive(false); },
                                     [](Hierarchy& h) {
                                         // The component is found and disabled while its object is
                                         // still inactive, so the reactivation gives it Awake
                                         // without OnEnable.
                                         h.child->GetComponent<Recorder>()->SetEnabled(false);
                                         h.parent->SetActive(true);
                                     },
                                     {"p.Awake", "p.OnEnable", "c.Awake"}}),
    NamedCase{});

// Adds a recorder to its own object during its first Update.
class Spawner : public Engine::Component {
public:
    explicit Spawner(Journal& journal) : journal(journal) {}
    void Update() override
    {
        if (spawned) return;
        // Set before the add, so that later frames return early and just one recorder is made.
        spawned = true;
        GetGameObject().AddComponent<Recorder>(journal, "new");
    }

private:
    // Belongs to the fixture and must outlive the component.
    Journal& journal;
    bool spawned = false;
};

TEST_F(LifecycleTest, AComponentAddedDuringUpdateStartsInTheNextFrame)
{
    Engine::GameObject* object = Engine::GameObject::Create("A");
    object->AddComponent<Spawner>(journal);
    Frame(0.0f);
    // Awake and OnEnable ran inside AddComponent, in the middle of the frame. The newcomer gets no
    // LateUpdate in that frame either, since it has not started.
    EXPECT_THAT(TakeJournal(), ElementsAre("new.Awake", "new.OnEnable"));
    Frame(0.0f);
    EXPECT_THAT(TakeJournal(), ElementsAre("new.Start", "new.Update", "new.LateUpdate"));
}

class Thrower : public Engine::Component {
public:
    void Update() override { throw std::runtime_error("boom in Update"); }
};

TEST_F(LifecycleTest, AThrowingCallbackIsLoggedAndTheOthersStillRun)
{
    TestSupport::LogCapture log;
    Engine::GameObject* object = Engine::GameObject::Create("A");
    object->AddComponent<Thrower>();
    // Added after the thrower, so a frame that stopped at the exception would lose this recorder's
    // update entries.
    AddRecorder(*object, "after");
    Frame(0.0f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "boom in Update"));
    EXPECT_THAT(TakeJournal(),
                ElementsAre("after.Awake", "after.OnEnable", "after.Start", "after.Update", "after.LateUpdate"));
}

TEST_F(LifecycleTest, LookupsFindComponentsDownAndUpTheHierarchy)
{
    Engine::GameObject* root = Engine::GameObject::Create("Root");
    Engine::GameObject* hidden = Engine::GameObject::Create("Hidden", root->GetTransform());
    Engine::GameObject* leaf = Engine::GameObject::Create("Leaf", hidden->GetTransform());
    // Makes the leaf inactive in the hierarchy too, although its own flag stays on.
    hidden->SetActive(false);
    Recorder* deep = AddRecorder(*leaf, "deep");

    // The search downwards skips inactive objects unless it is passed true. The search upwards
    // begins at the leaf itself and finds its recorder in spite of the inactive parent.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), deep);
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), deep);
    Recorder* top = AddRecorder(*root, "top");
    // The nearest match wins: the leaf's own recorder hides the new one on the root.
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), deep);
    // The root's own component comes first, then those further down.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{top, deep}));
    EXPECT_EQ(deep->GetComponent<Thrower>(), nullptr);
}

} // namespace
} // namespace TestSupport

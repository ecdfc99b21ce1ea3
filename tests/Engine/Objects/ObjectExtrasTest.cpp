/*
 * Checks object lookup by name, path and tag, instance ids, component reuse and the game clock
 * against a running runtime. Objects are built through Make and then switched off, destroyed or
 * moved to the surviving scene to see what lookups still return. The clock tests set a time scale
 * and push time forward with Frame, whose argument is the real length of the frame in seconds.
 * Refused values are checked twice: the old state stays and one error is logged.
 */
#include <set>

#include <gmock/gmock.h>

#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/SceneManager.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using ::testing::ElementsAre;

class ObjectExtrasTest : public RuntimeTest {
protected:
    // A null parent picks the Create overload without a transform, which makes the object a root
    // of the scene.
    static Engine::GameObject* Make(const std::string& name, Engine::GameObject* parent = nullptr)
    {
        return parent ? Engine::GameObject::Create(name, parent->GetTransform()) : Engine::GameObject::Create(name);
    }
};

TEST_F(ObjectExtrasTest, FindLooksAmongActiveObjectsByNameOrPath)
{
    Engine::GameObject* canvas = Make("Canvas");
    // This Panel comes before the active one of the same name, so a search that stopped at the
    // first name match would end in the inactive branch. Its Close is inactive only through this
    // parent.
    Engine::GameObject* hiddenPanel = Make("Panel", canvas);
    Make("Close", hiddenPanel);
    hiddenPanel->SetActive(false);
    Engine::GameObject* panel = Make("Panel", canvas);
    Engine::GameObject* close = Make("Close", panel);
    Engine::GameObject* other = Make("Other");
    Engine::GameObject* otherClose = Make("Close", other);

    EXPECT_EQ(Engine::GameObject::Find("Close"), close);
    EXPECT_EQ(Engine::GameObject::Find("Canvas/Panel/Close"), close);
    // The leading slash starts the path at a root, so the Close under Other is found although
    // another active Close comes earlier.
    EXPECT_EQ(Engine::GameObject::Find("/Other/Close"), otherClose);
    // A path has to begin at a root. Panel/Close does exist, but below Canvas, so it does not
    // match.
    EXPECT_EQ(Engine::GameObject::Find("Panel/Close"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("Canvas/Nothing"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find(""), nullptr);

    panel->SetActive(false);
    // Both Close objects under Canvas are now inactive through their parents, which leaves the one
    // under Other.
    EXPECT_EQ(Engine::GameObject::Find("Close"), otherClose);
    EXPECT_EQ(Engine::GameObject::Find("Canvas/Panel/Close"), nullptr);
    // The surviving objects' scene is searched last.
    Engine::GameObject* survivor = Make("Survivor");
    Engine::Object::DontDestroyOnLoad(survivor);
    EXPECT_EQ(Engine::GameObject::Find("Survivor"), survivor);
}

TEST_F(ObjectExtrasTest, TagsAreFoundAmongActiveObjects)
{
    Engine::GameObject* a = Make("A");
    Engine::GameObject* b = Make("B");
    Engine::GameObject* c = Make("C", b);
    EXPECT_EQ(a->Tag(), "Untagged");
    b->SetTag("Enemy");
    c->SetTag("Enemy");
    EXPECT_TRUE(c->CompareTag("Enemy"));
    // Parent b and child c share the tag; the single search gives the parent, and the list keeps
    // the same order.
    EXPECT_EQ(Engine::GameObject::FindWithTag("Enemy"), b);
    EXPECT_THAT(Engine::GameObject::FindGameObjectsWithTag("Enemy"), ElementsAre(b, c));
    // Switching off b also takes c out of the search, because c is active only as long as its
    // parent is.
    b->SetActive(false);
    EXPECT_EQ(Engine::GameObject::FindWithTag("Enemy"), nullptr);

    LogCapture log;
    a->SetTag("");
    EXPECT_EQ(a->Tag(), "Untagged");
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);

    runtime->Scenes().RegisterDescription(
        "Tagged", Engine::SceneDescription::ParseText(R"({"objects": [{"name": "Hero", "tag": "Player"}]})"));
    // The tag from the description can be searched as soon as LoadScene returns, with no frame in
    // between.
    runtime->Scenes().LoadScene("Tagged");
    EXPECT_EQ(Engine::GameObject::FindWithTag("Player")->Name(), "Hero");
}

TEST_F(ObjectExtrasTest, InstanceIdsAreUniqueAndComponentsAreGotOrAdded)
{
    Engine::GameObject* a = Make("A");
    Engine::GameObject* b = Make("B");
    Recorder* recorder = a->GetOrAddComponent<Recorder>(journal, "a");
    // The component already exists, so the second call returns it and adds nothing.
    EXPECT_EQ(a->GetOrAddComponent<Recorder>(journal, "again"), recorder);
    EXPECT_EQ(a->GetComponents<Recorder>().size(), 1u);

    // The set drops duplicates, so five entries mean that objects, their transforms and a
    // component all draw different ids. Two kinds of object sharing a number would make it
    // smaller.
    const std::set<int> ids{a->InstanceId(), a->GetTransform().InstanceId(), b->InstanceId(),
                            b->GetTransform().InstanceId(), recorder->InstanceId()};
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_EQ(ids.count(0), 0u);
    const int id = recorder->InstanceId();
    // The locked reference keeps the component's memory alive past DestroyImmediate, so its id can
    // still be read and compared below.
    const auto keep = Engine::Ref<Recorder>(recorder).Lock();
    Engine::Object::DestroyImmediate(recorder);
    EXPECT_EQ(keep->InstanceId(), id);
}

TEST_F(ObjectExtrasTest, GameTimeFollowsTheScaleWhileUnscaledAndRealTimeDoNot)
{
    Engine::Time::SetTimeScale(0.5f);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), 0.1f);
    Engine::Time::SetTimeScale(0.0f);
    Frame(0.1f);
    // A long frame is cut for game and unscaled time, not for real time.
    Engine::Time::SetTimeScale(1.0f);
    Frame(2.0f);
    // Game time adds 0.1 * 0.5 = 0.05, then 0 for the stopped frame, then the 2 second frame cut
    // to 1/3. Unscaled time adds 0.1 + 0.1 + 1/3, and real time the full 0.1 + 0.1 + 2.0 = 2.2.
    EXPECT_NEAR(Engine::Time::SinceStart(), 0.05 + 0.0 + 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(Engine::Time::UnscaledTime(), 0.2 + 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(Engine::Time::RealtimeSinceStartup(), 2.2, 1e-6);

    LogCapture log;
    // A negative scale is refused: the earlier value of 1 stays in force.
    Engine::Time::SetTimeScale(-1.0f);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
}

TEST_F(ObjectExtrasTest, AStoppedClockRunsNoFixedSteps)
{
    struct Counter : Engine::Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* counter = Make("C")->AddComponent<Counter>();
    Frame(0.0f);
    Engine::Time::SetTimeScale(0.0f);
    Frame(0.1f);
    EXPECT_EQ(counter->steps, 0);
    Engine::Time::SetTimeScale(1.0f);
    Frame(0.1f);
    // A frame of 0.1 seconds gives five steps, 0.02 seconds each. Time passed while the clock
    // stood still is not saved up, or this frame would run more than five.
    EXPECT_EQ(counter->steps, 5);
}

} // namespace
} // namespace TestSupport

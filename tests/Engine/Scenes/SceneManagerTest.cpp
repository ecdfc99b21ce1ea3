/*
 * Checks how scenes are registered, loaded, searched and unloaded, and in which order their
 * objects wake and go. A scene comes from a builder function, a description or a JSON resource,
 * and LoadScene turns its name or index into live objects. Recorders and Tagged components write
 * to the fixture's journal, so the order of old and new scenes can be read from it. Faults are
 * logged, and the tests catch them with a LogCapture that must exist before the failing call. The
 * last part needs no scene manager and checks the messages of the description parser.
 */
#include <gmock/gmock.h>
#include <optional>

#include "Support/EngineTestSupport.h"
#include "Support/MathMatchers.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/Scenes/ObjectBuilder.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Tasks/Task.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"

namespace TestSupport {
namespace {

using Engine::LoadSceneMode;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Takes its journal and its tag from the settings of a description, before its Awake.
class Tagged : public Engine::Component {
public:
    // Null until the settings are applied. Note writes nothing while it is null, so a Tagged woken
    // too early would be missing from the journal.
    Journal* journal = nullptr;
    // Replaced by the settings, with "none" when they have no tag. An "unset" entry in the journal
    // would mean that the two fields were not set together.
    std::string tag = "unset";

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* callback)
    {
        if (journal) journal->push_back(tag + "." + callback);
    }
};

class SceneManagerTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Register();
    }
    void Register()
    {
        // The reader keeps a pointer to the fixture, and each component gets one to its journal,
        // so the fixture must outlive the runtime's use of both.
        runtime->Types().Register<Tagged>("Tagged", [this](Tagged& t, const nlohmann::json& settings) {
            t.journal = &journal;
            t.tag = settings.value("tag", "none");
        });
    }
    Engine::SceneManager& Scenes() { return runtime->Scenes(); }

    // A scene with one root of the given name holding a recorder tagged the same.
    int RegisterSimple(const std::string& name)
    {
        // Returns the build index, which counts registrations from 0: with "First" and "Second"
        // registered in turn, "Second" has index 1. The name is captured by value because the
        // builder runs at load time, after this call has returned.
        return Scenes().RegisterBuilder(name, [this, name](Engine::Scene& scene) {
            scene.CreateGameObject(name)->AddComponent<Recorder>(journal, name);
        });
    }
    // The scene for surviving objects is not in this list, so a test that uses DontDestroyOnLoad
    // still sees just the loaded scenes.
    std::vector<std::string> SceneNames()
    {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < Scenes().SceneCount(); ++i) names.push_back(Scenes().GetSceneAt(i)->Name());
        return names;
    }
};

TEST_F(SceneManagerTest, SingleLoadReplacesTheScenesButKeepsSurvivingObjects)
{
    RegisterSimple("First");
    RegisterSimple("Second");
    Engine::Scene* first = Scenes().LoadScene("First");
    ASSERT_NE(first, nullptr);
    // The load below destroys the scene, and the raw pointer may not be used after that. The
    // reference turns false instead and can still be asked.
    const Engine::Ref<Engine::Scene> firstRef(first);
    Engine::GameObject* survivor = Engine::GameObject::Create("Survivor");
    AddRecorder(*survivor, "survivor");
    // Moves the object out of "First" into the scene that a single load leaves alone.
    Engine::Object::DontDestroyOnLoad(survivor);
    EXPECT_EQ(survivor->GetScene(), &Scenes().DontDestroyOnLoadScene());
    Frame(0.0f);
    // Drops the entries of the setup, so the next check sees what the second load caused.
    TakeJournal();

    Engine::Scene* second = Scenes().LoadScene("Second");
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(Scenes().ActiveScene(), second);
    EXPECT_THAT(SceneNames(), ElementsAre("Second"));
    EXPECT_EQ(second->BuildIndex(), 1);
    // The old scene goes before the new one wakes up; the surviving object is not touched.
    EXPECT_THAT(TakeJournal(), ElementsAre("First.OnDisable", "First.OnDestroy", "Second.Awake", "Second.OnEnable"));
    EXPECT_FALSE(survivor->IsDestroyed());
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheOthersAndTheActiveScene)
{
    RegisterSimple("Main");
    RegisterSimple("Extra");
    Engine::Scene* main = Scenes().LoadScene("Main");
    Engine::Scene* extra = Scenes().LoadScene("Extra", LoadSceneMode::Additive);
    EXPECT_THAT(SceneNames(), ElementsAre("Main", "Extra"));
    // An additive load leaves the active scene as it was, and new objects go on landing in that
    // scene.
    EXPECT_EQ(Scenes().ActiveScene(), main);
    EXPECT_TRUE(extra->IsLoaded());
    EXPECT_EQ(Engine::GameObject::Create("New")->GetScene(), main);

    EXPECT_TRUE(Scenes().UnloadScene(*extra));
    EXPECT_THAT(SceneNames(), ElementsAre("Main"));
    TestSupport::LogCapture log;
    // One scene must stay loaded, so unloading the last one is refused with an error.
    EXPECT_FALSE(Scenes().UnloadScene(*main));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "last loaded scene"));
}

TEST_F(SceneManagerTest, SearchGoesThroughScenesInLoadOrderRootsInOrderDepthFirstIncludingInactive)
{
    // Builds three kinds of component that an ordinary search could miss: one on an inactive
    // object, one that is disabled, and one below an inactive parent.
    Scenes().RegisterBuilder("A", [this](Engine::Scene& scene) {
        Engine::GameObject* a1 = scene.CreateGameObject("a1");
        a1->AddComponent<Recorder>(journal, "a1");
        Engine::GameObject* a1child = Engine::GameObject::Create("a1.child", a1->GetTransform());
        a1child->SetActive(false);
        a1child->AddComponent<Recorder>(journal, "a1.child");
        Engine::GameObject* deep = Engine::GameObject::Create("deep", a1child->GetTransform());
        deep->AddComponent<Recorder>(journal, "a1.child.deep")->SetEnabled(false);
        // Comes after the whole branch of "a1.child" in the result, although it is nearer to the
        // root than "deep". That tells depth first from level by level.
        Engine::GameObject::Create("a1.second", a1->GetTransform())->AddComponent<Recorder>(journal, "a1.second");
        scene.CreateGameObject("a2")->AddComponent<Recorder>(journal, "a2");
    });
    RegisterSimple("B");
    Scenes().LoadScene("A");
    Engine::Scene* b = Scenes().LoadScene("B", LoadSceneMode::Additive);
    // Created while "A" is active and then moved to the surviving scene, which is searched last;
    // hence "kept" stands behind "B".
    Engine::GameObject* kept = Engine::GameObject::Create("kept");
    AddRecorder(*kept, "kept");
    Engine::Object::DontDestroyOnLoad(kept);
    // A later root of the first scene still comes before everything of the second.
    AddRecorder(*Engine::GameObject::Create("a3"), "a3");

    auto tags = [](const std::vector<Recorder*>& found) {
        std::vector<std::string> out;
        for (const Recorder* r : found) out.push_back(r->Tag());
        return out;
    };
    EXPECT_THAT(tags(Scenes().FindObjectsOfTypeIncludingDisabled<Recorder>()),
                ElementsAre("a1", "a1.child", "a1.child.deep", "a1.second", "a2", "a3", "B", "kept"));
    // Given a scene, the search stays within it.
    EXPECT_THAT(tags(Scenes().FindObjectsOfTypeIncludingDisabled<Recorder>(b)), ElementsAre("B"));
}

TEST_F(SceneManagerTest, ASceneFromJsonGetsItsObjectsComponentsAndSettingsBeforeAwake)
{
    TestSupport::LogCapture log;
    Engine::Scene* scene = Scenes().LoadScene("EngineTestScene");
    ASSERT_NE(scene, nullptr);
    // Loaded by name without being registered by the test, so it has no build index and reports
    // -1.
    EXPECT_EQ(scene->BuildIndex(), -1);
    const auto roots = scene->GetRootGameObjects();
    // Two roots are needed before the first is used.
    ASSERT_EQ(roots.size(), 2u);
    Engine::GameObject& root = *roots[0];
    EXPECT_EQ(root.Name(), "Root");
    EXPECT_EQ(root.Layer(), 5);
    EXPECT_THAT(root.GetTransform().Position(), NearVector(Engine::Vector3{1, 2, 3}));
    EXPECT_FALSE(root.GetTransform().Find("Hidden")->GetGameObject().ActiveSelf());
    // The component is disabled by its description, which is why "quiet" has an Awake entry below
    // but no OnEnable.
    EXPECT_FALSE(root.GetTransform().Find("Quiet")->GetGameObject().GetComponent<Tagged>()->Enabled());
    // An unknown type costs the object that one component. The error is logged and the rest of the
    // scene loads.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Unknown component type 'Unregistered' on object 'Root'"));
    // The tags come from the JSON settings, so they were applied before Awake.
    EXPECT_THAT(TakeJournal(), ElementsAre("root.Awake", "root.OnEnable", "quiet.Awake"));
}

TEST_F(SceneManagerTest, ABadOrMissingSceneIsAnErrorAndUnloadsNothing)
{
    RegisterSimple("Main");
    Scenes().LoadScene("Main");
    Scenes().RegisterDescription("Described", Engine::SceneDescription{});
    // The missing resource is reported when the scene is loaded, one error for that call.
    Scenes().RegisterResource("Broken", "Scenes/DoesNotExist");
    TestSupport::LogCapture log;

    EXPECT_EQ(Scenes().LoadScene("Nowhere"), nullptr);
    EXPECT_EQ(Scenes().LoadScene("Broken"), nullptr);
    // An index with no scene behind it is handled like an unknown name: an error and null.
    EXPECT_EQ(Scenes().LoadScene(99), nullptr);
    EXPECT_THAT(SceneNames(), ElementsAre("Main"));
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 3u);
    // An empty description is still a valid scene; what the failed loads lacked was a description
    // to load.
    EXPECT_NE(Scenes().LoadScene("Described", LoadSceneMode::Additive), nullptr);
}

TEST_F(SceneManagerTest, AThrowingBuilderIsLoggedAndKeepsWhatItBuilt)
{
    // Throws after making one object, to show how much of the scene is kept.
    Scenes().RegisterBuilder("Half", [](Engine::Scene& scene) {
        scene.CreateGameObject("made");
        throw std::runtime_error("builder broke");
    });
    TestSupport::LogCapture log;
    Engine::Scene* scene = Scenes().LoadScene("Half");
    // The load counts as done although the builder failed. This differs from a description whose
    // settings are refused, where the result is null and the scene stays empty.
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->RootCount(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "builder broke"));
}

TEST_F(SceneManagerTest, AnAsyncLoadHappensInTheNextFrameAndCanBeAwaited)
{
    RegisterSimple("Later");
    // Both variables are passed to the coroutine by reference, so they must live until it has
    // finished.
    Engine::Ref<Engine::Scene> loaded;
    bool resumed = false;
    // Captures nothing and takes what it needs as parameters, since a coroutine's frame does not
    // keep the captures of its lambda.
    auto wait = [](Engine::SceneManager& scenes, Engine::Ref<Engine::Scene>& out, bool& done) -> Engine::Task<> {
        out = co_await scenes.LoadSceneAsync("Later", LoadSceneMode::Additive);
        done = true;
    };
    Engine::Task<> task = wait(Scenes(), loaded, resumed);
    // The request alone neither loads the scene nor continues the coroutine.
    EXPECT_FALSE(resumed);
    EXPECT_EQ(Scenes().GetSceneByName("Later"), nullptr);
    // One frame does it all: the scene is loaded, the waiting coroutine continues, and the new
    // component goes through Start, Update and LateUpdate.
    Frame(0.0f);
    EXPECT_TRUE(resumed);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Name(), "Later");
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Later.Awake", "Later.OnEnable", "Later.Start", "Later.Update", "Later.LateUpdate"));
}

TEST_F(SceneManagerTest, ALoadStillWaitingForItsFrameAtShutdownCompletesAsFailed)
{
    RegisterSimple("Later");
    // Starts empty to tell a coroutine that never continued from one that continued with no scene.
    // The check for false passes in the second case alone.
    std::optional<bool> loaded;
    auto wait = [](Engine::SceneManager& scenes, std::optional<bool>& result) -> Engine::Task<> {
        const Engine::Ref<Engine::Scene> scene = co_await scenes.LoadSceneAsync("Later", LoadSceneMode::Additive);
        result = static_cast<bool>(scene);
    };
    auto task = wait(Scenes(), loaded);
    LogCapture log;
    // No frame has run since the request, so the load is still pending. Shutdown completes it with
    // an empty reference, so the awaiting task does not hang.
    runtime->Shutdown();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(loaded, false);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Scene 'Later' was not loaded"));
}

TEST_F(SceneManagerTest, OnlyRootObjectsInPlayModeSurviveSceneLoads)
{
    TestSupport::LogCapture log;
    Engine::GameObject* root = Engine::GameObject::Create("Root");
    Engine::GameObject* child = Engine::GameObject::Create("Child", root->GetTransform());
    // A child would have to leave its parent to survive, so the call changes nothing and logs a
    // warning.
    Engine::Object::DontDestroyOnLoad(child);
    EXPECT_EQ(child->GetScene(), Scenes().ActiveScene());

    Engine::RuntimeSettings edit;
    // Outside play mode even a root object stays in the active scene.
    edit.playMode = false;
    // Replaces the runtime, so the objects made above are not used from here on.
    MakeRuntime(edit);
    Engine::GameObject* editObject = Engine::GameObject::Create("Edited");
    Engine::Object::DontDestroyOnLoad(editObject);
    EXPECT_EQ(editObject->GetScene(), runtime->Scenes().ActiveScene());
    // One warning for the child and one for the edited object; the log was opened before both.
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 2u);
}

TEST_F(SceneManagerTest, ATemplateMadeIntoARunningSceneWakesUpWithItsSettingsParentsFirst)
{
    const auto description = Engine::ObjectDescription::Parse(nlohmann::json::parse(R"({
        "name": "Card", "components": [{"type": "Tagged", "settings": {"tag": "card"}}],
        "children": [{"name": "Icon", "components": [{"type": "Tagged", "settings": {"tag": "icon"}}]}]})"));
    Engine::Transform& container = Engine::GameObject::Create("Container")->GetTransform();

    // The template goes into a scene that is already running, so the components wake inside this
    // call and no frame is needed.
    Engine::GameObject* card =
        Engine::ObjectBuilder(runtime->Types()).Instantiate(description, *Scenes().ActiveScene(), &container);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetTransform().Parent(), &container);
    EXPECT_TRUE(card->ActiveSelf());
    // The parent finishes both Awake and OnEnable before the child begins, and the tags show that
    // the settings were there first.
    EXPECT_THAT(TakeJournal(), ElementsAre("card.Awake", "card.OnEnable", "icon.Awake", "icon.OnEnable"));
}

struct BadDescriptionCase {
    const char* name;
    const char* json;
    // Compared as a whole, so a change to the wording or to the place breaks the case.
    const char* expectedMessage;
};

// Parsing needs no runtime, so this fixture does without RuntimeTest.
class BadDescriptionTest : public ::testing::TestWithParam<BadDescriptionCase> {};

TEST_P(BadDescriptionTest, NamesThePlaceOfTheFault)
{
    try {
        Engine::SceneDescription::ParseText(GetParam().json);
        // Reached when the parser let the faulty text through without an exception.
        ADD_FAILURE() << "accepted " << GetParam().json;
    } catch (const Engine::SceneFormatError& e) {
        EXPECT_STREQ(e.what(), GetParam().expectedMessage);
    }
}

// Faults of the text as a whole are placed at "scene"; those further in carry a path with indices
// from 0, such as "objects[0].children[0].layer". 32 is the first layer past the allowed range.
// 1e300 is a valid double but far above the largest float, about 3.4e38. The JSON library by
// default keeps one value of a repeated key without complaint, so the duplicate needs a check of
// its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDescriptionTest,
    ::testing::Values(BadDescriptionCase{"MalformedJson", "{", "scene: not valid JSON"},
                      BadDescriptionCase{"KeyGivenTwice", R"({"objects": [{"name": "a", "name": "b"}]})",
                                         "scene: An item with the same key has already been added. Key: name"},
                      BadDescriptionCase{"NotAnObject", "[]", "scene: expected an object"},
                      BadDescriptionCase{"ObjectsNotAnArray", R"({"objects": {}})", "objects: expected an array"},
                      BadDescriptionCase{"UnknownMember", R"({"objects": [{"childs": []}]})",
                                         "objects[0]: unknown member \"childs\""},
                      BadDescriptionCase{"LayerOutOfRange", R"({"objects": [{"children": [{"layer": 32}]}]})",
                                         "objects[0].children[0].layer: expected a whole number from 0 to 31"},
                      BadDescriptionCase{"ShortVector", R"({"objects": [{"position": [1, 2]}]})",
                                         "objects[0].position: expected an array of three numbers"},
                      BadDescriptionCase{"FloatBeyondRange", R"({"objects": [{"scale": [1, 1e300, 1]}]})",
                                         "objects[0].scale: a number beyond the range of a float"},
                      BadDescriptionCase{"ComponentWithoutType",
                                         R"({"objects": [{"components": [{"enabled": true}]}]})",
                                         "objects[0].components[0]: a component needs a \"type\" string"},
                      BadDescriptionCase{"ComponentNotAnObject", R"({"objects": [{"components": [7]}]})",
                                         "objects[0].components[0]: expected a type name or a component object"},
                      BadDescriptionCase{"ActiveNotABool", R"({"objects": [{"active": 1}]})",
                                         "objects[0].active: expected true or false"}),
    NamedCase{});

} // namespace
} // namespace TestSupport

/*
 * Covers component singletons kept on game objects, and holders that pair such a singleton with
 * another component. Singleton() first searches the scene, inactive objects included, and makes an
 * object named after the type if the search finds none; one made this way outlives scene loads
 * until DestroyAll. Component() goes through the holder: it finds the wanted component on the
 * holder's object, or adds one and passes it to Init if IsAddComponentSupported allows that. The
 * failure tests check what state the holder is left in when this sequence breaks off.
 */
#include <gtest/gtest.h>

#include "Engine/Objects/Object.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

using namespace Game;

namespace {

struct Director : MonoSingleton<Director> {};
struct Panel : Engine::Component {};
struct Service : Engine::Component {};

struct PanelHolder : ComponentMonoSingleton<PanelHolder, Panel> {
    bool IsAddComponentSupported() const override { return false; }
};
struct ServiceHolder : ComponentMonoSingleton<ServiceHolder, Service> {
    bool IsAddComponentSupported() const override { return true; }
    // Counts Init calls per holder instance, so a holder that had been made anew would start from
    // 0 again.
    int inits = 0;
    void Init(Service& component) override
    {
        ++inits;
        ComponentMonoSingleton<ServiceHolder, Service>::Init(component);
    }
};

class MonoSingletonTest : public TestSupport::RuntimeTest {
protected:
    void TearDown() override
    {
        MonoSingletonsContainer::DestroyAll();
        TestSupport::RuntimeTest::TearDown();
    }
};

} // namespace

TEST_F(MonoSingletonTest, MadeOnDemandItSurvivesSceneLoadsUntilDestroyAll)
{
    EXPECT_FALSE(Director::HasSingleton());
    Director& director = Director::Singleton();
    EXPECT_EQ(&Director::Singleton(), &director);
    EXPECT_EQ(director.GetGameObject().Name(), "Director");
    runtime->Scenes().RegisterBuilder("Next", [](Engine::Scene&) {});
    runtime->Scenes().LoadScene("Next");
    Frame();
    // Asserted before Singleton(), which would otherwise make a new Director and hide a lost one.
    ASSERT_TRUE(Director::HasSingleton());
    EXPECT_EQ(&Director::Singleton(), &director);

    TestSupport::LogCapture log;
    MonoSingletonsContainer::DestroyAll();
    Frame(); // destruction waits for the end of the frame in play mode
    EXPECT_FALSE(Director::HasSingleton());
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "MonoSingletonsContainer.DestroyAll: begin, monoSingletons=1"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "MonoSingletonsContainer.DestroyAll: end, monoSingletons=0"));
}

TEST_F(MonoSingletonTest, AnInactiveSceneInstanceIsFoundAndLeftWhereItIs)
{
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    Engine::GameObject* holder = Engine::GameObject::Create("Placed", parent->GetTransform());
    // Inactive before the component is added, so the search must look at inactive objects to count
    // two.
    holder->SetActive(false);
    Director* placed = holder->AddComponent<Director>();
    Engine::GameObject::Create("Second")->AddComponent<Director>();

    TestSupport::LogCapture log;
    EXPECT_EQ(&Director::Singleton(), placed);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning,
                             "Found several existingSingletons (2), the first will be used, \n type:Director"));
    EXPECT_EQ(holder->GetTransform().Parent(), &parent->GetTransform());

    // Destroyed, it reads as empty and the next access searches again.
    Engine::Object::DestroyImmediate(holder);
    EXPECT_FALSE(Director::HasSingleton());
    // A Director made on demand would be named after its type, so the name Second proves that the
    // remaining scene instance was found.
    EXPECT_EQ(Director::Singleton().GetGameObject().Name(), "Second");
}

TEST_F(MonoSingletonTest, ComponentHolderFindsOrAddsItsComponent)
{
    Engine::GameObject* object = Engine::GameObject::Create("PanelHolder");
    object->SetActive(false);
    object->AddComponent<PanelHolder>();
    Panel* panel = object->AddComponent<Panel>();
    EXPECT_EQ(&PanelHolder::Component(), panel);
    EXPECT_FALSE(object->ActiveSelf()); // its former active state

    // No ServiceHolder exists yet, so this one access makes the holder, adds the Service and runs
    // Init once.
    Service& service = ServiceHolder::Component();
    EXPECT_EQ(ServiceHolder::Singleton().inits, 1);
    EXPECT_TRUE(service.GetGameObject().ActiveSelf());
    EXPECT_TRUE(ServiceHolder::HasComponent());
    // Removes the component but not its holder; the next Component() adds another Service to the
    // same holder, taking inits from 1 to 2.
    Engine::Object::DestroyImmediate(&service);
    EXPECT_FALSE(ServiceHolder::HasComponent());
    ServiceHolder::Component();
    EXPECT_EQ(ServiceHolder::Singleton().inits, 2);
}

TEST_F(MonoSingletonTest, HolderThatMayNotAddFailsAndStaysInactive)
{
    struct Missing : Engine::Component {};
    struct StrictHolder : ComponentMonoSingleton<StrictHolder, Missing> {
        bool IsAddComponentSupported() const override { return false; }
    };
    // Caught by hand because the message is checked too; FAIL() ends the test if nothing was
    // thrown.
    try {
        StrictHolder::Component();
        FAIL();
    } catch (const Game::KeyNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("Not found Component ("), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("on singleton:StrictHolder (StrictHolder), IsAddComponentSupported:False"),
                  std::string::npos)
            << e.what();
    }
    // The holder is still there after the failed lookup, but inactive, unlike the holders in the
    // next test, which end up active.
    EXPECT_FALSE(StrictHolder::Singleton().GetGameObject().ActiveSelf());
}

TEST_F(MonoSingletonTest, AComponentThatDestroysItselfOrAFailingInitIsAnErrorAndTheHolderStaysAsItWas)
{
    struct SelfDestroying : Engine::Component {
        void Awake() override { Engine::Object::DestroyImmediate(this); }
    };
    struct SelfDestroyingHolder : ComponentMonoSingleton<SelfDestroyingHolder, SelfDestroying> {
        bool IsAddComponentSupported() const override { return true; }
    };
    EXPECT_THROW(SelfDestroyingHolder::Component(), Game::InvalidOperationException);
    EXPECT_TRUE(SelfDestroyingHolder::Singleton().GetGameObject().ActiveSelf());

    struct FailingHolder : ComponentMonoSingleton<FailingHolder, Service> {
        bool IsAddComponentSupported() const override { return true; }
        // Init is handed a Service, so the component exists by then, yet HasComponent() is false
        // after the throw: adding it is not enough, Init has to succeed.
        void Init(Service&) override { throw std::runtime_error("init failed"); }
    };
    EXPECT_THROW(FailingHolder::Component(), std::runtime_error);
    EXPECT_TRUE(FailingHolder::Singleton().GetGameObject().ActiveSelf());
    EXPECT_FALSE(FailingHolder::HasComponent());
}

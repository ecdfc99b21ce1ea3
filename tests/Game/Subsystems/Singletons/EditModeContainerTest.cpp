/*
 * Checks where singletons made outside play mode end up in the scene. The fixture starts a runtime
 * with playMode off, so asking for a singleton that does not exist makes it under a shared root
 * container, while one already placed in the scene keeps its parent. One test then switches to a
 * play mode runtime, where nothing is gathered and a container reports errors about itself.
 * Singletons are reached through static calls, so TearDown destroys them before the runtime goes.
 */
#include <gtest/gtest.h>

#include "Engine/Objects/Object.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Subsystems/Singletons/EditModeContainer.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

using namespace Game;

namespace {

struct Tool : MonoSingleton<Tool> {};
struct Placed : MonoSingleton<Placed> {};

class EditModeContainerTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Engine::RuntimeSettings editing;
        editing.playMode = false;
        MakeRuntime(editing);
    }
    void TearDown() override
    {
        MonoSingletonsContainer::DestroyAll();
        // A test may have switched to play mode, where destruction waits for the end of the frame,
        // so one frame runs while the runtime still exists.
        Frame();
        RuntimeTest::TearDown();
    }
    Engine::GameObject* ParentObject(const Engine::Component& component) const
    {
        const Engine::Transform* parent = component.GetTransform().Parent();
        return parent ? &parent->GetGameObject() : nullptr;
    }
};

} // namespace

TEST_F(EditModeContainerTest, SingletonsMadeOutsidePlayModeGoUnderOneContainer)
{
    TestSupport::LogCapture log;
    Tool& tool = Tool::Singleton();
    // Checked before the next line, because Singleton() would make a container itself and hide
    // that Tool's creation did it.
    ASSERT_TRUE(EditModeContainer::HasSingleton());
    EditModeContainer& container = EditModeContainer::Singleton();
    EXPECT_EQ(ParentObject(tool), &container.GetGameObject());
    EXPECT_EQ(container.GetGameObject().Name(), EditModeContainer::DeleteMeName);
    EXPECT_EQ(container.GetTransform().Parent(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "EditModeContainer created, this:"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Adjusted ===== (Delete Me) EditModeContainer ====="));
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());

    // A singleton found in the scene is not moved: only ones the singleton had to make are.
    Engine::GameObject* own = Engine::GameObject::Create("Own");
    Placed* placed = own->AddComponent<Placed>();
    EXPECT_EQ(&Placed::Singleton(), placed);
    EXPECT_EQ(ParentObject(*placed), nullptr);
    EXPECT_EQ(EditModeContainer::FindAllEditModeContainers().size(), 1u);
}

TEST_F(EditModeContainerTest, InPlayModeNothingMovesAndAContainerReportsItIsMisplaced)
{
    MakeRuntime();
    TestSupport::LogCapture log;
    Tool& tool = Tool::Singleton();
    EXPECT_EQ(tool.GetTransform().Parent(), nullptr);
    EXPECT_FALSE(EditModeContainer::HasSingleton());

    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    // Host breaks two rules at once, being a container in play mode and having a parent, so adding
    // the component logs both errors below.
    Engine::GameObject::Create("Host", parent->GetTransform())->AddComponent<EditModeContainer>();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "This object is only supported for Edit Mode, this:Host"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Need to be the root object, this:Host"));
    // Second is a root, so the new complaint is the count: Host plus Second gives 2.
    Engine::GameObject::Create("Second")->AddComponent<EditModeContainer>();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Invalid editModeContainers count:2"));
}

TEST_F(EditModeContainerTest, DestroyRemovesEveryContainerAndTheEventCollectorIsGathered)
{
    Engine::GameObject* collector = Engine::GameObject::Create(std::string(EditModeContainer::EventCollectorName));
    EditModeContainer* first = Engine::GameObject::Create("First")->AddComponent<EditModeContainer>();
    Engine::GameObject::Create("Second")->AddComponent<EditModeContainer>();

    TestSupport::LogCapture log;
    first->TryAdjustSystemObject(EditModeContainer::EventCollectorName);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "TryAdjust because bad parent, EventCollector"));
    ASSERT_NE(collector->GetTransform().Parent(), nullptr);

    first->Destroy();
    // No frame runs in between: outside play mode the containers are gone once Destroy returns,
    // and Second goes although the call was made on First.
    EXPECT_TRUE(EditModeContainer::FindAllEditModeContainers().empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "EditModeContainer destroyed"));
}

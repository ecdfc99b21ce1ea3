/*
 * Plays a scripted pet purchase on the shipped content without any input from the test: the scene
 * is loaded, 2.5 seconds pass, and the end state is read from the showcase component, the current
 * user and the object tree. Registration happens in the fixture but loading in the test, so that
 * log capture can start in between.
 */
#include <gtest/gtest.h>

#include "Engine/Scenes/SceneManager.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Dev/PetDialogsShowcase.h"
#include "Game/UI/Dialogs/Characters/CardsCollectionDialog.h"
#include "Game/UI/Dialogs/Characters/CharacterInfoDialog.h"
#include "Game/UI/Dialogs/Characters/PetLevelUpAlert.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::Dev::PetDialogsShowcase;

class PetDialogsShowcaseTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::ObjectSingletonsContainer::ClearAll();
        PetDialogsShowcase::Register(runtime->Scenes());
    }
    void TearDown() override
    {
        // The runtime goes first; the user and the singletons are static state and would otherwise
        // carry over into the next test.
        runtime.reset();
        Game::UserHolder::ResetUser();
        Game::ObjectSingletonsContainer::ClearAll();
    }

    ScopedResourcesRoot root{ShippedResources()};
};

// On the shipped content: the collection, then the first pet, whose next star brings a level and its alert.
TEST_F(PetDialogsShowcaseTest, TheScriptedPlayerBuysAStarAndSeesTheLevelUpAlert)
{
    LogCapture log;
    ASSERT_TRUE(runtime->Scenes().LoadScene(PetDialogsShowcase::sceneName));
    // 50 x 0.05 s = 2.5 s, by when the script must have reached the alert.
    for (int i = 0; i < 50; ++i) Frame(0.05f);
    auto* showcase = Engine::GameObject::Find("PetDialogsShowcase")->GetComponent<PetDialogsShowcase>();
    ASSERT_NE(showcase, nullptr);
    ASSERT_NE(showcase->CharacterInfo(), nullptr);
    EXPECT_TRUE(showcase->CharacterInfo()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Game::UserHolder::User()->Pets().size(), 3u);
    EXPECT_EQ(Game::UserHolder::User()->Skills().size(), 3u);
    const auto* alert = Engine::GameObject::Find("PetLevelUpAlert");
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->ActiveSelf());
    // The one star the gold paid for.
    EXPECT_EQ(Game::UserHolder::User()->GetResourceCount("rs_gold"), 50);
    // The streamed part is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty()) << log.Messages(Engine::LogType::Exception).front();
}

} // namespace
} // namespace TestSupport

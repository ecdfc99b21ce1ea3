/*
 * Loads the showcase scene, lets its script play by itself and checks at chosen moments which
 * dialog is up and what has changed on the user. Time moves just through Frame(0.05f), so a loop
 * of 20 frames is one second and the checks depend on the script's timing. Both tests start the
 * scene from the beginning; the second lets the booster and level-up part run past before it
 * looks. A changed delay in the script means new frame counts here.
 */
#include <gtest/gtest.h>

#include "Engine/Scenes/SceneManager.h"
#include "Game/Model/Booster/Booster.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Dev/BoosterDialogsShowcase.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::Dev::BoosterDialogsShowcase;

class BoosterDialogsShowcaseTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        // The base class comes first, as the scene is registered on the runtime used below.
        RuntimeTest::SetUp();
        Game::ObjectSingletonsContainer::ClearAll();
        // State held outside the runtime is cleared before the test as well as after it, so
        // leftovers of an earlier test cannot change the script's course.
        Game::Dialogs::LevelupDialogSingleton::Reset();
        BoosterDialogsShowcase::Register(runtime->Scenes());
    }
    void TearDown() override
    {
        // The runtime goes first, while the user and the singletons its scene worked with still
        // exist.
        runtime.reset();
        Game::Dialogs::LevelupDialogSingleton::Reset();
        Game::UserHolder::ResetUser();
        Game::ObjectSingletonsContainer::ClearAll();
    }

    ScopedResourcesRoot root{ShippedResources()};
};

// On the shipped content: the booster opened card by card with the charges, taken, then both level-ups.
TEST_F(BoosterDialogsShowcaseTest, TheScriptedPlayerOpensTheBoosterTakesItAndSeesBothLevels)
{
    LogCapture log;
    ASSERT_TRUE(runtime->Scenes().LoadScene(BoosterDialogsShowcase::sceneName));
    auto* showcase = Engine::GameObject::Find("BoosterDialogsShowcase")->GetComponent<BoosterDialogsShowcase>();
    ASSERT_NE(showcase, nullptr);
    // The first look is at 3 seconds, the next ones at 5, 6.5 and 8.5.
    for (int i = 0; i < 60; ++i) Frame(0.05f);
    ASSERT_TRUE(showcase->Booster()->IsVisibleState());
    const Game::User& user = *Game::UserHolder::User();
    // ASSERT rather than EXPECT, since front() on an empty list must not be reached.
    ASSERT_EQ(user.Boosters().size(), 1u);
    EXPECT_EQ(user.Boosters().front()->OpenedCardsCount(), 1) << "the tapped card";
    for (int i = 0; i < 40; ++i) Frame(0.05f);
    EXPECT_EQ(user.Boosters().front()->OpenedCardsCount(), 5) << "the rest, two of them with the charges";
    EXPECT_EQ(user.BoosterChargesAmount(), 0);
    for (int i = 0; i < 30; ++i) Frame(0.05f);
    // The user is held by reference, so the list shows that the opened booster was taken off it.
    EXPECT_TRUE(user.Boosters().empty());
    EXPECT_FALSE(showcase->Booster()->IsVisibleState());
    ASSERT_NE(showcase->Levelup()->ShownLevel(), nullptr);
    EXPECT_EQ(showcase->Levelup()->ShownLevel()->Level, 2);
    for (int i = 0; i < 40; ++i) Frame(0.05f);
    ASSERT_NE(showcase->Levelup()->ShownLevel(), nullptr);
    EXPECT_EQ(showcase->Levelup()->ShownLevel()->Level, 3);
    // The part after << is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty()) << log.Messages(Engine::LogType::Exception).front();
}

// After the level-ups: the track version once, the daily tasks with one reward taken, three quest items in turn.
TEST_F(BoosterDialogsShowcaseTest, TheTrackTheTasksAndTheQuestItemsFollowTheLevelUps)
{
    LogCapture log;
    ASSERT_TRUE(runtime->Scenes().LoadScene(BoosterDialogsShowcase::sceneName));
    auto* showcase = Engine::GameObject::Find("BoosterDialogsShowcase")->GetComponent<BoosterDialogsShowcase>();
    ASSERT_NE(showcase, nullptr);
    // 11 seconds pass the booster and both level-ups; the later looks come at 14.1, 16.5, 18, 19.5
    // and 22.5 seconds.
    for (int i = 0; i < 220; ++i) Frame(0.05f);
    ASSERT_TRUE(showcase->Track()->IsVisibleState());
    EXPECT_EQ(showcase->Track()->ShownLevel()->Level, 2);
    for (int i = 0; i < 62; ++i) Frame(0.05f);
    EXPECT_FALSE(showcase->Track()->IsVisibleState());
    ASSERT_TRUE(showcase->Tasks()->IsVisibleState());
    EXPECT_EQ(showcase->Tasks()->Rows().size(), 3u);
    for (int i = 0; i < 48; ++i) Frame(0.05f);
    const auto& tasks = Game::UserHolder::User()->DailyTasks();
    // Counted on the user's own tasks, so the reward is known to be taken in the model and not
    // just drawn as such in the row below.
    EXPECT_EQ(std::ranges::count_if(tasks, [](const PDailyTask& task) { return task.isrewardtaken(); }), 1);
    EXPECT_EQ(showcase->Tasks()->Rows().front()->CurState(), Game::Widgets::DailyTask::State::Completed);
    for (int i = 0; i < 30; ++i) Frame(0.05f);
    ASSERT_TRUE(showcase->Item()->IsVisibleState());
    // Half-way looks: this item at 18 seconds and the next at 19.5, then the dialog must be closed
    // by 22.5.
    EXPECT_EQ(showcase->Item()->ShownItem()->Kind, "qi_badge_gold");
    for (int i = 0; i < 30; ++i) Frame(0.05f);
    EXPECT_EQ(showcase->Item()->ShownItem()->Kind, "qi_key_red");
    for (int i = 0; i < 60; ++i) Frame(0.05f);
    EXPECT_FALSE(showcase->Item()->IsVisibleState());
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty()) << log.Messages(Engine::LogType::Exception).front();
}

} // namespace
} // namespace TestSupport

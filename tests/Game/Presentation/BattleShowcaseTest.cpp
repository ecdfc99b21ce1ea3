/*
 * Plays the developer battle scene frame by frame and checks that it reaches a result, that its
 * overlay reacts to taps, and what it leaves on the World tick group once another scene replaces
 * it. The fixture registers the types and two scenes: the showcase and "Empty", whose builder adds
 * nothing. Each test loads the showcase, steps time with Frame and finds the BattleShowcase
 * object, whose Result stays empty while the battle runs. The leaving tests then load "Empty", run
 * two frames and only then look at the group.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Scenes/SceneManager.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Presentation/Battle/BattlePerformer.h"
#include "Game/Presentation/Dev/BattleShowcase.h"
#include "Game/Presentation/Overlay/BattleUI.h"
#include "Game/Presentation/Overlay/SkillCardsPanel.h"
#include "Game/Presentation/Overlay/ToBattleButton.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Game/Presentation/PresentationTypes.h"
#include "Game/Presentation/Status/StatusTypes.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::Presentation::BattlePerformer;
using Game::Presentation::BattleUI;
using Game::Presentation::BattleUISingleton;
using Game::Presentation::Dev::BattleShowcase;

class BattleShowcaseTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the registrations below all go through runtime.
        RuntimeTest::SetUp();
        Game::Playables::RegisterPlayables(*runtime);
        Game::Elements::ElementTypes::Register(runtime->Types());
        Game::Presentation::StatusTypes::Register(runtime->Types());
        Game::Presentation::PresentationTypes::Register(*runtime);
        BattleShowcase::Register(runtime->Scenes());
        runtime->Scenes().RegisterBuilder("Empty", [](Engine::Scene&) {});
    }

    // The group is created on demand, so this also works before a battle has used it.
    static Game::TickableManager::Group& World()
    {
        return Game::TickableManagerSingleton::Component().GetOrCreateGroup(BattlePerformer::WorldGroupId);
    }
    // Counts the items of the Normal and High priorities; a priority without a list adds nothing.
    // The number has meaning only as a before and after comparison.
    static int WorldItems()
    {
        int count = 0;
        for (auto priority :
             {Game::TickableManager::Group::Priority::Normal, Game::TickableManager::Group::Priority::High})
            if (const auto* items = World().ItemsOf(priority)) count += items->Size();
        return count;
    }

    // A fixture member, so the shipped resources are in place before SetUp runs and stay until
    // after TearDown.
    TestSupport::ScopedResourcesRoot resources{TestSupport::ShippedResources()};
};

TEST_F(BattleShowcaseTest, TheDevBattlePlaysToItsResultWithoutAnErrorAndLeavesNothingOnTheWorld)
{
    // Taken before the scene loads, so items that were already on the group are not blamed on the
    // battle.
    const int before = WorldItems();
    TestSupport::LogCapture log;
    ASSERT_NE(runtime->Scenes().LoadScene(std::string(BattleShowcase::sceneName)), nullptr);
    Frame(1.0f / 60.0f);
    auto showcases = runtime->Scenes().FindObjectsOfTypeIncludingDisabled<BattleShowcase>();
    ASSERT_EQ(showcases.size(), 1u);
    BattleShowcase& showcase = *showcases.front();
    // The cap is 40000 frames of 1/30 s, about 1333 simulated seconds. A battle that never ends
    // therefore fails the next assertion instead of hanging the run.
    for (int i = 0; i < 40000 && !showcase.Result(); ++i) Frame(1.0f / 30.0f);
    ASSERT_TRUE(showcase.Result().has_value());
    // A result can be present and still be None, so having a value is not enough.
    EXPECT_NE(*showcase.Result(), Game::BattleLogic::BattleResult::None);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "the battle ended"));
    EXPECT_THAT(log.Messages(Engine::LogType::Error), ::testing::IsEmpty());
    EXPECT_THAT(log.Messages(Engine::LogType::Exception), ::testing::IsEmpty());
    ASSERT_NE(runtime->Scenes().LoadScene("Empty"), nullptr);
    // The counts below come two frames after the change, so clean-up done in those frames is
    // included.
    Frame(1.0f / 60.0f);
    Frame(1.0f / 60.0f);
    EXPECT_EQ(WorldItems(), before);
    EXPECT_EQ(World().PendingTimersCount(), 0);
}

// Leaving the scene in the middle of the battle ends the battle while its characters are still there: nothing of
// it runs on into the freed battle (the leak checker would stop here), and no timer of it is left on the World.
TEST_F(BattleShowcaseTest, LeavingInTheMiddleOfTheBattleEndsItBeforeItsCharactersGo)
{
    ASSERT_NE(runtime->Scenes().LoadScene(std::string(BattleShowcase::sceneName)), nullptr);
    // 240 frames of 1/30 s are 8 simulated seconds.
    for (int i = 0; i < 240; ++i) Frame(1.0f / 30.0f);
    auto showcases = runtime->Scenes().FindObjectsOfTypeIncludingDisabled<BattleShowcase>();
    ASSERT_EQ(showcases.size(), 1u);
    // If the battle were already over here, the rest would show nothing about leaving in the
    // middle.
    ASSERT_FALSE(showcases.front()->Result().has_value()) << "still fighting";
    ASSERT_NE(runtime->Scenes().LoadScene("Empty"), nullptr);
    Frame(1.0f / 60.0f);
    Frame(1.0f / 60.0f);
    EXPECT_EQ(World().PendingTimersCount(), 0);
}

// The same while the World group stands paused (the game paused in the middle of the battle): when the group
// runs again, nothing of the battle that went is resumed (the leak checker would stop here).
TEST_F(BattleShowcaseTest, LeavingWhileTheWorldIsPausedLeavesNothingToResumeWhenItRunsAgain)
{
    // Paused as the fighters come in, during the pause before the first blows, and in the middle of the fight.
    for (const int frames : {95, 110, 125, 140, 240}) {
        SCOPED_TRACE(frames);
        ASSERT_NE(runtime->Scenes().LoadScene(std::string(BattleShowcase::sceneName)), nullptr);
        // At 1/30 s a frame, the five counts stop the battle after about 3.2, 3.7, 4.2, 4.7 and 8
        // seconds.
        for (int i = 0; i < frames; ++i) Frame(1.0f / 30.0f);
        auto showcases = runtime->Scenes().FindObjectsOfTypeIncludingDisabled<BattleShowcase>();
        ASSERT_EQ(showcases.size(), 1u);
        ASSERT_FALSE(showcases.front()->Result().has_value()) << "still fighting";
        // Paused before the scene change, so the battle is torn down while its group stands still.
        Game::TickableManagerSingleton::Component().SetGroupPaused(BattlePerformer::WorldGroupId, true);
        ASSERT_NE(runtime->Scenes().LoadScene("Empty"), nullptr);
        Frame(1.0f / 60.0f);
        Frame(1.0f / 60.0f);
        // Running again is what would wake a leftover, and the next round needs a running group
        // too. The 120 frames that follow give a leftover 4 seconds to show itself.
        Game::TickableManagerSingleton::Component().SetGroupPaused(BattlePerformer::WorldGroupId, false);
        for (int i = 0; i < 120; ++i) Frame(1.0f / 30.0f);
        EXPECT_EQ(World().PendingTimersCount(), 0);
    }
}

TEST_F(BattleShowcaseTest, ThePreBattleScreenGivesWayToTheBattleModeWhoseCardsCastOnATap)
{
    ASSERT_NE(runtime->Scenes().LoadScene(std::string(BattleShowcase::sceneName)), nullptr);
    Frame(1.0f / 60.0f);
    BattleUI& ui = BattleUISingleton::Component();
    // Waits at most 100 frames; running out shows up in the check after the loop.
    for (int i = 0; i < 100 && ui.StateOnPause() != BattleUI::StateType::PreBattle; ++i) Frame(1.0f / 30.0f);
    EXPECT_EQ(ui.StateOnPause(), BattleUI::StateType::PreBattle);
    EXPECT_TRUE(ui.wavesInfoPanelAnimator->GetGameObject().ActiveSelf());
    // Raises the button's own click event with the button as sender, which stands in for a tap.
    ui.toBattleButton->Clicked().Raise(*ui.toBattleButton, {});
    // Until the deck holds the price of a card.
    Game::Playables::SkillCard* card = nullptr;
    for (int i = 0; i < 3000; ++i) {
        Frame(1.0f / 30.0f);
        const auto cards = ui.SkillCardsPanel()->SkillCards();
        // The size is tested before cards.front() is read, so an empty row just means another
        // frame of waiting.
        if (ui.StateOnPause() == BattleUI::StateType::Battle && cards.size() == 3 &&
            cards.front()->CurrentModel()->UserManaCur->Value() >= 2.0f) {
            card = cards.front();
            break;
        }
    }
    // Still null if 3000 frames, 100 simulated seconds, passed without a card that can be paid
    // for.
    ASSERT_NE(card, nullptr);
    // No frame runs between this reading and the one after the click, so mana gained over time
    // cannot hide the price.
    const float before = card->CurrentModel()->UserManaCur->Value();
    card->Button()->Click();
    EXPECT_LT(card->CurrentModel()->UserManaCur->Value(), before) << "the cast took its price";
    // A battle is let go only once it has ended.
    BattleShowcase& showcase = *runtime->Scenes().FindObjectsOfTypeIncludingDisabled<BattleShowcase>().front();
    for (int i = 0; i < 40000 && !showcase.Result(); ++i) Frame(1.0f / 30.0f);
    EXPECT_TRUE(showcase.Result().has_value());
}

} // namespace

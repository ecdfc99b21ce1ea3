#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Net/Controllers/IBattleTeamDialog.h"
#include "Game/Presentation/CharacterViewFixture.h"
#include "Game/Subsystems/Tickable/TickableManager.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Tutorial/ITutorialLessonHost.h"
#include "Game/Tutorial/Lessons/LessonStagesOnGame.h"
#include "Game/Utils/Exceptions.h"
#include "Support/ErrorText.h"

namespace TutorialTest {
namespace {

using namespace Game::Tutorial;
using CharacterView = Game::Presentation::Views::CharacterView;

class FakeHost final : public ITutorialLessonHost {
public:
    PStage CurrentStage() override { return stage; }
    void SetStage(PStage newStage) override { stage = newStage; }
    void AddCharacter(std::shared_ptr<CharacterView> view) override { views.push_back(std::move(view)); }
    void ClearCharacters() override { views.clear(); }
    CharacterViewList& CharacterViews() override { return views; }

    PStage stage = PStage_Init;
    CharacterViewList views;
};

// The game's side of the stages over a scene that lacks what the lessons point at.
class LessonStagesOnGameTest : public PresentationTest::CharacterViewFixture {
protected:
    template <class F>
    static std::string Missing(F&& f)
    {
        return TestSupport::ErrorText<Game::NullReferenceException>(std::forward<F>(f));
    }

    FakeHost host;
};

TEST_F(LessonStagesOnGameTest, WhatTheSceneLacksFailsTheLessonWithItsName)
{
    const auto map = MakeGlobalMapStage(host);
    EXPECT_EQ(Missing([&] { map->IsHudShowed(); }), "Not found HUD") << "no HUD: no wait for its animation";
    EXPECT_EQ(map->EnableQuestButton(), nullptr);
    EXPECT_FALSE(map->HasMapPoint("city1_loc2"));
    EXPECT_EQ(Missing([&] { map->Label("city1_loc2"); }), "Not fount point for city1_loc2");
    EXPECT_EQ(map->QuestTaskRow(0), nullptr);

    const auto heal = MakeHealPetStage(host);
    Game::BattleTeamDialogs::Set(nullptr);
    EXPECT_EQ(Missing([&] { heal->TeamMembers(); }), "Not found battle team dialog");

    const auto battle = MakeFirstBattleStage(host);
    EXPECT_EQ(battle->Car(), nullptr);
    EXPECT_EQ(Missing([&] { battle->RefreshVisibleArrows(); }), "Not found room map");

    // Calls on the overlay, the camera and the floor layer that are not there do nothing.
    EXPECT_NO_THROW(map->HidePanel());
    EXPECT_NO_THROW(map->SetFloorLayerActive(true));
    EXPECT_NO_THROW(battle->SetCameraBlocked(true));
}

TEST_F(LessonStagesOnGameTest, TheStagesGoToTheControllerAndTheAvatarsOldViewWaitsInItsList)
{
    const auto intro = MakeIntroStage(host);
    intro->SetStage(PStage_IntroStart);
    EXPECT_EQ(host.stage, PStage_IntroStart);

    const auto story = View("ch_onyra", std::nullopt);
    const auto old = View("ch_onyra_no_eclipse", std::nullopt);
    intro->AddTutorialCharacter(story);
    intro->KeepOnlyTutorialCharacter(old);
    ASSERT_EQ(host.views.size(), 1u);
    EXPECT_EQ(host.views[0], old);
    EXPECT_TRUE(story->HasView()) << "taken out of the list, the story view stays in the room";
}

// The special-card lesson pauses the battle's clock and gives it back at its release; a release after the tick
// manager is gone (the game closing in a battle) touches no clock and makes no manager among torn-down scenes.
TEST_F(LessonStagesOnGameTest, TheBattleClockIsPausedAndResumedOnlyWhileTheTickManagerLives)
{
    const auto card = MakeOnyraCardStage(host);
    ASSERT_FALSE(Game::TickableManagerSingleton::HasComponent());
    card->SetBattlePaused(false);
    EXPECT_FALSE(Game::TickableManagerSingleton::HasSingleton());

    auto& world = Game::TickableManagerSingleton::Component().GetOrCreateGroup(Game::GlobalTickableGroupIds::World);
    card->SetBattlePaused(true);
    EXPECT_TRUE(world.IsPaused());
    card->SetBattlePaused(false);
    EXPECT_FALSE(world.IsPaused());
}

} // namespace
} // namespace TutorialTest

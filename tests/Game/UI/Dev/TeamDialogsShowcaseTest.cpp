/*
 * Follows one scripted run of the team dialogs showcase and looks at it at three moments, 1 s, 4 s
 * and 7.5 s after the scene is loaded. The waits add up, so lengthening an early one moves the
 * later checks as well.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Scenes/SceneManager.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Dev/TeamDialogsShowcase.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::Dev::TeamDialogsShowcase;

class TeamDialogsShowcaseTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::ObjectSingletonsContainer::ClearAll();
        TeamDialogsShowcase::Register(runtime->Scenes());
    }
    void TearDown() override
    {
        runtime.reset();
        Game::UserHolder::ResetUser();
        Game::ObjectSingletonsContainer::ClearAll();
    }

    ScopedResourcesRoot root{ShippedResources()};
};

// On the shipped content: the team on its pets with the heal-all live, the special cards, then the result.
TEST_F(TeamDialogsShowcaseTest, TheTeamShowsItsPetsAndCardsThenTheResultFollows)
{
    LogCapture log;
    ASSERT_TRUE(runtime->Scenes().LoadScene(TeamDialogsShowcase::sceneName));
    auto* showcase = Engine::GameObject::Find("TeamDialogsShowcase")->GetComponent<TeamDialogsShowcase>();
    ASSERT_NE(showcase, nullptr);
    for (int i = 0; i < 20; ++i) Frame(0.05f);
    ASSERT_TRUE(showcase->Team()->IsVisibleState());
    int members = 0;
    // The comparison binds tighter than +=, so a non-null view adds 1 and an empty place in the
    // list adds 0.
    for (auto* card : showcase->Team()->MemberCardViews()) members += card != nullptr;
    EXPECT_EQ(members, 3);
    EXPECT_TRUE(showcase->Team()->ApplyToAllButton()->IsInteractable()) << "two hurt pets";
    // 60 x 0.05 s takes the run from 1 s to 4 s, by when the script must have switched tabs on its
    // own.
    for (int i = 0; i < 60; ++i) Frame(0.05f);
    EXPECT_EQ(showcase->Team()->CurType(), Game::Dialogs::BattleCardsDialog::TabType::Skills);
    EXPECT_EQ(showcase->Team()->MemberCardViews().size(), 3u) << "every special card fights";
    // Another 3.5 s, to 7.5 s: the team must have given way to the result.
    for (int i = 0; i < 70; ++i) Frame(0.05f);
    EXPECT_FALSE(showcase->Team()->IsVisibleState());
    ASSERT_TRUE(showcase->Result()->IsVisibleState());
    EXPECT_EQ(showcase->Result()->GetParts().arenaPointsText->GetText(), "+12");
    // Comparing with an empty list, instead of asking for emptiness, makes a failure print the
    // messages.
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{});
}

} // namespace
} // namespace TestSupport

/*
 * Loads the quests showcase scene and checks the dialog and the experience panel it puts up,
 * reaching both through their singletons rather than by object path. The scene brings its own
 * quests, so the expected kind, counts and labels below are tied to that fixture data.
 */
#include <gmock/gmock.h>

#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Text.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Dev/QuestsShowcase.h"
#include "Game/UI/Dialogs/Quests/QuestOverlays.h"
#include "Game/UI/Dialogs/Quests/QuestsDialog.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

class QuestsShowcaseTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::ObjectSingletonsContainer::ClearAll();
        Game::Dev::QuestsShowcase::Register(runtime->Scenes());
        ASSERT_TRUE(runtime->Scenes().LoadScene(Game::Dev::QuestsShowcase::sceneName));
        Frame(0.0f);
    }
    void TearDown() override
    {
        runtime.reset();
        Game::ObjectSingletonsContainer::ClearAll();
    }

    ScopedResourcesRoot root{ShippedResources()};
};

TEST_F(QuestsShowcaseTest, ItShowsTheDialogOverItsFixtureQuestsWithTheExperiencePanel)
{
    // Ten frames of 1/30 s, a third of a second; by then the common group must have reached full
    // alpha.
    for (int i = 0; i < 10; ++i) Frame(1.0f / 30);
    auto& dialog = Game::QuestViews::QuestsDialogSingleton::Component();
    ASSERT_TRUE(dialog.GetGameObject().ActiveSelf());
    // A fatal check, since the next line dereferences the view.
    ASSERT_NE(dialog.MainQuestView(), nullptr);
    EXPECT_EQ(dialog.MainQuestView()->CurrentModel()->Quest->kind(), "QCity1_Q1");
    // The quest of conversations gets no view.
    EXPECT_EQ(dialog.CommonQuestViews().size(), 2u);
    EXPECT_FLOAT_EQ(dialog.GetParts().commonCanvasGroup->Alpha(), 1.0f);
    auto& panel = Game::QuestViews::NewExpPanelSingleton::Component();
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
    EXPECT_EQ(panel.newExpLabel->GetText(), "13");
    EXPECT_EQ(panel.ProgressExpLabel->GetText(), "50/290");
}

} // namespace
} // namespace TestSupport

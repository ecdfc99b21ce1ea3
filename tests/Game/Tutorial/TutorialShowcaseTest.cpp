/*
 * Loads the showcase scene and checks which parts of the tutorial panel are active as time passes.
 * The samples fall on half seconds, in the middle of a one-second step and away from its edges.
 */
#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Dev/TutorialShowcase.h"
#include "Game/UI/Tutorial/TutorialPanel.h"
#include "Support/EngineTestSupport.h"

namespace {

using Game::Dev::TutorialShowcase;
using Game::Tutorial::TutorialPanel;

class TutorialShowcaseTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        TutorialShowcase::Register(runtime->Scenes());
        ASSERT_TRUE(runtime->Scenes().LoadScene(TutorialShowcase::sceneName));
        // A frame of zero length runs the loop once after the load without moving the clock.
        Frame(0.0f);
    }
    void TearDown() override
    {
        runtime.reset();
        Game::ObjectSingletonsContainer::ClearAll();
    }
    // Takes a time since the start, not a duration. The 1e-9 absorbs the rounding of many added
    // 1/60 steps, which could otherwise cost one frame too many.
    void RunTo(double seconds)
    {
        while (Engine::Time::SinceStart() + 1e-9 < seconds) Frame(1.0f / 60);
    }
    static TutorialPanel& Panel() { return *TutorialPanel::Find(); }
};

TEST_F(TutorialShowcaseTest, EachSecondShowsTheNextStepOfTheOverlay)
{
    ASSERT_NE(TutorialPanel::Find(), nullptr);
    RunTo(0.5);
    EXPECT_TRUE(Panel().AllBlock->ActiveSelf());
    RunTo(1.5);
    EXPECT_TRUE(Panel().HudBlock->ActiveSelf());
    EXPECT_TRUE(Panel().arrowAnimation->ActiveSelf());
    RunTo(2.5);
    EXPECT_TRUE(Panel().blackoutTarget->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Panel().blackoutTarget->left->GetGameObject().ActiveSelf());
    RunTo(4.5);
    EXPECT_FALSE(Panel().blackoutTarget->left->GetGameObject().ActiveSelf()) << "the last step leaves touches free";
    // Five one-second steps make a round, so 5.5 s shows the same step as 0.5 s.
    RunTo(5.5);
    EXPECT_TRUE(Panel().AllBlock->ActiveSelf()) << "and round again";
}

} // namespace

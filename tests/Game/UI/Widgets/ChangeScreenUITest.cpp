/*
 * Drives the screen curtain through showing, hiding and requests that cross each other, checking
 * its alpha, its active flag, its state and the input-blocking keys it holds. Display and Hide
 * return tasks; an instant request completes at once, while an animated one advances as the
 * fixture's Run ticks frames. The blocker installed in the game server is shared by the curtain
 * and the tests, so its key count shows whether input is held. Tests that cross requests need a
 * frame after the second call before the cancelled task reports its end.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/UI/Widgets/Curtain/ChangeScreenUI.h"
#include "Game/UIBase/GlobalBlockingUI/GlobalBlockingUI.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {
namespace {

using Game::Widgets::ChangeScreenUI;
using State = ChangeScreenUI::StateAnim;

// A curtain with its canvas group and digits strip, hidden; frames of 0.1 s tick the UI group.
class ChangeScreenUITest : public RuntimeTest {
protected:
    void SetUp() override
    {
        Game::ObjectSingletonsContainer::ClearAll();
        RuntimeTest::SetUp();
        Game::GameServer::Singleton().SetGlobalBlockingUI(blocker);
        Engine::GameObject& object = *Engine::GameObject::Create("Curtain");
        object.AddComponent<Engine::RectTransform>();
        group = object.AddComponent<Engine::CanvasGroup>();
        Engine::GameObject& strip = Game::UiBuild::Child(object, "Digits");
        loading = Engine::GameObject::Create("Loading");
        loading->SetActive(false);
        // The object is switched off before the curtain component is added, so its references are
        // filled in while it is still hidden.
        object.SetActive(false);
        curtain = object.AddComponent<ChangeScreenUI>();
        curtain->view = Engine::Ref<Engine::CanvasGroup>(group);
        curtain->digits = Engine::Ref<Engine::Image>(strip.AddComponent<Engine::Image>());
        curtain->loadingScreen = Engine::Ref<Engine::GameObject>(loading);
        digits = strip.GetComponent<Engine::RectTransform>();
    }
    void TearDown() override
    {
        RuntimeTest::TearDown();
        Game::ObjectSingletonsContainer::ClearAll();
    }
    void Run(float seconds)
    {
        // Adding 0.5 rounds to the nearest frame, so a product a little under a whole number does
        // not lose one: 1.1 seconds gives 11 frames.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) Frame(0.1f);
    }
    std::size_t Keys() const { return blocker->BlockingKeys().size(); }

    std::shared_ptr<Game::GlobalBlockingUI> blocker = std::make_shared<Game::GlobalBlockingUI>();
    ChangeScreenUI* curtain = nullptr;
    Engine::CanvasGroup* group = nullptr;
    Engine::RectTransform* digits = nullptr;
    Engine::GameObject* loading = nullptr;
};

TEST_F(ChangeScreenUITest, ShownAtOnceItCoversTheScreenAndBlocksInput)
{
    const auto shown = curtain->Display(false);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(curtain->IsActive());
    EXPECT_EQ(curtain->State(), State::Displayed);
    EXPECT_EQ(Keys(), 1u);
    // Asking again for a curtain that is already up completes at once, even with animation
    // requested.
    EXPECT_TRUE(curtain->Display(true).IsCompleted());
    // The strip moves from the group tick after it starts, at 100 a second.
    Run(1.1f);
    // Of the eleven frames the first does not move the strip, which leaves ten steps of 10 units.
    // The tolerance of 0.5 is far below one step, so a tick too many or too few fails.
    EXPECT_NEAR(digits->AnchoredPosition().x, -440.0f, 0.5f);
}

TEST_F(ChangeScreenUITest, AnAnimatedHideFadesOutThenLetsInputThrough)
{
    curtain->Display(false).Forget();
    const auto hidden = curtain->Hide(true);
    Run(0.6f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.01f);
    EXPECT_FALSE(hidden.IsCompleted());
    // Together with the frames above this makes 1.3 seconds, past the end of the fade; the key
    // must be gone only once the curtain is off.
    Run(0.7f);
    EXPECT_TRUE(hidden.IsCompleted());
    EXPECT_FALSE(curtain->IsActive());
    EXPECT_EQ(Keys(), 0u);
}

TEST_F(ChangeScreenUITest, ADisplayAskedDuringTheFadeInWaitsForIt)
{
    const auto first = curtain->Display(true);
    const auto second = curtain->Display(true);
    Run(0.2f);
    // The second task shares the wait for the running fade: it neither completes early nor starts
    // the fade again.
    EXPECT_FALSE(second.IsCompleted());
    Run(0.5f);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

TEST_F(ChangeScreenUITest, CrossedRequestsEndTheCancelledFadeWithoutItsLaterSteps)
{
    // A hide cancelled by a display leaves the curtain up.
    curtain->Display(false).Forget();
    const auto hidden = curtain->Hide(true);
    Run(0.5f);
    const auto shown = curtain->Display(true);
    // The new display starts its fade from zero at once and does not go on from the alpha the hide
    // had reached.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    // One frame lets the cancelled hide finish. Its task completes, but it must not switch off the
    // curtain, which now belongs to the display.
    Run(0.1f);
    EXPECT_TRUE(hidden.IsCompleted());
    EXPECT_TRUE(curtain->IsActive());
    Run(0.6f);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(curtain->State(), State::Displayed);
    EXPECT_TRUE(curtain->IsActive());
    // Still a single key after the display, the hide and the second display, so one hide is enough
    // to free input.
    EXPECT_EQ(Keys(), 1u);

    // A display cancelled by a hide leaves it down.
    const auto hiding = curtain->Hide(false);
    const auto again = curtain->Display(true);
    Run(0.2f);
    curtain->Hide(false).Forget();
    Run(0.1f);
    // The cancelled display completes as well, without leaving its state or its active flag over
    // those set by the hide.
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_FALSE(curtain->IsActive());
    EXPECT_EQ(curtain->State(), State::Hided);
}

TEST_F(ChangeScreenUITest, AFadeOfNoTimeSetsTheAlphaAtOnce)
{
    curtain->displayTime = 0.0f;
    const auto shown = curtain->Display(true);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    // A negative time is treated like zero: the hide completes with no frame run, so the duration
    // is never used as a divisor or waited for.
    curtain->hideTime = -1.0f;
    EXPECT_TRUE(curtain->Hide(true).IsCompleted());
    EXPECT_FALSE(curtain->IsActive());
}

TEST_F(ChangeScreenUITest, TheLoadingScreenKeepsInputItsOwn)
{
    // While the loading screen is active the curtain takes no key, although it is displayed.
    loading->SetActive(true);
    curtain->Display(false).Forget();
    EXPECT_EQ(Keys(), 0u);
    loading->SetActive(false);
    curtain->TryLockScreen();
    // Locking twice adds no second key, so the single hide below releases input completely.
    curtain->TryLockScreen();
    EXPECT_EQ(Keys(), 1u);
    curtain->Hide(false).Forget();
    EXPECT_EQ(Keys(), 0u);
}

} // namespace
} // namespace TestSupport

/*
 * Checks the UI elements showcase scene: progress bars, card tiles, a speech bubble, a booster row
 * and short effects. Each test loads the scene itself after the fixture has registered it,
 * advances time in steps of 0.05 s and reads objects by path below the UiElements root. The scene
 * animates on its own, so the number of frames run before a check is part of what is expected.
 * Some values still in motion are matched loosely or watched over many frames.
 */
#include <gmock/gmock.h>

#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Dev/UiElementsShowcase.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::Dev::UiElementsShowcase;

class UiElementsShowcaseTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::ObjectSingletonsContainer::ClearAll();
        UiElementsShowcase::Register(runtime->Scenes());
    }
    void TearDown() override
    {
        runtime.reset();
        Game::ObjectSingletonsContainer::ClearAll();
    }
    // The path is relative to UiElements. A missing root or child gives a placeholder, which shows
    // up in the failed comparison instead of stopping the test.
    static std::string TextAt(const char* path)
    {
        Engine::GameObject* root = Engine::GameObject::Find("UiElements");
        Engine::Transform* found = root ? root->GetTransform().Find(path) : nullptr;
        return found ? found->GetGameObject().GetComponent<Engine::Text>()->GetText() : std::string("(missing)");
    }

    ScopedResourcesRoot root{ShippedResources()};
};

TEST_F(UiElementsShowcaseTest, ItShowsTheBarsAndThePetOfAStandInPlayer)
{
    // Capture starts before the load, so messages logged while the scene is built count too.
    LogCapture log;
    ASSERT_TRUE(runtime->Scenes().LoadScene(UiElementsShowcase::sceneName));
    for (int i = 0; i < 10; ++i) Frame(0.05f);
    EXPECT_EQ(TextAt("Rows/UpgradeBar/Text"), "12/10");
    EXPECT_EQ(TextAt("Rows/MaxBar/Text"), "Max");
    EXPECT_EQ(TextAt("Rows/PercentBar/Text"), "38%");
    EXPECT_EQ(TextAt("Rows/CommonPartway/Amount/Text"), "3/12");
    EXPECT_EQ(TextAt("Rows/Pet/Level/Title"), "Уровень");
    // This bar is still moving at 0.5 s, so only its maximum is matched.
    EXPECT_THAT(TextAt("Rows/HoldBar/Text"), testing::EndsWith("/20"));
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty()) << log.Messages(Engine::LogType::Error).front();
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
}

TEST_F(UiElementsShowcaseTest, TheTileStripShowsThePetsTheirSlotsAndTheSpecialCards)
{
    ASSERT_TRUE(runtime->Scenes().LoadScene(UiElementsShowcase::sceneName));
    for (int i = 0; i < 5; ++i) Frame(0.05f);
    Engine::Transform* content = Engine::GameObject::Find("UiElements")->GetTransform().Find("Rows/Tiles/Content");
    ASSERT_NE(content, nullptr);
    std::vector<std::string> kinds;
    int locked = 0;
    int ticked = 0;
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
        auto* tile = content->GetChild(i)->GetGameObject().GetComponent<Game::Elements::CardView>();
        ASSERT_NE(tile, nullptr);
        kinds.push_back(tile->CurrentModel().Kind);
        // has_value() counts as 0 or 1, so the two sums give the number of tiles with a lock state
        // and the number with progress bar delimiters.
        locked += tile->CurrentModel().LockedState.has_value();
        ticked += tile->CurrentModel().ProgressbarDelimiters.has_value();
    }
    EXPECT_EQ(kinds.size(), 12u) << "two pets in two modes, six slots, two special cards";
    EXPECT_EQ(kinds.front(), "un_dog");
    EXPECT_GE(locked, 2);
    EXPECT_EQ(ticked, 2);
}

TEST_F(UiElementsShowcaseTest, TheHoldBarFillsWhileHeldAndDrainsWhenLetGo)
{
    ASSERT_TRUE(runtime->Scenes().LoadScene(UiElementsShowcase::sceneName));
    // 3 s of holding, in which the bar must reach its maximum of 20 and not run past it.
    for (int i = 0; i < 60; ++i) Frame(0.05f);
    EXPECT_EQ(TextAt("Rows/HoldBar/Text"), "20/20") << "the scene starts with a pour";
    auto* showcase = Engine::GameObject::Find("UiElements")->GetComponent<UiElementsShowcase>();
    // Letting go takes a step at once, so eleven steps of 0.05 s make 0.55 s; at 12 a second that
    // drains 6.6, and 13.4 is shown as 13.
    showcase->SetHeld(false);
    for (int i = 0; i < 10; ++i) Frame(0.05f);
    // One step at once with the last frame's delta, then ten: 20 - 12 x 0.55.
    EXPECT_EQ(TextAt("Rows/HoldBar/Text"), "13/20");
    // The same reckoning upwards fits: five steps add 3 to 13.4, and 16.4 reads as 16.
    showcase->SetHeld(true);
    for (int i = 0; i < 4; ++i) Frame(0.05f);
    EXPECT_EQ(TextAt("Rows/HoldBar/Text"), "16/20") << "each pour starts where the bar stands";
}

// The bubble hangs over the walker as it moves, and the quest countdown keeps the day in its hours.
TEST_F(UiElementsShowcaseTest, ABubbleFollowsTheWalkerAndTheQuestCountdownRuns)
{
    ASSERT_TRUE(runtime->Scenes().LoadScene(UiElementsShowcase::sceneName));
    Frame(0.05f);
    Engine::Transform* bubbles = Engine::GameObject::Find("UiElements")->GetTransform().Find("Speech/Bubbles");
    ASSERT_NE(bubbles, nullptr);
    ASSERT_EQ(bubbles->ChildCount(), 1u);
    Engine::GameObject& bubble = bubbles->GetChild(0)->GetGameObject();
    EXPECT_TRUE(bubble.ActiveSelf());
    EXPECT_EQ(TextAt("Speech/Bubbles/Bubble/Words"), "Grr! mind the tiles!");
    // The bubble is placed through its anchors, so following the walker shows as a change of
    // AnchorMin().x; the twenty frames below give the walker one second to move.
    const float before = bubble.GetComponent<Engine::RectTransform>()->AnchorMin().x;
    for (int i = 0; i < 20; ++i) Frame(0.05f);
    EXPECT_NE(bubble.GetComponent<Engine::RectTransform>()->AnchorMin().x, before);
    // 26 hours is one day and two hours left unsplit; the rest of the text is running, so only the
    // start is matched.
    EXPECT_THAT(TextAt("Speech/Quest/Countdown/Text"), testing::StartsWith("26:0"));
}

TEST_F(UiElementsShowcaseTest, TheBoosterRowShowsThreeBacksTwoOfThreeChargesLitAndTheCount)
{
    ASSERT_TRUE(runtime->Scenes().LoadScene(UiElementsShowcase::sceneName));
    Frame(0.05f);
    Engine::Transform& row = *Engine::GameObject::Find("UiElements")->GetTransform().Find("Rows/Booster");
    // Transform::Find has to return inactive children too: GoldBack/Default is found and then read
    // as not active.
    const auto shown = [&row](const char* path) { return row.Find(path)->GetGameObject().ActiveSelf(); };
    EXPECT_TRUE(shown("PetBack/Default"));
    EXPECT_TRUE(shown("GoldBack/Case1"));
    EXPECT_FALSE(shown("GoldBack/Default"));
    EXPECT_TRUE(shown("OnyraBack/Onyra"));
    // Opacity tells the charges apart: a lit pip is fully opaque and a spent one half transparent,
    // so 1, 1, 0.5 is two of three.
    const auto alpha = [&row](const char* path) {
        return row.Find(path)->GetGameObject().GetComponent<Engine::Image>()->GetColor().a;
    };
    EXPECT_FLOAT_EQ(alpha("Pip0"), 1.0f);
    EXPECT_FLOAT_EQ(alpha("Pip1"), 1.0f);
    EXPECT_FLOAT_EQ(alpha("Pip2"), 0.5f);
    EXPECT_EQ(TextAt("Rows/Booster/Charges/Text"), "2");
    EXPECT_EQ(TextAt("Rows/Coins/Amount"), "3") << "the coins follow the hold bar, which starts at 3";
    EXPECT_FALSE(shown("Charges/Alert"));
}

TEST_F(UiElementsShowcaseTest, OpenedCardsAChargeInFlightABurstASegmentedBarAndAFoldingRow)
{
    LogCapture log;
    ASSERT_TRUE(runtime->Scenes().LoadScene(UiElementsShowcase::sceneName));
    Frame(0.05f);
    Engine::Transform& rows = *Engine::GameObject::Find("UiElements")->GetTransform().Find("Rows");
    EXPECT_EQ(TextAt("Rows/Fronts/Front0/Label"), "250");
    EXPECT_THAT(TextAt("Rows/Fronts/Front1/Label"), testing::EndsWith(" x3")) << "the first pet's stars";
    EXPECT_THAT(TextAt("Rows/Fronts/Front2/Label"), testing::EndsWith(" x2")) << "the first special card";
    EXPECT_EQ(TextAt("Rows/Stats/Row/V1"), "1250");
    // 1000 / 300 leaves a remainder: three full segments of 300 and one of 100 make four.
    Engine::Transform& segments =
        *Engine::GameObject::Find("UiElements")->GetTransform().Find("Speech/Walker/Bar/Items");
    EXPECT_EQ(segments.ChildCount(), 4u) << "1000 in segments of 300";
    // These effects come and go at their own times, so each flag is latched: once seen in a frame
    // it stays true. The loop samples 80 frames, 4 s in total.
    bool flew = false;
    bool burst = false;
    bool folded = false;
    Engine::GameObject& charge = rows.Find("FlyingCharge")->GetGameObject();
    for (int i = 0; i < 80; ++i) {
        Frame(0.05f);
        flew = flew || charge.ActiveSelf();
        burst =
            burst || rows.Find("CoinBurst/Content/A")->GetGameObject().GetComponent<Engine::Image>()->ActiveSprite();
        // Folding is seen as vertical scale; below half height counts as folded.
        folded = folded || rows.Find("Stats/Row")->GetGameObject().GetTransform().LocalScale().y < 0.5f;
    }
    EXPECT_TRUE(flew);
    EXPECT_TRUE(burst);
    EXPECT_TRUE(folded);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty()) << log.Messages(Engine::LogType::Error).front();
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
}

} // namespace
} // namespace TestSupport

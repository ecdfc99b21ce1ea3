/*
 * Exercises the overlay's battle button, team health bar and boss panel on instances of the
 * shipped templates, and checks what a widget reports when it is built without its parts. Input is
 * fed by calling the pointer handlers or raising events directly, and time passes only through
 * Frame. Results are read from the widget's state and from its named child parts. The boss tests
 * also use the animator's current state to tell a replayed entrance from an untouched one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Global/Translator.h"
#include "Game/Presentation/Overlay/BattleTeamHealthProgressbar.h"
#include "Game/Presentation/Overlay/BossPanel.h"
#include "Game/Presentation/Overlay/OverlayTypes.h"
#include "Game/Presentation/Overlay/ToBattleButton.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Game/UI/Framework/MessageBox/SceneSimpleInfoWindow.h"
#include "OverlayTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::Presentation::BattleTeamHealthProgressbar;
using Game::Presentation::BossPanel;
using Game::Presentation::ToBattleButton;
namespace Icons = Game::Presentation::CharacterStateIconTypes;

class OverlayWidgetsTest : public TestSupport::OverlayTest {};

// Whether a transform turned by exactly `degrees` about z since it stood at identity.
::testing::AssertionResult TurnedBy(const Engine::Transform& t, float degrees)
{
    // For unit quaternions the dot product is the cosine of half the angle between them, and q and
    // -q are the same turn, hence the absolute value. The tolerance of 1e-5 lets through about
    // half a degree, so a turn of 1 is told from 0. Whole extra turns of 360 degrees cannot be
    // seen.
    const float dot = Engine::Quaternion::Dot(t.LocalRotation(), Engine::Quaternion::Euler(0.0f, 0.0f, degrees));
    if (std::abs(std::abs(dot) - 1.0f) < 1e-5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "stands at " << t.LocalEulerAngles().z << " degrees, not " << degrees;
}

TEST_F(OverlayWidgetsTest, TheToBattleButtonShrinksWhileHeldAndSpinsItsCirclesPerFrame)
{
    struct Case {
        const char* name;
        bool enabled;
        const char* pointer; // d down, u up, c click
        ToBattleButton::PressedState state;
        float scale;
        float circle1;
        float circle2;
        int clicks;
    };
    using S = ToBattleButton::PressedState;
    // The angles are totals after ten frames. Idle and released buttons turn the circles by 0.1
    // and -0.3 degrees a frame, held and clicked ones by 5 and -3. A disabled button still records
    // the press but neither shrinks nor spins, and its click is not counted.
    const Case cases[] = {
        {"disabled ignores everything", false, "duc", S::None, 1.0f, 0.0f, 0.0f, 0},
        {"disabled held keeps its start scale", false, "d", S::Pressed, 1.0f, 0.0f, 0.0f, 0},
        {"idle", true, "", S::None, 1.0f, 1.0f, -3.0f, 0},
        {"held", true, "d", S::Pressed, 0.95f, 50.0f, -30.0f, 0},
        {"released", true, "du", S::None, 1.0f, 1.0f, -3.0f, 0},
        {"clicked after the release", true, "duc", S::Clicked, 1.0f, 50.0f, -30.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new button for each case, so its circles start unturned and no press is carried over;
        // it is destroyed at the end of the round.
        ToBattleButton& button = Make<ToBattleButton>("ToBattleButton");
        button.SetEnable(c.enabled);
        int clicks = 0;
        const Engine::Subscription counting =
            button.Clicked().Subscribe([&](ToBattleButton&, const auto&) { ++clicks; });
        Engine::PointerEventData data;
        for (const char* p = c.pointer; *p; ++p) {
            if (*p == 'd') button.OnPointerDown(data);
            if (*p == 'u') button.OnPointerUp(data);
            if (*p == 'c') button.OnPointerClick(data);
        }
        // Frames of 0.05 and 0.01 seconds alternate, so the expected totals hold only if the turn
        // depends on the number of frames and not on their length.
        for (int i = 0; i < 10; ++i) Frame(i % 2 ? 0.01f : 0.05f);
        EXPECT_EQ(button.State(), c.state);
        EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, c.scale);
        EXPECT_TRUE(TurnedBy(Part(button, "Circle1"), c.circle1));
        EXPECT_TRUE(TurnedBy(Part(button, "Circle2"), c.circle2));
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(button.Button()->IsInteractable(), c.enabled);
        Engine::Object::Destroy(&button.GetGameObject());
    }
}

TEST_F(OverlayWidgetsTest, EnablingAgainOrAMessageBoxComingUpDropsAPressInProgress)
{
    Engine::GameObject* holder = Engine::GameObject::Create("MessageBox");
    auto* box = holder->AddComponent<Game::SceneSimpleInfoWindow>();
    ToBattleButton& button = Make<ToBattleButton>("ToBattleButton");
    button.SetEnable(true);
    Engine::PointerEventData data;

    button.OnPointerDown(data);
    // The event is raised by hand in place of opening a window; the press must be dropped and the
    // scale go back to 1 without a frame in between.
    box->Enabled().Raise(*box);
    EXPECT_EQ(button.State(), ToBattleButton::PressedState::None);
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 1.0f);

    button.OnPointerDown(data);
    // The button is switched off and on while held, and the press from before must not survive
    // that.
    button.SetEnable(false);
    button.SetEnable(true);
    EXPECT_EQ(button.State(), ToBattleButton::PressedState::None);

    // The counterpart of the first step: the same press and the same event, but on a disabled
    // button, so the press stays.
    button.SetEnable(false);
    button.OnPointerDown(data);
    box->Enabled().Raise(*box);
    EXPECT_EQ(button.State(), ToBattleButton::PressedState::Pressed) << "a disabled button does not listen";
}

TEST_F(OverlayWidgetsTest, TheTeamHealthShowsAWholePercentageAndFillsItsBar)
{
    struct Case {
        int cur;
        int max;
        const char* text;
        float fill;
    };
    // With 0 of 0 the bar counts as full. For 437 of 1000 the text is rounded from 43.7 to "44%",
    // while the filler keeps the exact 0.437.
    const Case cases[] = {{0, 0, "100%", 1.0f}, {437, 1000, "44%", 0.437f}, {1000, 1000, "100%", 1.0f}};
    // One bar serves the three cases and is read right after Display, so the new values must show
    // without a frame.
    BattleTeamHealthProgressbar& bar = Make<BattleTeamHealthProgressbar>("BattleTeamHealthProgressbar");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bar.Display(BattleTeamHealthProgressbar::Model(Game::CurMaxProgress(c.cur, c.max)));
        EXPECT_EQ(TextOf(bar, "Value"), c.text);
        EXPECT_FLOAT_EQ(Part(bar, "Filler").GetGameObject().GetComponent<Engine::RectTransform>()->AnchorMax().x,
                        c.fill);
    }
}

class BossPanelTest : public OverlayWidgetsTest {
protected:
    static BossPanel::Model Boss(int level)
    {
        return BossPanel::Model("bs_toxic_boss", level, Game::SimpleProgressbarView::Model(30, 120, false, {}),
                                Game::SimpleProgressbarView::Model(5, 10, false, {}));
    }
    // Reads layer 0 of the animator; "other" keeps an unexpected state from passing for either of
    // the two known ones.
    static std::string State(BossPanel& panel)
    {
        const Engine::AnimatorStateInfo info = panel.animator->GetCurrentAnimatorStateInfo(0);
        return info.IsName("show") ? "show" : info.IsName("idle") ? "idle" : "other";
    }
    // The object serves as the state's identity: the same pointer is handed to RemoveStateIcon
    // later to pick out one state among several called "poison".
    static Icons::State Poison(std::shared_ptr<const void> object)
    {
        return Icons::State(Icons::StateBaseInfo("poison", std::move(object)), nullptr);
    }
};

TEST_F(BossPanelTest, ABossShownNamesItsLevelAndPlaysShowOnlyWhenThePanelWasHidden)
{
    BossPanel& panel = Make<BossPanel>("BossPanel");
    // The panel has to start hidden, or the "show" state expected below would not be tied to its
    // appearing.
    ASSERT_FALSE(panel.GetGameObject().ActiveSelf());

    panel.InitAndDisplay(Boss(12));
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
    // The name comes from the fixture's text table under the key "bs_toxic_boss", with the level
    // added.
    EXPECT_EQ(TextOf(panel, "Name"), "Toxic boss 12 lvl");
    EXPECT_EQ(TextOf(panel, "Health/Text"), "30/120");
    EXPECT_EQ(State(panel), "show");

    // Puts the animator in "idle" by hand; left in "show", it could not reveal whether the second
    // boss started the entrance again.
    panel.animator->Play("idle");
    panel.InitAndDisplay(Boss(13));
    EXPECT_EQ(State(panel), "idle") << "a second boss while the panel is up";
    EXPECT_EQ(panel.CurrentModel()->Level, 13);

    panel.ClearAndHide();
    EXPECT_FALSE(panel.HasModel());
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    panel.InitAndDisplay(Boss(14));
    EXPECT_EQ(State(panel), "show");
}

TEST_F(BossPanelTest, StatesOfOneKindShareAnIconAndABossReplacedDropsThem)
{
    BossPanel& panel = Make<BossPanel>("BossPanel");
    panel.InitAndDisplay(Boss(12));
    // Two separate objects make two distinct states; sharing the name "poison", they must end up
    // as one icon with a count of 2.
    const auto first = std::make_shared<int>(1);
    const auto second = std::make_shared<int>(2);
    panel.AddStateIcon(Poison(first));
    panel.AddStateIcon(Poison(second));
    ASSERT_EQ(panel.StateIcons().size(), 1u);
    EXPECT_EQ(panel.StateIcons()[0].StatesCount(), 2u);

    // Only the state with this object goes, so the icon stays for the second one. The next boss
    // then clears the list although that state was never removed.
    panel.RemoveStateIcon(Icons::StateBaseInfo("poison", first));
    EXPECT_EQ(panel.StateIcons()[0].StatesCount(), 1u);
    panel.InitAndDisplay(Boss(13));
    EXPECT_TRUE(panel.StateIcons().empty());
}

TEST_F(BossPanelTest, OnlyAVisibleEmptyPanelIsHiddenByTheModeStartsCheck)
{
    BossPanel& panel = Make<BossPanel>("BossPanel");
    TestSupport::LogCapture logs;
    // The panel is still hidden here, so nothing should happen; the log count at the end proves
    // that neither this call nor the next one hid anything.
    panel.TryClearAndHideIfVisibleAndEmpty();
    panel.InitAndDisplay(Boss(12));
    panel.TryClearAndHideIfVisibleAndEmpty();
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf()) << "a boss is shown";

    panel.ClearAndHide();
    // ClearAndHide leaves the panel empty but inactive, so it is activated by hand to reach the
    // one combination the check acts on.
    panel.GetGameObject().SetActive(true);
    panel.TryClearAndHideIfVisibleAndEmpty();
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    EXPECT_EQ(logs.Count(Engine::LogType::Log, "hide BossPanel, because now it is visible and empty"), 1);
}

TEST_F(OverlayWidgetsTest, AWidgetLackingARequiredPartFailsNamingItsPlace)
{
    struct Case {
        const char* component;
        const char* missing;
    };
    // Pairs each component with the field its error must mention. The component stands alone on an
    // object with just a RectTransform, so none of its parts are wired.
    const Case cases[] = {{"ToBattleButton", "button"},
                          {"BattleTeamHealthProgressbar", "valueText"},
                          {"BossPanel", "nameText"},
                          {"ManaProgressbar", "mainFiller"},
                          {"CharacterTurnsQueuePanel", "itemsPool"},
                          {"SkillCardsPanel", "scrollRect"},
                          {"CharacterStateIconsPanel", "pool"},
                          {"CharacterStateIconPool", "prototype"},
                          {"CharacterStateIcon", "mainContainer"},
                          {"BattleUI", "canvasGroup"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        const std::string json =
            std::string(R"({"name": "Bad", "components": [{"type": "RectTransform"}, {"type": ")") + c.component +
            R"("}]})";
        // The description is parsed outside the try block, so a SceneFormatError counts only when
        // Instantiate throws it.
        const Engine::ObjectTemplate broken("broken", Engine::ObjectDescription::Parse(nlohmann::json::parse(json)));
        try {
            broken.Instantiate();
            ADD_FAILURE() << "built";
        } catch (const Engine::SceneFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.missing), std::string::npos) << e.what();
        }
    }
}

} // namespace

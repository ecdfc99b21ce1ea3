#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"
#include "Game/Battle/BattleLogic/Abilities/DefaultAbility.h"
#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/BattleTools/DebugBattleFixture.h"
#include "Game/BattleTools/Standalone/BattleDebugPanel.h"
#include "Game/BattleTools/Standalone/DebugPanelsBuild.h"
#include "Game/BattleTools/Standalone/FighterDebugPanel.h"
#include "Game/Global/GameConfig.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Support/LogCapture.h"

namespace {

using Game::BattleTools::BattleDebugPanel;
using Game::BattleTools::FighterDebugPanel;
using TestSupport::BattleDebugPerformer;
using TestSupport::DumpMode;

// The message window as a person would see it: each message kept, its buttons pressed by the test.
class RecordingWindow final : public Game::SimpleInfoWindow::IBackend {
public:
    void Show(std::shared_ptr<const Game::SimpleInfoWindow::Model> model) override { shown.push_back(model); }
    // Stays false even after Show: a message is kept here, not displayed.
    bool IsShown() const override { return false; }
    void CloseButton_Clicked() override {}
    // Shared ownership keeps the models alive, so a test can press their buttons later and in an
    // order of its choosing.
    std::vector<std::shared_ptr<const Game::SimpleInfoWindow::Model>> shown;
};

class DebugPanelsTest : public TestSupport::DebugBattleTest {
protected:
    void SetUp() override
    {
        // The battle and its board come first; the panels are then built under a canvas of their
        // own, and the fighter panel is taken from the battle panel.
        DebugBattleTest::SetUp();
        Engine::GameObject& canvas = *Engine::GameObject::Create("Canvas");
        canvas.AddComponent<Engine::RectTransform>();
        panel = &Game::BattleTools::DebugPanelsBuild::Build(canvas);
        fighterPanel = panel->fighterDebugPanel.Get();
    }
    // The panel over a started battle (its buttons listen once it has started).
    BattleDebugPerformer& ShowBattle(std::shared_ptr<const TestSupport::BattleDump> dump = nullptr, bool manual = false)
    {
        BattleDebugPerformer& performer = Start(false, std::move(dump), false, manual);
        // The model carries the performer and the action of the save button, which here counts its
        // calls in saves. The lambda holds this, so it must not be called after the fixture is
        // gone.
        panel->Show(std::make_shared<BattleDebugPanel::Model>(&performer, [this] { ++saves; }));
        Frame(0.02f);
        return performer;
    }
    static std::string Label(const Engine::Ref<Engine::Button>& button)
    {
        return button->GetGameObject().GetComponentInChildren<Engine::Text>(true)->GetText();
    }
    std::vector<std::string> AbilityLabels() const
    {
        std::vector<std::string> labels;
        // Starts from one known ability button and reads the whole row it stands in, so the labels
        // come in the order of the children and a button left over from another fighter would be
        // counted too.
        const Engine::Transform& row = *fighterPanel->fighterAbilityButton->GetTransform().Parent();
        for (std::size_t i = 0; i < row.ChildCount(); ++i)
            labels.push_back(row.GetChild(i)->GetGameObject().GetComponentInChildren<Engine::Text>(true)->GetText());
        return labels;
    }
    // The orders the performer publishes to the battle.
    std::vector<int> Switches(BattleDebugPerformer& performer, const std::function<void()>& act)
    {
        // Gathers the fighter ids of the switch orders published while act and one frame run. The
        // frame is needed because orders are carried out on a tick, and other kinds of orders are
        // skipped by the cast.
        std::vector<int> ids;
        auto watch = performer.CommandsChannel().Subscribe([&](const BattleDebugPerformer::CommandPtr& cmd) {
            if (dynamic_cast<const Game::BattleLogic::Debug::SwitchDebugCommand*>(cmd.get()))
                ids.push_back(cmd->FighterId);
        });
        act();
        Frame(0.02f);
        return ids;
    }

    // Both pointers are set in SetUp and are not freed by this class.
    BattleDebugPanel* panel = nullptr;
    FighterDebugPanel* fighterPanel = nullptr;
    int saves = 0;
};

TEST_F(DebugPanelsTest, ThePauseLabelFollowsTheBattlesPauseFlagFromTheNextFrame)
{
    BattleDebugPerformer& performer = ShowBattle();
    EXPECT_EQ(Label(panel->pauseButton), "||");
    panel->pauseButton->Click();
    EXPECT_TRUE(WorldGroup().IsPaused());
    // After a click the label is right at once, with no frame in between.
    EXPECT_EQ(Label(panel->pauseButton), ">");
    panel->pauseButton->Click();
    EXPECT_EQ(Label(panel->pauseButton), "||");
    // This pauses the battle without a click on the panel, so the label needs the next frame to
    // catch up with the flag.
    performer.ProcessError("broken", nullptr);
    Frame(0.02f);
    EXPECT_EQ(Label(panel->pauseButton), ">");
}

TEST_F(DebugPanelsTest, TheSpeedButtonCyclesNormalIncreasedSlowAndReportsAnUnknownScale)
{
    TestSupport::LogCapture log;
    ShowBattle();
    // Start left the coefficient at 1, so the normal scale is set here and the panel shown again
    // to take its label from it.
    WorldGroup().SetTimeCoef(Game::GameConfig::BattleNormalSpeedScale());
    panel->Show(std::make_shared<BattleDebugPanel::Model>(panel->CurrentModel()->BattlePerformer, nullptr));
    EXPECT_EQ(Label(panel->speedButton), "x1");
    std::vector<std::string> labels;
    for (int i = 0; i < 3; ++i) {
        panel->speedButton->Click();
        labels.push_back(Label(panel->speedButton));
    }
    // Starting from x1, three clicks go through x2 and x0.5 and come back to x1, with the
    // coefficient back at the normal scale as well.
    EXPECT_EQ(labels, (std::vector<std::string>{"x2", "x0.5", "x1"}));
    EXPECT_FLOAT_EQ(WorldGroup().TimeCoef(), Game::GameConfig::BattleNormalSpeedScale());

    // The click goes by the text on the button, so an unfamiliar text is enough to bring out the
    // error.
    panel->speedButton->GetGameObject().GetComponentInChildren<Engine::Text>(true)->SetText("x7");
    panel->speedButton->Click();
    EXPECT_NE(log.Messages(Engine::LogType::Error).front().find("Unexpected text.text:x7"), std::string::npos);
    // The opposite direction: a scale outside the cycle is still displayed, as x3, but showing it
    // logs an error. That error is the latest, hence back() here and front() above.
    WorldGroup().SetTimeCoef(3.0f);
    panel->Show(std::make_shared<BattleDebugPanel::Model>(panel->CurrentModel()->BattlePerformer, nullptr));
    EXPECT_EQ(Label(panel->speedButton), "x3");
    EXPECT_NE(log.Messages(Engine::LogType::Error).back().find("Unexpected timeCoef:3"), std::string::npos);
}

TEST_F(DebugPanelsTest, TheBoardShowsAMarkerAHexAndASecondClickRemovesThem)
{
    TestSupport::LogCapture log;
    ShowBattle();
    // There is no LocationView object yet, so the click logs one warning and the board counts as
    // not displayed.
    panel->showBoardButton->Click();
    EXPECT_FALSE(panel->BoardStatusDisplayed());
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);

    // Once an object with this name exists, the same button finds it and hangs the markers under
    // it.
    Engine::GameObject& location = *Engine::GameObject::Create("LocationView");
    panel->showBoardButton->Click();
    EXPECT_TRUE(panel->BoardStatusDisplayed());
    ASSERT_EQ(location.GetTransform().ChildCount(), 1u);
    const Engine::Transform& markers = *location.GetTransform().GetChild(0);
    EXPECT_EQ(markers.GetGameObject().Name(), "battleDebug_board");
    // The board has 7 rows and 7 columns, 7 x 7 = 49 hexes.
    ASSERT_EQ(markers.ChildCount(), 49u);
    EXPECT_EQ(markers.GetChild(0)->GetGameObject().Name(), "blocked");
    EXPECT_FLOAT_EQ(markers.GetChild(0)->LocalScale().x, 0.3f);
    panel->showBoardButton->Click();
    EXPECT_FALSE(panel->BoardStatusDisplayed());
    // The status flag drops with the click, while the marker object is looked for after a frame
    // has passed.
    Frame(0.02f);
    EXPECT_EQ(location.GetTransform().ChildCount(), 0u);
}

TEST_F(DebugPanelsTest, StopAllAndStartAllSwitchOnlyTheFightersInTheOtherMode)
{
    BattleDebugPerformer& performer = ShowBattle();
    // Before any switch ran every fighter is automatic: start all has nobody to switch.
    EXPECT_TRUE(Switches(performer, [&] { panel->startAllButton->Click(); }).empty());
    // Two fighters on either side are all still automatic, so four switch orders are published.
    EXPECT_EQ(Switches(performer, [&] { panel->stopAllButton->Click(); }).size(), 4u);
}

TEST_F(DebugPanelsTest, AFightersPanelHasAButtonAnAbilityAndSendsItsOrders)
{
    TestSupport::LogCapture log;
    BattleDebugPerformer& performer = ShowBattle();
    fighterPanel->Show(Fighter(12));
    Frame(0.02f);
    EXPECT_EQ(Label(fighterPanel->fighterName), Fighter(12).Identificator());
    // The row holds the default ability, which comes first, and then one button per ultimate.
    EXPECT_EQ(AbilityLabels().size(), Fighter(12).Ultimates().size() + 1);
    EXPECT_EQ(AbilityLabels().front(), Fighter(12).DefaultAbility().Kind());
    // Showing another fighter on the same panel must rebuild the row: its size has to match the
    // new fighter and not the previous one.
    fighterPanel->Show(Fighter(1));
    Frame(0.02f);
    EXPECT_EQ(AbilityLabels().size(), Fighter(1).Ultimates().size() + 1);

    fighterPanel->healButton->Click();
    Frame(0.02f);
    ASSERT_EQ(performer.DebugCommands().size(), 1u);
    const auto* heal =
        dynamic_cast<const BattleDebugPerformer::ApplyHealCommand*>(performer.DebugCommands()[0].second.get());
    ASSERT_NE(heal, nullptr);
    // The button heals a tenth of the maximum health, put through the battle's own rounding.
    EXPECT_EQ(heal->Heal, Game::BattleLogic::Heal::Round(static_cast<float>(Fighter(1).MaxHealth) / 10.0f));

    // Value 2 of the dropdown is the slowdown, and the order must carry that kind as its text.
    fighterPanel->stateDropdown->SetValue(2);
    fighterPanel->applyStateButton->Click();
    fighterPanel->damageButton->Click();
    // One frame carries out both waiting orders, and they are recorded in the order of the clicks:
    // the state at index 1 and the damage at index 2, behind the heal.
    Frame(0.02f);
    ASSERT_EQ(performer.DebugCommands().size(), 3u);
    const auto* state =
        dynamic_cast<const BattleDebugPerformer::ApplyStateCommand*>(performer.DebugCommands()[1].second.get());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->StateKind, "slowdown");
    const auto* damage =
        dynamic_cast<const BattleDebugPerformer::ApplyDamageCommand*>(performer.DebugCommands()[2].second.get());
    ASSERT_NE(damage, nullptr);
    EXPECT_FLOAT_EQ(damage->DamageFactor, 0.9f);

    // The label names what a click would do, so an automatic fighter shows Stop, and the click
    // turns it to Start without waiting for a frame.
    EXPECT_EQ(Label(fighterPanel->switchModeButton), "Stop");
    fighterPanel->switchModeButton->Click();
    EXPECT_EQ(Label(fighterPanel->switchModeButton), "Start");
}

TEST_F(DebugPanelsTest, TheInfoWindowPausesAndRestoresTheFirstRememberedFlag)
{
    auto window = std::make_shared<RecordingWindow>();
    // The game server is shared by the whole process, so the former backend is kept here and put
    // back at the end.
    auto previous = Game::GameServer::Singleton().SimpleInfoWindow().SetBackend(window);
    ShowBattle();
    fighterPanel->Show(Fighter(2));
    fighterPanel->ShowFighterInfo();
    // The first window opens over a running battle, so the flag to restore is false; this one
    // opens when the battle is already paused.
    fighterPanel->ShowFighterInfo();
    EXPECT_TRUE(WorldGroup().IsPaused());
    ASSERT_EQ(window->shown.size(), 2u);
    EXPECT_EQ(window->shown[0]->Title, Fighter(2).Identificator());
    EXPECT_NE(window->shown[0]->Message.find("\"Id\": 2"), std::string::npos);
    // The windows are answered in reverse, the later one first.
    window->shown[1]->NoCallback();
    window->shown[0]->NoCallback();
    // The battle runs again: the second window did not take the first's pause for the battle's own.
    EXPECT_FALSE(WorldGroup().IsPaused());
    Game::GameServer::Singleton().SimpleInfoWindow().SetBackend(previous);
}

TEST_F(DebugPanelsTest, ManualStepsShowTheNextStepAndRefuseABadOrPastNumber)
{
    TestSupport::LogCapture log;
    const std::vector<float> steps{0.1f, 0.2f, 0.3f, 0.4f};
    ShowBattle(Stored(DumpMode::Game, steps), true);
    // The row with the manual controls is visible because the battle was started with manual
    // steps.
    EXPECT_TRUE(panel->manualTickButton->GetTransform().Parent()->GetGameObject().ActiveSelf());
    // ShowBattle has already run a frame, yet the first step is still next, since application
    // frames do not play manual steps.
    EXPECT_EQ(Label(panel->manualTickButton), "Tick:1, time:0.1");
    EXPECT_EQ(panel->manualTickInput->GetText(), "2");
    panel->manualTickButton->Click();
    EXPECT_EQ(Label(panel->manualTickButton), "Tick:2, time:0.2");
    // The number typed in is the last step to play: steps 2 to 4 run, and the label moves on to 5,
    // which has no time because the dump holds four steps.
    panel->manualTickInput->SetText("4");
    panel->ManualTickToButton->Click();
    EXPECT_EQ(Label(panel->manualTickButton), "Tick:5, time:-");
    panel->manualTickInput->SetText("abc");
    panel->ManualTickToButton->Click();
    // Step 5 is next by now, so a target of 2 is refused. Together with the text that is no
    // number, that makes the two errors expected.
    panel->manualTickInput->SetText("2");
    panel->ManualTickToButton->Click();
    const auto errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Bad tick number"), std::string::npos);
    EXPECT_NE(errors[1].find("It's in the past"), std::string::npos);
}

TEST_F(DebugPanelsTest, TheNextButtonRunsItsActionAndHidingForgetsTheBattle)
{
    ShowBattle();
    // The click reaches the action in the model, which raises saves from 0 to 1.
    panel->saveDumpButton->Click();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(panel->manualTickButton->GetTransform().Parent()->GetGameObject().ActiveSelf());
    int next = 0;
    // Offering the next button also hides the fighter panel; the action passed in runs on the
    // click.
    panel->ShowNextButton([&] { ++next; });
    EXPECT_TRUE(panel->nextButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(fighterPanel->GetGameObject().ActiveSelf());
    panel->nextButton->Click();
    EXPECT_EQ(next, 1);
    // Hiding drops the model along with the performer and the save action it held.
    panel->Hide();
    EXPECT_EQ(panel->CurrentModel(), nullptr);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    // Saving with no battle does nothing.
    TestSupport::LogCapture log;
    // The handler is called directly, as the hidden panel has no battle behind it, and saves must
    // stay at 1.
    panel->SaveDumpButton_Clicked();
    EXPECT_EQ(saves, 1);
}

} // namespace

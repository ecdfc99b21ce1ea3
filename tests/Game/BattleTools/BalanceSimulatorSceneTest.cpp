/*
 * Drives the balance simulator scene through a headless engine runtime and checks what its widgets
 * show. A fixture loads the scene, swaps its data folder, kind filter and environment factory for
 * test versions, then steps one frame so that the scene starts with them. From there the tests act
 * on the row boxes, settings widgets and button handlers, and read back the status text, table
 * rows, pop-up, model and written files. Battle counts are compared with exact numbers, which
 * follow from the number of selected kinds, the team size and the repeats.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextField.h"
#include "Engine/UI/Toggle.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/Debug/DebugFunctions.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"
#include "Game/Battle/FastBattleSimulation/Roster.h"
#include "Game/BattleSimulator/BalanceModel.h"
#include "Game/BattleSimulator/DesignContent.h"
#include "Game/BattleTools/Simulator/BattleSimulator.h"
#include "Game/BattleTools/Simulator/BattleSimulatorScene.h"
#include "Game/BattleTools/Simulator/UIFightersStat.h"
#include "Game/BattleTools/Simulator/UIHint.h"
#include "Game/BattleTools/Simulator/UISimulationSettings.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/ModelDictionary.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using namespace Game::BattleSimulator;
using Scene = Game::BattleSimulator::BattleSimulator;
using Status = SimulationLogic::Status;

// Builds a histogram from (value, count) pairs by adding the value count times, so {{2, 3}, {1,
// 3}} becomes six samples. A count of zero adds nothing, and the order of the pairs is the order
// in which samples go in.
Histogram Make(std::initializer_list<std::pair<int, int>> counts)
{
    Histogram h;
    for (const auto& [value, count] : counts)
        for (int i = 0; i < count; ++i) h.Add(value);
    return h;
}

// Deaths are derived as battles minus wins, so the two rates of a row sum to 100 percent. The
// damage and the histograms are fixed whatever the battle count, so a call with zero battles still
// carries filled histograms.
FighterStatModel WithStat(const std::string& kind, int battles, int wins)
{
    FighterStatModel model(kind);
    auto stat = std::make_shared<FStat>();
    stat->CountBattles = battles;
    stat->Wins = wins;
    stat->Dies = battles - wins;
    stat->DamageApplied = 1000;
    stat->DefaultUsages = Make({{2, 3}, {1, 3}});
    stat->Ability1Usages = Make({{0, 1}, {1, 1}, {2, 2}});
    stat->LifeTime = Make({{3, 4}});
    model.Stat = stat;
    return model;
}

// Reads the cell texts of a pop-up line from left to right. Destroyed cells are skipped because
// they can still be listed as children, and counting them would mix a former histogram into the
// result.
std::vector<std::string> Texts(const Engine::Transform& line)
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < line.ChildCount(); ++i) {
        const auto& cell = line.GetChild(i)->GetGameObject();
        if (cell.IsDestroyed()) continue;
        texts.push_back(cell.GetComponentInChildren<Engine::Text>(true)->GetText());
    }
    return texts;
}

// The scene "Dev/BattleSimulator" over the fixture's design data; the series fight the roster's stand-in pets,
// so a run of a few battles ends in a moment.
class BalanceSimulatorSceneTest : public TestSupport::ModelTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the scene is opened over the model data it
        // prepares. If the battle settings fail to load, the assertion leaves before the runtime
        // exists and the test body is not run.
        ModelTest::SetUp();
        ASSERT_TRUE(Game::BattleLogic::BattleSettings::InitFromResources());
        runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeSettings{});
        BattleSimulatorScene::Register(runtime->Scenes());
    }
    void TearDown() override
    {
        // The runtime goes before the base teardown, so the scene and its objects are gone before
        // the model data they were opened over.
        runtime.reset();
        ModelTest::TearDown();
    }

    // A subfolder of the temporary folder, used both as the scene's data folder and as the
    // environment's storage, so settings and results of a test land in one place.
    std::filesystem::path Data() const { return folder.Path() / "data"; }

    // Loads the scene and starts it; `prepare` sees the component before its start.
    Scene& Open(const std::function<void(Scene&)>& prepare = nullptr)
    {
        EXPECT_NE(runtime->Scenes().LoadScene(BattleSimulatorScene::sceneName), nullptr);
        Scene& scene = *runtime->Scenes().FindObjectsOfTypeIncludingDisabled<Scene>().front();
        // These three members have to be set between the load and the first frame, since the scene
        // starts in that frame. The prepare callback runs after the defaults and can therefore
        // override them, as the test with missing kinds does for the filter.
        scene.dataFolder = Data();
        scene.kindAvailable = [](const std::string&) { return true; };
        scene.environmentFactory = [this](const std::vector<std::string>& kinds) { return Environment(kinds); };
        if (prepare) prepare(scene);
        Frame();
        return scene;
    }

    // Builds the battle surroundings for the given kinds from real timings and positions, with
    // fighters taken from a roster. The timings and the roster share one resource loader, and the
    // lookups and the pet factory are handed the same roster.
    SimulationEnvironment Environment(const std::vector<std::string>& kinds)
    {
        auto resources = Game::FastSimulation::DataContainer::ResourcesLoader();
        SimulationEnvironment environment;
        environment.timings = std::make_shared<Game::FastSimulation::DataContainer>(resources);
        environment.timings->LoadFighters(kinds);
        environment.timings->LoadProjectiles();
        environment.timings->LoadEffects();
        auto roster = std::make_shared<Game::FastSimulation::Roster>(resources);
        environment.positions = Game::BattleLogic::BattleSettings::FightersPositions();
        environment.monsters = DesignContent::MonsterLookup(Game::CurrentDictionary(), roster);
        environment.states = DesignContent::StateLookup(Game::CurrentDictionary(), roster);
        // The id counter lives behind a shared pointer so that copies of the factory function go
        // on counting together from 500. A plain captured int would give each copy its own
        // sequence and so repeated ids.
        auto next = std::make_shared<int>(500);
        // The pet depends on the kind and the next id alone; the number and the two lists passed
        // in are ignored. Capturing the roster by shared pointer keeps it alive after this
        // function returns.
        environment.createPet = [roster, next](const std::string& kind, int, const std::vector<int>&,
                                               const std::vector<int>&) { return roster->Fighter(kind, (*next)++); };
        environment.storage = std::make_shared<Game::BattleCommon::DebugFunctions>(Data());
        environment.seed = 11;
        return environment;
    }

    // Advances the engine by one step of delta seconds without a window. Nothing in the scene
    // moves on between calls, so a test must step frames to see anything the scene does per frame.
    void Frame(float delta = 0.02f) { static_cast<Engine::HeadlessBackend&>(runtime->GetBackend()).Step(delta); }
    // Frames until the run has ended and the scene showed it.
    void RunToEnd(Scene& scene)
    {
        // The cap of 2000 rounds turns a run that never completes into a failed assertion instead
        // of a hang. The wait is used only in the started state, to give the battles time; in
        // other states stepping frames is enough to move on.
        for (int i = 0; i < 2000 && scene.Simulator() && scene.Simulator()->CurrentStatus() != Status::Completed; ++i) {
            if (scene.Simulator()->CurrentStatus() == Status::Started)
                scene.Simulator()->WaitForEnd(std::chrono::milliseconds(20));
            Frame(0.1f);
        }
        // A fatal assertion needs a function returning void, and it leaves only this helper: the
        // calling test goes on with its next line.
        ASSERT_EQ(scene.Simulator()->CurrentStatus(), Status::Completed);
    }

    static std::string StatusText(const Scene& scene) { return scene.statusText->GetText(); }
    // The index is a position in the table, not a fixed kind: after a run has ranked the table,
    // row 0 may show another kind than before. An index past the end throws.
    static UIFighterStat& Row(const Scene& scene, std::size_t i) { return *scene.uiFightersStat->Rows().at(i); }
    // Clicks the box of the row of the kind.
    static void Select(const Scene& scene, const std::string& kind, bool on)
    {
        // Goes by kind and not by position, so it works on a ranked table too. A kind that no row
        // shows changes nothing.
        for (auto* row : scene.uiFightersStat->Rows())
            if (row->Kind() == kind) row->selected->SetIsOn(on);
    }
    // Only the first `count` built-in kinds stay selected.
    static void Keep(const Scene& scene, std::size_t count)
    {
        // Switches boxes off one at a time, so the scene reacts to each intermediate selection as
        // well. It never switches a box on: a kind among the first ones that was already off stays
        // off.
        for (std::size_t i = count; i < BalanceModel::KindOfCharacters.size(); ++i)
            Select(scene, std::string(BalanceModel::KindOfCharacters[i]), false);
    }

    // Declared before the other members so that the resource root is in place before SetUp reads
    // the battle settings. A new fixture object is made for each test, so the folder and the
    // runtime are not shared between tests.
    TestSupport::ScopedResourcesRoot root{TestSupport::ShippedResources()};
    TestSupport::TempFolder folder;
    std::unique_ptr<Engine::Runtime> runtime;
};

TEST_F(BalanceSimulatorSceneTest, TheDefaultsShowTheWholeSeriesAndTheSelectionRebuildsIt)
{
    Scene& scene = Open();
    ASSERT_EQ(scene.uiFightersStat->Rows().size(), 12u);
    EXPECT_EQ(Row(scene, 0).Kind(), "un_bear");
    EXPECT_EQ(Row(scene, 11).Kind(), "un_vampire");
    // Twelve kinds in two teams of five: 792 choices for one team times 21 for the other, halved
    // because swapping the sides gives the same battle, makes 8316.
    EXPECT_EQ(StatusText(scene), "Battles: 8316");
    EXPECT_EQ(scene.StartLabel(), "Simulate");
    EXPECT_FALSE(scene.saveResultsButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(Row(scene, 3).battleCount->GetText(), "0");
    EXPECT_EQ(Row(scene, 3).pctWins->GetText(), "-");

    // Nine kinds remain, one short of the ten that two teams of five need. The scene then holds no
    // engine, and a click on start leaves the label as it was.
    for (const char* kind : {"un_bear", "un_dog", "un_wolf"}) Select(scene, kind, false);
    EXPECT_EQ(StatusText(scene), "<color=red>Error: too few fighters</color>");
    EXPECT_EQ(scene.Simulator(), nullptr);
    scene.StartButton_Clicked();
    EXPECT_EQ(scene.StartLabel(), "Simulate");

    Select(scene, "un_dog", true);
    // With ten kinds the first team fixes the second: 252 choices halved are 126 battles.
    EXPECT_EQ(StatusText(scene), "Battles: 126");

    // A repeat count changes the count of the same engine.
    SimulationLogic* engine = scene.Simulator();
    scene.simulationSettings->repeatCount->SetText("3");
    EXPECT_EQ(StatusText(scene), "Battles: 378");
    EXPECT_EQ(scene.Simulator(), engine);
    EXPECT_EQ(scene.Model().Settings.Repeats, 3);
}

TEST_F(BalanceSimulatorSceneTest, ATeamSizeTheSelectionSufficesForMendsTheTooFewError)
{
    Scene& scene = Open();
    Keep(scene, 4);
    EXPECT_EQ(StatusText(scene), "<color=red>Error: too few fighters</color>");
    // The dropdown value is a zero-based index, so 1 means teams of two. Four kinds then give 6
    // times 1, halved, which is 3 battles.
    scene.simulationSettings->teamSize->SetValue(1);
    EXPECT_EQ(scene.Model().Settings.TeamSize, 2);
    ASSERT_NE(scene.Simulator(), nullptr);
    EXPECT_EQ(StatusText(scene), "Battles: 3");
}

TEST_F(BalanceSimulatorSceneTest, ARunFillsTheTableSavesTheResultsAndResets)
{
    Scene& scene = Open();
    // Teams of one are set before the selection shrinks; with the default size of five, three
    // kinds would be too few.
    scene.simulationSettings->teamSize->SetValue(0);
    Keep(scene, 3);
    // The text is no number, so the count stays at one repeat: three kinds in teams of one give 3
    // times 2, halved, which is 3 battles.
    scene.simulationSettings->repeatCount->SetText("x2");
    EXPECT_EQ(StatusText(scene), "Battles: 3");
    scene.StartButton_Clicked();
    EXPECT_EQ(scene.StartLabel(), "Cancel");
    EXPECT_FALSE(Row(scene, 0).selected->Enabled());
    EXPECT_FALSE(scene.simulationSettings->teamSize->Enabled());
    // The bad repeat text is read as 1 and written back.
    EXPECT_EQ(scene.simulationSettings->repeatCount->GetText(), "1");

    RunToEnd(scene);
    EXPECT_EQ(StatusText(scene), "Simulation finished 3 / 3");
    EXPECT_EQ(scene.StartLabel(), "Reset");
    EXPECT_TRUE(scene.saveResultsButton->GetGameObject().ActiveSelf());
    int battles = 0;
    for (auto* row : scene.uiFightersStat->Rows()) battles += std::stoi(row->battleCount->GetText());
    // A battle of one against one counts once for each of its two fighters, so 3 battles add up to
    // 6 over the table.
    EXPECT_EQ(battles, 6);
    EXPECT_NE(scene.uiFightersStat->battleTime->GetText(), "-");
    // The winners rank first.
    EXPECT_NE(Row(scene, 0).pctWins->GetText(), "-");
    EXPECT_EQ(Row(scene, 11).battleCount->GetText(), "0");

    // The settings of the run were saved at its start.
    const BalanceModel saved = BalanceModel::Load(Data() / "battleSimulator.json");
    EXPECT_EQ(saved.Settings.TeamSize, 1);
    EXPECT_EQ(saved.Settings.Repeats, 1);
    EXPECT_EQ(saved.SelectedCount(), 3);

    // The folder is made; the table lists the built-in order whatever the ranking; saving twice replaces it.
    scene.SaveResults_Clicked();
    ASSERT_FALSE(scene.LastResultsFile().empty());
    EXPECT_EQ(scene.LastResultsFile().parent_path(), Data() / "SimulatorResults");
    EXPECT_FALSE(scene.saveResultsButton->GetGameObject().ActiveSelf());
    std::ifstream in(scene.LastResultsFile());
    std::stringstream text;
    text << in.rdbuf();
    const std::string csv = text.str();
    EXPECT_TRUE(csv.starts_with("kind,battles,ab1Us,ab2Us,ab3Us,pab1Us,pab2Us,pab3Us,damage,dodges,crits,rest,ltime,"
                                "%dies,%wins\nun_bear,"));
    EXPECT_NE(csv.find("\nun_boom_boom,"), std::string::npos);
    // A kind that did not fight still gets its line, with 0 battles and a dash in each of the 13
    // columns after that.
    EXPECT_NE(csv.find("\nun_vampire,0,-,-,-,-,-,-,-,-,-,-,-,-,-"), std::string::npos);
    EXPECT_FALSE(csv.ends_with("\n"));
    // Called directly, because the button was hidden by the first save. Up to two files are
    // accepted below, so the test does not depend on both saves getting the same file name.
    scene.SaveResults_Clicked();
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Data() / "SimulatorResults")) ++files;
    EXPECT_LE(files, 2u);

    scene.StartButton_Clicked();
    EXPECT_EQ(scene.StartLabel(), "Simulate");
    EXPECT_EQ(StatusText(scene), "Battles: 3");
    EXPECT_EQ(Row(scene, 0).Kind(), "un_bear");
    EXPECT_EQ(Row(scene, 0).battleCount->GetText(), "0");
    EXPECT_EQ(scene.uiFightersStat->battleTime->GetText(), "-");
    EXPECT_TRUE(Row(scene, 0).selected->Enabled());
    EXPECT_TRUE(scene.simulationSettings->teamSize->Enabled());
    // The reset refreshed the rows before forwarding them: the selection is the run's.
    EXPECT_EQ(scene.Model().SelectedCount(), 3);
}

TEST_F(BalanceSimulatorSceneTest, CancellingEndsLikeACompletedRunWithTheBattlesDone)
{
    Scene& scene = Open();
    scene.StartButton_Clicked();
    // The second click comes without a frame in between and meets the label "Cancel", so the run
    // is stopped long before its 8316 battles. The number done varies with timing, hence the
    // comparison with the engine's own counter.
    scene.StartButton_Clicked();
    RunToEnd(scene);
    const auto done = scene.Simulator()->BattlesSimulated();
    EXPECT_LT(done, 8316);
    EXPECT_EQ(StatusText(scene), "Simulation finished " + std::to_string(done) + " / 8316");
    EXPECT_EQ(scene.StartLabel(), "Reset");
    EXPECT_TRUE(scene.saveResultsButton->GetGameObject().ActiveSelf());
}

TEST_F(BalanceSimulatorSceneTest, KindsTheContentLacksAreLeftOutWithTheirBoxesOffAndOneWarning)
{
    // The capture has to exist before the scene opens, since the warning is logged while the scene
    // starts. Two kinds are missing, yet a single warning is expected.
    TestSupport::LogCapture log;
    Scene& scene = Open([](Scene& s) {
        s.kindAvailable = [](const std::string& kind) { return kind != "un_naga" && kind != "un_filin"; };
    });
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
    for (auto* row : scene.uiFightersStat->Rows()) {
        const bool missing = row->Kind() == "un_naga" || row->Kind() == "un_filin";
        EXPECT_EQ(row->selected->IsOn(), !missing) << row->Kind();
        EXPECT_EQ(row->selected->Enabled(), !missing) << row->Kind();
    }
    EXPECT_EQ(scene.Model().SelectedCount(), 10);
    // The ten kinds left are just enough for two teams of five, so the series is valid without any
    // click.
    EXPECT_EQ(StatusText(scene), "Battles: 126");
}

TEST_F(BalanceSimulatorSceneTest, ARowShowsItsHistogramsAndOpensThePopUpUnderItself)
{
    Scene& scene = Open();
    UIFighterStat& row = Row(scene, 0);
    row.SetData(WithStat("un_dog", 8, 3));
    EXPECT_EQ(row.Kind(), "un_dog");
    // The second number is the mean: 9 over 6 samples is 1.5 here, and 5 over 4 is 1.25, shown as
    // 1.2, on the next line. Damage is per battle, 1000 / 8 = 125, and 3 wins of 8 are 37.5
    // percent.
    EXPECT_EQ(row.defaultUsages->GetText(), "2/1.5");
    EXPECT_EQ(row.ab1Usages->GetText(), "2/1.2");
    EXPECT_EQ(row.lifeTime->GetText(), "3/3");
    EXPECT_EQ(row.ab2Usages->GetText(), "-");
    EXPECT_EQ(row.damageApplied->GetText(), "125");
    EXPECT_EQ(row.pctWins->GetText(), "37.5");
    EXPECT_EQ(row.pctDies->GetText(), "62.5");

    UIHint& hint = *row.hint;
    // An empty histogram takes no click.
    row.ab2Usages->GetGameObject().GetComponent<Engine::Button>()->Click();
    EXPECT_FALSE(hint.GetGameObject().ActiveSelf());
    row.ab1Usages->GetGameObject().GetComponent<Engine::Button>()->Click();
    EXPECT_TRUE(hint.GetGameObject().ActiveSelf());
    EXPECT_EQ(Texts(*hint.valueLine), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(Texts(*hint.countLine), (std::vector<std::string>{"1", "1", "2"}));
    EXPECT_LT(hint.GetTransform().Position().y, row.GetTransform().Position().y);
    // A second histogram replaces the first's cells, in ascending order of value.
    row.defaultUsages->GetGameObject().GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(Texts(*hint.valueLine), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Texts(*hint.countLine), (std::vector<std::string>{"3", "3"}));
    hint.GetGameObject().GetComponent<Engine::Button>()->Click();
    EXPECT_FALSE(hint.GetGameObject().ActiveSelf());

    // Statistics without a battle: "0" and "-" everywhere, and no click left from before.
    row.SetData(WithStat("un_dog", 0, 0));
    EXPECT_EQ(row.battleCount->GetText(), "0");
    EXPECT_EQ(row.defaultUsages->GetText(), "-");
    EXPECT_EQ(row.pctWins->GetText(), "-");
    row.defaultUsages->GetGameObject().GetComponent<Engine::Button>()->Click();
    EXPECT_FALSE(hint.GetGameObject().ActiveSelf());
}

TEST_F(BalanceSimulatorSceneTest, ThePopUpEmptiesEachLineByItsOwnCount)
{
    Scene& scene = Open();
    UIHint& hint = *Row(scene, 0).hint;
    hint.Display(Make({{1, 1}}));
    // A count line that got more cells than the value line.
    Engine::ObjectCloner::Clone(hint.countLine->GetChild(0)->GetGameObject(), hint.countLine.Get());
    Engine::ObjectCloner::Clone(hint.countLine->GetChild(0)->GetGameObject(), hint.countLine.Get());
    hint.Clear();
    EXPECT_EQ(hint.valueLine->ChildCount(), 1u);
    EXPECT_EQ(hint.countLine->ChildCount(), 1u);
}

TEST_F(BalanceSimulatorSceneTest, TheTableRanksByWinRateStablyWithRowsWithoutBattlesLast)
{
    Scene& scene = Open();
    // The rates are 0.75 for un_naga and 0.25 for both un_wolf and un_razor, which keep their
    // given order. The first model has no statistics set and the second has zero battles; both
    // count as unplayed and also keep their order at the end.
    std::vector<FighterStatModel> models{FighterStatModel("un_bear"), WithStat("un_dog", 0, 0),
                                         WithStat("un_wolf", 4, 1), WithStat("un_naga", 4, 3),
                                         WithStat("un_razor", 8, 2)};
    scene.uiFightersStat->UpdateStats(models);
    std::vector<std::string> kinds;
    for (std::size_t i = 0; i < models.size(); ++i) kinds.push_back(Row(scene, i).Kind());
    EXPECT_EQ(kinds, (std::vector<std::string>{"un_naga", "un_wolf", "un_razor", "un_bear", "un_dog"}));
    EXPECT_EQ(Row(scene, 4).battleCount->GetText(), "0");
    EXPECT_EQ(Row(scene, 4).pctWins->GetText(), "-");
    // Total, shortest and longest time in milliseconds, then the number of battles: 45000 / 3 is
    // shown as 15.00 seconds, followed by 9.00 and 21.00.
    scene.uiFightersStat->UpdateBattleTime(45000, 9000, 21000, 3);
    EXPECT_EQ(scene.uiFightersStat->battleTime->GetText(), "15.00/9.00/21.00");
}

TEST_F(BalanceSimulatorSceneTest, TheSettingsPanelOffersItsNumbersAndRefusesABadRepeatText)
{
    Scene& scene = Open();
    UISimulationSettings& panel = *scene.simulationSettings;
    EXPECT_EQ(panel.level->Options().size(), 24u);
    EXPECT_EQ(panel.abilityLevel->Options().size(), 12u);
    EXPECT_EQ(panel.passiveLevel->Options().size(), 8u);
    EXPECT_EQ(panel.teamSize->Options().size(), 5u);
    // The last of 24 options is preselected; index 23 is read back as level 24 by GetData.
    EXPECT_EQ(panel.level->Value(), 23);
    EXPECT_EQ(panel.repeatCount->GetText(), "1");

    std::vector<int> repeats;
    auto watch = panel.RepeatCountChanged().Subscribe([&](int n) { repeats.push_back(n); });
    // A refused text turns red and notifies no subscriber, so the model keeps its former repeat
    // count.
    panel.repeatCount->SetText("abc");
    EXPECT_EQ(panel.repeatCount->TextComponent()->GetColor(), Engine::Color::Red());
    EXPECT_TRUE(repeats.empty());
    EXPECT_EQ(scene.Model().Settings.Repeats, 1);
    panel.repeatCount->SetText("-2");
    EXPECT_EQ(panel.repeatCount->TextComponent()->GetColor(), Engine::Color::Black());
    panel.repeatCount->SetText("abc");
    const auto data = panel.GetData();
    EXPECT_EQ(data.Repeats, 1);
    EXPECT_EQ(panel.repeatCount->GetText(), "1");
    // The -2 parses as a number and is published. The second "abc" adds nothing, and the 1 comes
    // from GetData, which replaces the bad text and thereby raises the event again.
    EXPECT_EQ(repeats, (std::vector<int>{-2, 1}));
    EXPECT_EQ(data.Level, 24);
    EXPECT_EQ(data.TeamSize, 5);
}

} // namespace

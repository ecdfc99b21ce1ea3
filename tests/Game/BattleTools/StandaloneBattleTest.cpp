/*
 * Takes a debug team composition from its JSON file to a started battle and checks each stage. The
 * first tests use the composition model alone: its defaults, its check for empty teams, and what a
 * save, a load or a damaged file does to it. The fixture tests put a StandaloneBattle component on
 * a headless runtime where time passes only when a test steps a frame, so waits are loops with a
 * frame limit. A component gets its mode, folder and panels while its object is inactive, and
 * activation comes last. The model, the composer and the battle share one temporary folder, which
 * is how a saved selection reaches a start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/IFighterData.h"
#include "Game/BattleTools/Composer/DebugTeamSelectionRules.h"
#include "Game/BattleTools/Composer/DebugTeamsSelectionDialog.h"
#include "Game/BattleTools/Composer/DebugTeamsSelectionDialogBuild.h"
#include "Game/BattleTools/Composer/DebugTeamsSelectionModel.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/GameConfig.h"
#include "Game/Model/User/ModelDictionary.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Game/BattleTools/Standalone/BattleDebugPanel.h"
#include "Game/BattleTools/Standalone/DebugPanelsBuild.h"
#include "Game/BattleTools/Standalone/StandaloneBattle.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::BattleTools::DebugTeamSelectionItemModel;
using Game::BattleTools::DebugTeamSelectionPanelModel;
using Game::BattleTools::DebugTeamsSelectionModel;
using Game::BattleTools::StandaloneBattle;
using ItemType = DebugTeamSelectionPanelModel::ItemType;

TEST(DebugTeamsSelectionModelTest, ANewModelIsLevelOneWithEmptyColumnsAndItsTeamsAreChecked)
{
    // The teams are filled one at a time to show the order of the check: the player's column is
    // reported first, then the enemy's. PlayerHero stays empty to the end and the last check still
    // passes, so hero cards are optional.
    auto model = DebugTeamsSelectionModel::CreateModel();
    EXPECT_EQ(model.UserLevel, 1);
    EXPECT_EQ(model.Player.Type, ItemType::Characters);
    EXPECT_EQ(model.PlayerHero.Type, ItemType::HeroCards);
    EXPECT_EQ(model.Player.Title, "Player");
    EXPECT_EQ(model.PlayerHero.Title, "Player Hero Cards");
    EXPECT_FALSE(model.DumpID);
    EXPECT_EQ(model.CheckTeams(), "Empty Player Items");
    // A pet such as un_dog carries two lists of three levels, abilities and passives; the monster
    // below carries neither, which is a valid entry and not a missing value.
    model.Player.Items.emplace_back("un_dog", 5, std::vector<int>{1, 2, 3}, std::vector<int>{1, 1, 1});
    EXPECT_EQ(model.CheckTeams(), "Empty Enemy Items");
    model.Enemy.Items.emplace_back("en_bandit_melee", 2, std::nullopt, std::nullopt);
    // A result without a message means that the teams are accepted.
    EXPECT_FALSE(model.CheckTeams());
}

TEST(DebugTeamsSelectionModelTest, TheFileKeepsTheModelInOrderWithNullsAndReadsKeysInAnyCase)
{
    TestSupport::TempFolder folder;
    auto model = DebugTeamsSelectionModel::CreateModel();
    model.UserLevel = 7;
    model.Player.Items.emplace_back("un_dog", 5, std::vector<int>{1, 2, 3}, std::vector<int>{4, 5, 6});
    // The mark is set before saving so that its absence from the text, and the cleared mark after
    // loading, prove that it is dropped on the way to the file.
    model.Player.Items.back().IsSelected = true;
    model.Enemy.Items.emplace_back("en_bandit_melee", 2, std::nullopt, std::nullopt);
    model.StartPaused = true;
    std::string error;
    ASSERT_TRUE(DebugTeamsSelectionModel::SaveModel(model, folder.Path(), error)) << error;
    std::ifstream in(folder.Path() / "Debug" / "DebugTeamsSelectionDialog.json");
    // The whole file is read as raw text, because key order and explicit nulls could not be seen
    // through the parsed model.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Positions in the text stand for the order of the keys. The closing quote in the pattern
    // keeps "Player" from matching inside "PlayerHero".
    EXPECT_LT(text.find("\"UserLevel\""), text.find("\"Player\""));
    EXPECT_LT(text.find("\"PlayerHero\""), text.find("\"DumpID\": null"));
    // The enemy's unset levels are written as null and not left out; the load below turns that
    // null back into an empty optional.
    EXPECT_NE(text.find("\"AbilitiesLevels\": null"), std::string::npos);
    EXPECT_EQ(text.find("IsSelected"), std::string::npos);
    EXPECT_EQ(text.find("Title"), std::string::npos);

    const auto loaded = DebugTeamsSelectionModel::LoadOrCreateModel(folder.Path());
    EXPECT_EQ(loaded.UserLevel, 7);
    ASSERT_EQ(loaded.Player.Items.size(), 1u);
    EXPECT_FALSE(loaded.Player.Items[0].IsSelected);
    EXPECT_EQ(loaded.Player.Items[0].PassivesLevels, (std::vector<int>{4, 5, 6}));
    EXPECT_FALSE(loaded.Enemy.Items[0].AbilitiesLevels);
    EXPECT_TRUE(loaded.StartPaused);

    // The keys differ in case from the saved form in several ways: all lower, all upper and a
    // lower first letter. The hero card has no level lists at all, so a left-out list reads like a
    // null one.
    const auto lower = DebugTeamsSelectionModel::FromJson(
        R"({"userlevel": 3, "player": {"itemtype": 1, "items": []}, "ENEMY": {"ItemType": 1, "Items": []},
            "playerHero": {"ItemType": 2, "Items": [{"kind": "oc_rage", "level": 2}]}, "dumpid": "x"})");
    EXPECT_EQ(lower.UserLevel, 3);
    EXPECT_EQ(lower.PlayerHero.Items.at(0).Kind, "oc_rage");
    EXPECT_EQ(lower.DumpID, "x");
}

TEST(DebugTeamsSelectionModelTest, ABrokenFileGivesANewModelAndNamesThePath)
{
    // The name only labels a failure; the text is the full content of the file under test.
    struct Case {
        const char* name;
        const char* text;
    };
    // The cases go from text that is no JSON, through JSON of the wrong shape, to well-formed
    // entries that break a rule of the model. In the last one the Player column has ItemType 2,
    // the type of the hero column, where fighters have 1.
    for (const Case& c : {Case{"empty", ""}, Case{"not json", "{"}, Case{"null", "null"},
                          Case{"no player", R"({"Enemy": {"Items": []}, "PlayerHero": {"Items": []}})"},
                          Case{"entry without kind",
                               R"({"Player": {"Items": [{"Level": 1}]}, "Enemy": {"Items": []},
                                   "PlayerHero": {"Items": []}})"},
                          Case{"abilities not three long",
                               R"({"Player": {"ItemType": 1, "Items": [{"Kind": "un_dog", "Level": 1,
                                   "AbilitiesLevels": [1, 0], "PassivesLevels": [0, 0, 0]}]},
                                   "Enemy": {"ItemType": 1, "Items": []}, "PlayerHero": {"ItemType": 2, "Items": []}})"},
                          Case{"hero cards as fighters",
                               R"({"Player": {"ItemType": 2, "Items": []}, "Enemy": {"ItemType": 1, "Items": []},
                                   "PlayerHero": {"ItemType": 2, "Items": []}})"}}) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps one case's file from being read by the next.
        TestSupport::TempFolder folder;
        // An output stream does not create folders, so without this line the file would silently
        // not be written and the case would test a missing file instead.
        std::filesystem::create_directories(folder.Path() / "Debug");
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the load reads the file.
        std::ofstream(folder.Path() / "Debug" / "DebugTeamsSelectionDialog.json") << c.text;
        TestSupport::LogCapture log;
        const auto model = DebugTeamsSelectionModel::LoadOrCreateModel(folder.Path());
        // Level 1 and an empty player column are the values of a freshly created model, so nothing
        // of the broken file is left in the result.
        EXPECT_EQ(model.UserLevel, 1);
        EXPECT_TRUE(model.Player.Items.empty());
        const auto errors = log.Messages(Engine::LogType::Error);
        // The assertion stops the test here when nothing was logged, because the next line reads
        // the first error.
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find("Failed load from file, create new model, because exception, FilePath:"),
                  std::string::npos);
    }
}

// The scene's component over the fixture's design data, started by hand in a mode that runs nothing.
class StandaloneBattleTest : public TestSupport::ModelTest {
protected:
    // The order matters: design data and battle settings are in place before the runtime and its
    // first object exist. If the settings fail to load, the assertion leaves SetUp early and the
    // test body is skipped, but TearDown still runs, with runtime still null.
    void SetUp() override
    {
        ModelTest::SetUp();
        InstallParsedDesignData();
        ASSERT_TRUE(Game::BattleLogic::BattleSettings::InitFromResources());
        runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeSettings{});
        Engine::GameObject* object = Engine::GameObject::Create("StandaloneBattle");
        // The object stays inactive until the mode and the folder are set, so that the component
        // does not come alive with its defaults.
        object->SetActive(false);
        battle = object->AddComponent<StandaloneBattle>();
        battle->modeOverride = Game::GameMode::Default;
        battle->dataFolder = folder.Path();
        object->SetActive(true);
        // One frame passes here, so a test body begins with a component that has already been
        // through its first step.
        Frame();
    }
    // Undoes SetUp in reverse: the runtime goes first, while the singletons and the model data
    // still exist, and the base fixture goes last. The battle pointer owns nothing and must not be
    // used after the reset.
    void TearDown() override
    {
        runtime.reset();
        Game::ObjectSingletonsContainer::ClearAll();
        ModelTest::TearDown();
    }
    // A second component in the composed mode over the test's folder, with the parts given, started.
    StandaloneBattle& StartComposed(Game::BattleTools::BattleDebugPanel* panel,
                                    Game::BattleTools::DebugTeamsSelectionDialog* composer)
    {
        // This object stands beside the one from SetUp, which keeps running in its own mode. As
        // there, everything is assigned while the object is inactive.
        Engine::GameObject* object = Engine::GameObject::Create("Composed");
        object->SetActive(false);
        auto* composed = object->AddComponent<StandaloneBattle>();
        composed->modeOverride = Game::GameMode::StandaloneBattle;
        composed->dataFolder = folder.Path();
        // A null argument leaves the reference unset, which is how a test runs the mode without a
        // debug panel or without a composer.
        if (panel) composed->battleDebugPanel = Engine::Ref<Game::BattleTools::BattleDebugPanel>(panel);
        if (composer)
            composed->debugTeamsSelectionDialog = Engine::Ref<Game::BattleTools::DebugTeamsSelectionDialog>(composer);
        composed->fightersContainer =
            Engine::Ref<Engine::Transform>(&Engine::GameObject::Create("Fighters")->GetTransform());
        // Activation is the last step, and no frame is stepped here: the caller must step frames
        // before it can expect a battle or a visible composer.
        object->SetActive(true);
        return *composed;
    }
    // Moves the runtime on by one step of delta seconds; at the default 0.02, fifty calls make one
    // second. The cast is unchecked and relies on the runtime having been created with a headless
    // backend.
    void Frame(float delta = 0.02f) { static_cast<Engine::HeadlessBackend&>(runtime->GetBackend()).Step(delta); }

    // Members are destroyed in reverse order, so the runtime would go before the folder and the
    // resources root that it may still use. The root is also in place before SetUp reads the
    // resources.
    TestSupport::ScopedResourcesRoot root{TestSupport::ShippedResources()};
    TestSupport::TempFolder folder;
    std::unique_ptr<Engine::Runtime> runtime;
    StandaloneBattle* battle = nullptr;
};

TEST_F(StandaloneBattleTest, ARandomTeamHoldsFiveDistinctKindsAtTheirTopLevels)
{
    const auto kinds = battle->AvailableRandomKinds();
    // Five distinct kinds can only be drawn from a pool of at least five, so a smaller pool stops
    // the test here.
    ASSERT_GE(kinds.size(), 5u);
    // The draw is random and one team could be free of repeats by luck, so it is repeated ten
    // times.
    for (int round = 0; round < 10; ++round) {
        const auto team = battle->GenerateRandomTeam(kinds);
        ASSERT_EQ(team.size(), 5u);
        // The set drops repeats: a team with one kind twice would leave four names here, not five.
        std::set<std::string> seen;
        for (const auto& fighter : team) seen.insert(fighter->Kind());
        EXPECT_EQ(seen.size(), 5u);
    }
    // Twenty draws sample the range; both ends, 1 and 9, are allowed.
    for (int i = 0; i < 20; ++i) {
        const int level = battle->GenerateRandomLevel();
        EXPECT_GE(level, 1);
        EXPECT_LE(level, 9);
    }
}

TEST_F(StandaloneBattleTest, ComposedTeamsRefuseAKindOfNoKnownPrefix)
{
    auto model = DebugTeamsSelectionModel::CreateModel();
    // The player's team is valid, so the error can only come from the enemy entry.
    model.Player.Items.emplace_back("un_dog", 5, std::vector<int>{1, 1, 1}, std::vector<int>{1, 1, 1});
    model.Enemy.Items.emplace_back("xx_nobody", 1, std::nullopt, std::nullopt);
    try {
        (void)StandaloneBattle::GetTeams(model);
        // Reached only when no exception came. An exception of another type is not caught below
        // and fails the test as well.
        FAIL() << "no error";
    } catch (const Game::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Unexpected kind:xx_nobody");
    }
}

TEST_F(StandaloneBattleTest, TheSeriesCountsItsBattlesShowsTheResultsAndReleasesTheBlocker)
{
    auto model = DebugTeamsSelectionModel::CreateModel();
    model.Player.Items.emplace_back("un_dog", 10, std::vector<int>{3, 3, 3}, std::vector<int>{2, 2, 2});
    model.Enemy.Items.emplace_back("en_bandit_melee", 1, std::nullopt, std::nullopt);
    // The series runs over several frames: the call returns a handle, and the loop steps the
    // runtime until the handle reports completion. The limit of 400 frames, 8 seconds of stepped
    // time, turns a series that hangs into a failed assertion.
    auto series = battle->SimulateCallback(model);
    for (int i = 0; i < 400 && !series.IsCompleted(); ++i) Frame();
    ASSERT_TRUE(series.IsCompleted());
    EXPECT_TRUE(battle->LastSeriesResult().starts_with("Wins: "));
    int wins = 0, looses = 0, draws = 0;
    // sscanf returns the number of values it has read, so 3 means that the whole line had the
    // expected form.
    ASSERT_EQ(
        std::sscanf(battle->LastSeriesResult().c_str(), "Wins: %d, Looses: %d, Draws: %d", &wins, &looses, &draws), 3);
    // Who wins is not fixed here, only that each battle of the series is counted once as a win, a
    // loss or a draw.
    EXPECT_EQ(wins + looses + draws, StandaloneBattle::SeriesBattles);
    // The cast to a reference throws if the server holds another kind of blocker, so a wrong setup
    // cannot pass unnoticed.
    const auto& blocker = dynamic_cast<const Game::GlobalBlockingUI&>(Game::GameServer::Singleton().GlobalBlockingUI());
    EXPECT_FALSE(blocker.IsBlocked());
}

TEST_F(StandaloneBattleTest, ASeriesThatFailsBeforeItsFirstBattleStillReleasesTheBlocker)
{
    TestSupport::LogCapture log;
    auto model = DebugTeamsSelectionModel::CreateModel();
    model.Player.Items.emplace_back("un_dog", 10, std::vector<int>{3, 3, 3}, std::vector<int>{2, 2, 2});
    // No known prefix matches this kind, so the teams cannot be made and no battle of the series
    // begins.
    model.Enemy.Items.emplace_back("zz_unknown", 1, std::nullopt, std::nullopt);
    auto series = battle->SimulateCallback(model);
    for (int i = 0; i < 20 && !series.IsCompleted(); ++i) Frame();
    ASSERT_TRUE(series.IsCompleted());
    // The result line is still written, with zero counts, and the handle completes instead of
    // passing the error on to the caller.
    EXPECT_EQ(battle->LastSeriesResult(), "Wins: 0, Looses: 0, Draws: 0");
    const auto& blocker = dynamic_cast<const Game::GlobalBlockingUI&>(Game::GameServer::Singleton().GlobalBlockingUI());
    EXPECT_FALSE(blocker.IsBlocked());
}

// A start that fails before its battle runs (here a view that cannot be made: the fixture's character
// templates are not served) leaves no half-made battle and offers the next button.
TEST_F(StandaloneBattleTest, AStartThatFailsBeforeTheBattleClearsItAndShowsTheNextButton)
{
    TestSupport::LogCapture log;
    auto model = DebugTeamsSelectionModel::CreateModel();
    model.Player.Items.emplace_back("un_dog", 10, std::vector<int>{3, 3, 3}, std::vector<int>{2, 2, 2});
    model.Enemy.Items.emplace_back("en_bandit_melee", 1, std::nullopt, std::nullopt);
    std::string error;
    // No composer is given to this start, so the teams come from the file saved here, in the same
    // folder that StartComposed assigns.
    ASSERT_TRUE(DebugTeamsSelectionModel::SaveModel(model, folder.Path(), error)) << error;

    Engine::GameObject& canvas = *Engine::GameObject::Create("Canvas");
    canvas.AddComponent<Engine::RectTransform>();
    Game::BattleTools::BattleDebugPanel& panel = Game::BattleTools::DebugPanelsBuild::Build(canvas);
    StandaloneBattle* composed = &StartComposed(&panel, nullptr);
    // The order of the two loops matters. There is no current battle before the start either, so
    // waiting for the battle to go away makes sense only once the counter shows that one has
    // begun.
    for (int i = 0; i < 50 && composed->BattlesStarted() == 0; ++i) Frame();
    for (int i = 0; i < 50 && composed->CurrentBattle(); ++i) Frame();
    // The counter includes the failed start: it goes up before the view is made and is not taken
    // back.
    EXPECT_EQ(composed->BattlesStarted(), 1);
    EXPECT_EQ(composed->CurrentBattle(), nullptr);
    EXPECT_TRUE(panel.nextButton->GetGameObject().ActiveSelf());
    const auto errors = log.Messages(Engine::LogType::Error);
    // Other errors may be logged in the same run, so the expected one is searched for and not
    // taken by position.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("The battle cannot start: no view of un_dog") != std::string::npos;
    }));
}

// Without the previous teams asked for, the composed mode shows the composer; its start hands the composition
// to the battle, and the next button after it brings the composer back.
TEST_F(StandaloneBattleTest, TheComposedModeShowsTheComposerWhoseStartRunsTheBattle)
{
    TestSupport::LogCapture log;
    Engine::GameObject& canvas = *Engine::GameObject::Create("Canvas");
    canvas.AddComponent<Engine::RectTransform>();
    Game::BattleTools::BattleDebugPanel& panel = Game::BattleTools::DebugPanelsBuild::Build(canvas);
    Game::BattleTools::DebugTeamsSelectionDialog& composer =
        Game::BattleTools::DebugTeamsSelectionDialogBuild::Build(canvas);
    StandaloneBattle* composed = &StartComposed(&panel, &composer);
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_TRUE(composer.GetGameObject().ActiveSelf());
    EXPECT_EQ(composed->BattlesStarted(), 0);

    // The entries go straight into the dialog's live composition, past the columns and their
    // buttons; the start button reads the same model.
    composer.Composition()->Player.Items.emplace_back("un_dog", 10, std::vector<int>{3, 3, 3},
                                                      std::vector<int>{2, 2, 2});
    composer.Composition()->Enemy.Items.emplace_back("en_bandit_melee", 1, std::nullopt, std::nullopt);
    // The click does its work at once: the dialog is hidden and the file is written before another
    // frame is stepped.
    composer.startButton->Click();
    EXPECT_FALSE(composer.GetGameObject().ActiveSelf());
    EXPECT_TRUE(std::filesystem::exists(composer.FilePath()));
    for (int i = 0; i < 50 && composed->BattlesStarted() == 0; ++i) Frame();
    for (int i = 0; i < 50 && composed->CurrentBattle(); ++i) Frame();
    EXPECT_EQ(composed->BattlesStarted(), 1);
    // The fixture serves no character templates: that battle stops before it runs and offers the next one.
    ASSERT_TRUE(panel.nextButton->GetGameObject().ActiveSelf());
    panel.nextButton->Click();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(composer.GetGameObject().ActiveSelf());
    ASSERT_NE(composer.Composition(), nullptr);
    // The composer comes back with the one player entry that was started, not with an empty
    // composition.
    EXPECT_EQ(composer.Composition()->Player.Items.size(), 1u);
}

// With the previous teams asked for, the composer in the scene stays hidden and the stored selection starts. The
// test ends while the first view still loads: the scene's teardown cancels that wait after the component is gone,
// and the start must not touch it then.
TEST_F(StandaloneBattleTest, ThePreviousTeamsStartWithoutTheComposer)
{
    TestSupport::LogCapture log;
    auto model = DebugTeamsSelectionModel::CreateModel();
    model.Player.Items.emplace_back("un_dog", 10, std::vector<int>{3, 3, 3}, std::vector<int>{2, 2, 2});
    model.Enemy.Items.emplace_back("en_bandit_melee", 1, std::nullopt, std::nullopt);
    std::string error;
    ASSERT_TRUE(DebugTeamsSelectionModel::SaveModel(model, folder.Path(), error)) << error;
    Game::GameConfig& config = Game::GameConfig::Singleton();
    // The configuration is a singleton that outlives this test's component, so the old value is
    // kept and put back; otherwise later tests would start in the wrong mode.
    const bool before = config.PrevSelectedTeam;
    // Must be set before the component starts, since the choice between composer and stored teams
    // is made then.
    config.PrevSelectedTeam = true;
    Engine::GameObject& canvas = *Engine::GameObject::Create("Canvas");
    canvas.AddComponent<Engine::RectTransform>();
    Game::BattleTools::DebugTeamsSelectionDialog& composer =
        Game::BattleTools::DebugTeamsSelectionDialogBuild::Build(canvas);
    StandaloneBattle* composed = &StartComposed(nullptr, &composer);
    for (int i = 0; i < 50 && composed->BattlesStarted() == 0; ++i) Frame();
    // Restored before the expectations, so a failure below cannot leave the switch on.
    config.PrevSelectedTeam = before;
    EXPECT_EQ(composed->BattlesStarted(), 1);
    EXPECT_FALSE(composer.GetGameObject().ActiveSelf());
}

TEST_F(StandaloneBattleTest, ATeamColumnAddsKindsOfTheDesignDataAndSetsTheSelectedLevels)
{
    using Game::BattleTools::DebugTeamSelectionRules;
    // The pointer is held in a local for the whole test because both rule objects are built from
    // what it points to.
    const auto dictionary = Game::CurrentDictionary();
    auto model = DebugTeamsSelectionModel::CreateModel();
    // Each rule object works on one column of the model in place, which is why the results are
    // read from the model below. The column's type decides the button label and which kinds are
    // accepted.
    DebugTeamSelectionRules fighters(*dictionary, model.Player);
    DebugTeamSelectionRules cards(*dictionary, model.PlayerHero);
    EXPECT_EQ(fighters.AddButtonLabel(), "Add Character");
    EXPECT_EQ(cards.AddButtonLabel(), "Add Hero Card");

    struct Refusal {
        const char* kind;
        const char* message;
    };
    // The prefix is checked before the kind: xx_nobody fails on its prefix, while un_nobody passes
    // that check and fails the lookup in the design data.
    for (const Refusal& r : {Refusal{"xx_nobody", "Invalid prefix, kind:xx_nobody"},
                             Refusal{"un_nobody", "No kind in all kinds, kind:un_nobody"}}) {
        try {
            fighters.Add(r.kind);
            // This records a failure but lets the loop go on to the next kind.
            ADD_FAILURE() << r.kind << " was added";
        } catch (const Game::ArgumentException& e) {
            EXPECT_STREQ(e.what(), r.message);
        }
    }
    EXPECT_TRUE(model.Player.Items.empty());

    // Adding a kind twice is allowed and gives two separate entries; the order of adding is kept.
    fighters.Add("un_dog");
    fighters.Add("en_bandit_melee");
    fighters.Add("un_dog");
    ASSERT_EQ(model.Player.Items.size(), 3u);
    // A new pet starts with its first ability at 1 and the rest at 0.
    EXPECT_EQ(model.Player.Items[0].AbilitiesLevels, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(model.Player.Items[0].PassivesLevels, (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(model.Player.Items[1].AbilitiesLevels);

    // The second un_dog, at index 2, stays unmarked as the control: it must still be at level 1
    // after the change to the maximum.
    model.Player.Items[0].IsSelected = true;
    model.Player.Items[1].IsSelected = true;
    fighters.ToMax();
    // A pet's tops are 24 for the level, 12 for each ability and 8 for each passive. A monster's
    // top comes from its own data, so it is looked up below.
    EXPECT_EQ(model.Player.Items[0].Level, 24);
    EXPECT_EQ(model.Player.Items[0].AbilitiesLevels, (std::vector<int>{12, 12, 12}));
    EXPECT_EQ(model.Player.Items[0].PassivesLevels, (std::vector<int>{8, 8, 8}));
    EXPECT_EQ(model.Player.Items[1].Level, dictionary->GetMonsterMaxLevel("en_bandit_melee"));
    EXPECT_EQ(model.Player.Items[2].Level, 1);
    fighters.ToMin();
    EXPECT_EQ(model.Player.Items[0].Level, 1);
    EXPECT_EQ(model.Player.Items[0].AbilitiesLevels, (std::vector<int>{1, 0, 0}));
    // Entries 0 and 1 are still marked and go together; the unmarked un_dog moves to index 0,
    // where the delete by index takes it.
    fighters.DeleteSelected();
    ASSERT_EQ(model.Player.Items.size(), 1u);
    fighters.Delete(0);
    EXPECT_TRUE(model.Player.Items.empty());

    const auto cardKinds = cards.CurrentKinds();
    ASSERT_FALSE(cardKinds.empty());
    cards.Add(cardKinds.front());
    model.PlayerHero.Items[0].IsSelected = true;
    cards.ToMax();
    // A hero card goes up to 25, one above a pet, and raising it does not give it ability lists.
    EXPECT_EQ(model.PlayerHero.Items[0].Level, 25);
    EXPECT_FALSE(model.PlayerHero.Items[0].AbilitiesLevels);
}

} // namespace

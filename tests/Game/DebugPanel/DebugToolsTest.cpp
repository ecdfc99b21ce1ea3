/*
 * Checks the tools behind the main debug panel and the generators of its sample data. Most panel
 * tests write text into the input row, run a command, and then look either at the changed scene or
 * dictionary or at the failure text. The input row keeps its text between commands, so the text
 * must be set before the command that reads it. The generator tests seed the shared random source
 * and check ranges and relations over many seeds instead of fixed results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Math/Random.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/DebugPanel/DebugCommandArgs.h"
#include "Game/DebugPanel/DebugMainPanel.h"
#include "Game/DebugPanel/DebugTestData.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Rooms/Map/MainMap.h"
#include "Game/Utils/Exceptions.h"
#include "DebugPanelTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::DebugPanel::DebugCommandArgs;
using Game::DebugPanel::DebugMainPanel;
using Game::DebugPanel::DebugTestData;

// Runs the tools in a scene without the objects they work on and expects each message to say what
// was not found, so that a tester can tell the cause from the text.
TEST_F(DebugPanelTest, AToolWhoseSceneObjectIsMissingNamesIt)
{
    auto& panel = InitializedPanel();
    // Commands that read a number need a valid one here; otherwise they could fail on the input
    // before they ever look for their object.
    panel.inputPanel.Get()->ShowText("1", false);
    struct Case {
        const char* command;
        std::function<void()> run;
        // A fragment expected somewhere in the failure text, not the whole message.
        const char* named;
    };
    const Case cases[] = {
        {"HideGridPanel", [&] { panel.HideGridPanel(); }, "HexGrid"},
        {"ToggleCameraBloomEnabled", [&] { panel.ToggleCameraBloomEnabled(); }, "CameraController"},
        {"Camera_PopAndApplyState", [&] { panel.Camera_PopAndApplyState(); }, "CameraController"},
        {"Camera_PopAndApplyNotDefaultStates", [&] { panel.Camera_PopAndApplyNotDefaultStates(); }, "CameraController"},
        {"ToggleCameraAudioEnabled", [&] { panel.ToggleCameraAudioEnabled(); }, "CameraController"},
        {"SetSwipeK", [&] { panel.SetSwipeK(); }, "MainMap"},
        {"SetTimeGoToNextRoom", [&] { panel.SetTimeGoToNextRoom(); }, "MainMap"},
        {"RunBattleUltimateSceneEffect", [&] { panel.RunBattleUltimateSceneEffect(); }, "empty objectAnimationsArr"},
        {"ShowSpeech", [&] { panel.ShowSpeech(); }, "Not found objectAnimations"},
        {"ActivateGlobalBlockingUIOnSomeTime", [&] { panel.ActivateGlobalBlockingUIOnSomeTime(1); },
         "global blocking overlay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The streamed part is evaluated only if the check fails, and it then runs the command a
        // second time to get the text.
        EXPECT_NE(FailureOf(c.run).find(c.named), std::string::npos) << FailureOf(c.run);
    }
    // Kept out of the table because the whole message must match, not a fragment.
    EXPECT_EQ(FailureOf([&] { panel.RunAltarPetSummoningCutscene(); }), "RunAltarPetSummoningCutscene");
}

// Hiding works as a toggle: the first call finds the grid by name and hides it, the second shows
// it again.
TEST_F(DebugPanelTest, TheHexGridIsFoundByNameOnceAndKeptWhileHidden)
{
    auto& panel = InitializedPanel();
    Engine::GameObject& grid = *Engine::GameObject::Create("HexGrid");
    grid.AddComponent<Game::Camera::HexGrid>();
    panel.HideGridPanel();
    EXPECT_FALSE(grid.ActiveSelf());
    // An inactive object cannot be found by name: the second click reaches it through the kept reference.
    panel.HideGridPanel();
    EXPECT_TRUE(grid.ActiveSelf());
}

// Each tuning command is paired with the setting it should change, and is tried with one good
// number followed by several bad ones.
TEST_F(DebugPanelTest, TheRoomMapTuningTakesFiniteNumbersOnly)
{
    auto& panel = InitializedPanel();
    Engine::GameObject& object = *Engine::GameObject::Create("MainMap");
    auto* map = object.AddComponent<Game::Rooms::Map::MainMap>();
    object.AddComponent<Game::Rooms::Map::MainMapSingleton>();
    struct Case {
        // A pointer to the command and a reader for its matching field; a command that wrote to a
        // neighbouring field would be caught by the reader.
        void (DebugMainPanel::*command)();
        std::function<float(const Game::Rooms::Map::MainMap&)> read;
    };
    const Case cases[] = {
        {&DebugMainPanel::SetSwipeK, [](const Game::Rooms::Map::MainMap& m) { return m.Settings().swipeK; }},
        {&DebugMainPanel::SetMinX, [](const Game::Rooms::Map::MainMap& m) { return m.Settings().minX; }},
        {&DebugMainPanel::SetMaxX, [](const Game::Rooms::Map::MainMap& m) { return m.Settings().maxX; }},
        {&DebugMainPanel::SetMinZ, [](const Game::Rooms::Map::MainMap& m) { return m.Settings().minZ; }},
        {&DebugMainPanel::SetMaxZ, [](const Game::Rooms::Map::MainMap& m) { return m.Settings().maxZ; }},
        {&DebugMainPanel::SetGoToNextRoomDiff,
         [](const Game::Rooms::Map::MainMap& m) { return m.Settings().goToNextRoomDiff; }},
        {&DebugMainPanel::SetTimeGoToNextRoom,
         [](const Game::Rooms::Map::MainMap& m) { return m.Settings().timeToNextRoom; }},
    };
    // The same input row serves each round, so its text is replaced before each command.
    auto& row = *panel.inputPanel.Get();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        row.ShowText("12.5", false);
        (panel.*c.command)();
        // Establishes a known value, 12.5, against which the refused inputs below are compared.
        EXPECT_FLOAT_EQ(c.read(*map), 12.5f);
        // Common number parsers accept "nan" and "inf", so refusing them takes a check for
        // finiteness on top of parsing.
        for (const char* bad : {"abc", "nan", "inf", ""}) {
            row.ShowText(bad, false);
            EXPECT_ANY_THROW((panel.*c.command)()) << bad;
            // A refused input must leave the earlier 12.5 in place, which means the text is
            // validated before the setting is written.
            EXPECT_FLOAT_EQ(c.read(*map), 12.5f) << bad;
        }
    }
}

// A character with animations is present but cannot play the ultimate, so the tool gets past the
// empty-list failure of the earlier test and stops at the next one.
TEST_F(DebugPanelTest, TheUltimateNeedsACharacterThatPlays)
{
    auto& panel = InitializedPanel();
    Engine::GameObject& character = *Engine::GameObject::Create("un_dog");
    character.AddComponent<Game::Playables::ObjectAnimations>();
    EXPECT_EQ(FailureOf([&] { panel.RunBattleUltimateSceneEffect(); }), "not found objectAnimations");
    // A run that fails must not leave a stop handler registered, as no ultimate will end to
    // release it.
    EXPECT_FALSE(panel.HasUltimateStopSubscription());
}

// Bad arguments are to be reported before a dialog is looked up, so these failures speak of the
// value and not of a missing dialog.
TEST_F(DebugPanelTest, TheDisplaysRefuseWhatNamesNoValueBeforeOpeningAnything)
{
    auto& panel = InitializedPanel();
    auto& row = *panel.inputPanel.Get();
    // One index past the upper end and one below zero, so both bounds are covered.
    for (const char* index : {"12", "-1"}) {
        row.ShowText(index, false);
        EXPECT_THROW(panel.DisplaySkillDialog(), Game::ArgumentOutOfRangeException) << index;
    }
    // An unknown team number is refused outright, in contrast to 0 below, which is corrected and
    // logged.
    row.ShowText("7", false);
    EXPECT_EQ(FailureOf([&] { panel.DisplayArenaTeamSelectionDialog(); }), "Unexpected PArenaTeamType:7");
    // 0 is put right to the attack team with an error; the dialog is then looked for.
    LogCapture log;
    row.ShowText("0", false);
    (void)FailureOf([&] { panel.DisplayArenaTeamSelectionDialog(); });
    // The command's own failure was discarded above; what matters is that the correction left an
    // error in the log.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "bad teamType=0 => auto fix..."));
    // In order: an unsupported version, a missing level, a level that is no number, and a version
    // that is no number.
    for (const char* text : {"3 4", "2", "2 a", "x 4"}) {
        row.ShowText(text, false);
        EXPECT_ANY_THROW(panel.DisplayLevelupDialog()) << text;
    }
    // Both methods need the same signature, because the braced list must deduce a single pointer
    // type.
    for (auto command : {&DebugMainPanel::DisplayArenaCompetitionFinishedDialog,
                         &DebugMainPanel::DisplayArenaOpponentSelectionDialog}) {
        EXPECT_THROW((panel.*command)(), Game::NotImplementedException);
    }
    EXPECT_THROW(panel.DisplayBackButton(true), Game::NotSupportedException);
}

// The text is a version, a space and a level, optionally followed by a semicolon and a last level.
// Without the last part the range holds one level, so "1 4" gives first 4 and last 4.
TEST(DebugCommandArgsLevelupTest, AVersionAndALevelOrARange)
{
    struct Case {
        const char* text;
        int version;
        int first;
        int last;
    };
    // A descending range is kept as written: "2 5;3" gives first 5 and last 3, so code that walks
    // the range cannot assume first is the smaller.
    for (const Case& c :
         {Case{"2 3;5", 2, 3, 5}, Case{"1 4", 1, 4, 4}, Case{"2 5;3", 2, 5, 3}, Case{"1 7;7", 1, 7, 7}}) {
        const DebugCommandArgs::LevelupArgs args = DebugCommandArgs::Levelup(c.text);
        EXPECT_EQ(args.version, c.version) << c.text;
        EXPECT_EQ(args.firstLevel, c.first) << c.text;
        EXPECT_EQ(args.lastLevel, c.last) << c.text;
    }
    // The text is well formed, but version 3 is refused, and by a message that quotes it.
    EXPECT_EQ(FailureOf([] { DebugCommandArgs::Levelup("3 4"); }), "bad vers=3");
    // Each text breaks one part of the format: no level, nothing at all, a level, a range end and
    // a version that are not numbers.
    for (const char* bad : {"2", "", "2 a", "2 3;b", "a 3"})
        EXPECT_THROW(DebugCommandArgs::Levelup(bad), Game::ArgumentException) << bad;
}

// The command rewrites the views in the installed dictionary, replacing whatever follows a colon,
// colon included, with the typed suffix.
TEST_F(DebugPanelTest, TheBoosterViewsTakeTheSuffixAfterTheirViewName)
{
    PGameDictionary data = designData;
    // The standard rows are dropped so that the result consists of just these three: a view with a
    // suffix, one without a colon, and one with nothing after it.
    data.clear_boosterinfoitems();
    for (const char* view : {"chest:2", "pack", "gift:"}) {
        PBoosterInfo& row = *data.add_boosterinfoitems();
        row.set_kind(std::string("bs_") + view);
        row.set_view(view);
    }
    InstallDesignData(data);
    auto& panel = InitializedPanel();
    // Reads through the holder on each call, since the change lands in the installed dictionary
    // and not in the local data.
    const auto views = [] {
        std::vector<std::string> all;
        for (const auto& row : Game::GameDictionaryHolder::GameDictionary()->ProtoData().boosterinfoitems())
            all.push_back(row.view());
        return all;
    };
    panel.inputPanel.Get()->ShowText("_x", false);
    panel.ChangeBoosterView();
    EXPECT_EQ(views(), (std::vector<std::string>{"chest_x", "pack_x", "gift_x"}));
    // A second time appends the suffix once more.
    panel.ChangeBoosterView();
    // No colon is left after the first run, so there is nothing to replace: "chest_x" is taken as
    // the whole name and becomes "chest_x_x".
    EXPECT_EQ(views(), (std::vector<std::string>{"chest_x_x", "pack_x_x", "gift_x_x"}));
}

// Makes sixty seeded battles and checks the relations that must hold in each one, whatever values
// were drawn.
TEST_F(DebugPanelTest, TheBattleResultTestIsLostWhenOnlyItsFirstEmptyCardIsThere)
{
    // These flags record which cases the seeds produced. Without them the conditional checks below
    // could be skipped for all seeds and the test would still pass.
    bool sawSingle = false;
    bool sawArena = false;
    bool sawOther = false;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        Engine::Random::InitState(seed);
        const DebugTestData::BattleResult result = DebugTestData::MakeBattleResult();
        ASSERT_GE(result.pets.size(), 1u);
        ASSERT_LE(result.pets.size(), 5u);
        // The first card is the guaranteed empty one, so the list is never without a blacked-out
        // pet.
        EXPECT_TRUE(result.pets.front().IsShowIconBlackout);
        bool anyFilled = false;
        for (const auto& pet : result.pets) {
            EXPECT_TRUE(pet.Kind.starts_with("un_")) << pet.Kind;
            EXPECT_NE(pet.Kind, "un_cat");
            EXPECT_NE(pet.Kind, "un_armadillo");
            EXPECT_EQ(pet.CharacterKind, pet.Kind);
            EXPECT_EQ(pet.CardType, PBaseCardType_Star);
            // Blackout and zero progress must agree in both directions: an empty card is darkened
            // and a filled one is not.
            EXPECT_EQ(pet.IsShowIconBlackout, pet.Progress->Progress.Cur() == 0);
            EXPECT_GE(pet.Level->Value(), 1);
            EXPECT_LE(pet.Level->Value(), 12);
            anyFilled = anyFilled || !pet.IsShowIconBlackout;
        }
        // A win means that at least one card gained progress. With a single pet that card is the
        // empty first one, so the battle counts as lost.
        EXPECT_EQ(result.isWin, anyFilled);
        if (result.pets.size() == 1) {
            sawSingle = true;
            EXPECT_FALSE(result.isWin);
        }
        const auto& durations = DebugTestData::BattleDurations;
        EXPECT_NE(std::find(std::begin(durations), std::end(durations), result.duration), std::end(durations));
        // Arena data is present exactly when the battle is an arena one, so a reader may use
        // either as the test for the other.
        EXPECT_EQ(result.arenaData.has_value(), result.battleType == PBattleType_ArenaPVP);
        if (result.arenaData) {
            sawArena = true;
            EXPECT_EQ(*result.arenaData, (Game::IBattleResultDialog::ArenaData{123, 9, 10}));
        } else {
            sawOther = true;
            EXPECT_EQ(result.battleType, PBattleType_None);
        }
    }
    // If a change to the generator alters the order of its draws, this may fail because sixty
    // seeds no longer reach each case, even though the rules above still hold.
    EXPECT_TRUE(sawSingle && sawArena && sawOther);
    // The same seed makes the same battle.
    Engine::Random::InitState(7);
    const auto first = DebugTestData::MakeBattleResult();
    // Seeding again restarts the sequence; without it the second battle would continue from where
    // the first stopped.
    Engine::Random::InitState(7);
    const auto second = DebugTestData::MakeBattleResult();
    ASSERT_EQ(first.pets.size(), second.pets.size());
    for (std::size_t i = 0; i < first.pets.size(); ++i) EXPECT_EQ(first.pets[i].Kind, second.pets[i].Kind);
    EXPECT_EQ(first.duration, second.duration);
}

// The checks hold for each seed, but unlike the battle test nothing here demands that a new league
// or a shortened list turns up.
TEST(DebugTestDataTest, TheArenaRewardsAndTheLevelUpAlertStayInTheirRanges)
{
    // The order matters, because the items are compared with this list by position.
    const std::vector<std::string> names{"strength", "health", "endurance", "intelligence", "lucky"};
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        Engine::Random::InitState(seed);
        const DebugTestData::ArenaRewards rewards = DebugTestData::MakeArenaRewards();
        EXPECT_GE(rewards.position, 1);
        EXPECT_LE(rewards.position, 10);
        // The new league is optional; when present it starts at 2, since 1 is not a valid result
        // here.
        if (rewards.newLeague) {
            EXPECT_GE(*rewards.newLeague, 2);
            EXPECT_LE(*rewards.newLeague, 10);
        }
        const DebugTestData::PetLevelUp alert = DebugTestData::MakePetLevelUp();
        EXPECT_GE(alert.level, 2);
        EXPECT_LE(alert.level, 14);
        // The first k are removed: what is left is the tail of the list.
        ASSERT_LE(alert.items.size(), names.size());
        // With three items left, 5 - 3 = 2 were removed, so the first item must be names[2],
        // "endurance".
        const std::size_t removed = names.size() - alert.items.size();
        for (std::size_t i = 0; i < alert.items.size(); ++i) EXPECT_EQ(alert.items[i].NameKey, names[removed + i]);
    }
}

} // namespace
} // namespace TestSupport

/*
 * Tests how a rooms controller starts, settles and reports a battle, and what the player is shown
 * around it. The fixture loads the shipped design data, makes a user with two pets and gives the
 * controller callbacks that write strings into a list in place of a server. The battle tests place
 * fighters in room r2, call StartBattle, often with a preset result, and then compare the report
 * strings, the finish events and the fighters' health. The other tests call controller methods
 * directly, several of them over a table of cases.
 */
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/Debug/BattleDump.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/FightersPositions.h"
#include "Game/GamePlay/Rooms/Model/JsonLoader.h"
#include "Game/GamePlay/Rooms/Model/Room.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/LocalServer/LocalAnswerTestSupport.h"
#include "Game/Model/Characters/Monster.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Net/Controllers/IBattleResultDialog.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Global/Translator.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Arena.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Player.h"
#include "Game/GamePlay/Rooms/ScriptedRoomsDisplay.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::Pet;
using Game::BattleLogic::BattleResult;
using Game::Rooms::BattleReportError;
using Game::Rooms::ChechHP;
using Game::Rooms::JsonLoader;
using Game::Rooms::RoomsController;

// r1 is the start room and r2 is not. The lost dungeon test depends on it: a loss in r1 leaves at
// once, a loss in r2 does not by itself.
const char* const twoRooms = R"({"Rooms": [
    {"Kind": "r1", "isStartRoom": true, "Doors": [{"Room": "r2", "Direction": "East"}]},
    {"Kind": "r2", "Doors": []}], "BakedIsWholly": false, "ToAsset": false})";

// What the result dialog was asked to show.
class ScriptedResultDialog final : public Game::IBattleResultDialog {
public:
    // Models are cut down to strings and flags so that whole lists can be compared. Entry i of
    // pets and entry i of blackedOut come from the same card.
    struct Shown {
        PBattleType type;
        bool isWin;
        std::vector<std::string> rewards;
        std::vector<std::string> pets;
        std::vector<bool> blackedOut;
        std::optional<ArenaData> arena;
    };
    std::vector<Shown> shown;
    void Display(PBattleType battleType, bool isWin, std::vector<Game::Reward::Model> rewards, float,
                 std::vector<Game::CardView::Model> pets, std::optional<PBattleStats>,
                 std::optional<ArenaData> arenaData) override
    {
        Shown record{battleType, isWin, {}, {}, {}, arenaData};
        for (const auto& reward : rewards)
            record.rewards.push_back(reward.RewardType == Game::Reward::Model::RewardTypee::QuestItem ? "item"
                                                                                                      : "card");
        for (const auto& pet : pets) {
            record.pets.push_back(pet.Kind);
            record.blackedOut.push_back(pet.IsShowIconBlackout);
        }
        shown.push_back(std::move(record));
    }
};

// The messages the information window was asked to show.
class RecordingWindow final : public Game::SimpleInfoWindow::IBackend {
public:
    // The models are kept, not just their text, so that a test can later run a button's callback,
    // as the start warnings test does with NoCallback.
    std::vector<std::shared_ptr<const Game::SimpleInfoWindow::Model>> shown;
    void Show(std::shared_ptr<const Game::SimpleInfoWindow::Model> model) override { shown.push_back(model); }
    bool IsShown() const override { return false; }
    void CloseButton_Clicked() override {}
};

// Fixture with a controller standing in r2 and a user whose team is un_bear and un_dog. failStart,
// failFinish and finishAnswer are read when a report is made, so a test can set them after SetUp.
class RoomBattleTest : public TestSupport::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        {
            // The shipped design data: a battle is made of real fighters even when it is settled without a fight.
            TestSupport::ScopedResourcesRoot shipped(TestSupport::ShippedResources());
            // A fatal assertion in SetUp makes GoogleTest skip the test body, so no battle is
            // tried without its settings.
            ASSERT_TRUE(Game::BattleLogic::BattleSettings::InitFromResources());
            InstallParsedDesignData();
        }
        Game::GameControllers::SetQuests(quests);
        Game::GameControllers::SetPatrols(patrols);
        Game::GameControllers::SetDungeons(dungeons);
        Game::GameControllers::SetBattleResultDialog(dialog);
        // SetBackend hands back the window it replaces. TearDown needs it, because the server
        // object is a singleton that outlives this test.
        previousWindow = Game::GameServer::Singleton().SimpleInfoWindow().SetBackend(window);
        PUser record = TestSupport::FixtureUserRecord();
        // Each kind goes in twice, as an owned pet and as a name in the battle team. The start
        // warnings test clears just the names to get an empty team.
        for (const char* kind : {"un_bear", "un_dog"}) {
            *record.add_pets() = TestSupport::FixturePetRecord(kind);
            record.add_battlepets(kind);
        }
        // At 131 a quest battle ends with the result dialog; the dialog test lowers the stage to
        // 130 and gets none.
        record.set_stage(static_cast<PStage>(131));
        user = MakeUser(record);
        Game::UserHolder::ReplaceUser(user);
        RoomsController::WorldFlow flow;
        RoomsController::BattleFlow battle;
        flow.send = [](std::shared_ptr<Game::IRequest>) {};
        // Writes for example start:r2:2:running, where 2 is the number of pets sent. The suffix is
        // asked of the controller at this moment, which shows that the battle is flagged as
        // running before its start is reported.
        battle.startReport = [this](PBattleArgs args, std::vector<std::string> pets, std::vector<PBattleEnemy>,
                                    std::vector<std::string>) -> Engine::Task<void> {
            reports.push_back("start:" + args.roomkind() + ":" + std::to_string(pets.size()) +
                              (controller->IsBattleRunning() ? ":running" : ""));
            if (failStart) throw std::runtime_error("no server");
            co_return;
        };
        // After the result name and the wave number come the pets and then the enemies, as
        // kind=health in the order received. Two enemies of one kind can be told apart just by
        // their position in the text.
        battle.finishReport = [this](PBattleArgs, PBattleResult result, std::vector<PBattlePetHP> playerHP,
                                     std::vector<PBattlePetHP> enemiesHP, std::vector<PBattleOnyraCard>, int waveId,
                                     PBattleStats) -> Engine::Task<std::optional<PResponse>> {
            std::string text = "finish:" + PBattleResult_Name(result) + ":" + std::to_string(waveId);
            for (const auto& hp : playerHP) text += fmt::format(";{0}={1}", hp.petkind(), hp.pethealth());
            for (const auto& hp : enemiesHP) text += fmt::format(";{0}={1}", hp.petkind(), hp.pethealth());
            reports.push_back(text);
            if (failFinish) throw std::runtime_error("no server");
            co_return finishAnswer;
        };
        controller = std::make_shared<RoomsController>(std::move(flow), std::move(battle));
        controller->SetDisplay(display);
        controller->Init(*JsonLoader::Read(twoRooms), "city");
        display->views = {"r1", "r2"};
        controller->SetCurrentRoom("r2");
        events = controller->OnFinishBattle().Subscribe([this](const Game::Rooms::FinishBattleEvent& event) {
            finished.push_back(fmt::format("{0}:{1}", Game::BattleLogic::BattleResultName(event.Result),
                                           event.RoomKind.value_or("-")));
        });
        exits = controller->OnTryExitFromLocaton().Subscribe([this](const Engine::Unit&) { ++exitAsked; });
    }

    // The subscriptions end first, since their handlers write into this fixture. The window and
    // the battle settings are shared by the whole process and would otherwise carry over into the
    // next test.
    void TearDown() override
    {
        events.Dispose();
        exits.Dispose();
        Game::GameServer::Singleton().SimpleInfoWindow().SetBackend(previousWindow);
        Game::BattleLogic::BattleSettings::Init(nullptr);
        ModelTest::TearDown();
    }

    // The bear comes first and the dog second. The expected report strings and the 50 and 40 given
    // out by Run depend on this order.
    std::vector<std::shared_ptr<Pet>> Team() { return {user->GetPet("un_bear"), user->GetPet("un_dog")}; }
    // The new maximum is stored before the health, so that 299 of 1000 is set against the ceiling
    // it belongs to. Without one the pet keeps the maximum it has.
    static void SetHealth(const std::shared_ptr<Pet>& pet, int health, std::optional<int> maxHealth = std::nullopt)
    {
        if (maxHealth) pet->ProtoData().set_maxhealth(*maxHealth);
        pet->ChangeHealth(Game::ProtoEntitiesExtensions::PRegenerableValue(health, 0, PRegenerableValueMode_Default));
    }
    std::vector<std::shared_ptr<Game::Character>> Wolves()
    {
        return {Game::Monster::Create("en_bandit_melee", 1), Game::Monster::Create("en_bandit_melee", 2)};
    }
    // The room's fighters as the room map places them before a battle.
    void PlaceFighters(const std::vector<std::shared_ptr<Game::Character>>& enemies)
    {
        const auto room = controller->GetRoom("r2");
        std::vector<std::shared_ptr<Game::BattleLogic::IFighterData>> players;
        for (const auto& pet : Team()) players.push_back(pet);
        // Gives the pets their places, so it has to run before AddCharacter, which is passed no
        // position for them. Both loops call Team and rely on getting the same pet objects.
        Game::BattleLogic::BattleSettings::FightersPositions()->ArrangePlayer(players);
        for (const auto& pet : Team()) room->AddCharacter(pet, false);
        // The wolves take two hexes each: they stand apart.
        int x = -3;
        // x grows before it is used: from -3 the first enemy lands at (1, 5) and the second at (5,
        // 5).
        for (const auto& enemy : enemies) room->AddCharacter(enemy, true, Game::Position{x += 4, 5});
    }
    // Plays one whole battle in r2 and returns its outcome. A preset win, loss or draw is settled
    // without a fight, while PBattleResult_Unset lets the engine compute the battle.
    PBattleResult Run(PBattleType type, std::vector<std::shared_ptr<Pet>> team, std::optional<PBattleResult> preset)
    {
        // A pet still at full health gets a known value, 50 for the first and 40 for the other. A
        // pet the test has already lowered, say to 30, is left alone.
        for (const auto& pet : team)
            if (pet->Health() == pet->MaxHealth()) SetHealth(pet, pet == team.front() ? 50 : 40);
        const auto enemies = Wolves();
        PlaceFighters(enemies);
        auto task = controller->StartBattle(type, std::move(team), enemies, 0, std::vector<std::string>{}, preset,
                                            std::nullopt);
        // The scripted callbacks wait for nothing, so the battle has to be over by the time
        // StartBattle returns.
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    std::shared_ptr<TestSupport::ScriptedQuests> quests = std::make_shared<TestSupport::ScriptedQuests>();
    std::shared_ptr<TestSupport::ScriptedPatrols> patrols = std::make_shared<TestSupport::ScriptedPatrols>();
    std::shared_ptr<TestSupport::ScriptedDungeons> dungeons = std::make_shared<TestSupport::ScriptedDungeons>();
    std::shared_ptr<ScriptedResultDialog> dialog = std::make_shared<ScriptedResultDialog>();
    std::shared_ptr<RecordingWindow> window = std::make_shared<RecordingWindow>();
    std::shared_ptr<Game::SimpleInfoWindow::IBackend> previousWindow;
    std::shared_ptr<TestSupport::ScriptedRoomsDisplay> display = std::make_shared<TestSupport::ScriptedRoomsDisplay>();
    std::shared_ptr<Game::User> user;
    std::shared_ptr<RoomsController> controller;
    std::vector<std::string> reports;
    std::vector<std::string> finished;
    std::optional<PResponse> finishAnswer;
    Engine::Subscription events;
    Engine::Subscription exits;
    int exitAsked = 0;
    bool failStart = false;
    bool failFinish = false;
};

// The first case worked out: 60 over three pets is 20 each. The pet with 10 dies and leaves 10
// over, which the two survivors split as 5 each, so 50 - 20 - 5 = 25. The dead pet leaves the
// list, so 2 remain.
TEST_F(RoomBattleTest, TheDamageIsSharedAndTheDeadsOverflowGoesToTheSurvivors)
{
    struct Case {
        std::vector<int> health;
        int damage;
        std::vector<int> after;
        std::size_t left;
    };
    // PresetLoseDamage has to bring down a whole team, here one with 900 health in total. In the
    // last case 1 point over two pets is a share of 0 in whole numbers.
    const std::vector<Case> cases{
        {{10, 50, 50}, 60, {0, 25, 25}, 2},
        {{500, 300, 100}, RoomsController::PresetLoseDamage, {0, 0, 0}, 0},
        {{40, 40}, 0, {40, 40}, 2},
        // A share of nothing changes nothing.
        {{40, 40}, 1, {40, 40}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        std::vector<std::shared_ptr<Pet>> pets;
        for (int health : c.health) {
            auto pet = std::make_shared<Pet>(TestSupport::FixturePetRecord("un_bear"));
            SetHealth(pet, health, 1000);
            pets.push_back(pet);
        }
        // ApplyDamageForTeam takes the dead out of the list it is given, so a copy is kept to read
        // the health of the pets that dropped out.
        const auto all = pets;
        RoomsController::ApplyDamageForTeam(pets, c.damage);
        std::vector<int> after;
        // A pet without a health value shows as -1, which cannot be mistaken for a dead one at 0.
        for (const auto& pet : all) after.push_back(pet->Health().value_or(-1));
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(pets.size(), c.left);
    }
}

// The preset win reports both enemies at 0 and leaves the pets at the 50 and 40 that Run gave
// them. Afterwards the running flag is down, both teams have left the room and the location's exit
// has been asked for once.
TEST_F(RoomBattleTest, APresetWinIsReportedWithTheEnemiesDownAndPlacesTheAvatar)
{
    EXPECT_EQ(Run(PBattleType_Quest, Team(), PBattleResult_Win), PBattleResult_Win);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], "start:r2:2:running");
    EXPECT_EQ(reports[1], "finish:PBattleResult_Win:0;un_bear=50;un_dog=40;en_bandit_melee=0;en_bandit_melee=0");
    EXPECT_EQ(finished, (std::vector<std::string>{"Win:-"}));
    EXPECT_FALSE(controller->IsBattleRunning());
    EXPECT_EQ(exitAsked, 1);
    EXPECT_NE(std::ranges::find(display->calls, "PlaceAvatar:" + Game::Position{3, 3}.ToString()),
              display->calls.end());
    EXPECT_TRUE(controller->GetRoom("r2")->PlayerTeam().empty());
    EXPECT_TRUE(controller->GetRoom("r2")->EnemyTeam().empty());
    // Stage 131: the dialog shows the team's cards.
    ASSERT_EQ(dialog->shown.size(), 1u);
    EXPECT_TRUE(dialog->shown[0].isWin);
    EXPECT_EQ(dialog->shown[0].pets, (std::vector<std::string>{"un_bear", "un_dog"}));
}

// The pointer kept from the computed battle serves as an identity. The preset battle after it
// makes no engine battle, so LastBattle must still return the same address.
TEST_F(RoomBattleTest, TheLastBattleIsTheLastOneTheEngineComputedAndItsDumpIsMadeFromIt)
{
    EXPECT_EQ(controller->LastBattle(), nullptr);
    EXPECT_EQ(controller->LastBattleDump(), nullptr) << "no battle, no dump";

    {
        // The computed battle times the fighters by the shipped animations.
        TestSupport::ScopedResourcesRoot shipped(TestSupport::ShippedResources());
        // The outcome is ignored, because the test is about the battle that is kept and not about
        // who wins it.
        Run(PBattleType_Quest, Team(), PBattleResult_Unset);
    }
    const Game::BattleLogic::Battle* computed = controller->LastBattle();
    ASSERT_NE(computed, nullptr);
    const auto dump = controller->LastBattleDump();
    ASSERT_NE(dump, nullptr);
    EXPECT_EQ(dump->Mode, Game::BattleLogic::Debug::BattleDump::DumpMode::FastSimulation);
    EXPECT_EQ(dump->PlayerTeam.size(), 2u);
    EXPECT_EQ(dump->EnemyTeam.size(), 2u);
    EXPECT_NE(controller->LastBattleDump(), dump) << "each read makes its own";

    // A settled battle never ran: the one before stays the last.
    Run(PBattleType_Quest, Team(), PBattleResult_Win);
    EXPECT_EQ(controller->LastBattle(), computed);
}

// Cards are gathered by type and keep their slot order within it: ab_bite, ps_thick, ab_roar gives
// two abilities in one list and one passive in the other.
TEST_F(RoomBattleTest, ACharactersDebugTextListsAPetsCardsAndNamesAnyOtherCharacter)
{
    PPet record = TestSupport::FixturePetRecord("un_bear");
    record.set_level(3);
    // The stars' slot stays; the cards are the test's.
    auto& slots = *record.mutable_slots();
    // Runs from the back because a deletion shifts the later slots down; going forward would skip
    // the slot that moves into the gap.
    for (int i = slots.size() - 1; i >= 0; --i)
        if (slots[i].type() == PBaseCardType_Ability || slots[i].type() == PBaseCardType_Passive)
            slots.DeleteSubrange(i, 1);
    for (const auto& [type, kind, level] :
         {std::tuple{PBaseCardType_Ability, "ab_bite", 2}, std::tuple{PBaseCardType_Passive, "ps_thick", 4},
          std::tuple{PBaseCardType_Ability, "ab_roar", 1}}) {
        PBaseCard& slot = *record.add_slots();
        slot.set_type(type);
        slot.set_kind(kind);
        slot.set_level(level);
    }
    const Pet pet(record);
    EXPECT_EQ(
        RoomsController::GetCharacterStr("team", pet),
        fmt::format("team: kind: un_bear, level: 3, stars: {0},\n abi: 'ab_bite:2; ab_roar:1'\n pas: 'ps_thick:4'",
                    pet.StarsRP().Value()));

    const auto wolf = Game::Monster::Create("en_bandit_melee", 1);
    EXPECT_EQ(RoomsController::GetCharacterStr("enemy", *wolf), "enemy: not pet, character='" + wolf->ToString() + "'");
}

// Health is set to 50 and 30 by hand, so Run does not touch it. The lost quest leaves both pets at
// 0, while the same loss in the arena ends with 50 and 30 again.
TEST_F(RoomBattleTest, APresetLoseEmptiesTheTeamButAnArenaGivesEveryPetItsHealthBack)
{
    const auto team = Team();
    SetHealth(team[0], 50);
    SetHealth(team[1], 30);
    EXPECT_EQ(Run(PBattleType_Quest, team, PBattleResult_Lose), PBattleResult_Lose);
    EXPECT_EQ(team[0]->Health(), 0);
    EXPECT_EQ(team[1]->Health(), 0);
    EXPECT_EQ(finished, (std::vector<std::string>{"Loose:-"}));

    finished.clear();
    // Both pets are at 0 after the quest, so they are filled up again to give the arena something
    // to restore.
    SetHealth(team[0], 50);
    SetHealth(team[1], 30);
    EXPECT_EQ(Run(PBattleType_ArenaPVP, team, PBattleResult_Lose), PBattleResult_Lose);
    EXPECT_EQ(team[0]->Health(), 50);
    EXPECT_EQ(team[1]->Health(), 30);
    // The arena's dialog waits for the host.
    EXPECT_EQ(dialog->shown.size(), 1u);
    // The one dialog so far is the quest's. The arena's was put aside when its battle ended and
    // comes up with this call.
    controller->Try_LateDisplayBattleResultDialog();
    EXPECT_EQ(dialog->shown.size(), 2u);
    EXPECT_EQ(dialog->shown[1].type, PBattleType_ArenaPVP);
}

// Exactly one report fails in each round. Either way the plain runtime_error reaches the caller as
// a BattleReportError whose AtStart names the report, and the room is emptied, so the next round
// can place its fighters again.
TEST_F(RoomBattleTest, AFailedReportClearsTheBattleAndSaysWhetherItWasTheStart)
{
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart);
        failStart = atStart;
        failFinish = !atStart;
        const auto enemies = Wolves();
        PlaceFighters(enemies);
        auto task = controller->StartBattle(PBattleType_Quest, Team(), enemies, 0, std::vector<std::string>{},
                                            PBattleResult_Draw, std::nullopt);
        ASSERT_TRUE(task.IsCompleted());
        // The error waits in the completed task and comes out of GetResult. An exception of
        // another type is not caught here and fails the test.
        try {
            (void)task.GetResult();
            ADD_FAILURE() << "no error";
        } catch (const BattleReportError& error) {
            EXPECT_EQ(error.AtStart, atStart);
        }
        EXPECT_FALSE(controller->IsBattleRunning());
        EXPECT_TRUE(controller->GetRoom("r2")->PlayerTeam().empty());
        EXPECT_TRUE(controller->GetRoom("r2")->EnemyTeam().empty());
    }
}

TEST_F(RoomBattleTest, ASpecialCardThePlayerLacksIsLeftOutOfTheDeckAndSaid)
{
    const auto enemies = Wolves();
    PlaceFighters(enemies);
    // Set up before StartBattle, so that an error logged while the battle is being prepared is
    // captured. The missing card does not stop the battle, which still reaches its draw.
    TestSupport::LogCapture log;
    auto task = controller->StartBattle(PBattleType_Quest, Team(), enemies, 0, std::vector<std::string>{"oc_missing"},
                                        PBattleResult_Draw, std::nullopt);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), PBattleResult_Draw);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "The player has no special card oc_missing"));
    // The fighters did not go through Run and have no fixed health, so the expected numbers are
    // read from them after the battle.
    EXPECT_EQ(reports.back(),
              fmt::format("finish:PBattleResult_Draw:0;un_bear={0};un_dog={1};en_bandit_melee={2};en_bandit_melee={3}",
                          *Team()[0]->Health(), *Team()[1]->Health(), *enemies[0]->Health(), *enemies[1]->Health()));
    EXPECT_TRUE(finished.empty()) << "a draw raises no finish event";
}

// None means that the engine gave no result. After a stop that is expected and the outcome stays
// Unset; without one it is logged as an error and counted as a draw.
TEST_F(RoomBattleTest, AnEngineResultSettlesTheOutcomeAndOneWithoutAStopCountsAsADraw)
{
    struct Case {
        BattleResult result;
        bool stopped;
        PBattleResult outcome;
    };
    const std::vector<Case> cases{
        {BattleResult::Win, false, PBattleResult_Win},   {BattleResult::Loose, false, PBattleResult_Lose},
        {BattleResult::Draw, false, PBattleResult_Draw}, {BattleResult::None, true, PBattleResult_Unset},
        {BattleResult::None, false, PBattleResult_Draw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Game::BattleLogic::BattleResultName(c.result));
        TestSupport::LogCapture log;
        EXPECT_EQ(RoomsController::SettleOutcome(c.result, c.stopped), c.outcome);
        EXPECT_EQ(log.Contains(Engine::LogType::Error, "unexpected simResult=None"),
                  c.result == BattleResult::None && !c.stopped);
    }
}

// With the threshold at 30 percent and a maximum of 1000, a pet at 300 is fit and one at 299 is
// not. One unfit pet gives a warning the player can pass, two give a warning that starts nothing.
TEST_F(RoomBattleTest, TheStartWarningsFollowTheTeamsHealthAndTheirToBattleRunsOnce)
{
    PGameDictionary data = designData;
    data.mutable_referencesinfo()->set_pcthpforstartbattle(30);
    {
        TestSupport::LogCapture quiet;
        InstallDesignData(data);
    }
    // Puts one en_bandit_melee in whatever room is asked about, so that there is an enemy to
    // fight.
    quests->enemies = [](const std::string&) {
        return Game::IQuestsController::QuestBattleEnemies{
            {{"en_bandit_melee", 1, std::nullopt, 0, {}, {}, {}}}, "", 0, 0, 1};
    };
    const auto team = Team();
    struct Case {
        int cat;
        int dog;
        bool allowed;
        std::string message;
    };
    const std::vector<Case> cases{
        {300, 300, true, ""},
        {299, 300, false, "some_pets_died"},
        {299, 299, false, "all_team_died"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SetHealth(team[0], c.cat, 1000);
        SetHealth(team[1], c.dog, 1000);
        window->shown.clear();
        int started = 0;
        EXPECT_EQ(controller->CanStartBattle(*controller->GetRoom("r2"), [&started] { ++started; }), c.allowed);
        if (c.allowed) {
            EXPECT_TRUE(window->shown.empty());
            continue;
        }
        ASSERT_EQ(window->shown.size(), 1u);
        const auto& shown = *window->shown[0];
        EXPECT_EQ(shown.Message, Game::Translator::Singleton().Translate(c.message));
        // This callback leads into battle in spite of the warning. It is pressed twice to show
        // that the start runs once; for a team that is wholly down the callback may be absent and
        // must not start anything.
        if (shown.NoCallback) {
            shown.NoCallback();
            shown.NoCallback();
        }
        EXPECT_EQ(started, c.message == "some_pets_died" ? 1 : 0);
    }
    user->ProtoData().clear_battlepets();
    window->shown.clear();
    EXPECT_FALSE(controller->CanStartBattle(*controller->GetRoom("r2"), [] {}));
    ASSERT_EQ(window->shown.size(), 1u);
    EXPECT_EQ(window->shown[0]->Message, Game::Translator::Singleton().Translate("bad_team_is_empty"));
}

// The last call belongs to un_dog, the second pet. Its times 0.175 and 0.325 add up to 0.5, the
// share of one of two pets in a duration of 1.0.
TEST_F(RoomBattleTest, TheTeamAppearsWithinItsDurationAndANewerShowingTakesOver)
{
    controller->ShowTeam(Team(), 1.0, true, true).Forget();
    EXPECT_EQ(display->calls.back(), "ShowTeamMember:r2,un_dog,portall_fx,0.175,0.325,true");
    display->calls.clear();
    controller->ShowTeam(Team(), 0.0, true, false).Forget();
    EXPECT_EQ(display->calls.back(), "ShowTeamMember:r2,un_dog,,0.000,0.000,false");
    EXPECT_EQ(controller->GetRoom("r2")->PlayerTeam().size(), 2u);

    display->calls.clear();
    display->holdTeam = true;
    display->members.clear();
    auto older = controller->ShowTeam(Team(), 1.0, true, false);
    auto newer = controller->ShowTeam(Team(), 1.0, true, false);
    // Member 0 belongs to the older showing, 1 and 2 to the newer. Once 0 is released, the older
    // one finds itself replaced and ends without its second pet; releasing 1 lets the newer go on
    // to 2.
    display->FinishMember(0);
    display->FinishMember(1);
    display->FinishMember(2);
    ASSERT_TRUE(older.IsCompleted());
    ASSERT_TRUE(newer.IsCompleted());
    newer.GetResult();
    int shown = 0;
    for (const auto& call : display->calls) shown += call.starts_with("ShowTeamMember");
    // The first showing stopped after its first pet: one of it, two of the second.
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(controller->GetRoom("r2")->PlayerTeam().size(), 2u);
}

TEST_F(RoomBattleTest, TheResultDialogShowsFromItsStageWithTheEventsRewardsAndTheArenasChange)
{
    PResponse answer;
    auto* finished = answer.add_protoevents()->mutable_battlefinishedprotoevent();
    finished->add_rewards();
    finished->add_qitems()->set_itemkind("qi_badge");
    // The last number is the health: un_bear at 0 is shown blacked out, un_dog at 40 is not.
    // un_missing is not one of the user's pets, so it is logged and left out of the dialog.
    const std::vector<PBattlePetHP> hp{Game::ProtoEntitiesExtensions::PBattlePetHP("un_bear", 1, 0),
                                       Game::ProtoEntitiesExtensions::PBattlePetHP("un_missing", 1, 5),
                                       Game::ProtoEntitiesExtensions::PBattlePetHP("un_dog", 1, 40)};
    TestSupport::LogCapture log;
    controller->DisplayBattleResultDialog(PBattleType_Quest, PBattleResult_Win, hp, answer, 1.0f, {}, {});
    ASSERT_EQ(dialog->shown.size(), 1u);
    EXPECT_EQ(dialog->shown[0].rewards, (std::vector<std::string>{"item", "card"}));
    EXPECT_EQ(dialog->shown[0].pets, (std::vector<std::string>{"un_bear", "un_dog"}));
    EXPECT_EQ(dialog->shown[0].blackedOut, (std::vector<bool>{true, false}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "un_missing"));

    auto division = std::make_shared<PArenaDivisionInfo>();
    auto* me = division->add_users();
    me->set_id("me");
    // The dialog shows the change in points: 112 now, less the 100 passed in below, gives 12. The
    // 7 is handed on as it is.
    me->set_points(112);
    user->SetArenaDivisionInfo(division);
    controller->DisplayBattleResultDialog(PBattleType_ArenaPVP, PBattleResult_Lose, {}, std::nullopt, 1.0f, 100, 7);
    ASSERT_EQ(dialog->shown.size(), 2u);
    EXPECT_EQ(dialog->shown[1].arena,
              (Game::IBattleResultDialog::ArenaData{12, 7, RoomsController::GetArenaPosition()}));
    EXPECT_FALSE(dialog->shown[1].isWin);

    user->ProtoData().set_stage(static_cast<PStage>(130));
    controller->DisplayBattleResultDialog(PBattleType_Quest, PBattleResult_Win, hp, answer, 1.0f, {}, {});
    EXPECT_EQ(dialog->shown.size(), 2u);
}

// A loss leaves at once from the start room, on a runaway, or when the dungeon exits by itself and
// no dialog is open. An open dialog delays the automatic exit, and without that exit a loss in r2
// keeps the player there.
TEST_F(RoomBattleTest, ALostDungeonLeavesAtOnceFromTheStartRoomElseAfterTheLastDialogWhenItLeavesByItself)
{
    int returned = 0;
    auto back = controller->OnReturnToGlobalMap().Subscribe([&returned](const Engine::Unit&) { ++returned; });
    struct Case {
        std::string room;
        bool runaway;
        bool autoExit;
        bool dialogs;
        // Both counts are running totals: 1 and 1 means that closing the dialogs brings no second
        // return.
        int atOnce;
        int afterDialogs;
    };
    const std::vector<Case> cases{
        {"r1", false, false, false, 1, 1}, {"r2", true, false, true, 1, 1}, {"r2", false, false, false, 0, 0},
        {"r2", false, true, false, 1, 1},  {"r2", false, true, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room + (c.runaway ? " runaway" : "") + (c.autoExit ? " auto" : "") +
                     (c.dialogs ? " dialogs" : ""));
        returned = 0;
        dungeons->autoExit = c.autoExit;
        display->dialogs = c.dialogs;
        controller->SetCurrentRoom(c.room);
        auto task = controller->FinishDangeon(false, c.runaway);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(returned, c.atOnce);
        // The flag goes down before the refresh is sent, so the controller finds no open dialog
        // when it looks again.
        display->dialogs = false;
        display->dialogsRefreshed.OnNext(Engine::Unit{});
        EXPECT_EQ(returned, c.afterDialogs);
    }
    // The handler writes into a local variable, so the subscription has to end before that
    // variable does.
    back.Dispose();
}

} // namespace

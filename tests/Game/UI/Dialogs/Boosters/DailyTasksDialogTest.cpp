/*
 * Checks the daily tasks dialog: the order of its rows, its request for new tasks, its countdown,
 * where a tap leads, and how taking a reward holds back redraws. Tests hand the player a new task
 * list and read the rows back by kind, because the dialog listens to the player while it is
 * displayed. Taps are made by calling the dialog's click handlers with a row. Their effects show
 * up in the recorded requests, HUD dialogs, shop openings and map points.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "BoosterDialogFixture.h"
#include "Game/UI/Dialogs/Progression/DailyTasksDialog.h"
#include "Game/UI/Dialogs/Progression/DailyTasksDialogBuild.h"
#include "Game/UI/Framework/Root/MainUIServices.h"
#include "Game/UI/HUD/HudServices.h"

namespace TestSupport {
namespace {

using Game::Dialogs::DailyTasksDialog;
using Game::Dialogs::MapPoint;
using Game::Widgets::DailyTask;
using Jump = Game::Dialogs::DailyTasksDialogTypes::Jump;
using ::testing::ElementsAre;

// A task has its reward ready when `current` reaches `required` and `taken` is false; with `taken`
// set it is completed. The reward is always rs_gold, and its count matters to the burst animation
// test.
PDailyTask Task(const char* kind, int current, int required, bool taken = false, int reward = 2)
{
    PDailyTask task;
    task.set_kind(kind);
    task.set_countcurrent(current);
    task.set_countrequired(required);
    task.set_isrewardtaken(taken);
    task.mutable_reward()->set_kind("rs_gold");
    task.mutable_reward()->set_count(reward);
    return task;
}

// The dialogs the HUD would open, recorded.
struct RecordedHudDialogs final : Game::HUD::IHudDialogs {
    void DisplayUserInfo() override { opened.push_back("profile"); }
    void DisplayCardsCollection() override { opened.push_back("collection"); }
    void DisplayBattleCards() override { opened.push_back("team"); }
    void DisplayQuests() override { opened.push_back("quests"); }
    void DisplayDailyTasks() override { opened.push_back("tasks"); }
    // Labels in call order, so a test sees both which dialog was asked for and how many times.
    std::vector<std::string> opened;
};

class DailyTasksDialogTest : public BoosterDialogTest {
protected:
    void SetUp() override
    {
        BoosterDialogTest::SetUp();
        hud = std::make_shared<RecordedHudDialogs>();
        // The HUD and shop recorders go into process-wide services, where the jumps end up. The
        // test keeps its own share to read them.
        Game::HUD::HudServices::SetDialogs(hud);
        shop = std::make_shared<Game::AbsentShopDialogOpener>();
        Game::MainUIServices::SetShopDialog(shop);
        tasks = &Game::Dialogs::DailyTasksDialogBuild::Build(*container);
    }
    void TearDown() override
    {
        // Both recorders are taken out again before the base clears up, so that the next test does
        // not write into them.
        Game::HUD::HudServices::SetDialogs(nullptr);
        Game::MainUIServices::SetShopDialog(nullptr);
        BoosterDialogTest::TearDown();
    }
    // Kinds in the order of Rows(), which lets one comparison check both the content and the
    // sorting.
    std::vector<std::string> Kinds() const
    {
        std::vector<std::string> kinds;
        for (auto* row : tasks->Rows()) kinds.push_back(row->CurrentModel().ProtoDailyTask.kind());
        return kinds;
    }
    // Throws on a missing kind, so the test fails with the kind's name instead of going on with a
    // null row. Look the row up again after the tasks change, since the rows may have been
    // redrawn.
    DailyTask& RowOf(const std::string& kind) const
    {
        for (auto* row : tasks->Rows())
            if (row->CurrentModel().ProtoDailyTask.kind() == kind) return *row;
        throw std::runtime_error("no row " + kind);
    }
    // Counts by request name over everything sent since the fixture was set up, so later
    // expectations include the earlier requests.
    std::size_t Count(const std::string& request) const
    {
        return static_cast<std::size_t>(std::ranges::count(sent.names, request));
    }

    DailyTasksDialog* tasks = nullptr;
    std::shared_ptr<RecordedHudDialogs> hud;
    std::shared_ptr<Game::AbsentShopDialogOpener> shop;
};

TEST_F(DailyTasksDialogTest, TasksStandCompletedFirstThenRewardsThenProgressKeepingTheirOrderWithinAState)
{
    // Given as progress, reward, progress, completed, reward. The completed shop deal moves to the
    // front, then card_open and police_orders keep their order as rewards, then heal_pet and
    // arena_battle as tasks in progress.
    user->SetNewDailyTasks({Task("dailyquest_heal_pet", 1, 3), Task("dailyquest_card_open", 2, 2),
                            Task("dailyquest_arena_battle", 0, 5), Task("dailyquest_shop_deal", 1, 1, true),
                            Task("dailyquest_police_orders", 4, 4)});
    tasks->Display();
    EXPECT_THAT(Kinds(), ElementsAre("dailyquest_shop_deal", "dailyquest_card_open", "dailyquest_police_orders",
                                     "dailyquest_heal_pet", "dailyquest_arena_battle"));
    // A player who already has tasks causes no request on display.
    EXPECT_EQ(Count("TryGetNewDailyEventsRequest"), 0u);
}

TEST_F(DailyTasksDialogTest, WithoutTasksEachDisplayAsksOnceForNewOnesAndTheirArrivalShowsThem)
{
    tasks->Display();
    EXPECT_TRUE(tasks->Rows().empty());
    EXPECT_EQ(Count("TryGetNewDailyEventsRequest"), 1u);
    tasks->Refresh();
    EXPECT_EQ(Count("TryGetNewDailyEventsRequest"), 1u) << "a refresh is no new display";
    // No second Display is needed: the dialog is open and draws the arriving tasks by itself.
    user->SetNewDailyTasks({Task("dailyquest_heal_pet", 0, 3)});
    EXPECT_THAT(Kinds(), ElementsAre("dailyquest_heal_pet"));
    tasks->Hide();
    // The list is emptied while the dialog is hidden, so the next display again starts without
    // tasks and the count goes from 1 to 2.
    user->SetNewDailyTasks({});
    tasks->Display();
    EXPECT_EQ(Count("TryGetNewDailyEventsRequest"), 2u);
}

TEST_F(DailyTasksDialogTest, ThePassedEndTimeShowsTheLoadingBarUntilANewOneComes)
{
    user->SetTimeableObjectTime(PTimeableObjectType_DailyTasks, 3600);
    tasks->Display();
    auto& parts = tasks->GetParts();
    EXPECT_TRUE(parts.endTimeValueText->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.endTimeValueLoadingBar->ActiveSelf());
    // A negative time stands for an end already passed. The text and the loading bar swap places
    // at once, without a new display or a frame.
    user->SetTimeableObjectTime(PTimeableObjectType_DailyTasks, -5);
    EXPECT_FALSE(parts.endTimeValueText->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parts.endTimeValueLoadingBar->ActiveSelf());
    user->SetTimeableObjectTime(PTimeableObjectType_DailyTasks, 7200);
    EXPECT_TRUE(parts.endTimeValueText->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.endTimeValueLoadingBar->ActiveSelf());
}

TEST_F(DailyTasksDialogTest, EveryKindLeadsWhereTheTaskIsDone)
{
    // Nothing is for known kinds that lead nowhere, Unknown for a kind the mapping does not have.
    // They must stay apart because a tap on an unknown kind is logged as an error.
    const std::pair<const char*, Jump> cases[] = {
        {"dailyquest_pet_active_promotion", Jump::CollectionPets},
        {"dailyquest_pet_passive_promotion", Jump::CollectionPets},
        {"dailyquest_pet_any_promotion", Jump::CollectionPets},
        {"dailyquest_pet_star_promotion", Jump::CollectionPets},
        {"dailyquest_heal_pet", Jump::BattleTeamPets},
        {"dailyquest_onyra_cards_charge", Jump::BattleTeamSkills},
        {"dailyquest_police_orders", Jump::Quests},
        {"dailyquest_shop_deal", Jump::ShopSupplies},
        {"dailyquest_free_container", Jump::ShopSupplies},
        {"dailyquest_card_open", Jump::ShopContainers},
        {"dailyquest_arena_battle", Jump::Arena},
        {"dailyquest_onyra_cards_use", Jump::Nothing},
        {"dailyquest_finish_all_dailyquests", Jump::Nothing},
        {"dailyquest_unheard_of", Jump::Unknown},
    };
    for (const auto& [kind, jump] : cases) EXPECT_EQ(Game::Dialogs::DailyTasksDialogTypes::JumpOf(kind), jump) << kind;
}

TEST_F(DailyTasksDialogTest, ATapOnAnUnfinishedTaskHidesTheDialogAndJumps)
{
    // With the global map loaded, a shop jump also selects the black market. The test that starts
    // in a room leaves this flag alone and expects no point.
    world->globalMapLoaded = true;
    user->SetNewDailyTasks({Task("dailyquest_heal_pet", 0, 3), Task("dailyquest_card_open", 0, 1),
                            Task("dailyquest_police_orders", 1, 1), Task("dailyquest_onyra_cards_use", 0, 2),
                            Task("dailyquest_unheard_of", 0, 1)});
    tasks->Display();
    // At 1 of 1 the task waits for its reward, which has a click handler of its own, so the panel
    // does not jump.
    tasks->DailyTask_PanelClicked(RowOf("dailyquest_police_orders"));
    EXPECT_TRUE(tasks->IsVisibleState()) << "a reached count ignores the panel";
    // This kind maps to Jump::Nothing: the dialog stays open although the task is unfinished.
    tasks->DailyTask_PanelClicked(RowOf("dailyquest_onyra_cards_use"));
    EXPECT_TRUE(tasks->IsVisibleState());
    LogCapture log;
    tasks->DailyTask_PanelClicked(RowOf("dailyquest_unheard_of"));
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "DailyTask_PanelClicked: unexpected kind='dailyquest_unheard_of'"));
    EXPECT_TRUE(tasks->IsVisibleState());
    // None of the three taps so far has opened a HUD dialog, so the list below can hold "team"
    // alone.
    EXPECT_TRUE(hud->opened.empty());

    tasks->DailyTask_PanelClicked(RowOf("dailyquest_heal_pet"));
    EXPECT_FALSE(tasks->IsVisibleState());
    EXPECT_THAT(hud->opened, ElementsAre("team"));
    // The jump hid the dialog, so it has to be displayed again before the next tap.
    tasks->Display();
    tasks->DailyTask_PanelClicked(RowOf("dailyquest_card_open"));
    // Stops the test here if nothing was opened, since the next line reads the first entry.
    ASSERT_EQ(shop->opened.size(), 1u);
    EXPECT_EQ(shop->opened[0].first, PShopTabType_Containers);
    // The flag is false because the map is already there; the arena jump from a room passes true.
    EXPECT_THAT(world->selectedPoints, ElementsAre(std::make_pair(MapPoint::BlackMarket, false)));
}

TEST_F(DailyTasksDialogTest, TheArenaFromARoomLoadsTheGlobalMapFirstAndTheShopSelectsNoPointThere)
{
    user->SetNewDailyTasks({Task("dailyquest_arena_battle", 0, 3), Task("dailyquest_shop_deal", 0, 1)});
    tasks->Display();
    tasks->DailyTask_PanelClicked(RowOf("dailyquest_shop_deal"));
    ASSERT_EQ(shop->opened.size(), 1u);
    EXPECT_EQ(shop->opened[0].first, PShopTabType_Supplies);
    // The shop opens over the room, so no map point is selected for it.
    EXPECT_TRUE(world->selectedPoints.empty());
    tasks->Display();
    tasks->DailyTask_PanelClicked(RowOf("dailyquest_arena_battle"));
    // The true asks for the global map to be loaded before the arena is selected.
    EXPECT_THAT(world->selectedPoints, ElementsAre(std::make_pair(MapPoint::Arena, true)));
}

TEST_F(DailyTasksDialogTest, TaskChangesDuringATakeWaitForItsEndWhichRedrawsTheRows)
{
    user->SetNewDailyTasks({Task("dailyquest_heal_pet", 3, 3), Task("dailyquest_arena_battle", 0, 3)});
    // Keeps the request unfinished until the test says so. The lambda refers to this local, so the
    // source has to live through all the requests.
    Engine::TaskCompletionSource<void> answer;
    sent.answer = [&answer](Game::IRequest&) { return answer.GetTask(); };
    tasks->Display();
    tasks->DailyTask_TakeRewardClicked(RowOf("dailyquest_heal_pet"));
    EXPECT_TRUE(tasks->IsTakeRewardRunning());
    // Two changes arrive during one take. The row still shows 0 after both, and afterwards it
    // shows 2, the latest state, without stopping at 1.
    user->SetNewDailyTasks({Task("dailyquest_heal_pet", 3, 3, true), Task("dailyquest_arena_battle", 1, 3)});
    user->SetNewDailyTasks({Task("dailyquest_heal_pet", 3, 3, true), Task("dailyquest_arena_battle", 2, 3)});
    EXPECT_EQ(RowOf("dailyquest_arena_battle").CurrentModel().ProtoDailyTask.countcurrent(), 0)
        << "the rows stay while the reward is taken";
    answer.TrySetResult();
    // The answer alone does not end the take: the row's animation has to play out as well.
    Seconds(1.0f);
    EXPECT_FALSE(tasks->IsTakeRewardRunning());
    EXPECT_EQ(RowOf("dailyquest_arena_battle").CurrentModel().ProtoDailyTask.countcurrent(), 2);
    // heal_pet is now completed rather than waiting for its reward, which still puts it ahead of
    // the task in progress.
    EXPECT_THAT(Kinds(), ElementsAre("dailyquest_heal_pet", "dailyquest_arena_battle"));
    EXPECT_EQ(Count("TakeDailyTaskRewardRequest"), 1u);
}

TEST_F(DailyTasksDialogTest, ARefusedTakeLeavesTheDialogHearingTaskChanges)
{
    user->SetNewDailyTasks({Task("dailyquest_heal_pet", 3, 3)});
    // The return type is written out because the body only throws; it would otherwise be deduced
    // as void, which is no task.
    sent.answer = [](Game::IRequest&) -> Engine::Task<void> {
        throw std::runtime_error("not available in local mode: TakeDailyTaskRewardRequest");
    };
    tasks->Display();
    tasks->DailyTask_TakeRewardClicked(RowOf("dailyquest_heal_pet"));
    // The failure ends the take at once, with no frames run. Were the running state left set, the
    // change below would wait forever instead of being drawn.
    EXPECT_FALSE(tasks->IsTakeRewardRunning());
    user->SetNewDailyTasks({Task("dailyquest_heal_pet", 3, 3), Task("dailyquest_arena_battle", 0, 3)});
    EXPECT_THAT(Kinds(), ElementsAre("dailyquest_heal_pet", "dailyquest_arena_battle"));
}

TEST_F(DailyTasksDialogTest, ARewardWithoutItsBurstStillPlaysTheRowsAnimation)
{
    user->SetNewDailyTasks({Task("dailyquest_heal_pet", 3, 3, false, 2)});
    // The first number of an entry is what the animation is looked up by. A reward of 2 finds
    // neither 1 nor 3, so there is no burst.
    tasks->GetParts().animationRewards->animInfoArr = {{1, 1}, {3, 2}};
    tasks->Display();
    LogCapture log;
    tasks->DailyTask_TakeRewardClicked(RowOf("dailyquest_heal_pet"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "no reward animation of animNumber=2"));
    EXPECT_TRUE(tasks->IsTakeRewardRunning()) << "the row's own animation runs";
    // The row's animation ends within this second and brings the take to its end, even though no
    // burst was played.
    Seconds(1.0f);
    EXPECT_FALSE(tasks->IsTakeRewardRunning());
    // An empty list is a case of its own, with its own warning. The tasks are set again so that
    // the reward is once more waiting to be taken.
    tasks->GetParts().animationRewards->animInfoArr.clear();
    user->SetNewDailyTasks({Task("dailyquest_heal_pet", 3, 3, false, 2)});
    tasks->DailyTask_TakeRewardClicked(RowOf("dailyquest_heal_pet"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "animInfoArr is empty"));
}

} // namespace
} // namespace TestSupport

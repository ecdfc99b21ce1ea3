#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Global/GameConfig.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/UI/Framework/Root/MainUIServices.h"
#include "Game/UI/HUD/HUD.h"
#include "Game/UI/HUD/HudServices.h"
#include "HudTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::HUD::HUD;

// What the HUD asked of the world: the energy notifications it scheduled.
class CountingWorld final : public Game::HUD::IHudWorld {
public:
    // The world answers that no map is loaded and no quest tasks are active, so the HUD is tested
    // on its own.
    bool IsGlobalMapLoaded() override { return false; }
    bool IsQuestTasksActive() override { return false; }
    void DisplayQuestTasks(bool) override {}
    void HideQuestTasks(bool) override {}
    Engine::Observable<Engine::Unit> QuestTasksHidden() override { return {}; }
    void ScheduleRecoverEnergy(double timeRemain) override { schedules.push_back(timeRemain); }
    std::vector<double> schedules;
};

class HUDTest : public ModelHudTest {
protected:
    void SetUp() override
    {
        ModelHudTest::SetUp();
        {
            // A level change reports to the statistics, which read the shipped configuration.
            const ScopedResourcesRoot shipped(ShippedResources());
            // Called only for its effect: the shared instance has to be created inside this scope,
            // while the shipped root is in place.
            Game::GameConfig::Singleton();
        }
        // The daily tasks open from the first level unless a test says otherwise.
        PGameDictionary data = designData;
        // Changes a copy, so `designData` keeps its values and a test can start from it again with
        // another level.
        data.mutable_referencesinfo()->set_dailyquestsminuserlevel(1);
        InstallDesignData(data);
        // Kept in the fixture as well as in the services, so a test can read what the HUD
        // scheduled.
        world = std::make_shared<CountingWorld>();
        Game::HUD::HudServices::SetWorld(world);
    }

    // The shipped template, as the main UI builds it.
    HUD& Make()
    {
        // Opened by its full path, because the shipped root from SetUp has already gone out of
        // scope.
        std::ifstream file(ShippedResources() / "UI/HUD/MainHud.json");
        std::stringstream text;
        text << file.rdbuf();
        nlohmann::json json = nlohmann::json::parse(text.str());
        json.erase("kind");
        return *Build(json.dump()).GetComponent<HUD>();
    }
    std::shared_ptr<Game::User> Player(PStage stage, PUser record = FixtureUserRecord())
    {
        // The stage argument overrides whatever stage the record holds. The record is taken by
        // value, so a test can go on editing its own copy and pass it again; the edits count only
        // from the next call.
        record.set_stage(stage);
        user = MakeUser(std::move(record));
        Game::UserHolder::ReplaceUser(user);
        return user;
    }
    static bool Interactable(Engine::Component& owner, const char* path)
    {
        // Reads the button's own flag, which says nothing about whether its object is active.
        return Part(owner, path).GetComponent<Engine::Button>()->IsInteractable();
    }
    static float Y(Engine::Component& owner, const char* path)
    {
        return Part(owner, path).GetComponent<Engine::RectTransform>()->AnchoredPosition().y;
    }
    static float Height(Engine::Component& owner, const char* path)
    {
        return Part(owner, path).GetComponent<Engine::RectTransform>()->SizeDelta().y;
    }

    std::shared_ptr<Game::User> user;
    std::shared_ptr<CountingWorld> world;
};

TEST_F(HUDTest, ARefreshBeforeAnyDisplayUsesTheDefaultModel)
{
    Player(PStage_FirstBattle);
    HUD& hud = Make();
    hud.GetGameObject().SetActive(true);
    // No Display has run yet. The refresh must get by with the default model, which leaves the map
    // and user panel hidden and the glow at x 242; the Display below shows both and brings the
    // glow to 0.
    hud.Refresh();
    EXPECT_FALSE(Active(hud, "MiniMap"));
    EXPECT_FALSE(Active(hud, "Upper/User"));
    EXPECT_FLOAT_EQ(Part(hud, "RightGlow").GetComponent<Engine::RectTransform>()->AnchoredPosition().x, 242.0f);
    hud.Display();
    EXPECT_TRUE(Active(hud, "MiniMap"));
    EXPECT_TRUE(Active(hud, "Upper/User"));
    EXPECT_FLOAT_EQ(Part(hud, "RightGlow").GetComponent<Engine::RectTransform>()->AnchoredPosition().x, 0.0f);
    // The amounts are read only after a frame has run.
    Frame();
    EXPECT_EQ(TextOf(hud, "Upper/Coins/Amount"), "100");
    EXPECT_EQ(TextOf(hud, "Upper/Crystals/Amount"), "5");
    EXPECT_EQ(TextOf(hud, "Upper/User/Level"), "1");
    EXPECT_TRUE(hud.IsShowed()) << "without an animator the show completes at once";
}

TEST_F(HUDTest, FeaturesUnlockByStage)
{
    // A raw number stands before the named stage that opens the next feature. At 579, for
    // instance, the shop is open but buying is not, and at stage 580, the row after it, buying
    // opens too. The rows hold both sides of the thresholds.
    const struct {
        PStage stage;
        bool minimapAndQuests, battle, collection, shop, buy;
    } cases[] = {
        {static_cast<PStage>(159), false, false, false, false, false},
        {PStage_FinishGlobalMap, true, false, false, false, false},
        {static_cast<PStage>(269), true, false, false, false, false},
        {PStage_FirstHeal, true, true, false, false, false},
        {static_cast<PStage>(389), true, true, false, false, false},
        {PStage_FirstUpgrade, true, true, true, false, false},
        {static_cast<PStage>(569), true, true, true, false, false},
        {PStage_ShopTutorial, true, true, true, true, false},
        {static_cast<PStage>(579), true, true, true, true, false},
        {PStage_FinishShopTutorial, true, true, true, true, true},
    };
    // One HUD serves all rows, so Display has to take over the new player's stage and not keep the
    // state from the row before.
    HUD& hud = Make();
    for (const auto& c : cases) {
        Player(c.stage);
        hud.Display();
        const int stage = static_cast<int>(c.stage);
        EXPECT_EQ(Interactable(hud, "MiniMap"), c.minimapAndQuests) << stage;
        EXPECT_EQ(hud.QuestButton()->IsEnable(), c.minimapAndQuests) << stage;
        EXPECT_EQ(hud.BattleButton()->IsEnable(), c.battle) << stage;
        EXPECT_EQ(hud.CollectionButton()->IsEnable(), c.collection) << stage;
        EXPECT_EQ(hud.ShopButton()->IsEnable(), c.shop) << stage;
        EXPECT_EQ(Interactable(hud, "Upper/Coins/Buy"), c.buy) << stage;
        EXPECT_EQ(Interactable(hud, "Upper/Keys/Buy"), c.buy) << stage;
        // The lock is the reverse of the enabled state, so it must disappear in the same row that
        // opens the battle.
        EXPECT_EQ(Active(hud, "Buttons/Battle/Locked"), !c.battle) << stage;
    }
}

TEST_F(HUDTest, ASmallTeamWithMorePetsOwnedShowsTheBattleMarkWhateverTheHealth)
{
    PUser record = FixtureUserRecord();
    *record.add_pets() = FixturePetRecord("un_cat");
    *record.add_pets() = FixturePetRecord("un_dog");
    // Two pets are owned but only one is in the team, which is enough for the mark.
    record.add_battlepets("un_cat");
    Player(PStage_FirstHeal, record);
    HUD& hud = Make();
    hud.Display();
    EXPECT_TRUE(Active(hud, "Buttons/Battle/Indicator"));
    EXPECT_TRUE(Active(hud, "Buttons/Battle/Indicator/Mark")) << "the text mark";

    // The earlier player has its own copy of the record, so this takes effect with the Player call
    // below. Now all owned pets are in the team and the mark must go.
    record.add_battlepets("un_dog");
    Player(PStage_FirstHeal, record);
    hud.Display();
    EXPECT_FALSE(Active(hud, "Buttons/Battle/Indicator")) << "the whole team healthy";
}

TEST_F(HUDTest, TheDailyTasksButtonFollowsTheTasks)
{
    const auto task = [](int current, int required, bool taken) {
        PDailyTask t;
        t.set_kind("dt");
        t.set_countcurrent(current);
        t.set_countrequired(required);
        t.set_isrewardtaken(taken);
        return t;
    };
    // No tasks and all rewards taken look alike: the ok mark on a button at half alpha. In the
    // third row one task has a reward waiting and another is at 1 of 3; the waiting reward
    // decides, so the info mark shows.
    const struct {
        const char* name;
        std::vector<PDailyTask> tasks;
        bool ok, info, caption;
        float alpha;
    } cases[] = {
        {"none", {}, true, false, false, 0.5f},
        {"all done", {task(3, 3, true)}, true, false, false, 0.5f},
        {"a reward waits", {task(3, 3, false), task(1, 3, false)}, false, true, true, 1.0f},
        {"under way", {task(1, 3, false)}, false, false, true, 1.0f},
    };
    HUD& hud = Make();
    for (const auto& c : cases) {
        // A new record per row, so tasks from earlier rows do not pile up.
        PUser record = FixtureUserRecord();
        for (const PDailyTask& t : c.tasks) *record.add_dailytasks() = t;
        Player(PStage_FirstBattle, record);
        hud.Display();
        EXPECT_TRUE(Active(hud, "DailyTasks")) << c.name;
        EXPECT_EQ(Active(hud, "DailyTasks/Ok"), c.ok) << c.name;
        EXPECT_EQ(Active(hud, "DailyTasks/Info"), c.info) << c.name;
        EXPECT_EQ(Active(hud, "DailyTasks/Text"), c.caption) << c.name;
        EXPECT_FLOAT_EQ(Part(hud, "DailyTasks").GetComponent<Engine::Image>()->GetColor().a, c.alpha) << c.name;
    }
    PGameDictionary data = designData;
    // The fixture player has level 1, below the 5 required here, so the button is hidden
    // altogether and not just dimmed.
    data.mutable_referencesinfo()->set_dailyquestsminuserlevel(5);
    InstallDesignData(data);
    Player(PStage_FirstBattle);
    hud.Display();
    EXPECT_FALSE(Active(hud, "DailyTasks")) << "locked";
}

TEST_F(HUDTest, TheCurtainMovesThePanelAndKeepsTheDailyTasksButtonHiddenWhileOpen)
{
    Player(PStage_FinishShopTutorial);
    HUD& hud = Make();
    hud.Display();
    EXPECT_FLOAT_EQ(Y(hud, "Upper/Notif"), -64.0f);
    // Despite its name this call opens the curtain. The panel is checked with no frame in between,
    // so y must go from -64 to -165 at once.
    hud.IsShowCurtain(true, true);
    EXPECT_FLOAT_EQ(Y(hud, "Upper/Notif"), -165.0f);
    EXPECT_TRUE(Active(hud, "Curtain"));
    EXPECT_FALSE(Active(hud, "DailyTasks"));
    EXPECT_FALSE(Active(hud, "QuestInfo"));
    EXPECT_FALSE(Active(hud, "Upper/Notif/Open"));
    EXPECT_TRUE(Active(hud, "Curtain/HideCurtain"));

    // A daily-task or level change while it is open must not bring the button back over it.
    user->Events().DailyTasksChangedSubject.OnNext(Engine::Unit{});
    // Goes through the user object the HUD is showing, so its handlers run during the call and the
    // check needs no new Display.
    user->SetLevel(2);
    EXPECT_FALSE(Active(hud, "DailyTasks"));

    // Closing through the curtain's own button must restore all that opening hid, including the
    // daily tasks button held back above.
    Part(hud, "Curtain/HideCurtain").GetComponent<Engine::Button>()->OnClick().Invoke();
    EXPECT_FLOAT_EQ(Y(hud, "Upper/Notif"), -64.0f);
    EXPECT_FALSE(Active(hud, "Curtain"));
    EXPECT_TRUE(Active(hud, "DailyTasks"));
    EXPECT_TRUE(Active(hud, "QuestInfo"));
}

TEST_F(HUDTest, TheNotificationPassSizesTheCardsItShows)
{
    // Stage 580 with the chest not taken: the ready card, 295 high, the badge third, the flag set.
    PUser record = FixtureUserRecord();
    record.mutable_dailychest()->mutable_info()->set_kind("bx_daily");
    record.mutable_dailychest()->set_istaken(false);
    // Both end times lie an hour ahead, so neither timer can run out during the test.
    record.set_dailychestendtime(Now() + 3600);
    record.set_shopsuppliesendtime(Now() + 3600);
    Player(PStage_FinishShopTutorial, record);
    HUD& hud = Make();
    hud.Display();
    Frame();
    EXPECT_TRUE(Active(hud, "Curtain/Viewport/Chest/ChestReady"));
    EXPECT_FALSE(Active(hud, "Curtain/Viewport/Chest/ChestTimer"));
    EXPECT_FLOAT_EQ(Height(hud, "Curtain/Viewport/Chest"), 295.0f);
    EXPECT_TRUE(Active(hud, "Upper/Notif/ChestIcon"));
    EXPECT_EQ(Part(hud, "Upper/Notif/ChestIcon").GetTransform().GetSiblingIndex(), 2u);
    EXPECT_TRUE(hud.IsNotif());
    EXPECT_TRUE(Active(hud, "Upper/Notif"));
    EXPECT_FALSE(Active(hud, "Curtain/Viewport/Elixir")) << "the bottle is full";
    // The viewport is as high as its visible cards plus 30. Only the chest card shows, which gives
    // 295 + 30 = 325; with no cards, further down, 30 remains.
    EXPECT_FLOAT_EQ(Height(hud, "Curtain/Viewport"), 295.0f + 30.0f);
    EXPECT_FALSE(Active(hud, "Curtain/NoNotifs"));

    // Below the chest's stage, with nothing running: no card at all.
    record.set_stage(PStage_FinishHeal);
    Player(PStage_FirstBattle, record);
    hud.Display();
    Frame();
    EXPECT_FALSE(hud.IsNotif());
    EXPECT_FLOAT_EQ(Height(hud, "Curtain/Viewport"), 30.0f);
    EXPECT_TRUE(Active(hud, "Curtain/NoNotifs"));
    auto& curtain = *Part(hud, "Curtain").GetComponent<Game::HUD::NotificationCurtain>();
    // With nothing to list, the curtain takes its short height, which is compared with its own
    // setting and not with a fixed number.
    EXPECT_FLOAT_EQ(curtain.SizeDelta().y, curtain.AddHeightShort());
    EXPECT_FALSE(Active(hud, "Upper/Notif"));
}

TEST_F(HUDTest, ARecoveringElixirGetsItsCardAndOneNotificationPerRecovery)
{
    PUser record = FixtureUserRecord();
    // The bottle is full again 600 seconds from now, and that remaining time is what the HUD
    // should hand to the world.
    record.mutable_elixirbottle()->mutable_recoveryendtime()->set_value(Now() + 600);
    Player(PStage_FinishHeal, record);
    HUD& hud = Make();
    hud.Display();
    Frame();
    EXPECT_TRUE(Active(hud, "Curtain/Viewport/Elixir/ElixirTimer"));
    EXPECT_FLOAT_EQ(Height(hud, "Curtain/Viewport/Elixir"), 247.0f);
    // An assertion that ends the test, because the next line reads the first element and must not
    // do so on an empty list.
    ASSERT_EQ(world->schedules.size(), 1u);
    // The tolerance of 1 allows for time that passes between writing the record and the pass that
    // reads it.
    EXPECT_NEAR(world->schedules[0], 600.0, 1.0);
    // Lets time move on and another pass run over the same recovery, which must not schedule a
    // second notification.
    Advance(1);
    Frame();
    EXPECT_EQ(world->schedules.size(), 1u) << "once per recovery";

    // The same recovering bottle at stage 299, so only the stage can explain the missing card.
    Player(static_cast<PStage>(299), record);
    // Emptied before Display, so the final check sees only what this player caused.
    world->schedules.clear();
    hud.Display();
    Frame();
    EXPECT_FALSE(Active(hud, "Curtain/Viewport/Elixir/ElixirTimer")) << "before its stage";
    EXPECT_TRUE(world->schedules.empty());
}

TEST_F(HUDTest, WithoutAPlayerThePassReportsOnceAndTheHudKeepsItsLook)
{
    Player(PStage_FirstBattle);
    HUD& hud = Make();
    hud.Display();
    Frame();
    // Remembered while the player still exists, to compare with the look after the calls without
    // one.
    const bool dailyTasks = Active(hud, "DailyTasks");
    Game::UserHolder::ResetUser();
    // Starts after the player is gone, so it counts only what the two calls below report.
    LogCapture log;
    EXPECT_NO_THROW(hud.IsZeroTimer());
    EXPECT_NO_THROW(hud.TimerTick());
    // Both calls run without a player, yet the message may appear only once across the two.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "user is null in updatenotification timer"), 1);
    EXPECT_EQ(Active(hud, "DailyTasks"), dailyTasks);
}

TEST_F(HUDTest, HidingInactiveEndsAtOnceAndTheMiniMapTellsOnlyItsReaders)
{
    Player(PStage_FinishGlobalMap);
    HUD& hud = Make();
    hud.Display();
    int touches = 0;
    // Clicked before anyone subscribes. The stream must not replay this click, so the count is
    // still 0 after subscribing and 1 after the next click.
    Part(hud, "MiniMap").GetComponent<Engine::Button>()->OnClick().Invoke();
    auto watch = hud.OnMinimapTouch().Subscribe([&touches](Engine::Unit) { ++touches; });
    EXPECT_EQ(touches, 0) << "nobody read the stream at the first click";
    Part(hud, "MiniMap").GetComponent<Engine::Button>()->OnClick().Invoke();
    EXPECT_EQ(touches, 1);

    // An inactive object cannot play a hide animation, so Hide has to finish by itself; no frame
    // runs before the checks.
    hud.GetGameObject().SetActive(false);
    hud.Hide();
    EXPECT_FALSE(hud.IsShowed());
    EXPECT_FALSE(hud.IsVisibleState());
}

TEST_F(HUDTest, ShowAndHideEndOnTheirClipsEventsAndAClipWithoutItsEventIsReported)
{
    Player(PStage_FirstBattle);
    // The return type is spelled out because plain deduction would drop the reference and try to
    // return a copy of the HUD.
    const auto withAnimator = [this](const char* controller) -> HUD& {
        // Built inactive, so the animator is in place when the HUD wakes.
        std::ifstream file(ShippedResources() / "UI/HUD/MainHud.json");
        std::stringstream text;
        text << file.rdbuf();
        nlohmann::json json = nlohmann::json::parse(text.str());
        json.erase("kind");
        json["active"] = false;
        HUD& hud = *Build(json.dump()).GetComponent<HUD>();
        auto* animator = hud.GetGameObject().AddComponent<Engine::Animator>();
        animator->SetController(
            Engine::AnimatorController::Read(nlohmann::json::parse(controller), "Hud/Probe", runtime->Animation()));
        // Set by hand, since the animator is added after the template and its references have been
        // read.
        hud.GetParts().animator = animator;
        return hud;
    };
    // One capture covers both HUDs, so the check that nothing was reported must come before the
    // broken one is displayed.
    LogCapture log;
    // The events sit at the end of their 0.2 long clips. The hide clip ends through
    // Call_ShowStarted, in spite of that method's name, and the show clip through
    // Call_ShowCompleted.
    HUD& hud = withAnimator(R"({"layers": [{"default": "idle", "states": [{"name": "idle", "clip": {"length": 1}},
        {"name": "show", "clip": {"length": 0.2, "events": [{"time": 0.2, "method": "Call_ShowCompleted"}]}},
        {"name": "hide", "clip": {"length": 0.2, "events": [{"time": 0.2, "method": "Call_ShowStarted"}]}}]}]})");
    hud.Display();
    // The clip's event is still to come, so the HUD does not count as shown yet; the frames below
    // carry the clip past its end.
    EXPECT_FALSE(hud.IsShowed());
    Frames(20);
    EXPECT_TRUE(hud.IsShowed());
    hud.Hide();
    EXPECT_FALSE(hud.IsShowed());
    EXPECT_TRUE(hud.GetGameObject().ActiveSelf()) << "the hide plays first";
    Frames(20);
    EXPECT_FALSE(hud.GetGameObject().ActiveSelf());
    EXPECT_FALSE(log.Contains(Engine::LogType::Error, "never calls"));

    HUD& broken = withAnimator(R"({"layers": [{"states": [{"name": "show", "clip": {"length": 0.2}},
        {"name": "hide", "clip": {"length": 0.2}}]}]})");
    // Both clips are reported at Display, the hide clip too, although Hide is never called on this
    // HUD.
    broken.Display();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "HUD: the clip of state 'show' never calls Call_ShowCompleted"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "HUD: the clip of state 'hide' never calls Call_ShowStarted"));
}

TEST_F(HUDTest, TheBuyButtonsOpenTheShopOnTheirTabs)
{
    Player(PStage_FinishShopTutorial);
    // This opener keeps the requests in `opened`, in the order they arrive, so the order of the
    // clicks below matters.
    auto shop = std::make_shared<Game::AbsentShopDialogOpener>();
    auto previous = Game::MainUIServices::SetShopDialog(shop);
    HUD& hud = Make();
    hud.Display();
    for (const char* path : {"Upper/Coins/Buy", "Upper/Crystals/Buy", "Upper/Keys/Buy"})
        Part(hud, path).GetComponent<Engine::Button>()->OnClick().Invoke();
    // The shop button asks for no particular tab, which is why the last expected entry is the
    // unset one.
    hud.ShopButton()->GetParts().button->OnClick().Invoke();
    const std::vector<std::pair<PShopTabType, bool>> expected{{PShopTabType_Credits, false},
                                                              {PShopTabType_Crystals, false},
                                                              {PShopTabType_Consumables, false},
                                                              {PShopTabType_Unset, false}};
    EXPECT_EQ(shop->opened, expected);
    // Puts the former opener back for later tests. The check above does not end the test when it
    // fails, so this line is still reached.
    Game::MainUIServices::SetShopDialog(previous);
}

} // namespace
} // namespace TestSupport

/*
 * Exercises the notification curtain with its quest and patrol items, and separately the chest
 * card, the swipeable card and the blinking badge. The curtain has two ways to open and close:
 * Display and Hide work with animator clips, where an event in the close clip switches the object
 * off, while ShowProgramAnimation and HideProgramAnimation slide the anchored y without an
 * animator. The items take their content from the installed controllers and the current user, so
 * tests set these up before Display. Clips, timers and slides are stepped with Frame and Frames,
 * which lets their lengths be counted in frames.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/HUD/NotificationCards.h"
#include "Game/UI/HUD/NotificationCurtain.h"
#include "ForestQuests.h"
#include "HudTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/QuietPatrolController.h"

namespace TestSupport {
namespace {

using Game::HUD::NotificationCurtain;
using Game::HUD::NotificationPatrolInfo;
using Game::HUD::NotifScript;
using Game::HUD::NotifyIcon;

// Two children are called "Place": the curtain's own text and the quest item's image. They don't
// clash, because each ref starts from the object holding the component. The first settings block
// has to stay the curtain's own, since one test splices extra fields into the first block it
// finds.
constexpr const char* curtainJson = R"({"name": "Curtain", "components": [{"type": "RectTransform"},
    {"type": "NotificationCurtain", "settings": {"locationLabel": {"ref": "Place", "component": "Text"},
        "questInfo": {"ref": "Quest", "component": "NotificationQuestInfo"},
        "patrolInfo": {"ref": "Patrol", "component": "NotificationPatrolInfo"}}}],
  "children": [{"name": "Place", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "Quest", "components": [{"type": "RectTransform"}, {"type": "NotificationQuestInfo", "settings": {
        "subTaskIcon": {"ref": "Icon", "component": "ExImage"}, "questDescLabel": {"ref": "Desc", "component": "Text"},
        "questProgressLabel": {"ref": "Count", "component": "Text"},
        "locationImage": {"ref": "Place", "component": "ExImage"}}}],
     "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "ExImage"}]},
                  {"name": "Desc", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                  {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                  {"name": "Place", "components": [{"type": "RectTransform"}, {"type": "ExImage"}]}]},
    {"name": "Patrol", "components": [{"type": "RectTransform"}, {"type": "NotificationPatrolInfo", "settings": {
        "patrolKind": {"ref": "Kind", "component": "Text"}, "timeLabel": {"ref": "Time", "component": "Text"},
        "progressbar": {"ref": "Bar", "component": "SimpleProgressbarView"}}}],
     "children": [{"name": "Kind", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                  {"name": "Time", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                  {"name": "Bar", "components": [{"type": "RectTransform"},
                      {"type": "SimpleProgressbarView", "settings": {"filler": {"ref": "Fill", "component": "Image"}}}],
                   "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]}]})";

// The close event fires at 0.25 s, just before the 0.3 s clip ends, and names its method as text.
// Renaming FinishCloseAnimation in the curtain therefore means changing this string too.
constexpr const char* closeClip = R"({"layers": [{"default": "idle", "states": [{"name": "idle", "clip": {"length": 1}},
    {"name": "show", "clip": {"length": 0.2}},
    {"name": "close", "clip": {"length": 0.3, "events": [{"time": 0.25, "method": "FinishCloseAnimation"}]}}]}]})";

// The patrol side of the world map: the patrol is never won, and a progress of 2 of 8.
class RunningPatrols final : public TestSupport::QuietPatrolController {
public:
    Game::CurMaxProgress GetProgress() override { return Game::CurMaxProgress(2, 8); }
    // The item hides for a won patrol, so a false answer is what keeps it on screen while its
    // timer is tested.
    bool IsWinPatrol(const PPatrol&) override { return false; }
};

class NotificationCurtainTest : public ModelHudTest {
protected:
    NotificationCurtain& Make() { return *Build(curtainJson).GetComponent<NotificationCurtain>(); }
    // The template wires no animator, so it is added to the finished object and handed over
    // through GetParts. Call this before Display, which starts the "show" clip.
    Engine::Animator* AddAnimator(NotificationCurtain& curtain, const char* controller)
    {
        auto* animator = curtain.GetGameObject().AddComponent<Engine::Animator>();
        animator->SetController(
            Engine::AnimatorController::Read(nlohmann::json::parse(controller), "Hud/Curtain", runtime->Animation()));
        curtain.GetParts().animator = animator;
        return animator;
    }
    // The finish is a moment on the clock that Now() reads, not a duration: Now() - 5 makes a
    // patrol that is already over.
    static PPatrol Patrol(double finish)
    {
        PPatrol patrol;
        patrol.set_kind("loc_forest");
        patrol.set_finihedtime(finish);
        return patrol;
    }
};

TEST_F(NotificationCurtainTest, ThePlaceLineNamesTheLocationOrTheGlobalMap)
{
    // The colour tag wraps only the fixed words. The name after it is the translated location key,
    // and an empty key stands for the global map.
    EXPECT_EQ(NotificationCurtain::PlaceLine(""), "<color=#64B6AF>You are in</color> the global map");
    EXPECT_EQ(NotificationCurtain::PlaceLine("loc_forest"), "<color=#64B6AF>You are in</color> the forest");
    NotificationCurtain& curtain = Make();
    curtain.Display(std::string());
    EXPECT_EQ(TextOf(curtain, "Place"), "<color=#64B6AF>You are in</color> the global map");
    EXPECT_FALSE(Active(curtain, "Quest")) << "no quests controller, no quest";
    EXPECT_FALSE(Active(curtain, "Patrol")) << "no player, no patrol";
}

TEST_F(NotificationCurtainTest, HeightsFollowTheItemsShown)
{
    NotificationCurtain& curtain = Make();
    // A visible patrol adds 170 to both heights; a visible quest adds 260 to the normal one and
    // 240 to the short one. With both shown, 440 + 260 + 170 and 460 + 240 + 170 each give 870, so
    // the two heights differ, by 20, just while the quest is hidden.
    const struct {
        bool quest, patrol;
        float add, addShort;
    } cases[] = {{false, false, 440, 460}, {true, false, 700, 700}, {false, true, 610, 630}, {true, true, 870, 870}};
    for (const auto& c : cases) {
        // The heights follow the items' active state at the time of the call, so switching the
        // objects directly is enough and no Display is needed between cases.
        Part(curtain, "Quest").SetActive(c.quest);
        Part(curtain, "Patrol").SetActive(c.patrol);
        EXPECT_FLOAT_EQ(curtain.AddHeight(), c.add) << c.quest << c.patrol;
        EXPECT_FLOAT_EQ(curtain.AddHeightShort(), c.addShort) << c.quest << c.patrol;
    }
}

TEST_F(NotificationCurtainTest, AnAnimatedCloseEndsOnItsEventAndAtOnceWhileInactive)
{
    NotificationCurtain& curtain = Make();
    Engine::Animator* animator = AddAnimator(curtain, closeClip);
    curtain.Display(std::string("loc_forest"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("show"));
    curtain.Hide(true);
    EXPECT_TRUE(curtain.GetGameObject().ActiveSelf()) << "the close plays first";
    Frames(20);
    EXPECT_FALSE(curtain.GetGameObject().ActiveSelf());

    // A curtain under an inactive parent would never get its event: it closes at once.
    Engine::GameObject& holder = Build(R"({"name": "Holder", "components": [{"type": "RectTransform"}]})");
    curtain.GetTransform().SetParent(&holder.GetTransform());
    curtain.Display(std::string());
    holder.SetActive(false);
    curtain.Hide(true);
    // ActiveSelf is the object's own flag, so false here means the curtain itself was switched off
    // and is not merely unseen because of its holder.
    EXPECT_FALSE(curtain.GetGameObject().ActiveSelf());
    EXPECT_FALSE(curtain.IsVisibleState());
}

TEST_F(NotificationCurtainTest, ACloseClipWithoutItsEndEventIsReportedAtInitialisation)
{
    LogCapture log;
    // Built inactive, so the animator is in place when the curtain wakes.
    std::string inactive = curtainJson;
    // Position 1 is right after the opening brace, so the field lands on the root object:
    // {"active": false, "name": "Curtain", ...
    inactive.insert(1, R"("active": false, )");
    NotificationCurtain& curtain = *Build(inactive).GetComponent<NotificationCurtain>();
    AddAnimator(curtain, R"({"layers": [{"states": [{"name": "show", "clip": {"length": 0.2}},
        {"name": "close", "clip": {"length": 0.3}}]}]})");
    // Display wakes the curtain, and by now there is a close clip to look through. With an active
    // template the wake-up would come inside Build, before AddAnimator.
    curtain.Display(std::string());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "never calls FinishCloseAnimation"));
}

TEST_F(NotificationCurtainTest, ThePatrolItemTicksWhileShownAndItsTimerEndsWithIt)
{
    // Controller and user are both in place before Display, because the patrol item decides there
    // whether it has anything to show.
    auto previous = Game::GameControllers::SetPatrols(std::make_shared<RunningPatrols>());
    auto user = MakeUser();
    user->SetCurrentPatrol(Patrol(Now() - 5));
    Game::UserHolder::ReplaceUser(user);
    NotificationCurtain& curtain = Make();
    curtain.Display(std::string());
    auto& patrol = *Part(curtain, "Patrol").GetComponent<NotificationPatrolInfo>();
    ASSERT_TRUE(patrol.GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf(patrol, "Kind"), "the forest");
    // The remaining time is held at zero: five seconds past the finish reads as 0, not as -5.
    EXPECT_EQ(TextOf(patrol, "Time"), "ends in 0") << "past its finish time";
    const int refreshes = patrol.CurDisplayRefreshCount();
    Frames(30, 0.05f);
    // Thirty frames of 0.05 s make 1.5 s. Asking for at least two more refreshes, not an exact
    // number, keeps the check independent of where the timer stood when counting began.
    EXPECT_GE(patrol.CurDisplayRefreshCount(), refreshes + 2);

    // Closing the curtain stops the item's timer: it must not go on refreshing a hidden item.
    curtain.Hide(false);
    EXPECT_FALSE(patrol.IsTimerRunning());
    // Counted after Hide, so a refresh made during the closing itself would not be mistaken for a
    // timer still running.
    const int hidden = patrol.CurDisplayRefreshCount();
    Frames(30, 0.05f);
    EXPECT_EQ(patrol.CurDisplayRefreshCount(), hidden);

    // A won patrol hides the item.
    Game::GameControllers::SetPatrols(previous);
    // User and patrol are the same as in the first Display; just the controller has changed, so
    // the item's hiding comes from the controller's answer.
    curtain.Display(std::string());
    EXPECT_FALSE(patrol.GetGameObject().ActiveSelf());
}

TEST_F(NotificationCurtainTest, TheQuestItemShowsTheFirstUnfinishedStepAndItsPlace)
{
    auto quests = std::make_shared<ForestQuests>();
    quests->info.set_location("loc_forest");
    auto previous = Game::GameControllers::SetQuests(quests);
    NotificationCurtain& curtain = Make();
    curtain.Display(std::string("loc_forest"));
    ASSERT_TRUE(Active(curtain, "Quest"));
    // The HUD indicator's hint for this step reads "reach 7 (progress)". Here the count has a
    // label of its own, so the description leaves that part out.
    EXPECT_EQ(TextOf(curtain, "Quest/Desc"), "reach 7") << "without its progress";
    EXPECT_EQ(TextOf(curtain, "Quest/Count"), "4/7");
    // The base 440 plus 260 for the quest; the patrol item is hidden and adds nothing.
    EXPECT_FLOAT_EQ(curtain.AddHeight(), 700.0f);
    Game::GameControllers::SetQuests(previous);
}

// Samples the curtain's anchored position once a frame of the UI's clock.
struct SlideTrace {
    // The extremes start far outside any position used here, so the first sample replaces both. If
    // no frame runs they keep these values, with lowest above highest.
    float lowest = 1e9f;
    float highest = -1e9f;
    int frames = 0;
};

class NotificationCurtainSlideTest : public NotificationCurtainTest {
protected:
    static constexpr float Height = 500.0f;

    NotificationCurtain& MakeSized()
    {
        NotificationCurtain& curtain = Make();
        curtain.SetSizeDelta({300.0f, Height});
        // Neither coordinate is zero or a slide's target: x = 12 lets Run notice any sideways
        // movement, and y = 30 is the start that the hide test compares against.
        Rect(curtain).SetAnchoredPosition({12.0f, 30.0f});
        return curtain;
    }
    static Engine::RectTransform& Rect(NotificationCurtain& curtain)
    {
        return *curtain.GetGameObject().GetComponent<Engine::RectTransform>();
    }
    // Runs frames of 0.05 s until the slide ends (at most `limit`), noting how far it went either way.
    SlideTrace Run(NotificationCurtain& curtain, int limit = 40)
    {
        SlideTrace trace;
        // The limit keeps a slide that never ends from hanging the test: 40 frames are 2 s, five
        // times the usual 0.4 s. A curtain that isn't sliding gives an empty trace.
        while (curtain.IsSliding() && trace.frames < limit) {
            Frame(0.05f);
            ++trace.frames;
            const Engine::Vector2 at = Rect(curtain).AnchoredPosition();
            EXPECT_FLOAT_EQ(at.x, 12.0f) << "only y moves";
            trace.lowest = std::min(trace.lowest, at.y);
            trace.highest = std::max(trace.highest, at.y);
        }
        return trace;
    }
};

TEST_F(NotificationCurtainSlideTest, ShowingSlidesDownFromItsHeightPastItsPlaceAndBack)
{
    NotificationCurtain& curtain = MakeSized();
    curtain.ShowProgramAnimation(true);
    EXPECT_FLOAT_EQ(Rect(curtain).AnchoredPosition().y, Height) << "put at its own height first";
    ASSERT_TRUE(curtain.IsSliding());
    const SlideTrace trace = Run(curtain);
    EXPECT_FALSE(curtain.IsSliding());
    // 0.4 s in steps of 0.05 s is 8 frames; the upper bound of 12 leaves some slack for the step
    // on which the slide is found to be over.
    EXPECT_LE(trace.frames, 12) << "0.4 s of the UI's clock";
    EXPECT_GE(trace.frames, 8);
    EXPECT_LT(trace.lowest, curtain.showPosY) << "the out-back ease overshoots";
    EXPECT_FLOAT_EQ(Rect(curtain).AnchoredPosition().y, curtain.showPosY);

    // Without the initial jump it starts where it is.
    Rect(curtain).SetAnchoredPosition({12.0f, 200.0f});
    curtain.ShowProgramAnimation(false);
    EXPECT_FLOAT_EQ(Rect(curtain).AnchoredPosition().y, 200.0f);
    const SlideTrace second = Run(curtain);
    // A jump to Height before the slide would leave early samples above 200, so this bound covers
    // the whole way and not just the first position.
    EXPECT_LE(second.highest, 200.0f);
    EXPECT_FLOAT_EQ(Rect(curtain).AnchoredPosition().y, curtain.showPosY);
}

TEST_F(NotificationCurtainSlideTest, HidingSlidesUpToItsHeightAndThenCallsBackOnce)
{
    NotificationCurtain& curtain = MakeSized();
    int completed = 0;
    curtain.HideProgramAnimation([&completed] { ++completed; });
    // Three frames are 0.15 s of the 0.4, early enough to be in the part where the ease runs
    // backwards: y is below its start of 30 although the target is 500.
    Frames(3, 0.05f);
    EXPECT_EQ(completed, 0);
    EXPECT_LT(Rect(curtain).AnchoredPosition().y, 30.0f) << "the in-back ease first pulls the other way";
    Run(curtain);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(Rect(curtain).AnchoredPosition().y, Height);
    // The slide is already over; these frames check that a finished slide doesn't report again.
    Frames(10, 0.05f);
    EXPECT_EQ(completed, 1);
}

TEST_F(NotificationCurtainSlideTest, ASlideFollowsThePausedClockOfTheUi)
{
    NotificationCurtain& curtain = MakeSized();
    auto& ui = Game::TickableManagerSingleton::Component().GetOrCreateGroup(Game::GlobalTickableGroupIds::UI);
    // An empty callback is accepted, and the slide still runs to its end.
    curtain.HideProgramAnimation({});
    Frames(3, 0.05f);
    const float at = Rect(curtain).AnchoredPosition().y;
    ui.SetIsPaused(true);
    // Twenty frames are a full second, longer than the whole slide, so a slide that ignored the
    // pause would have finished by now.
    Frames(20, 0.05f);
    EXPECT_FLOAT_EQ(Rect(curtain).AnchoredPosition().y, at);
    EXPECT_TRUE(curtain.IsSliding());
    // The clock has to run again before Run, which would otherwise use up its 40 frames on a
    // curtain that stands still. The group also belongs to a singleton and outlives this curtain.
    ui.SetIsPaused(false);
    Run(curtain);
    EXPECT_FLOAT_EQ(Rect(curtain).AnchoredPosition().y, Height);
}

TEST_F(NotificationCurtainSlideTest, ANewSlideOrTheCurtainsEndDropsTheRunningOneAndItsCallback)
{
    NotificationCurtain& curtain = MakeSized();
    int completed = 0;
    curtain.HideProgramAnimation([&completed] { ++completed; });
    Frames(4, 0.05f);
    // Started 0.2 s into the hide, about halfway, and without the initial jump, so the new slide
    // takes over from wherever the old one had got to.
    curtain.ShowProgramAnimation(false);
    Run(curtain);
    EXPECT_EQ(completed, 0) << "the replaced hide never completes";
    EXPECT_FLOAT_EQ(Rect(curtain).AnchoredPosition().y, curtain.showPosY);

    curtain.HideProgramAnimation([&completed] { ++completed; });
    Frames(2, 0.05f);
    // Destroyed in the middle of a slide: the slide has to end with the curtain, or the next
    // frames would move a RectTransform that is gone. The curtain reference must not be used after
    // this line.
    Engine::Object::Destroy(&curtain.GetGameObject());
    Frames(20, 0.05f);
    EXPECT_EQ(completed, 0);
}

TEST_F(NotificationCurtainSlideTest, ItsLengthAndPlaceComeFromTheTemplateAndNoLengthIsAJump)
{
    std::string json = curtainJson;
    const std::string settings = R"("settings": {)";
    // Goes right after the brace of the first settings block, which is the curtain's own. The
    // trailing comma joins the new fields to those already there.
    json.insert(json.find(settings) + settings.size(), R"("durationAnimation": 0, "showPosY": -40, )");
    NotificationCurtain& curtain = *Build(json).GetComponent<NotificationCurtain>();
    EXPECT_FLOAT_EQ(curtain.showPosY, -40.0f);
    EXPECT_FLOAT_EQ(curtain.durationAnimation, 0.0f);
    curtain.SetSizeDelta({300.0f, Height});
    curtain.ShowProgramAnimation(true);
    EXPECT_FALSE(curtain.IsSliding());
    // With no length, the jump to Height and the move to showPosY both happen inside the call, so
    // the end position of -40 can be read without running a frame.
    EXPECT_FLOAT_EQ(Rect(curtain).AnchoredPosition().y, -40.0f);
    int completed = 0;
    curtain.HideProgramAnimation([&completed] { ++completed; });
    // The callback has already run when HideProgramAnimation returns. Callers can't count on it
    // coming in a later frame, so whatever it needs must be ready before the call.
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(Rect(curtain).AnchoredPosition().y, Height);
}

TEST_F(NotificationCurtainTest, AChestCardWithoutItsBoosterDefinitionReportsOnceAndKeepsItsPicture)
{
    PUser record = FixtureUserRecord();
    record.mutable_dailychest()->mutable_info()->set_kind("bx_nowhere");
    Game::UserHolder::ReplaceUser(MakeUser(record));
    auto& card = *Build(R"({"name": "Chest", "components": [{"type": "RectTransform"}, {"type": "Button"},
        {"type": "NotificationDailyChest", "settings": {"button": {"ref": ".", "component": "Button"},
            "cubeImage": {"ref": "Cube", "component": "ExImage"}}}],
      "children": [{"name": "Cube", "components": [{"type": "RectTransform"}, {"type": "ExImage"}]}]})")
                      .GetComponent<Game::HUD::NotificationDailyChest>();
    LogCapture log;
    EXPECT_NO_THROW(card.Display());
    EXPECT_NO_THROW(card.Display());
    // Counted, not just looked for: the second Display meets the same missing definition and has
    // to stay quiet about it.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "no booster info for the daily chest: 'bx_nowhere'"), 1);
    EXPECT_TRUE(card.GetGameObject().ActiveSelf());
}

class NotifScriptTest : public HudTest {
protected:
    NotifScript& Make()
    {
        return *Build(R"({"name": "Card", "components": [{"type": "RectTransform"}, {"type": "Button"},
            {"type": "NotifScript", "settings": {"button": {"ref": ".", "component": "Button"}}}]})")
                    .GetComponent<NotifScript>();
    }
};

TEST_F(NotifScriptTest, SwipesCloseOnlyPastTheirDistanceAndAlwaysSnapBack)
{
    // Three outcomes by distance, the same in both directions: 10 is still a click, 300 is a drag
    // that cancels the click but doesn't close, and 401 closes. The click limit thus lies between
    // 10 and 300, the closing limit between 300 and 401.
    const struct {
        float distance;
        bool closes;
        bool clickCounts;
    } cases[] = {{10, false, true}, {-10, false, true}, {300, false, false}, {401, true, false}, {-401, true, false}};
    for (const auto& c : cases) {
        // A new card for each case, so no drag state or subscription carries over from the one
        // before.
        NotifScript& card = Make();
        card.Display();
        auto* rect = card.GetGameObject().GetComponent<Engine::RectTransform>();
        const Engine::Vector2 start = rect->AnchoredPosition();
        int clicks = 0;
        int closes = 0;
        auto a = card.Clicked().Subscribe([&clicks](NotifScript&, const NotifScript::EventArgs&) { ++clicks; });
        auto b = card.Closed().Subscribe([&closes](NotifScript&, const NotifScript::EventArgs&) { ++closes; });
        Engine::PointerEventData press(Engine::Vector2{100, 100});
        card.OnBeginDrag(press);
        Engine::PointerEventData moved(Engine::Vector2{100 + c.distance, 100});
        card.OnDrag(moved);
        // Invoked while the drag is still open, so the card has to judge the click by the distance
        // moved so far, before OnEndDrag settles the swipe.
        card.button->OnClick().Invoke();
        EXPECT_EQ(clicks, c.clickCounts ? 1 : 0) << c.distance;
        card.OnEndDrag(moved);
        EXPECT_EQ(closes, c.closes ? 1 : 0) << c.distance;
        // Compared exactly, and after a closing swipe too: x must be the start value again, with
        // no rounding left over from the drag.
        EXPECT_EQ(rect->AnchoredPosition().x, start.x) << c.distance;
        EXPECT_FALSE(card.IsDraged());
    }
}

TEST_F(NotifScriptTest, TheBadgeBlinksSixTimesAndAgainFromTheStartWhenShownAgain)
{
    auto& icon = *Build(R"({"name": "Badge", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
        {"type": "NotifyIcon", "settings": {"canvasGroup": {"ref": ".", "component": "CanvasGroup"}}}]})")
                      .GetComponent<NotifyIcon>();
    auto* group = icon.GetGameObject().GetComponent<Engine::CanvasGroup>();
    icon.Display();
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    Frames(9, 0.05f);
    // After 0.45 s the badge is near its low point; the tolerance accepts an alpha from about 0 to
    // 0.21.
    EXPECT_NEAR(group->Alpha(), 0.1f, 0.11f);
    // Shown again while dim, so a blink that simply carried on would fail the check for full alpha
    // below.
    icon.Display();
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "restarted";
    Frames(120, 0.05f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "rests at 1 after its passes";
    // The same 0.45 s that reached the low point earlier, so a blink still going after the 6 s
    // above would show up here as a lower alpha.
    Frames(9, 0.05f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

} // namespace
} // namespace TestSupport

/*
 * Drives the loading screen through lists of phases on a real runtime, one frame at a time. A
 * phase is an action followed by a check for an error; the tests let phases pass, fail, throw or
 * hang, press the try-again button, and then read the labels, the log and a journal of the actions
 * run. The task returned for a list stays open over failures and retries and completes once the
 * whole list has passed. Scripted phases read their settings at the moment they run, so a test can
 * mend or break a phase between two attempts.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/UI/CanvasDrawing.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/Common/Generator.h"
#include "Game/Main/LoadingScreen.h"
#include "Game/Main/MainScene.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

using namespace Game;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Phase = LoadingScreen::Phase;
using Error = LoadingScreen::Error;
using ErrorType = LoadingScreen::ErrorType;

namespace {

// A phase whose action notes its name and whose check fails while `failure` holds a message.
struct ScriptedPhase {
    std::string name;
    TestSupport::Journal* journal = nullptr;
    std::optional<std::string> failure;
    std::optional<ErrorType> failureType;
    bool throwInAction = false;
    bool throwInCheck = false;
    std::optional<LoadingScreen::CustomTryAgainLogic> custom;
    std::shared_ptr<Phase> phase;
};

class LoadingScreenTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        // The log checks below need this logger switched on. The setting is global, so the
        // teardown resets it.
        Logger::EnableLoggers({"LoadingScreen"});
        screen = &MainScene::BuildLoadingScreen(*runtime->Scenes().ActiveScene());
    }
    void TearDown() override
    {
        // The phases' lambdas hold plain pointers into these items, so no phase may run between
        // this line and the end of the runtime.
        scripted.clear();
        Logger::ResetConfiguration();
        RuntimeTest::TearDown();
    }

    ScriptedPhase& Add(std::string name, std::optional<std::string> failure = std::nullopt)
    {
        auto item = std::make_unique<ScriptedPhase>();
        item->name = std::move(name);
        item->journal = &journal;
        item->failure = std::move(failure);
        // The lambdas capture this pointer. It stays valid when the vector grows, because the
        // vector moves only the owning pointers and the item keeps its place on the heap.
        ScriptedPhase* raw = item.get();
        raw->phase = std::make_shared<Phase>(
            raw->name,
            [raw] {
                // Noted before the throw below, so the journal also counts attempts that break.
                raw->journal->push_back("run " + raw->name);
                if (raw->throwInAction) throw std::runtime_error("action of " + raw->name + " broke");
                return Engine::Task<>::CompletedTask();
            },
            [raw]() -> std::optional<Error> {
                if (raw->throwInCheck) throw std::runtime_error("check of " + raw->name + " broke");
                if (!raw->failure) return std::nullopt;
                return Error(raw->failureType.value_or(ErrorType::Other), *raw->failure);
            },
            nullptr, nullptr, [raw]() -> std::optional<LoadingScreen::CustomTryAgainLogic> { return raw->custom; });
        scripted.push_back(std::move(item));
        return *raw;
    }
    std::vector<LoadingScreen::PhasePtr> List() const
    {
        // Phases come in the order of the Add calls, which is the order they run in and the one
        // CurPhaseIndex counts by.
        std::vector<LoadingScreen::PhasePtr> list;
        for (const auto& item : scripted) list.push_back(item->phase);
        return list;
    }

    // Frames until the task is done (or the limit); the frames it took.
    template <class T>
    int RunUntilDone(const Engine::Task<T>& task, int limit = 200, float delta = 0.02f)
    {
        // A task that is already done takes 0 frames. Reaching the limit is not reported here;
        // callers notice it through the frame count or through what they check next.
        int frames = 0;
        while (!task.IsCompleted() && frames < limit) {
            Frame(delta);
            ++frames;
        }
        return frames;
    }
    // Frames until the screen shows the try-again button.
    void RunUntilFailed(int limit = 200)
    {
        // The button is looked at before each frame, so no frame passes if the failure already
        // shows. After a click this works only because the click hides the button when it starts a
        // new run.
        for (int i = 0; i < limit && !ButtonShown(); ++i) Frame();
        ASSERT_TRUE(ButtonShown());
    }

    bool ButtonShown() const { return screen->tryAgainButton->GetGameObject().ActiveSelf(); }
    bool IconShown() const { return screen->noInternetErrorIcon->GetGameObject().ActiveSelf(); }
    bool ScreenShown() const { return screen->GetGameObject().ActiveSelf(); }
    std::string ErrorText() const { return screen->progressPhaseErrorText->GetText(); }
    std::string PhaseText() const { return screen->progressPhaseText->GetText(); }
    std::string ButtonText() const { return screen->tryAgainButtonText->GetText(); }

    LoadingScreen* screen = nullptr;
    std::vector<std::unique_ptr<ScriptedPhase>> scripted;
};

} // namespace

TEST(LoadingScreenPhase, RequiresTextAndActionAndFillsTheDefaults)
{
    auto action = [] { return Engine::Task<>::CompletedTask(); };
    try {
        // The constructor checks its arguments itself, so a bad phase fails where it is made and
        // not later when a list runs.
        Phase(std::nullopt, action);
        FAIL() << "a phase without text was made";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "text");
    }
    try {
        Phase("Loading", nullptr);
        FAIL() << "a phase without action was made";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "action");
    }

    const Phase phase("Loading", action);
    // A phase made without progress or sub-text gets properties of its own, so the screen can read
    // both without a null check. The two optional functions stay empty and have to be tested
    // before a call.
    EXPECT_FLOAT_EQ(phase.NormalizedProgressRP->Value(), 0.133f);
    EXPECT_EQ(phase.SubTextRP->Value(), "");
    EXPECT_FALSE(phase.ActionError);
    EXPECT_FALSE(phase.GetCustomTryAgainLogic);
    EXPECT_EQ(phase.ToString(), "[LoadingScreen.Phase: Text='Loading']");
}

TEST(LoadingScreenPhase, ErrorsTakeTheirMessageAndHaveATextForm)
{
    const Error plain(ErrorType::NoInternet, "no network");
    EXPECT_EQ(plain.ToString(), "[Error: Type=NoInternet, Message='no network']");
    EXPECT_FALSE(plain.Exception);

    // The message is taken from the exception's what(), and the exception itself is kept beside
    // it. The text form shows only the type and the message.
    const Error fromException(ErrorType::Other, std::make_exception_ptr(std::runtime_error("disk full")));
    EXPECT_EQ(fromException.Message, "disk full");
    EXPECT_TRUE(fromException.Exception);
    EXPECT_EQ(fromException.ToString(), "[Error: Type=Other, Message='disk full']");
}

TEST(LoadingScreenPhase, PercentIsTheProgressTimesAHundredCutTowardZero)
{
    struct Case {
        float progress;
        const char* text;
    };
    // 0.133 gives 13.3 and so 13%, and 0.999 gives 99%, so 100% never shows early. 0.29f lies just
    // below 0.29: multiplied as a float it rounds to 29, while a product in double would be
    // 28.999999 and be cut to 28. Values outside 0 to 1 are clamped, and NaN counts as 0.
    const Case cases[] = {
        {0.0f, "0%"},   {0.133f, "13%"}, {0.29f, "29%"}, {0.999f, "99%"},
        {1.0f, "100%"}, {-0.5f, "0%"},   {7.0f, "100%"}, {std::numeric_limits<float>::quiet_NaN(), "0%"}};
    for (const Case& c : cases) EXPECT_EQ(LoadingScreen::PercentText(c.progress), c.text) << c.progress;
}

TEST_F(LoadingScreenTest, AnEmptyListShowsAllPhasesCompletedForAVisualDelayThenHides)
{
    TestSupport::LogCapture log;
    // With nothing to run, the final state shows at once, within the call. The delay counts frame
    // time, not clock time: three frames of 31.25 ms make 93.75 ms, which is short of 100, and the
    // fourth makes 125.
    auto run = screen->DisplayAndRun({}, "Again", "v1");
    EXPECT_TRUE(ScreenShown());
    EXPECT_EQ(PhaseText(), "All phases completed");
    EXPECT_EQ(screen->progressbarText->GetText(), "100%");
    EXPECT_EQ(screen->earlyAccessText->GetText(), "v1");
    EXPECT_TRUE(screen->earlyAccessTextPanel->ActiveSelf());

    // 100 ms of frame time: done in the fourth frame of 1/32 s.
    EXPECT_EQ(RunUntilDone(run, 200, 1.0f / 32.0f), 4);
    run.GetResult();
    EXPECT_FALSE(ScreenShown());
    EXPECT_TRUE(screen->IsAllCompleted());
    // No phase was ever begun, so the index stays at its value from before the first one.
    EXPECT_EQ(screen->CurPhaseIndex(), -1);
    EXPECT_THAT(log.Messages(Engine::LogType::Log),
                ElementsAre(HasSubstr("[LoadingScreen] DisplayAndRun begin, isTryAgain=False"),
                            HasSubstr("[LoadingScreen] PerformPhases begin"),
                            HasSubstr("[LoadingScreen] DisplayAndRun isAllCompleted")));
}

TEST_F(LoadingScreenTest, ALazySequenceIsReadOnceAtTheCall)
{
    int built = 0;
    // Captures nothing and takes all it needs as parameters: a coroutine keeps its parameters in
    // its frame, while captures would stay in the lambda object. The count goes up each time the
    // body is started, so a second reading of the sequence would show.
    auto lazy = [](ScriptedPhase& a, ScriptedPhase& b, int& count) -> Generator<LoadingScreen::PhasePtr> {
        ++count;
        co_yield a.phase;
        co_yield b.phase;
    };
    ScriptedPhase& a = Add("a");
    ScriptedPhase& b = Add("b", "broken");
    auto run = screen->DisplayAndRun(lazy(a, b, built), "Again", "v1");
    // The sequence is read within the call, before any frame has passed. The retry below then
    // works on the stored phases, and the count stays at 1.
    EXPECT_EQ(built, 1);
    RunUntilFailed();
    b.failure.reset();
    screen->tryAgainButton->Click();
    RunUntilDone(run);
    run.GetResult();
    EXPECT_EQ(built, 1);
    EXPECT_THAT(TakeJournal(), ElementsAre("run a", "run b", "run b"));
}

TEST_F(LoadingScreenTest, EachPhaseShowsItsTextProgressAndSubTextOnTheBar)
{
    auto progress = std::make_shared<Engine::ReactiveProperty<float>>(0.25f);
    auto subText = std::make_shared<Engine::ReactiveProperty<std::string>>("first file");
    // Holds the first phase in flight until the test sets the result, so the bar can be examined
    // in mid-phase. The action refers to it by reference, so it has to outlive the run.
    Engine::TaskCompletionSource<> gate;
    auto phase = std::make_shared<Phase>(
        "Downloading", [&gate] { return gate.GetTask(); }, Phase::ActionErrorFunction{}, progress, subText);
    auto defaults = std::make_shared<Phase>("Defaults", [] { return Engine::Task<>::CompletedTask(); });

    auto run = screen->DisplayAndRun({phase, defaults}, "Again", "v1");
    auto* filler = screen->progressbarFillerMask->GetComponent<Engine::RectTransform>();
    EXPECT_EQ(PhaseText(), "Downloading");
    EXPECT_EQ(screen->progressbarText->GetText(), "25%");
    // The mask's right anchor is the progress itself, so the visible part of the bar grows with
    // it; the full height never changes.
    EXPECT_FLOAT_EQ(filler->AnchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(filler->AnchorMax().y, 1.0f);
    EXPECT_EQ(screen->progressPhaseSubText->GetText(), "first file");
    EXPECT_FALSE(ButtonShown());

    // No frame passes between the change and the checks: the screen listens to both properties and
    // updates its labels during SetValue.
    progress->SetValue(0.999f);
    subText->SetValue("second file");
    EXPECT_EQ(screen->progressbarText->GetText(), "99%");
    EXPECT_FLOAT_EQ(filler->AnchorMax().x, 0.999f);
    EXPECT_EQ(screen->progressPhaseSubText->GetText(), "second file");

    gate.TrySetResult();
    RunUntilDone(run);
    run.GetResult();
    // The next phase shows its own progress alone; the first one's changes no longer reach the bar.
    progress->SetValue(0.5f);
    EXPECT_EQ(screen->progressbarText->GetText(), "100%");
}

TEST_F(LoadingScreenTest, TheScreenDrawsThroughItsCanvasOverEverythingElse)
{
    auto progress = std::make_shared<Engine::ReactiveProperty<float>>(0.25f);
    Engine::TaskCompletionSource<> gate;
    auto phase = std::make_shared<Phase>(
        "Загрузка", [&gate] { return gate.GetTask(); }, Phase::ActionErrorFunction{}, progress);
    auto run = screen->DisplayAndRun({phase}, "Again", "v1");
    // The frame lets the layout settle before the canvas is drawn into the list.
    Frame();
    // The list is dumped as text, so the checks can name each element by its path together with
    // its bounds, colour and clip.
    Engine::DrawList list;
    Engine::CanvasDrawing::Append(list, *runtime);
    const std::string dump = list.Dump();
    EXPECT_THAT(dump, HasSubstr("section \"LoadingScreen\" overlay order=1000 size=1080x1920 scale=1\n"
                                "  triangles \"LoadingScreen/Background\" plain tris=2 bounds=(0,0)-(1080,1920)"));
    // The bar's fill, 800 long, shows through its mask up to the progress: a quarter.
    EXPECT_THAT(dump, HasSubstr("\"LoadingScreen/Progressbar/FillerMask/Fill\" plain tris=2 bounds=(140,318)-(940,362) "
                                "color=#4CAF50FF clip=(140,318)-(340,362)"));
    EXPECT_THAT(dump, HasSubstr("glyphs \"LoadingScreen/Progressbar/ProgressbarText\" font=\"Fixed\" size=30 "
                                "text=\"25%\""));
    EXPECT_THAT(dump, HasSubstr("glyphs \"LoadingScreen/Texts/PhaseText\" font=\"Fixed\" size=44 text=\"Загрузка\""));
    EXPECT_THAT(dump, HasSubstr("glyphs \"LoadingScreen/EarlyAccessTextPanel/EarlyAccessText\" font=\"Fixed\" "
                                "size=28 text=\"v1\""));

    progress->SetValue(0.5f);
    Frame();
    list.Clear();
    Engine::CanvasDrawing::Append(list, *runtime);
    // Only the clip moves: the fill starts at 140 and is 800 long, so half of it ends at 140 + 400
    // = 540, where a quarter ended at 340.
    EXPECT_THAT(list.Dump(), HasSubstr("clip=(140,318)-(540,362)"));
    gate.TrySetResult();
    RunUntilDone(run);
    run.GetResult();
    // The list has to be emptied before each new drawing, because Append adds to what is there.
    // After the run the hidden screen must add nothing at all.
    list.Clear();
    Engine::CanvasDrawing::Append(list, *runtime);
    EXPECT_THAT(list.Dump(), ::testing::Not(HasSubstr("LoadingScreen")));
}

TEST_F(LoadingScreenTest, AFailureShowsTheErrorAndTryAgainRunsOnlyFromTheFailedPhase)
{
    Add("p1");
    Add("p2");
    Add("p3");
    Add("p4");
    // The fifth of six, so there are finished phases before the failure and one after it that must
    // not run yet.
    ScriptedPhase& fifth = Add("p5", "server is down");
    Add("p6");

    auto first = screen->DisplayAndRun(List(), "Again", "v1");
    RunUntilFailed();
    EXPECT_THAT(TakeJournal(), ElementsAre("run p1", "run p2", "run p3", "run p4", "run p5"));
    EXPECT_EQ(ErrorText(), "server is down");
    EXPECT_EQ(ButtonText(), "Again");
    EXPECT_FALSE(IconShown());
    EXPECT_TRUE(ScreenShown());
    // The index counts from 0 and stays on the failed phase, which is where a retry picks up.
    EXPECT_EQ(screen->CurPhaseIndex(), 4);

    // The first caller waits; a retry that fails again keeps it waiting.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(first.IsCompleted());
    // The failure text is still set, so this attempt fails again. It notes "run p5" alone, as p1
    // to p4 count as done.
    screen->tryAgainButton->Click();
    RunUntilFailed();
    EXPECT_THAT(TakeJournal(), ElementsAre("run p5"));
    EXPECT_FALSE(first.IsCompleted());

    // Captured only from here on, so the lines checked below come from the last retry and not from
    // the earlier attempts.
    TestSupport::LogCapture log;
    // Mended before the click, as the check reads this value when the phase runs.
    fifth.failure.reset();
    screen->tryAgainButton->Click();
    RunUntilDone(first);
    first.GetResult();
    EXPECT_THAT(TakeJournal(), ElementsAre("run p5", "run p6"));
    EXPECT_TRUE(screen->IsAllCompleted());
    EXPECT_FALSE(ScreenShown());
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "DisplayAndRun begin, isTryAgain=True"));
    // A retry walks the list from its beginning and skips each phase already completed, logging
    // every skip. That is why index 0 turns up again although p1 does not run.
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "skip phase action, because already in completed, curPhaseIndex=0, "
                                                   "phase=[LoadingScreen.Phase: Text='p1']"));
    // This line comes from the first call, which had been waiting since its own attempt failed and
    // is released when a retry completes the list.
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "DisplayAndRun not ok, await isAllCompleted end"));
}

TEST_F(LoadingScreenTest, TheNoInternetIconSitsByTheFirstCharacterOfTheErrorText)
{
    // The test resources set labels in the fixed-metrics font: at size 36 a character is 18 wide. The screen is
    // 1080 x 1920 round the root's centre; the column of texts, 900 wide, stands on y -540 and holds the phase
    // text (44 high), the empty sub-text and the error text, 16 apart: the error text's top is at y -504.
    ScriptedPhase& net = Add("net", "No net");
    net.failureType = ErrorType::NoInternet;
    auto run = screen->DisplayAndRun(List(), "Again", "v1");
    RunUntilFailed();
    // One more frame, because the icon is placed only after the error text has been laid out.
    Frame();
    ASSERT_TRUE(IconShown());
    // Half an icon (64 wide) left of the centred line's first character, its centre level with the text's top.
    const Engine::Vector3 at = screen->noInternetErrorIcon->GetTransform().LocalPosition();
    // "No net" has 6 characters, 6 x 18 = 108 wide. Centred on 0 it begins at -54, and the icon's
    // centre stands 32 further left, at -86.
    EXPECT_NEAR(at.x, -54 - 32, 0.01f);
    // The error text is the lowest in the column: its line of 36 stands on -540, which puts its
    // top at -504.
    EXPECT_NEAR(at.y, -504, 0.01f);
    EXPECT_EQ(at.z, 0.0f);

    // Another offset, another failure: the icon moves with the new text.
    screen->offsetFactor_NoInternetErrorIcon = {0, 1};
    // The factor counts in icon sizes: {0, 1} means no shift sideways and one whole icon, 64,
    // upwards. The longer message moves the start of the line as well, so both inputs of the
    // position change at once.
    net.failure = "Still no network";
    screen->tryAgainButton->Click();
    RunUntilFailed();
    Frame();
    // 16 characters of 18 make 288, so the centred line begins at -144, and the icon's centre sits
    // exactly there.
    EXPECT_NEAR(screen->noInternetErrorIcon->GetTransform().LocalPosition().x, -16 * 18 / 2.0f, 0.01f);
    EXPECT_NEAR(screen->noInternetErrorIcon->GetTransform().LocalPosition().y, -504 + 64, 0.01f);
    net.failure.reset();
    screen->tryAgainButton->Click();
    RunUntilDone(run);
    run.GetResult();
}

TEST_F(LoadingScreenTest, ThePhaseFailureIsLoggedWithIndexErrorAndPhase)
{
    ScriptedPhase& net = Add("net", "offline");
    net.failureType = ErrorType::NoInternet;
    // Set up before the run starts, since the warning is written while the first attempt fails.
    TestSupport::LogCapture log;
    auto run = screen->DisplayAndRun(List(), "Again", "v1");
    RunUntilFailed();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning,
                             "[LoadingScreen] curPhaseIndex=0, error='[Error: Type=NoInternet, Message='offline']', "
                             "phase=[LoadingScreen.Phase: Text='net']"));
    EXPECT_EQ(ErrorText(), "offline");
    // The icon follows a frame later, once the error text is laid out.
    EXPECT_FALSE(IconShown());
    Frame();
    EXPECT_TRUE(IconShown());
    // A try-again hides it before it runs anything.
    net.failure.reset();
    screen->tryAgainButton->Click();
    EXPECT_FALSE(IconShown());
    RunUntilDone(run);
    run.GetResult();
}

TEST_F(LoadingScreenTest, ASucceededPhaseIsNotRunOrCheckedAgainEvenIfItsCheckWouldNowFail)
{
    ScriptedPhase& first = Add("p1");
    ScriptedPhase& second = Add("p2", "broken");
    auto run = screen->DisplayAndRun(List(), "Again", "v1");
    RunUntilFailed();
    // Throws away "run p1" and "run p2" of the first attempt, so the journal checked at the end
    // holds the retry alone.
    TakeJournal();

    // If the retry asked p1's check again, the list would fail here and the run would not
    // complete.
    first.failure = "would fail now";
    second.failure.reset();
    screen->tryAgainButton->Click();
    RunUntilDone(run);
    run.GetResult();
    EXPECT_THAT(TakeJournal(), ElementsAre("run p2"));
}

TEST_F(LoadingScreenTest, ACustomTryAgainReplacesLabelAndActionForThatFailureOnly)
{
    ScriptedPhase& phase = Add("server", "old client");
    int storeOpened = 0;
    // The phase hands this out only when asked for its custom logic, and the scripted phase
    // returns whatever is set at that moment. The test can therefore take it away again for a
    // later failure.
    phase.custom = LoadingScreen::CustomTryAgainLogic{"Update", [&storeOpened] { ++storeOpened; }};
    auto run = screen->DisplayAndRun(List(), "Again", "v1");
    RunUntilFailed();
    EXPECT_EQ(ButtonText(), "Update");

    // The custom action starts no new run: the screen stays failed.
    screen->tryAgainButton->Click();
    // The frames give a wrongly started run time to show itself in the journal.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(storeOpened, 1);
    EXPECT_THAT(TakeJournal(), ElementsAre("run server"));
    EXPECT_TRUE(ButtonShown());
    // The custom action replaces the default listener. If it were added beside it, one click would
    // both open the store and start a new attempt.
    EXPECT_EQ(screen->tryAgainButton->ListenerCount(), 1u);

    // A later failure of the same list without custom logic gets the default label and action back.
    phase.custom.reset();
    // Called directly because the button still carries the custom action, and clicking it would
    // only count another opening.
    screen->TryAgainButton_Clicked();
    RunUntilFailed();
    EXPECT_EQ(ButtonText(), "Again");
    screen->tryAgainButton->Click();
    RunUntilFailed();
    EXPECT_EQ(storeOpened, 1);
    // The first attempt was taken from the journal above. These two are the direct call and the
    // click that follows it, which shows that the default action is back.
    EXPECT_THAT(TakeJournal(), ElementsAre("run server", "run server"));
}

TEST_F(LoadingScreenTest, AThrowingActionOrCheckBecomesAnErrorWithTryAgainThatRerunsThatPhase)
{
    for (const bool inCheck : {false, true}) {
        SCOPED_TRACE(inCheck ? "check" : "action");
        // The run of the round before has completed, so its phases can go. Without this the second
        // list would also hold the first round's items.
        scripted.clear();
        Add("p1");
        ScriptedPhase& broken = Add("p2");
        (inCheck ? broken.throwInCheck : broken.throwInAction) = true;

        TestSupport::LogCapture log;
        auto run = screen->DisplayAndRun(List(), "Again", "v1");
        RunUntilFailed();
        // The texts differ only in their first word, so the message tells which of the two
        // functions threw.
        const std::string message = std::string(inCheck ? "check" : "action") + " of p2 broke";
        EXPECT_EQ(ErrorText(), message);
        EXPECT_EQ(ButtonText(), "Again");
        // Logged twice on purpose: once as the exception, and once as the phase's warning with the
        // error type Other.
        EXPECT_TRUE(log.Contains(Engine::LogType::Exception, message));
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "error='[Error: Type=Other, Message='" + message + "']'"));
        EXPECT_FALSE(run.IsCompleted());

        broken.throwInAction = broken.throwInCheck = false;
        screen->tryAgainButton->Click();
        RunUntilDone(run);
        run.GetResult();
        // p2 appears twice in both rounds. When the check throws, the action had already run, yet
        // the phase does not count as completed, so the retry runs its action again.
        EXPECT_THAT(TakeJournal(), ElementsAre("run p1", "run p2", "run p2"));
    }
}

TEST_F(LoadingScreenTest, TryAgainWhileARunIsInFlightStartsNothing)
{
    // Never completed until the end of the test, so everything in between meets a run that is
    // still in flight.
    Engine::TaskCompletionSource<> gate;
    int runs = 0;
    auto slow = std::make_shared<Phase>("slow", [&] {
        ++runs;
        return gate.GetTask();
    });
    auto run = screen->DisplayAndRun({slow}, "Again", "v1");
    EXPECT_TRUE(screen->IsRunning());
    EXPECT_FALSE(ButtonShown());

    TestSupport::LogCapture log;
    // Two ways to the same handler: the direct call passes by the button, which is hidden at this
    // point. Neither may reach the action a second time.
    screen->TryAgainButton_Clicked();
    screen->tryAgainButton->Click();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "stop because a run is in flight"));
    // A second list is refused by an exception and not queued, and the run in flight goes on
    // undisturbed.
    EXPECT_THROW(screen->DisplayAndRun({slow}, "Again", "v1").Forget(), InvalidOperationException);

    gate.TrySetResult();
    RunUntilDone(run);
    run.GetResult();
    EXPECT_FALSE(screen->IsRunning());
}

TEST_F(LoadingScreenTest, BadListsAndMissingBarsAreRefused)
{
    auto good = std::make_shared<Phase>("good", [] { return Engine::Task<>::CompletedTask(); });
    try {
        // The whole list is checked before the first phase starts. The empty entry is the second,
        // so the name in the exception carries index 1, and the good phase before it has not been
        // run.
        screen->DisplayAndRun({good, nullptr}, "Again", "v1").Forget();
        FAIL() << "an empty entry was accepted";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "phases[1]");
    }
    // The refusal comes before the screen is shown, so a bad list leaves nothing visible behind.
    EXPECT_FALSE(ScreenShown());

    // The filler without its rect transform, then no filler at all.
    Engine::GameObject* bare = Engine::GameObject::Create("Bare");
    // A plain object with a mask but no rect transform. This passes the check for a missing mask
    // and fails at the next one, which has its own message.
    screen->progressbarFillerMask = Engine::Ref<Engine::RectMask>(bare->AddComponent<Engine::RectMask>());
    auto run = screen->DisplayAndRun({good}, "Again", "v1");
    // Unlike a bad list, this failure reaches the caller through the task: the call returns, and
    // GetResult throws, each time it is asked.
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_THROW(run.GetResult(), NullReferenceException);
    try {
        run.GetResult();
    } catch (const NullReferenceException& e) {
        EXPECT_STREQ(e.what(), "Bad RefreshUI progressbarFillerMask.rectTransform is nulll Phase= good");
    }
    screen->progressbarFillerMask = nullptr;
    // Accepted although the run before it faulted, so a fault must also clear the state of being
    // in flight. Otherwise this call would throw InvalidOperationException.
    run = screen->DisplayAndRun({good}, "Again", "v1");
    try {
        run.GetResult();
        FAIL() << "ran without a filler";
    } catch (const NullReferenceException& e) {
        EXPECT_STREQ(e.what(), "Bad RefreshUI progressbarFillerMask is null. Phase = good");
    }
}

TEST_F(LoadingScreenTest, DestroyingTheScreenEndsItsRunsQuietly)
{
    Add("p1", "broken");
    auto run = screen->DisplayAndRun(List(), "Again", "v1");
    RunUntilFailed();
    TestSupport::LogCapture log;
    // The run is waiting for a retry at this point and nobody can press the button any more, so it
    // has to be ended by the destruction itself. The two frames let that go through.
    Engine::Object::Destroy(&screen->GetGameObject());
    Frame();
    Frame();
    // Cancelled, not faulted: the caller can tell that the screen went away, and nothing is logged
    // as an exception.
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
    // A continuation left in the queue would later touch the destroyed screen.
    EXPECT_EQ(Engine::FrameQueue::Main().PendingCount(), 0u);
}

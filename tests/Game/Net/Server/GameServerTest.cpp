/*
 * Exercises GameServer's whole exchange: a request gets its number and blocking key, a performer
 * answers it, the events are mapped and applied, and the waiting caller resumes. Answers come from
 * TestRequest's handler or, where a test needs transport failures, from a ScriptedPerformer.
 * Results are read from the shared event journal, the recorded windows, the screen blocker and the
 * logs. With simulated delays set, a call moves on only when the test advances frames, while
 * without them it runs within Start. Failures, retries, clearing the server, start-up behaviour
 * and the remote mirror are covered too.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Tasks/CancellationToken.h"
#include "Game/Global/Translator.h"
#include "Game/Net/Requests/ProtoTexts.h"
#include "Game/Net/RequestsPerformer/Implementation/LocalRequestsPerformer.h"
#include "Game/Net/RequestsPerformer/Implementation/RemoteRequestsPerformer.h"
#include "Game/Net/RequestsPerformer/ProtoLogger.h"
#include "Game/Net/RequestsPerformer/RequestsController.h"
#include "Game/Protocol/MessageText.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Utf16Text.h"
#include "Game/Net/NetTestSupport.h"

namespace TestSupport {
namespace {

using namespace Game;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// A performer of the test's own (a transport stand-in): answers each attempt with the next of its results.
class ScriptedPerformer final : public IRequestsPerformer {
public:
    using Step = std::function<RequestResult(IRequest&)>;
    // The list must hold at least one step, since SendRequest takes the last index from its size
    // minus one.
    explicit ScriptedPerformer(std::vector<Step> steps) : steps(std::move(steps)) {}

    void SetSid(const std::string& value) override { sids.push_back(value); }
    Engine::Task<RequestResult> SendRequest(std::shared_ptr<IRequest> request) override
    {
        // The index is taken before the attempt is recorded, and the last step repeats: with two
        // steps, attempts 0, 1 and 2 use steps 0, 1 and 1.
        const std::size_t at = std::min(attempts.size(), steps.size() - 1);
        // The number is stored now because a retry gives the same request object a new one;
        // reading it later would show just the latest.
        attempts.push_back(request->Id());
        EventJournal().push_back("performer:" + std::to_string(request->Id()));
        return Engine::Task<RequestResult>::FromResult(steps[at](*request));
    }

    std::vector<Step> steps;
    std::vector<int> attempts;
    std::vector<std::string> sids;
};

// Builds a transport failure with a chosen code. The code also appears in the text, so 503 gives
// "refused (503)", which the window tests look for.
RequestResult Refused(std::int64_t code)
{
    return RequestResult::Failure(
        std::make_exception_ptr(RemoteRequestsPerformerException("refused (" + std::to_string(code) + ")", code)));
}

// Unless a test calls UseScripted, the answer comes from the handler given to TestRequest.
// Afterwards the scripted steps decide and the handler is not asked.
class GameServerTest : public NetTest {
protected:
    std::shared_ptr<ScriptedPerformer> UseScripted(std::vector<ScriptedPerformer::Step> steps)
    {
        auto performer = std::make_shared<ScriptedPerformer>(std::move(steps));
        Server().SetRequestsPerformer(std::make_shared<RequestsPerformer>("http://127.0.0.1:1", performer));
        return performer;
    }

    // Advances the clock in frames of 0.1 seconds: RunFor(0.4f) makes four.
    void RunFor(float seconds)
    {
        // The small margin absorbs float rounding in the running sum, which could otherwise add
        // one frame too many.
        for (float passed = 0; passed < seconds - 1e-4f; passed += 0.1f) Frame(0.1f);
    }

    int throwing = 0;
    // This initializer runs while the fixture is being constructed, before SetUp. It stands after
    // the counter so that the counter exists first and is destroyed last.
    Engine::Subscription throwingSubscription =
        Server().ThrowingException().Subscribe([this](const GameServer&) { ++throwing; });
};

TEST_F(GameServerTest, AnAnswerIsAppliedInOrderBeforeTheCallerGoesOn)
{
    // Starts as true so that the later check also fails if the handler never runs.
    bool blockedWhileAnswering = true;
    auto request = std::make_shared<TestRequest>("Ann", [&](const TestRequest& self) {
        blockedWhileAnswering = blocker->IsBlocked();
        EventJournal().push_back("answer:" + std::to_string(self.Id()));
        return ExpAnswer({1, 2, 3});
    });
    auto outcome = Start(Server().SendRequest(request));

    ASSERT_TRUE(outcome->completed);
    ASSERT_TRUE(outcome->value) << MessageOf(outcome->error);
    EXPECT_EQ(outcome->value->protoevents_size(), 3);
    // The answer comes before its events, and they are applied in the order in which the response
    // lists them.
    EXPECT_THAT(EventJournal(), ElementsAre("answer:0", "exp=1", "exp=2", "exp=3"));
    // The performer ran before the key was added, and the key is gone again.
    EXPECT_FALSE(blockedWhileAnswering);
    EXPECT_FALSE(blocker->IsBlocked());
    EXPECT_EQ(request->Id(), 0);
    EXPECT_THAT(window->models, IsEmpty());
    EXPECT_EQ(Server().WaitingCallsCount(), 0u);
    EXPECT_EQ(throwing, 0);

    // The next request gets the next number; events receive their local data.
    auto second = std::make_shared<TestRequest>("Bob", [](const TestRequest&) {
        // The local data travels beside the protobuf event and reaches it on application: 7 with
        // local data 5 is journalled as "exp=7+5".
        return PResponseUtils::Create(TestExpEvent::Local_CreateProtoEvent(7), std::make_shared<TestEventLocalData>(5));
    });
    auto secondOutcome = Start(Server().SendRequest(second));
    EXPECT_TRUE(secondOutcome->value);
    EXPECT_EQ(second->Id(), 1);
    EXPECT_EQ(EventJournal().back(), "exp=7+5");
}

TEST_F(GameServerTest, TheScreenIsBlockedForTheWholeExchangeAndTheDelaysRunOnTheVirtualClock)
{
    // Equal bounds fix the otherwise ranged delays: the handler is due at 0.5 seconds and the
    // caller about 0.4 seconds after it.
    Config().beforeServerSimulatedDelay = {0.5f, 0.5f};
    Config().afterServerSimulatedDelay = {0.4f, 0.4f};
    auto request = std::make_shared<TestRequest>("Ann", [&](const TestRequest&) {
        EXPECT_TRUE(blocker->IsBlocked());
        return ExpAnswer({1});
    });
    auto outcome = Start(Server().SendRequest(request));
    // The number and the key are given out before the first delay, so they can be checked without
    // advancing a frame.
    EXPECT_EQ(request->Id(), 0);
    EXPECT_TRUE(blocker->IsBlocked());
    RunFor(0.4f);
    EXPECT_EQ(request->handled, 0);
    // At 0.6 seconds the handler has run, but the events still wait for the second delay, so the
    // journal stays empty.
    RunFor(0.2f);
    EXPECT_EQ(request->handled, 1);
    EXPECT_FALSE(outcome->completed);
    EXPECT_THAT(EventJournal(), IsEmpty());
    RunFor(0.4f);
    EXPECT_TRUE(outcome->completed);
    EXPECT_THAT(EventJournal(), ElementsAre("exp=1"));
    EXPECT_FALSE(blocker->IsBlocked());
}

TEST_F(GameServerTest, ABackgroundRequestNeverBlocksYetItsFailureClearsEveryKeyAndShowsItsWindow)
{
    // A key that belongs to nobody in this exchange makes both halves visible: the background
    // request adds none of its own, and its failure removes this one.
    Config().beforeServerSimulatedDelay = {0.1f, 0.1f};
    blocker->Activate("someone else");
    auto request = std::make_shared<TestRequest>(
        "Ann",
        [&](const TestRequest&) -> std::shared_ptr<const LocalResponse> {
            // The delay lets the handler run after SendRequest has returned to the test, when an
            // ordinary request would already hold its key. One key here is therefore the foreign
            // one alone.
            EXPECT_EQ(blocker->BlockingKeys().size(), 1u);
            throw std::runtime_error("background boom");
        },
        true);
    auto outcome = Start(Server().SendRequest(request));
    RunFor(0.2f);
    ASSERT_TRUE(outcome->completed);
    EXPECT_EQ(MessageOf(outcome->error), "background boom");
    EXPECT_FALSE(blocker->IsBlocked());
    ASSERT_EQ(window->models.size(), 1u);
    EXPECT_THAT(window->Last().Message, EndsWith("(proto)"));
}

TEST_F(GameServerTest, AFailureAtAnyStageShowsItsWindowChangesNothingAfterItAndReleasesTheCaller)
{
    // A case taken out of the table stands for an envelope no class can take.
    ScopedEventClass missing(PProtoEvent::kFinishPatrolProtoEvent, nullptr);
    // A good event comes before the one that cannot be mapped. Nothing may be applied, which shows
    // that the whole answer is mapped before the first event takes effect.
    auto unmappable = [] {
        PProtoEvent patrolEnd;
        patrolEnd.mutable_finishpatrolprotoevent();
        return PResponseUtils::Create(std::vector<PProtoEvent>{TestExpEvent::Local_CreateProtoEvent(1), patrolEnd},
                                      std::nullopt);
    };
    // The second event carries local data of the wrong type, which is found while mapping, so the
    // valid first event is not applied either.
    auto wrongLocalData = [] {
        std::vector<PProtoEventArgs> events;
        events.emplace_back(TestExpEvent::Local_CreateProtoEvent(1));
        events.emplace_back(TestExpEvent::Local_CreateProtoEvent(2), std::make_shared<OtherEventLocalData>());
        return PResponseUtils::Create(std::move(events));
    };
    struct Case {
        std::string name;
        std::string nickname;
        TestRequest::Handler handler;
        // The stage name expected in parentheses at the end of the window's message; it tells
        // which part of the exchange failed.
        std::string stage;
        std::vector<std::string> applied;
        // How often the request's own handler runs: 0 when the envelope is rejected first,
        // otherwise 1.
        int handled;
    };
    const std::vector<Case> cases = {
        {"local answer throws",
         "Ann",
         [](const TestRequest&) -> std::shared_ptr<const LocalResponse> { throw std::runtime_error("boom"); },
         "proto",
         {},
         1},
        {"no local answer",
         "Ann",
         [](const TestRequest&) -> std::shared_ptr<const LocalResponse> { throw NotImplementedException("not yet"); },
         "proto",
         {},
         1},
        // Invalid UTF-8 in the envelope fails its check before the local answer runs.
        {"envelope not UTF-8", "An\xC3", [](const TestRequest&) { return ExpAnswer({1}); }, "proto", {}, 0},
        {"unmappable event", "Ann", [&](const TestRequest&) { return unmappable(); }, "map pevents", {}, 1},
        {"wrong local data", "Ann", [&](const TestRequest&) { return wrongLocalData(); }, "map pevents", {}, 1},
        {"failing event",
         "Ann",
         [](const TestRequest&) {
             // The event with -2 fails while being applied. The 1 before it stays applied, as
             // nothing is rolled back, and the 3 after it is skipped.
             return ExpAnswer({1, -2, 3});
         },
         "process pevents",
         {"exp=1"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventJournal().clear();
        window->models.clear();
        logs.records.clear();
        throwing = 0;
        // Stands for a second call holding the screen, so the unblocked check below shows that a
        // failure removes all keys and not just its own.
        blocker->Activate("another call");
        auto request = std::make_shared<TestRequest>(c.nickname, c.handler);
        auto outcome = Start(Server().SendRequest(request));

        ASSERT_TRUE(outcome->completed);
        EXPECT_TRUE(outcome->error);
        EXPECT_FALSE(outcome->value);
        EXPECT_EQ(request->handled, c.handled);
        EXPECT_EQ(EventJournal(), c.applied);
        EXPECT_FALSE(blocker->IsBlocked());
        EXPECT_EQ(Server().WaitingCallsCount(), 0u);
        // The throwing event is raised once per failed call, whichever stage failed.
        EXPECT_EQ(throwing, 1);
        ASSERT_EQ(window->models.size(), 1u);
        const auto& model = window->Last();
        EXPECT_TRUE(model.IsError);
        EXPECT_EQ(model.Title, "<color=red>!#server_error_title</color>");
        EXPECT_THAT(model.Message, StartsWith("!#server_error_message\n\n<size=70%>req: SetNicknameRequest, ex: "));
        EXPECT_THAT(model.Message, EndsWith("</size> (" + c.stage + ")"));
        // A local failure would fail again: no try-again.
        EXPECT_FALSE(model.YesCallback);
        EXPECT_TRUE(model.IsShowBgFiller);
        EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "has exception="));
    }
}

TEST_F(GameServerTest, AServerErrorShowsItsWindowAppliesNoEventAndFailsTheCaller)
{
    std::vector<bool> restarts;
    GameServer::SetGameRestarter([&](bool debug) { restarts.push_back(debug); });
    struct Case {
        PErrorActionType action;
        bool hasButton;
    };
    // The three cases are no action, a restart, and the number 5, which the server reports in the
    // log as unexpected and treats as having no button.
    for (const Case& c : {Case{PErrorActionType_None, false}, Case{PErrorActionType_RestartApp, true},
                          Case{static_cast<PErrorActionType>(5), false}}) {
        SCOPED_TRACE(static_cast<int>(c.action));
        window->models.clear();
        logs.records.clear();
        PError error;
        // Long enough to push the printed response past 220 units, so the shortened form with dots
        // is tested; the error itself is shown in full.
        error.set_text(std::string(300, 'x'));
        error.set_actiontype(c.action);
        // The answer carries both an event and an error, so the empty journal below shows that the
        // error wins and the event is dropped.
        std::vector<PProtoEvent> events{TestExpEvent::Local_CreateProtoEvent(1)};
        const auto answer = PResponseUtils::Create(events, error);
        auto request = std::make_shared<TestRequest>("Ann", [&](const TestRequest&) { return answer; });
        auto outcome = Start(Server().SendRequest(request));

        ASSERT_TRUE(outcome->completed);
        try {
            std::rethrow_exception(outcome->error);
        } catch (const GameServer::ServerErrorException& e) {
            EXPECT_EQ(e.Error.text(), error.text());
            EXPECT_EQ(std::string(e.what()), Protocol::ToString(error));
        } catch (...) {
            ADD_FAILURE() << "not a server error";
        }
        EXPECT_THAT(EventJournal(), IsEmpty());
        ASSERT_EQ(window->models.size(), 1u);
        const auto& model = window->Last();
        EXPECT_EQ(model.Title, "<color=red>Server Error</color>");
        EXPECT_EQ(model.Message, "Error: <color=red>'" + Protocol::ToString(error) +
                                     "'</color>\n\n<size=70%>Request: " + request->GetFormattedInfo() + "\nResponse: " +
                                     Utf16Text::Prefix(Protocol::ToString(answer->PResponse()), 220) + "...</size>");
        EXPECT_EQ(static_cast<bool>(model.YesCallback), c.hasButton);
        EXPECT_FALSE(model.NoCallback);
        // A server error does not take the logging path of local and transport failures, which do
        // write this warning.
        EXPECT_FALSE(logs.Contains(Engine::LogType::Warning, "has exception="));
        if (c.hasButton) {
            EXPECT_EQ(model.YesText, "!#server_error_restart_app_btn");
            // The button calls the restarter with false. The list is shared by all three cases and
            // still has one entry, as just one case has a button.
            window->PressYes(0);
            EXPECT_THAT(restarts, ElementsAre(false));
        }
        if (c.action == 5) {
            EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "unexpected serverError.ActionType=5"));
        }
    }
}

TEST_F(GameServerTest, TwoCallsInFlightHoldTwoKeysAndOneFailureClearsBoth)
{
    // The delay keeps the first call unfinished while the second starts; without it each would
    // complete inside its own Start and two keys would never coexist.
    Config().beforeServerSimulatedDelay = {0.1f, 0.1f};
    auto first = std::make_shared<TestRequest>("A", [](const TestRequest&) { return ExpAnswer({1}); });
    auto second = std::make_shared<TestRequest>("B", [](const TestRequest&) { return ExpAnswer({2}); });
    auto firstOutcome = Start(Server().SendRequest(first));
    auto secondOutcome = Start(Server().SendRequest(second));
    EXPECT_EQ(blocker->BlockingKeys().size(), 2u);
    EXPECT_EQ(first->Id(), 0);
    EXPECT_EQ(second->Id(), 1);
    RunFor(0.2f);
    EXPECT_TRUE(firstOutcome->value);
    EXPECT_TRUE(secondOutcome->value);
    EXPECT_THAT(EventJournal(), ElementsAre("exp=1", "exp=2"));
    EXPECT_FALSE(blocker->IsBlocked());

    auto failing = std::make_shared<TestRequest>(
        "C", [](const TestRequest&) -> std::shared_ptr<const LocalResponse> { throw std::runtime_error("boom"); });
    auto third = std::make_shared<TestRequest>("D", [](const TestRequest&) { return ExpAnswer({3}); });
    // These calls get numbers 2 and 3. The failing one resumes first and clears both keys, so
    // number 3 later finds its key missing, yet still receives its answer.
    auto failingOutcome = Start(Server().SendRequest(failing));
    auto thirdOutcome = Start(Server().SendRequest(third));
    RunFor(0.2f);
    EXPECT_TRUE(failingOutcome->error);
    EXPECT_TRUE(thirdOutcome->value);
    EXPECT_FALSE(blocker->IsBlocked());
    // The other call's key went with the failure; its own removal finds nothing.
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "Not removed blockingKey:[TestRequest (id=3)"));
}

TEST_F(GameServerTest, TheTryAgainOfATransportFailureResumesTheCallerOnceWithTheRetrysAnswer)
{
    // The request log has to be on before the call, as its file is read at the end of the test.
    Config().isWriteProtoLogs_v0 = true;
    auto performer = UseScripted(
        {[](IRequest&) { return Refused(503); }, [](IRequest&) { return RequestResult::Answer(ExpAnswer({4})); }});
    // The handler's 0 is a decoy: if the scripted performer were bypassed, the journal would show
    // "exp=0" instead of "exp=4".
    auto request = std::make_shared<TestRequest>("Ann", [](const TestRequest&) { return ExpAnswer({0}); });
    auto outcome = Start(Server().SendRequest(request));

    // A transport failure leaves the caller suspended while the window offers a retry, so the call
    // still counts as waiting.
    EXPECT_FALSE(outcome->completed);
    EXPECT_EQ(Server().WaitingCallsCount(), 1u);
    ASSERT_EQ(window->models.size(), 1u);
    EXPECT_EQ(window->Last().Title, "<color=red>!#server_error_technical_work_title</color>");
    EXPECT_THAT(window->Last().Message, EndsWith("ex: refused (503)</size> (proto)"));
    EXPECT_EQ(window->Last().YesText, "!#server_error_try_again_btn");
    ASSERT_TRUE(window->HasYes(0));

    window->PressYes(0);
    ASSERT_TRUE(outcome->completed);
    ASSERT_TRUE(outcome->value);
    // The caller gets the answer of the second attempt through the task it has been awaiting since
    // the first.
    EXPECT_EQ(outcome->value->protoevents(0).userexpchangedprotoevent().exp(), 4);
    EXPECT_THAT(performer->attempts, ElementsAre(0, 1));
    // A retry sends the same request object under a fresh number, 0 and then 1, which is why the
    // begin and end log lines differ in their id.
    EXPECT_EQ(request->Id(), 1);
    EXPECT_THAT(EventJournal(), ElementsAre("performer:0", "performer:1", "exp=4"));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "TryAgainTask: begin, request=[TestRequest (id=0)"));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "TryAgainTask: end, request=[TestRequest (id=1)"));

    // The finished call takes no further attempt.
    window->PressYes(0);
    EXPECT_EQ(performer->attempts.size(), 2u);
    EXPECT_EQ(Server().WaitingCallsCount(), 0u);

    // Each attempt has its own entries in the request log.
    const std::string log = ReadFile(ProtoLogger::Singleton().FullPath());
    EXPECT_THAT(log, HasSubstr("request:\n[TestRequest (id=0)"));
    EXPECT_THAT(log, HasSubstr("request:\n[TestRequest (id=1)"));
    // A failed attempt is logged with a null response, so both attempts can be followed in the
    // file by their numbers.
    EXPECT_THAT(log, HasSubstr("(from request TestRequest, req id=0, req is background=False):\nNULL response"));
    EXPECT_THAT(log, HasSubstr("(from request TestRequest, req id=1, req is background=False):\n[LocalResponse"));
}

TEST_F(GameServerTest, AFailedTryAgainOffersItsOwnAndAServerErrorOnRetryEndsTheCall)
{
    PError error;
    error.set_text("no");
    // Two transport failures and then a server error: the first two keep the caller waiting, and
    // the third ends the call.
    auto performer =
        UseScripted({[](IRequest&) { return Refused(0); }, [](IRequest&) { return Refused(404); },
                     [&](IRequest&) { return RequestResult::Answer(PResponseUtils::CreateError(error)); }});
    auto request = std::make_shared<TestRequest>("Ann", [](const TestRequest&) { return ExpAnswer({0}); });
    auto outcome = Start(Server().SendRequest(request));
    window->PressYes(0);
    EXPECT_FALSE(outcome->completed);
    // The failed retry opened a window of its own, at index 1, and the next press must use that
    // one.
    ASSERT_EQ(window->models.size(), 2u);
    EXPECT_EQ(window->Last().Title, "<color=red>!#server_error_title</color>");
    window->PressYes(1);
    ASSERT_TRUE(outcome->completed);
    // The caller receives the last attempt's error, not one of the two earlier refusals.
    EXPECT_THAT(MessageOf(outcome->error), HasSubstr("no"));
    EXPECT_THAT(performer->attempts, ElementsAre(0, 1, 2));
    EXPECT_EQ(window->Last().Title, "<color=red>Server Error</color>");
}

TEST_F(GameServerTest, CallersStillWaitingAreReleasedWhenTheServerIsClearedOrRestarted)
{
    auto performer = UseScripted({[](IRequest&) { return Refused(0); }});
    auto request = std::make_shared<TestRequest>("Ann", [](const TestRequest&) { return ExpAnswer({0}); });
    auto outcome = Start(Server().SendRequest(request));
    ASSERT_FALSE(outcome->completed);
    // Clearing cancels the waiting calls instead of leaving their callers suspended forever.
    Server().Clear();
    ASSERT_TRUE(outcome->completed);
    EXPECT_THROW(std::rethrow_exception(outcome->error), Engine::OperationCanceledException);
    window->PressYes(0);
    // The old window still has its button, but the call behind it is over, so pressing it must not
    // send anything.
    EXPECT_EQ(performer->attempts.size(), 1u);

    auto other = Start(Server().SendRequest(request));
    ASSERT_FALSE(other->completed);
    // A released caller that looks for the server again finds the next one.
    const GameServer* before = &Server();
    const GameServer* seenOnRelease = nullptr;
    // The lambda captures nothing and takes its data as parameters, which are copied into the
    // coroutine's frame and so stay valid while it is suspended.
    auto watcher = [](Engine::Task<PResponse> call, const GameServer** seen) -> Engine::Task<void> {
        try {
            co_await call;
        } catch (const Engine::OperationCanceledException&) {
            *seen = &GameServer::Singleton();
        }
    };
    watcher(Server().SendRequest(request), &seenOnRelease).Forget();
    // Waiting callers resume during this call, so the watcher asks for the singleton while the
    // clearing is still going on.
    ObjectSingletonsContainer::ClearAll();
    ASSERT_TRUE(other->completed);
    EXPECT_THROW(std::rethrow_exception(other->error), Engine::OperationCanceledException);
    // Null would mean that the watcher was never resumed, and the comparison below would then pass
    // for the wrong reason.
    ASSERT_NE(seenOnRelease, nullptr);
    EXPECT_NE(seenOnRelease, before);
}

TEST_F(GameServerTest, DuringStartUpAFailureGoesToTheCallerAtOnceWithAWarningInsteadOfAWindow)
{
    // In this state the failure has no retry window, so the caller is released at once. Left
    // waiting, it would have no button to resume it.
    Server().SetCurState(GameServer::State::Initializing);
    UseScripted({[](IRequest&) { return Refused(500); }});
    auto request = std::make_shared<TestRequest>("Ann", [](const TestRequest&) { return ExpAnswer({0}); });
    auto outcome = Start(Server().SendRequest(request));
    ASSERT_TRUE(outcome->completed);
    EXPECT_THROW(std::rethrow_exception(outcome->error), RemoteRequestsPerformerException);
    EXPECT_THAT(window->models, IsEmpty());
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning,
                              "skip show error ui (because auth/init look in LoadingScreen),\n state=Initializing,"));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "\n exceptionType=proto,"));

    PError error;
    error.set_type(PErrorType_BadProtoVersion);
    // The state stays Initializing after the performer is replaced, so a server error takes the
    // same windowless path as the transport failure.
    UseScripted({[&](IRequest&) { return RequestResult::Answer(PResponseUtils::CreateError(error)); }});
    auto refused = Start(Server().SendRequest(request));
    ASSERT_TRUE(refused->completed);
    EXPECT_THROW(std::rethrow_exception(refused->error), GameServer::ServerErrorException);
    EXPECT_THAT(window->models, IsEmpty());
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "\n serverError="));
}

TEST_F(GameServerTest, FailureTextsChooseTheirKeysByCodeAndKind)
{
    // Asks for the texts directly, without a request; "auth" is the name that must appear after
    // "req:" in the message.
    auto texts = [&](std::exception_ptr e, bool doubleNewLine = true) {
        return Server().GetFormattedErrorText(e, "auth", doubleNewLine);
    };
    // Codes from 500 to 599 choose the technical-work title. The next loop tries 499 and 600, just
    // outside that range.
    for (std::int64_t code : {500, 503, 599})
        EXPECT_EQ(texts(Refused(code).exception).Title, "!#server_error_technical_work_title") << code;
    for (std::int64_t code : {0, 404, 499, 600})
        EXPECT_EQ(texts(Refused(code).exception).Title, "!#server_error_title") << code;

    PError bad;
    bad.set_type(PErrorType_BadProtoVersion);
    bad.set_actiontype(PErrorActionType_RestartApp);
    const auto badTexts = texts(std::make_exception_ptr(GameServer::ServerErrorException(bad)));
    EXPECT_EQ(badTexts.Type, PErrorType_BadProtoVersion);
    EXPECT_EQ(badTexts.ActionType, PErrorActionType_RestartApp);
    EXPECT_EQ(badTexts.Title, "!#server_error_bad_proto_version_title");
    // This error type has a complete message of its own, with no request name or excerpt added.
    EXPECT_EQ(badTexts.Message, "!#server_error_bad_proto_version_message");

    PError other;
    other.set_actiontype(PErrorActionType_RestartApp);
    // Passing false leaves one line break before the small text, where the default puts two.
    const auto otherTexts = texts(std::make_exception_ptr(GameServer::ServerErrorException(other)), false);
    EXPECT_EQ(otherTexts.ActionType, PErrorActionType_RestartApp);
    EXPECT_THAT(otherTexts.Message, StartsWith("!#server_error_message\n<size=70%>req: auth, ex: "));

    // The excerpt is cut at 220 UTF-16 units, never inside a character.
    std::string cyrillic;
    // Each letter takes two UTF-8 bytes but one UTF-16 unit, so the cut keeps 220 letters, or 440
    // bytes; counting bytes would keep just 110.
    for (int i = 0; i < 300; ++i) cyrillic += "ж";
    const auto cut = texts(std::make_exception_ptr(std::runtime_error(cyrillic)));
    std::string expected;
    for (int i = 0; i < 220; ++i) expected += "ж";
    EXPECT_EQ(cut.Message, "!#server_error_message\n\n<size=70%>req: auth, ex: " + expected + "</size>");
    // Until the translator is initialized, a key comes back with "!#" in front, which is why the
    // expected texts in this file look that way.
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "stop because null translator"));

    // With the translator the keys are translated.
    Translator::Singleton().Init("RU");
    EXPECT_EQ(Server().Translate("server_error_title"), Translator::Singleton().Translate("server_error_title"));
    // The equality above would also hold if both sides returned the marked key, so this check
    // makes sure a translation was found.
    EXPECT_THAT(Server().Translate("server_error_title"), testing::Not(StartsWith("!#")));
}

// A performer that notes when it is asked, and fails.
class MirrorPerformer final : public IRequestsPerformer {
public:
    // Keeps the session id so the test can tell whether the mirror got the configured one or that
    // of the local session.
    void SetSid(const std::string& value) override { sid = value; }
    Engine::Task<RequestResult> SendRequest(std::shared_ptr<IRequest> request) override
    {
        EventJournal().push_back("mirror:" + std::to_string(request->Id()));
        return Engine::Task<RequestResult>::FromResult(Refused(500));
    }
    std::string sid;
};

TEST_F(GameServerTest, TheMirrorIsAskedAfterTheLocalAnswerAndItsResultIsDropped)
{
    Config().isSendToRemoteWhenLocal_v0 = true;
    Config().sidForSendToRemoteWhenLocal_v0 = "mirror-session";
    auto mirror = std::make_shared<MirrorPerformer>();
    // The local performer answers through the request's handler, and the third argument is the
    // mirror that is asked in addition.
    Server().SetRequestsPerformer(
        std::make_shared<RequestsPerformer>("http://127.0.0.1:1", std::make_shared<LocalRequestsPerformer>(), mirror));
    Server().SetSid("local-session-id");
    // SetSid was given the local id, but the mirror must receive the one from the configuration.
    EXPECT_EQ(mirror->sid, "mirror-session");
    auto request = std::make_shared<TestRequest>("Ann", [](const TestRequest&) {
        EventJournal().push_back("local");
        return ExpAnswer({1});
    });
    auto outcome = Start(Server().SendRequest(request));
    EXPECT_TRUE(outcome->value);
    // The mirror is asked with the same number, between the local answer and the events. Its
    // refusal causes neither an error nor a window.
    EXPECT_THAT(EventJournal(), ElementsAre("local", "mirror:0", "exp=1"));
    EXPECT_THAT(window->models, IsEmpty());
    EXPECT_TRUE(Server().IsLocalMode());

    // With the setting on, a local performer creates its own mirror. A remote one has none even
    // then, as the last check shows.
    const RequestsPerformer mirrored("http://127.0.0.1:1", true);
    EXPECT_NE(mirrored.Mirror(), nullptr);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "created remoteRequestsPerformer_WhenLocal="));
    EXPECT_EQ(RequestsPerformer("http://127.0.0.1:1", false).Mirror(), nullptr);
}

TEST_F(GameServerTest, PerformersRefuseAMissingUrlOrSessionId)
{
    try {
        // Construction itself must throw; the failure on the next line is reached only if it does
        // not.
        RequestsPerformer("", true);
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "url");
    }
    RequestsPerformer local("http://127.0.0.1:1", true);
    EXPECT_TRUE(local.IsLocalMode());
    try {
        // An empty session id is refused even in local mode, while any non-empty text is accepted.
        local.SetSid("");
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "sid");
    }
    local.SetSid("anything");
    EXPECT_FALSE(RequestsPerformer("http://127.0.0.1:1", false).IsLocalMode());
    // Setting a session id uses up no number: the counter still stands at -1, one below the 0 that
    // a first request gets.
    EXPECT_EQ(local.RequestId(), -1);
}

TEST_F(GameServerTest, TheParameterFrontSendsTheParameterRequest)
{
    std::string sent;
    // Saves the request's text while it is being sent and answers with no events, so the exchange
    // completes without touching any model.
    UseScripted({[&](IRequest& request) {
        sent = Protocol::ToString(request.ProtoRequest());
        return RequestResult::Answer(ExpAnswer({}));
    }});
    auto outcome = Start(RequestsController::Singleton().SetUserParam("music", "False"));
    EXPECT_TRUE(outcome->completed);
    EXPECT_FALSE(outcome->error);
    // The text "False" is passed on unchanged as the value, and the key and value are checked
    // together in the printed request.
    EXPECT_THAT(sent, HasSubstr("\"ChangeUserParamsRequest\":{\"Key\":\"music\",\"Value\":\"False\"}"));
}

} // namespace
} // namespace TestSupport

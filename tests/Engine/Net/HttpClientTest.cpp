/*
 * Drives the HTTP client against a loopback server and checks both what the caller gets and what
 * the server received. A send returns a task at once, the exchange goes on between frames, and a
 * frame completes the task and resumes its awaiter. Failed exchanges come back as values in the
 * response, while requests that cannot be sent throw. Cancelling, or calling a closed client,
 * completes the task without a frame. The last tests cover the loopback server itself and
 * percent-encoding.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Net/HttpClient.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Support/EngineTestSupport.h"
#include "Support/HttpFrames.h"
#include "Support/LoopbackHttpServer.h"
#include "Support/ParamNames.h"

namespace {

using namespace std::chrono_literals;
using Engine::HttpMethod;
using Engine::HttpRequest;
using Engine::HttpResponse;
using Engine::HttpResult;
using testing::HasSubstr;
using TestSupport::LoopbackAnswer;
using TestSupport::LoopbackHttpServer;

// Bytes of every value, NULs and high bytes included, so nothing on the way may treat the body as text.
std::string Bytes(std::size_t size)
{
    std::string bytes(size, '\0');
    // 7 and 256 share no factor, so any 256 bytes in a row hold every value once: index 0 gives 3,
    // index 36 gives 255 and index 37 wraps to 6.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + 3) % 256);
    return bytes;
}

class HttpClientTest : public TestSupport::RuntimeTest {
protected:
    // Goes through the runtime on each call, so it must not be used after a test has reset the
    // runtime.
    Engine::HttpClient& Client() { return runtime->Http(); }

    // Sends the request and steps frames until its answer is in.
    HttpResponse Exchange(HttpRequest request, Engine::CancellationToken token = {})
    {
        Engine::Task<HttpResponse> task = Client().Send(std::move(request), std::move(token));
        EXPECT_TRUE(TestSupport::StepFramesUntilDone(*runtime, task)) << "no answer came";
        // Without an answer the test has already failed; the default response lets the caller's
        // checks run on instead of reading the result of an unfinished task.
        return task.IsCompleted() ? task.GetResult() : HttpResponse{};
    }

    // Leaves headers, time-out and size limit at their defaults, so a test sets only those it is
    // about.
    HttpRequest Request(HttpMethod method, std::string path, std::string body = {})
    {
        HttpRequest request;
        request.method = method;
        request.url = server.Url(path);
        request.body = std::move(body);
        return request;
    }

    // GoogleTest builds a new fixture for each test, so the request count starts at zero and no
    // handler is left over from another test.
    LoopbackHttpServer server;
};

// One exchange against the loopback server, from the answer to what the caller sees.
struct ExchangeCase {
    std::string name;
    HttpMethod method;
    LoopbackAnswer answer;
    HttpResult result;
    std::int64_t code;
    std::string body;
    // A part the error text must contain. An empty part matches any text, so successful cases
    // check separately that the error is empty.
    std::string errorPart;
    std::chrono::milliseconds timeout = 10s;
    // Sends the request to a closed port instead of the server, which must then count no request.
    bool refused = false;
};

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base.
class HttpExchangeTable : public HttpClientTest, public testing::WithParamInterface<ExchangeCase> {};

TEST_P(HttpExchangeTable, GivesTheAnswerOrTheFailureAsAValue)
{
    const ExchangeCase& c = GetParam();
    server.SetHandler([answer = c.answer](const TestSupport::RecordedRequest&) { return answer; });
    // A GET with a body is refused with an exception, so only the other methods carry a payload.
    HttpRequest request = Request(c.method, "/exchange", c.method == HttpMethod::Get ? "" : "payload");
    if (c.refused) request.url = "http://127.0.0.1:" + std::to_string(TestSupport::ClosedLoopbackPort()) + "/exchange";
    request.timeout = c.timeout;

    const HttpResponse response = Exchange(std::move(request));

    EXPECT_EQ(response.result, c.result);
    EXPECT_EQ(response.responseCode, c.code);
    EXPECT_EQ(response.body, c.body);
    EXPECT_THAT(response.error, HasSubstr(c.errorPart));
    if (c.result == HttpResult::Success) {
        EXPECT_EQ(response.error, "");
    }
    // A broken exchange gives no partial answer: when the body is cut short, the code is 0 and
    // both body and headers are empty.
    if (c.result == HttpResult::ConnectionError) {
        EXPECT_TRUE(response.headers.empty());
    }
    // Nothing is tried twice: a failure reached the server once, or not at all.
    EXPECT_EQ(server.RequestCount(), c.refused ? 0u : 1u);
}

// A 4xx or 5xx status is a ProtocolError but keeps its code and body, while a 302 counts as
// Success. The time-out case allows 200 ms for an answer held back for 30 s. The part "onnect"
// matches the word with or without a capital.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpExchangeTable,
    testing::Values(
        ExchangeCase{"ok with a body", HttpMethod::Put, LoopbackAnswer::Ok("answer"), HttpResult::Success, 200,
                     "answer", ""},
        ExchangeCase{"no content", HttpMethod::Post, LoopbackAnswer::Status(204), HttpResult::Success, 204, "", ""},
        ExchangeCase{"not found keeps its body", HttpMethod::Get, LoopbackAnswer::Status(404, "no such page"),
                     HttpResult::ProtocolError, 404, "no such page", "HTTP/1.1 404 Not Found"},
        ExchangeCase{"server error", HttpMethod::Put, LoopbackAnswer::Status(500), HttpResult::ProtocolError, 500, "",
                     "500"},
        ExchangeCase{"unusual status", HttpMethod::Put, LoopbackAnswer::Status(599), HttpResult::ProtocolError, 599, "",
                     "599"},
        ExchangeCase{"redirect is an answer, not followed", HttpMethod::Get,
                     LoopbackAnswer::Status(302, "moved").WithHeader("Location", "/elsewhere"), HttpResult::Success,
                     302, "moved", ""},
        ExchangeCase{"refused connection", HttpMethod::Put, LoopbackAnswer::Ok(), HttpResult::ConnectionError, 0, "",
                     "onnect", 10s, true},
        ExchangeCase{"time-out covers the wait for the answer", HttpMethod::Put, LoopbackAnswer::Ok("late").After(30s),
                     HttpResult::ConnectionError, 0, "", "timed out", 200ms},
        ExchangeCase{"closed without an answer", HttpMethod::Put, LoopbackAnswer::Drop(), HttpResult::ConnectionError,
                     0, "", "Empty reply"},
        ExchangeCase{"closed mid-body", HttpMethod::Get, LoopbackAnswer::CutBody(Bytes(3000), 1000),
                     HttpResult::ConnectionError, 0, "", "transfer closed"}),
    TestSupport::NamedCase{});

TEST_F(HttpClientTest, SendsTheCallersBytesAndHeadersAndNothingOfItsOwn)
{
    // Over 1 KiB: a client that asked for "100-continue" would wait for a go-ahead before sending it.
    const std::string body = Bytes(64 * 1024);
    for (const HttpMethod method : {HttpMethod::Put, HttpMethod::Post}) {
        HttpRequest request = Request(method, "/proto?sid=a%2Fb&x=1", body);
        request.headers = {{"X-Trace", "7"}};
        const HttpResponse response = Exchange(std::move(request));
        EXPECT_TRUE(response.IsSuccessStatusCode());
    }
    HttpRequest get = Request(HttpMethod::Get, "/show/dump");
    get.headers = {{"Content-Type", "text/plain"}, {"Accept", "text/plain"}};
    EXPECT_TRUE(Exchange(std::move(get)).IsSuccessStatusCode());

    const auto requests = server.Requests();
    // The requests ran one after another, so the list holds the PUT, the POST and then the GET.
    // The indexes below rely on this count.
    ASSERT_EQ(requests.size(), 3u);
    const std::vector<std::string> methods = {"PUT", "POST"};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& r = requests[i];
        EXPECT_EQ(r.method, methods[i]);
        EXPECT_EQ(r.path, "/proto");
        // The query arrives as written: %2F is neither decoded to a slash nor encoded again to
        // %252F.
        EXPECT_EQ(r.query, "sid=a%2Fb&x=1");
        EXPECT_EQ(r.body, body);
        std::vector<std::string> names;
        for (const auto& [name, value] : r.headers) names.push_back(name);
        // The matcher takes the whole set of names, so an extra User-Agent, Accept, Content-Type
        // or Expect header fails the test.
        EXPECT_THAT(names, testing::UnorderedElementsAre("Host", "Content-Length", "X-Trace"));
        EXPECT_EQ(r.Header("Content-Length"), std::to_string(body.size()));
        EXPECT_EQ(r.Header("X-Trace"), "7");
    }
    // Headers the client would otherwise add go out as the caller set them.
    EXPECT_EQ(requests[2].method, "GET");
    EXPECT_EQ(requests[2].body, "");
    EXPECT_EQ(requests[2].Header("Content-Type"), "text/plain");
    EXPECT_EQ(requests[2].Header("Accept"), "text/plain");
    // A GET without a body must not announce a length, not even zero.
    EXPECT_FALSE(requests[2].HasHeader("Content-Length"));
}

TEST_F(HttpClientTest, TheAnswersHeadersAreReadByAnyCase)
{
    server.SetHandler([](const TestSupport::RecordedRequest&) {
        return LoopbackAnswer::Ok("{}").WithHeader("Content-Type", "application/json").WithHeader("X-Count", "3");
    });
    const HttpResponse response = Exchange(Request(HttpMethod::Get, "/config"));
    EXPECT_EQ(response.Header("content-type"), "application/json");
    EXPECT_EQ(response.Header("X-COUNT"), "3");
    // A missing header gives no value, which the caller can tell from a header that is present but
    // empty.
    EXPECT_EQ(response.Header("X-Missing"), std::nullopt);
}

TEST_F(HttpClientTest, ExchangesInFlightTogetherCompleteInTheOrderTheirAnswersCome)
{
    server.SetHandler([](const TestSupport::RecordedRequest& r) {
        // The waits run against the order of sending: the request sent first is answered last,
        // after 600 ms, and the last one at once.
        const auto wait = r.path == "/slow" ? 600ms : r.path == "/middle" ? 300ms : 0ms;
        return LoopbackAnswer::Ok(r.path).After(wait);
    });
    std::vector<std::string> order;
    // The log comes in as a parameter because parameters are copied into the coroutine frame.
    // Captures stay in the lambda object, which the coroutine does not keep alive.
    auto watch = [](Engine::Task<HttpResponse> task, std::vector<std::string>* log) -> Engine::Task<> {
        const HttpResponse response = co_await task;
        log->push_back(response.body);
    };
    std::vector<Engine::Task<>> watches;
    for (const char* path : {"/slow", "/middle", "/fast"})
        watches.push_back(watch(Client().Get(server.Url(path)), &order));
    // An exchange counts as in flight from the call on, before any frame has run.
    EXPECT_EQ(Client().InFlightCount(), 3u);

    ASSERT_TRUE(TestSupport::StepFramesUntil(*runtime, [&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{"/fast", "/middle", "/slow"}));
    EXPECT_EQ(Client().InFlightCount(), 0u);
}

TEST_F(HttpClientTest, AnswersResumeTheirCallersOnlyInsideAFrameOnTheFramesThread)
{
    std::optional<std::thread::id> resumedOn;
    auto call = [](Engine::HttpClient* client, std::string url,
                   std::optional<std::thread::id>* thread) -> Engine::Task<> {
        co_await client->Get(std::move(url));
        *thread = std::this_thread::get_id();
    };
    // The coroutine runs up to its await without a frame, so the request is already on its way
    // when the call returns.
    Engine::Task<> task = call(&Client(), server.Url("/"), &resumedOn);

    // The answer is in, but no frame has run yet.
    ASSERT_TRUE(Client().WaitForResults(10s));
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_FALSE(resumedOn.has_value());

    // A single frame must be enough to complete the exchange and run the coroutine to its end.
    Frame();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(HttpClientTest, CancellingResumesTheCallerInsideCancelAndAbandonsTheExchange)
{
    server.SetHandler([](const TestSupport::RecordedRequest&) { return LoopbackAnswer::Ok("late").After(30s); });
    Engine::CancellationTokenSource source;
    Engine::Task<HttpResponse> task = Client().Put(server.Url("/slow"), "body", {}, 10s, source.Token());
    // Waiting until the server has the request makes sure that the cancel hits an exchange on the
    // wire, not one still to be sent.
    ASSERT_TRUE(server.WaitForRequests(1, 10s));

    source.Cancel();
    // No frame runs between the cancel and this check, so the task must have been completed inside
    // Cancel itself.
    ASSERT_TRUE(task.IsCompleted());
    const HttpResponse response = task.GetResult();
    EXPECT_EQ(response.result, HttpResult::Canceled);
    // A cancelled exchange also counts as a network error, so a caller who must tell the two apart
    // has to look at the result.
    EXPECT_TRUE(response.IsNetworkError());
    EXPECT_EQ(response.responseCode, 0);
    EXPECT_EQ(response.error, "The operation was canceled.");
    EXPECT_EQ(Client().InFlightCount(), 0u);

    // A token cancelled before the call sends nothing: the next exchange is the second the server sees.
    Engine::Task<HttpResponse> early = Client().Get(server.Url("/never"), {}, 10s, source.Token());
    ASSERT_TRUE(early.IsCompleted());
    EXPECT_TRUE(early.GetResult().IsCanceled());
    // Clears the 30 s delay, so the next request gets a plain success at once.
    server.SetHandler({});
    EXPECT_TRUE(Exchange(Request(HttpMethod::Get, "/after")).IsSuccessStatusCode());
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].path, "/after");
}

// Sets its flag when the coroutine frame that holds it is destroyed.
struct FrameProbe {
    bool* destroyed;
    explicit FrameProbe(bool* destroyed) : destroyed(destroyed) {}
    // A copy would set the flag when it is destroyed, while the coroutine frame is still alive.
    FrameProbe(const FrameProbe&) = delete;
    FrameProbe& operator=(const FrameProbe&) = delete;
    ~FrameProbe() { *destroyed = true; }
};

// Records how far one chain of two coroutines got. The frames write here through pointers, even
// while they are being destroyed, so the flags must outlive them.
struct ChainFlags {
    bool innerResumed = false;
    bool innerDestroyed = false;
    bool outerResumed = false;
    bool outerDestroyed = false;
};

// The probe is a local, so it lives in the coroutine frame across the await and reports the
// frame's end whether or not the await returned. The URL is taken by value because the coroutine
// outlives the caller's expression.
Engine::Task<std::int64_t> AwaitAnswer(Engine::HttpClient* client, std::string url, ChainFlags* flags)
{
    FrameProbe probe(&flags->innerDestroyed);
    const HttpResponse response = co_await client->Get(std::move(url));
    flags->innerResumed = true;
    co_return response.responseCode;
}

// The inner task is a temporary held in this frame while the await is suspended, so two frames
// hang on one exchange and both have to be freed.
Engine::Task<> AwaitChain(Engine::HttpClient* client, std::string url, ChainFlags* flags)
{
    FrameProbe probe(&flags->outerDestroyed);
    co_await AwaitAnswer(client, std::move(url), flags);
    flags->outerResumed = true;
}

TEST_F(HttpClientTest, ARuntimeThatEndsWithExchangesInFlightFreesThemWithoutResumingAnyone)
{
    server.SetHandler([](const TestSupport::RecordedRequest& r) {
        return r.path == "/slow" ? LoopbackAnswer::Ok().After(30s) : LoopbackAnswer::Ok();
    });
    // Declared before the tasks, so the flags are destroyed after them.
    ChainFlags onTheWire;
    ChainFlags answered;
    Engine::Task<> waiting = AwaitChain(&Client(), server.Url("/slow"), &onTheWire);
    Engine::Task<> unpumped = AwaitChain(&Client(), server.Url("/fast"), &answered);
    // Both requests have to reach the server first, so that one chain is waiting on the wire and
    // the other on an answer.
    ASSERT_TRUE(server.WaitForRequests(2, 10s));
    // The second answer is handed over, but no frame comes to complete it.
    ASSERT_TRUE(Client().WaitForResults(10s));

    // Ends the client while both chains are suspended. The runtime pointer is empty from here on,
    // so the checks below use only the flags and the tasks.
    runtime.reset();

    for (const ChainFlags* flags : {&onTheWire, &answered}) {
        EXPECT_FALSE(flags->innerResumed);
        EXPECT_FALSE(flags->outerResumed);
        // Both frames of each chain are gone, not left suspended for ever.
        EXPECT_TRUE(flags->innerDestroyed);
        EXPECT_TRUE(flags->outerDestroyed);
    }
    // The tasks outlive the runtime and can still be asked: they report unfinished, not a made-up
    // result.
    EXPECT_FALSE(waiting.IsCompleted());
    EXPECT_FALSE(unpumped.IsCompleted());
}

TEST_F(HttpClientTest, ABodyIsNeverSentTwiceWhenAKeptAliveConnectionClosesWithoutAnAnswer)
{
    server.SetHandler([](const TestSupport::RecordedRequest& r) {
        return r.path == "/drop" ? LoopbackAnswer::Drop() : LoopbackAnswer::Ok();
    });
    for (const HttpMethod method : {HttpMethod::Put, HttpMethod::Post}) {
        // Both methods share one server, so the counts and indexes are taken relative to the start
        // of each round.
        const std::size_t before = server.RequestCount();
        // The first exchange leaves its connection alive; the second goes out on it and gets no answer.
        EXPECT_TRUE(Exchange(Request(method, "/first", "x")).IsSuccessStatusCode());
        const HttpResponse response = Exchange(Request(method, "/drop", "buy one sword"));
        EXPECT_EQ(response.result, HttpResult::ConnectionError);
        EXPECT_EQ(response.responseCode, 0);
        // An HTTP client may resend a request when a reused connection closes without an answer.
        // For a PUT or POST that could carry out the action twice, so the caller gets an error
        // that says it was not repeated.
        EXPECT_THAT(response.error, HasSubstr("not sent again"));
        EXPECT_EQ(server.RequestCount(), before + 2) << "the server saw the request twice";
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), before + 2);
        // The same client port shows that the second request really went out on the kept-alive
        // connection; on a new one the test would prove nothing about reuse.
        EXPECT_EQ(requests[before].remotePort, requests[before + 1].remotePort);
    }
}

TEST_F(HttpClientTest, AfterShutdownAnExchangeFailsAtOnce)
{
    // Shutdown closes the client but leaves the runtime object in place, so Http() can still be
    // called.
    runtime->Shutdown();
    Engine::Task<HttpResponse> task = runtime->Http().Get(server.Url("/"));
    // Must be complete on return, since the caller cannot count on a further frame after shutdown.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult().result, HttpResult::ConnectionError);
    EXPECT_EQ(task.GetResult().error, "The HTTP client is closed.");
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAreSpoken)
{
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
        HttpRequest request;
        request.url = url;
        // Another scheme is reported as a failed connection, not thrown, and the empty body shows
        // that no file content came through.
        const HttpResponse response = Exchange(std::move(request));
        EXPECT_EQ(response.result, HttpResult::ConnectionError) << url;
        EXPECT_EQ(response.responseCode, 0) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(HttpClientTest, ACertificateNobodyVouchesForEndsTheExchangeBeforeTheRequest)
{
    LoopbackHttpServer secure({}, LoopbackHttpServer::Options{true, true});
    HttpRequest request;
    request.method = HttpMethod::Put;
    request.url = secure.Url("/m.auth");
    request.body = "secret";
    const HttpResponse response = Exchange(std::move(request));
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    EXPECT_EQ(response.responseCode, 0);
    EXPECT_THAT(response.error, HasSubstr("certificate"));
    // The TLS handshake comes before any HTTP, so when the certificate is rejected the body has
    // not left the client.
    EXPECT_EQ(secure.RequestCount(), 0u);
}

TEST_F(HttpClientTest, AnAnswerOverTheSizeLimitIsAFailureNotABody)
{
    server.SetHandler([](const TestSupport::RecordedRequest&) { return LoopbackAnswer::Ok(Bytes(5000)); });
    HttpRequest request = Request(HttpMethod::Get, "/big");
    request.maxResponseBytes = 4000;
    // The request is copied here because it is sent again below with a higher limit.
    const HttpResponse refused = Exchange(request);
    EXPECT_EQ(refused.result, HttpResult::ConnectionError);
    EXPECT_EQ(refused.error, "The answer is larger than 4000 bytes");
    EXPECT_EQ(refused.body, "");

    // The limit is inclusive: 5000 bytes fail against 4000 but pass against 5000.
    request.maxResponseBytes = 5000;
    EXPECT_EQ(Exchange(request).body, Bytes(5000));
}

TEST_F(HttpClientTest, RequestsNoExchangeCanCarryAreRefusedAtTheCall)
{
    // Starts from a valid PUT and applies one change, so each case has a single reason to be
    // refused.
    auto with = [this](auto change) {
        HttpRequest request = Request(HttpMethod::Put, "/");
        change(request);
        return request;
    };
    const std::vector<std::pair<std::string, HttpRequest>> cases = {
        {"zero time-out", with([](HttpRequest& r) { r.timeout = 0ms; })},
        {"negative time-out", with([](HttpRequest& r) { r.timeout = -1ms; })},
        {"body on a GET", with([](HttpRequest& r) {
             r.method = HttpMethod::Get;
             r.body = "x";
         })},
        {"line break in a value", with([](HttpRequest& r) {
             // CR LF ends a header line, so this value would put a second header on the wire.
             r.headers = {{"X-A", "1\r\nX-Injected: 2"}};
         })},
        {"empty name", with([](HttpRequest& r) {
             r.headers = {{"", "1"}};
         })},
        {"colon in a name", with([](HttpRequest& r) {
             // The same trick through the name: the colon and line break would turn one header
             // into two.
             r.headers = {{"X-A: 1\r\nX-B", "2"}};
         })},
    };
    for (const auto& [name, request] : cases) {
        // Here the refusal is an exception rather than a response, and the counts below show that
        // nothing was started.
        EXPECT_THROW(Client().Send(request).Forget(), std::invalid_argument) << name;
    }
    EXPECT_EQ(Client().InFlightCount(), 0u);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST(LoopbackHttpServerTest, KeepsConnectionsAliveUnlessToldNotTo)
{
    for (const bool keepAlive : {true, false}) {
        TestSupport::TempFolder folder;
        Engine::RuntimeSettings settings;
        settings.dataPath = folder.Path();
        // Each round has its own runtime and client, so no connection from the previous round can
        // be reused.
        Engine::Runtime runtime(settings);
        LoopbackHttpServer server({}, LoopbackHttpServer::Options{keepAlive});
        for (int i = 0; i < 3; ++i) {
            auto task = runtime.Http().Get(server.Url("/"));
            // Each exchange ends before the next begins, which leaves its connection free for
            // reuse.
            ASSERT_TRUE(TestSupport::StepFramesUntilDone(runtime, task));
            EXPECT_TRUE(task.GetResult().IsSuccessStatusCode());
        }
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 3u);
        const bool sameConnection =
            requests[0].remotePort == requests[1].remotePort && requests[1].remotePort == requests[2].remotePort;
        EXPECT_EQ(sameConnection, keepAlive);
    }
}

TEST(LoopbackHttpServerTest, StoppingCutsSleepingHandlersAndIdleConnectionsShort)
{
    TestSupport::TempFolder folder;
    Engine::RuntimeSettings settings;
    settings.dataPath = folder.Path();
    Engine::Runtime runtime(settings);
    LoopbackHttpServer server([](const TestSupport::RecordedRequest& r) {
        return r.path == "/sleep" ? LoopbackAnswer::Ok().After(std::chrono::hours(1)) : LoopbackAnswer::Ok();
    });
    // One connection left idle and kept alive, one with a handler asleep for an hour.
    auto idle = runtime.Http().Get(server.Url("/idle"));
    ASSERT_TRUE(TestSupport::StepFramesUntilDone(runtime, idle));
    auto sleeping = runtime.Http().Get(server.Url("/sleep"));
    // The count includes the finished idle request, so two means that the sleeping one has arrived
    // as well.
    ASSERT_TRUE(server.WaitForRequests(2, 10s));

    // Stop must interrupt the handler; waiting for it would hold the test up for an hour.
    server.Stop();

    ASSERT_TRUE(TestSupport::StepFramesUntilDone(runtime, sleeping));
    // The client sees the cut connection as an ordinary connection failure.
    EXPECT_EQ(sleeping.GetResult().result, HttpResult::ConnectionError);
    EXPECT_FALSE(server.IsRunning());
}

struct EncodingCase {
    std::string name;
    std::string value;
    std::string encoded;
};

class PercentEncodeTable : public testing::TestWithParam<EncodingCase> {};

// Works on bytes, not characters: a letter that takes two bytes in UTF-8 becomes two escapes, C3
// A9 giving %C3%A9. A space becomes %20, never a plus sign.
TEST_P(PercentEncodeTable, KeepsUnreservedCharactersAndEncodesEveryOtherByte)
{
    EXPECT_EQ(Engine::PercentEncode(GetParam().value), GetParam().encoded);
}

// The last case passes its length of 3, since a string built from the bare literal would stop at
// the NUL.
INSTANTIATE_TEST_SUITE_P(Cases, PercentEncodeTable,
                         testing::Values(EncodingCase{"unreserved unchanged", "AZaz09-._~", "AZaz09-._~"},
                                         EncodingCase{"empty", "", ""},
                                         EncodingCase{"query delimiters", "a&b=c?d#e/f", "a%26b%3Dc%3Fd%23e%2Ff"},
                                         EncodingCase{"space and plus", "a b+c", "a%20b%2Bc"},
                                         EncodingCase{"percent itself", "100%", "100%25"},
                                         EncodingCase{"utf8 bytes", "\xC3\xA9", "%C3%A9"},
                                         EncodingCase{"control and nul", std::string("\r\n\0", 3), "%0D%0A%00"}),
                         TestSupport::NamedCase{});

} // namespace

#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Tasks/Task.h"
#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventToIProtoEventMapper.h"
#include "Game/Net/Requests/AbstractRequest.h"
#include "Game/Net/RequestsPerformer/Implementation/LocalRequestsPerformer.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/Net/RequestsPerformer/RequestsPerformer.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UIBase/GlobalBlockingUI/GlobalBlockingUI.h"
#include "Game/UIBase/SimpleInfoWindow/SimpleInfoWindow.h"
#include "Support/LogCapture.h"
#include "Support/ShippedConfigTest.h"

namespace TestSupport {

// A message window that keeps every message and can press its buttons.
class RecordingInfoWindow final : public Game::SimpleInfoWindow::IBackend {
public:
    void Show(std::shared_ptr<const Game::SimpleInfoWindow::Model> model) override
    {
        models.push_back(std::move(model));
    }
    bool IsShown() const override { return false; }
    void CloseButton_Clicked() override {}

    const Game::SimpleInfoWindow::Model& Last() const { return *models.back(); }
    bool HasYes(std::size_t index) const { return static_cast<bool>(models.at(index)->YesCallback); }
    // The confirming button of message `index`, as the window runs it: its callback, then the close.
    void PressYes(std::size_t index) const
    {
        const auto model = models.at(index);
        if (model->YesCallback) model->YesCallback();
        if (model->PreHideCallback) model->PreHideCallback();
    }

    std::vector<std::shared_ptr<const Game::SimpleInfoWindow::Model>> models;
};

// What the test events and test requests did, in order.
inline std::vector<std::string>& EventJournal()
{
    static std::vector<std::string> journal;
    return journal;
}

// Local data of the test events.
struct TestEventLocalData final : Game::IProtoEventLocalData {
    explicit TestEventLocalData(int value) : Value(value) {}
    int Value;
    std::string ToString() const override { return "LocalData { Value = " + std::to_string(Value) + " }"; }
};
struct OtherEventLocalData final : Game::IProtoEventLocalData {
    std::string ToString() const override { return "OtherLocalData { }"; }
};

// A test event on the experience case: writes "exp=<value>" (with its local data) to the journal; a negative
// value fails its step.
class TestExpEvent final
    : public Game::AbstractProtoEvent<TestExpEvent, PUserExpChangedProtoEvent, TestEventLocalData> {
public:
    static constexpr Game::EnvelopeCase<PProtoEvent, PUserExpChangedProtoEvent> Case{
        PProtoEvent::kUserExpChangedProtoEvent, &PProtoEvent::userexpchangedprotoevent,
        &PProtoEvent::mutable_userexpchangedprotoevent};

    explicit TestExpEvent(PUserExpChangedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    using AbstractProtoEvent::_LocalData;

    static PProtoEvent Local_CreateProtoEvent(int exp)
    {
        PProtoEvent envelope;
        PUserExpChangedProtoEvent payload;
        payload.set_exp(exp);
        Internal_AdjustProtoEvent(envelope, std::move(payload));
        return envelope;
    }

protected:
    void InternalProcess() override
    {
        if (ProtoData().exp() < 0) throw std::runtime_error("bad exp " + std::to_string(ProtoData().exp()));
        std::string entry = "exp=" + std::to_string(ProtoData().exp());
        if (_LocalData()) entry += "+" + std::to_string(_LocalData()->Value);
        EventJournal().push_back(std::move(entry));
    }
};

// A test event on case 22, whose payload is a plain string (a pet kind).
class TestPetRemovedEvent final : public Game::AbstractProtoEvent<TestPetRemovedEvent, std::string> {
public:
    static constexpr Game::EnvelopeCase<PProtoEvent, std::string> Case{PProtoEvent::kPetRemovedProtoEvent,
                                                                       &PProtoEvent::petremovedprotoevent,
                                                                       &PProtoEvent::mutable_petremovedprotoevent};

    explicit TestPetRemovedEvent(std::string payload) : AbstractProtoEvent(std::move(payload)) {}

protected:
    void InternalProcess() override { EventJournal().push_back("removed=" + ProtoData()); }
};

// Puts a test event class in place of its case's own for its lifetime.
class ScopedEventClass {
public:
    ScopedEventClass(int dataCase, Game::PProtoEventToIProtoEventMapper::Factory factory)
        : dataCase(dataCase),
          previous(Game::PProtoEventToIProtoEventMapper::ReplaceFactory(dataCase, std::move(factory)))
    {
    }
    ScopedEventClass(const ScopedEventClass&) = delete;
    ScopedEventClass& operator=(const ScopedEventClass&) = delete;
    ~ScopedEventClass() { Game::PProtoEventToIProtoEventMapper::ReplaceFactory(dataCase, std::move(previous)); }

private:
    int dataCase;
    Game::PProtoEventToIProtoEventMapper::Factory previous;
};

// A foreground (or background) test request on the nickname case whose local answer is the test's function.
class TestRequest final : public Game::AbstractRequest<TestRequest, PSetNicknameRequest> {
public:
    using Handler = std::function<std::shared_ptr<const Game::LocalResponse>(const TestRequest&)>;

    static constexpr Game::EnvelopeCase<PRequest, PSetNicknameRequest> Case{
        PRequest::kSetNicknameRequest, &PRequest::setnicknamerequest, &PRequest::mutable_setnicknamerequest};

    TestRequest(std::string nickname, Handler handler, bool isBackground = false)
        : AbstractRequest(CreateProto(std::move(nickname))), handler(std::move(handler)), isBackground(isBackground)
    {
    }

    static PSetNicknameRequest CreateProto(std::string nickname)
    {
        PSetNicknameRequest message;
        message.set_nickname(std::move(nickname));
        return message;
    }

    bool IsBackground() const override { return isBackground; }
    // The local answer: the test's function, as the test answerer (TestAnswerer) runs it.
    std::shared_ptr<const Game::LocalResponse> Answer() const
    {
        ++handled;
        return handler(*this);
    }

    mutable int handled = 0;

private:
    Handler handler;
    bool isBackground;
};

// The local answers of the server client's tests: a TestRequest answers with its function; any other request has
// none here (the local server's answers are its own tests').
inline std::shared_ptr<const Game::LocalResponse> TestAnswerer(const Game::IRequest& request)
{
    if (const auto* test = dynamic_cast<const TestRequest*>(&request)) return test->Answer();
    throw std::logic_error("no local answer in this test for " + request.ClassName());
}

// An answer of experience events, one per value.
inline std::shared_ptr<const Game::LocalResponse> ExpAnswer(const std::vector<int>& values)
{
    std::vector<Game::PProtoEventArgs> events;
    for (int value : values) events.emplace_back(TestExpEvent::Local_CreateProtoEvent(value));
    return Game::PResponseUtils::Create(std::move(events));
}

// The result of a task that has completed, or its failure, for assertions.
template <class T>
struct Outcome {
    bool completed = false;
    std::optional<T> value;
    std::exception_ptr error;
};

// Runs the task to its end in the background and records how it ended.
template <class T>
Engine::Task<void> Watch(Engine::Task<T> task, std::shared_ptr<Outcome<T>> outcome)
{
    try {
        outcome->value = co_await task;
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->completed = true;
}

template <>
struct Outcome<void> {
    bool completed = false;
    std::exception_ptr error;
};

inline Engine::Task<void> Watch(Engine::Task<void> task, std::shared_ptr<Outcome<void>> outcome)
{
    try {
        co_await task;
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->completed = true;
}

template <class T>
std::shared_ptr<Outcome<T>> Start(Engine::Task<T> task)
{
    auto outcome = std::make_shared<Outcome<T>>();
    Watch(std::move(task), outcome).Forget();
    return outcome;
}

// A runtime with the shipped configuration set for the server client: local mode, no simulated delays, no
// request log; a fresh GameServer with a recording message window and a local performer whose answers are the
// test requests' own (`answerer`; a fixture of the local server's tests puts the local server's there).
class NetTest : public ShippedConfigTest {
protected:
    void SetUp() override
    {
        ShippedConfigTest::SetUp();
        Config().isLocalMode_v1 = true;
        Config().beforeServerSimulatedDelay = {0.0f, 0.0f};
        Config().afterServerSimulatedDelay = {0.0f, 0.0f};
        Config().isWriteProtoLogs_v0 = false;
        Config().isSendToRemoteWhenLocal_v0 = false;
        EventJournal().clear();
        previousAnswerer = Game::LocalRequestsPerformer::SetAnswerer(answerer);
        window = std::make_shared<RecordingInfoWindow>();
        blocker = std::make_shared<Game::GlobalBlockingUI>();
        Server().SimpleInfoWindow().SetBackend(window);
        Server().SetGlobalBlockingUI(blocker);
        Server().SetRequestsPerformer(std::make_shared<Game::RequestsPerformer>("http://127.0.0.1:1", true));
    }
    void TearDown() override
    {
        Game::ObjectSingletonsContainer::ClearAll();
        Game::GameServer::SetGameRestarter(nullptr);
        Game::LocalRequestsPerformer::SetAnswerer(std::move(previousAnswerer));
        EventJournal().clear();
        ShippedConfigTest::TearDown();
    }

    static Game::GameServer& Server() { return Game::GameServer::Singleton(); }

    Game::LocalRequestsPerformer::Answerer answerer = &TestAnswerer;
    Game::LocalRequestsPerformer::Answerer previousAnswerer;

    LogCapture logs;
    std::shared_ptr<RecordingInfoWindow> window;
    std::shared_ptr<Game::GlobalBlockingUI> blocker;
    ScopedEventClass expEvents{PProtoEvent::kUserExpChangedProtoEvent,
                               Game::PProtoEventToIProtoEventMapper::FactoryOf<TestExpEvent>()};
};

// The exception's message, or "" when there is none.
inline std::string MessageOf(const std::exception_ptr& error)
{
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "?";
    }
}

} // namespace TestSupport

#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Net/HttpClient.h"
#include "Game/Global/DebugConfig.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Net/Events/PProtoEventToIProtoEventMapper.h"
#include "Game/Net/NetTestSupport.h"
#include "Game/Net/RequestsPerformer/Implementation/RemoteRequestsPerformer.h"
#include "Support/HttpFrames.h"
#include "Support/LoopbackGameServer.h"

namespace TestSupport {

// The answer envelopes of the start-up.
inline PProtoEvent AuthorizedEvent(const std::string& sid, bool isDebugDevice = false)
{
    PProtoEvent envelope;
    auto* payload = envelope.mutable_initializationauthorizedprotoevent();
    payload->set_sid(sid);
    payload->set_isdebugdevice(isDebugDevice);
    return envelope;
}

inline PProtoEvent TimeEvent(double serverTime)
{
    PProtoEvent envelope;
    envelope.mutable_timechangedprotoevent()->set_servertime(serverTime);
    return envelope;
}

// The fixture player "player-1" with a cat (un_cat of the fixture design data), made once. Safe to use on the
// loopback server's threads.
inline const PUser& FixturePlayerWithACat()
{
    static const PUser record = [] {
        auto held = Game::GameDictionaryHolder::SharedGameDictionary();
        Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(FixtureDesignData()));
        PUser user = FixtureUserRecord();
        user.mutable_userbase()->set_id("player-1");
        *user.add_pets() = FixturePetRecord("un_cat");
        Game::GameDictionaryHolder::Init(std::move(held));
        return user;
    }();
    return record;
}

// The server client against a game server on loopback: remote mode, frames stepped on the real clock while the
// HTTP exchanges run.
// Applies one event as an answer's events are applied: mapped with its local data, then processed.
inline void ApplyEvent(const Game::PProtoEventArgs& args)
{
    Game::PProtoEventToIProtoEventMapper::Map(args.PProtoEvent, args.ProtoEventLocalData)->Process();
}

// The server client's fixture with the device clock standing at 50000 s, for the start-up events.
class StartUpNetTest : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        previousClock = Game::ModelTime::SetDeviceClock([] { return 50'000.0; });
    }
    void TearDown() override
    {
        NetTest::TearDown();
        Game::ModelTime::SetDeviceClock(previousClock);
    }

    Game::ModelTime::DeviceClock previousClock;
};

class RemoteNetTest : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        Config().isLocalMode_v1 = false;
    }

    // A remote performer of the loopback server (time-out as given) in place of the server's one.
    std::shared_ptr<Game::RemoteRequestsPerformer>
    UseRemote(const LoopbackGameServer& server,
              std::chrono::milliseconds timeout = Game::RemoteRequestsPerformer::DefaultTimeout)
    {
        auto remote = std::make_shared<Game::RemoteRequestsPerformer>(server.BaseUrl(), timeout);
        Server().SetRequestsPerformer(std::make_shared<Game::RequestsPerformer>(server.BaseUrl(), remote));
        return remote;
    }

    template <class T>
    bool RunUntilDone(const std::shared_ptr<Outcome<T>>& outcome)
    {
        return StepFramesUntil(*runtime, [&] { return outcome->completed; });
    }
    bool RunUntil(const std::function<bool()>& done) { return StepFramesUntil(*runtime, done); }

    // Turns on one of the debug settings' simulated web errors (on a debug device, as the server says).
    static void SimulateWebErrors(Game::DebugConfig::ShowOptionKind kind)
    {
        auto& debug = Game::DebugConfig::Singleton();
        debug.SetDebugFromServer(true);
        debug.CData()->SetShowOption(kind, true);
    }
};

} // namespace TestSupport

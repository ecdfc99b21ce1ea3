#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Game/LocalServer/State/LocalServerUser.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Events/Initialization/InitializationAuthorizedProtoEvent.h"
#include "Game/Net/Events/Initialization/InitializationInitedProtoEvent.h"
#include "Game/Net/Events/Initialization/TimeChangedProtoEvent.h"
#include "Game/Net/RemoteNetTestSupport.h"
#include "Game/Net/Requests/Initialization/InitRequest.h"
#include "Game/Utils/Logger.h"

namespace TestSupport {
namespace {

using namespace Game;
using Mapper = PProtoEventToIProtoEventMapper;

std::shared_ptr<LocalServerUser> MakeLocalServerUser(std::uint64_t offset)
{
    PArenaDivisionInfo division;
    division.set_league(2);
    division.set_divisionid("d-1");
    return std::make_shared<LocalServerUser>(offset, division, std::vector<PArenaDivisionInfo>{});
}

PUser PlayerWithACat()
{
    return FixturePlayerWithACat();
}

void Apply(const PProtoEventArgs& args)
{
    Mapper::Map(args.PProtoEvent, args.ProtoEventLocalData)->Process();
}

class StartUpEventsTest : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        previousClock = ModelTime::SetDeviceClock([] { return 50'000.0; });
    }
    void TearDown() override
    {
        NetTest::TearDown();
        ModelTime::SetDeviceClock(previousClock);
    }

    ModelTime::DeviceClock previousClock;
};

TEST_F(StartUpEventsTest, TheAuthorizeAnswerSetsTheSessionAndTheServersVerdictOnTheDevice)
{
    auto remote = std::make_shared<RemoteRequestsPerformer>("http://127.0.0.1:1");
    Server().SetRequestsPerformer(std::make_shared<RequestsPerformer>("http://127.0.0.1:1", remote));
    EXPECT_FALSE(DebugConfig::Singleton().IsDebugDevice());

    Apply(AuthorizedEvent("s-9", true));
    EXPECT_EQ(remote->RequestUrl(InitRequest().ProtoRequest()), "http://127.0.0.1:1/proto?sid=s-9");
    EXPECT_TRUE(DebugConfig::Singleton().IsDebugDevice());
    Apply(AuthorizedEvent("s-10", false));
    EXPECT_EQ(remote->RequestUrl(InitRequest().ProtoRequest()), "http://127.0.0.1:1/proto?sid=s-10");
    EXPECT_FALSE(DebugConfig::Singleton().IsDebugDevice());

    // No session id: the event fails before it changes anything.
    try {
        Apply(AuthorizedEvent("", true));
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "sid");
    }
    EXPECT_FALSE(DebugConfig::Singleton().IsDebugDevice());

    const PProtoEvent built = InitializationAuthorizedProtoEvent::Local_CreateProtoEvent("local:dev");
    EXPECT_EQ(built.initializationauthorizedprotoevent().sid(), "local:dev");
    EXPECT_FALSE(built.initializationauthorizedprotoevent().isdebugdevice());
}

TEST_F(StartUpEventsTest, TheInitAnswerStartsTheClockAndTakesTheDesignDataOnlyFromAGameServer)
{
    auto localUser = MakeLocalServerUser(0);
    auto localData = std::make_shared<InitializationInitedProtoEvent::LocalData>(localUser);
    for (bool localMode : {false, true}) {
        SCOPED_TRACE(localMode ? "local" : "remote");
        Config().isLocalMode_v1 = localMode;
        ObjectSingletonsContainer::ClearAll();
        // What was held before: in local mode the local server's own dictionary.
        GameDictionaryHolder::Init(std::make_shared<GameDictionary>(FixtureDesignData()));
        GameDictionary* before = GameDictionaryHolder::GameDictionary();
        const PGameDictionary sent = localMode ? PGameDictionary() : FixtureDesignData();
        ASSERT_GT(FixtureDesignData().monsters_size(), 0);

        Apply(InitializationInitedProtoEvent::Local_CreateProtoEvent(sent, PlayerWithACat(), 1234.5, localData));

        EXPECT_EQ(ModelTime::Singleton().ServerTime(), 1234.5);
        EXPECT_EQ(GameDictionaryHolder::GameDictionary() == before, localMode);
        // The raw tables the lookups have taken in are emptied, the lookups still answer.
        EXPECT_EQ(GameDictionaryHolder::GameDictionary()->ProtoData().monsters_size(), 0);
        ASSERT_NE(UserHolder::User(), nullptr);
        EXPECT_EQ(UserHolder::User()->Id(), "player-1");
        ASSERT_NE(UserHolder::User()->GetPet("un_cat"), nullptr);
        EXPECT_EQ(LocalServerUser::Singleton() == localUser.get(), localMode);
    }
}

TEST_F(StartUpEventsTest, AnInitAnswerWithoutItsRecordsFailsAndNamesWhatIsMissing)
{
    struct Case {
        std::string name;
        bool localMode;
        std::optional<PUser> me;
        bool withLocalData;
        bool dictionaryHeld;
        std::string paramName;
    };
    const std::vector<Case> cases{
        {"no player record", false, std::nullopt, false, true, "protoData"},
        {"local mode without local data", true, PlayerWithACat(), false, true, "localServerUser"},
        {"local mode without a dictionary", true, PlayerWithACat(), true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectSingletonsContainer::ClearAll();
        Config().isLocalMode_v1 = c.localMode;
        if (c.dictionaryHeld) GameDictionaryHolder::Init(std::make_shared<GameDictionary>(FixtureDesignData()));
        PProtoEvent envelope;
        auto* payload = envelope.mutable_initializationinitedprotoevent();
        payload->set_servertime(10);
        *payload->mutable_dictionary() = FixtureDesignData();
        if (c.me) *payload->mutable_me() = *c.me;
        std::shared_ptr<const IProtoEventLocalData> localData;
        if (c.withLocalData)
            localData = std::make_shared<InitializationInitedProtoEvent::LocalData>(MakeLocalServerUser(0));
        auto event = Mapper::Map(envelope, localData);
        try {
            event->Process();
            ADD_FAILURE();
        } catch (const ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), c.paramName);
        } catch (const InvalidOperationException&) {
            EXPECT_EQ(c.paramName, "");
        }
        EXPECT_EQ(LocalServerUser::Singleton(), nullptr);
    }
}

TEST_F(StartUpEventsTest, ATimeAnswerRestartsTheClockAndMovesTheLocalServersOffsetEachTimeItIsProcessed)
{
    auto withDelta = [](std::uint64_t delta) {
        return TimeChangedProtoEvent::Local_CreateProtoEvent(2000,
                                                             std::make_shared<TimeChangedProtoEvent::LocalData>(delta));
    };
    // Local data with no local server user to move.
    EXPECT_THROW(Apply(withDelta(30)), InvalidOperationException);

    Logger::EnableLoggers({"LocalServerUser"});
    LocalServerUser::Init(MakeLocalServerUser(100));
    const auto args = withDelta(30);
    auto event = Mapper::Map(args.PProtoEvent, args.ProtoEventLocalData);
    event->Process();
    event->Process();
    EXPECT_EQ(LocalServerUser::Singleton()->ServerTimeOffset(), 160u);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Log, "SetServerTimeOffset, value=130"));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Log, "SetServerTimeOffset, value=160"));
    EXPECT_EQ(ModelTime::Singleton().ServerTime(), 2000.0);

    // From a game server: the clock only.
    Apply(TimeEvent(3000));
    EXPECT_EQ(ModelTime::Singleton().ServerTime(), 3000.0);
    EXPECT_EQ(LocalServerUser::Singleton()->ServerTimeOffset(), 160u);

    EXPECT_THROW(Apply(withDelta(std::numeric_limits<std::uint64_t>::max())), OverflowException);
    EXPECT_EQ(LocalServerUser::Singleton()->ServerTimeOffset(), 160u);
    EXPECT_EQ(args.ProtoEventLocalData->ToString(), "LocalData { Delta = 30 }");
}

TEST_F(StartUpEventsTest, TheLocalServerUserRefusesMissingPartsAndGoesWithTheSoftRestart)
{
    EXPECT_EQ(LocalServerUser::Singleton(), nullptr);
    try {
        LocalServerUser::Init(nullptr);
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "localServerUser");
    }
    EXPECT_THROW(LocalServerUser(0, std::nullopt, std::vector<PArenaDivisionInfo>{}), ArgumentNullException);
    EXPECT_THROW(LocalServerUser(0, PArenaDivisionInfo(), std::nullopt), ArgumentNullException);

    auto user = MakeLocalServerUser(5);
    PArenaDivisionInfo mine;
    mine.set_divisionid("d-2");
    user->SetDivisions(mine, {mine, mine});
    EXPECT_EQ(user->ArenaMyDivision().divisionid(), "d-2");
    EXPECT_EQ(user->ArenaOtherDivisions().size(), 2u);
    LocalServerUser::Init(user);
    EXPECT_EQ(LocalServerUser::Singleton(), user.get());
    ObjectSingletonsContainer::ClearAll();
    EXPECT_EQ(LocalServerUser::Singleton(), nullptr);
}

} // namespace
} // namespace TestSupport

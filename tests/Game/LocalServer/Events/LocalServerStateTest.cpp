/*
 * Applies the start-up events of local mode and checks what they leave in the process-wide
 * holders: the clock, the design data, the player and the local server's own user. An event can
 * carry local data beside its protocol message; processing the event updates the client model from
 * the message and the LocalServerUser singleton from the local data. The singletons outlive a
 * single event, so tests clear them with ObjectSingletonsContainer::ClearAll where a case needs a
 * fresh start. Failing input is checked too, both for the exception it raises and for the state it
 * must leave alone.
 */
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
#include "Game/Net/Events/Battle/ArenaDivisionInfoChangedProtoEvent.h"
#include "Game/Net/Events/Initialization/InitializationInitedProtoEvent.h"
#include "Game/Net/Events/Initialization/TimeChangedProtoEvent.h"
#include "Game/Net/RemoteNetTestSupport.h"
#include "Game/Net/Requests/Initialization/InitRequest.h"
#include "Game/Utils/Logger.h"
#include "Game/LocalServer/Events/LocalServerEventData.h"

namespace TestSupport {
namespace {

using namespace Game;
using Mapper = PProtoEventToIProtoEventMapper;

// Gives a local server user in league 2, division d-1, with no other divisions; only the clock
// offset varies between tests.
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

// The start-up events of local mode with the local server's own state about the player, which their local data
// installs: the init answer's local server user, the clock cheat's offset, the division answer's divisions.
class LocalServerStateTest : public StartUpNetTest {};

TEST_F(LocalServerStateTest, TheInitAnswerStartsTheClockAndTakesTheDesignDataOnlyFromAGameServer)
{
    auto localUser = MakeLocalServerUser(0);
    auto localData = std::make_shared<InitializationInitedLocalServerData>(localUser);
    // Both modes get the same local data, so any difference in the result comes from the mode
    // flag.
    for (bool localMode : {false, true}) {
        SCOPED_TRACE(localMode ? "local" : "remote");
        Config().isLocalMode_v1 = localMode;
        // Drops the player, dictionary and local server user of the previous pass, which would
        // otherwise satisfy the checks below.
        ObjectSingletonsContainer::ClearAll();
        // What was held before: in local mode the local server's own dictionary.
        GameDictionaryHolder::Init(std::make_shared<GameDictionary>(FixtureDesignData()));
        // Kept only for its address: the check below asks whether the holder still has the same
        // object, not whether the contents are equal.
        GameDictionary* before = GameDictionaryHolder::GameDictionary();
        // In local mode the answer carries an empty dictionary, so taking it by mistake would lose
        // the design data already held.
        const PGameDictionary sent = localMode ? PGameDictionary() : FixtureDesignData();
        // Makes sure the fixture has monsters to begin with; otherwise the later check that the
        // raw table is empty would prove nothing.
        ASSERT_GT(FixtureDesignData().monsters_size(), 0);

        ApplyEvent(InitializationInitedProtoEvent::Local_CreateProtoEvent(sent, PlayerWithACat(), 1234.5, localData));

        EXPECT_EQ(ModelTime::Singleton().ServerTime(), 1234.5);
        // Compares two truth values: the held dictionary must survive in local mode and must be
        // replaced in remote mode.
        EXPECT_EQ(GameDictionaryHolder::GameDictionary() == before, localMode);
        // The raw tables the lookups have taken in are emptied, the lookups still answer.
        EXPECT_EQ(GameDictionaryHolder::GameDictionary()->ProtoData().monsters_size(), 0);
        ASSERT_NE(UserHolder::User(), nullptr);
        EXPECT_EQ(UserHolder::User()->Id(), "player-1");
        ASSERT_NE(UserHolder::User()->GetPet("un_cat"), nullptr);
        // The local server user is installed in local mode only, although the local data came with
        // the answer in both.
        EXPECT_EQ(LocalServerUser::Singleton() == localUser.get(), localMode);
    }
}

TEST_F(LocalServerStateTest, AnInitAnswerWithoutItsRecordsFailsAndNamesWhatIsMissing)
{
    struct Case {
        std::string name;
        bool localMode;
        std::optional<PUser> me;
        bool withLocalData;
        bool dictionaryHeld;
        // The parameter name expected in the ArgumentNullException; an empty name means that an
        // InvalidOperationException is expected instead.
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
        // Without a record the field stays unset in the message, which is different from sending
        // an empty player.
        if (c.me) *payload->mutable_me() = *c.me;
        std::shared_ptr<const IProtoEventLocalData> localData;
        if (c.withLocalData) localData = std::make_shared<InitializationInitedLocalServerData>(MakeLocalServerUser(0));
        auto event = Mapper::Map(envelope, localData);
        try {
            event->Process();
            // Reached only if Process did not throw, which is a failure for each of these cases.
            ADD_FAILURE();
        } catch (const ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), c.paramName);
        } catch (const InvalidOperationException&) {
            EXPECT_EQ(c.paramName, "");
        }
        // A failed init answer must not leave a local server user behind, even in the case whose
        // local data did carry one.
        EXPECT_EQ(LocalServerUser::Singleton(), nullptr);
    }
}

TEST_F(LocalServerStateTest, ATimeAnswerRestartsTheClockAndMovesTheLocalServersOffsetEachTimeItIsProcessed)
{
    // The clock value is always 2000 while the delta varies, so the two effects of the event can
    // be told apart.
    auto withDelta = [](std::uint64_t delta) {
        return TimeChangedProtoEvent::Local_CreateProtoEvent(2000, std::make_shared<TimeChangedLocalServerData>(delta));
    };
    // Local data with no local server user to move.
    EXPECT_THROW(ApplyEvent(withDelta(30)), InvalidOperationException);

    // The offset is also checked through the log lines of this logger, so it has to be switched on
    // first.
    Logger::EnableLoggers({"LocalServerUser"});
    LocalServerUser::Init(MakeLocalServerUser(100));
    const auto args = withDelta(30);
    // One event object is processed twice. The offset is moved by the delta each time, 100 + 30 =
    // 130 and then 130 + 30 = 160, while the clock is set to 2000 both times and does not add up.
    auto event = Mapper::Map(args.PProtoEvent, args.ProtoEventLocalData);
    event->Process();
    event->Process();
    EXPECT_EQ(LocalServerUser::Singleton()->ServerTimeOffset(), 160u);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Log, "SetServerTimeOffset, value=130"));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Log, "SetServerTimeOffset, value=160"));
    EXPECT_EQ(ModelTime::Singleton().ServerTime(), 2000.0);

    // From a game server: the clock only.
    ApplyEvent(TimeEvent(3000));
    EXPECT_EQ(ModelTime::Singleton().ServerTime(), 3000.0);
    EXPECT_EQ(LocalServerUser::Singleton()->ServerTimeOffset(), 160u);

    // 160 plus the largest 64-bit value does not fit. The addition must throw instead of wrapping
    // round, and the stored offset must stay at 160.
    EXPECT_THROW(ApplyEvent(withDelta(std::numeric_limits<std::uint64_t>::max())), OverflowException);
    EXPECT_EQ(LocalServerUser::Singleton()->ServerTimeOffset(), 160u);
    EXPECT_EQ(args.ProtoEventLocalData->ToString(), "LocalData { Delta = 30 }");
}

TEST_F(LocalServerStateTest, TheLocalServerUserRefusesMissingPartsAndGoesWithTheSoftRestart)
{
    EXPECT_EQ(LocalServerUser::Singleton(), nullptr);
    try {
        LocalServerUser::Init(nullptr);
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "localServerUser");
    }
    // A missing part is refused, whereas an empty list of other divisions is a valid value, as
    // MakeLocalServerUser shows.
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
    // The local server user lives in the container of singletons, so clearing the container is
    // enough to drop it; the test's own pointer keeps the object itself alive.
    ObjectSingletonsContainer::ClearAll();
    EXPECT_EQ(LocalServerUser::Singleton(), nullptr);
}

// The divisions made here differ only by id, so the id is enough to recognise which one was
// stored.
PArenaDivisionInfo Division(const std::string& id)
{
    PArenaDivisionInfo division;
    division.set_league(2);
    division.set_divisionid(id);
    return division;
}

TEST_F(LocalServerStateTest, TheDivisionEventWithLocalDataAlsoReplacesTheLocalServersDivisions)
{
    GameDictionaryHolder::Init(std::make_shared<GameDictionary>(FixtureDesignData()));
    UserHolder::ReplaceUser(std::make_shared<User>(PlayerWithACat()));
    // Starts with recognisable old divisions, so that keeping them and replacing them give
    // different results.
    LocalServerUser::Init(std::make_shared<LocalServerUser>(0, Division("old_mine"),
                                                            std::vector<PArenaDivisionInfo>{Division("old_other")}));
    // With null local data the event changes the player's division only; the local server keeps
    // old_mine.
    ApplyEvent(ArenaDivisionInfoChangedProtoEvent::Local_CreateProtoEvent(Division("div_a"), nullptr));
    EXPECT_EQ(UserHolder::User()->ArenaDivision(), "div_a");
    EXPECT_EQ(LocalServerUser::Singleton()->ArenaMyDivision().divisionid(), "old_mine") << "no local data";

    // The message says div_b while the local data says mine, which shows that the player takes its
    // division from the message and the local server from the local data.
    auto localData = std::make_shared<ArenaDivisionInfoChangedLocalServerData>(
        Division("mine"), std::vector<PArenaDivisionInfo>{Division("other_1"), Division("other_2")});
    ApplyEvent(ArenaDivisionInfoChangedProtoEvent::Local_CreateProtoEvent(Division("div_b"), localData));
    EXPECT_EQ(UserHolder::User()->ArenaDivision(), "div_b");
    EXPECT_EQ(LocalServerUser::Singleton()->ArenaMyDivision().divisionid(), "mine");
    ASSERT_EQ(LocalServerUser::Singleton()->ArenaOtherDivisions().size(), 2u);
    EXPECT_EQ(LocalServerUser::Singleton()->ArenaOtherDivisions()[1].divisionid(), "other_2");

    // Without a local server user the divisions have nowhere to go.
    ObjectSingletonsContainer::ClearAll();
    // Called directly on the local data, as clearing the singletons has removed the player as well
    // and the whole event would involve more than this one step.
    EXPECT_THROW(localData->KeepDivisions(), InvalidOperationException);
}

} // namespace
} // namespace TestSupport

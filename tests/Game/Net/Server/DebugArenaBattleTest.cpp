// The cheat guard and the debug arena battle, played through GameServer against a performer that answers the
// two battle requests as the local server would.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Math/Random.h"
#include "Game/Global/DebugConfig.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Net/Events/Battle/ArenaDivisionInfoChangedProtoEvent.h"
#include "Game/Net/Events/Battle/ArenaPassedAttacksChangedProtoEvent.h"
#include "Game/Net/Events/Battle/BattleFinishedProtoEvent.h"
#include "Game/Net/Events/Battle/BattleStartedProtoEvent.h"
#include "Game/Net/Events/Battle/CurrentBattleDataChangedProtoEvent.h"
#include "Game/Net/Events/EventTestSupport.h"
#include "Game/Protocol/MessageEqual.h"
#include "Game/Utils/Exceptions.h"

namespace TestSupport {
namespace {

using namespace Game;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Builds a division whose single user is "me", so changing myPoints is enough to move the points
// that the battle window reports.
PArenaDivisionInfo Division(int myPoints)
{
    PArenaDivisionInfo info;
    info.set_league(1);
    info.set_divisionid("div_1");
    auto* me = info.add_users();
    me->set_id("me");
    me->set_points(myPoints);
    return info;
}

// Answers the start and the finish of a battle with the test's events (or an error answer), keeping what
// each request carried.
class BattlePerformer final : public IRequestsPerformer {
public:
    using Answer = std::function<std::shared_ptr<const LocalResponse>()>;

    void SetSid(const std::string&) override {}
    Engine::Task<RequestResult> SendRequest(std::shared_ptr<IRequest> request) override
    {
        // The message is copied before the answer is produced, so a request whose answer is an
        // error still counts in the tests.
        requests.push_back(request->ProtoRequest());
        // Whatever is not a start is answered as a finish; the check on the next line reports a
        // request that is neither.
        const bool start = request->ProtoRequest().has_startbattlerequest();
        EXPECT_TRUE(start || request->ProtoRequest().has_finishbattlerequest());
        return Engine::Task<RequestResult>::FromResult(RequestResult::Answer(start ? onStart() : onFinish()));
    }

    // Default start answer: it sets the current battle data first and then announces the start. A
    // test can replace the function to make this step fail.
    Answer onStart = [] {
        PCurrentBattleData battle;
        battle.set_starttime(1000);
        return PResponseUtils::Create(
            std::vector<PProtoEventArgs>{CurrentBattleDataChangedProtoEvent::Local_CreateProtoEvent(battle),
                                         BattleStartedProtoEvent::Local_CreateProtoEvent()});
    };
    // Default finish answer: the empty battle data ends the battle, the passed attacks become 1
    // and the points become 25. These are the values expected later in the closing window's text.
    Answer onFinish = [] {
        return PResponseUtils::Create(std::vector<PProtoEventArgs>{
            CurrentBattleDataChangedProtoEvent::Local_CreateProtoEvent(std::nullopt),
            BattleFinishedProtoEvent::Local_CreateProtoEvent({}, {}, {}),
            ArenaPassedAttacksChangedProtoEvent::Local_CreateProtoEvent(1),
            ArenaDivisionInfoChangedProtoEvent::Local_CreateProtoEvent(Division(25), nullptr)});
    };
    std::vector<PRequest> requests;
};

// Runs the routine on a real user model, so the answers' events change the state that the closing
// window reads. Cheats stay off until a test calls SetDebugFromServer(true).
class DebugArenaBattleTest : public ModelEventsTest {
protected:
    void SetUp() override
    {
        ModelEventsTest::SetUp();
        Server().SetRequestsPerformer(std::make_shared<RequestsPerformer>("http://127.0.0.1:1", performer));
        // Gives the model its starting 10 points, the left side of the "10 -> 25" expected after
        // the first finished battle.
        ASSERT_EQ(Apply(ArenaDivisionInfoChangedProtoEvent::Local_CreateProtoEvent(Division(10), nullptr)),
                  std::nullopt);
        // Drops the records made during set-up, so a later log check can be met only by what the
        // test itself does.
        logs.records.clear();
    }

    // Adds the attack team to the base record. The start request must list these two kinds as its
    // player team, in this order.
    PUser Record() override
    {
        PUser record = ModelEventsTest::Record();
        record.add_arenaattackpets("un_cat");
        record.add_arenaattackpets("un_dog");
        return record;
    }

    static PArenaUser Enemy()
    {
        PArenaUser enemy;
        enemy.set_id("rival_7");
        // The cat appears twice on purpose: the requests must carry three enemy entries, so pets
        // of the same kind may not be merged.
        for (const char* kind : {"un_cat", "un_dog", "un_cat"}) {
            auto* pet = enemy.add_defensepets();
            pet->set_kind(kind);
            pet->set_level(4);
        }
        return enemy;
    }

    std::shared_ptr<BattlePerformer> performer = std::make_shared<BattlePerformer>();
};

TEST_F(DebugArenaBattleTest, OffADebugDeviceTheGuardRefusesBeforeAnythingIsSent)
{
    EXPECT_FALSE(GameServer::CheatsEnabled());
    try {
        GameServer::ThrowExceptionIfCheatsDisabled();
        ADD_FAILURE() << "the guard let a cheat through";
    } catch (const NotSupportedException& e) {
        EXPECT_STREQ(e.what(), "CheatsEnabled=False");
    }
    // Called through the routine, the refusal does not leave the call as a throw; it arrives as
    // the error of the finished task.
    auto outcome = Start(Server().DebugDoArenaBattle(PBattleResult_Win, Enemy(), true));
    ASSERT_TRUE(outcome->completed);
    EXPECT_EQ(MessageOf(outcome->error), "CheatsEnabled=False");
    EXPECT_THAT(performer->requests, IsEmpty());
    // The refusal opens no window either, unlike the server errors tested further down, which the
    // routine reports itself.
    EXPECT_THAT(window->models, IsEmpty());

    // The same guard that refused above must now let the call through, which shows that the flag
    // is read on each check and not remembered from the first.
    DebugConfig::Singleton().SetDebugFromServer(true);
    EXPECT_TRUE(GameServer::CheatsEnabled());
    EXPECT_NO_THROW(GameServer::ThrowExceptionIfCheatsDisabled());
}

TEST_F(DebugArenaBattleTest, BothRequestsShareTheArgumentsAndTheFinishCarriesMadeUpHealths)
{
    DebugConfig::Singleton().SetDebugFromServer(true);
    std::set<int> catHealths;
    std::set<int> enemyHealths;
    // Odd seeds pass false as the toggle and even seeds pass true, so the twelve rounds cover both
    // attackers as well as a spread of random healths.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // A fixed seed per round makes the drawn healths repeatable, so the sets collected over
        // all rounds do not vary between runs.
        Engine::Random::InitState(seed);
        // Both lists grow with each battle; without clearing them the index 0 and 1 lookups and
        // the size checks would see the previous round.
        performer->requests.clear();
        window->models.clear();
        auto outcome = Start(Server().DebugDoArenaBattle(PBattleResult_Lose, Enemy(), seed % 2 == 0));
        ASSERT_TRUE(outcome->completed);
        ASSERT_FALSE(outcome->error) << MessageOf(outcome->error);
        ASSERT_EQ(performer->requests.size(), 2u);
        const auto& start = performer->requests[0].startbattlerequest();
        const auto& finish = performer->requests[1].finishbattlerequest();

        EXPECT_TRUE(Protocol::Equals(start.battleargs(), finish.battleargs()));
        EXPECT_EQ(start.battleargs().battletype(), PBattleType_ArenaPVP);
        EXPECT_EQ(start.battleargs().enemyuserid(), "rival_7");
        // With seed 1 the toggle is false, so the enemy attacks and the field is true; with seed 2
        // it is the reverse.
        EXPECT_EQ(start.battleargs().isenemyuserattacker(), seed % 2 != 0) << "the negation of the toggle";
        EXPECT_EQ(start.battleargs().roomkind(), "");
        EXPECT_THAT(std::vector<std::string>(start.playerteam().begin(), start.playerteam().end()),
                    ElementsAre("un_cat", "un_dog"));
        ASSERT_EQ(start.enemyteam_size(), 3);
        EXPECT_EQ(start.enemyteam(1).kind(), "un_dog");
        EXPECT_EQ(start.enemyteam(1).level(), 4);
        // The start request leaves the enemies' health unset; made-up healths appear only in the
        // finish request.
        EXPECT_FALSE(start.enemyteam(1).has_health());
        EXPECT_EQ(start.myonyracards_size(), 0);

        EXPECT_EQ(finish.battleresult(), PBattleResult_Lose);
        EXPECT_EQ(finish.waveid(), 0);
        EXPECT_FALSE(finish.has_stats());
        EXPECT_EQ(finish.myonyracards_size(), 0);
        ASSERT_EQ(finish.playerpethp_size(), 2);
        for (const auto& pet : finish.playerpethp()) {
            const int max = User().GetPet(pet.petkind())->MaxHealth();
            EXPECT_EQ(pet.petlevel(), User().GetPet(pet.petkind())->Level());
            // A player's pet ends with half its maximum, by integer division, or with 0. The cat's
            // half is 50, which gives the set checked after the loop.
            EXPECT_TRUE(pet.pethealth() == max / 2 || pet.pethealth() == 0) << pet.pethealth();
        }
        catHealths.insert(finish.playerpethp(0).pethealth());
        ASSERT_EQ(finish.enemypethp_size(), 3);
        for (const auto& enemy : finish.enemypethp()) {
            // Enemy healths are drawn from 0 to 2 with both ends included; the set after the loop
            // checks that all three values turn up.
            EXPECT_GE(enemy.pethealth(), 0);
            EXPECT_LE(enemy.pethealth(), 2);
            EXPECT_EQ(enemy.petlevel(), 4);
            enemyHealths.insert(enemy.pethealth());
        }

        ASSERT_EQ(window->models.size(), 1u);
        EXPECT_EQ(window->Last().Title, "DebugDoArenaBattle end");
        EXPECT_FALSE(window->Last().IsError);
        EXPECT_FALSE(window->Last().YesCallback);
        // The window prints the toggle and its negation as "True" and "False", so the expected
        // text is built from the seed's parity.
        const std::string toggle = seed % 2 == 0 ? "True" : "False";
        const std::string enemyAttacks = seed % 2 == 0 ? "False" : "True";
        // The first finish moves the points from 10 to 25; later rounds start from there.
        const std::string points = seed == 1 ? "10 -> 25" : "25 -> 25";
        EXPECT_EQ(window->Last().Message, "Lose \n isMyUserAttacker=" + toggle + " \n IsEnemyUserAttacker=" +
                                              enemyAttacks + " \n enemyUser.Id='rival_7' \n User Points " + points +
                                              " \n User Attacks: 1 \n User Defenses: 0");
    }
    // A single round cannot show that a draw varies, so the values are gathered over all seeds and
    // compared as sets, which also excludes any other value.
    EXPECT_EQ(catHealths, (std::set<int>{0, 50})) << "both outcomes of the draw occur";
    EXPECT_EQ(enemyHealths, (std::set<int>{0, 1, 2}));
}

TEST_F(DebugArenaBattleTest, TheRoutineLogsItsBeginningAndEndAndTheAnswersAreApplied)
{
    DebugConfig::Singleton().SetDebugFromServer(true);
    auto outcome = Start(Server().DebugDoArenaBattle(PBattleResult_Win, Enemy(), true));
    ASSERT_TRUE(outcome->completed);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Log, "DebugDoArenaBattle end, battleResult=Win"));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Log,
                              "DebugDoArenaBattle begin, battleResult=Win, isMyUserAttacker=True, "
                              "\n enemyUser={\"Id\":\"rival_7\""));
    // The start answer put the user into a battle and the finish answer's empty battle data took
    // him out, so this holds only if both answers were applied in order.
    EXPECT_FALSE(User().IsInBattle());
}

TEST_F(DebugArenaBattleTest, AServerErrorAtEitherRequestEndsTheRoutineWithItsWindow)
{
    DebugConfig::Singleton().SetDebugFromServer(true);
    // Replacing the function affects the next request at once, because the performer calls the
    // member when the request arrives.
    performer->onStart = [] { return PResponseUtils::CreateError("no arena today"); };
    auto outcome = Start(Server().DebugDoArenaBattle(PBattleResult_Win, Enemy(), true));
    ASSERT_TRUE(outcome->completed);
    // The routine catches the server error and reports it in its window, so its own task ends
    // without an error, unlike the refusal by the cheat guard.
    EXPECT_FALSE(outcome->error) << MessageOf(outcome->error);
    EXPECT_EQ(performer->requests.size(), 1u) << "nothing is finished after a failed start";
    ASSERT_EQ(window->models.size(), 2u) << "the server's own window, then the routine's";
    EXPECT_EQ(window->Last().Title, "DebugDoArenaBattle Error");
    EXPECT_THAT(window->Last().Message, StartsWith("Error after start:"));
    EXPECT_THAT(window->Last().Message, HasSubstr("no arena today"));
    EXPECT_TRUE(window->Last().IsError);
    EXPECT_FALSE(window->Last().YesCallback);

    performer->requests.clear();
    window->models.clear();
    // The start must succeed again to reach the finish. A temporary performer supplies the default
    // answer, which captures nothing and so outlives it.
    performer->onStart = BattlePerformer().onStart;
    performer->onFinish = [] { return PResponseUtils::CreateError("result refused"); };
    outcome = Start(Server().DebugDoArenaBattle(PBattleResult_Win, Enemy(), true));
    ASSERT_TRUE(outcome->completed);
    EXPECT_FALSE(outcome->error);
    // Two requests show that the failure now comes from the finish, which the window text tells
    // apart from a failed start.
    EXPECT_EQ(performer->requests.size(), 2u);
    ASSERT_EQ(window->models.size(), 2u);
    EXPECT_EQ(window->Last().Title, "DebugDoArenaBattle Error");
    EXPECT_THAT(window->Last().Message, StartsWith("Error after finish:"));
    EXPECT_THAT(window->Last().Message, HasSubstr("result refused"));
}

} // namespace
} // namespace TestSupport

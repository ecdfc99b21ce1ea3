/*
 * Runs the two arena requests, for division info and for opponents, through HandleLocal and checks
 * the events that come back. The fixture installs small limits and a player without a division;
 * InDivision swaps in a player who has one, and saves that division and the others in
 * LocalServerUser, where the answers find them. A division's user order is its ranking, so most
 * checks are about who stands at which place. Generated divisions and the choice of opponents are
 * random, so those tests repeat over several seeds and check what must hold for each of them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Math/Random.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/LocalServer/LocalAnswers.h"
#include "Game/LocalServer/State/LocalServerUser.h"
#include "Game/Net/Events/Battle/ArenaDivisionInfoChangedProtoEvent.h"
#include "Game/Net/Requests/Arena/GetArenaDivisionInfoRequest.h"
#include "Game/Net/Requests/Arena/GetArenaOpponentsInfoRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"
#include "Game/LocalServer/LocalAnswerTestSupport.h"
#include "Game/LocalServer/Answers/Arena/ArenaAnswers.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using namespace Game;
using ::testing::ElementsAre;

// Only ids are set on the users, and their order is kept, since the index plus one is a user's
// place in the division.
PArenaDivisionInfo Division(const std::string& id, const std::vector<std::string>& users)
{
    PArenaDivisionInfo division;
    division.set_league(1);
    division.set_divisionid(id);
    for (const auto& user : users) division.add_users()->set_id(user);
    return division;
}

PPet PetWithExp(const std::string& kind, int exp)
{
    PPet pet = TestSupport::FixturePetRecord(kind);
    pet.set_experience(exp);
    return pet;
}

class ArenaAnswersTest : public TestSupport::LocalAnswerTest {
protected:
    void SetUp() override
    {
        // The base fixture has to run first, because the lines below copy the designData it
        // provides.
        LocalAnswerTest::SetUp();
        // A fixed seed makes the randomly built divisions the same on each run; tests that loop
        // over seeds set their own.
        Engine::Random::InitState(11);
        PGameDictionary data = designData;
        // Small limits let short cases reach them: with at most 3 opponents, four other divisions
        // are already one too many.
        data.mutable_referencesinfo()->mutable_arenadivisioncapacity()->set_max(4);
        data.mutable_referencesinfo()->set_arenamaxopponents(3);
        // This pet forms the defence of the tutorial opponent, which is expected first when the
        // player is at PStage_StartArena.
        auto* tutorialPet = data.add_arenatutorialbattleitems();
        tutorialPet->set_kind("un_dog");
        tutorialPet->set_level(2);
        InstallDesignData(data);
        InstallPlayer(TestSupport::FixtureUserRecord());
    }

    // The player in division "1" at `position` (one-based) among users u1.., and `others` other divisions.
    void InDivision(int position, int others, PStage stage = PStage_FirstBattle)
    {
        PUser record = TestSupport::FixtureUserRecord();
        record.set_arenadivision("1");
        record.set_stage(stage);
        InstallPlayer(std::move(record));
        std::vector<std::string> names{"u1", "u2", "u3"};
        // Position must be from 1 to 4. Position 2 inserts before index 1 and gives u1, me, u2,
        // u3; position 4 inserts at the end and gives u1, u2, u3, me.
        names.insert(names.begin() + position - 1, "me");
        const PArenaDivisionInfo mine = Division("1", names);
        // Comes after InstallPlayer, because the division is set on the user object installed
        // there.
        user->SetArenaDivisionInfo(std::make_shared<const PArenaDivisionInfo>(mine));
        std::vector<PArenaDivisionInfo> otherDivisions;
        // The first other division gets id "2" and users a0, b0, c0, the next id "3" and a1, b1,
        // c1. The number in a user's id thus tells which division it came from. Each has three
        // users, one fewer than the player's division, so place 4 has no counterpart in them.
        for (int i = 0; i < others; ++i)
            otherDivisions.push_back(Division(
                std::to_string(i + 2), {"a" + std::to_string(i), "b" + std::to_string(i), "c" + std::to_string(i)}));
        LocalServerUser::Init(std::make_shared<LocalServerUser>(0, mine, otherDivisions));
    }

    std::vector<PProtoEventArgs> Events(IRequest& request)
    {
        const auto answer = HandleLocal(*context, request);
        // This check is not fatal: after an error the events are still created, and the caller's
        // own size or name checks stop the test before it indexes into them.
        EXPECT_FALSE(answer->PResponse().has_error()) << answer->PResponse().error().text();
        return answer->CreateProtoEvents(request);
    }
};

// Covers the two ways to new divisions, having none and forcing them, and the saved case between
// them. The defence team comes along only when the divisions are new.
TEST_F(ArenaAnswersTest, APlayerWithoutDivisionGetsNewDivisionsAndItsMostExperiencedPetsAsDefence)
{
    // Most experience first; equal experience keeps the player's order (un_cat before un_dog).
    struct Case {
        int catExp;
        int dogExp;
        std::vector<std::string> team;
    };
    // The cat is added first in each round. With 5 and 9 the dog overtakes it, with 5 and 5 the
    // order of adding decides, and with 9 and 5 the order stays, so an unstable or ascending sort
    // would fail.
    for (const Case& c :
         {Case{5, 9, {"un_dog", "un_cat"}}, Case{5, 5, {"un_cat", "un_dog"}}, Case{9, 5, {"un_cat", "un_dog"}}}) {
        PUser record = TestSupport::FixtureUserRecord();
        *record.add_pets() = PetWithExp("un_cat", c.catExp);
        *record.add_pets() = PetWithExp("un_dog", c.dogExp);
        InstallPlayer(std::move(record));
        GetArenaDivisionInfoRequest request;
        const auto events = Events(request);
        ASSERT_EQ(events.size(), 2u);
        const auto& team = events[1].PProtoEvent.battleteamchangedprotoevent().items();
        ASSERT_EQ(team.size(), 1);
        EXPECT_EQ(team[0].type(), PBattleTeamItemsType_ArenaDefensePets);
        EXPECT_EQ(std::vector<std::string>(team[0].values().begin(), team[0].values().end()), c.team);
    }

    // The second part has no pets and league 0. The answer must still send the team event, with an
    // empty list, and must raise the league to 1.
    PUser record = TestSupport::FixtureUserRecord();
    record.set_arenaleague(0);
    InstallPlayer(std::move(record));
    GetArenaDivisionInfoRequest request;
    const auto events = Events(request);
    ASSERT_THAT(CaseNames(events), ElementsAre("ArenaDivisionInfoChangedProtoEvent", "BattleTeamChangedProtoEvent"));
    const auto& division = events[0].PProtoEvent.arenadivisioninfochangedprotoevent().arenadivisioninfo();
    EXPECT_EQ(division.league(), 1) << "a league below 1 becomes 1";
    const auto* localData =
        dynamic_cast<const ArenaDivisionInfoChangedProtoEvent::LocalData*>(events[0].ProtoEventLocalData.get());
    ASSERT_NE(localData, nullptr);
    // The division travels twice, in the protocol event and in the local data beside it; comparing
    // the serialized bytes shows that the two copies agree in all their fields.
    EXPECT_EQ(localData->MyDivision.SerializeAsString(), division.SerializeAsString());
    EXPECT_FALSE(localData->OtherDivisions.empty());
    EXPECT_EQ(events[1].PProtoEvent.battleteamchangedprotoevent().items(0).values_size(), 0) << "no pets";

    // A player with a division gets the saved ones and no team.
    InDivision(1, 2);
    GetArenaDivisionInfoRequest saved;
    const auto savedEvents = Events(saved);
    ASSERT_THAT(CaseNames(savedEvents), ElementsAre("ArenaDivisionInfoChangedProtoEvent"));
    EXPECT_EQ(savedEvents[0].PProtoEvent.arenadivisioninfochangedprotoevent().arenadivisioninfo().divisionid(), "1");
    // The first argument forces new divisions although the player has one, and the second gives
    // their league, so league 3 comes back instead of the saved 1, and the team event returns too.
    GetArenaDivisionInfoRequest forced(GetArenaDivisionInfoRequest::LocalData(true, 3, std::nullopt));
    const auto forcedEvents = Events(forced);
    ASSERT_EQ(forcedEvents.size(), 2u);
    EXPECT_EQ(forcedEvents[0].PProtoEvent.arenadivisioninfochangedprotoevent().arenadivisioninfo().league(), 3);
}

TEST_F(ArenaAnswersTest, TheDefenceTeamIsCutToTheFiveMostExperiencedPets)
{
    // Seven pets (the cat under other kinds): 7, 7, 6, 5 and 3 make the team, ties in the player's order.
    PGameDictionary data = designData;
    PUser record = TestSupport::FixtureUserRecord();
    // The kinds are p1 to p7 in this order. Sorted by experience that gives p2 and p4 with 7, p7
    // with 6, p5 with 5 and p3 with 3; p6 with 2 and p1 with 1 fall outside the five.
    const std::vector<int> exps{1, 7, 3, 7, 5, 2, 6};
    for (std::size_t i = 0; i < exps.size(); ++i) {
        PPet pet = PetWithExp("un_cat", exps[i]);
        pet.set_kind("p" + std::to_string(i + 1));
        *record.add_pets() = pet;
        // Each new kind needs a class entry of its own, copied from un_cat. The loop reads
        // designData and adds to the separate copy in data, since adding to the list being walked
        // could invalidate its iterators.
        for (const PCharacterData& info : designData.petclassinfoitems()) {
            if (info.kind() != "un_cat") continue;
            PCharacterData copy = info;
            copy.set_kind(pet.kind());
            *data.add_petclassinfoitems() = copy;
        }
    }
    // The design data goes in before the player, whose pets refer to the kinds added above.
    InstallDesignData(data);
    InstallPlayer(std::move(record));
    GetArenaDivisionInfoRequest request;
    const auto events = Events(request);
    ASSERT_EQ(events.size(), 2u);
    const auto& team = events[1].PProtoEvent.battleteamchangedprotoevent().items(0).values();
    EXPECT_THAT(std::vector<std::string>(team.begin(), team.end()), ElementsAre("p2", "p4", "p7", "p5", "p3"));
}

// The number of opponents is the smaller of the limit 3 and the number of other divisions. The
// tutorial opponent takes one of those places instead of adding a fourth.
TEST_F(ArenaAnswersTest, OpponentsComeOneFromEachOtherDivisionNextToThePlayersPlace)
{
    struct Case {
        int position;
        int others;
        PStage stage;
        std::size_t expected;
    };
    // Four other divisions are cut to 3 opponents, two give 2 and one gives 1. At
    // PStage_StartArena the 3 are the tutorial opponent and two from divisions. Position 4 lies
    // beyond the three-user divisions and reaches the fallback.
    for (const Case& c : {Case{2, 4, PStage_FirstBattle, 3}, Case{1, 2, PStage_FirstBattle, 2},
                          Case{2, 4, PStage_StartArena, 3}, Case{4, 1, PStage_FirstBattle, 1}}) {
        // The choice among neighbouring places is random, so one seed could pass by luck.
        for (std::uint32_t seed = 1; seed <= 10; ++seed) {
            Engine::Random::InitState(seed);
            InDivision(c.position, c.others, c.stage);
            GetArenaOpponentsInfoRequest request(false);
            const auto events = Events(request);
            ASSERT_THAT(CaseNames(events), ElementsAre("ArenaOpponentsInfoChangedProtoEvent"));
            const auto& users =
                events[0].PProtoEvent.arenaopponentsinfochangedprotoevent().arenaopponentscontainer().users();
            ASSERT_EQ(users.size(), static_cast<int>(c.expected));
            std::size_t first = 0;
            if (c.stage == PStage_StartArena) {
                EXPECT_EQ(users[0].id(), "arena_tutorial_user_id");
                EXPECT_EQ(users[0].avatar(), "un_bear");
                EXPECT_EQ(users[0].level(), 1);
                ASSERT_EQ(users[0].defensepets_size(), 1);
                EXPECT_EQ(users[0].defensepets(0).kind(), "un_dog");
                // The remaining opponents are counted from here, so that the second entry is
                // matched with the first other division.
                first = 1;
            }
            for (std::size_t i = first; i < c.expected; ++i) {
                const std::string& id = users[static_cast<int>(i)].id();
                // Ties opponent and division together: the first one after any tutorial opponent
                // must be a0, b0 or c0, the next a1, b1 or c1. Two opponents from the same
                // division would fail.
                const std::string index = std::to_string(i - first);
                // Positions p-1, p, p+1 of a three-user division; outside it the first user.
                EXPECT_TRUE(id == "a" + index || id == "b" + index || id == "c" + index) << id;
            }
        }
    }
}

// Both steps happen within one answer: the new divisions are not saved yet when the opponents are
// picked, so the picks are checked against the local data of the first event.
TEST_F(ArenaAnswersTest, WithoutDivisionTheOpponentsAnswerStartsWithTheDivisionAnswerAndUsesItsDivisions)
{
    GetArenaOpponentsInfoRequest request(false);
    const auto events = Events(request);
    ASSERT_THAT(CaseNames(events), ElementsAre("ArenaDivisionInfoChangedProtoEvent", "BattleTeamChangedProtoEvent",
                                               "ArenaOpponentsInfoChangedProtoEvent"));
    const auto* localData =
        dynamic_cast<const ArenaDivisionInfoChangedProtoEvent::LocalData*>(events[0].ProtoEventLocalData.get());
    ASSERT_NE(localData, nullptr);
    const auto& users = events[2].PProtoEvent.arenaopponentsinfochangedprotoevent().arenaopponentscontainer().users();
    EXPECT_EQ(static_cast<std::size_t>(users.size()), std::min<std::size_t>(3, localData->OtherDivisions.size()));
    // The player is last of its own division; each opponent stands next to that place in its division, or is
    // its division's first user when that division is shorter.
    const int myPosition = localData->MyDivision.users_size();
    ASSERT_EQ(localData->MyDivision.users(myPosition - 1).id(), user->Id());
    for (int i = 0; i < users.size(); ++i) {
        const auto& division = localData->OtherDivisions[static_cast<std::size_t>(i)];
        std::vector<std::string> allowed{division.users(0).id()};
        // With the player at place 3 and a division of two users, the places tried are 2, 3 and 4.
        // Only 2 exists, so the allowed ids are the first user, listed beforehand as the fallback,
        // and the second.
        for (int position = myPosition - 1; position <= myPosition + 1; ++position)
            if (position >= 1 && position <= division.users_size())
                allowed.push_back(division.users(position - 1).id());
        EXPECT_THAT(allowed, ::testing::Contains(users[i].id()));
    }
}

// The place matters beyond the list itself: the award lookups take league and place, so a player
// missing from the division, or a place the tables do not cover, would leave no award.
TEST_F(ArenaAnswersTest, ANewDivisionListsThePlayerLastWithItsDefenceTeamSoItHasAPlaceAndAnAward)
{
    // The shipped design data: its award tables must cover every place a generated division can give.
    {
        // The shipped root is needed only while the data is parsed, so the block ends its lifetime
        // before the rounds begin.
        TestSupport::ScopedResourcesRoot shipped{TestSupport::ShippedResources()};
        InstallParsedDesignData();
    }
    const int capacity = designData.referencesinfo().arenadivisioncapacity().max();
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        Engine::Random::InitState(seed);
        PUser record = TestSupport::FixtureUserRecord();
        record.mutable_userbase()->set_level(4);
        record.set_playeravatar("un_fox");
        *record.add_pets() = PetWithExp("un_bear", 3);
        *record.add_pets() = PetWithExp("un_dog", 8);
        InstallPlayer(std::move(record));
        GetArenaDivisionInfoRequest request;
        const auto events = Events(request);
        ASSERT_EQ(events.size(), 2u);
        const auto& division = events[0].PProtoEvent.arenadivisioninfochangedprotoevent().arenadivisioninfo();
        // With fewer than two users there would be nobody but the player, and the access to the
        // last user below relies on the list not being empty.
        ASSERT_GE(division.users_size(), 2) << "at least one opponent and the player";
        ASSERT_LE(division.users_size(), capacity);
        const PArenaUser& me = division.users(division.users_size() - 1);
        EXPECT_EQ(me.id(), "me");
        EXPECT_EQ(me.nickname(), "Nick");
        EXPECT_EQ(me.avatar(), "un_fox");
        EXPECT_EQ(me.level(), 4);
        EXPECT_EQ(me.points(), 0);
        ASSERT_EQ(me.defensepets_size(), 2) << "the defence team the same answer sets";
        // The dog is added second but has 8 experience against the bear's 3, so it leads here too:
        // the division entry follows the sorted team, not the order of adding.
        EXPECT_EQ(me.defensepets(0).kind(), "un_dog");
        EXPECT_EQ(me.defensepets(1).kind(), "un_bear");
        // The bound i + 1 leaves out the last entry, which is the player, so this checks that the
        // player is not listed a second time.
        for (int i = 0; i + 1 < division.users_size(); ++i) EXPECT_NE(division.users(i).id(), "me");

        const auto* localData =
            dynamic_cast<const ArenaDivisionInfoChangedProtoEvent::LocalData*>(events[0].ProtoEventLocalData.get());
        ASSERT_NE(localData, nullptr);
        for (const auto& other : localData->OtherDivisions)
            for (const auto& entry : other.users()) EXPECT_NE(entry.id(), "me") << "only in its own division";

        // Opened after the answer, so that only errors from the position and award lookups below
        // are counted.
        TestSupport::LogCapture log;
        user->SetArenaDivisionInfo(std::make_shared<const PArenaDivisionInfo>(division));
        // The one-based place is worked out from the division just set, so for the last entry it
        // is the number of users.
        EXPECT_EQ(user->ArenaPosition(), division.users_size());
        EXPECT_EQ(user->ArenaPoints(), 0);
        const auto& dictionary = *GameDictionaryHolder::GameDictionary();
        EXPECT_NE(dictionary.GetArenaDailyAwardInfo(division.league(), user->ArenaPosition()), nullptr);
        EXPECT_NE(dictionary.GetArenaCompetitionAwardInfo(division.league(), user->ArenaPosition()), nullptr);
        EXPECT_THAT(log.Messages(Engine::LogType::Error), ::testing::IsEmpty()) << "seed " << seed;
    }
}

TEST_F(ArenaAnswersTest, ASavedDivisionWithoutThePlayerTakesThePlayerInAtTheEnd)
{
    // A division saved before the player was listed in it: the answer adds the player once, with its defence
    // team, and hands the mended division to the local server as well.
    PUser record = TestSupport::FixtureUserRecord();
    *record.add_pets() = PetWithExp("un_cat", 3);
    // The record says that the player belongs to division "1", while the saved division "1" lists
    // only u1 and u2.
    record.set_arenadivision("1");
    record.add_arenadefensepets("un_cat");
    InstallPlayer(std::move(record));
    LocalServerUser::Init(std::make_shared<LocalServerUser>(0, Division("1", {"u1", "u2"}),
                                                            std::vector<PArenaDivisionInfo>{Division("2", {"a"})}));
    GetArenaDivisionInfoRequest request;
    const auto events = Events(request);
    ASSERT_THAT(CaseNames(events), ElementsAre("ArenaDivisionInfoChangedProtoEvent"));
    const auto& division = events[0].PProtoEvent.arenadivisioninfochangedprotoevent().arenadivisioninfo();
    ASSERT_EQ(division.users_size(), 3);
    EXPECT_EQ(division.users(0).id(), "u1");
    EXPECT_EQ(division.users(2).id(), "me");
    // The added entry takes its pets from the player's stored defence team, which holds un_cat.
    ASSERT_EQ(division.users(2).defensepets_size(), 1);
    EXPECT_EQ(division.users(2).defensepets(0).kind(), "un_cat");
    const auto* localData =
        dynamic_cast<const ArenaDivisionInfoChangedProtoEvent::LocalData*>(events[0].ProtoEventLocalData.get());
    ASSERT_NE(localData, nullptr);
    // Were only the protocol event mended, the local data would still carry a division without the
    // player.
    EXPECT_EQ(localData->MyDivision.SerializeAsString(), division.SerializeAsString());

    // A saved division that lists the player is handed on as it is.
    InDivision(2, 1);
    GetArenaDivisionInfoRequest again;
    const auto savedEvents = Events(again);
    const auto& saved = savedEvents[0].PProtoEvent.arenadivisioninfochangedprotoevent().arenadivisioninfo();
    // Still four users, u1, me, u2 and u3: a player who is already listed is neither added again
    // nor moved to the end.
    ASSERT_EQ(saved.users_size(), 4);
    EXPECT_EQ(saved.users(1).id(), "me");
}

TEST_F(ArenaAnswersTest, ARefreshCostsThePriceOrIsRefusedAsAWhole)
{
    // The refresh costs 2 crystals; the player has 5.
    struct Case {
        int crystals;
        std::string error;
    };
    // With 2 crystals the price leaves 0, which is allowed; with 1 the new count would be 1 - 2 =
    // -1, and that number appears in the error text.
    for (const Case& c : {Case{2, ""}, Case{1, "not enough resources, refreshPrice=[PResource: Kind=rs_crystal, "
                                               "Count=2], kind='rs_crystal', newCount=-1"}}) {
        // Used here for the divisions it saves in LocalServerUser. The player it installs is
        // replaced below by one with the crystals of the case.
        InDivision(1, 1);
        PUser record = user->ProtoData();
        for (auto& resource : *record.mutable_resources())
            if (resource.kind() == "rs_crystal") resource.set_count(c.crystals);
        InstallPlayer(std::move(record));
        // The new player object has no division info from InDivision, so it is set again after
        // InstallPlayer.
        user->SetArenaDivisionInfo(std::make_shared<const PArenaDivisionInfo>(Division("1", {"me"})));
        GetArenaOpponentsInfoRequest refresh(true);
        const auto answer = HandleLocal(*context, refresh);
        if (!c.error.empty()) {
            EXPECT_EQ(answer->PResponse().error().text(), c.error);
            // A refusal must come without events; otherwise the player would get new opponents
            // without paying.
            EXPECT_EQ(answer->PResponse().protoevents_size(), 0);
            continue;
        }
        const auto events = answer->CreateProtoEvents(refresh);
        ASSERT_THAT(CaseNames(events),
                    ElementsAre("ArenaOpponentsInfoChangedProtoEvent", "UserResourceChangedProtoEvent"));
        EXPECT_EQ(events[1].PProtoEvent.userresourcechangedprotoevent().resource().count(), 0);
    }
}

} // namespace

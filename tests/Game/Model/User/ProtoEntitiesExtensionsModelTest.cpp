/*
 * Checks the converters that turn game objects, design rows and plain arguments into protobuf
 * records. Each test builds its input, calls a function of the PE namespace and compares the
 * outcome, either field by field or as a whole with SameAfterBytes. The patrol test takes the
 * longest path: a PatrolInfo, the dictionary and a user's pets and skills go in, and one PPatrol
 * comes out. Time comes from the fixture clock, which a test moves by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "Game/Model/Booster/Booster.h"
#include "Game/Model/Booster/ProtoEntitiesExtensions.Booster.h"
#include "Game/Model/CardEntities/ProtoEntitiesExtensions.CardEntities.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/ProtoEntitiesExtensions.Patrols.h"
#include "Game/Model/User/ProtoEntitiesExtensions.User.h"
#include "Game/GameData/ProtoEntitiesExtensions.Data.h"
#include "Game/Utils/Exceptions.h"
#include "Support/ProtoRoundTrip.h"

namespace PE = Game::ProtoEntitiesExtensions;
using TestSupport::SameAfterBytes;

namespace {

class ProtoEntitiesExtensionsModelTest : public TestSupport::ModelTest {};

PArenaUser ArenaUser(const std::string& id)
{
    PArenaUser user;
    user.set_id(id);
    return user;
}

} // namespace

TEST_F(ProtoEntitiesExtensionsModelTest, RegeneratingValuesAndSpecialCardsStartNow)
{
    // The expected change time 1005 is the fixture clock after this step of 5, so a converter that
    // stored zero or the starting time would fail.
    Advance(5);
    PRegenerableValue energy;
    energy.set_value(0);
    energy.set_valuechangedtime(1005);
    energy.set_valuemode(PRegenerableValueMode_Regen);
    PBaseCard card;
    card.set_type(PBaseCardType_OnyraCard);
    card.set_kind("oc_x");
    card.set_level(1);
    card.set_cards(0);
    *card.mutable_energy() = energy;
    // With only a kind given, the card gets level 1, no extra cards and energy 0 that regenerates
    // from the current time.
    EXPECT_TRUE(SameAfterBytes(PE::OnyraCard("oc_x"), card));
    EXPECT_FALSE(PE::OnyraCard("oc_x").has_slotid()) << "a special card has no slot";

    energy.set_value(30);
    EXPECT_TRUE(SameAfterBytes(PE::PRegenerableValue_Regen(30), energy));
    const PBaseCard levelled = PE::OnyraCard("oc_x", 3, 7, 30);
    EXPECT_EQ(levelled.level(), 3);
    EXPECT_EQ(levelled.cards(), 7);
    EXPECT_TRUE(SameAfterBytes(levelled.energy(), energy));
}

// Positions count from 1 and 0 means not found. In a, me, c, me the first match is at index 1, so
// the answer is 2.
TEST_F(ProtoEntitiesExtensionsModelTest, PlaceInDivisionIsTheFirstEntryOfThePlayersId)
{
    const auto user = MakeUser(); // id "me"
    PArenaDivisionInfo division;
    for (const char* id : {"a", "me", "c", "me"}) *division.add_users() = ArenaUser(id);
    EXPECT_EQ(PE::GetPositionInDivision(division, *user), 2);
    // Drops the first "me" and leaves a, c, me, so the later duplicate now decides and the
    // position becomes 3.
    division.mutable_users()->DeleteSubrange(1, 1);
    EXPECT_EQ(PE::GetPositionInDivision(division, *user), 3);
    EXPECT_EQ(PE::GetPositionInDivision(PArenaDivisionInfo(), *user), 0);
    PE::Assert_CheckBottleFields(*user);
}

TEST_F(ProtoEntitiesExtensionsModelTest, BoardChestsAreTheBoostersOfTheBoardChestView)
{
    EXPECT_TRUE(PE::IsBoardChest(Game::Booster(TestSupport::FixtureBoosterRecord("cb_chest", 3))));
    EXPECT_FALSE(PE::IsBoardChest(Game::Booster(TestSupport::FixtureBoosterRecord("cb_basic", 3))));
}

TEST_F(ProtoEntitiesExtensionsModelTest, PatrolTeamStartsHealthyAndCharged)
{
    PUser record = TestSupport::FixtureUserRecord();
    PPet cat = TestSupport::FixturePetRecord("un_cat");
    // Puts the pet below its maximum, or the healed value further down could not be told from the
    // stored one.
    cat.mutable_health()->set_value(10);
    *record.add_pets() = cat;
    *record.add_skills() = TestSupport::FixtureSkillRecord("oc_fire", 1, 0, 5);
    const auto user = MakeUser(std::move(record));

    Game::PatrolInfo info;
    info.kind = "patrol_1";
    info.mapKind = "city1_patrol";
    info.patrolPrize = "cb_basic";
    Game::PatrolRoom start;
    start.kind = "room_0";
    Game::PatrolRoom fight;
    fight.kind = "room_1";
    fight.typePatrolRoom = Game::TypePatrolRoom::PatrolEasyBossBattle;
    fight.enemyTeam = std::vector<Game::PatrolEnemy>{{"en_wolf", 2}, {"en_wolf", 1}};
    fight.supply = {{Game::PatrolSupply::PatrolSupplyKind::energy, 15}};
    fight.prize = "rs_gold 10";
    fight.visited = true;
    info.rooms = {start, fight};

    const Game::GameDictionary& dictionary = *Game::GameDictionaryHolder::GameDictionary();
    const PPatrol patrol = PE::PPatrol(dictionary, info, user->Pets(), user->Skills(), 4321.5);
    EXPECT_EQ(patrol.kind(), "patrol_1");
    EXPECT_EQ(patrol.mapkind(), "city1_patrol");
    EXPECT_EQ(patrol.prize(), "cb_basic");
    EXPECT_EQ(patrol.finihedtime(), 4321.5);
    ASSERT_EQ(patrol.rooms_size(), 2);
    // Rooms are compared with the single-room converter, and the field checks after that guard
    // against both being wrong in the same way.
    EXPECT_TRUE(SameAfterBytes(patrol.rooms(0), PE::PPatrolRoom(start, dictionary)));
    EXPECT_TRUE(SameAfterBytes(patrol.rooms(1), PE::PPatrolRoom(fight, dictionary)));
    EXPECT_EQ(patrol.rooms(1).typeroom(), PPatrolRoomType_EasyBossBattle);
    ASSERT_EQ(patrol.rooms(1).enemies_size(), 2);
    EXPECT_EQ(patrol.rooms(1).enemies(0).health(), dictionary.GetMonsterInfo("en_wolf", 2).health());
    // The team as the player has it, but whole: a wounded pet at its maximum, a drained card full.
    ASSERT_EQ(patrol.pets_size(), 1);
    EXPECT_EQ(patrol.pets(0).kind(), "un_cat");
    EXPECT_EQ(patrol.pets(0).health(), user->Pets()[0]->MaxHealth());
    // The user's own pet stays wounded: only the patrol record is healed.
    EXPECT_LT(user->Pets()[0]->ExtrapolatedHealth(), patrol.pets(0).health());
    ASSERT_EQ(patrol.spells_size(), 1);
    EXPECT_EQ(patrol.spells(0).kind(), "oc_fire");
    // The fixture card was built with energy 5, so 60 is the full charge and not a copy.
    EXPECT_EQ(patrol.spells(0).energy(), 60);

    // No team: empty lists, rooms all the same.
    const PPatrol alone = PE::PPatrol(dictionary, info, {}, {}, 0);
    EXPECT_EQ(alone.pets_size(), 0);
    EXPECT_EQ(alone.spells_size(), 0);
    EXPECT_EQ(alone.rooms_size(), 2);

    EXPECT_THROW(PE::PPatrol(dictionary, info, {nullptr}, {}, 0), Game::ArgumentNullException);
    EXPECT_THROW(PE::PPatrol(dictionary, info, {}, {nullptr}, 0), Game::ArgumentNullException);
    // Only this room has an enemyTeam, so the optional may be dereferenced here. The kind is
    // known, yet level 9 has no row, and that alone makes the conversion throw.
    info.rooms[1].enemyTeam->push_back({"en_wolf", 9});
    EXPECT_THROW(PE::PPatrol(dictionary, info, user->Pets(), user->Skills(), 0), Game::KeyNotFoundException)
        << "an enemy no monster row describes";
}

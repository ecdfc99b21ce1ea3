/*
 * Exercises how a User keeps its pets, skills and teams in step with the protobuf record beneath
 * them. Every test starts from a user with one pet, un_cat, and one skill, oc_fire. The fixture
 * collects what PetsChanged and SkillsChanged raise, so a test can check the live object, the
 * record and the event for the same call. Requests that cannot be met come in two sorts: some are
 * logged as errors, others throw.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"

using Game::Pet;
using Game::Skill;
using Game::SomeActionType;
using TestSupport::LogCapture;

namespace {

class UserCollectionsTest : public TestSupport::ModelTest {
protected:
    // Both records go in before MakeUser, and the subscriptions come last, so the event lists
    // start empty even if building the user raises something.
    void SetUp() override
    {
        ModelTest::SetUp();
        PUser record = TestSupport::FixtureUserRecord();
        *record.add_pets() = TestSupport::FixturePetRecord("un_cat");
        *record.add_skills() = TestSupport::FixtureSkillRecord("oc_fire", 1, 0, 60);
        user = MakeUser(record);
        pets = user->Events().PetsChanged().Subscribe([this](const Game::SomeEventArgs& e) { petEvents.push_back(e); });
        skills = user->Events().SkillsChanged().Subscribe(
            [this](const Game::SomeEventArgs& e) { skillEvents.push_back(e); });
    }

    std::shared_ptr<Pet> NewPet(const std::string& kind) { return Game::PetUtils::Create(Now(), kind, false); }

    std::shared_ptr<Game::User> user;
    std::vector<Game::SomeEventArgs> petEvents;
    std::vector<Game::SomeEventArgs> skillEvents;
    // Declared after the two vectors and therefore destroyed before them, since the callbacks push
    // into those vectors.
    Engine::Subscription pets;
    Engine::Subscription skills;
};

} // namespace

TEST_F(UserCollectionsTest, AddedPetIsKeptAndEveryOtherObjectIsFreshOverTheSameRecord)
{
    // Holding the old object keeps its address in use, so a rebuilt pet cannot compare equal to it
    // by chance.
    const auto oldCat = user->Pets()[0];
    // Only the Pet wrapper is rebuilt by an addition; the record's address has to survive it.
    const PPet* catRecord = &oldCat->ProtoData();
    auto dog = NewPet("un_dog");
    user->AddPet(dog);
    ASSERT_EQ(user->Pets().size(), 2u);
    EXPECT_EQ(user->Pets()[1], dog);
    EXPECT_TRUE(dog->IsNew());
    EXPECT_TRUE(user->ProtoData().pets(1).isnew());
    EXPECT_EQ(&dog->ProtoData(), &user->ProtoData().pets(1)) << "the record itself joins the list";
    EXPECT_NE(user->Pets()[0], oldCat);
    EXPECT_EQ(&user->Pets()[0]->ProtoData(), catRecord);
    EXPECT_EQ(petEvents, (std::vector<Game::SomeEventArgs>{{"un_dog", SomeActionType::Add}}));
    EXPECT_TRUE(user->HasPetsNew());
}

// A duplicate kind is logged and dropped without an event, while a null argument throws.
TEST_F(UserCollectionsTest, AddingAnOwnedKindIsRefusedQuietly)
{
    LogCapture log;
    const auto before = user->Pets()[0];
    user->AddPet(NewPet("un_cat"));
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "Cannot AddPet, stop, because user already has pet with kind:un_cat"));
    EXPECT_EQ(user->Pets().size(), 1u);
    EXPECT_EQ(user->Pets()[0], before);
    EXPECT_TRUE(petEvents.empty());
    user->AddSkill(std::make_shared<Skill>(TestSupport::FixtureSkillRecord("oc_fire", 1, 0, 0)));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "Cannot AddSkill, stop, because user already has skill with kind:oc_fire"));
    EXPECT_THROW(user->AddPet(nullptr), Game::ArgumentNullException);
    EXPECT_THROW(user->AddSkill(nullptr), Game::ArgumentNullException);
}

TEST_F(UserCollectionsTest, ReplacedPetKeepsItsPlaceAndTheOldObjectIsDisposed)
{
    user->AddPet(NewPet("un_dog"));
    const auto oldCat = user->Pets()[0];
    auto newCat = NewPet("un_cat");
    // Marks the new record, so that finding 42 at index 0 proves the record was swapped along with
    // the object.
    newCat->ProtoData().set_strength(42);
    user->ReplacePet(newCat);
    EXPECT_EQ(user->Pets()[0], newCat);
    EXPECT_EQ(user->ProtoData().pets(0).strength(), 42);
    EXPECT_EQ(user->ProtoData().pets(1).kind(), "un_dog");
    EXPECT_TRUE(oldCat->IsDisposed());
    EXPECT_EQ(petEvents.back(), (Game::SomeEventArgs{"un_cat", SomeActionType::Replace}));

    LogCapture log;
    // Replacing a pet with itself has to stop before the dispose step, or the list would be left
    // holding a disposed object.
    user->ReplacePet(newCat);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "oldPet == pet, un_cat"));
    EXPECT_FALSE(newCat->IsDisposed());
    EXPECT_EQ(user->Pets()[0], newCat);
    EXPECT_EQ(petEvents.back().ActionType, SomeActionType::Replace);
    EXPECT_EQ(user->ProtoData().pets_size(), 2);

    PPet ghost = TestSupport::FixturePetRecord("un_cat");
    auto stranger = std::make_shared<Pet>(ghost);
    // Once the cat is gone there is no place for a replacement to take, and ReplacePet throws
    // where RemovePet would only log.
    user->RemovePet("un_cat");
    try {
        user->ReplacePet(stranger);
        FAIL();
    } catch (const Game::KeyNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("Cannot find pet un_cat"), std::string::npos);
    }
}

TEST_F(UserCollectionsTest, RemovedPetLeavesEveryTeam)
{
    user->AddPet(NewPet("un_dog"));
    user->SetBattlePets({"un_cat", "un_dog"});
    // The patrol and attack teams hold the cat alone, so its removal empties both; of the two,
    // only the patrol team then falls back.
    user->SetPatrolPets({"un_cat"});
    user->SetArenaAttackPets({"un_cat"});
    user->SetArenaDefensePets({"un_dog", "un_cat"});
    user->RemovePet("un_cat");
    EXPECT_EQ(user->Pets().size(), 1u);
    EXPECT_EQ(user->ProtoData().pets_size(), 1);
    EXPECT_EQ(user->BattlePets().size(), 1);
    EXPECT_TRUE(user->ProtoData().patrolpets().empty());
    EXPECT_EQ(user->PatrolPets().Get(0), "un_dog") << "the empty patrol team falls back to the battle team";
    EXPECT_TRUE(user->ArenaAttackPets().empty());
    EXPECT_EQ(user->ArenaDefensePets().size(), 1);
    EXPECT_EQ(petEvents.back(), (Game::SomeEventArgs{"un_cat", SomeActionType::Remove}));

    LogCapture log;
    user->RemovePet("un_cat");
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "Cannot RemovePet, stop, because user has no pet with kind:un_cat"));
}

TEST_F(UserCollectionsTest, LookupsByIndexNumberAndAtRandom)
{
    user->AddPet(NewPet("un_dog"));
    EXPECT_EQ(user->GetPetByNumber(1, false)->Kind(), "un_cat");
    // Numbers count from 1, so number 0 becomes index -1. The flag decides between a null result
    // and an exception.
    EXPECT_EQ(user->GetPetByNumber(0, true), nullptr);
    try {
        user->GetPetByNumber(0, false);
        FAIL();
    } catch (const Game::ArgumentException& e) {
        EXPECT_EQ(std::string(e.what()), "null pet, index:-1, pets:2");
    }
    EXPECT_THROW(Game::User::GetPet("un_cat", nullptr), Game::ArgumentNullException);
    // The stub hands out 1 and then 0, and the list runs dry after two draws, so GetRandomPet may
    // ask only once each time. The upper bound is the pet count, 2, and has to be exclusive: index
    // 2 would be past the end.
    std::vector<int> draws{1, 0};
    user->SetRandomRange([&](int min, int max) {
        EXPECT_EQ(min, 0);
        EXPECT_EQ(max, 2);
        const int draw = draws.front();
        draws.erase(draws.begin());
        return draw;
    });
    EXPECT_EQ(user->GetRandomPet()->Kind(), "un_dog");
    EXPECT_EQ(user->GetRandomPet()->Kind(), "un_cat");
}

// A pet's cards are reached through the pet kind, with an ability in slot 2 and a passive in slot
// 4 here, while an OnyraCard comes from the user's skills and its pet kind is not looked at.
TEST_F(UserCollectionsTest, CardsAddressedByUpgradeRequests)
{
    const auto cat = user->GetPet("un_cat");
    EXPECT_EQ(user->GetCard(PBaseCardType_Star, "", "un_cat"), cat->StarsSlot());
    EXPECT_EQ(user->GetCard(PBaseCardType_Ability, "ab_fireball", "un_cat"), cat->GetSlot(2));
    EXPECT_EQ(user->GetCard(PBaseCardType_Passive, "pas_thick", "un_cat"), cat->GetSlot(4));
    EXPECT_EQ(user->GetCard(PBaseCardType_OnyraCard, "oc_fire", "ignored"), user->GetSkill("oc_fire"));
    try {
        // An unsupported type is an argument error; a supported type whose pet is not owned is a
        // missing key.
        user->GetCard(PBaseCardType_Unset, "k", "p");
        FAIL();
    } catch (const Game::ArgumentException& e) {
        EXPECT_EQ(std::string(e.what()), "Unexpected type=Unset, kind='k', petKind='p'");
    }
    try {
        user->GetCard(PBaseCardType_Star, "", "un_dog");
        FAIL();
    } catch (const Game::KeyNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), "null res, type=Star, kind='', petKind='un_dog'");
    }
}

TEST_F(UserCollectionsTest, SkillsReplacedWithoutDisposeAndLockedSkills)
{
    const auto oldFire = user->Skills()[0];
    auto newFire = std::make_shared<Skill>(TestSupport::FixtureSkillRecord("oc_fire", 2, 1, 0));
    user->ReplaceSkill(newFire);
    EXPECT_EQ(user->Skills()[0], newFire);
    EXPECT_EQ(user->ProtoData().skills(0).level(), 2);
    EXPECT_EQ(skillEvents.back(), (Game::SomeEventArgs{"oc_fire", SomeActionType::Replace}));
    EXPECT_THROW(user->ReplaceSkill(std::make_shared<Skill>(TestSupport::FixtureSkillRecord("oc_ice", 1, 0, 0))),
                 Game::KeyNotFoundException);

    // Locked skills are those of the dictionary minus those owned: it holds two, as the call with
    // an empty list further down shows, and oc_fire is owned, which leaves oc_ice.
    const auto locked = user->GetLockedSkillInfoItems();
    ASSERT_EQ(locked.size(), 1u);
    EXPECT_EQ(locked[0].Kind, "oc_ice");
    EXPECT_EQ(locked[0].Rarity, Simple);
    user->AddSkill(std::make_shared<Skill>(TestSupport::FixtureSkillRecord("oc_ice", 1, 0, 0)));
    EXPECT_TRUE(user->GetLockedSkillInfoItems().empty());
    EXPECT_EQ(skillEvents.back(), (Game::SomeEventArgs{"oc_ice", SomeActionType::Add}));
    EXPECT_EQ(Game::User::GetLockedSkillInfoItems(*Game::GameDictionaryHolder::GameDictionary(), {}).size(), 2u);

    LogCapture log;
    EXPECT_EQ(user->GetSkillBattleData("oc_none"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "can't find skill [oc_none]"));
    // The stored card has energy 0; the optional second argument takes its place.
    EXPECT_EQ(user->GetSkillBattleData("oc_ice", 5)->Energy(), 5);
}

TEST_F(UserCollectionsTest, CardCountChangesRaiseTheOwnersStreams)
{
    // The event carries the kind of the slot's card, ab_fireball, and not that of the pet.
    user->GetPet("un_cat")->GetSlot(2)->SetCards(3);
    EXPECT_EQ(petEvents, (std::vector<Game::SomeEventArgs>{{"ab_fireball", SomeActionType::ChangeCards}}));
    user->GetSkill("oc_fire")->SetCards(4);
    EXPECT_EQ(skillEvents, (std::vector<Game::SomeEventArgs>{{"oc_fire", SomeActionType::ChangeCards}}));
    EXPECT_EQ(user->ProtoData().skills(0).cards(), 4);
}

TEST_F(UserCollectionsTest, NotificationsAndCombinedUpgradeResult)
{
    EXPECT_FALSE(user->HasCardsCollectionNotifications());
    EXPECT_EQ(user->CalcUpgradeResultForCollectionItems().Type(),
              Game::BaseCard::UpgradeResultType::Err_NotEnoughCards);
    user->GetSkill("oc_fire")->SetCardsField(5); // level 1 -> 2 costs 5 cards and 50 gold
    EXPECT_TRUE(user->HasSkillsCollectionNotifications());
    EXPECT_TRUE(user->HasCardsCollectionNotifications());
    EXPECT_EQ(user->CalcUpgradeResultForCollectionItems().Type(), Game::BaseCard::UpgradeResultType::Success);
    user->GetPet("un_cat")->GetSlot(2)->SetCardsField(1);
    EXPECT_TRUE(user->HasPetsCollectionNotifications());
}

TEST_F(UserCollectionsTest, TeamsStoreWhatTheyAreGivenAndFallBackForPatrols)
{
    std::vector<std::string> heard;
    auto battle = user->Events().BattlePetsChanged().Subscribe([&](const Engine::Unit&) { heard.push_back("battle"); });
    auto patrol = user->Events().PatrolPetsChanged().Subscribe([&](const Engine::Unit&) { heard.push_back("patrol"); });
    LogCapture log;
    // An unknown kind is logged but still stored, so GetTeam keeps its place with a null entry
    // that callers must expect.
    user->SetBattlePets({"un_cat", "un_ghost"});
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Not found 'un_ghost' in user pets"));
    EXPECT_EQ(user->BattlePets().size(), 2);
    const auto team = user->GetTeam(false);
    ASSERT_EQ(team.size(), 2u);
    EXPECT_EQ(team[0], user->GetPet("un_cat"));
    EXPECT_EQ(team[1], nullptr);
    EXPECT_EQ(user->GetTeam(true).size(), 2u) << "no patrol team: the battle team";
    user->SetPatrolPets({"un_cat"});
    EXPECT_EQ(user->GetTeam(true).size(), 1u);
    // An empty patrol team is a valid setting: it is announced like the others and brings the
    // battle team back.
    user->SetPatrolPets({});
    EXPECT_EQ(user->GetTeam(true).size(), 2u);
    user->SetArenaDefensePets({"un_cat"});
    EXPECT_EQ(heard, (std::vector<std::string>{"battle", "patrol", "patrol"})) << "arena teams raise nothing";

    // The record's own list can be handed back: the setter works on its copy.
    const auto& own = user->BattlePets();
    user->SetBattlePets({own.begin(), own.end()});
    EXPECT_EQ(user->BattlePets().size(), 2);
    EXPECT_EQ(user->BattlePets().Get(1), "un_ghost");
    user->SetBattleSkills({"oc_none"});
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Not found 'oc_none' in user skills"));

    EXPECT_EQ(user->GetArenaPets(PArenaTeamType_Defense).size(), 1u);
    // Unlike the patrol team, an unset attack team stays empty and borrows nothing.
    EXPECT_TRUE(user->GetArenaPets(PArenaTeamType_Attack).empty());
    try {
        user->GetArenaPets(PArenaTeamType_Unset);
        FAIL();
    } catch (const Game::ArgumentException& e) {
        EXPECT_EQ(std::string(e.what()), "Unexpected teamType=Unset");
    }
}

TEST_F(UserCollectionsTest, ReadyCardsHaveEnergyForOneCharge)
{
    user->AddSkill(std::make_shared<Skill>(TestSupport::FixtureSkillRecord("oc_ice", 1, 0, 24)));
    // Exactly the cost of one charge, to pin the comparison as "at least" and not "more than".
    PBaseCard exact = TestSupport::FixtureSkillRecord("oc_fire", 1, 0, 20);
    user->ReplaceSkill(std::make_shared<Skill>(exact));
    user->SetBattleSkills({"oc_fire", "oc_ice"});
    EXPECT_EQ(user->GetReadyToBattleSkills(false), std::vector<std::string>{"oc_fire"})
        << "20 of 20 is ready, 24 of 25 not";

    // A deck card the player lacks is left out with an error line.
    user->ProtoData().add_battleskills("oc_none");
    // Starts after the deck was changed directly in the record, so the error heard comes from the
    // readiness check.
    LogCapture log;
    EXPECT_EQ(user->GetReadyToBattleSkills(false), std::vector<std::string>{"oc_fire"});
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "oc_none"));

    // In a patrol the patrol's record of the card counts, else a full card.
    PPatrol patrol;
    patrol.set_finihedtime(Now() + 100);
    auto* spell = patrol.add_spells();
    spell->set_kind("oc_fire");
    // Both answers flip in the patrol: oc_fire has 20 of its own but 5 here, below the 20 it
    // needs, and oc_ice has 24 of its own but no entry here, so it counts as full.
    spell->set_energy(5);
    user->SetCurrentPatrol(patrol);
    user->SetPatrolSkills({"oc_fire", "oc_ice"});
    EXPECT_EQ(user->GetReadyToBattleSkills(true), std::vector<std::string>{"oc_ice"});
}

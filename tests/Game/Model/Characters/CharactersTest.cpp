/*
 * Checks how pets and monsters take levels, stats and health from their records and design rows,
 * and what happens when that data is missing or out of step. Tests build a character from fixture
 * data, edit its record or its health, move model time with Advance and read the results back.
 * Health is changed by copying the regenerating value, editing the copy and handing it to
 * ChangeHealth, which is also what raises the global pet event. Log output is captured where a
 * warning or an error is the expected outcome.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Model/Characters/Monster.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/GlobalEvents.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"

using Game::Monster;
using Game::Pet;
using TestSupport::LogCapture;

namespace {

class CharactersTest : public TestSupport::ModelTest {
protected:
    // Slot 0 of the record holds the stars, slots 1 to 3 the abilities and slots 4 to 6 the
    // passives. Both lists are indexed without a bounds check, so each must have at least three
    // entries.
    std::shared_ptr<Pet> Cat(std::vector<int> abilityLevels = {1, 0, 0}, std::vector<int> passiveLevels = {0, 0, 0})
    {
        PPet record = TestSupport::FixturePetRecord("un_cat");
        for (int i = 0; i < 3; ++i) {
            record.mutable_slots(1 + i)->set_level(abilityLevels[static_cast<std::size_t>(i)]);
            record.mutable_slots(4 + i)->set_level(passiveLevels[static_cast<std::size_t>(i)]);
        }
        return std::make_shared<Pet>(std::move(record));
    }

    // Works for abilities and passives alike, since it needs only a range of pointers whose
    // targets have Level().
    static std::vector<int> Levels(const auto& items)
    {
        std::vector<int> levels;
        for (const auto& item : items) levels.push_back(item->Level());
        return levels;
    }
};

} // namespace

TEST_F(CharactersTest, PetStatsComeFromItsRecordAndLevelsFromItsSlots)
{
    auto cat = Cat({1, 0, 0}, {2, 1, 0});
    // Strength is changed after the pet is built, so a value copied at construction would fail the
    // next check.
    cat->ProtoData().set_strength(99);
    EXPECT_EQ(cat->Strength(), 99) << "pet stats live in the pet record";
    EXPECT_EQ(cat->Race(), "");
    EXPECT_EQ(cat->Kind(), "un_cat");
    EXPECT_TRUE(cat->IsMelee());
    EXPECT_EQ(Levels(cat->Abilities()), (std::vector<int>{1, 0, 0}));
    // Four passives and three passive slots: the fourth is at level 1.
    EXPECT_EQ(Levels(cat->Passives()), (std::vector<int>{2, 1, 0, 1}));
    EXPECT_EQ(cat->Passives()[3]->Kind(), "pas_lucky");
    EXPECT_TRUE(cat->Health());
    EXPECT_TRUE(cat->ExtrapolatedHealthOptional());
    EXPECT_EQ(cat->StarsSlot()->Kind(), "un_cat");
    // The flag picks the passive slots: pas_fast is the second passive, so its slot is 4 + 1 = 5.
    // The same kind looked up among the ability slots gives null.
    EXPECT_EQ(cat->GetAbilitySlot("pas_fast", true)->ProtoData().slotid().value(), 5);
    EXPECT_EQ(cat->GetAbilitySlot("pas_fast", false), nullptr);
    EXPECT_EQ(cat->ToString(), "[Pet: Kind=un_cat, Level=1, IsDisposed=False]");
}

TEST_F(CharactersTest, MonsterStatsComeFromItsRowAndItsHealthFromItsOwnRecord)
{
    auto wolf = Monster::Create("en_wolf", 2);
    EXPECT_EQ(wolf->MaxHealth(), 120);
    EXPECT_EQ(wolf->Health(), 120);
    EXPECT_EQ(wolf->Strength(), 14);
    EXPECT_EQ(wolf->GetHealthRVProto().valuemode(), PRegenerableValueMode_Regen);
    EXPECT_EQ(wolf->GetHealthRVProto().valuechangedtime(), Now());
    EXPECT_EQ(wolf->Abilities()[0]->Level(), 2);
    EXPECT_TRUE(wolf->HasBoardHexes());
    EXPECT_EQ(wolf->BoardHexes()[0].X, 1);
    EXPECT_FALSE(wolf->IsMiniBoss());
    EXPECT_TRUE(Monster::Create("en_boss", 1)->IsMiniBoss());

    // The third argument is the starting health. At level 1 the maximum is 60, so this wolf starts
    // 40 short of full.
    auto hurt = Monster::Create("en_wolf", 1, 20);
    EXPECT_EQ(hurt->Health(), 20);
    Advance(60); // enemies: 5 per 30 s
    EXPECT_EQ(hurt->ExtrapolatedHealth(), 30);
    // The two 60s differ: the first is the maximum health, the last the seconds already passed.
    // The time is worked out from the stored 20, not from the extrapolated 30, so the elapsed time
    // has to be taken off.
    EXPECT_EQ(hurt->CalcTimeToFullHealth(), 180.0); // (60 - 20) / 5 * 30 - 60
    EXPECT_EQ(hurt->ToString(), "[Monster: Kind=en_wolf, Level=1, IsDisposed=False]");
}

TEST_F(CharactersTest, OldFormRecordIsReadWithoutChangingTheDesignData)
{
    PPet record = TestSupport::FixturePetRecord("un_dog");
    auto dog = std::make_shared<Pet>(record);
    // An assertion that stops the test, because the next line indexes the second ability.
    ASSERT_EQ(dog->Abilities().size(), 2u);
    EXPECT_EQ(dog->Abilities()[1]->Kind(), "ab_fireball");
    const auto* row = Game::GameDictionaryHolder::GameDictionary()->GetPetClassInfo("un_dog");
    EXPECT_TRUE(row->abilities().empty()) << "nothing writes into design data";
    // A second pet from the same record must again have two abilities. If building the first had
    // appended to shared data, this one would see more.
    auto second = std::make_shared<Pet>(record);
    EXPECT_EQ(second->Abilities().size(), 2u);

    // The row is copied into a local value, so whatever is done with it leaves the dictionary
    // alone.
    PCharacterData oldMonster = *Game::GameDictionaryHolder::GameDictionary()->GetPetClassInfo("un_dog");
    auto monster = Monster::Create(oldMonster);
    EXPECT_EQ(Levels(monster->Abilities()), (std::vector<int>{2, 2})) << "at the record's level";
}

// The pet goes from 100 to 70, which gives one delta of 70 - 100 = -30. The wolf is given the same
// value through the same method, and the list still has to hold that single entry.
TEST_F(CharactersTest, PetHealthChangesRaiseOneGlobalEventMonstersNone)
{
    auto cat = Cat();
    auto wolf = Monster::Create("en_wolf", 1);
    std::vector<int> deltas;
    auto subscription =
        Game::GlobalEvents::Singleton().PetHealthChanged().Subscribe([&](const Game::PetHealthChangedEventArgs& e) {
            EXPECT_EQ(e.Pet, cat);
            deltas.push_back(e.DeltaHealth);
        });
    // This is a copy of the record; nothing changes and no event is raised until it is passed to
    // ChangeHealth.
    PRegenerableValue health = cat->GetHealthRVProto();
    health.set_value(70);
    cat->ChangeHealth(health);
    wolf->ChangeHealth(health);
    EXPECT_EQ(deltas, std::vector<int>{-30});
}

// At 10 per minute, 180 s add 30 to the stored 40. Storing 70 must also move the change time to
// now: with the old time kept, the same 180 s would count again and the health would read 100.
TEST_F(CharactersTest, FixingTheExtrapolatedHealthStoresItWithChangeTimeNow)
{
    auto cat = Cat();
    PRegenerableValue health = cat->GetHealthRVProto();
    health.set_value(40);
    health.set_valuechangedtime(Now());
    cat->ChangeHealth(health);
    Advance(180); // pets: 10 per minute
    EXPECT_EQ(cat->ExtrapolatedHealth(), 70);
    cat->ChangeHealthAsExtrapolatedHealth();
    EXPECT_EQ(cat->Health(), 70);
    EXPECT_EQ(cat->GetHealthRVProto().valuechangedtime(), Now());
    EXPECT_EQ(cat->ExtrapolatedHealth(), 70);
    // Storing the value must not stop the regeneration.
    EXPECT_EQ(cat->GetHealthRVProto().valuemode(), PRegenerableValueMode_Regen);
}

// An hour at the level 1 rate would fill the pet, but level 9 has no rate, so the health stays at
// 10. The time to full is then no value at all rather than zero, which would read as already full.
TEST_F(CharactersTest, LevelWithoutARegenerationRowDoesNotGrowAndIsNeverFull)
{
    auto cat = Cat();
    cat->ProtoData().set_level(9);
    PRegenerableValue health = cat->GetHealthRVProto();
    health.set_value(10);
    cat->ChangeHealth(health);
    Advance(3600);
    EXPECT_EQ(cat->ExtrapolatedHealth(), 10);
    EXPECT_EQ(cat->CalcTimeToFullHealth(), std::nullopt);
    EXPECT_TRUE(cat->IsNotFullHealth());
}

// A second Dispose still reaches the health value, so there are two warnings in a fixed order: the
// character's, then its health's.
TEST_F(CharactersTest, DisposeTwiceWarnsForTheCharacterAndItsHealth)
{
    auto cat = Cat();
    cat->Dispose();
    // The first Dispose switches the stored health to the still mode, so it no longer regenerates.
    EXPECT_EQ(cat->ProtoData().health().valuemode(), PRegenerableValueMode_Default);
    // Capture starts after the first Dispose, so the count covers the second call alone.
    LogCapture log;
    cat->Dispose();
    const auto warnings = log.Messages(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("already disposed, kind='un_cat', this=[Pet: Kind=un_cat, Level=1, IsDisposed=True]"),
              std::string::npos);
    EXPECT_NE(warnings[1].find("already disposed, this=[Character: Kind='un_cat'"), std::string::npos);
    EXPECT_TRUE(cat->IsDisposed());
}

TEST_F(CharactersTest, PositionTagsAndNotifications)
{
    auto cat = Cat();
    try {
        cat->HexPosition();
        FAIL();
    } catch (const Game::InvalidOperationException& e) {
        // The id differs from pet to pet, as checked further down, so the expected text is built
        // from this cat's own id.
        EXPECT_EQ(std::string(e.what()), "position is null id:" + std::to_string(cat->ID()) + "; kind:un_cat; level:1");
    }
    cat->SetHexPosition(Game::Position(2, 3));
    EXPECT_EQ(cat->HexPosition().Y, 3);
    EXPECT_TRUE(cat->Tags().Has(Game::BattleCommon::Tag::melee));
    EXPECT_NE(Cat()->ID(), cat->ID());

    EXPECT_EQ(Pet::CalcPetNotificationsCount(*cat), 0);
    // The fixture's own cards allow no upgrade, hence the 0 above; 50 cards are enough for every
    // slot at its current level.
    for (auto& slot : cat->Slots()) slot->SetCardsField(50);
    // Stars, three abilities and three passives can all be upgraded.
    EXPECT_EQ(Pet::CalcPetNotificationsCount(*cat), 7);

    PPet unknown = TestSupport::FixturePetRecord("un_cat");
    unknown.set_kind("un_ghost");
    try {
        // The braces matter: with parentheses this statement would declare a new variable called
        // unknown instead of building a pet from the record.
        Pet{unknown};
        FAIL();
    } catch (const Game::KeyNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("un_ghost"), std::string::npos);
    }
    PPet noHealth = TestSupport::FixturePetRecord("un_cat");
    // Clearing removes the whole health message, which is not the same as a health of zero; a pet
    // without one cannot be built.
    noHealth.clear_health();
    EXPECT_THROW(Pet{noHealth}, Game::ArgumentNullException);
}

// Levels pair up with abilities by their order among the remaining slots. The second ability takes
// level 2 from what was the third slot, and the third ability, left without a slot, falls back to
// 1.
TEST_F(CharactersTest, AbilityBeyondTheSlotsIsAtLevelOne)
{
    PPet record = TestSupport::FixturePetRecord("un_cat");
    // The level is set before the deletion because deleting shifts the later slots down by one
    // index.
    record.mutable_slots(3)->set_level(2);
    record.mutable_slots()->DeleteSubrange(2, 1); // ability slot 2 is gone: three abilities, two slots
    auto cat = std::make_shared<Pet>(record);
    EXPECT_EQ(cat->AbilitiesLevels(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Levels(cat->Abilities()), (std::vector<int>{1, 2, 1}));
}

// A freshly made cat has equal stored and extrapolated health, so the first call logs nothing.
TEST_F(CharactersTest, HealthCheckLogsOnlyWhatIsOff)
{
    auto cat = Cat();
    LogCapture log;
    Game::Character::Assert_CheckEqualHpAndExHp(*cat, "fine");
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    PRegenerableValue health = cat->GetHealthRVProto();
    health.set_value(40);
    // A change time of 0 makes the elapsed time long enough for 40 to regenerate to the maximum of
    // 100. The differing values and the bad time are then reported together in one error.
    health.set_valuechangedtime(0);
    cat->ChangeHealth(health);
    Game::Character::Assert_CheckEqualHpAndExHp(*cat, "after");
    ASSERT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    EXPECT_NE(log.Messages(Engine::LogType::Error)[0].find(
                  "'Diff character hp values, Bad HealthChangedTime=0, ' for 'un_cat' lvl: 1, hp=40, exHp=100, max "
                  "hp=100, debugInfo='after'"),
              std::string::npos);
}

// Clearing the global events runs the subscriber's end callback. The cat was built before the
// clearing, and its later health change must not reach the old subscriber.
TEST_F(CharactersTest, ClearedGlobalEventsEndTheirSubscriptions)
{
    auto cat = Cat();
    int heard = 0;
    bool ended = false;
    auto subscription = Game::GlobalEvents::Singleton().PetHealthChanged().Subscribe(
        [&](const Game::PetHealthChangedEventArgs&) { ++heard; }, nullptr, [&] { ended = true; });
    Game::GlobalEvents::Singleton().ClearSingleton();
    EXPECT_TRUE(ended);
    PRegenerableValue health = cat->GetHealthRVProto();
    health.set_value(1);
    cat->ChangeHealth(health);
    EXPECT_EQ(heard, 0);
}

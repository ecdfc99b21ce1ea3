#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Game/Model/CardEntities/PetSlotUtils.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Monster.h"
#include "Game/Model/Characters/OnyraCardData.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

// Every character and card the shipped design tables describe, made the way the game makes them and read
// the way a battle and the card dialogs read them: nothing the content names may be missing at run time.

namespace {

using Game::GameDictionary;

class ShippedCharactersTest : public TestSupport::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        InstallParsedDesignData();
    }

    const GameDictionary& Dictionary() const { return *Game::GameDictionaryHolder::GameDictionary(); }

    TestSupport::ScopedResourcesRoot root{TestSupport::ShippedResources()};
};

// Everything the battle takes from a fighter's data, at the fighter's levels.
void ReadFighter(const Game::Character& character, const std::string& what)
{
    SCOPED_TRACE(what);
    EXPECT_FALSE(character.Abilities().empty());
    (void)character.IsMelee();
    (void)character.CalcTimeToFullHealth(0);
    for (const auto& ability : character.Abilities()) {
        // Abilities not yet opened are at level 0; their level tables still answer (from the first step).
        EXPECT_FALSE(ability->Kind().empty());
        EXPECT_GE(ability->Level(), 0) << ability->Kind();
        (void)ability->Script();
        (void)ability->AbilityType();
        (void)ability->AbilityTargetType();
        (void)ability->TargetPriority();
        (void)ability->Radius();
        (void)ability->InitCooldown();
        (void)ability->Cooldown();
        (void)ability->RequiredEndurance();
        (void)ability->Mana();
        (void)ability->Conditions();
        (void)ability->Tags();
        (void)ability->Args();
    }
    for (const auto& passive : character.Passives()) {
        EXPECT_FALSE(passive->Kind().empty());
        (void)passive->Args();
    }
}

// What the card dialogs read of a card: its table, the next cost, the card counts and the upgrade check.
void ReadCard(const Game::BaseCard& card, const std::string& what)
{
    SCOPED_TRACE(what);
    EXPECT_GT(card.MaxLevel(), 0) << "no level table";
    (void)card.GetUpgradeCost();
    (void)card.MaxCards();
    (void)card.CardsNeeded();
    (void)card.TotalCards();
    (void)card.IsUpgradePossible();
}

// Runs one character's checks; a lookup that throws fails that character only, so one run names every gap.
template <class F>
void Each(const std::string& what, F&& check)
{
    try {
        check();
    } catch (const std::exception& e) {
        ADD_FAILURE() << what << ": " << e.what();
    }
}

} // namespace

TEST_F(ShippedCharactersTest, EveryPetIsMadeAndUpgradedToTheTopOfEverySlot)
{
    TestSupport::LogCapture log;
    std::set<std::string> kinds;
    for (const auto& classInfo : Dictionary().PetClassInfoItems()) kinds.insert(classInfo.kind());
    ASSERT_FALSE(kinds.empty());
    for (const std::string& kind : kinds)
        Each(kind, [&] {
            SCOPED_TRACE(kind);
            // New, locked and unlocked, as the local server gives them.
            for (const bool locked : {true, false}) {
                const auto pet = Game::PetUtils::Create(Now(), kind, locked);
                ReadFighter(*pet, locked ? "locked" : "new");
                ASSERT_EQ(pet->Slots().size(), static_cast<std::size_t>(Game::PetSlotUtils::SlotsCount));
                for (const auto& slot : pet->Slots()) ReadCard(*slot, slot->UniqId());
            }

            // Every slot with a card upgraded one level at a time up to its table's top, as the player would.
            PPet record = Game::PetUtils::Create(Now(), kind, false)->ProtoData();
            for (auto& slot : *record.mutable_slots()) slot.set_cards(1'000'000);
            auto pet = std::make_shared<Game::Pet>(std::move(record));
            for (const auto& slot : std::vector(pet->Slots())) {
                if (slot->Kind().empty()) continue; // a class with fewer abilities or passives than slots
                const int id = slot->Id();
                const int top = slot->MaxLevel();
                while (pet->GetSlot(id)->Level() < top) {
                    std::shared_ptr<Game::Pet> upgraded;
                    int deltaExperience = 0;
                    std::optional<PUpgradeCost> cost;
                    ASSERT_TRUE(
                        Game::PetUtils::Pet_TryCreateNewWithUpgradedSlot(pet, id, upgraded, deltaExperience, cost))
                        << "slot " << id << " at level " << pet->GetSlot(id)->Level();
                    pet = upgraded;
                    ReadFighter(*pet,
                                "slot " + std::to_string(id) + " at " + std::to_string(pet->GetSlot(id)->Level()));
                    ReadCard(*pet->GetSlot(id), pet->GetSlot(id)->UniqId());
                }
            }
            EXPECT_GT(pet->Level(), 1) << "a pet at the top of every slot has gained levels";
            // The upgrades take the growth of every level they pass from the pet's table; a missing row would
            // go unnoticed there (no growth), so it is asked for here.
            for (int level = 2; level <= pet->Level(); ++level)
                EXPECT_NE(Dictionary().GetPetLevelInfo(kind, level), nullptr) << "no growth row at level " << level;

            // Ready-made at the top stars and slot levels, as arena opponents and patrols are.
            const int stars = pet->StarsSlot()->Level();
            const auto levels = [&](const std::vector<std::shared_ptr<Game::PetSlot>>& slots) {
                std::vector<int> result;
                for (const auto& slot : slots) result.push_back(slot->Level());
                return result;
            };
            const auto readyMade =
                Game::PetUtils::Create(kind, stars, levels(pet->AbilitySlots()), levels(pet->PassiveSlots()));
            ReadFighter(*readyMade, "ready-made at the top");
            EXPECT_EQ(readyMade->Level(), pet->Level());
        });
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty()) << log.Messages(Engine::LogType::Error)[0];
}

TEST_F(ShippedCharactersTest, EveryMonsterIsMadeAtEveryLevel)
{
    TestSupport::LogCapture log;
    std::vector<std::pair<std::string, int>> rows;
    for (const auto& row : Dictionary().ProtoData().monsters()) rows.emplace_back(row.kind(), row.level());
    ASSERT_FALSE(rows.empty());
    for (const auto& [kind, level] : rows) {
        const std::string what = kind + " at " + std::to_string(level);
        Each(what, [&] {
            const auto monster = Game::Monster::Create(kind, level);
            EXPECT_EQ(monster->Level(), level);
            ReadFighter(*monster, what);
        });
    }
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty()) << log.Messages(Engine::LogType::Error)[0];
}

TEST_F(ShippedCharactersTest, EverySpecialCardIsReadAtEveryLevelOfItsRarity)
{
    TestSupport::LogCapture log;
    ASSERT_FALSE(Dictionary().GetAllOnyraSkills().empty());
    for (const auto& config : Dictionary().GetAllOnyraSkills()) {
        int top = 0;
        for (const auto& info : Dictionary().GetOnyraSkillLevelInfos(config.Rarity)) top = std::max(top, info.level());
        ASSERT_GT(top, 0) << config.Kind;
        for (int level = 1; level <= top; ++level)
            Each(config.Kind + " at " + std::to_string(level), [&] {
                SCOPED_TRACE(config.Kind + " at " + std::to_string(level));
                const auto skill =
                    std::make_shared<Game::Skill>(TestSupport::FixtureSkillRecord(config.Kind, level, 0, 0));
                ReadCard(*skill, skill->UniqId());
                EXPECT_GT(skill->MaxEnergy(), 0);
                (void)skill->CalcTimeToFullEnergy();
                const auto data = skill->BattleDataWithEnergy(skill->MaxEnergy());
                EXPECT_EQ(data->Level(), level);
                EXPECT_GT(data->MaxCharges(), 0);
                EXPECT_GT(data->EnergyInCharge(), 0);
                (void)data->RequiredMana();
                (void)data->Args();
            });
    }
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty()) << log.Messages(Engine::LogType::Error)[0];
}

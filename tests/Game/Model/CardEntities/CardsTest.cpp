/*
 * Checks the rules of pet slots and skills: upgrade checks and costs, card totals, energy that
 * regenerates with time, previews, and lookup of a card for the current user. Cards wrap a
 * protobuf record and take costs and limits from the installed design data, so tests that need
 * other costs install changed data before they build a card. Energy tests move the fixture's clock
 * with Advance and compare stored with extrapolated values. Several tests compare pointers or
 * record addresses, because whether a call shares or copies a card is part of what callers rely
 * on.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Model/CardEntities/BaseCardUtils.h"
#include "Game/Model/CardEntities/CardUpgradeResults.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/CardEntities/PetSlotUtils.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/GlobalEvents.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"

using Game::BaseCard;
using Game::PetSlot;
using Game::Skill;
using Result = BaseCard::UpgradeResultType;
using TestSupport::LogCapture;

namespace {

// The kind argument fills the second ability position, so it shows up only in a slot with ID 2.
// Slots 1 and 3 keep ab_bite and ab_heal whatever is passed.
PBaseCard SlotRecord(int id, int level, int cards, const std::string& kind = "ab_fireball")
{
    PBaseCard card = Game::PetSlotUtils::CreatePetSlot(id, level, "un_cat", {"ab_bite", kind, "ab_heal"}, {});
    card.set_cards(cards);
    return card;
}

// One upgrade attempt from a given level and card count. The two "after" values are checked for
// failures too, where they must equal the starting ones.
struct UpgradeCase {
    std::string name;
    int level;
    int cards;
    std::optional<bool> hasResources; // none: no context
    Result expected;
    int levelAfter;
    int cardsAfter;
};

class UpgradeCheckTest : public TestSupport::ModelTest, public ::testing::WithParamInterface<UpgradeCase> {};

// Ability slots cost 1, 2 and 4 cards, and 50 gold from the second upgrade on.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradeCheckTest,
    ::testing::Values(UpgradeCase{"max level with cards", 3, 99, true, Result::Err_MaxLevel, 3, 99},
                      UpgradeCase{"not enough cards", 0, 0, std::nullopt, Result::Err_NotEnoughCards, 0, 0},
                      UpgradeCase{"exact cards without context", 0, 1, std::nullopt, Result::Success, 1, 0},
                      UpgradeCase{"resources checked last", 1, 1, false, Result::Err_NotEnoughCards, 1, 1},
                      UpgradeCase{"missing resources", 1, 2, false, Result::Err_NotEnoughResources, 1, 2},
                      UpgradeCase{"resources owned", 1, 3, true, Result::Success, 2, 1}),
    TestSupport::NamedCase());

} // namespace

// Cards are checked before resources: at level 1 with 1 of 2 cards the answer is
// Err_NotEnoughCards even though the context would refuse the gold. With 3 cards and the gold, the
// upgrade takes 2, leaving level 2 and 1 card.
TEST_P(UpgradeCheckTest, ChecksInOrderAndUpgradesOnlyOnSuccess)
{
    const auto& c = GetParam();
    PetSlot slot(SlotRecord(2, c.level, c.cards));
    std::vector<std::vector<PResource>> asked;
    // The callback reads the optional without a check. That holds because the context is handed
    // over only when the case has a value.
    const BaseCard::ExternalContext context([&](const std::vector<PResource>& resources) {
        asked.push_back(resources);
        return *c.hasResources;
    });
    // A null context skips the resource check, so an upgrade can succeed on cards alone.
    const auto* ctx = c.hasResources ? &context : nullptr;
    // This runs before the real attempt on the same slot, so the later level and card checks would
    // also show if the query changed anything.
    EXPECT_EQ(slot.IsUpgradePossible(ctx).Type(), c.expected);

    std::optional<PUpgradeCost> cost;
    std::optional<PUpgradeReward> reward;
    const auto result = slot.TryToPerformUpgrade(ctx, cost, reward);
    EXPECT_EQ(result.Type(), c.expected);
    EXPECT_EQ(slot.Level(), c.levelAfter);
    EXPECT_EQ(slot.Cards(), c.cardsAfter);
    EXPECT_EQ(slot.LevelRP().Value(), c.levelAfter);
    // The two outputs follow different rules. The reward is filled only on success, while the cost
    // is filled on failure as well, as long as the level has an upgrade. A present cost is
    // therefore no sign of success.
    EXPECT_EQ(reward.has_value(), c.expected == Result::Success);
    EXPECT_EQ(cost.has_value(), c.level < 3);
    // The result itself names what is lacking, here the 50 gold for going from level 1 to 2.
    if (c.expected == Result::Err_NotEnoughResources) {
        ASSERT_TRUE(result.RequiredResources());
        ASSERT_EQ(result.RequiredResources()->size(), 1u);
        EXPECT_EQ((*result.RequiredResources())[0].kind(), "rs_gold");
        EXPECT_EQ(result.ToString(), "[UpgradeResult: Type=Err_NotEnoughResources, RequiredResources=[PResource: "
                                     "Kind=rs_gold, Count=50]]");
    }
}

class CardsTest : public TestSupport::ModelTest {};

TEST_F(CardsTest, MaxLevelCardHasNoCostAndNeedsNothing)
{
    PetSlot slot(SlotRecord(2, 3, 7));
    EXPECT_TRUE(slot.IsMaxLevel());
    EXPECT_EQ(slot.MaxLevel(), 3);
    EXPECT_EQ(slot.GetUpgradeCost(), nullptr);
    // With no next level there is no cost to report, so the maximum falls back to the cards held,
    // 7, and the number still needed is 0.
    EXPECT_EQ(slot.MaxCards(), 7);
    EXPECT_EQ(slot.CardsNeeded(), 0);
}

// The need is cost minus cards, floored at zero: leaving level 1 costs 2, so 5 cards need 0 and 1
// card needs 1. Level 0 means locked, and such a slot becomes ready to open once it holds its
// first cost of 1 card.
TEST_F(CardsTest, CardsNeededAndReadyToOpen)
{
    PetSlot slot(SlotRecord(2, 1, 5));
    EXPECT_EQ(slot.MaxCards(), 2);
    EXPECT_EQ(slot.CardsNeeded(), 0) << "more cards than needed";
    slot.SetCardsField(1);
    EXPECT_EQ(slot.CardsNeeded(), 1);
    EXPECT_FALSE(slot.IsReadyToOpen());
    PetSlot locked(SlotRecord(2, 0, 1));
    EXPECT_TRUE(locked.IsReadyToOpen());
    EXPECT_TRUE(locked.IsLocked());
    locked.SetCardsField(0);
    EXPECT_FALSE(locked.IsReadyToOpen());
}

TEST_F(CardsTest, EntryWithoutCostIsNullUpgradeCost)
{
    auto data = designData;
    // Row 0 holds the cost of leaving level 0, so the slot below has to be at level 0 to meet the
    // gap. Having plenty of cards does not hide it: the missing cost gets its own result type.
    data.mutable_petslotinfoitems(2)->mutable_levelinfos(0)->clear_upgradecost();
    InstallDesignData(data);
    PetSlot slot(SlotRecord(2, 0, 5));
    EXPECT_EQ(slot.IsUpgradePossible().Type(), Result::Err_NullUpgradeCost);
}

TEST_F(CardsTest, TotalCardsCountsEveryUpgradeDoneAndIsCachedUntilCardsAreSet)
{
    auto data = designData;
    auto* table = data.mutable_petslotinfoitems(3)->mutable_levelinfos();
    table->Mutable(0)->mutable_upgradecost()->set_cards(2);
    table->Mutable(1)->mutable_upgradecost()->set_cards(5);
    InstallDesignData(data);
    // At level 2 the costs of both finished upgrades count along with the cards in hand: 2 + 5 + 3
    // = 10.
    PetSlot slot(SlotRecord(3, 2, 3));
    EXPECT_EQ(slot.TotalCards(), 10);
    slot.ProtoData().set_cards(100); // behind the card's back: the cache still answers
    EXPECT_EQ(slot.TotalCards(), 10);
    // The setter drops the cached total, giving 2 + 5 + 4 = 11. Code that writes to the record
    // directly leaves the old total in place.
    slot.SetCardsField(4);
    EXPECT_EQ(slot.TotalCards(), 11);
}

TEST_F(CardsTest, IdentitiesTextsAndSlotTypes)
{
    PetSlot slot(SlotRecord(2, 1, 0, "taunt"));
    // A slot's identity joins kind and slot ID, whereas a skill is identified by its kind alone.
    EXPECT_EQ(slot.UniqId(), "taunt:2");
    EXPECT_TRUE(slot.IsAbilityOrPassive());
    EXPECT_NE(slot.GetDetailedInfo().find("[PetSlot:\nType:Ability\nId:2\nKind:taunt\nLevelRP:1\nCardsRP:0"),
              std::string::npos);
    auto skill = std::make_shared<Skill>(TestSupport::FixtureSkillRecord("oc_fire", 1, 0, 0));
    EXPECT_EQ(skill->UniqId(), "oc_fire");

    // The slot ID alone decides the type. IDs run from 0 for the star through abilities to 6 for
    // the last passive, and 7 is already out of range.
    EXPECT_EQ(Game::PetSlotUtils::GetCardTypeBySlotId(0), PBaseCardType_Star);
    EXPECT_EQ(Game::PetSlotUtils::GetCardTypeBySlotId(3), PBaseCardType_Ability);
    EXPECT_EQ(Game::PetSlotUtils::GetCardTypeBySlotId(6), PBaseCardType_Passive);
    EXPECT_THROW(Game::PetSlotUtils::GetCardTypeBySlotId(7), Game::ArgumentException);
    EXPECT_THROW(Game::PetSlotUtils::CreatePetSlot(0, 0, "", {}, {}), Game::ArgumentNullException);
    EXPECT_THROW(BaseCard::ExternalContext(nullptr), Game::ArgumentNullException);

    // The star takes level 2 and the list gives levels to the abilities in order. The list has one
    // entry, so the first ability gets 3 and the slots after it start locked at 0.
    const auto slots = Game::PetSlotUtils::CreateSlots(
        *Game::GameDictionaryHolder::GameDictionary()->GetPetClassInfo("un_cat"), 2, std::vector<int>{3}, std::nullopt);
    ASSERT_EQ(slots.size(), 7u);
    std::vector<int> levels;
    for (const auto& s : slots) levels.push_back(s.level());
    EXPECT_EQ(levels, (std::vector<int>{2, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(slots[0].kind(), "un_cat");
    EXPECT_EQ(slots[2].kind(), "ab_fireball");
    EXPECT_EQ(slots[6].kind(), "pas_keen");
}

// Maximum energy is charges times energy per charge, 3 * 20 = 60 at level 1. One point takes 6
// seconds here, so the missing 10 points take 60 seconds.
TEST_F(CardsTest, SkillEnergyRegeneratesToChargesTimesEnergyPerCharge)
{
    auto skill = std::make_shared<Skill>(TestSupport::FixtureSkillRecord("oc_fire", 1, 0, 50));
    EXPECT_EQ(skill->MaxCharges(), 3);
    EXPECT_EQ(skill->EnergyInCharge(), 20);
    EXPECT_EQ(skill->MaxEnergy(), 60);
    EXPECT_EQ(Skill::CalcMaxEnergy("oc_fire", 2), 100);
    EXPECT_FALSE(skill->IsFullEnergy());
    EXPECT_EQ(skill->CalcTimeToFullEnergy(), 60.0);
    Advance(60);
    EXPECT_EQ(skill->ExtrapolatedEnergy(), 60);
    EXPECT_TRUE(skill->IsFullEnergy());
    // Waiting far beyond the full time must not push energy over the maximum.
    Advance(600);
    EXPECT_EQ(skill->ExtrapolatedEnergyRP().Value(), 60);

    // Level 2 has no regeneration row: its energy stays, and it is never full by regeneration.
    auto still = std::make_shared<Skill>(TestSupport::FixtureSkillRecord("oc_fire", 2, 0, 10));
    Advance(600);
    EXPECT_EQ(still->ExtrapolatedEnergy(), 10);
    // An empty result means energy will never fill by itself, which callers must tell apart from a
    // time of zero.
    EXPECT_EQ(still->CalcTimeToFullEnergy(), std::nullopt);
}

// Both calls update the stored energy and its reactive property; the flag decides only whether
// listeners of the global event hear of it. The delta is measured from the last stored value, 25 -
// 40 = -15, so the silent change to 40 counts as the starting point.
TEST_F(CardsTest, ChangeEnergyRaisesTheGlobalEventOnlyWhenAsked)
{
    auto skill = std::make_shared<Skill>(TestSupport::FixtureSkillRecord("oc_fire", 1, 0, 50));
    std::vector<int> deltas;
    auto subscription =
        Game::GlobalEvents::Singleton().SkillEnergyChanged().Subscribe([&](const Game::SkillEnergyChangedEventArgs& e) {
            EXPECT_EQ(e.Skill, skill);
            deltas.push_back(e.DeltaEnergy);
        });
    PRegenerableValue energy = skill->ProtoData().energy();
    energy.set_value(40);
    skill->ChangeEnergy(energy, false);
    EXPECT_EQ(skill->EnergyRP().Value(), 40);
    EXPECT_TRUE(deltas.empty());
    energy.set_value(25);
    skill->ChangeEnergy(energy, true);
    EXPECT_EQ(deltas, std::vector<int>{-15});
}

TEST_F(CardsTest, SkillUpgradeWorksOnACopyAndTheNewCardKeepsTheStoredEnergy)
{
    auto old = std::make_shared<Skill>(TestSupport::FixtureSkillRecord("oc_fire", 1, 7, 33));
    // A copy of the record, since a reference would follow later changes and make the comparison
    // at the end meaningless.
    const PBaseCard before = old->ProtoData();
    // Moves the clock so that the new card's change time can be told apart from the old one's.
    Advance(5);
    std::shared_ptr<Skill> upgraded;
    // Starts at a value no upgrade gives, so the check for 10 proves that the call wrote it.
    int experience = -1;
    std::optional<PUpgradeCost> cost;
    ASSERT_TRUE(Skill::Skill_TryCreateNewWithUpgradedSlot(old, upgraded, experience, cost));
    EXPECT_EQ(upgraded->Level(), 2);
    // The upgrade costs 5 of the 7 cards.
    EXPECT_EQ(upgraded->Cards(), 2);
    // The stored 33 is carried over and its change time is set to now, so regeneration counts from
    // the upgrade onward.
    EXPECT_EQ(upgraded->Energy(), 33);
    EXPECT_EQ(upgraded->ProtoData().energy().valuechangedtime(), Now());
    EXPECT_EQ(upgraded->ProtoData().energy().valuemode(), PRegenerableValueMode_Regen);
    EXPECT_EQ(experience, 10);
    ASSERT_TRUE(cost);
    EXPECT_EQ(cost->cards(), 5);
    EXPECT_EQ(old->ProtoData().SerializeAsString(), before.SerializeAsString()) << "the player's card is untouched";
    EXPECT_EQ(old->Level(), 1);

    auto poor = std::make_shared<Skill>(TestSupport::FixtureSkillRecord("oc_fire", 1, 0, 0));
    LogCapture log;
    EXPECT_FALSE(Skill::Skill_TryCreateNewWithUpgradedSlot(poor, upgraded, experience, cost));
    // On failure the output is the very card passed in, not null, and experience is reset to 0.
    // Callers have to look at the returned flag to know whether anything was upgraded.
    EXPECT_EQ(upgraded, poor);
    EXPECT_EQ(experience, 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Invalid upgradeResult:[UpgradeResult: Type=Err_NotEnoughCards"));
    EXPECT_THROW(Skill::Skill_TryCreateNewWithUpgradedSlot(nullptr, upgraded, experience, cost),
                 Game::ArgumentNullException);
}

// A preview shows a card as it would be with extra cards: 2 + 3 = 5 for the skill and 1 + 4 = 5
// for the slot. It owns its record, so draining its energy leaves the player's skill at 30.
TEST_F(CardsTest, PreviewsCopyTheirRecords)
{
    auto skill = std::make_shared<Skill>(TestSupport::FixtureSkillRecord("oc_fire", 1, 2, 30));
    auto preview = Skill::CreateModifiedSkill(skill.get(), 3);
    EXPECT_EQ(preview->Cards(), 5);
    EXPECT_EQ(preview->Energy(), 30);
    PRegenerableValue drained = preview->ProtoData().energy();
    drained.set_value(0);
    preview->ChangeEnergy(drained, false);
    EXPECT_EQ(skill->Energy(), 30) << "the preview's energy is its own";

    PetSlot slot(SlotRecord(2, 1, 1));
    auto slotPreview = PetSlot::CreateModifiedPetSlot(&slot, 4);
    EXPECT_EQ(slotPreview->Cards(), 5);
    EXPECT_EQ(slotPreview->Id(), 2);
    EXPECT_FALSE(slotPreview->ProtoData().has_energy());

    LogCapture log;
    // A null source is logged and gives a null preview instead of throwing.
    EXPECT_EQ(Skill::CreateModifiedSkill(nullptr, 1), nullptr);
    EXPECT_EQ(PetSlot::CreateModifiedPetSlot(nullptr, 1), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "skill == null"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "petSlot == null"));
}

TEST_F(CardsTest, SkillBattleDataAndBadRecords)
{
    auto skill = std::make_shared<Skill>(TestSupport::FixtureSkillRecord("oc_fire", 1, 0, 50));
    Advance(30);
    auto data = skill->BattleData();
    EXPECT_EQ(data->Kind(), "oc_fire");
    // Battle data takes the extrapolated energy, not the stored one: 50 plus 30 seconds at 6
    // seconds a point gives 55. The variant below replaces it with the given number.
    EXPECT_EQ(data->Energy(), 55);
    EXPECT_EQ(skill->BattleDataWithEnergy(7)->Energy(), 7);

    try {
        // A skill whose kind is not in the design data cannot be built, and the message names that
        // kind.
        Skill(TestSupport::FixtureSkillRecord("oc_none", 1, 0, 0));
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("oc_none"), std::string::npos);
    }
    PBaseCard noEnergy = TestSupport::FixtureSkillRecord("oc_fire", 1, 0, 0);
    noEnergy.clear_energy();
    EXPECT_THROW(Skill{noEnergy}, Game::ArgumentNullException);
}

TEST_F(CardsTest, CardUtilitiesAndCombinedResults)
{
    auto skill = std::make_shared<Skill>(TestSupport::FixtureSkillRecord("oc_fire", 1, 0, 0));
    // The result is a new card object over the same record, so a change made through either card's
    // record is seen by both.
    auto second = Game::BaseCardUtils::Create(skill);
    EXPECT_EQ(&second->ProtoData(), &skill->ProtoData()) << "the same record, not a copy";
    EXPECT_NE(second, skill);

    std::vector<std::shared_ptr<PetSlot>> slots{std::make_shared<PetSlot>(SlotRecord(1, 1, 0, "ab_bite")),
                                                std::make_shared<PetSlot>(SlotRecord(2, 1, 0))};
    auto replacement = std::make_shared<PetSlot>(SlotRecord(2, 2, 0));
    // The result holds the replacement in the matching position and shares the other slots with
    // the input. A card with no counterpart in the list is an error and is not appended.
    const auto replaced = Game::BaseCardUtils::CreateNewCardsAndReplaceCard(slots, replacement);
    EXPECT_EQ(replaced[1], replacement);
    EXPECT_EQ(replaced[0], slots[0]);
    auto stranger = std::make_shared<PetSlot>(SlotRecord(3, 0, 0, "ab_heal"));
    EXPECT_THROW(Game::BaseCardUtils::CreateNewCardsAndReplaceCard(slots, stranger), Game::KeyNotFoundException);

    using R = BaseCard::UpgradeResult;
    using Game::CardUpgradeResults;
    // One success among several results makes the combined result a success, wherever it stands in
    // the list. Otherwise missing resources outrank a maximum level, and an empty list gives
    // Unset.
    EXPECT_EQ(CardUpgradeResults::GetUpgradeResult(
                  {R(Result::Err_NotEnoughCards), R(Result::Err_NotEnoughResources, {}), R(Result::Success)})
                  .Type(),
              Result::Success);
    EXPECT_EQ(
        CardUpgradeResults::GetUpgradeResult({R(Result::Err_MaxLevel), R(Result::Err_NotEnoughResources, {})}).Type(),
        Result::Err_NotEnoughResources);
    EXPECT_EQ(CardUpgradeResults::GetUpgradeResult({R(Result::Err_MaxLevel), R(Result::Err_NullUpgradeCost)}).Type(),
              Result::Err_MaxLevel);
    EXPECT_EQ(CardUpgradeResults::GetUpgradeResult({}).Type(), Result::Unset);
}

TEST_F(CardsTest, GetOrCreateCardForOwnedAndUnownedPetsAndCards)
{
    auto user = MakeUser();
    user->AddPet(std::make_shared<Game::Pet>(TestSupport::FixturePetRecord("un_cat")));
    user->AddSkill(std::make_shared<Skill>(TestSupport::FixtureSkillRecord("oc_fire", 1, 0, 0)));
    // GetOrCreateCard takes no user, so ownership is decided by the current one set here.
    Game::UserHolder::ReplaceUser(user);

    const auto owned = Game::BaseCardUtils::GetOrCreateCard("ab_fireball", PBaseCardType_Ability, "un_cat", 2);
    // For owned pets and skills the live object is returned, so changing it changes the player's
    // card.
    EXPECT_EQ(owned, user->GetPet("un_cat")->GetSlot(2));
    // A pet the player lacks: a level-0 slot whose kind comes from the pet's class record.
    const auto unowned = Game::BaseCardUtils::GetOrCreateCard("", PBaseCardType_Passive, "un_dog", 4);
    EXPECT_EQ(unowned->Level(), 0);
    EXPECT_EQ(unowned->Kind(), "pas_thick");
    EXPECT_EQ(Game::BaseCardUtils::GetOrCreateCard("oc_fire", PBaseCardType_OnyraCard, "", 0),
              user->GetSkill("oc_fire"));
    // An unowned skill gets a placeholder at level 0 with a regenerating energy of 0. The energy
    // field must be there, because the Skill constructor throws without it.
    const auto fresh = Game::BaseCardUtils::GetOrCreateCard("oc_ice", PBaseCardType_OnyraCard, "", 0);
    EXPECT_EQ(fresh->Level(), 0);
    EXPECT_EQ(fresh->ProtoData().energy().value(), 0);
    EXPECT_EQ(fresh->ProtoData().energy().valuemode(), PRegenerableValueMode_Regen);
    EXPECT_THROW(Game::BaseCardUtils::GetOrCreateCard("x", PBaseCardType_Unset, "", 0), Game::ArgumentException);
}

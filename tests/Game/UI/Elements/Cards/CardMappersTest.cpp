/*
 * Checks how pets, skills and pet slots are turned into the models that card views show, and how
 * such models are sorted. The fixture sets up a user with one pet and one skill, with card counts
 * chosen so that its slots differ in whether they can be opened. The tests then call the static
 * mappers directly and compare the fields of the result, without building any view. Expected
 * maxima are read from the model objects, so they follow the design data.
 */
#include <gmock/gmock.h>

#include "Game/Model/CardEntities/PetSlotUtils.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/UI/Elements/Cards/CardMappers.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::PetSlotUtils;
using Game::Elements::BaseCardToCardViewModelMapper;
using Game::Elements::CardViewModelComparer;
using Game::Elements::CharacterUIType;
using Game::Elements::PetToCardViewModelMapper;
using Game::Elements::SkillToCardViewModelMapper;
using Model = Game::CardView::Model;
using Mode = Game::CardView::DisplayOpenPossibleMode;

class CardMappersTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Opening the ability of slot 2 takes five cards, so that two cards are nearly enough.
        PGameDictionary data = designData;
        for (auto& slot : *data.mutable_petslotinfoitems())
            if (slot.id() == 2) slot.mutable_levelinfos(0)->mutable_upgradecost()->set_cards(5);
        InstallDesignData(data);
        PUser record = FixtureUserRecord();
        PPet cat = FixturePetRecord("un_cat");
        // Slots 2 and 3 hold two cards each. That covers the cost of opening slot 3 but is short
        // of the five for slot 2, a difference that the badge and locked card tests depend on.
        cat.mutable_slots(2)->set_cards(2);
        cat.mutable_slots(3)->set_cards(2);
        *record.add_pets() = cat;
        user = MakeUser(std::move(record));
        Game::UserHolder::ReplaceUser(user);
        // The skill is added to the live user, not to the record, which has been moved from by
        // now.
        user->AddSkill(std::make_shared<Game::Skill>(FixtureSkillRecord("oc_fire", 1, 0, 10)));
    }
    std::shared_ptr<Game::Pet> Cat() { return user->GetPet("un_cat"); }
    std::shared_ptr<Game::PetSlot> Slot(int id) { return Cat()->GetSlot(id); }

    std::shared_ptr<Game::User> user;
};

TEST_F(CardMappersTest, SlotIdsAndPositionsConvert)
{
    EXPECT_EQ(PetSlotUtils::GetAbilitySlotIdFromIndex(0, true), 4);
    EXPECT_EQ(PetSlotUtils::GetAbilitySlotIdFromIndex(2, false), 3);
    EXPECT_EQ(PetSlotUtils::GetPassiveSlotIndex(6), 2);
    EXPECT_EQ(PetSlotUtils::GetAbilitySlotIndex(1), 0);
    // Turns each id into a position in its group and back: id 6 is passive position 2, and passive
    // position 2 is id 6 again. The stars slot is left out of the round trip.
    for (int id = 0; id < PetSlotUtils::SlotsCount; ++id) {
        const bool passive = id >= PetSlotUtils::PassiveSlotMinIndex;
        if (id == PetSlotUtils::StarsSlotIndex) continue;
        const int index = passive ? PetSlotUtils::GetPassiveSlotIndex(id) : PetSlotUtils::GetAbilitySlotIndex(id);
        EXPECT_EQ(PetSlotUtils::GetAbilitySlotIdFromIndex(index, passive), id);
    }
}

TEST_F(CardMappersTest, APetMapsAsItsStarsCardInEitherMode)
{
    // The second argument picks the mode. With false the bar counts the cards of the stars slot,
    // with true it shows health. The identity of the card, checked in the loop, is the same in
    // both.
    const Model stars = PetToCardViewModelMapper::Map(Cat(), false);
    const Model health =
        PetToCardViewModelMapper::Map(Cat(), true, "hp.common.ui", "heal.common.ui", nullptr, std::nullopt, true);
    for (const Model* model : {&stars, &health}) {
        EXPECT_EQ(model->CardType, PBaseCardType_Star);
        EXPECT_EQ(model->Kind, "un_cat");
        EXPECT_EQ(model->CharacterKind, "un_cat");
        EXPECT_EQ(model->SlotId, 0);
        EXPECT_EQ(model->Icon, "un_cat.avatars.ui");
        EXPECT_EQ(model->Level->Value(), Cat()->Level());
        EXPECT_FALSE(model->LockedState.has_value());
        EXPECT_FALSE(model->ProgressbarDelimiters.has_value());
        EXPECT_TRUE(model->CalcUpgradeResult);
    }
    EXPECT_TRUE(stars.DisplayProgressCardsIcon);
    EXPECT_FALSE(stars.IsHealButtonSupported);
    EXPECT_FALSE(stars.CalcTimeToFullProgress);
    EXPECT_EQ(stars.Progress->Progress.Max(), Cat()->StarsSlot()->MaxCards());
    EXPECT_FALSE(health.DisplayProgressCardsIcon);
    EXPECT_TRUE(health.IsHealButtonSupported) << "health mode supports healing unless told";
    EXPECT_EQ(health.OverrideHealButtonIcon, "heal.common.ui");
    EXPECT_EQ(health.Progress->OverrideDefaultFillerSprite, "hp.common.ui");
    EXPECT_EQ(health.Progress->Progress.Max(), Cat()->MaxHealth());
    ASSERT_TRUE(health.CalcTimeToFullProgress);
    // The function takes an optional argument and must cope with none. Only the sign is checked,
    // as the time depends on the pet's state.
    EXPECT_GE(health.CalcTimeToFullProgress(std::nullopt), 0.0);
    // An explicit false wins over the default of health mode.
    EXPECT_FALSE(PetToCardViewModelMapper::Map(Cat(), true, "", std::nullopt, nullptr, false).IsHealButtonSupported);
}

TEST_F(CardMappersTest, APetWithoutUpgradableCardsHasNoBadgeValue)
{
    // Slot 3 is the one that two cards can open, so emptying it leaves nothing to upgrade. Slot 2
    // still holds two cards, but they are too few to count.
    Slot(3)->SetCardsField(0);
    EXPECT_EQ(PetToCardViewModelMapper::Map(Cat(), false).Notifications->Value(), std::nullopt) << "none, not 0";
    Slot(1)->SetCardsField(5);
    Slot(0)->SetCardsField(1);
    // The badge counts slots, not cards: five cards in slot 1 and one in slot 0 make 2, not 6.
    EXPECT_EQ(PetToCardViewModelMapper::Map(Cat(), false).Notifications->Value(), 2);
}

TEST_F(CardMappersTest, ASkillCardShowsItsEnergyWithATickBetweenCharges)
{
    auto skill = user->GetSkill("oc_fire");
    const Model model =
        SkillToCardViewModelMapper::Map(skill, true, "", std::nullopt, true, nullptr, std::nullopt, true);
    EXPECT_EQ(model.CardType, PBaseCardType_OnyraCard);
    // A skill belongs to no character, unlike a pet, whose card names the pet itself.
    EXPECT_EQ(model.CharacterKind, std::nullopt);
    EXPECT_EQ(model.Icon, "oc_fire.hero_skills.ui");
    // The ticks stand between charges, so there is one fewer than there are charges: three charges
    // would need two.
    EXPECT_EQ(model.ProgressbarDelimiters->DelimitersCount, skill->MaxCharges() - 1);
    EXPECT_EQ(model.Progress->Progress.Max(), skill->MaxEnergy());
    EXPECT_TRUE(model.IsHealButtonSupported);
    EXPECT_TRUE(model.CalcTimeToFullProgress);
    EXPECT_FALSE(SkillToCardViewModelMapper::Map(skill, true).ProgressbarDelimiters.has_value());
    // Skills have only the energy mode. Asking for the other one throws instead of returning a
    // half-filled model.
    EXPECT_THROW(SkillToCardViewModelMapper::Map(skill, false), Game::NotImplementedException);
}

TEST_F(CardMappersTest, ALockedCardShowsWhetherItCanBeOpenedOnlyForThePlayersPet)
{
    // A row with neither a mode nor a lock expects an unlocked card. A locked row has one or the
    // other: the mode tells how near the card is to opening, and the lock is shown when there is
    // no such mode.
    struct Case {
        const char* name;
        int slot;
        std::optional<CharacterUIType> context;
        bool parentLocked;
        std::optional<Mode> mode;
        bool lock;
        bool progress;
    };
    // Slot 1 is already open, slot 5 has no cards, and slots 2 and 3 hold two each. The hint that
    // a card can be opened needs the Pet context; the same slot 3 shows a plain lock for a fighter
    // or without a context. A locked parent makes even the open slot 1 look locked. Progress
    // appears only for an open card in the Pet context.
    const Case cases[] = {
        {"EnoughCards", 3, CharacterUIType::Pet, false, Mode::Fully, false, false},
        {"NotEnoughCards", 2, CharacterUIType::Pet, false, Mode::Nearly, false, false},
        {"FighterContext", 3, CharacterUIType::Fighter, false, std::nullopt, true, false},
        {"NoContext", 3, std::nullopt, false, std::nullopt, true, false},
        {"NoCards", 5, CharacterUIType::Pet, false, std::nullopt, true, false},
        {"OpenUnderALockedParent", 1, CharacterUIType::Pet, true, std::nullopt, true, false},
        {"OpenForThePet", 1, CharacterUIType::Pet, false, std::nullopt, false, true},
        {"OpenForAFighter", 1, CharacterUIType::Fighter, false, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        const Model model = BaseCardToCardViewModelMapper::Map(Slot(c.slot), true, c.context, "un_cat", c.parentLocked);
        EXPECT_EQ(model.SlotId, c.slot) << c.name;
        const bool locked = model.LockedState.has_value();
        EXPECT_EQ(locked, c.lock || c.mode.has_value()) << c.name;
        if (locked) {
            EXPECT_EQ(model.LockedState->DisplayOpenPossibleMode, c.mode) << c.name;
            EXPECT_EQ(model.LockedState->DisplayLock, c.lock) << c.name;
            EXPECT_TRUE(model.LockedState->DarkIcon) << c.name;
        }
        EXPECT_EQ(model.Progress.has_value(), c.progress) << c.name;
    }
    LogCapture log;
    // An unset card type is reported in the log and gets the placeholder "?", whereas a null card
    // is an error of the caller and throws.
    EXPECT_EQ(BaseCardToCardViewModelMapper::GetIcon("x", PBaseCardType_Unset, std::nullopt), "?");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Unexpected cardType:Unset"));
    EXPECT_THROW(BaseCardToCardViewModelMapper::Map(nullptr, true, std::nullopt, std::nullopt, false),
                 Game::ArgumentNullException);
}

// Makes a model in which just the lock, kind, level and stars vary, these being what the sort is
// checked on. No stars is passed as an empty optional, distinct from 0.
Model Tile(const std::string& kind, bool locked, int level, std::optional<int> stars)
{
    std::optional<Game::CardView::LockedStateModel> lockedState;
    if (locked) lockedState.emplace(std::nullopt, true, true);
    return Model(PBaseCardType_Ability, std::nullopt, kind, std::nullopt, "",
                 std::make_shared<Engine::ReactiveProperty<int>>(level),
                 std::make_shared<Engine::ReactiveProperty<std::optional<int>>>(stars), nullptr, lockedState,
                 std::nullopt, std::nullopt, false, false, std::nullopt, nullptr, nullptr, false);
}

TEST_F(CardMappersTest, TilesSortUnlockedByLevelAndStarsThenLockedByKind)
{
    std::vector<Model> tiles{
        Tile("b", true, 0, std::nullopt), Tile("l2", false, 2, std::nullopt),      Tile("l5", false, 5, std::nullopt),
        Tile("a", true, 0, std::nullopt), Tile("none", false, 3, std::nullopt),    Tile("three", false, 3, 3),
        Tile("zero", false, 3, 0),        Tile("alsonone", false, 3, std::nullopt)};
    EXPECT_EQ(CardViewModelComparer::Compare(tiles[6], tiles[4]), 0) << "none and 0 stars tie, the kind unread";
    // A negative result puts the first tile ahead: three stars come before none at the same level.
    EXPECT_LT(CardViewModelComparer::Compare(tiles[5], tiles[4]), 0);
    CardViewModelComparer::Sort(tiles);
    std::vector<std::string> kinds;
    for (const Model& tile : tiles) kinds.push_back(tile.Kind);
    // Levels run downwards, 5, 3, 2, and three stars lead within level 3. Sort doesn't promise the
    // input order for the rest: alsonone was added last yet comes before none. The locked tiles
    // follow all the unlocked ones, a before b.
    EXPECT_THAT(kinds, testing::ElementsAre("l5", "three", "alsonone", "none", "zero", "l2", "a", "b"));
}

} // namespace
} // namespace TestSupport

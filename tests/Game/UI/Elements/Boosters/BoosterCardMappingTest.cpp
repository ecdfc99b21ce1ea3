/*
 * Checks how a booster card record becomes the view model of an opened or closed card. Helpers
 * build a reward and wrap it in a card, the mapper turns the card into a model, and a typed cast
 * picks out the front that the reward type should produce. The mapper takes pets and skills from
 * the current user and texts from the translator, so the fixture sets up both before a card is
 * mapped. Rewards the player lacks still get a front of their own with a warning, while rewards
 * that cannot be mapped become a stub with an error.
 */
#include <gmock/gmock.h>

#include "Game/Global/Translator.h"
#include "Game/Model/Booster/BoosterCard.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/UI/Elements/Boosters/BoosterCardToViewModelMapper.Map.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

namespace Mapper = Game::BoosterCardToViewModelMapper;
using namespace Game::Elements;
using State = BoosterActivationDialogTypes::BoosterCardState;
using ResourceModel = ResourceBoosterCardFrontSideTypes::Model;
using StarModel = PetStarBoosterCardFrontSideTypes::Model;
using SkillModel = PetSkillBoosterCardFrontSideTypes::Model;
using OnyraModel = OnyraSkillBoosterCardFrontSideTypes::Model;
using ::testing::Contains;
using ::testing::HasSubstr;

// The meaning of value depends on the type: it is the amount for resources, bottles and onyra
// cards, but the slot index for a PetSlot, whose amount is in extraValue. Rewards are collected by
// default, which makes the card open.
PRewardCard Reward(PRewardCard::PType type, const char* kind, int value, int extraValue = 0, bool collected = true)
{
    PRewardCard reward;
    reward.set_type(type);
    reward.set_kind(kind);
    reward.set_value(value);
    reward.set_extravalue(extraValue);
    reward.set_iscollected(collected);
    return reward;
}

// Without a reward the record's reward field stays unset, which differs from a reward not yet
// collected. The default id 7 and the kind bc_common reappear in the warning text checked below.
Game::BoosterCard Card(std::optional<PRewardCard> reward, int id = 7, const char* shirt = "")
{
    auto record = std::make_shared<PBoosterCard>();
    record->set_id(id);
    record->set_kind("bc_common");
    record->set_customshirt(shirt);
    if (reward) *record->mutable_rewardcard() = *reward;
    return Game::BoosterCard(record);
}

// The front, kept alive past the card model it came with.
template <class T>
std::shared_ptr<const T> Front(const BoosterActivationDialogTypes::BoosterCardModel& model)
{
    // The cast pointer shares ownership with the model, so callers may pass a temporary model and
    // keep the front. It is null both for a front of another type and for a model with no front,
    // and either case ends in the exception.
    auto front = std::dynamic_pointer_cast<const T>(model.FrontSide);
    if (!front) throw std::runtime_error("the front is of another kind");
    return front;
}

// The player of the model's fixture with its cat and a fire card, over a small translation table.
class BoosterCardMappingTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // The pet goes into the record before the user is made, while the skill is added to the
        // finished user further down.
        PUser record = FixtureUserRecord();
        *record.add_pets() = FixturePetRecord("un_cat");
        user = MakeUser(std::move(record));
        Game::UserHolder::ReplaceUser(user);
        user->AddSkill(std::make_shared<Game::Skill>(FixtureSkillRecord("oc_fire", 1, 0, 10)));
        // Ability and passive names are looked up with a prefix before their kind: ab_fireball is
        // found under ab_ab_fireball, and pas_fast under passive_pas_fast. The file must exist
        // before Init is called for RU.
        WriteFile(texts.Path() / "Localization" / "LangRU.json",
                  R"({"un_cat": "cat", "ab_ab_fireball": "fireball", "passive_pas_fast": "fast", "oc_fire": "fire",
                      "star_card": "stars card", "ability_card": "ability card", "passive_card": "passive card",
                      "onyra_card": "special card", "used_by_hero": "used by the hero",
                      "used_by_guard_1": "used by __PET_NAME__", "rs_gold": "gold", "rs_gold_desc": "shiny"})");
        Game::Translator::Singleton().Init("RU");
    }
    static std::string T(const char* key) { return Game::Translator::Singleton().Translate(key); }

    std::shared_ptr<Game::User> user;
    TempFolder texts;
    // Initialised from texts, so it must stay declared after it.
    ScopedResourcesRoot textsRoot{texts.Path()};
};

// Covers both ways to be closed: a reward not yet collected, which still gives a description
// naming its kind, and no reward at all, which gives none.
TEST_F(BoosterCardMappingTest, AClosedCardHasNoFrontButItsRewardIsDescribed)
{
    const auto hidden = Mapper::Map(Card(Reward(PRewardCard::Resource, "rs_gold", 5, 0, false)));
    EXPECT_EQ(hidden.State, State::IdleClosed);
    EXPECT_EQ(hidden.Id, 7);
    EXPECT_EQ(hidden.Kind, "bc_common");
    EXPECT_EQ(hidden.FrontSide, nullptr);
    ASSERT_TRUE(hidden.Description.has_value());
    EXPECT_THAT(*hidden.Description, HasSubstr("rs_gold"));

    const auto empty = Mapper::Map(Card(std::nullopt));
    EXPECT_EQ(empty.State, State::IdleClosed);
    EXPECT_EQ(empty.FrontSide, nullptr);
    EXPECT_FALSE(empty.Description.has_value());
}

TEST_F(BoosterCardMappingTest, ThePetBackIsTheShirtsAvatar)
{
    // The un_ prefix counts only at the start of the shirt: un_cat takes the avatar atlas, while
    // my_un_cat contains the same text further in and stays with the booster pictures.
    const std::pair<const char*, const char*> cases[] = {
        {"un_cat", "un_cat.avatars.ui"},
        {"ca_gold", "ca_gold.boosters.ui"},
        {"my_un_cat", "my_un_cat.boosters.ui"},
        {"", "shirt_common.boosters.ui"},
    };
    for (const auto& [shirt, icon] : cases) EXPECT_EQ(Mapper::Map(Card(std::nullopt, 1, shirt)).BackSide.Icon, icon);
}

// The value 250 is shown as it is, with no prefix or multiplier. The hint takes its name from the
// text under rs_gold and its description from the one under rs_gold_desc.
TEST_F(BoosterCardMappingTest, AResourceShowsItsPictureCountIconAndTranslatedHint)
{
    const auto model = Mapper::Map(Card(Reward(PRewardCard::Resource, "rs_gold", 250)));
    EXPECT_EQ(model.State, State::IdleOpened);
    const auto front = Front<ResourceModel>(model);
    EXPECT_EQ(front->Kind, "rs_gold");
    EXPECT_EQ(front->Icon, "sh_golds.shop.ui");
    EXPECT_EQ(front->CountIcon, "rs_coins_icon_2.common.ui");
    EXPECT_EQ(front->CountText, "250");
    EXPECT_EQ(front->HintArgs().Name, "gold");
    EXPECT_EQ(front->HintArgs().Desc, "shiny");
}

// Bottles are recognised by type, so the kind shown comes from the mapper and not from the reward.
// The amount 3 becomes el:3 or en:3. The text table has no entry for elixir or energy, and the
// hint is expected to show the bare key.
TEST_F(BoosterCardMappingTest, BottlesCountWithTheirPrefixAndNoIcons)
{
    const std::tuple<PRewardCard::PType, const char*, const char*> cases[] = {
        {PRewardCard::Elixir, "elixir", "el:3"},
        {PRewardCard::Energy, "energy", "en:3"},
    };
    for (const auto& [type, kind, text] : cases) {
        const auto front = Front<ResourceModel>(Mapper::Map(Card(Reward(type, "", 3))));
        EXPECT_EQ(front->Kind, kind);
        EXPECT_EQ(front->Icon, "");
        EXPECT_EQ(front->CountIcon, "");
        EXPECT_EQ(front->CountText, text);
        EXPECT_EQ(front->HintArgs().Name, kind);
        EXPECT_EQ(front->HintArgs().Desc, kind);
    }
}

TEST_F(BoosterCardMappingTest, StarsCardsAreNamedWithTheirCountUnlessOne)
{
    // The count is the reward's extraValue, as value 0 selects the stars slot. The suffix is
    // dropped for exactly one, so zero is still written out as x0. The hint name never carries the
    // count.
    const std::pair<int, const char*> cases[] = {{1, "cat"}, {5, "cat x5"}, {0, "cat x0"}};
    for (const auto& [count, name] : cases) {
        const auto front = Front<StarModel>(Mapper::Map(Card(Reward(PRewardCard::PetSlot, "un_cat", 0, count))));
        EXPECT_EQ(front->Name, name);
        EXPECT_EQ(front->Icon, "un_cat.avatars.ui");
        EXPECT_EQ(front->HintArgs().Name, "cat");
        EXPECT_EQ(front->HintArgs().Desc, "stars card");
    }
}

// Slot 2 leads to the ability ab_fireball and slot 5 to the passive pas_fast, so the index decides
// both which list is read and the position in it.
TEST_F(BoosterCardMappingTest, AbilityAndPassiveSlotsTakeTheirPositionInThePetsLists)
{
    const auto ability = Front<SkillModel>(Mapper::Map(Card(Reward(PRewardCard::PetSlot, "un_cat", 2, 3))));
    EXPECT_EQ(ability->Name, "fireball x3");
    // The last argument tells the two kinds of icon apart: true for the ability here, false for
    // the passive below.
    EXPECT_EQ(ability->Icon, Game::GlobalUIConstants::GetAbilityIconName("un_cat", "ab_fireball", true));
    EXPECT_EQ(ability->PetAvatar, "un_cat.avatars.ui");
    EXPECT_EQ(ability->HintArgs().Name, "fireball");
    // The second line comes from the used_by_guard_1 text with __PET_NAME__ replaced. The pet's
    // translation is cat, but the sentence is expected to show it capitalised.
    EXPECT_EQ(ability->HintArgs().Desc, "ability card\nused by Cat");

    const auto passive = Front<SkillModel>(Mapper::Map(Card(Reward(PRewardCard::PetSlot, "un_cat", 5, 1))));
    EXPECT_EQ(passive->Name, "fast");
    EXPECT_EQ(passive->Icon, Game::GlobalUIConstants::GetAbilityIconName("un_cat", "pas_fast", false));
    EXPECT_EQ(passive->HintArgs().Desc, "passive card\nused by Cat");
}

// The fixture's fire card is found in the user's skills. The amount 4 comes from value here, not
// from extraValue as with slot cards, and the second hint line is a fixed text with no name to
// fill in.
TEST_F(BoosterCardMappingTest, ASpecialCardShowsItsIconAndTheHerosUse)
{
    const auto front = Front<OnyraModel>(Mapper::Map(Card(Reward(PRewardCard::OnyraCard, "oc_fire", 4))));
    EXPECT_EQ(front->Name, "fire x4");
    EXPECT_EQ(front->Icon, "oc_fire.hero_skills.ui");
    EXPECT_EQ(front->HintArgs().Name, "fire");
    EXPECT_EQ(front->HintArgs().Desc, "special card\nused by the hero");
}

// The player has neither un_fox nor oc_ice. The mapper must still return a front for each, and the
// same warning is expected for the missing onyra card as for the missing pet.
TEST_F(BoosterCardMappingTest, ACardThePlayerLacksShowsWithoutIconAndAWarning)
{
    const std::tuple<PRewardCard::PType, const char*, int> cases[] = {
        {PRewardCard::PetSlot, "un_fox", 0},
        {PRewardCard::PetSlot, "un_fox", 2},
        {PRewardCard::OnyraCard, "oc_ice", 1},
    };
    for (const auto& [type, kind, value] : cases) {
        // A new capture for each case, so a warning from an earlier one cannot satisfy the check.
        LogCapture log;
        const auto model = Mapper::Map(Card(Reward(type, kind, value, 1)));
        ASSERT_NE(model.FrontSide, nullptr) << kind;
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "No pet, a stub will be used, card id:7 kind:bc_common"))
            << kind << value;
        // The icon checks apply to skill fronts; for a front of another type the cast gives null
        // and they are skipped. The raw pointer is valid because model still owns the front.
        if (const auto* skill = dynamic_cast<const SkillModel*>(model.FrontSide.get())) {
            EXPECT_EQ(skill->Icon, "");
            EXPECT_EQ(skill->PetAvatar, ".avatars.ui");
        }
    }
}

// Other warnings may be logged as well; one of them has to name rs_heal.
TEST_F(BoosterCardMappingTest, AResourceWithoutACountIconShowsNoneWithAWarning)
{
    LogCapture log;
    const auto front = Front<ResourceModel>(Mapper::Map(Card(Reward(PRewardCard::Resource, "rs_heal", 2))));
    // An absent value, unlike the bottles, whose count icon is present but empty. Code that reads
    // the icon has to tell the two apart.
    EXPECT_EQ(front->CountIcon, std::nullopt);
    EXPECT_EQ(front->Icon, "sh_heals_1.shop.ui");
    EXPECT_EQ(front->CountText, "2");
    EXPECT_THAT(log.Messages(Engine::LogType::Warning), Contains(HasSubstr("rs_heal")));
}

// Each round maps a bad card followed by a good one. The mapper must answer the bad card with a
// stub instead of throwing, or the second card would never be reached.
TEST_F(BoosterCardMappingTest, ACardThatCannotBeMappedIsAStubAndTheOthersStillMap)
{
    // Three separate reasons to fail: a type with no mapping, an index above the highest slot 6,
    // and index 6 itself, which is in range but missing from the pet once its last slot is removed
    // below.
    const std::pair<const char*, PRewardCard> bad[] = {
        {"UnsetType", Reward(PRewardCard::Unset, "x", 1)},
        {"SlotIdBeyondTheSeven", Reward(PRewardCard::PetSlot, "un_cat", 9, 1)},
        {"SlotThePetHasNot", Reward(PRewardCard::PetSlot, "un_cat", 6, 1)},
    };
    // A cat without its last slot card: the server names a slot the pet lacks.
    Game::UserHolder::ReplaceUser(MakeUser([&] {
        PUser record = FixtureUserRecord();
        PPet cat = FixturePetRecord("un_cat");
        // Shortens the list so that index 6 has no entry. This user replaces the fixture's one in
        // the holder, though the user member still refers to the earlier one.
        cat.mutable_slots()->RemoveLast();
        *record.add_pets() = cat;
        return record;
    }()));
    for (const auto& [name, reward] : bad) {
        LogCapture log;
        std::vector<BoosterActivationDialogTypes::BoosterCardModel> booster;
        // The braced list keeps both cards alive for the whole loop. The order matters, as index 0
        // is read as the stub and index 1 as the good card.
        for (const auto& card : {Card(reward, 1), Card(Reward(PRewardCard::Elixir, "", 2), 2)})
            booster.push_back(Mapper::Map(card));
        const auto stub = Front<ResourceModel>(booster[0]);
        EXPECT_EQ(stub->Kind, "stub") << name;
        EXPECT_EQ(stub->Icon, Mapper::StubIcon) << name;
        EXPECT_EQ(stub->CountIcon, Mapper::StubIcon) << name;
        EXPECT_EQ(stub->CountText, "123") << name;
        EXPECT_EQ(stub->HintArgs().Name, "stub") << name;
        EXPECT_EQ(booster[0].State, State::IdleOpened) << name;
        // Counted over both cards, so the good one must not log an error of its own.
        EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u) << name;
        // Shows that the failure did not spread: the elixir after the bad card still gets its
        // usual prefixed count.
        EXPECT_EQ(Front<ResourceModel>(booster[1])->CountText, "el:2") << name;
    }
}

} // namespace
} // namespace TestSupport

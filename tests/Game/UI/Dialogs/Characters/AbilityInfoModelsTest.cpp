/*
 * Checks the texts, the upgrade checks and the opening rules of the ability info dialog. The
 * fixture's adapter joins a card slot, a fake ability and a fake character, and the tests read its
 * texts with or without a record in the UI description bank. The upgrade tests make a player with
 * chosen cards and gold, then hold the dialog's result against fixed outcomes and the main UI's
 * result. The last tests drive a built dialog by clicks while the server's answers are held back.
 * Description records and the player are global state, so a test sets them up before asking for
 * what depends on them.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Game/GameData/GameDictionary.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/UI/CharacterUI/CharacterUIAdapter.h"
#include "Game/UI/Dialogs/Characters/AbilityInfoDialog.h"
#include "Game/UI/Dialogs/Characters/CardDialogsFixture.h"
#include "Game/UI/Dialogs/Characters/CharacterDialogsBuild.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Support/ParamNames.h"

namespace TestSupport {
namespace {

using Game::BattleLogic::AbilityType;
using Game::Dialogs::AbilityInfoDialog;
using Game::Dialogs::AbilityInfoDialogAdapter;

// An ability exactly as the line reads it.
class FakeAbility final : public Game::BattleLogic::IAbilityData {
public:
    // The default cooldown of 0 gives a line without that part; endurance 5 and mana 0 are the
    // numbers that the expected lines below repeat.
    Game::BattleLogic::AbilityType type = Game::BattleLogic::AbilityType::Melee;
    int radius = 0;
    std::optional<int> initCooldown;
    int cooldown = 0;
    int endurance = 5;
    int mana = 0;
    Game::BattleCommon::VariadicArgs args;

    // Has to match the kind used for the slot, the design config and the description record, which
    // the tests join under this one kind.
    std::string Kind() const override { return "ab_bite"; }
    std::string Script() const override { return {}; }
    int Level() const override { return 1; }
    Game::BattleLogic::AbilityType AbilityType() const override { return type; }
    Game::BattleLogic::AbilityTargetType AbilityTargetType() const override
    {
        return Game::BattleLogic::AbilityTargetType::Enemy;
    }
    Game::BattleLogic::AbilityTargetPriority TargetPriority() const override
    {
        return Game::BattleLogic::AbilityTargetPriority::Unset;
    }
    int Radius() const override { return radius; }
    std::optional<int> InitCooldown() const override { return initCooldown; }
    int Cooldown() const override { return cooldown; }
    int RequiredEndurance() const override { return endurance; }
    int Mana() const override { return mana; }
    std::vector<Game::BattleLogic::AbilityCondition> Conditions() const override { return {}; }
    Game::BattleCommon::Tags Tags() const override { return {}; }
    const Game::BattleCommon::VariadicArgs& Args() const override { return args; }
};

class FakeCharacter final : public Game::CharacterUIAdapter {
public:
    explicit FakeCharacter(int strength) : strength(strength) {}
    Game::CharacterUIType GetCharacterUIType() const override { return Game::CharacterUIType::Pet; }
    std::string Kind() const override { return "un_cat"; }
    int Strength() const override { return strength; }
    int Health() const override { return 100; }
    int MaxHealth() const override { return 100; }
    // The ability under test reaches the adapter through its own constructor argument, so the
    // character offers none.
    std::shared_ptr<const Game::BattleLogic::IAbilityData> GetAbility(int) const override { return nullptr; }
    std::shared_ptr<const Game::BattleLogic::IPassiveStateData> GetPassive(int) const override { return nullptr; }

private:
    int strength;
};

// A level of 0 makes a locked card: the adapter then reports IsLocked and shows level 1.
std::shared_ptr<Game::PetSlot> AbilitySlot(int level)
{
    PBaseCard card;
    card.set_type(PBaseCardType_Ability);
    card.set_kind("ab_bite");
    card.set_level(level);
    card.mutable_slotid()->set_value(1);
    return std::make_shared<Game::PetSlot>(card);
}

class AbilityInfoModelsTest : public CardDialogsTest {
protected:
    // Makes a new slot and character on each call but shares the ability, so one test can put
    // several adapters of different levels over the same ability.
    std::shared_ptr<AbilityInfoDialogAdapter> Adapter(std::shared_ptr<FakeAbility> ability, int level = 1,
                                                      int strength = 10)
    {
        auto dictionary = Game::GameDictionaryHolder::SharedGameDictionary();
        // The config pointer uses the aliasing constructor of shared_ptr: it points at an entry
        // inside the dictionary and keeps the whole dictionary alive. A plain shared_ptr to that
        // address would try to delete the entry.
        return std::make_shared<AbilityInfoDialogAdapter>(
            AbilitySlot(level), std::make_shared<FakeCharacter>(strength), std::move(ability),
            std::shared_ptr<const Game::FighterAbilityConfig>(dictionary,
                                                              &dictionary->GetFighterAbilityConfig("ab_bite")));
    }
    // The record uses bite_desc for both the description and the what's-new text, so the tests
    // tell the two apart by the number in them and not by the wording.
    void Describe(bool hasDamage)
    {
        Game::UIDescriptionsManager::Singleton().MutablePetAbilityUIDescriptionBank().Add(
            Description("ab_bite", hasDamage, "bite_desc", {"s.damage"}));
    }
};

// One row: whether a record exists, the ability's values, the strength and the full expected line.
// Cooldowns are in milliseconds, so 500 reads as 0.5с.
struct LineCase {
    std::string name;
    bool described;
    bool hasDamage;
    AbilityType type;
    int radius;
    std::optional<int> initCooldown;
    int cooldown;
    std::optional<float> damage;
    std::optional<float> damageFactor;
    int strength;
    std::string expected;
};

// WithParamInterface adds just the parameter, because the fixture already brings the gtest base
// class; TestWithParam would bring a second one.
class CharacteristicsLineTest : public AbilityInfoModelsTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(CharacteristicsLineTest, ReadsThePartsThatApplyInOrder)
{
    const LineCase& c = GetParam();
    if (c.described) Describe(c.hasDamage);
    auto ability = std::make_shared<FakeAbility>();
    ability->type = c.type;
    ability->radius = c.radius;
    ability->initCooldown = c.initCooldown;
    ability->cooldown = c.cooldown;
    if (c.damage) ability->args.Set("damage", *c.damage);
    // An empty value leaves the argument out instead of setting 0, which is how the defaults are
    // reached. With a factor of 0 and strength 9 the line would read 0, not 9.
    if (c.damageFactor) ability->args.Set("damage_factor", *c.damageFactor);
    EXPECT_EQ(Adapter(ability, 1, c.strength)->CharacteristicsDescription(), c.expected);
}

// Relies on the joining of adjacent string literals, so it takes a literal and not a variable.
#define W(value) "<color=white>" value "</color>"
// Zeros are not treated alike: mana stays in the line at 0, while a cooldown of 0 or a range
// radius of 0 drops its part. The row with radius 2 has hasDamage false, so its damage of 4 does
// not show. With both cooldowns the initial one comes first, 3000 and 1500 giving 3с/1.5с. Without
// a record the whole line is NOT_FOUND, even though damage is set.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharacteristicsLineTest,
    ::testing::Values(
        // 10 + 1.5 x 5 = 17.5 rounds away from zero; a melee ability never shows its radius.
        LineCase{"melee damage rounds half up", true, true, AbilityType::Melee, 3, std::nullopt, 3000, 10.0f, 1.5f, 5,
                 "урон: " W("18") ", выносливость: " W("5") ", мана: " W("0") ", перезарядка: " W("3с")},
        // -2.5 + 0 x 7 rounds away from zero to -3.
        LineCase{"negative half rounds down", true, true, AbilityType::Self, 0, std::nullopt, 0, -2.5f, 0.0f, 7,
                 "урон: " W("-3") ", выносливость: " W("5") ", мана: " W("0")},
        // Without arguments: damage 0 plus factor 1 times strength 9.
        LineCase{"damage defaults to strength", true, true, AbilityType::Melee, 0, std::nullopt, 0, std::nullopt,
                 std::nullopt, 9, "урон: " W("9") ", выносливость: " W("5") ", мана: " W("0")},
        LineCase{"range with radius and both cooldowns", true, false, AbilityType::Range, 2, 3000, 1500, 4.0f,
                 std::nullopt, 1,
                 "радиус: " W("2") ", выносливость: " W("5") ", мана: " W("0") ", перезарядка: " W("3с/1.5с")},
        LineCase{"range without radius", true, false, AbilityType::Range, 0, std::nullopt, 500, std::nullopt,
                 std::nullopt, 1, "выносливость: " W("5") ", мана: " W("0") ", перезарядка: " W("0.5с")},
        LineCase{"no description record", false, true, AbilityType::Melee, 0, std::nullopt, 3000, 10.0f, 1.0f, 5,
                 "NOT_FOUND"}),
    NamedCase{});
#undef W

TEST_F(AbilityInfoModelsTest, ALockedCardShowsLevelOneAndTheLevelsResolveByTheirNumber)
{
    Describe(true);
    auto ability = std::make_shared<FakeAbility>();
    // 99 is in neither level's table row, so the number in a text tells whether it came from the
    // ability or from the table.
    ability->args.Set("damage", 99);
    // Level 0: shown as level 1, whose texts read the design table (damage 10 at 1, 12 at 2), not the ability.
    auto locked = Adapter(ability, 0);
    EXPECT_EQ(locked->Level(), 1);
    EXPECT_TRUE(locked->IsLocked());
    EXPECT_EQ(locked->Description(), "Кусает на 10");
    // The next level counts from the shown level 1 and not from the card's 0, so this is the text
    // of level 2.
    EXPECT_EQ(locked->WhatsNewDescription(), "Кусает на 12");
    // At its own level the ability's arguments count.
    auto owned = Adapter(ability, 1);
    EXPECT_FALSE(owned->IsLocked());
    EXPECT_EQ(owned->Description(), "Кусает на 99");
    // The last level has no next one to describe, so a fixed word takes the place of the text.
    EXPECT_EQ(Adapter(ability, AbilityInfoDialogAdapter::maxLevel)->WhatsNewDescription(), "MAX");
}

TEST_F(AbilityInfoModelsTest, WithoutARecordTheTextsAreQuestionMarksAfterTheBanksWarning)
{
    // The adapter can still be built without a record, and its texts fall back instead of
    // throwing.
    auto adapter = Adapter(std::make_shared<FakeAbility>());
    EXPECT_EQ(adapter->Description(), "?");
    EXPECT_EQ(adapter->WhatsNewDescription(), "?");
    EXPECT_EQ(adapter->CharacteristicsDescription(), "NOT_FOUND");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "UIDescriptionBank: Not found item with kind: ab_bite"));
}

TEST_F(AbilityInfoModelsTest, TheUpgradeCheckTellsTheMaximumBeforeAnythingElseAndNamesMissingResources)
{
    // The special cards' table: 1 -> 2 costs 5 cards and 50 gold; level 3 is the last.
    MakePlayer({FixtureSkillRecord("oc_fire", 3, 100, 0), FixtureSkillRecord("oc_ice", 1, 5, 0)}, 1, 10);
    // The player's 10 gold is below even the first step's 50, so this result shows that the level
    // is judged before the resources.
    EXPECT_EQ(AbilityInfoDialog::CalcUpgradeResultType(*user->GetSkill("oc_fire")),
              Game::BaseCard::UpgradeResultType::Err_MaxLevel);
    // Five cards are just enough, so the check goes on to the gold, where 10 is less than 50.
    const auto result = AbilityInfoDialog::CalcUpgradeResult(*user->GetSkill("oc_ice"));
    EXPECT_EQ(result.Type(), Game::BaseCard::UpgradeResultType::Err_NotEnoughResources);
    // The asserts end the test before front() could read an absent or empty list.
    ASSERT_TRUE(result.RequiredResources());
    ASSERT_EQ(result.RequiredResources()->size(), 1u);
    EXPECT_EQ(result.RequiredResources()->front().kind(), "rs_gold");
    // The count is the full price, not the 40 gold still missing.
    EXPECT_EQ(result.RequiredResources()->front().count(), 50);
}

// The main UI's check, which the upgrade buttons of other dialogs read, gives the very result of the dialogs' one
// check, for every outcome and without a player too.
TEST_F(AbilityInfoModelsTest, TheMainUIsUpgradeCheckAgreesWithTheDialogsOne)
{
    using Type = Game::BaseCard::UpgradeResultType;
    struct Case {
        const char* name;
        int level;
        int cards;
        int gold;
        Type expected;
    };
    // From level 1 the step costs 5 cards and 50 gold, so the failing rows each have one cause: 10
    // gold, 0 cards, or level 3 with plenty of both. Each row makes its own player because the
    // loop body ends by removing it.
    for (const Case& c :
         {Case{"Success", 1, 5, 100, Type::Success}, Case{"NotEnoughGold", 1, 5, 10, Type::Err_NotEnoughResources},
          Case{"NotEnoughCards", 1, 0, 100, Type::Err_NotEnoughCards},
          Case{"MaxLevel", 3, 100, 100, Type::Err_MaxLevel}}) {
        MakePlayer({FixtureSkillRecord("oc_fire", c.level, c.cards, 0)}, 1, c.gold);
        auto agree = [&c](const Game::BaseCard& card, const char* where) {
            const auto dialogs = AbilityInfoDialog::CalcUpgradeResult(card);
            Game::BaseCard::UpgradeResult mainUI;
            bool enabled = false;
            Game::MainUISingleton::CalcUpgradeResult(card, mainUI, enabled);
            EXPECT_EQ(mainUI.Type(), dialogs.Type()) << c.name << where;
            EXPECT_EQ(mainUI.ToString(), dialogs.ToString()) << c.name << where;
            // Missing gold leaves the button enabled; missing cards or the last level disable it.
            EXPECT_EQ(enabled, dialogs.Type() == Type::Success || dialogs.Type() == Type::Err_NotEnoughResources)
                << c.name << where;
        };
        const auto skill = user->GetSkill("oc_fire");
        // Ties the dialogs' check to the row's outcome first, since agreement alone would also
        // pass if both checks were wrong in the same way.
        EXPECT_EQ(AbilityInfoDialog::CalcUpgradeResultType(*skill), c.expected) << c.name;
        agree(*skill, "");
        // The row's level and cards belong to the skill, not to the stars card, so here just the
        // agreement is tested.
        agree(*user->GetPet("un_cat")->StarsSlot(), " (stars)");
        // Has to follow the checks that need a player. The fixture's own pointer still holds the
        // user, so the skill card stays readable.
        Game::UserHolder::ResetUser();
        agree(*skill, " (no player)");
    }
}

TEST_F(AbilityInfoModelsTest, TheModelOfACardFollowsItsType)
{
    MakePlayer({FixtureSkillRecord("oc_fire", 1, 0, 0)});
    // CreateModel takes a getter and picks the adapter by the type of the card that the getter
    // returns.
    auto skill = AbilityInfoDialog::CreateModel(
        [this] { return std::shared_ptr<Game::BaseCard>(user->GetSkill("oc_fire")); }, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Game::Dialogs::SkillInfoDialogAdapter>(skill), nullptr);
    EXPECT_EQ(skill->Icon(), "oc_fire.hero_skills.ui");
    EXPECT_FALSE(skill->CharacterKind());
    const auto stars = user->GetPet("un_cat")->StarsSlot();
    // A stars card has no model here and is refused with the same exception as a getter that
    // returns no card.
    EXPECT_THROW(
        (void)AbilityInfoDialog::CreateModel([stars] { return std::shared_ptr<Game::BaseCard>(stars); }, nullptr),
        Game::ArgumentException);
    EXPECT_THROW((void)AbilityInfoDialog::CreateModel([] { return std::shared_ptr<Game::BaseCard>(); }, nullptr),
                 Game::ArgumentException);
}

TEST_F(AbilityInfoModelsTest, AnUpgradeWithNoCardUnderItWarnsAndSendsNothing)
{
    MakePlayer({});
    auto& dialog = Game::Dialogs::CharacterDialogsBuild::BuildAbilityInfoDialog(*container);
    // The dialog was built but not displayed, so the click finds no card. The checks follow
    // without a frame step, so the handler has to reach its stop within this call.
    dialog.UpgradeButton_Clicked().Forget();
    EXPECT_TRUE(performer->requests.empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "stop because no card under upgrade"));
}

TEST_F(AbilityInfoModelsTest, TheDialogOpensOnlyThroughAGetter)
{
    MakePlayer({FixtureSkillRecord("oc_fire", 1, 0, 0)});
    auto& dialog = Game::Dialogs::CharacterDialogsBuild::BuildAbilityInfoDialog(*container);
    EXPECT_THROW(dialog.Display(true), Game::NotSupportedException);
    EXPECT_THROW(dialog.DisplayForSkill(nullptr), Game::ArgumentNullException);
    // The lambda reads the fixture's user when it is called, so it gives the card of whichever
    // player is held at that moment.
    dialog.DisplayForSkill([this] { return user->GetSkill("oc_fire"); });
    EXPECT_TRUE(dialog.GetGameObject().ActiveSelf());
    // A special card's name is its kind.
    EXPECT_EQ(dialog.GetParts().nameText->GetText(), "Oc_fire");
    // The gold price of the step from level 1 to 2.
    EXPECT_EQ(dialog.GetParts().upgradeCostText->GetText(), "50");
}

TEST_F(AbilityInfoModelsTest, AnUpgradeAnsweredAfterItsDisplayEndedLeavesTheNextDisplayShown)
{
    // The 0 cards matter twice: the request goes out although the upgrade is not possible, and
    // after an empty answer no further upgrade is possible, which closes the dialog at the end.
    MakePlayer({FixtureSkillRecord("oc_fire", 1, 0, 0)});
    auto& dialog = Game::Dialogs::CharacterDialogsBuild::BuildAbilityInfoDialog(*container);
    auto getter = [this] { return user->GetSkill("oc_fire"); };
    dialog.DisplayForSkill(getter);
    dialog.UpgradeButton_Clicked().Forget();
    ASSERT_EQ(performer->requests.size(), 1u);
    // No pre-check: the server refuses what is not possible. The card's own kind is no pet kind.
    EXPECT_EQ(performer->requests[0]->ProtoRequest().upgradecardentityrequest().petkind(), "");
    // Ends the display that sent the request while its answer is still held. The next display
    // shows the same card, so the card alone cannot tell the late answer apart.
    dialog.Hide();
    dialog.DisplayForSkill(getter);
    performer->AnswerAll();
    EXPECT_TRUE(dialog.GetGameObject().ActiveSelf());

    // Answered within its display, an upgrade after which no other is possible closes the dialog.
    dialog.UpgradeButton_Clicked().Forget();
    // The first answer is already set and TrySetResult leaves it alone, so this completes just the
    // second request.
    performer->AnswerAll();
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
}

} // namespace
} // namespace TestSupport

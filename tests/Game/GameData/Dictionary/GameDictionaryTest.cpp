/*
 * Checks the lookups that a dictionary builds over the design tables, by kind, by level and by id,
 * together with the errors for keys it does not hold. The fixture tests write no tables of their
 * own, so their expected numbers come from what the DesignFolder member provides. The lookup test
 * starts from an empty message instead and separates the getters that return null, return an empty
 * list or throw.
 */
#include <gtest/gtest.h>

#include "Game/GameData/GameDataCsvParser/DesignFolder.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Support/LogCapture.h"

using Game::GameDictionary;
using Game::BattleCommon::VariadicArgs;
using Game::BattleLogic::StateKind;
using TestSupport::ErrorText;

namespace {

// GoogleTest builds a new fixture object for each test, so the design folder exists before the
// test body runs and is destroyed after it.
class GameDictionaryTest : public ::testing::Test {
protected:
    // Parse takes no path or text, so the tables have to be in place before this call. The result
    // is a separate object, which lets a test change it, as ClearUnused does.
    GameDictionary Parsed() { return GameDictionary::Parse(); }

    TestSupport::DesignFolder design;
};

} // namespace

TEST_F(GameDictionaryTest, BuildsItsMapsFromTheParsedTables)
{
    GameDictionary dictionary = Parsed();

    // A state can be looked up by its text name or by its StateKind; the two forms are used side
    // by side here.
    const auto& state = dictionary.GetBattleStateConfig("poison");
    EXPECT_EQ(state.Kind(), StateKind::poison);
    EXPECT_EQ(state.Type(), Game::BattleLogic::StateType::Negative);
    EXPECT_EQ(state.Merge(), Game::BattleLogic::StateMerge::None);
    EXPECT_TRUE(state.Tags().Has(Game::BattleCommon::Tag::dot));
    EXPECT_EQ(state.Params().GetInt("damage"), 3);
    EXPECT_EQ(dictionary.GetBattleStateConfig(StateKind::speed).Type(), Game::BattleLogic::StateType::Positive);
    EXPECT_TRUE(dictionary.GetBattleStateConfig(StateKind::speed).Params().IsEmpty());

    const auto& bite = dictionary.GetFighterAbilityConfig("ab_bite");
    EXPECT_EQ(bite.AbilityType(), Game::BattleLogic::AbilityType::Melee);
    // Radius is optional: ab_bite has none, while ab_fireball below has one and is read through
    // the arrow operator.
    EXPECT_FALSE(bite.Radius);
    EXPECT_EQ(bite.RequiredEndurance().Value(2), 6);
    EXPECT_EQ(bite.Cooldown.Value(5), 2);
    // The argument of Value is a level, and the arguments change with it: damage is 10 at level 1
    // and 12 at level 2.
    EXPECT_EQ(bite.Args.Value(1).GetInt("damage"), 10);
    EXPECT_EQ(bite.Args.Value(2).GetInt("damage"), 12);
    EXPECT_TRUE(bite.Tags().Has(Game::BattleCommon::Tag::melee));
    EXPECT_FALSE(bite.Script());
    EXPECT_FALSE(bite.Conditions());
    const auto& fireball = dictionary.GetFighterAbilityConfig("ab_fireball");
    EXPECT_EQ(fireball.TargetPriority(), Game::BattleLogic::AbilityTargetPriority::RangeFirst);
    EXPECT_EQ(fireball.Radius->Value(1), 3);
    EXPECT_FALSE(fireball.InitCooldown);
    // The Try getters return an optional that is compared directly with the value. 1.5 is exact in
    // binary, so plain equality holds.
    EXPECT_EQ(fireball.Args.Value(1).TryGetFloat("damage_factor"), 1.5f);
    EXPECT_EQ(fireball.Args.Value(1).TryGetBool("aoe"), true);

    EXPECT_EQ(dictionary.GetFighterPassiveConfig("pas_thick").Args.Value(2).GetInt("armor"), 5);
    const auto& card = dictionary.GetOnyraCardConfig("oc_fire");
    EXPECT_EQ(card.Rarity, Rare);
    EXPECT_TRUE(card.Tags.IsEmpty());
    EXPECT_EQ(card.Mana->Value(2), 6);
    EXPECT_EQ(card.Strength->Value(2), 10);
    EXPECT_EQ(card.CritProbability->Value(1), 0.1f);
    EXPECT_EQ(card.Args.Value(2).GetInt("damage"), 18);
    EXPECT_EQ(dictionary.GetAllOnyraSkillsKinds(), (std::vector<std::string>{"oc_fire"}));

    const auto& wolf2 = dictionary.GetMonsterInfo("en_wolf", 2);
    EXPECT_EQ(wolf2.prefabname(), "en_wolf");
    // ASSERT ends the test when the count is wrong; with EXPECT the next line would index a
    // repeated field that may be empty.
    ASSERT_EQ(wolf2.abilities_size(), 1);
    EXPECT_EQ(wolf2.abilities(0).abilitykind(), "ab_bite");
    EXPECT_EQ(wolf2.abilities(0).abilitylevel(), 1);
    EXPECT_EQ(wolf2.tags(0), "melee");
    EXPECT_EQ(wolf2.boardhexes_size(), 2);
    EXPECT_EQ(wolf2.health(), 60);
    // Vector equality also checks the order. The kind en_wolf is listed once, although its highest
    // level is 2.
    EXPECT_EQ(dictionary.GetMonsterKinds(), (std::vector<std::string>{"en_wolf", "en_boss"}));
    EXPECT_EQ(dictionary.GetMonsterMaxLevel("en_wolf"), 2);
    // An unknown kind gives level 0 here, whereas GetMonsterInfo throws for one.
    EXPECT_EQ(dictionary.GetMonsterMaxLevel("en_none"), 0);
    EXPECT_EQ(dictionary.GetAllCharactersKinds(), (std::vector<std::string>{"un_cat", "un_dog", "en_wolf", "en_boss"}));

    // The pet slots are sorted by Id in the message itself.
    ASSERT_EQ(dictionary.PetSlotInfoItems().size(), 2);
    EXPECT_EQ(dictionary.PetSlotInfoItems()[0].id(), 0);
    // The lookup goes by slot id and returns a pointer, so the slot with id 1 must exist for this
    // dereference to be valid.
    EXPECT_EQ(dictionary.GetPetSlotInfo(1)->levelinfos_size(), 2);
    EXPECT_EQ(dictionary.BoosterKinds(), (std::vector<std::string>{"cb_start", "cb_level"}));

    const std::string info = dictionary.ShortInfo();
    // Only the start and the end of the text are compared, so the Values block between them can
    // change without failing this test. On failure the whole text is printed.
    EXPECT_TRUE(info.starts_with(
        "GameDictionary.ShortInfo:\n PetClassInfoItems:2\n PetStarInfoItems:5\n PetLevelInfoItems:3\n "
        "PetPromotionLevelInfoItems:2\n UserPromotionLevelInfoItems:3\n PetSlotInfoItems:2\n Values: \n{"))
        << info;
    EXPECT_TRUE(info.ends_with("\n passivesConfigs:1\n onyraSkillConfigs:1")) << info;
}

// ClearUnused empties five lists of the message, yet the lookups built from them must go on
// answering. A lookup that read its entry from those lists would fail here.
TEST_F(GameDictionaryTest, MapsKeepAnsweringAfterClearUnused)
{
    GameDictionary dictionary = Parsed();
    dictionary.ClearUnused();
    EXPECT_EQ(dictionary.ProtoData().monsters_size(), 0);
    EXPECT_EQ(dictionary.ProtoData().fighterabilityconfigitems_size(), 0);
    EXPECT_EQ(dictionary.ProtoData().battlestateconfigitems_size(), 0);
    EXPECT_EQ(dictionary.ProtoData().fighterpassiveconfigitems_size(), 0);
    EXPECT_EQ(dictionary.ProtoData().onyraskillconfigs_size(), 0);
    EXPECT_EQ(dictionary.GetFighterAbilityConfig("ab_bite").Mana().Value(1), 0);
    EXPECT_EQ(dictionary.GetMonsterInfo("en_wolf", 2).abilities(0).abilitykind(), "ab_bite");
    EXPECT_EQ(dictionary.GetBattleStateConfig("poison").Params().GetInt("damage"), 3);
    EXPECT_EQ(dictionary.GetOnyraCardConfig("oc_fire").Kind, "oc_fire");
}

TEST(GameDictionaryLookupsTest, AnEmptyMessageBuildsAndFindsNothing)
{
    // The braces matter: with parentheses this line would declare a function instead of an object.
    const GameDictionary dictionary{PGameDictionary()};
    EXPECT_EQ(dictionary.GetPetClassInfo("un_cat"), nullptr);
    EXPECT_EQ(dictionary.GetPetSlotInfo(0), nullptr);
    EXPECT_EQ(dictionary.GetPetStarInfo("un_cat", 1), nullptr);
    EXPECT_EQ(dictionary.GetPetLevelInfo("un_cat", 2), nullptr);
    EXPECT_EQ(dictionary.GetPetPromotionLevelInfo(1), nullptr);
    // The last argument set to true asks for null when nothing is found; the same getters called
    // with false below throw instead.
    EXPECT_EQ(dictionary.GetUserPromotionLevelInfo(1, true), nullptr);
    EXPECT_EQ(dictionary.GetBoosterInfo("cb_a", true), nullptr);
    EXPECT_EQ(dictionary.GetBoosterCardInfo("cards_a", true), nullptr);
    EXPECT_TRUE(dictionary.GetShopTabs().empty());
    EXPECT_TRUE(dictionary.GetMonsterKinds().empty());
    EXPECT_TRUE(dictionary.GetAllOnyraSkills().empty());
    EXPECT_TRUE(dictionary.GetNextCharacteristicsFromLevel("un_cat", 1, 3).empty());
    // With no promotion levels there is no maximum to report, and this getter throws rather than
    // returning 0.
    EXPECT_THROW(dictionary.GetUserMaxLevel(), Game::InvalidOperationException);

    EXPECT_EQ(ErrorText<Game::KeyNotFoundException>([&] { dictionary.GetBattleStateConfig(StateKind::poison); }),
              "state not found: poison");
    // Names are case sensitive. "POISON" matches no state kind and fails while the name is read,
    // but "protected" is a known kind and fails only later, because no config is stored for it.
    EXPECT_EQ(ErrorText<GameDictionary::Error>([&] { dictionary.GetBattleStateConfig("POISON"); }),
              "Bad state kind POISON");
    EXPECT_EQ(ErrorText<Game::KeyNotFoundException>([&] { dictionary.GetBattleStateConfig("protected"); }),
              "state not found: protected");
    EXPECT_EQ(ErrorText<Game::KeyNotFoundException>([&] { dictionary.GetFighterAbilityConfig("ab_x"); }),
              "Not found ability config: ab_x");
    EXPECT_EQ(ErrorText<Game::KeyNotFoundException>([&] { dictionary.GetFighterPassiveConfig("pas_x"); }),
              "Not found passive config: pas_x");
    EXPECT_EQ(ErrorText<Game::KeyNotFoundException>([&] { dictionary.GetOnyraCardConfig("oc_x"); }),
              "Not found onyraSkillConfigs, kind:oc_x");
    EXPECT_EQ(ErrorText<Game::KeyNotFoundException>([&] { dictionary.GetMonsterInfo("en_x", 3); }),
              "Not found monster of kind='en_x', level=3");
    EXPECT_EQ(ErrorText<Game::KeyNotFoundException>([&] { dictionary.GetUserPromotionLevelInfo(4, false); }),
              "not found info, level=4");
    EXPECT_EQ(ErrorText<Game::KeyNotFoundException>([&] { dictionary.GetBoosterInfo("cb_a", false); }),
              "Not found boosterInfo, kind='cb_a'");
    EXPECT_EQ(ErrorText<Game::KeyNotFoundException>([&] { dictionary.GetBoosterCardInfo("cards_a", false); }),
              "Not found boosterCardInfo, kind='cards_a'");
    // An empty kind is refused even with the flag that allows a null result, because the flag
    // covers only keys that are not found.
    EXPECT_THROW(dictionary.GetBoosterInfo("", true), Game::ArgumentNullException);
    EXPECT_THROW(dictionary.GetShopItemInfoItems("", 1), Game::ArgumentNullException);
    EXPECT_THROW(dictionary.GetOnyraSkillLevelInfos(Rare), Game::InvalidOperationException);
    EXPECT_EQ(ErrorText<Game::ArgumentException>([&] { dictionary.GetBottleInfoItems(PBottleType_Unset); }),
              "unexpected bottleType=Unset");
    // The message also gives the number of stored items, which tells an empty table from a level
    // that is merely absent.
    EXPECT_EQ(ErrorText<Game::KeyNotFoundException>([&] { dictionary.GetManaInfo(1); }),
              "Not found manaInfo, userLevel=1, ManaInfoItems=0");
}

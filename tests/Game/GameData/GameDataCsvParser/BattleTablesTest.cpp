/*
 * Feeds small hand-written tables to the ability, passive and state parsers and compares the
 * resulting messages and complete error texts. The parsers take no input, so each table has to be
 * written to the design folder before its parser runs. Writing a table under a name already used
 * replaces it, which lets one test go through many variants.
 */
#include <gtest/gtest.h>

#include "Game/GameData/GameDataCsvParser/DesignFolder.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/Utils/Exceptions.h"

using Game::GameDataCsvParser;
using TestSupport::ErrorText;
using ParseError = GameDataCsvParser::CsvParseError;

namespace {

class BattleTablesTest : public ::testing::Test {
protected:
    // The parsers read whole folders. A table left in one of them would add entries and break the
    // exact counts, such as the single config that OneAbility expects.
    void SetUp() override
    {
        design.Clear("abilities");
        design.Clear("passives");
        design.Clear("states");
    }

    // Uses EXPECT because the ASSERT macros return without a value and do not compile in a
    // function that returns one. The empty message then avoids indexing an empty list.
    PFighterAbilityConfig OneAbility(const std::string& text)
    {
        design.Table("abilities/ab_x", text);
        const auto configs = GameDataCsvParser::ParseFighterAbilities();
        EXPECT_EQ(configs.size(), 1u);
        return configs.empty() ? PFighterAbilityConfig() : configs[0];
    }

    // Catches std::exception so that one helper serves different error types; only the text is
    // compared.
    std::string AbilityError(const std::string& text)
    {
        design.Table("abilities/ab_x", text);
        return ErrorText<std::exception>([] { GameDataCsvParser::ParseFighterAbilities(); });
    }

    TestSupport::DesignFolder design;
};

// Turns the steps into plain pairs, so that a single comparison covers their number, order, levels
// and values.
std::vector<std::pair<int, int>> Steps(const google::protobuf::RepeatedPtrField<PLevelIntData>& list)
{
    std::vector<std::pair<int, int>> out;
    for (const auto& s : list) out.emplace_back(s.level(), s.value());
    return out;
}

using StepList = std::vector<std::pair<int, int>>;

} // namespace

TEST_F(BattleTablesTest, AbilityValuesAndArgumentsByLevel)
{
    // One ability spans three rows, with kind, type and target only on the first. An empty cell
    // adds no step: endurance 5, 6 and empty gives {1,5} and {2,6}, and radius appears only at
    // level 3.
    const auto config = OneAbility("kind,type,target,level,radius,endurance,init_cooldown,cooldown,mana,tags,"
                                   "args:damage,args:name,other\n"
                                   "ab_x,MELEE,enemyorally,1,,5,1,2,10,melee;aoe,10,fire,x\n"
                                   ",,,2,,6,,,11,,12.5,,\n"
                                   ",,,3,4,,,,12,,,,\n");
    EXPECT_EQ(config.kind(), "ab_x");
    EXPECT_EQ(config.abilitytype(), Melee);
    EXPECT_EQ(config.abilitytargettype(), EnemyOrAlly);
    // Without a target_priority column the priority is LessDistance; an empty cell under such a
    // column is an error, as the next test shows.
    EXPECT_EQ(config.targetpriority(), LessDistance);
    EXPECT_EQ(Steps(config.radius()), (StepList{{3, 4}}));
    EXPECT_EQ(Steps(config.requiredendurance()), (StepList{{1, 5}, {2, 6}}));
    EXPECT_EQ(Steps(config.initcooldown()), (StepList{{1, 1}}));
    EXPECT_EQ(Steps(config.cooldown()), (StepList{{1, 2}}));
    EXPECT_EQ(Steps(config.mana()), (StepList{{1, 10}, {2, 11}, {3, 12}}));
    EXPECT_EQ(config.tags_size(), 2);

    // There is one entry per level row, even for level 3, which has no arguments. The column
    // "other" lacks the args: prefix and adds none.
    ASSERT_EQ(config.args_size(), 3);
    ASSERT_EQ(config.args(0).args_size(), 2);
    EXPECT_EQ(config.args(0).args(0).key(), "damage");
    EXPECT_EQ(config.args(0).args(0).value().i(), 10);
    EXPECT_EQ(config.args(0).args(1).value().s(), "fire");
    EXPECT_EQ(config.args(1).level(), 2);
    ASSERT_EQ(config.args(1).args_size(), 1);
    EXPECT_EQ(config.args(1).args(0).value().f(), 12.5f);
    EXPECT_EQ(config.args(2).args_size(), 0);
}

TEST_F(BattleTablesTest, AbilityErrors)
{
    const std::string head = "kind,type,target,level,endurance,mana\n";
    EXPECT_EQ(AbilityError(head + "ab_x,melee2,Enemy,1,1,1\n"),
              "Ability: ab_x - bad type melee2 [Shared/abilities/ab_x, line 2, column 'type']");
    // A number that names no type would reach code that handles no such value.
    EXPECT_EQ(AbilityError(head + "ab_x,7,Enemy,1,1,1\n"),
              "Ability: ab_x - bad type 7 [Shared/abilities/ab_x, line 2, column 'type']");
    // A number is accepted when it names a type: 2 gives Self, while 7 above is refused.
    EXPECT_EQ(OneAbility(head + "ab_x,2,Enemy,1,1,1\n").abilitytype(), Self);
    EXPECT_EQ(AbilityError(head + "ab_x,Melee,Friend,1,1,1\n"),
              "Ability: ab_x - bad target Friend [Shared/abilities/ab_x, line 2, column 'target']");
    EXPECT_EQ(AbilityError("kind,type,target,target_priority,level\nab_x,Melee,Enemy,,1\n"),
              "Ability: ab_x - bad targetPriority  [Shared/abilities/ab_x, line 2, column 'target_priority']");
    EXPECT_EQ(OneAbility("kind,type,target,target_priority,level\nab_x,Melee,Enemy,rangefirst,1\n").targetpriority(),
              RangeFirst);
    EXPECT_EQ(AbilityError(head + "ab_x,Melee,Enemy,1,1,1\n,,,,1,1\n"),
              "Ability ab_x level is empty [Shared/abilities/ab_x, line 3, column 'level']");
    EXPECT_EQ(AbilityError(head + "ab_x,Melee,Enemy,1,1.5,1\n"),
              "ParseInt endurance error, kind='ab_x' [Shared/abilities/ab_x, line 2, column 'endurance']");
    EXPECT_EQ(AbilityError("kind,target\nab_x,Enemy\n"), "key:type [Shared/abilities/ab_x, line 2, column 'type']");
    // A header without rows has no row to blame, so the error names only the table.
    EXPECT_EQ(AbilityError(head), "Sequence contains no elements [Shared/abilities/ab_x]");
}

TEST_F(BattleTablesTest, PassivesAndStates)
{
    design.Table("passives/pas_x", "kind,level,args:armor\npas_x,1,5\n,2,\n,3,true\n");
    const auto passives = GameDataCsvParser::ParseFighterPassives();
    ASSERT_EQ(passives.size(), 1u);
    EXPECT_EQ(passives[0].kind(), "pas_x");
    ASSERT_EQ(passives[0].args_size(), 3);
    // Level 2 has an empty cell but keeps its entry, so the entry at index 2 is still level 3.
    EXPECT_EQ(passives[0].args(1).args_size(), 0);
    EXPECT_TRUE(passives[0].args(2).args(0).value().b());
    design.Table("passives/pas_x", "kind,level\npas_x,\n");
    EXPECT_EQ(ErrorText<ParseError>([] { GameDataCsvParser::ParseFighterPassives(); }),
              "Passive pas_x level is empty [Shared/passives/pas_x, line 2, column 'level']");

    // Empty params cells are dropped: speed has no damage, so its first argument is turns. A type
    // may be a name in any letter case or a number, as in the fire row.
    design.Table("states/a", "kind,type,tags,params:damage,params:turns\npoison,Negative,dot,3,\nspeed,positive,,,"
                             "2\nfire,1,,,\n");
    design.Table("states/b", "kind,type\nsleep,NEGATIVE\n");
    const auto states = GameDataCsvParser::ParseBattleStates();
    ASSERT_EQ(states.size(), 4u);
    EXPECT_TRUE(states[0].isnegative());
    EXPECT_EQ(states[0].tags(0), "dot");
    ASSERT_EQ(states[0].args_size(), 1);
    EXPECT_EQ(states[0].args(0).key(), "damage");
    EXPECT_FALSE(states[1].isnegative());
    EXPECT_EQ(states[1].args(0).key(), "turns");
    EXPECT_FALSE(states[2].isnegative());
    EXPECT_TRUE(states[3].isnegative());

    // The number 5 fails although 1 was accepted above. The error names the state and not the bad
    // type, so the type is printed beside a failure.
    for (const char* type : {"", "5", "neutral"}) {
        design.Table("states/b", std::string("kind,type\nsleep,") + type + "\n");
        EXPECT_EQ(ErrorText<ParseError>([] { GameDataCsvParser::ParseBattleStates(); }),
                  "Bad state type sleep [Shared/states/b, line 2, column 'type']")
            << type;
    }
    design.Table("states/b", "kind\nsleep\n");
    EXPECT_EQ(ErrorText<ParseError>([] { GameDataCsvParser::ParseBattleStates(); }),
              "Bad state type sleep [Shared/states/b, line 2, column 'type']");
}

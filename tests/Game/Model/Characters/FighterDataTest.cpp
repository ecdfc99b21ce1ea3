/*
 * Checks the battle data of abilities, passives and special cards, which is made from a dictionary
 * configuration and a level. The values are read back at chosen levels, together with the
 * fallbacks for a missing table, a level below the first step and an energy that was not given. A
 * null or incomplete configuration has to fail in the constructor, so no half-made object is ever
 * read.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Game/Model/Characters/FighterAbilityData.h"
#include "Game/Model/Characters/FighterPassiveData.h"
#include "Game/Model/Characters/OnyraCardData.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Utils/Exceptions.h"

using Game::FighterAbilityData;
using Game::GameDictionaryHolder;
using Game::OnyraCardData;

namespace {

class FighterDataTest : public TestSupport::ModelTest {
protected:
    // Returns a reference into the dictionary that the holder currently has, so nothing is copied
    // per call.
    const Game::GameDictionary& Dictionary() { return *GameDictionaryHolder::GameDictionary(); }
};

} // namespace

TEST_F(FighterDataTest, AbilityValuesComeFromTheLevelTables)
{
    const auto& bite = Dictionary().GetFighterAbilityConfig("ab_bite");
    FighterAbilityData level4(bite, 4);
    // A second level of the same configuration shows that the cooldown follows the level: 3000 at
    // level 4, 2000 at level 6.
    FighterAbilityData level6(bite, 6);
    EXPECT_EQ(level4.Cooldown(), 3000);
    EXPECT_EQ(level6.Cooldown(), 2000);
    EXPECT_EQ(level4.Radius(), 0) << "no radius table";
    EXPECT_EQ(level4.InitCooldown(), std::nullopt);
    EXPECT_EQ(level4.RequiredEndurance(), 5);
    EXPECT_EQ(level4.AbilityType(), Game::BattleLogic::AbilityType::Melee);
    EXPECT_EQ(level4.Script(), "");
    EXPECT_TRUE(level4.Conditions().empty());
    EXPECT_EQ(level4.ToString(), "[FighterAbilityData: Kind=ab_bite, Level=4]");
    EXPECT_EQ(level4.Args().GetInt("damage"), 12);
    // Addresses are compared, not contents: a bag rebuilt on each read would fail here.
    EXPECT_EQ(&level4.Args(), &level4.Args()) << "the same bag on every read";

    FighterAbilityData fireball(Dictionary().GetFighterAbilityConfig("ab_fireball"), 1);
    EXPECT_EQ(fireball.Radius(), 3);
    EXPECT_EQ(fireball.InitCooldown(), 1500);
    FighterAbilityData heal(Dictionary().GetFighterAbilityConfig("ab_heal"), 1);
    // An ability without arguments hands out the one shared empty bag, again compared by address.
    EXPECT_EQ(&heal.Args(), &Game::BattleCommon::VariadicArgs::Empty());
    EXPECT_EQ(heal.Cooldown(), 0);
    EXPECT_THROW(FighterAbilityData(std::shared_ptr<const Game::FighterAbilityConfig>(), 1),
                 Game::ArgumentNullException);
}

// Only the arguments fall back to the first step, giving armor 3; Level() still reports the 0 it
// was given.
TEST_F(FighterDataTest, PassiveBelowItsFirstStepTakesTheFirstStep)
{
    Game::FighterPassiveData passive(Dictionary().GetFighterPassiveConfig("pas_thick"), 0);
    EXPECT_EQ(passive.Args().GetInt("armor"), 3);
    EXPECT_EQ(passive.Level(), 0);
    EXPECT_EQ(passive.Kind(), "pas_thick");
}

TEST_F(FighterDataTest, SpecialCardIsFullWithoutAGivenEnergy)
{
    OnyraCardData ice(Dictionary().GetOnyraCardConfig("oc_ice"), 1);
    EXPECT_EQ(ice.Energy(), 100);
    EXPECT_EQ(ice.MaxCharges(), 4);
    // The full energy is split evenly over the charges: 100 / 4 = 25.
    EXPECT_EQ(ice.EnergyInCharge(), 25);
    // The f suffix is needed: the comparison is exact, and 0.05f is not equal to the double 0.05.
    EXPECT_EQ(ice.CritProbability(), 0.05f);
    EXPECT_FALSE(ice.HasArgs());
    EXPECT_TRUE(ice.Args().IsEmpty());
    // An energy of 0 is a real value and is kept; only leaving the argument out means full.
    EXPECT_EQ(OnyraCardData(Dictionary().GetOnyraCardConfig("oc_ice"), 1, 0).Energy(), 0);

    OnyraCardData fire(Dictionary().GetOnyraCardConfig("oc_fire"), 2, 40);
    EXPECT_EQ(fire.RequiredMana(), 6);
    EXPECT_EQ(fire.Strength(), 10);
    EXPECT_EQ(fire.CritProbability(), 0.1f);
    EXPECT_EQ(fire.Args().GetInt("damage"), 15);
    EXPECT_EQ(fire.Energy(), 40);

    // Plain auto makes a copy, so removing Lucky here does not damage the dictionary's own
    // configuration.
    auto broken = Dictionary().GetOnyraCardConfig("oc_ice");
    broken.Lucky.reset();
    EXPECT_THROW(OnyraCardData(broken, 1), Game::InvalidOperationException);
}

TEST_F(FighterDataTest, ASpecialCardWithoutAConfigurationIsRefusedBeforeAnythingReadsIt)
{
    try {
        // The typed empty pointer selects the constructor that takes a shared configuration, as
        // the cards above are made from a configuration object.
        OnyraCardData card(std::shared_ptr<const Game::OnyraCardConfig>(), 1);
        ADD_FAILURE() << "made a card of no configuration";
    } catch (const Game::ArgumentNullException& e) {
        // The message has to name the argument, which shows that the null check itself threw. An
        // exception of another type is not caught here and fails the test.
        EXPECT_NE(std::string(e.what()).find("config"), std::string::npos) << e.what();
    }
}

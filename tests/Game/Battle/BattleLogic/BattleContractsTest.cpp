/*
 * Pins the numeric values of several battle enumerations and checks at compile time that the
 * battle interfaces are abstract. It also implements the whole fighter data interface with fixed
 * answers, where the position is the one value that can change. The last test writes that position
 * through a base reference and reads it back through the concrete object, so both routes must
 * reach the same stored member.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "Game/Battle/BattleLogic/IBattlePerformer.h"
#include "Game/Battle/BattleLogic/IFighterData.h"
#include "Game/Battle/BattleLogic/IOnyraData.h"
#include "Game/Battle/BattleLogic/IStateConfig.h"

using namespace Game::BattleLogic;

namespace {

// A fighter's data as a dump copy would hold it; shows the contract is implementable with stored values and
// that the fighter's position lives in its data.
class StoredFighterData final : public IFighterData {
public:
    Game::Position HexPosition() const override { return position; }
    void SetHexPosition(Game::Position p) override { position = p; }
    bool HasBoardHexes() const override { return false; }
    std::vector<Game::Position> BoardHexes() const override { return {}; }
    int ID() const override { return 7; }
    std::string Race() const override { return {}; }
    std::string Kind() const override { return "un_test"; }
    bool IsMelee() const override { return true; }
    std::string PrefabName() const override { return {}; }
    int Strength() const override { return 1; }
    int Level() const override { return 1; }
    int Endurance() const override { return 1; }
    int EnduranceAutoRecovery() const override { return 0; }
    int EnduranceRefillTime() const override { return 0; }
    int Intelligence() const override { return 0; }
    int Lucky() const override { return 0; }
    int ManaCapacity() const override { return 0; }
    Game::BattleCommon::Tags Tags() const override
    {
        // Holds the boss tag alone, which the occupant test looks up through Has.
        return Game::BattleCommon::Tags::Create({Game::BattleCommon::Tag::boss});
    }
    std::optional<int> Health() const override { return std::nullopt; }
    int MaxHealth() const override { return 100; }
    std::optional<int> ExtrapolatedHealthOptional() const override { return std::nullopt; }
    std::vector<std::shared_ptr<const IAbilityData>> Abilities() const override { return {}; }
    std::vector<std::shared_ptr<const IPassiveStateData>> Passives() const override { return {}; }

private:
    Game::Position position;
};

} // namespace

TEST(BattleContractsTest, EnumerationNumbersAreThoseOfTheData)
{
    // The enumerators are compared as integers because inserting or reordering one would silently
    // give stored numbers another meaning; EnemyOrAlly, for instance, has to stay 6.
    EXPECT_EQ(static_cast<int>(AbilityType::Self), 2);
    EXPECT_EQ(static_cast<int>(AbilityTargetType::EnemyOrAlly), 6);
    EXPECT_EQ(static_cast<int>(AbilityTargetPriority::RangeFirst), 2);
    EXPECT_EQ(static_cast<int>(AbilityCondition::free_neighbour), 0);
    EXPECT_EQ(static_cast<int>(StateType::Positive), 1);
    EXPECT_EQ(static_cast<int>(StateMerge::Merge), 3);
    // These conditions stop the build instead of failing at run time. The virtual destructor lets
    // a performer be deleted through a pointer to the interface.
    static_assert(std::is_abstract_v<IBattlePerformer> && std::has_virtual_destructor_v<IBattlePerformer>);
    static_assert(std::is_abstract_v<IStateConfig> && std::is_abstract_v<IOnyraData> &&
                  std::is_abstract_v<IOnyraCardData>);
}

TEST(BattleContractsTest, FighterDataIsABoardOccupant)
{
    StoredFighterData data;
    // This binding compiles only while fighter data derives publicly from the position holder.
    Game::IHexPositionHolder& occupant = data;
    occupant.SetHexPosition({2, 4});
    EXPECT_EQ(data.HexPosition(), (Game::Position{2, 4}));
    EXPECT_TRUE(data.Tags().Has(Game::BattleCommon::Tag::boss));
}

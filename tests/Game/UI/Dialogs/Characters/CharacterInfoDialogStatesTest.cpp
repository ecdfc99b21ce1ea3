/*
 * Checks how the character info dialog turns a battle state into a row of kind, duration text and
 * colour. The fixture replaces the colour bank with one that has a single entry, for weakness. The
 * test then puts two states on a small prepared battle and converts them directly, without opening
 * a dialog.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/States/State.h"
#include "Game/UI/Dialogs/Characters/CardDialogsFixture.h"
#include "Game/UI/Dialogs/Characters/CharacterInfoDialog.h"
#include "Support/Battle/BattleFixtures.h"

namespace TestSupport {
namespace {

using namespace Game::BattleLogic;

// A plain state of a kind, as the battle keeps it.
class KindState final : public SimpleState {
public:
    KindState(StateKind kind, Fighter& applier, CFighter& target, std::optional<int> duration)
        : SimpleState(kind, applier, target, duration)
    {
    }
    Game::BattleLogic::StateType StateType() const override { return Game::BattleLogic::StateType::Negative; }

protected:
    // Starting and stopping do nothing, as the row is made from the state's data and needs no
    // battle effect.
    void Start() override {}
    void Stop() override {}
};

class CharacterInfoDialogStatesTest : public CardDialogsTest {
protected:
    void SetUp() override
    {
        CardDialogsTest::SetUp();
        // Has to come after the base set-up, which writes an empty bank to the same file and would
        // overwrite this one. The key is the state's kind with state_ in front.
        WriteFile(
            resources.Path() / "ColorsBank.asset",
            R"({"items": [{"id": "weak", "color": {"r": 1, "g": 0, "b": 0, "a": 1}, "keys": ["state_weakness"]}]})");
    }
};

// A state row reads the state's kind, its colour of the bank (white without one) and its duration.
TEST_F(CharacterInfoDialogStatesTest, AStateRowReadsItsKindColourAndDuration)
{
    BattleFixtures fixtures;
    PreparedBattle battle(
        fixtures.Config({fixtures.Fighter("melee", 1, {3, 2})}, {fixtures.Fighter("enemy_melee", 2, {3, 3})}, 5));
    KindState weakness(StateKind::weakness, battle.Fighter(2), battle.Fighter(1), 1500);
    const auto row = Game::Dialogs::CharacterInfoDialog::ConvertStateToViewModel(weakness);
    EXPECT_EQ(row->Kind, "weakness");
    EXPECT_EQ(row->Stats, "Duration: 1500");
    EXPECT_EQ(row->Color, (Engine::Color{1, 0, 0, 1}));
    // Covers both fallbacks at once: an absent duration reads as 0, and a kind without a bank
    // entry is white.
    KindState stun(StateKind::stun, battle.Fighter(2), battle.Fighter(1), std::nullopt);
    const auto plain = Game::Dialogs::CharacterInfoDialog::ConvertStateToViewModel(stun);
    EXPECT_EQ(plain->Kind, "stun");
    EXPECT_EQ(plain->Stats, "Duration: 0");
    EXPECT_EQ(plain->Color, Engine::Color::White());
}

} // namespace
} // namespace TestSupport

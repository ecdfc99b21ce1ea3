/*
 * Checks how battle states are built from named numbers and how they change a fighter while
 * applied. The tests share one path: a fresh two-fighter battle is prepared, states are
 * constructed with the enemy as applier and the player as owner, and the player's modifiers or a
 * damage value are read back. States end through Cancel or by advancing the battle's Performer, so
 * the order of applying, advancing and cancelling decides which modifiers still count at each
 * check. The builder tests compare StateUtils results with the same numbers given by hand or
 * listed in a table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/States/ControllingStates.h"
#include "Game/Battle/BattleLogic/States/ModifierStates.h"
#include "Game/Battle/BattleLogic/States/PeriodicStates.h"
#include "Game/Battle/BattleLogic/States/BehaviourStates.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"
#include "Game/Utils/Exceptions.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using Game::BattleCommon::Tag;
using Game::BattleCommon::Tags;
using Game::BattleCommon::VariadicArgs;
using Game::BattleCommon::VariadicValue;
using TestSupport::BattleFixtures;
using TestSupport::PreparedBattle;

namespace {

// A player (1) next to an enemy (2), both of whom never act, so that only the test changes anything.
class ModifierStatesTest : public ::testing::Test {
protected:
    // Each call makes a separate battle, and tests take references to fighters inside it, so the
    // returned pointer must be held for as long as those references are used.
    std::unique_ptr<PreparedBattle> Prepare(int seed = 5)
    {
        return std::make_unique<PreparedBattle>(
            fixtures.Config({fixtures.Fighter("stander", 1, {3, 2})}, {fixtures.Fighter("stander", 2, {3, 3})}, seed));
    }

    // The arguments go straight to the state's constructor, and the order of duration and factor
    // differs between state types. A refused Apply is recorded as a failure but the state is still
    // returned, because a fatal ASSERT would need a function returning void.
    template <class T, class... Args>
    static std::shared_ptr<T> Applied(Args&&... args)
    {
        auto state = std::make_shared<T>(std::forward<Args>(args)...);
        EXPECT_TRUE(state->Apply());
        return state;
    }

    BattleFixtures fixtures;
    // Constructed with the fixture, before the test body runs, so that messages logged while a
    // state is being built can be looked up afterwards.
    TestSupport::LogCapture logs;
};

// One builder of StateUtils: its keys in reading order with a value each.
struct Builder {
    const char* name;
    // Takes the applier first, then the fighter who will own the state.
    std::function<std::shared_ptr<State>(Fighter&, CFighter&, const VariadicArgs&)> build;
    // The order matters: it must be the order in which the builder looks the keys up, since the
    // test expects the first absent one to be reported.
    std::vector<std::pair<const char*, VariadicValue>> keys;
    StateKind kind;
    // Empty where the built state has no Duration, as for the periodic kinds, which are given a
    // number of periods instead.
    std::optional<int> duration;
};

// The builders return pointers to different state classes; the lambda's declared return type
// converts them all to the base pointer, so they fit in one table. Create is a template argument,
// so nothing has to be captured.
template <auto Create>
std::function<std::shared_ptr<State>(Fighter&, CFighter&, const VariadicArgs&)> Wrap()
{
    return
        [](Fighter& a, CFighter& t, const VariadicArgs& args) -> std::shared_ptr<State> { return Create(a, t, args); };
}

// A new builder needs a row here to be covered. Where a duration is expected, it repeats the
// number given under the row's duration key, as 1500 for distraction.
std::vector<Builder> Builders()
{
    using S = StateUtils;
    // Key order is not uniform between rows: bleeding reads its number of periods before the
    // period, electrified the period first; distraction starts with the factor, dodge with the
    // duration.
    return {
        {"bleeding",
         Wrap<&S::CreateBleedingState>(),
         {{"bleeding_periods_number", 3}, {"bleeding_period", 1000}, {"bleeding_damage", 4}},
         StateKind::bleeding,
         std::nullopt},
        {"distraction",
         Wrap<&S::CreateDistractionState>(),
         {{"distraction_factor", 0.2f}, {"distraction_duration", 1500}},
         StateKind::distraction,
         1500},
        {"fire",
         Wrap<&S::CreateFireState>(),
         {{"fire_periods_number", 3}, {"fire_period", 1000}, {"fire_damage", 4}},
         StateKind::fire,
         std::nullopt},
        {"poison",
         Wrap<&S::CreatePoisonState>(),
         {{"poison_periods_number", 3}, {"poison_period", 1500}, {"poison_damage", 50}},
         StateKind::poison,
         std::nullopt},
        {"injury",
         Wrap<&S::CreateInjuryState>(),
         {{"injury_periods_number", 3}, {"injury_period", 1000}, {"injury_value", 2}},
         StateKind::injury,
         std::nullopt},
        {"stun", Wrap<&S::CreateStunState>(), {{"stun_duration", 700}}, StateKind::stun, 700},
        {"electrified",
         Wrap<&S::CreateElectrifiedState>(),
         {{"electrified_period", 1000}, {"electrified_periods_number", 2}, {"electrified_damage", 3}},
         StateKind::electrified,
         std::nullopt},
        {"healing",
         Wrap<&S::CreateHealingState>(),
         {{"healing_periods_number", 2}, {"healing_period", 1000}, {"healing_heal", 5}},
         StateKind::healing,
         std::nullopt},
        {"crit_chance",
         Wrap<&S::CreateCritChanceState>(),
         {{"crit_chance_duration", 1000}, {"crit_chance_factor", 0.1f}},
         StateKind::crit_chance,
         1000},
        {"dodge",
         Wrap<&S::CreateDodgeState>(),
         {{"dodge_duration", 1000}, {"dodge_factor", 0.1f}},
         StateKind::dodge,
         1000},
        {"unlucky",
         Wrap<&S::CreateUnluckyState>(),
         {{"unlucky_duration", 1000}, {"unlucky_factor", 0.1f}},
         StateKind::unlucky,
         1000},
        {"lucky",
         Wrap<&S::CreateLuckyState>(),
         {{"lucky_duration", 1000}, {"lucky_factor", 0.1f}},
         StateKind::lucky,
         1000},
        {"rage", Wrap<&S::CreateRageState>(), {{"rage_duration", 1000}, {"rage_factor", 0.5f}}, StateKind::rage, 1000},
        {"protected",
         Wrap<&S::CreateProtectedState>(),
         {{"protected_duration", 1000}, {"protected_factor", 0.3f}},
         StateKind::protected_,
         1000},
        {"shield_passive",
         Wrap<&S::CreateShieldPassiveState>(),
         {{"shield_passive_damage", 50}, {"shield_passive_min_damage_pct", 0.1f}, {"shield_passive_duration", 900}},
         StateKind::shield_passive,
         900},
        {"lightness",
         Wrap<&S::CreateLightnessState>(),
         {{"lightness_factor", 0.3f}, {"lightness_duration", 800}},
         StateKind::lightness,
         800},
        {"speed",
         Wrap<&S::CreateSpeedState>(),
         {{"speed_factor", 0.3f}, {"speed_duration", 800}},
         StateKind::speed,
         800},
        {"heal_block", Wrap<&S::CreateHealBlockState>(), {{"heal_block_duration", 600}}, StateKind::heal_block, 600},
        {"vulnerability",
         Wrap<&S::CreateVulnerabilityState>(),
         {{"vulnerability_duration", 600}, {"vulnerability_factor", 0.5f}},
         StateKind::vulnerability,
         600},
        {"weakness",
         Wrap<&S::CreateWeaknessState>(),
         {{"weakness_duration", 600}, {"weakness_factor", 0.2f}},
         StateKind::weakness,
         600},
        {"slowdown",
         Wrap<&S::CreateSlowdownState>(),
         {{"slowdown_duration", 600}, {"slowdown_factor", 0.5f}},
         StateKind::slowdown,
         600},
        {"tiredness",
         Wrap<&S::CreateTirednessState>(),
         {{"tiredness_factor", 0.5f}, {"tiredness_duration", 600}},
         StateKind::tiredness,
         600},
    };
}

// Only a missing key is turned into text. Another exception type passes through and fails the test
// that called this.
std::string MissingKeyText(const std::function<void()>& build)
{
    try {
        build();
    } catch (const Game::KeyNotFoundException& e) {
        return e.what();
    }
    // Differs from any expected message, so a build that needlessly succeeds shows up as a failed
    // comparison.
    return "nothing missing";
}

} // namespace

TEST_F(ModifierStatesTest, StatesBuiltFromNumbersReadOnceAreThoseOfTheArgs)
{
    auto b = Prepare();
    CFighter& applier = b->Fighter(2);
    CFighter& target = b->Fighter(1);
    // Periodic: numbers, period and damage in the builders' order; each read picks its own keys among others.
    const VariadicArgs periodic{{"fire_periods_number", 3},   {"fire_period", 1000},   {"fire_damage", 4},
                                {"poison_periods_number", 5}, {"poison_period", 1500}, {"poison_damage", 50}};
    const auto fire = StateUtils::ReadFire(periodic);
    const auto poison = StateUtils::ReadPoison(periodic);
    EXPECT_EQ((std::tuple{fire.PeriodsNumber, fire.Period, fire.Value}), (std::tuple{3, 1000, 4}));
    EXPECT_EQ((std::tuple{poison.PeriodsNumber, poison.Period, poison.Value}), (std::tuple{5, 1500, 50}));
    // In each pair the first state comes from the numbers read beforehand, the second directly
    // from the args.
    const std::vector<std::pair<std::shared_ptr<States::DotDamage>, std::shared_ptr<States::DotDamage>>> dots{
        {StateUtils::CreateFireStateFrom(applier, target, fire),
         StateUtils::CreateFireState(applier, target, periodic)},
        {StateUtils::CreatePoisonStateFrom(applier, target, poison),
         StateUtils::CreatePoisonState(applier, target, periodic)},
    };
    for (const auto& [read, byArgs] : dots) {
        EXPECT_EQ(read->Kind, byArgs->Kind);
        EXPECT_EQ(read->Period(), byArgs->Period());
        EXPECT_EQ(read->TotalTicks(), byArgs->TotalTicks());
        EXPECT_EQ(read->DamageValue(), byArgs->DamageValue());
        EXPECT_EQ(read->Duration, byArgs->Duration);
        // Addresses are compared, so the state must refer to these very fighters and not to equal
        // ones.
        EXPECT_EQ(&read->Applier(), &applier);
        EXPECT_EQ(&read->Owner(), &target);
    }
    // The loop only shows that both ways agree; these fixed numbers also rule out both being wrong
    // alike, or poison having taken fire's values.
    EXPECT_EQ(dots[1].first->Period(), 1500);
    EXPECT_EQ(dots[1].first->DamageValue(), 50);

    const VariadicArgs timed{{"weakness_duration", 600}, {"weakness_factor", 0.2f}};
    const auto weakness = StateUtils::ReadWeakness(timed);
    EXPECT_EQ(weakness.Duration, 600);
    EXPECT_EQ(weakness.Factor, 0.2f);
    const auto read = StateUtils::CreateWeaknessStateFrom(applier, target, weakness);
    const auto byArgs = StateUtils::CreateWeaknessState(applier, target, timed);
    EXPECT_EQ(read->Kind, StateKind::weakness);
    EXPECT_EQ(read->Duration, byArgs->Duration);
    EXPECT_EQ(read->Factor(), byArgs->Factor());
    // A missing key fails in the read as in the builder.
    EXPECT_EQ(MissingKeyText([&] {
                  (void)StateUtils::ReadPoison(VariadicArgs{{"poison_periods_number", 5}});
              }),
              "can't find poison_period in variadicArgs");
}

TEST_F(ModifierStatesTest, EveryBuilderReadsItsKeysInOrderAndBuildsItsKind)
{
    auto b = Prepare();
    for (const Builder& builder : Builders()) {
        SCOPED_TRACE(builder.name);
        // Grows by one key per round. For bleeding, empty args must report
        // bleeding_periods_number, then with that key present bleeding_period, then
        // bleeding_damage, and only the full set builds a state.
        VariadicArgs args;
        // With only the keys before it, each key in turn is the one reported missing.
        for (const auto& [key, value] : builder.keys) {
            // Without this key the builder succeeds, so there would be no message to compare. The
            // key is still added below, and the full build then expects 900.
            const bool optional = std::string(key) == "shield_passive_duration";
            if (!optional) {
                EXPECT_EQ(MissingKeyText([&] { builder.build(b->Fighter(2), b->Fighter(1), args); }),
                          std::string("can't find ") + key + " in variadicArgs");
            }
            args.Add(key, value);
        }
        auto state = builder.build(b->Fighter(2), b->Fighter(1), args);
        EXPECT_EQ(state->Kind, builder.kind);
        EXPECT_EQ(state->Duration, builder.duration);
        EXPECT_FALSE(state->IsApplied()) << "built, not applied";
        EXPECT_EQ(&state->Applier(), &b->Fighter(2));
    }
    // The passive shield's duration may be left out: then it lasts until cancelled.
    auto endless = StateUtils::CreateShieldPassiveState(
        b->Fighter(2), b->Fighter(1), {{"shield_passive_damage", 5}, {"shield_passive_min_damage_pct", 0.1f}});
    EXPECT_EQ(endless->Duration, std::nullopt);
}

TEST_F(ModifierStatesTest, EnduranceAndSpeedModifiersFollowTheirRules)
{
    auto b = Prepare();
    CFighter& f = b->Fighter(1);
    Fighter& e = b->Fighter(2);
    {
        // Lightness takes its duration before its factor, Tiredness the factor first.
        auto lightness = Applied<States::Lightness>(e, f, 1000, 0.3f);
        EXPECT_FLOAT_EQ(f.EnduranceModifier(), 1.7f) << "1 + (1 - 0.3)";
        // Cancelled before the next state is applied, so that 2.5 is the effect of Tiredness
        // alone.
        lightness->Cancel();
        auto tiredness = Applied<States::Tiredness>(e, f, 0.5f, 1000);
        EXPECT_FLOAT_EQ(f.EnduranceModifier(), 2.5f) << "1 + (1 + 0.5)";
        tiredness->Cancel();
        EXPECT_FLOAT_EQ(f.EnduranceModifier(), 1.0f);
    }
    // Speed outlasts Slowdown, so advancing by 1000 ends only the latter.
    auto speed = Applied<States::Speed>(e, f, 5000, 0.3f);
    auto slowdown = Applied<States::Slowdown>(e, f, 1000, 0.5f);
    // The factor is passed as a positive number and negated for the calculation, while the storage
    // keeps it as passed.
    EXPECT_FLOAT_EQ(slowdown->Factor(), -0.5f);
    EXPECT_EQ(slowdown->Storage().GetFloat("factor"), 0.5f);
    EXPECT_EQ(speed->Storage().GetFloat("factor"), 0.3f);
    // Both factors are added to the base: 1 + 0.3 - 0.5.
    EXPECT_FLOAT_EQ(f.Speed(), 0.8f);
    b->Performer.Advance(1000);
    EXPECT_TRUE(slowdown->IsDisposed());
    EXPECT_FLOAT_EQ(f.Speed(), 1.3f);
    speed->Cancel();
    // Two applications, one expiry and one cancellation make the four changes.
    EXPECT_GE(b->Performer.Count({"UpdateSpeed 1"}), 4) << "the view hears of every change";
    // Two are needed to reach past the floor: 1 - 0.5 - 0.5 would give 0.
    auto first = Applied<States::Slowdown>(e, f, 0.5f);
    auto second = Applied<States::Slowdown>(e, f, 0.5f);
    EXPECT_FLOAT_EQ(f.Speed(), 0.5f) << "the floor";
    EXPECT_EQ(first->Duration, std::nullopt);
    b->Performer.Advance(10000);
    EXPECT_TRUE(first->IsApplied()) << "without a duration it waits to be cancelled";
    first->Cancel();
    second->Cancel();
    EXPECT_FLOAT_EQ(f.Speed(), 1.0f);
}

TEST_F(ModifierStatesTest, ChancesManaAndIntelligenceModifiers)
{
    auto b = Prepare();
    CFighter& f = b->Fighter(1);
    Fighter& e = b->Fighter(2);
    auto unlucky = Applied<States::Unlucky>(e, f, 1000, 0.1f);
    EXPECT_FLOAT_EQ(f.DoodgeProbability(), 0.0f) << "0.05 - 0.1 floored";
    EXPECT_FLOAT_EQ(f.CritProbability(), 0.0f);
    EXPECT_TRUE(unlucky->IsNegative());
    // Ended before Lucky is applied; otherwise the two equal factors would cancel out and 0.15
    // could not be seen.
    unlucky->Cancel();
    auto lucky = Applied<States::Lucky>(e, f, 1000, 0.1f);
    EXPECT_FLOAT_EQ(f.DoodgeProbability(), 0.15f);
    EXPECT_FLOAT_EQ(f.CritProbability(), 0.15f);
    EXPECT_TRUE(lucky->IsNegative()) << "as stated, like Unlucky";
    auto crit = Applied<States::CritChance>(e, f, 1000, 0.2f);
    auto dodge = Applied<States::Dodge>(e, f, 1000, 0.2f);
    auto distraction = Applied<States::Distraction>(e, f, 1000, 0.3f);
    // Lucky is still applied and adds to the new states: 0.05 + 0.1 + 0.2 for crit and dodge. The
    // miss chance has no share of Lucky: 0.05 + 0.3.
    EXPECT_FLOAT_EQ(f.CritProbability(), 0.35f);
    EXPECT_FLOAT_EQ(f.DoodgeProbability(), 0.35f);
    EXPECT_FLOAT_EQ(f.MissProbability(), 0.35f);
    auto mana = Applied<States::ManaBoost>(e, f, 1000, 0.5f);
    EXPECT_FLOAT_EQ(f.ManaModifier(), 1.5f);
    // Intelligence 10: x (1 - 0.25) = 7.5, rounded half away from zero; never below 0.
    auto dull = Applied<States::Dullness>(e, f, 0.25f, 1000);
    EXPECT_EQ(f.Intelligence(), 8);
    // A factor of 2 alone makes the multiplier negative, 1 - 2 = -1, which brings the lower bound
    // into play.
    auto duller = Applied<States::Dullness>(e, f, 2.0f, 1000);
    EXPECT_EQ(f.Intelligence(), 0);
    // The remaining states were all applied at the same moment for 1000, so one step ends them
    // together.
    b->Performer.Advance(1000);
    for (const auto& state : f.States()) ADD_FAILURE() << state->ToString() << " outlived its duration";
    EXPECT_FLOAT_EQ(f.CritProbability(), 0.05f);
    EXPECT_FLOAT_EQ(f.DoodgeProbability(), 0.05f);
    EXPECT_FLOAT_EQ(f.MissProbability(), 0.05f);
    EXPECT_FLOAT_EQ(f.ManaModifier(), 1.0f);
    EXPECT_EQ(f.Intelligence(), 10);
}

TEST_F(ModifierStatesTest, ReceivedDamageModifiers)
{
    auto b = Prepare();
    CFighter& f = b->Fighter(1);
    Fighter& e = b->Fighter(2);
    f.SetCharacteristics({}, 1000, 1000, {}, {}, {});
    // Every hit is a new Damage, and Value is read after Apply, when the owner's modifiers have
    // been worked in.
    const auto hit = [&](int value) {
        Damage damage(e, f, value, Tags::Create({Tag::state}));
        damage.Apply();
        return damage.Value();
    };
    auto shield = Applied<States::ShieldPassive>(e, f, 5000, 50, 0.1f);
    // 60 - 50 = 10 stays above the minimum of 6, a tenth of the hit.
    EXPECT_EQ(hit(60), 10) << "lowered by 50";
    // 30 - 50 would be negative, so the minimum of 0.1 x 30 applies.
    EXPECT_EQ(hit(30), 3) << "not below a tenth";
    auto vulnerable = Applied<States::Vulnerability>(e, f, 5000, 0.5f);
    EXPECT_EQ(vulnerable->Storage().GetFloat("factor"), 0.5f);
    // The order shows in the number: lowering first would give (100 - 50) x 1.5 = 75.
    EXPECT_EQ(hit(100), 100) << "round(1.5 x 100) - 50 in one calculation";
    shield->Cancel();
    EXPECT_EQ(hit(10), 15);
    vulnerable->Cancel();
    EXPECT_EQ(hit(10), 10);
}

TEST_F(ModifierStatesTest, DealtDamageModifiersAndANegativeWeakness)
{
    // The first three draws must not fall below 0.05, the unmodified crit, dodge and miss chance,
    // so that chance does not disturb the expected damage.
    const int seed =
        TestSupport::SeedWhere([](const auto& d) { return d[0] >= 0.05 && d[1] >= 0.05 && d[2] >= 0.05; }, 3);
    auto b = Prepare(seed);
    CFighter& f = b->Fighter(1);
    CFighter& e = b->Fighter(2);
    auto rage = Applied<States::Rage>(e, f, 5000, 0.5f);
    auto weakness = Applied<States::Weakness>(e, f, 5000, 0.2f);
    Damage damage(f, e, 100, Tags::Create({Tag::ability}));
    ASSERT_TRUE(damage.Apply());
    // The factors are summed before multiplying; applied one after another they would give 100 x
    // 1.5 x 0.8 = 120.
    EXPECT_EQ(damage.Value(), 130) << "1 + 0.5 - 0.2";
    // The dealt-damage handlers do not see damage over time.
    Damage dot(f, e, 100, Tags::Create({Tag::state, Tag::dot}));
    dot.Apply();
    // Rage and Weakness are still applied here, so the unchanged 100 comes from the tags and not
    // from the states having ended.
    EXPECT_EQ(dot.Value(), 100);
    rage->Cancel();
    weakness->Cancel();

    // Constructed directly and never applied: the error is logged by the construction itself.
    auto wrong = std::make_shared<States::Weakness>(e, f, 1000, -0.5f);
    EXPECT_TRUE(
        logs.Contains(Engine::LogType::Error, "Invalid this.factor:-0.5, [[BattleLogic.States.Weakness]Created:"));
    // A negative factor is reported but neither clamped nor replaced.
    EXPECT_FLOAT_EQ(wrong->Factor(), -0.5f) << "kept";
}

/*
 * Plays short battles without graphics on a simulated clock and checks what the performer does
 * with views, delays, animations, shots and faults, then checks that the shipped animation records
 * cover what fighters play. The performer tests share one pattern: activate fighters so that they
 * have views, start something, schedule interference at a chosen millisecond, and let
 * Simulator::Run move the clock until it returns. Times are therefore exact numbers and not waits.
 * Performer variants and a recording wrapper go through the same cases, so the interface's own
 * behaviour is compared with the overrides. The timing tests run no clock: they feed CheckTimings
 * altered JSON through a text loader and look for exact messages.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <any>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Game/Battle/BattleLogic/Abilities/AbilityCreator.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/BattleConfig.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Debug/BattleDebugPerformer.h"
#include "Game/Battle/BattleLogic/Exceptions.h"
#include "Game/Battle/BattleLogic/FightersPositions.h"
#include "Game/Battle/BattleLogic/Passives/PassiveState.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Battle/FastBattleSimulation/BattlePerfomer.h"
#include "Game/Battle/FastBattleSimulation/TimingCheck.h"
#include "Game/Utils/Exceptions.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/Battle/HeadlessBattles.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using namespace Game::FastSimulation;

namespace {

// Gives each performer test a fresh clock, performer and battle of two against two. The tests
// address fighters by id: the bear is 1, the sniper is 2 and 101 is an enemy. No fighter has a
// view until it is activated, so a test that needs views calls ActivateAll or activates the
// fighter itself.
class BattlePerfomerTest : public ::testing::Test {
protected:
    BattlePerfomerTest()
        : battle(TestSupport::RosterConfig({"un_bear", "un_sniper"}, {"en_bandit_melee", "en_bandit_bb"}, 3))
    {
    }
    // The body of a destructor runs before any member is destroyed, so the battle is disposed
    // while the performer and the simulator still exist.
    ~BattlePerfomerTest() override { battle.Dispose(); }

    CFighter& Fighter(int id) { return *battle.GetFighter(id); }
    std::shared_ptr<CFighter> Shared(int id) { return Fighter(id).shared_from_this(); }
    // Activates with no animation and no effect, which completes without moving the clock, so a
    // test that calls this first still starts at its old time. The ASSERT inside returns from this
    // helper only: a failure is recorded, but the calling test goes on.
    void ActivateAll()
    {
        for (const auto& fighter : battle.Fighters()) {
            auto activation = performer.ActivateFighterAsync(fighter, {}, true, {}, {});
            ASSERT_TRUE(activation.IsCompleted());
        }
    }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. The performer is constructed with the simulator, so it has to stand below it, and
    // the battle comes last so that it is built when the positions are in place and goes first.
    TestSupport::ShippedFighterPositions positions;
    TestSupport::LogCapture logs;
    Simulator simulator{true};
    BattlePerfomer performer{simulator, TestSupport::ProjectDataContainer()};
    Battle battle;
};

// A performer that leaves a stoppable play to the interface's own way: a source linked to the caller's token.
class LinkedStopPerformer final : public BattlePerfomer {
public:
    using BattlePerfomer::BattlePerfomer;
    // The qualified call picks the interface's body directly and skips BattlePerfomer's override.
    // An unqualified call here would come back to this same method and never end.
    Engine::Task<bool> PlayStoppableAnimationAsync(CFighter& fighter, const std::string& animation,
                                                   const Engine::CancellationToken& token, AnimationStop& stop) override
    {
        return IBattlePerformer::PlayStoppableAnimationAsync(fighter, animation, token, stop);
    }
};

// A performer that leaves a kept listener's plain delay to the interface's own way: a delay of Delay's, held.
class HeldDelayPerformer final : public BattlePerfomer {
public:
    using BattlePerfomer::BattlePerfomer;
    void ListenSimpleDelay(Game::DelayListener& listener, std::int64_t miliseconds, std::string_view debugInfo) override
    {
        IBattlePerformer::ListenSimpleDelay(listener, miliseconds, debugInfo);
    }
};

// Notes the clock's time, from `start`, at each of its ends.
class NotedDelay final : public Game::DelayListener {
public:
    // Keeps references to the clock and to the caller's vector, so both must outlive the listener.
    // Ends are noted relative to start because the cases of a test share one clock that is never
    // set back: a delay of 300 started at 400 is noted as 300, not 700.
    NotedDelay(const Simulator& simulator, std::int64_t start, std::vector<std::int64_t>& ends)
        : simulator(simulator), start(start), ends(ends)
    {
    }
    void OnDelayEnd() override { ends.push_back(simulator.CurrentTime() - start); }

private:
    const Simulator& simulator;
    std::int64_t start;
    std::vector<std::int64_t>& ends;
};

// The play's end as "<ms after `start`> <result>".
Engine::Task<> NoteEnd(Engine::Task<bool> play, const Simulator& simulator, std::int64_t start, std::string& end)
{
    // The text is written only once the play has ended, through a reference the caller must keep
    // alive until then. A play that never ends leaves the string empty, which matches none of the
    // expected ends, so a hang shows as a failed comparison.
    const bool done = co_await play;
    end = std::to_string(simulator.CurrentTime() - start) + (done ? " true" : " false");
}

} // namespace

// Subscribing to ticks alone puts nothing on the clock, so a simulator with only such
// subscriptions has nowhere to go. An expected end adds one wake-up, and disposing the
// subscription before that time takes the wake-up away again.
TEST_F(BattlePerfomerTest, ATickSubscriptionWithAnExpectedEndBringsTheClockThere)
{
    int ticks = 0;
    auto plain = performer.OnTick([&](float) { ++ticks; }, 0, "plain");
    EXPECT_EQ(simulator.WaitingCount(), 0);
    auto withEnd = performer.OnTick([&](float) { ++ticks; }, 250, "with end");
    EXPECT_EQ(simulator.WaitingCount(), 1);
    simulator.Run();
    EXPECT_EQ(simulator.CurrentTime(), 250);
    // One step, at 250 ms, ticked both subscriptions once each: 1 + 1 = 2. The plain one is ticked
    // as well, although it was the other that brought the clock there.
    EXPECT_EQ(ticks, 2);
    auto another = performer.OnTick([&](float) { ++ticks; }, 100, "disposed");
    another->Dispose();
    plain->Dispose();
    withEnd->Dispose();
    EXPECT_EQ(simulator.WaitingCount(), 0);
    // Gives the clock one more step to make. A subscription that survived its Dispose would tick
    // in it and raise the count above 2.
    simulator.ScheduleAction(std::int64_t{10}, [] {});
    simulator.Run();
    EXPECT_EQ(ticks, 2);
}

TEST_F(BattlePerfomerTest, ADelayDoneAgainRunsItsActionAgainAndARecordingLogsItAsANewDelay)
{
    Debug::BattleDebugPerformer<BattlePerfomer> recording(performer, nullptr);
    recording.StartBattle(battle, false);
    int runs = 0;
    auto delay = recording.DelayWithTime(
        300, [&] { ++runs; }, "cooldown");
    // Refused because the first 300 ms are still running. The refusal must change nothing: the
    // action runs once for the first delay and once for the accepted repeat, at 300 and at 300 +
    // 200 = 500 ms, and the 100 asked for here shows up nowhere.
    EXPECT_FALSE(recording.DelayWithTimeAgain(*delay, 100, "cooldown")) << "still waiting";
    simulator.Run();
    ASSERT_TRUE(recording.DelayWithTimeAgain(*delay, 200, "cooldown"));
    simulator.Run();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(simulator.CurrentTime(), 500);

    std::vector<std::int64_t> logged;
    // The log may hold records of other types, so the cast picks out the delays and passes over
    // the rest.
    for (const auto& log : *recording.Logs())
        if (const auto* record = dynamic_cast<const Debug::BattleLogs::DelayLog*>(&*log)) {
            EXPECT_EQ(record->DelayKind, Debug::BattleLogs::DelayLog::Kind::WithTime);
            EXPECT_EQ(record->Reason, "cooldown");
            logged.push_back(record->Miliseconds);
        }
    EXPECT_EQ(logged, (std::vector<std::int64_t>{300, 200})) << "the refused one is not logged";
}

TEST_F(BattlePerfomerTest, ActivatingMakesTheViewOnceAndPlacesItOnTheFightersHex)
{
    auto bear = Shared(1);
    EXPECT_THROW(performer.GetFighterView(*bear), Game::KeyNotFoundException);
    auto first = performer.ActivateFighterAsync(bear, {}, true, {}, {});
    ASSERT_TRUE(first.IsCompleted());
    FighterView& view = performer.GetFighterView(*bear);
    EXPECT_EQ(view.Hex(), bear->HexPosition());
    // Moves the view off its fighter's hex on purpose. Without this the check after the second
    // activation would pass even if that activation placed nothing.
    view.SetHex({0, 0});
    auto again = performer.ActivateFighterAsync(bear, {}, false, {}, {});
    EXPECT_EQ(&performer.GetFighterView(*bear), &view);
    EXPECT_EQ(view.Hex(), bear->HexPosition());

    auto resurrect = performer.ActivateFighterAsync(bear, {}, false, "resurrect", "debuff_fx");
    EXPECT_FALSE(resurrect.IsCompleted());
    simulator.Run();
    EXPECT_TRUE(resurrect.IsCompleted());
    // The two earlier activations had no animation and took no time, so the whole 1001 ms belongs
    // to the activation with an animation and an effect.
    EXPECT_EQ(simulator.CurrentTime(), 1001);
}

// An activation that cannot make its view fails in its task, as one that cannot play its animation does: the caller
// hears of either when it awaits the activation, never from the call.
TEST_F(BattlePerfomerTest, AnActivationThatCannotMakeTheViewOrPlayFailsInItsTask)
{
    // Answers nullopt for the bear's record and passes every other path on to the shipped
    // resources, so only the bear cannot get a view while the sniper activates normally.
    auto container = std::make_shared<DataContainer>([](std::string_view path) -> std::optional<std::string> {
        if (path == "AnimationsInfo/un_bear") return std::nullopt;
        return TestSupport::ProjectResourcesLoader()(path);
    });
    BattlePerfomer other(simulator, container);
    for (const char* animation : {"", "resurrect"}) {
        Engine::Task<> activation;
        // The assignment stands inside the macro to tell two kinds of failure apart: an exception
        // from the call itself fails the test here, while one stored in the task comes out at
        // GetResult below. A failed activation must also leave no half-made view behind.
        ASSERT_NO_THROW(activation = other.ActivateFighterAsync(Shared(1), {}, true, animation, {})) << animation;
        ASSERT_TRUE(activation.IsCompleted()) << animation;
        EXPECT_THROW(activation.GetResult(), Game::Logger::AssertException) << animation;
        EXPECT_FALSE(other.HasFighterView(1)) << animation;
    }
    auto sniper = Shared(2);
    auto made = other.ActivateFighterAsync(sniper, {}, true, {}, {});
    ASSERT_TRUE(made.IsCompleted());
    // Here the view already exists and only the animation is unknown. The task fails with a
    // different exception than a missing record gives, and the view stays, as the last check
    // shows.
    auto unknown = other.ActivateFighterAsync(sniper, {}, false, "no_such_animation", {});
    ASSERT_TRUE(unknown.IsCompleted());
    EXPECT_THROW(unknown.GetResult(), Game::KeyNotFoundException);
    EXPECT_TRUE(other.HasFighterView(2));
}

// The series resets one performer between its battles: the next battle's fighters, whose ids repeat, get views of
// their own, never the last battle's as it left them.
TEST_F(BattlePerfomerTest, AResetForgetsEveryViewSoThatTheNextBattleMakesItsOwn)
{
    ActivateAll();
    performer.Reset();
    for (const auto& fighter : battle.Fighters())
        EXPECT_FALSE(performer.HasFighterView(fighter->Id())) << fighter->Id();
    EXPECT_THROW(performer.GetFighterView(Fighter(1)), Game::KeyNotFoundException);

    ActivateAll();
    for (const auto& fighter : battle.Fighters()) {
        ASSERT_TRUE(performer.HasFighterView(fighter->Id()));
        EXPECT_EQ(performer.GetFighterView(*fighter).Hex(), fighter->HexPosition());
    }
}

// A series resets one performer between battles whose fighters mostly repeat their ids and kinds: the next
// battle's fighter of a view's id and kind gets that view back, made as new whatever the last battle did to it,
// and nothing of the last battle's shots stays with it.
TEST_F(BattlePerfomerTest, AViewKeptForTheNextBattleOfItsIdAndKindIsMadeAsNew)
{
    // A weak pointer, so that the test does not itself keep the bullet alive. It is empty until
    // the last case, shooting, sets it, and an empty weak pointer counts as expired, so the check
    // on it means something in that case only.
    std::weak_ptr<IProjectile> lastBullet;
    const std::vector<std::pair<std::string, std::function<void(FighterView&)>>> cases = {
        {"turned",
         [](FighterView& view) {
             (void)view.ShotTargetPosition();
             view.LookTo({4.0f, 0.0f, -3.0f});
         }},
        {"turned to a hex and moved",
         [](FighterView& view) {
             view.LookToHex({1, 1});
             view.SetHex({5, 2});
         }},
        {"sped up and paused",
         [](FighterView& view) {
             view.SetAnimationSpeed(2.0f);
             view.SetIsPaused(true);
         }},
        {"given another kind's set", [](FighterView& view) { view.ReplaceView("un_bear"); }},
        {"shooting",
         [&](FighterView&) {
             // This shared pointer is gone when the lambda returns. Whatever still owns the bullet
             // after that belongs to the performer, the view or the simulator, and the check after
             // the reset shows that they have let it go.
             auto bullet = std::make_shared<HexProjectile>(1, Fighter(101).HexPosition(), [](HexProjectile&) {});
             lastBullet = bullet;
             (void)performer.ShootAsync(Fighter(2), "atk_r1", Projectiles::OneShot(bullet), {});
         }},
    };
    // A second performer on its own clock makes a sniper view that nothing has touched, the
    // measure of "as new" for the comparisons below. It must live through the whole loop, since
    // made is a reference to the view it holds.
    Simulator freshSimulator{false};
    BattlePerfomer fresh{freshSimulator, TestSupport::ProjectDataContainer()};
    auto activation = fresh.ActivateFighterAsync(Shared(2), {}, true, {}, {});
    const FighterView& made = fresh.GetFighterView(Fighter(2));
    for (const auto& [name, use] : cases) {
        ActivateAll();
        FighterView& view = performer.GetFighterView(Fighter(2));
        // Every case starts from a view turned towards the enemy, so the rotation checks have
        // something to undo even in cases that do not turn it themselves.
        view.LookToHex(Fighter(101).HexPosition());
        use(view);
        // Lets a shot leave and land before the reset, so the shooting case tests what a finished
        // shot leaves on the view and not a flight that was cut off.
        simulator.Run();
        performer.Reset();
        EXPECT_FALSE(performer.HasFighterView(2)) << name;
        EXPECT_TRUE(lastBullet.expired()) << name;
        ActivateAll();
        FighterView& next = performer.GetFighterView(Fighter(2));
        EXPECT_EQ(&next, &view) << name;
        EXPECT_EQ(next.Id, 2) << name;
        EXPECT_EQ(next.Hex(), made.Hex()) << name;
        EXPECT_EQ(next.BoardPoint(), made.BoardPoint()) << name;
        EXPECT_EQ(next.Rotation().w, made.Rotation().w) << name;
        EXPECT_EQ(next.Rotation().y, made.Rotation().y) << name;
        EXPECT_EQ(next.ShotTargetPosition(), made.ShotTargetPosition()) << name;
        EXPECT_EQ(next.AnimationsSet().Kind(), "un_sniper") << name;
        EXPECT_EQ(next.AnimationSpeed(), 1.0f) << name;
        EXPECT_FALSE(next.IsPaused()) << name;
        EXPECT_FALSE(next.IsMoving()) << name;
        EXPECT_EQ(next.AnimationsSet().Current(), nullptr) << name;
        // A kept view may have no shot argument at all or one emptied of its tracks. Both count as
        // new, because neither holds anything of the last shot.
        EXPECT_TRUE(!next.ShotArgument() || next.ShotArgument()->TracksCount() == 0) << name;
        performer.Reset();
    }
}

// A retired view waits one battle only, and only for its own id and kind: a fighter of another kind on its id gets
// a view of that kind, and a view no fighter took goes at the next reset.
TEST_F(BattlePerfomerTest, AFighterOfAnotherKindOnAKeptViewsIdGetsAViewOfItsOwn)
{
    ActivateAll();
    // The weak pointer watches the bear's view without prolonging its life, which the two expiry
    // checks depend on. The bandit's pointer serves only for comparing addresses after the reset.
    const std::weak_ptr<FighterView> bear = performer.GetFighterView(Fighter(1)).shared_from_this();
    const FighterView* bandit = &performer.GetFighterView(Fighter(101));
    performer.Reset();
    Battle swapped(TestSupport::RosterConfig({"un_sniper", "un_bear"}, {"en_bandit_melee", "en_bandit_bb"}, 3));
    for (const auto& fighter : swapped.Fighters()) {
        auto activation = performer.ActivateFighterAsync(fighter, {}, true, {}, {});
        ASSERT_TRUE(activation.IsCompleted());
    }
    FighterView& sniper = performer.GetFighterView(*swapped.GetFighter(1));
    // This says something only while the old view is alive, as lock gives null for an expired one
    // and the comparison would then hold for any view. The expiry check a few lines below confirms
    // that it was alive.
    EXPECT_NE(&sniper, bear.lock().get());
    EXPECT_EQ(sniper.Kind(), "un_sniper");
    EXPECT_EQ(sniper.AnimationsSet().Kind(), "un_sniper");
    EXPECT_EQ(performer.GetFighterView(*swapped.GetFighter(2)).AnimationsSet().Kind(), "un_bear");
    EXPECT_EQ(&performer.GetFighterView(*swapped.GetFighter(101)), bandit);
    EXPECT_FALSE(bear.expired());
    performer.Reset();
    EXPECT_TRUE(bear.expired());
    // The fixture disposes only its own battle, so this local one has to be disposed here.
    swapped.Dispose();
}

// A view is found through a few slots by its fighter's id in front of the list: fighters whose ids share a slot
// (1, 65 and 129 of 64 slots) each find their own view, whichever asked before, in this battle and the next.
TEST(BattlePerfomerViewsTest, FightersWhoseIdsShareASlotEachFindTheirOwnView)
{
    TestSupport::ShippedFighterPositions positions;
    const auto& roster = TestSupport::ProjectRoster();
    // The ids are chosen to collide: 65 = 64 + 1 and 129 = 2 * 64 + 1, so all three leave the
    // remainder 1 when divided by 64. Changing an id or the number of slots would leave the test
    // passing without any collision to check.
    BattleConfig::Team player{roster.Fighter("un_bear", 1), roster.Fighter("un_sniper", 65)};
    BattleConfig::Team enemy{roster.Fighter("en_bandit_melee", 129)};
    // The teams must be arranged before the next statement moves them into the configuration;
    // afterwards the two locals no longer hold the fighters.
    BattleSettings::FightersPositions()->ArrangeTeams(player, enemy);
    Battle battle(BattleConfig::FromTeams(std::move(player), std::move(enemy), roster.MonsterLookup(),
                                          roster.StateLookup(), {}, nullptr, false, std::make_shared<BRandom>(1)));
    Simulator simulator{false};
    BattlePerfomer performer{simulator, TestSupport::ProjectDataContainer()};
    for (int round = 0; round < 2; ++round) {
        for (const auto& fighter : battle.Fighters()) {
            auto activation = performer.ActivateFighterAsync(fighter, {}, true, {}, {});
            ASSERT_TRUE(activation.IsCompleted());
        }
        // The lookups run 129, 1, 65, 129, 1, 65, so each one follows a lookup of another id with
        // the same slot. A slot trusted without comparing the id would hand out the previous
        // fighter's view. The second round repeats this with views kept over the reset.
        for (int pass = 0; pass < 2; ++pass)
            for (int id : {129, 1, 65}) {
                FighterView& view = performer.GetFighterView(*battle.GetFighter(id));
                EXPECT_EQ(view.Id, id) << "round " << round << ", pass " << pass;
                EXPECT_EQ(view.Hex(), battle.GetFighter(id)->HexPosition()) << id;
            }
        performer.Reset();
        EXPECT_FALSE(performer.HasFighterView(1));
    }
    battle.Dispose();
}

TEST_F(BattlePerfomerTest, WhatIsNotThereHeadlessFailsAndAFighterFaultStopsTheSimulator)
{
    ActivateAll();
    EXPECT_THROW(performer.IsPaused(Fighter(1)), Game::NotImplementedException);
    EXPECT_THROW((void)performer.ShootUltimateAsync(Shared(1), "atk_m1", std::make_shared<Projectiles>(), {}),
                 Game::NotImplementedException);
    // Caught by hand because the message matters as well as the type: it carries the fighter's
    // description and the text that could not be shown.
    try {
        performer.ShowSpeech(Fighter(1), "hello", std::nullopt);
        FAIL();
    } catch (const Game::InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()), Fighter(1).Desc() + ":hello");
    }
    EXPECT_FALSE(performer.AnimationDuration(Fighter(2), "dance"));
    EXPECT_FALSE(performer.HasAnimation(Fighter(2), "dance"));
    EXPECT_TRUE(performer.HasAnimation(Fighter(2), "atk_r1"));
    // The expected value has to be the float 1.1f widened to double. The double 1.1 differs from
    // it by about 0.00000002, which is far outside what EXPECT_DOUBLE_EQ tolerates.
    EXPECT_DOUBLE_EQ(performer.AnimationDuration(Fighter(2), "death").value(), 1.1f);

    bool ranAfter = false;
    // The exception is caught inside the action, so it never reaches the simulator. The run stops
    // because ProcessError itself stops it, not because something was thrown through Run.
    simulator.ScheduleAction(std::int64_t{100}, [&] {
        try {
            performer.ProcessError("the bear fell over", std::make_exception_ptr(std::runtime_error("inner")));
            ADD_FAILURE() << "ProcessError returned";
        } catch (const Exceptions::FighterException& e) {
            EXPECT_STREQ(e.what(), "the bear fell over");
            EXPECT_TRUE(e.InnerException());
        }
    });
    simulator.ScheduleAction(std::int64_t{101}, [&] { ranAfter = true; });
    simulator.ScheduleAction(std::int64_t{500}, [] { ADD_FAILURE() << "a batch ran after the fault"; });
    simulator.Run();
    // The stop is not immediate: the action 1 ms after the fault still runs, while the one at 500
    // ms does not.
    EXPECT_TRUE(ranAfter);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "[1] Battle error the bear fell over"));
}

TEST_F(BattlePerfomerTest, NoProjectileHitsAfterTheBattleEnded)
{
    ActivateAll();
    int hits = 0;
    auto bullet = std::make_shared<HexProjectile>(1, Fighter(101).HexPosition(), [&](HexProjectile&) { ++hits; });
    auto shot = performer.ShootAsync(Fighter(2), "atk_r1", Projectiles::OneShot(bullet), {});
    // The shot leaves at 0.7 s; the bullet is still on its way a little later.
    simulator.ScheduleAction(std::int64_t{750}, [&] {
        // Shows that the bullet really is in flight when the battle ends. Without this check, no
        // hits at the end would also be the result of a shot that never left.
        EXPECT_EQ(simulator.ProjectilesCount(), 1u);
        performer.EndBattle(BattleResult::Win);
    });
    simulator.Run();
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(simulator.ProjectilesCount(), 0u);
}

TEST_F(BattlePerfomerTest, AViewsShotMakesItsLastListAnewUnlessAFlightStillHoldsIt)
{
    ActivateAll();
    int hits = 0;
    const auto bullet = [&] {
        return std::make_shared<HexProjectile>(1, Fighter(101).HexPosition(), [&](HexProjectile&) { ++hits; });
    };
    FighterView& view = performer.GetFighterView(Fighter(2));
    std::shared_ptr<IProjectile> first = bullet();
    // The bullet is moved into the shot, so from then on this weak pointer is all the test has of
    // it, and it expires as soon as the view's list lets the bullet go.
    const std::weak_ptr<IProjectile> firstBullet = first;
    (void)performer.ShootOneAsync(Fighter(2), "atk_r1", std::move(first), {});
    simulator.Run();
    EXPECT_EQ(hits, 1);
    // The landed shot's list keeps its bullet until the next shot, which makes that list anew and lets it go.
    const IProjectiles* list = view.ShotArgument()->Shot().get();
    EXPECT_FALSE(firstBullet.expired());
    (void)performer.ShootOneAsync(Fighter(2), "atk_r1", bullet(), {});
    EXPECT_TRUE(firstBullet.expired());
    EXPECT_EQ(view.ShotArgument()->Shot().get(), list);
    // A shot while the last bullet flies (it leaves at 0.7 s) takes a list of its own; both bullets land.
    simulator.ScheduleAction(std::int64_t{750}, [&] {
        EXPECT_EQ(simulator.ProjectilesCount(), 1u);
        (void)performer.ShootOneAsync(Fighter(2), "atk_r1", bullet(), {});
        EXPECT_NE(view.ShotArgument()->Shot().get(), list);
    });
    simulator.Run();
    // One hit each from the first shot, the second and the one fired during the second's flight. A
    // list made anew while its bullet was still flying could lose a hit here.
    EXPECT_EQ(hits, 3);
}

TEST_F(BattlePerfomerTest, AShotAtAFighterRenewsTheLandedProjectileUnlessAFlightStillHoldsIt)
{
    ActivateAll();
    std::vector<int> hits;
    CFighter::HitHandler noMiss;
    const auto shoot = [&](int value) {
        // The handler and the data are locals of this lambda and the shot gets only their
        // addresses, while the hit comes later, in Run. ShootAtAsync therefore has to take over
        // what it needs before it returns. The value carried as data tells afterwards which shot
        // landed.
        CFighter::HitHandler hit = [&hits](FighterProjectile& p) { hits.push_back(p.Data.Get<int>()); };
        ShotData data = value;
        (void)performer.ShootAtAsync(Fighter(2), "atk_r1", FighterShot{&Fighter(101), false, &hit, &data, &noMiss}, {});
    };
    FighterView& view = performer.GetFighterView(Fighter(2));
    const auto kept = [&] { return view.ShotArgument()->Shot()->Get(0)->front().get(); };
    shoot(1);
    simulator.Run();
    const IProjectile* landed = kept();
    // The id is copied before the next shot because renewing changes it on this same object.
    // Reading it through the pointer afterwards would compare the new id with itself.
    const std::int64_t landedId = landed->Id();
    // The next shot's projectile is the landed one made anew, under the next id.
    shoot(2);
    EXPECT_EQ(kept(), landed);
    EXPECT_EQ(landed->Id(), landedId + 1);
    // A shot while that one flies (it leaves at 0.7 s) makes a projectile of its own; both land.
    simulator.ScheduleAction(std::int64_t{750}, [&] {
        shoot(3);
        EXPECT_NE(kept(), landed);
    });
    simulator.Run();
    EXPECT_EQ(hits, (std::vector<int>{1, 2, 3}));
}

TEST_F(BattlePerfomerTest, ADeathOnAKindWithoutADeathAnimationFailsWhereTheViewPlaysIt)
{
    // The bear's record holds idle and nothing else: enough for the activation to make a view, but
    // not for a death. The failure must therefore come from the death's task and not from the
    // activation.
    auto container = std::make_shared<DataContainer>([](std::string_view path) -> std::optional<std::string> {
        if (path == "AnimationsInfo/un_bear")
            return R"({"Name":"un_bear","SimpleAnimations":[{"Name":"idle","Duration":1}],"ComplexAnimations":[]})";
        return TestSupport::ProjectResourcesLoader()(path);
    });
    BattlePerfomer other(simulator, container);
    auto bear = Shared(1);
    auto activation = other.ActivateFighterAsync(bear, {}, true, {}, {});
    auto death = other.DeathAsync(bear, std::nullopt);
    ASSERT_TRUE(death.IsCompleted());
    EXPECT_THROW(death.GetResult(), Game::KeyNotFoundException);
}

TEST(ShippedTimingsTest, EveryRosterKindHasItsAnimationsWithAShotForEachTrackItsAbilitiesFire)
{
    const auto& roster = TestSupport::ProjectRoster();
    auto container = TestSupport::ProjectDataContainer();
    // Guards the loop below, which would pass without checking a thing if the roster loaded empty.
    ASSERT_GE(roster.Kinds().size(), 12u);
    for (const auto& kind : roster.Kinds()) {
        const auto errors = CheckTimings(*roster.Fighter(kind, 1), *container);
        EXPECT_TRUE(errors.empty()) << kind << ": " << (errors.empty() ? "" : errors.front());
    }
    for (const char* summon : {"sm_handy_lizard", "sm_r2d2", "sm_robo"}) EXPECT_TRUE(roster.Has(summon)) << summon;
    // Every ability kind the battle can build is fought by some roster kind and its shots are known.
    std::set<std::string> used;
    for (const auto& kind : roster.Kinds()) {
        const auto fighter = roster.Fighter(kind, 1);
        for (const auto& ability : fighter->abilities) used.insert(ability->kind);
    }
    // Entries without a creator are skipped, since the battle cannot build them. For the others, a
    // newly added kind fails here until some roster fighter uses it and the timing check knows its
    // shots.
    for (const auto& entry : AbilityCreator::DefaultKinds())
        if (entry.Create) {
            EXPECT_TRUE(used.count(std::string(entry.Kind))) << entry.Kind;
            EXPECT_TRUE(KnowsShotsOf(entry.Kind)) << entry.Kind;
        }
    for (const auto& entry : AbilityCreator::UltimateKinds())
        if (entry.Create) {
            EXPECT_TRUE(used.count(std::string(entry.Kind))) << entry.Kind;
            EXPECT_TRUE(KnowsShotsOf(entry.Kind)) << entry.Kind;
        }
    // Every state kind the battle builds (the fixtures configure each) has its configuration.
    const auto lookup = roster.StateLookup();
    for (const char* file : {"/states.json", "/states_content.json"}) {
        // A file that cannot be opened leaves the text empty, and the JSON parser throws on empty
        // input. A missing fixture thus fails the test and does not pass as a list without states.
        std::ifstream in(TestSupport::BattleFixturesDir() + file);
        std::stringstream text;
        text << in.rdbuf();
        for (const auto& entry : nlohmann::json::parse(text.str())) {
            const auto kind = StateKindFromName(entry["Kind"].get<std::string>());
            ASSERT_TRUE(kind);
            EXPECT_NO_THROW(lookup(*kind)) << StateKindName(*kind);
        }
    }
}

TEST(ShippedTimingsTest, AMissingAnimationOrAShotTooFewIsReported)
{
    const auto& roster = TestSupport::ProjectRoster();
    // The bat's record is cut down to a single atk_m1 without tracks, which yields the three
    // messages looked for: death is absent, atk_m1 exists but offers 0 shots where the ability
    // fires 1, and atk_m2 is absent. The messages are searched for one by one, so further errors
    // do not break the test.
    auto container = std::make_shared<DataContainer>([](std::string_view path) -> std::optional<std::string> {
        if (path == "AnimationsInfo/en_bat")
            return R"({"Name":"en_bat","SimpleAnimations":[],"ComplexAnimations":[{"Name":"atk_m1","Tracks":[]}]})";
        return TestSupport::ProjectResourcesLoader()(path);
    });
    const auto errors = CheckTimings(*roster.Fighter("en_bat", 1), *container);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "en_bat: no animation death"), errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "en_bat: simple_melee fires 1 tracks but atk_m1 has 0 shots"),
              errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "en_bat: simple_melee has no animation atk_m2"), errors.end());
}

namespace {

// Timing records of the shipped resources with some animations taken out: of a fighter's file, or of the
// effects file ("effects").
DataContainer::TextLoader Without(std::string file, std::set<std::string> animations)
{
    // The loader owns its copies of the path and the names, so it stays valid in a container that
    // outlives this call. Inside it, file is the full resource path and no longer the bare name
    // passed in.
    return [file = "AnimationsInfo/" + file, animations](std::string_view path) -> std::optional<std::string> {
        auto text = TestSupport::ProjectResourcesLoader()(path);
        if (!text || path != file) return text;
        auto json = nlohmann::ordered_json::parse(*text);
        // The two kinds of record differ in shape. A fighter's file keeps its animations in an
        // array of objects with a Name, which has to be searched, while the effects file is keyed
        // by name. Erasing a key that is not there does nothing, so a misspelt effect name goes
        // unnoticed here.
        if (json.contains("ComplexAnimations")) {
            auto& complex = json["ComplexAnimations"];
            // The loop head has no increment because erase already returns the element after the
            // removed one. Advancing again would skip that element, and with it the second of two
            // neighbouring animations to be removed.
            for (auto it = complex.begin(); it != complex.end();)
                it = animations.count((*it)["Name"].get<std::string>()) ? complex.erase(it) : it + 1;
        } else {
            for (const auto& name : animations) json.erase(name);
        }
        return json.dump();
    };
}

std::shared_ptr<DFighterData> WithPassives(const std::string& kind, const std::vector<std::string>& passives)
{
    auto fighter = TestSupport::ProjectRoster().Fighter(kind, 1);
    // Each passive is added at level 1, which counts as opened, behind those the roster's fighter
    // may already have.
    for (const auto& passive : passives)
        fighter->passives.push_back(std::make_shared<DPassiveData>(passive, 1, Game::BattleCommon::VariadicArgs()));
    return fighter;
}

bool Has(const std::vector<std::string>& errors, const std::string& error)
{
    // Compares whole messages, so a change in the wording of CheckTimings has to be repeated in
    // these tests.
    return std::find(errors.begin(), errors.end(), error) != errors.end();
}

} // namespace

TEST(ShippedTimingsTest, APassiveNeedsTheAnimationsAndEffectsItPlays)
{
    const auto fighter = WithPassives("un_bear", {"second_wind", "electro_shield", "analgesia"});
    EXPECT_TRUE(CheckTimings(*fighter, *TestSupport::ProjectDataContainer()).empty());

    DataContainer lacking(Without("un_bear", {"second_wind"}));
    auto errors = CheckTimings(*fighter, lacking);
    EXPECT_TRUE(Has(errors, "un_bear: second_wind has no animation second_wind")) << ::testing::PrintToString(errors);
    DataContainer noEffect(Without("effects", {"electro_shield_fx"}));
    errors = CheckTimings(*fighter, noEffect);
    EXPECT_TRUE(Has(errors, "un_bear: electro_shield: effect electro_shield_fx not found in AnimationsInfo/effects"))
        << ::testing::PrintToString(errors);
    // The second container lacks only the effect, so second_wind has its animation again and drops
    // out of the errors. What remains is the one for electro_shield, and analgesia adds none.
    EXPECT_EQ(errors.size(), 1u) << "a passive that plays nothing needs nothing";

    // A passive not opened yet plays nothing.
    fighter->passives.front()->level = 0;
    // Uses the container that gave the second_wind error above, so the level alone makes the
    // difference. This relies on second_wind being the first passive in the list, which holds only
    // while the roster's bear brings none of its own.
    EXPECT_TRUE(CheckTimings(*fighter, lacking).empty());
}

TEST(ShippedTimingsTest, TheViewAnAbilityTurnsAFighterIntoPlaysItsBasicAttackAndPassives)
{
    const auto fighter = WithPassives("un_vampire", {"resurrection"});
    EXPECT_TRUE(CheckTimings(*fighter, *TestSupport::ProjectDataContainer()).empty());
    // Only the mutant's record is cut, not the fighter's own, so an error can appear only if the
    // check follows the ability to the second view. The animation is spelt resurection while the
    // passive is resurrection; both strings must be kept as they are to match the data and the
    // message.
    DataContainer lacking(Without("un_vampire_mutant", {"resurection", "atk_m2"}));
    const auto errors = CheckTimings(*fighter, lacking);
    EXPECT_TRUE(Has(errors, "un_vampire_mutant: resurrection has no animation resurection"))
        << ::testing::PrintToString(errors);
    EXPECT_TRUE(Has(errors, "un_vampire_mutant: vampire_bite has no animation atk_m2"))
        << ::testing::PrintToString(errors);
}

// Fails when a passive kind that can be built is added without telling the timing check what it
// plays.
TEST(ShippedTimingsTest, TheCheckKnowsWhatEveryPassiveKindPlays)
{
    for (const auto& entry : PassiveStateCreator::Kinds())
        if (entry.Create) {
            EXPECT_TRUE(KnowsShotsOfPassive(entry.Kind)) << entry.Kind;
        }
}

TEST(ShippedTimingsTest, AShotWhoseProjectileFiresFollowUpsNeedsOneWithADeathAnimation)
{
    const auto& roster = TestSupport::ProjectRoster();
    auto container = std::make_shared<DataContainer>([](std::string_view path) -> std::optional<std::string> {
        if (path == "AnimationsInfo/un_boom_boom") {
            // Builds one animation with a single track, clip and shot. The muzzle is pasted in as
            // raw JSON without quotes, so it must be a complete object itself. The two muzzles
            // below each lack what follow-ups need: one has an invisible projectile, the other a
            // template without a death animation.
            const auto shot = [](const char* name, const char* muzzle) {
                return std::string(R"({"Name":")") + name +
                       R"(","Tracks":[{"Type":"Tarnwick.Playables.ShootTrack","Name":"shots","Clips":[{"$type":)"
                       R"("FastSimulation.AnimationsInfo.ShootClip","Muzzle":)" +
                       muzzle + R"(,"ShotsNumber":1}]}]})";
            };
            return R"({"Name":"un_boom_boom","SimpleAnimations":[],"ComplexAnimations":[)" +
                   shot("atk_r1", R"({"IsInvisibleProjectile":true,"UseMaxVelocity":true})") + "," +
                   shot("atk_r2", R"({"ProjectileTemplateName":"bullet","UseMaxVelocity":true})") + "]}";
        }
        return TestSupport::ProjectResourcesLoader()(path);
    });
    const auto errors = CheckTimings(*roster.Fighter("un_boom_boom", 1), *container);
    EXPECT_NE(
        std::find(errors.begin(), errors.end(), "un_boom_boom: atk_r1: an invisible projectile fires no follow-ups"),
        errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "un_boom_boom: atk_r2: its projectile has no death animation to fire the follow-ups"),
              errors.end());
}

// A play its caller may stop ends at its stop as at its token's cancellation, whichever comes first, the same on the
// headless performer's own stop and on a source linked to the token; a stop after the end stops nothing. The bear's
// hit lasts 351 ms.
TEST_F(BattlePerfomerTest, AStoppablePlayEndsAtItsStopOrItsTokensCancellationWhicheverComesFirst)
{
    // The times are milliseconds from the start of the play, and nullopt means that it never
    // happens. A cancelAt of 0 stands for a token cancelled before the play is even requested. The
    // expected end is the text NoteEnd writes: the hit stopped at 100 gives "100 false", and a
    // stop at 400 comes after 351 and leaves "351 true".
    struct Case {
        const char* name;
        std::optional<std::int64_t> stopAt;
        std::optional<std::int64_t> cancelAt;
        std::string end;
    };
    const std::vector<Case> cases{
        {"neither", std::nullopt, std::nullopt, "351 true"},
        {"stopped", 100, std::nullopt, "100 false"},
        {"cancelled", std::nullopt, 100, "100 false"},
        {"cancelled, then stopped", 200, 100, "100 false"},
        {"stopped, then cancelled", 100, 200, "100 false"},
        {"stopped after its end", 400, std::nullopt, "351 true"},
        {"cancelled before it began", std::nullopt, 0, "0 false"},
    };
    ActivateAll();
    // Has views of its own, so activating the fighters on the fixture's performer is not enough
    // and the loop below activates them here too.
    LinkedStopPerformer linked{simulator, TestSupport::ProjectDataContainer()};
    for (const auto& fighter : battle.Fighters())
        ASSERT_TRUE(linked.ActivateFighterAsync(fighter, {}, true, {}, {}).IsCompleted());
    for (IBattlePerformer* way :
         {static_cast<IBattlePerformer*>(&performer), static_cast<IBattlePerformer*>(&linked)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (way == &performer ? ", own stop" : ", linked source"));
            Engine::CancellationTokenSource source;
            // Done before the call, since an action scheduled for 0 would run only after the play
            // had begun. An empty optional does not equal 0, so cases without a cancellation pass
            // by.
            if (c.cancelAt == std::int64_t{0}) source.Cancel();
            AnimationStop stop;
            std::string end;
            auto noted = NoteEnd(way->PlayStoppableAnimationAsync(Fighter(1), "hit", source.Token(), stop), simulator,
                                 simulator.CurrentTime(), end);
            if (c.stopAt) simulator.ScheduleAction(*c.stopAt, [&] { stop.Stop(); });
            if (c.cancelAt && *c.cancelAt > 0) simulator.ScheduleAction(*c.cancelAt, [&] { source.Cancel(); });
            // Runs on past the end of the play until late stops and cancellations have happened
            // too. The scheduled actions refer to this round's stop and source, so none may be
            // left waiting when the round ends and those are destroyed.
            simulator.Run();
            EXPECT_EQ(end, c.end);
        }
    }
}

TEST_F(BattlePerfomerTest, AKeptListenersPlainDelayEndsItOnceAtItsTimeUnlessDisposedOrDroppedBefore)
{
    // Disposing leaves the listener alive and only ends its interest in the delay, while dropping
    // destroys the object. After a drop at 100 nothing may call the listener at 300, and either
    // one at 400 comes too late to undo the noted end.
    struct Case {
        const char* name;
        std::optional<std::int64_t> disposeAt;
        std::optional<std::int64_t> dropAt;
        std::vector<std::int64_t> ends;
    };
    const std::vector<Case> cases{
        {"left alone", std::nullopt, std::nullopt, {300}},   {"disposed before", 100, std::nullopt, {}},
        {"dropped before", std::nullopt, 100, {}},           {"disposed after its end", 400, std::nullopt, {300}},
        {"dropped after its end", std::nullopt, 400, {300}},
    };
    HeldDelayPerformer held{simulator, TestSupport::ProjectDataContainer()};
    // Wraps the fixture's performer, which is also tested directly as the first way. Only starts
    // made through the wrapper reach its log, so the other two ways leave no records there.
    Debug::BattleDebugPerformer<BattlePerfomer> recording(performer, nullptr);
    recording.StartBattle(battle, false);
    for (IBattlePerformer* way : {static_cast<IBattlePerformer*>(&performer), static_cast<IBattlePerformer*>(&held),
                                  static_cast<IBattlePerformer*>(&recording)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (way == &performer ? ", own delay"
                                                : way == &held    ? ", Delay's, held"
                                                                  : ", recorded"));
            std::vector<std::int64_t> ends;
            // The vector is declared before the listener that refers to it, so it is destroyed
            // after it. Owning the listener through a pointer lets a scheduled action destroy it
            // in the middle of the delay.
            auto listener = std::make_unique<NotedDelay>(simulator, simulator.CurrentTime(), ends);
            way->ListenSimpleDelay(*listener, 300, "duration");
            if (c.disposeAt) simulator.ScheduleAction(*c.disposeAt, [&] { listener->Dispose(); });
            if (c.dropAt) simulator.ScheduleAction(*c.dropAt, [&] { listener.reset(); });
            simulator.Run();
            EXPECT_EQ(ends, c.ends);
        }
    }

    // The recording logs every start as the plain delay it stands for.
    int logged = 0;
    for (const auto& log : *recording.Logs())
        if (const auto* record = dynamic_cast<const Debug::BattleLogs::DelayLog*>(&*log)) {
            EXPECT_EQ(record->DelayKind, Debug::BattleLogs::DelayLog::Kind::Simple);
            EXPECT_EQ(record->Miliseconds, 300);
            EXPECT_EQ(record->Reason, "duration");
            ++logged;
        }
    // One record for each case, 5 in all, including the delays that were disposed or dropped
    // before their end: the log notes the start, whatever becomes of the delay later.
    EXPECT_EQ(logged, static_cast<int>(cases.size()));
}

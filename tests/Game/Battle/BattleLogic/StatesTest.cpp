/*
 * Exercises the life of fighter states in small prepared battles: how a state is applied or
 * refused, how it ends, and how controls take over a fighter's turn. Simulated time moves through
 * StartLoops, which leaves the clock at 500, and Performer.Advance, so every expected time can be
 * added up by hand in milliseconds. Results are read from the performer's journal, whose lines
 * begin with the time, and from a second journal written by the probe classes. Tests that never
 * call StartLoops work on fighters that have no running action, which changes when a control is
 * executed.
 */
#include <gtest/gtest.h>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/States/ControllingStateRunner.h"
#include "Game/Battle/BattleLogic/States/ControllingStates.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using Game::BattleCommon::Tag;
using Game::BattleCommon::Tags;
using TestSupport::BattleFixtures;
using TestSupport::PreparedBattle;

namespace {

// A simple state that tells what happens to it.
class ProbeState final : public SimpleState {
public:
    // The journal is kept by reference and must outlive the state, because Stop may write to it
    // late. Every probe has the kind weakness, so only the name tells two of them apart in the
    // journal.
    ProbeState(Fighter& applier, CFighter& target, std::optional<int> duration, std::vector<std::string>& journal,
               std::string name, Game::BattleLogic::StateType type = Game::BattleLogic::StateType::Negative)
        : SimpleState(StateKind::weakness, applier, target, duration), journal(journal), name(std::move(name)),
          type(type)
    {
    }
    // Inside the class this method hides the enum of the same name, so the return type needs its
    // full namespace.
    Game::BattleLogic::StateType StateType() const override { return type; }
    bool Check() override { return allow; }
    // Check returns this value when the state is applied, so a test that wants the state to refuse
    // itself must clear it before calling Apply.
    bool allow = true;

protected:
    void Start() override { journal.push_back(name + " start"); }
    void Stop() override { journal.push_back(name + " stop"); }

private:
    std::vector<std::string>& journal;
    std::string name;
    Game::BattleLogic::StateType type;
};

// A control whose execution ends when the test ends it, with a result or an error.
class ProbeControl final : public ControllingState {
public:
    // With no duration there is no timer to end this control. Its execution finishes only when the
    // test completes the source named end.
    ProbeControl(Fighter& applier, CFighter& target) : ControllingState(StateKind::stun, applier, target, std::nullopt)
    {
    }
    Game::BattleLogic::StateType StateType() const override { return Game::BattleLogic::StateType::Negative; }
    // Completing this source resumes the waiting code before the call returns. The tests depend on
    // that: they compare the journal straight after a step, without advancing the clock.
    Engine::TaskCompletionSource<> end;

protected:
    void Start() override {}
    void Stop() override {}
    // The token is ignored, so cancelling it would not cut the wait. An exception set on the
    // source is thrown again by co_await and becomes the failure of this execution.
    Engine::Task<> ExecuteInternal(Engine::CancellationToken) override { co_await end.GetTask(); }
};

// Awaits the runner as a fighter's turn does and notes when, and how, it goes on.
Engine::Task<> AwaitControls(ControllingStateRunner& runner, std::vector<std::string>& journal)
{
    // Both outcomes become journal lines, so the returned task completes without an error even
    // when a control fails. The runner and journal are references and must live until the
    // coroutine has finished.
    try {
        co_await runner.Run({});
        journal.push_back("turn goes on");
    } catch (const std::exception& error) {
        journal.push_back(std::string("turn fails: ") + error.what());
    }
}

class StatesTest : public ::testing::Test {
protected:
    // Player 1 next to enemy 2, and a player team-mate 3 further back.
    std::unique_ptr<PreparedBattle> Prepare(int seed = 5)
    {
        return std::make_unique<PreparedBattle>(
            fixtures.Config({fixtures.Fighter("melee", 1, {3, 2}), fixtures.Fighter("melee", 3, {1, 1})},
                            {fixtures.Fighter("enemy_melee", 2, {3, 3})}, seed));
    }

    BattleFixtures fixtures;
    TestSupport::LogCapture logs;
    // As a member of the fixture this outlives the battle local to each test, and with it the
    // probe states that write here.
    std::vector<std::string> journal;
};

} // namespace

TEST_F(StatesTest, ApplyAsksTheOwnerThenStartsStoresAndTimesTheState)
{
    auto b = Prepare();
    CFighter& owner = b->Fighter(1);
    // The handler notes whether the state counts as applied when the owner is asked. The expected
    // "asked 0" followed by "probe start" shows that the question comes before anything has begun.
    auto ask = owner.OnGetState([&](State& s) { journal.push_back("asked " + std::to_string(s.IsApplied())); });
    auto state = std::make_shared<ProbeState>(b->Fighter(2), owner, 1500, journal, "probe");
    EXPECT_FLOAT_EQ(state->DurationInSeconds(), 1.5f);
    EXPECT_TRUE(state->Apply());
    EXPECT_EQ(journal, (std::vector<std::string>{"asked 0", "probe start"}));
    EXPECT_TRUE(owner.HasState(StateKind::weakness));
    EXPECT_TRUE(b->Performer.Contains({"0 AddState 1 weakness"}));
    EXPECT_THROW(state->Apply(), Game::Logger::AssertException) << "a state is applied once";
    // The state was applied at time 0 with a duration of 1500. At 1490 it must still hold, and the
    // remaining 10 bring the clock exactly to its end.
    b->Performer.Advance(1490);
    EXPECT_TRUE(state->IsApplied());
    b->Performer.Advance(10);
    EXPECT_TRUE(state->IsDisposed());
    EXPECT_FALSE(owner.HasState(StateKind::weakness));
    EXPECT_EQ(journal.back(), "probe stop");
    EXPECT_TRUE(b->Performer.Contains({"1500 RemoveState 1 weakness"}));
}

TEST_F(StatesTest, ARejectionShowsItsMessageOnlyWhenAHandlerRefused)
{
    auto b = Prepare();
    // Rejecting from a handler is the one kind of refusal here that shows a message. The number
    // after the fighter id depends on the type of state: 8 for the negative one and 7 for the
    // positive one below.
    auto refuse = b->Fighter(1).OnGetState([](State& s) { s.Reject(); });
    auto negative = std::make_shared<ProbeState>(b->Fighter(2), b->Fighter(1), std::nullopt, journal, "n");
    EXPECT_FALSE(negative->Apply());
    EXPECT_TRUE(negative->IsRejected());
    // Start must not run for a refused state, so the probe has written nothing.
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(b->Performer.Contains({"Message 1 8 state_rejected"})) << "player and negative: not positive";
    auto positive =
        std::make_shared<ProbeState>(b->Fighter(2), b->Fighter(1), std::nullopt, journal, "p", StateType::Positive);
    positive->Apply();
    EXPECT_TRUE(b->Performer.Contains({"Message 1 7 state_rejected"}));

    // Refused by its own check, or on a dead owner: silently.
    auto unchecked = std::make_shared<ProbeState>(b->Fighter(1), b->Fighter(2), std::nullopt, journal, "c");
    unchecked->allow = false;
    EXPECT_FALSE(unchecked->Apply());
    EXPECT_EQ(unchecked->LifeState(), State::CurrentState::Created);
    // On a dead owner the state does count as rejected, yet no message appears. IsRejected alone
    // therefore does not tell whether the player saw anything.
    b->Fighter(2).Kill();
    auto late = std::make_shared<ProbeState>(b->Fighter(1), b->Fighter(2), std::nullopt, journal, "d");
    EXPECT_FALSE(late->Apply());
    EXPECT_TRUE(late->IsRejected());
    EXPECT_EQ(late->LifeState(), State::CurrentState::Created);
    // Four refusals have happened by now, but only the two made by the handler were shown.
    EXPECT_EQ(b->Performer.Count({"state_rejected"}), 2);
}

TEST_F(StatesTest, EndingAStateCancelsItsDependantsAfterItsOwnStop)
{
    auto b = Prepare();
    CFighter& owner = b->Fighter(1);
    auto main = std::make_shared<ProbeState>(b->Fighter(2), owner, std::nullopt, journal, "main");
    auto first = std::make_shared<ProbeState>(b->Fighter(2), owner, std::nullopt, journal, "first");
    auto ended = std::make_shared<ProbeState>(b->Fighter(2), owner, std::nullopt, journal, "ended");
    main->Apply();
    first->Apply();
    ended->Apply();
    main->AddDependState(first);
    main->AddDependState(ended);
    // This dependant ends before the main state does. Since a second Cancel throws, the main state
    // has to pass over it when it ends its dependants.
    ended->Cancel();
    // Drops the three starts and "ended stop", so what remains to compare comes from cancelling
    // the main state alone.
    journal.clear();
    main->Cancel();
    EXPECT_EQ(journal, (std::vector<std::string>{"main stop", "first stop"}));
    EXPECT_TRUE(owner.States().empty());
    // Cancel demands a state that is still running, while TryCancel accepts one that has already
    // ended and does nothing.
    EXPECT_THROW(main->Cancel(), Game::Logger::AssertException);
    EXPECT_NO_THROW(main->TryCancel());
}

TEST_F(StatesTest, CancellingByTagAndAtRandom)
{
    auto b = Prepare();
    CFighter& owner = b->Fighter(1);
    auto tagged = std::make_shared<ProbeState>(b->Fighter(2), owner, std::nullopt, journal, "tagged");
    tagged->AddTag(Tag::cant_dispel);
    tagged->Apply();
    // Starting the battle may already have drawn numbers, so the count is compared with this value
    // and not with zero.
    const std::size_t before = b->Config->Random().RandomCalls().Count();
    // The only negative state is protected by its tag, which leaves no candidate. The choice must
    // then be skipped without a draw, or the random sequence would shift for nothing.
    StateUtils::TryCancelRandomNegativeState(b->Fighter(2), owner);
    EXPECT_TRUE(tagged->IsApplied()) << "cant_dispel is kept";
    EXPECT_EQ(b->Config->Random().RandomCalls().Count(), before);
    // Here the same tag selects the state instead of protecting it, so cancelling by tag does end
    // it.
    StateUtils::CancelStatesWithTag(owner, Tag::cant_dispel);
    EXPECT_TRUE(tagged->IsDisposed());
    EXPECT_EQ(tagged->Tags(), Tags::Create({Tag::cant_dispel}));
}

TEST_F(StatesTest, ANamedStateTellsItsClassLifeStateAndOwner)
{
    auto b = Prepare();
    auto stun = std::make_shared<States::Stun>(b->Fighter(2), b->Fighter(1), 1000);
    EXPECT_EQ(stun->ToString(), "[[BattleLogic.States.Stun]Created:" + b->Fighter(1).ToString() + "]");
    // A missing stun_duration is an error and not a default. When present, the value reaches
    // Duration unchanged, as 700 does on the next line.
    EXPECT_THROW((void)StateUtils::CreateStunState(b->Fighter(2), b->Fighter(1), {}), Game::KeyNotFoundException);
    EXPECT_EQ(StateUtils::CreateStunState(b->Fighter(2), b->Fighter(1), {{"stun_duration", 700}})->Duration, 700);
}

TEST_F(StatesTest, AStunCutsTheRunningAttackAndCountsItsDurationFromItsExecution)
{
    auto b = Prepare();
    b->StartLoops();           // 500: both attack, hits land at 800
    b->Performer.Advance(100); // 600
    // Applied at 600, the stun cuts the running attack and is executed at once, so its 2000
    // milliseconds end at 2600. The later advance of 2100 takes the clock to 2700, just past that
    // point.
    auto stun = std::make_shared<States::Stun>(b->Fighter(2), b->Fighter(1), 2000);
    ASSERT_TRUE(stun->Apply());
    EXPECT_EQ(b->Fighter(1).BState(), CFighter::BusyState::UnderControl);
    // A second control is refused while the stun holds.
    EXPECT_FALSE(std::make_shared<States::Stun>(b->Fighter(2), b->Fighter(1), 500)->Apply());
    EXPECT_TRUE(b->Performer.Contains({"600 Message 1 8 state_rejected"}));
    b->Performer.Advance(2100);
    EXPECT_TRUE(b->Performer.Contains({"2600 RemoveState 1 stun"}));
    for (const auto& line : b->Performer.Journal) {
        // Each line begins with its time, and stoi stops at the first character that is not a
        // digit. The bounds are exclusive because the fighter may shoot at 500, before the stun,
        // and again at 2600, as it ends.
        const int time = std::stoi(line);
        if (time > 500 && time < 2600) {
            EXPECT_EQ(line.find("Shoot 1 "), std::string::npos) << line;
        }
    }
    EXPECT_TRUE(b->Performer.Contains({"2600 Shoot 1 "})) << "the fighter acts again as soon as the stun ends";
}

TEST_F(StatesTest, AControlBeforeTheFirstCycleWaitsForItAndOneCancelledMeanwhileIsSkipped)
{
    {
        auto b = Prepare();
        ASSERT_TRUE(std::make_shared<States::Stun>(b->Fighter(2), b->Fighter(1), 1000)->Apply());
        // There is no action to cut before the first cycle, so Apply logs a warning and the stun
        // stays queued. It is executed at 500, and its 1000 milliseconds run from there to 1500,
        // not from the moment it was applied.
        EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "null currentAction"));
        b->StartLoops();
        b->Performer.Advance(1000);
        EXPECT_TRUE(b->Performer.Contains({"1500 RemoveState 1 stun"}));
        EXPECT_TRUE(b->Performer.Errors.empty());
    }
    {
        auto b = Prepare();
        auto stun = std::make_shared<States::Stun>(b->Fighter(2), b->Fighter(1), 1000);
        stun->Apply();
        // Cancelled while still queued, the stun must not hold up the first cycle: the fighter
        // shoots at 500 as if it had never been applied.
        stun->Cancel();
        EXPECT_TRUE(stun->IsDisposed());
        b->StartLoops();
        EXPECT_TRUE(b->Performer.Contains({"500 Shoot 1 "}));
    }
}

TEST_F(StatesTest, ASleepingFighterWakesOnDirectDamageOnly)
{
    auto b = Prepare();
    b->StartLoops();
    b->Performer.Advance(100);
    auto sleep = std::make_shared<States::Sleep>(b->Fighter(2), b->Fighter(1), 5000);
    ASSERT_TRUE(sleep->Apply());
    // The two damages differ only in the dot tag, so that tag alone decides whether the sleeper
    // wakes.
    Damage(b->Fighter(2), b->Fighter(1), 5, Tags::Create({Tag::state, Tag::dot})).Apply();
    EXPECT_TRUE(sleep->IsApplied()) << "damage over time lets it sleep";
    Damage(b->Fighter(2), b->Fighter(1), 5, Tags::Create({Tag::state})).Apply();
    EXPECT_TRUE(sleep->IsDisposed());
    // The hit that wakes the fighter also plays an animation, which is a state of its own. It
    // starts at 600 and ends 300 later, at 900.
    EXPECT_TRUE(b->Performer.Contains({"600 AddState 1 play_animation"}));
    EXPECT_TRUE(b->Performer.Contains({"600 Animation 1 hit"}));
    b->Performer.Advance(300);
    EXPECT_TRUE(b->Performer.Contains({"900 RemoveState 1 play_animation"}));
}

TEST_F(StatesTest, AFallWithAPushBackEndsWhenBothHaveEndedAndRefusesHits)
{
    auto b = Prepare();
    b->StartLoops();
    auto fall = States::PlayAnimation::Fall(b->Fighter(2), b->Fighter(1), Game::Position{3, 3});
    ASSERT_TRUE(fall->Apply());
    EXPECT_FALSE(States::PlayAnimation::Hit(b->Fighter(2), b->Fighter(1), std::nullopt)->Apply());
    // The fall began at 500 and holds for 700 in all: it is still applied after 690 and gone after
    // the last 10.
    b->Performer.Advance(690);
    EXPECT_TRUE(fall->IsApplied());
    b->Performer.Advance(10);
    EXPECT_TRUE(fall->IsDisposed());
    EXPECT_TRUE(b->Performer.Contains({"500 Move 1", "slide"}));
}

TEST_F(StatesTest, ADisorientationNeedsTeamMatesAndAttacksOne)
{
    auto lone = std::make_unique<PreparedBattle>(
        fixtures.Config({fixtures.Fighter("melee", 1, {3, 2})}, {fixtures.Fighter("enemy_melee", 2, {3, 3})}, 5));
    // With no team-mate to attack, the state refuses itself, and like the probe's own check it
    // does so without a message.
    EXPECT_FALSE(std::make_shared<States::Disorientation>(lone->Fighter(2), lone->Fighter(1))->Apply());
    EXPECT_FALSE(lone->Performer.Contains({"state_rejected"}));

    auto b = Prepare();
    b->StartLoops();
    auto confused = std::make_shared<States::Disorientation>(b->Fighter(2), b->Fighter(1));
    ASSERT_TRUE(confused->Apply());
    // The running attack on the enemy is cut; one attack on the team-mate next to it follows, then the state ends.
    b->Performer.Advance(600);
    // The control is applied at 500. Its attack lands on fighter 3 after 300, at 800, and the
    // state ends after 600, at 1100.
    EXPECT_TRUE(b->Performer.Contains({"800 Message 3 0"}));
    EXPECT_TRUE(confused->IsDisposed());
    EXPECT_TRUE(b->Performer.Contains({"1100 RemoveState 1 disorientation"}));
}

TEST_F(StatesTest, ADisorientationOfAFascinatedFighterAttacksOnlyWhenTheFascinationHasEnded)
{
    // A fascination rejects no other control, so a disorientation may join it; both turn the fighter against
    // its team, and two attacks at once would play two shots together on one fighter.
    auto b = Prepare();
    b->StartLoops();
    // Applied at 500 for 2000, the fascination ends at 2500. The disorientation joins at 700, and
    // the first check falls at 2200. An attack of its own begun at 700 would have been over by
    // about 1300, so finding it still applied shows that it waited.
    auto charmed = std::make_shared<States::Fascinated>(b->Fighter(2), b->Fighter(1), 2000);
    ASSERT_TRUE(charmed->Apply());
    b->Performer.Advance(200);
    auto confused = std::make_shared<States::Disorientation>(b->Fighter(2), b->Fighter(1));
    ASSERT_TRUE(confused->Apply());
    b->Performer.Advance(1500);
    EXPECT_TRUE(charmed->IsApplied());
    EXPECT_TRUE(confused->IsApplied()) << "no attack of its own while the fascination attacks";
    b->Performer.Advance(2500);
    EXPECT_TRUE(charmed->IsDisposed());
    EXPECT_TRUE(confused->IsDisposed()) << "its one attack comes after the fascination";
}

TEST_F(StatesTest, APetrificationWaitOnACancelledTokenStillUnpauses)
{
    auto b = Prepare();
    auto stone = std::make_shared<States::PetrificationWait>(b->Fighter(2), b->Fighter(1), 1000, 0.5f);
    ASSERT_TRUE(stone->Apply());
    Engine::CancellationTokenSource cancelled;
    cancelled.Cancel();
    // The loops are not running, so the test executes the control by hand. A cancelled token must
    // cut the wait short and still let the control finish normally: the task completes at once,
    // without a fault.
    auto run = stone->Execute(cancelled.Token());
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_FALSE(run.IsFaulted());
    EXPECT_TRUE(stone->IsDisposed());
    EXPECT_FALSE(b->Performer.IsFighterPaused(1));
    // Being unpaused at the end would also be true of a fighter that was never paused. Two
    // switches show that the pause was set and then lifted.
    EXPECT_EQ(b->Performer.Count({"SwitchIsPaused 1"}), 2);
}

TEST_F(StatesTest, APetrifiedFighterIsChosenLastAndTakesLessDamage)
{
    auto b = Prepare();
    b->StartLoops();
    auto stone = std::make_shared<States::PetrificationWait>(b->Fighter(2), b->Fighter(1), 1000, 0.5f);
    ASSERT_TRUE(stone->Apply());
    EXPECT_TRUE(b->Performer.IsFighterPaused(1));
    TargetsProvider provider(b->Fighter(2));
    // Fighters 1 and 3 are both enemies of fighter 2, but the petrified one is left out while
    // another can be chosen.
    EXPECT_EQ(provider.Enemies(), (std::vector<CFighter*>{&b->Fighter(3)}));
    const int before = b->Fighter(1).Health();
    Damage(b->Fighter(2), b->Fighter(1), 20, Tags::Create({Tag::state})).Apply();
    // The factor 0.5 given to the state halves the damage: 20 becomes 10.
    EXPECT_EQ(b->Fighter(1).Health(), before - 10);
    b->Performer.Advance(1000);
    EXPECT_TRUE(stone->IsDisposed());
    EXPECT_FALSE(b->Performer.IsFighterPaused(1));
}

TEST_F(StatesTest, TheControlsOfATurnAllEndBeforeItGoesOnAndTheFirstFailureEndsItAtOnce)
{
    // Controls A and B are queued before the turn, C comes while they run; each step ends one of them (or cancels one
    // still queued) and notes it, so the journal shows the very step after which the turn goes on.
    struct Case {
        const char* name;
        std::function<void(std::vector<std::shared_ptr<ProbeControl>>&, ControllingStateRunner&,
                           std::vector<std::string>&)>
            steps;
        std::vector<std::string> expected;
    };
    // The note is written before the control is completed, because completion resumes the turn at
    // once and the turn writes its own line. In the other order "turn goes on" would stand before
    // the step that caused it.
    const auto end = [](ProbeControl& control, std::vector<std::string>& journal, const char* name) {
        journal.push_back(std::string(name) + " ends");
        control.end.TrySetResult();
    };
    const std::vector<Case> cases = {
        {"the last to end lets the turn go on",
         [&](auto& c, auto&, auto& journal) {
             end(*c[1], journal, "B");
             end(*c[0], journal, "A");
         },
         {"B ends", "A ends", "turn goes on"}},
        {"one added while they run is executed at once and awaited too",
         [&](auto& c, auto& runner, auto& journal) {
             end(*c[0], journal, "A");
             // Add on a running runner starts the control before it returns, which the LifeState
             // check relies on. The turn must then wait for C as well, though C was not there when
             // the wait began.
             runner.Add(c[2], {});
             if (c[2]->LifeState() == State::CurrentState::Executing) journal.push_back("C executes");
             end(*c[1], journal, "B");
             end(*c[2], journal, "C");
         },
         {"A ends", "C executes", "B ends", "C ends", "turn goes on"}},
        {"a failure ends the turn while the others still run",
         [&](auto& c, auto&, auto& journal) {
             journal.push_back("B fails");
             // The turn fails inside this call, while A is still running. Ending A afterwards adds
             // only its own line, so the turn is not resumed a second time.
             c[1]->end.TrySetException(std::make_exception_ptr(std::runtime_error("B")));
             end(*c[0], journal, "A");
         },
         {"B fails", "turn fails: B", "A ends"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = Prepare();
        std::vector<std::shared_ptr<ProbeControl>> controls;
        // Three controls can be applied to one fighter because the probe, unlike a stun, refuses
        // no other control. No loops run here, so the local runner below is what executes them.
        for (int i = 0; i < 3; ++i) {
            controls.push_back(std::make_shared<ProbeControl>(b->Fighter(2), b->Fighter(1)));
            ASSERT_TRUE(controls.back()->Apply());
        }
        ControllingStateRunner runner(controls[0]);
        runner.Add(controls[1], {});
        std::vector<std::string> journal;
        // The coroutine runs up to its first real wait before returning. The empty journal on the
        // next line shows that it is held there by A and B.
        auto turn = AwaitControls(runner, journal);
        EXPECT_TRUE(journal.empty());
        c.steps(controls, runner, journal);
        EXPECT_EQ(journal, c.expected);
        EXPECT_TRUE(turn.IsCompleted());
    }
    // A control cancelled while it was queued is not executed, and the turn does not wait for it.
    auto b = Prepare();
    auto queued = std::make_shared<ProbeControl>(b->Fighter(2), b->Fighter(1));
    ASSERT_TRUE(queued->Apply());
    // The control is already disposed when the runner receives it. Run has nothing to wait for, so
    // the turn goes on before AwaitControls even returns.
    queued->Cancel();
    ControllingStateRunner runner(queued);
    std::vector<std::string> journal;
    auto turn = AwaitControls(runner, journal);
    EXPECT_EQ(journal, std::vector<std::string>{"turn goes on"});
    EXPECT_TRUE(queued->IsDisposed());
}

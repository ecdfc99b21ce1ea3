/*
 * Tests how animations are composed, played on a tick group and written to their targets. An item
 * of data is started, then updated with time steps until it reports done; sequences and parallels
 * combine such items, and a data item passes the animator's value on to a translator. A player
 * puts such a run into a TickableManager group, whose ticks drive it, and gives the awaiting
 * coroutine true when it ran out or false when it was stopped. A run begins with the tick after
 * the one that takes it in, so the tick counts below include one that writes nothing. Waiters are
 * resumed inside the tick, Stop or Cancel that ends the run, so the traces are checked right after
 * the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Tasks/Task.h"
#include "Game/Subsystems/AnimeTickable/Anime.h"
#include "Game/Subsystems/AnimeTickable/Easing.h"
#include "Game/Subsystems/AnimeTickable/Translators.h"
#include "Game/Utils/Logger.h"
#include "Support/EngineTestSupport.h"
#include "Support/MathMatchers.h"

using Engine::Vector3;
using Game::TickableManager;
using TestSupport::NearVector;
using namespace Game::AnimeTickable;
using Player = Anime::AnimeTickableItem2;

namespace {

// How many updates of `step` seconds the item takes to report done.
int UpdatesToFinish(Anime::IData& data, float step)
{
    // Starting here makes each count a full run, also for an item that was already played to its
    // end.
    data.Start();
    // The limit turns an item that never finishes into a -1 instead of a hanging test.
    for (int n = 1; n <= 100; ++n)
        if (data.Update(step)) return n;
    return -1;
}

TEST(AnimeDataTest, SequencesDoNotCarryLeftOverTimeAndParallelsWaitForAllInOneUpdate)
{
    auto sequence = Anime::CreateSequence(Anime::CreateInterval(0.1f), {Anime::CreateInterval(0.1f)});
    EXPECT_EQ(UpdatesToFinish(*sequence, 0.06f), 4);
    // Three updates of 0.1 make up the longer interval's 0.3, so an interval is done on reaching
    // its time. The parallel ends with its longest item, not after the sum of 0.4.
    auto parallel = Anime::CreateParallel(Anime::CreateInterval(0.1f), {Anime::CreateInterval(0.3f)});
    EXPECT_EQ(UpdatesToFinish(*parallel, 0.1f), 3);

    // A finished sequence inside a parallel is updated again and stays done.
    auto nested =
        Anime::CreateParallel(Anime::CreateSequence(Anime::CreateInterval(0.1f)), {Anime::CreateInterval(0.3f)});
    EXPECT_EQ(UpdatesToFinish(*nested, 0.1f), 3);
    // There is no Start in between: an update after the end goes on reporting done.
    EXPECT_TRUE(nested->Update(0.1f));

    sequence->Add(Anime::CreateInterval(0.2f));
    // Each 0.1 takes two updates of 0.06 and the 0.2 takes four, 8 in all. Were the time left over
    // at each end carried on, 0.4 s would be passed by the seventh, at 0.42.
    EXPECT_EQ(UpdatesToFinish(*sequence, 0.06f), 8);
    EXPECT_THROW(sequence->Add(nullptr), Game::ArgumentNullException);
    EXPECT_THROW(Anime::CreateSequence(nullptr), Game::ArgumentNullException);
    EXPECT_THROW(Anime::CreateParallel(Anime::CreateInterval(1), {nullptr}), Game::ArgumentNullException);
    EXPECT_THROW(Anime::CreateInterval(-1), Game::ArgumentOutOfRangeException);
}

TEST(AnimeDataTest, EveryStartBeginsAgainFromTimeZeroAlsoFromTheTargetsValue)
{
    float written = 0;
    float current = 0;
    // A local struct cannot use the test's local variables directly, hence the pointers. Update
    // writes current too, so what one run wrote is what the next run reads as its starting value.
    struct Target final : IValueTranslator<float> {
        float* written;
        float* current;
        float Current() const override { return *current; }
        void Update(float value) override { *written = *current = value; }
    };
    auto target = std::make_shared<Target>();
    target->written = &written;
    target->current = &current;

    auto plain = Anime::CreateData<float>(Easing::Create<Linear>(0.0f, 1.0f, 1.0f), target);
    auto fromValue = Anime::CreateDataWithStartValue<float>(Easing::Create<Linear>(10.0f, 1.0f), target);
    for (Anime::IData* data : {static_cast<Anime::IData*>(plain.get()), static_cast<Anime::IData*>(fromValue.get())}) {
        // Three steps reach 0.9 and the fourth 1.2, past the duration of 1. A Start that kept the
        // old time would make the second count 1.
        EXPECT_EQ(UpdatesToFinish(*data, 0.3f), 4);
        EXPECT_EQ(UpdatesToFinish(*data, 0.3f), 4) << "a replay runs its whole course";
    }
    // The second run of the start-value item went from 10 (where the first ended) to 10.
    EXPECT_FLOAT_EQ(written, 10.0f);
    // The value is changed after the item was made and played, so the 7 below, halfway from 4 to
    // 10, shows that Start reads the target afresh.
    current = 4.0f;
    fromValue->Start();
    fromValue->Update(0.5f);
    EXPECT_FLOAT_EQ(written, 7.0f);
}

// Shares one group, the written values and a trace of await results among the player tests. The
// players' translators write into this object, so a player must not be ticked after the fixture
// has gone.
class AnimePlayerTest : public TestSupport::RuntimeTest {
protected:
    // A player that writes each value it is given and counts them.
    std::shared_ptr<IPlayer> MakePlayer(float duration, Engine::CancellationToken token = {})
    {
        // Going from 0 to 1 makes each written value the fraction of the duration that has passed.
        auto animator = Easing::Create<Linear>(0.0f, 1.0f, duration);
        auto translator = TranslateTo::Action<float>([this](float value) { values.push_back(value); });
        return Anime::CreatePlayer(animator, translator, std::move(token));
    }

    // Runs up to the await within the call, so the player is in play as soon as this returns. The
    // player is taken by value and kept alive by the coroutine; group and trace are references and
    // must outlive it.
    static Engine::Task<> Await(std::shared_ptr<IPlayer> player, TickableManager::Group& group,
                                std::vector<std::string>& trace)
    {
        const bool result = co_await player->Play(group);
        trace.push_back(result ? "true" : "false");
    }

    TickableManager::Group group{1};
    std::vector<float> values;
    std::vector<std::string> trace;
};

TEST_F(AnimePlayerTest, RunsFromTheTickAfterItsStartWithTheScaledDeltaAndResumesItsWaiterInTheLastTick)
{
    auto player = MakePlayer(0.3f);
    player->SetTimeScale(2.0f);
    auto waiting = Await(player, group, trace);
    group.SimpleTick(0.05f); // started at the end of this tick
    EXPECT_TRUE(values.empty());
    // The time scale doubles the step: 0.05 counts as 0.1, a third of 0.3.
    group.SimpleTick(0.05f);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_FLOAT_EQ(values[0], 1.0f / 3.0f);
    group.SimpleTick(0.05f);
    group.SimpleTick(0.05f);
    EXPECT_TRUE(trace.empty()); // 0.3 s: not past the duration yet
    // The fourth running tick brings the time to 0.4, past 0.3. It still writes a value, the
    // clamped end, which is why four are counted below.
    group.SimpleTick(0.05f);
    EXPECT_EQ(trace, std::vector<std::string>{"true"});
    EXPECT_TRUE(waiting.IsCompleted());
    EXPECT_TRUE(dynamic_cast<Player&>(*player).Disposed());
    EXPECT_EQ(values.size(), 4u);

    // Played again: it starts over.
    values.clear();
    auto again = Await(player, group, trace);
    // One tick to start and four to run, as before. The first value is 1/3 again, so the time went
    // back to zero while the time scale of 2 was kept.
    for (int i = 0; i < 5; ++i) group.SimpleTick(0.05f);
    EXPECT_EQ(trace, (std::vector<std::string>{"true", "true"}));
    EXPECT_FLOAT_EQ(values.front(), 1.0f / 3.0f);
}

// Nothing would tick a player whose group has gone: the coroutine awaiting it is destroyed where it waits (its
// locals with it, nothing past the await runs), unless the player's token can still stop it.
TEST_F(AnimePlayerTest, AGroupThatDiesDropsTheCoroutinesAwaitingItsPlayers)
{
    // Its destructor leaves an entry in the trace, which makes the end of a coroutine's frame
    // visible, whether the body ran out or was dropped at its await.
    struct Mark {
        std::vector<std::string>& trace;
        ~Mark() { trace.push_back("gone"); }
    };
    const auto awaitMarked = [](std::shared_ptr<IPlayer> player, TickableManager::Group& in,
                                std::vector<std::string>& log) -> Engine::Task<> {
        const Mark mark{log};
        const bool result = co_await player->Play(in);
        log.push_back(result ? "true" : "false");
    };
    Engine::CancellationTokenSource source;
    auto dying = std::make_unique<TickableManager::Group>(2);
    auto plain = MakePlayer(10.0f);
    // Watches the player without keeping it alive; moving plain into the call leaves the coroutine
    // as its owner.
    const std::weak_ptr<IPlayer> dropped = plain;
    auto waiting = awaitMarked(std::move(plain), *dying, trace);
    auto stoppable = awaitMarked(MakePlayer(10.0f, source.Token()), *dying, trace);
    dying->SimpleTick(0.1f);
    dying->SimpleTick(0.1f);

    // Only one of the two waiters is gone after this: the one whose player has no token. The other
    // is kept because its source can still end it.
    dying.reset();
    EXPECT_EQ(trace, std::vector<std::string>{"gone"});
    EXPECT_FALSE(waiting.IsCompleted());
    EXPECT_TRUE(dropped.expired()) << "the dropped coroutine held the last reference to its player";

    // Resumes the kept coroutine although its group no longer exists. It logs its result first and
    // the mark after it, as the mark is destroyed at the end of the body.
    source.Cancel();
    EXPECT_EQ(trace, (std::vector<std::string>{"gone", "false", "gone"}));
    EXPECT_TRUE(stoppable.IsCompleted());
}

TEST_F(AnimePlayerTest, StopAndCancellationEndItWithFalseInsideTheCall)
{
    Engine::CancellationTokenSource source;
    auto cancelled = MakePlayer(1.0f, source.Token());
    auto stopped = MakePlayer(1.0f);
    auto first = Await(cancelled, group, trace);
    auto second = Await(stopped, group, trace);
    // The first tick starts both players and the second runs them, so both are ended in the middle
    // of a run.
    group.SimpleTick(0.1f);
    group.SimpleTick(0.1f);
    source.Cancel();
    EXPECT_EQ(trace, std::vector<std::string>{"false"});
    stopped->Stop();
    EXPECT_EQ(trace, (std::vector<std::string>{"false", "false"}));
    EXPECT_TRUE(dynamic_cast<Player&>(*cancelled).Disposed());
    EXPECT_TRUE(dynamic_cast<Player&>(*stopped).Disposed());

    // Stopping a player whose result has not been read is a fault of the caller.
    auto unread = MakePlayer(0.1f);
    (void)unread->Play(group);
    // Start, then 0.1, which is not past the duration, then 0.2, which is: the run has ended with
    // its result waiting to be read.
    for (int i = 0; i < 3; ++i) group.SimpleTick(0.1f);
    EXPECT_THROW(unread->Stop(), Game::Logger::AssertException);
    // Reading the result once sets the status back to pending, so the second read below has
    // nothing to take and throws.
    EXPECT_TRUE(unread->Wait().Awaiter().GetResult());
    try {
        unread->Wait().Awaiter().GetResult();
        ADD_FAILURE();
    } catch (const Game::InvalidOperationException& error) {
        EXPECT_EQ(std::string(error.what()), "Invalid Status:Pending");
    }
}

TEST_F(AnimePlayerTest, TheTokenStopsEveryRunAndNeverThrowsFromItsCancel)
{
    // Cancelled before it was made: false at once, and it never runs.
    Engine::CancellationTokenSource early;
    early.Cancel();
    auto never = MakePlayer(1.0f, early.Token());
    auto waiting = Await(never, group, trace);
    // No tick has passed: the await got its false within the call to Play.
    EXPECT_EQ(trace, std::vector<std::string>{"false"});
    EXPECT_TRUE(dynamic_cast<Player&>(*never).Disposed());
    for (int i = 0; i < 3; ++i) group.SimpleTick(0.5f);
    EXPECT_TRUE(values.empty());

    // A second run still stops on the token.
    Engine::CancellationTokenSource late;
    auto twice = MakePlayer(0.1f, late.Token());
    trace.clear();
    auto run1 = Await(twice, group, trace);
    for (int i = 0; i < 3; ++i) group.SimpleTick(0.1f);
    auto run2 = Await(twice, group, trace);
    // This tick only takes the second run in, so the token has to end a run that has not been
    // updated yet.
    group.SimpleTick(0.01f);
    late.Cancel();
    EXPECT_EQ(trace, (std::vector<std::string>{"true", "false"}));

    // Cancelled while it runs again with its last result unread: it only stops, no assertion escapes.
    Engine::CancellationTokenSource third;
    auto unread = MakePlayer(0.1f, third.Token());
    (void)unread->Play(group);
    for (int i = 0; i < 3; ++i) group.SimpleTick(0.1f);
    (void)unread->Play(group);
    group.SimpleTick(0.1f);
    // Stop asserts on an unread result, as the test above shows; a cancel in the same state must
    // not let that out to the caller.
    EXPECT_NO_THROW(third.Cancel());
    EXPECT_TRUE(dynamic_cast<Player&>(*unread).Disposed());
}

TEST_F(AnimePlayerTest, APlayerInAGroupIsNotPlayedTwiceAndOneDestroyedThereLeavesIt)
{
    auto player = MakePlayer(1.0f);
    (void)player->Play(group, TickableManager::Group::Priority::High);
    try {
        (void)player->Play(group);
        ADD_FAILURE();
    } catch (const Game::InvalidOperationException& error) {
        EXPECT_EQ(std::string(error.what()), "Try to play alredy started anime");
    }
    // The refused Play left the priority of the first one in place.
    EXPECT_EQ(dynamic_cast<Player&>(*player).Priority(), TickableManager::Group::Priority::High);
    group.SimpleTick(0.1f);
    group.SimpleTick(0.1f);
    // One value for one running tick: the refused call did not enter the player a second time.
    EXPECT_EQ(values.size(), 1u);

    // Drops the last reference while the player is still in the group. The group does not keep it
    // alive, and the next tick must find it gone.
    player.reset();
    group.SimpleTick(0.1f);
    EXPECT_EQ(values.size(), 1u);
}

class TranslatorTest : public TestSupport::RuntimeTest {};

TEST_F(TranslatorTest, EachTranslatorWritesItsTargetAndReadsItBack)
{
    Engine::GameObject& parent = *Engine::GameObject::Create("Parent");
    // The parent's offset keeps local and global apart: a local x of 1 is a global x of 11, so a
    // translator that mixed them up would show.
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    Engine::GameObject& object = *Engine::GameObject::Create("Object", parent.GetTransform());
    Engine::Transform& t = object.GetTransform();
    const Vector3 start(1, 2, 3);
    auto reset = [&] {
        t.SetLocalPosition(start);
        t.SetLocalScale(start);
    };

    // read is a plain function pointer that looks at the transform itself, so the translator is
    // not checked against its own Current. The rows pass objects and transforms in turn to cover
    // both kinds of argument.
    struct VectorCase {
        std::shared_ptr<IValueTranslator<Vector3>> translator;
        Vector3 (*read)(const Engine::Transform&);
    };
    const VectorCase vectors[] = {
        {TranslateTo::LocalPosition(object), [](const Engine::Transform& x) { return x.LocalPosition(); }},
        {TranslateTo::GlobalPosition(t), [](const Engine::Transform& x) { return x.Position(); }},
        {TranslateTo::LocalScale(object), [](const Engine::Transform& x) { return x.LocalScale(); }},
    };
    for (const VectorCase& c : vectors) {
        reset();
        EXPECT_THAT(c.translator->Current(), NearVector(c.read(t)));
        c.translator->Update({7, 8, 9});
        EXPECT_THAT(c.read(t), NearVector(Vector3(7, 8, 9)));
    }

    struct AxisCase {
        std::shared_ptr<IValueTranslator<float>> translator;
        Vector3 (*read)(const Engine::Transform&);
        Vector3 expected;
    };
    auto local = [](const Engine::Transform& x) { return x.LocalPosition(); };
    auto world = [](const Engine::Transform& x) { return x.Position(); };
    auto scale = [](const Engine::Transform& x) { return x.LocalScale(); };
    // Each expectation is the start value with one axis set to 5. For the global rows the start is
    // (11, 2, 3), so setting y gives (11, 5, 3).
    const AxisCase axes[] = {
        {TranslateTo::LocalPositionX(object), local, {5, 2, 3}},   {TranslateTo::LocalPositionY(t), local, {1, 5, 3}},
        {TranslateTo::LocalPositionZ(t), local, {1, 2, 5}},        {TranslateTo::GlobalPositionX(t), world, {5, 2, 3}},
        {TranslateTo::GlobalPositionY(object), world, {11, 5, 3}}, {TranslateTo::GlobalPositionZ(t), world, {11, 2, 5}},
        {TranslateTo::LocalScaleX(t), scale, {5, 2, 3}},           {TranslateTo::LocalScaleY(t), scale, {1, 5, 3}},
        {TranslateTo::LocalScaleZ(object), scale, {1, 2, 5}},
    };
    for (const AxisCase& c : axes) {
        reset();
        c.translator->Update(5);
        EXPECT_THAT(c.read(t), NearVector(c.expected));
        EXPECT_FLOAT_EQ(c.translator->Current(), 5.0f);
    }
}

TEST_F(TranslatorTest, APlayerMovesATransformOnItsGroupsClock)
{
    Engine::GameObject& object = *Engine::GameObject::Create("Object");
    // The group's scale halves the step. After the starting tick, one tick of 0.5 counts as 0.25 s
    // of the 1 s move, and 4 * 0.25 = 1.
    TickableManager::Group group(1, 0.5f);
    auto player = Anime::CreatePlayer(Easing::Create<Linear>(Vector3(0, 0, 0), Vector3(4, 0, 0), 1.0f),
                                      TranslateTo::LocalPosition(object));
    (void)player->Play(group);
    group.SimpleTick(0.5f);
    group.SimpleTick(0.5f);
    EXPECT_THAT(object.GetTransform().LocalPosition(), NearVector(Vector3(1, 0, 0)));
}

} // namespace

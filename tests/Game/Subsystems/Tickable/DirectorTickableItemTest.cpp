/*
 * Drives items that play a timeline director from a tick group instead of the frame clock. Play()
 * attaches an item to the group in state StartPlay; ticks then start the director, wait in
 * WaitPlay until it reports playing, raise Played and advance it until it completes or is stopped.
 * Ending detaches the item, after which it can play again. The fixture records events in a shared
 * list, ticks the group by hand and empties the list between checks. Several tests destroy the
 * director or the item midway to check that ticking goes on without them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Timeline/Director.h"
#include "Game/Subsystems/Tickable/DirectorTickableItem.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

using Engine::Director;
using Engine::GameObject;
using Game::DirectorTickableItem;
using Game::PlayableDirectorTickableItem;
using Game::StopedEventArgs;
using State = DirectorTickableItem::State;

namespace {

constexpr int World = static_cast<int>(Game::GlobalTickableGroupIds::World);

class Marker final : public Engine::Component {};

// A director whose play shows only after it has been asked a number of times whether it plays.
class LateDirector final : public Director {
public:
    int lateQueries = 0;
    // The count goes up just when the base says it plays, as && stops early. With lateQueries 2
    // the first two such queries answer false and the third true.
    bool IsPlaying() const override { return Director::IsPlaying() && ++queries > lateQueries; }

private:
    mutable int queries = 0;
};

// A director that runs a callback inside each advance, as a clip's handler would.
class CallingDirector final : public Director {
public:
    std::function<void()> onAdvance;
    void Advance(float deltaTime) override
    {
        Director::Advance(deltaTime);
        // Runs after the base advance, while the item that called Advance is still inside its
        // tick.
        if (onAdvance) onAdvance();
    }
};

std::shared_ptr<Engine::TimelineAsset> TimelineOf(double duration)
{
    auto timeline = std::make_shared<Engine::TimelineAsset>();
    // The clip is given no source object; it is there to give the timeline its length.
    timeline->CreateTrack<Engine::ControlTrack>("ControlTrack").CreateDefaultClip().SetDuration(duration);
    return timeline;
}

class DirectorTickableItemTest : public TestSupport::RuntimeTest {
protected:
    template <class D = Director>
    D& MakeDirector(double duration = 2.0, std::string name = "Director")
    {
        GameObject& object = *GameObject::Create(std::move(name));
        D& director = *object.AddComponent<D>();
        director.SetTimeline(TimelineOf(duration));
        return director;
    }

    // The item with its events written down.
    std::unique_ptr<DirectorTickableItem> MakeItem(Director& director, float timeScale = 1.0f)
    {
        auto item = std::make_unique<DirectorTickableItem>(&director, timeScale, false, nullptr, "test");
        // The subscriptions are kept in the fixture, so the handlers stay connected after this
        // function returns and tests need not hold them.
        subscriptions.push_back(item->Played().Subscribe(
            [this](const Engine::Ref<Director>& sender) { events.push_back(sender ? "Played" : "Played(gone)"); }));
        subscriptions.push_back(
            item->Stopped().Subscribe([this](const Engine::Ref<Director>& sender, const StopedEventArgs& args) {
                events.push_back(std::string(sender ? "Stopped:" : "Stopped(gone):") + (args.Completed ? "1" : "0"));
            }));
        return item;
    }

    Game::TickableManager::Group& Group()
    {
        return Game::TickableManagerSingleton::Component().GetOrCreateGroup(World);
    }
    void Tick(float delta) { Group().SimpleTick(delta); }
    // Hands over the events so far and leaves the list empty, so each check sees what came since
    // the one before.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(DirectorTickableItemTest, APlayThatShowsLateRaisesPlayedOnTheFirstTickItShowsAndAdvancesThatTick)
{
    auto& director = MakeDirector<LateDirector>();
    director.lateQueries = 2;
    auto item = MakeItem(director);
    item->Play(World);
    EXPECT_EQ(item->GetState(), State::StartPlay);
    Tick(0.1f); // started: asked once
    EXPECT_EQ(item->GetState(), State::WaitPlay);
    Tick(0.1f); // asked twice
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(director.Time(), 0.0);
    // The third query is the first to answer true, so this tick raises Played and already advances
    // by 0.1 s.
    Tick(0.1f);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Played"});
    EXPECT_EQ(item->GetState(), State::Played);
    // The step is the float 0.1 widened to double, which differs from the double literal 0.1.
    EXPECT_DOUBLE_EQ(director.Time(), static_cast<double>(0.1f));
    EXPECT_EQ(director.Graph()->FrameId(), 2u); // once in place, once advancing
}

TEST_F(DirectorTickableItemTest, TheTimelineFollowsTheGroupsCoefficientAndTheItemsScale)
{
    struct Case {
        float groupCoefficient;
        float itemScale;
        // Counted after the starting tick, which does not move the timeline. At scale 1 each tick
        // adds 0.5 * 0.5 * 1 = 0.25 s, so 2 s take 8 ticks; at scale 2 it is 0.5 s and 4 ticks.
        int ticksAfterStart;
    };
    // A 2 s timeline with frames of 0.5 s: 4 s of frames at coefficient 0.5, 2 s with the item's scale 2.
    for (const Case& c : {Case{0.5f, 1.0f, 8}, Case{0.5f, 2.0f, 4}}) {
        Director& director = MakeDirector();
        Group().SetTimeCoef(c.groupCoefficient);
        auto item = MakeItem(director, c.itemScale);
        item->Play(World);
        Tick(0.5f); // started and played
        EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Played"});
        // Starts at 1 to leave out the last tick: in the first case 7 ticks reach 1.75 s, still
        // playing, and the eighth completes.
        for (int i = 1; i < c.ticksAfterStart; ++i) Tick(0.5f);
        EXPECT_TRUE(item->IsPlayed()) << c.itemScale;
        Tick(0.5f);
        EXPECT_TRUE(item->IsCompleted()) << c.itemScale;
        EXPECT_TRUE(item->Disposed());
        EXPECT_FALSE(director.IsPlaying());
        EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Stopped:1"});
    }
}

TEST_F(DirectorTickableItemTest, StopRaisesInEveryStateAndStopWithoutEventsOnlyWhilePlaying)
{
    Director& director = MakeDirector(0.5);
    auto item = MakeItem(director);
    item->Play(World);
    Tick(0.5f);
    Tick(0.5f);
    ASSERT_TRUE(item->IsCompleted());
    // Drops Played and the completing Stopped:1, leaving the events of the two Stop() calls for
    // the check.
    TakeEvents();

    // A completed item is not playing, so this leaves its state alone, while Stop() moves it to
    // Stopped and raises Stopped even a second time.
    item->StopWithoutEvents();
    EXPECT_EQ(item->GetState(), State::Completed);
    item->Stop();
    EXPECT_EQ(item->GetState(), State::Stopped);
    item->Stop();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Stopped:0", "Stopped:0"}));

    item->Play(World); // played again
    Tick(0.1f);
    ASSERT_EQ(item->GetState(), State::Played);
    item->StopWithoutEvents();
    EXPECT_EQ(item->GetState(), State::Stopped);
    EXPECT_TRUE(item->Disposed());
    EXPECT_FALSE(director.IsPlaying());
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Played"});
    item->Play(World);
    // The item is still attached from the line before; the refused call leaves that first start
    // pending.
    EXPECT_THROW(item->Play(World), Game::Logger::AssertException) << "only a detached item plays";
    EXPECT_EQ(item->GetState(), State::StartPlay);
}

TEST_F(DirectorTickableItemTest, ADirectorPausedFromOutsideLeavesTheItemIdle)
{
    Director& director = MakeDirector(1.0);
    auto item = MakeItem(director);
    item->Play(World);
    Tick(0.5f);
    Tick(0.5f);
    director.Pause();
    // These 2.5 s of ticks would carry the 1 s timeline past its end if the item advanced a paused
    // director; it stays at 0.5 s and in Played.
    for (int i = 0; i < 5; ++i) Tick(0.5f);
    EXPECT_EQ(item->GetState(), State::Played);
    EXPECT_DOUBLE_EQ(director.Time(), 0.5);
    director.Resume();
    Tick(0.5f);
    EXPECT_TRUE(item->IsCompleted());
}

TEST_F(DirectorTickableItemTest, ADestroyedDirectorCompletesTheItemAndReadsAsGone)
{
    Director& director = MakeDirector();
    auto item = MakeItem(director);
    item->Play(World);
    Tick(0.1f);
    EXPECT_NE(item->DebugInfo(), "");
    TakeEvents();
    Engine::Object::DestroyImmediate(&director.GetGameObject());
    EXPECT_EQ(item->PlayableDirector(), nullptr);
    EXPECT_EQ(item->DebugInfo(), "");
    // The item learns of the loss at its next tick and counts it as completion, hence the final 1
    // with a sender that is gone.
    Tick(0.1f);
    EXPECT_TRUE(item->IsCompleted());
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Stopped(gone):1"});
    item->Stop(); // nothing to stop on the director
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Stopped(gone):0"});
}

TEST_F(DirectorTickableItemTest, ItemsThatGoWhileInTheGroupOrInTheirOwnEventLeaveCleanly)
{
    Director& first = MakeDirector(1.0);
    Director& second = MakeDirector(1.0);
    auto gone = MakeItem(first);
    auto staying = MakeItem(second);
    gone->Play(World);
    staying->Play(World);
    Tick(0.1f);
    // Destroys an item still attached to the group; the next tick must do without it and still
    // move the other one.
    gone.reset();
    Tick(0.1f);
    EXPECT_GT(second.Time(), 0.0);

    // An owner dropping its item inside the item's own Played.
    std::unique_ptr<DirectorTickableItem> self = MakeItem(MakeDirector(1.0));
    // Subscribed after the recording handler; the reset destroys the item while it is raising this
    // very event inside the tick.
    auto drop = self->Played().Subscribe([&self](const Engine::Ref<Director>&) { self.reset(); });
    self->Play(World);
    Tick(0.1f);
    EXPECT_EQ(self, nullptr);
    Tick(0.1f);
}

TEST_F(DirectorTickableItemTest, AnOwnerDroppingItsItemInsideTheAdvanceLeavesTheTickAlone)
{
    // A 0.1 s step runs past the 0.05 s end, so an item that went on after being dropped would
    // raise Stopped:1.
    CallingDirector& director = MakeDirector<CallingDirector>(0.05);
    std::unique_ptr<DirectorTickableItem> item = MakeItem(director);
    director.onAdvance = [&item] { item.reset(); };
    item->Play(World);
    Tick(0.1f);
    Tick(0.1f);
    EXPECT_EQ(item, nullptr);
    Tick(0.1f);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Played"}) << "a dropped item raises nothing more";
}

TEST_F(DirectorTickableItemTest, ConstructionTakesTheDirectorAndTheDirectorsItsControlClipsPlayOffTheFrameClock)
{
    try {
        DirectorTickableItem item(nullptr, 1.0f, false, nullptr, "");
        ADD_FAILURE();
    } catch (const Game::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "playableDirector");
    }

    Director& nested = MakeDirector(1.0, "Nested");
    GameObject& plain = *GameObject::Create("Plain");
    Director& outer = MakeDirector(1.0, "Outer");
    auto& track = outer.Timeline()->CreateTrack<Engine::ControlTrack>("Controls");
    // One clip source carries a director and the other does not, so the constructor has to cope
    // with both.
    for (GameObject* source : {&nested.GetGameObject(), &plain}) {
        auto* asset = dynamic_cast<Engine::ControlClipAsset*>(track.CreateDefaultClip().Asset().get());
        asset->sourceGameObject.defaultValue = source;
    }
    // Makes sure the flag starts out true, so that finding it false below is the constructor's
    // doing.
    ASSERT_TRUE(nested.PlayOnAwake());
    auto* animator = plain.AddComponent<Marker>();
    PlayableDirectorTickableItem item(&outer, 0.5f, true, animator, "dbg");
    for (Director* director : {&outer, &nested}) {
        EXPECT_FALSE(director->PlayOnAwake()) << director->Name();
        EXPECT_EQ(director->TimeUpdateMode(), Engine::DirectorUpdateMode::Manual) << director->Name();
    }
    EXPECT_EQ(item.GetState(), State::Stopped);
    EXPECT_TRUE(item.IsStoped());
    EXPECT_TRUE(item.IsPaused());
    EXPECT_EQ(item.TimeScale(), 0.5f);
    EXPECT_EQ(item.ToString(), "[DirectorTickableItem] playableDirector:Outer (Director), IsPaused:True, "
                               "TimeScale:0.5, relatedAnimator:Plain (Component), debugInfo:dbg");
}

TEST_F(DirectorTickableItemTest, TheSchedulerMakesItemsForLiveDirectorsOnly)
{
    TestSupport::LogCapture log;
    auto& manager = Game::TickableManagerSingleton::Component();
    Director& director = MakeDirector(1.0);
    // The scheduler answers an empty reference with null and a logged error, where the constructor
    // throws.
    auto none = manager.Add(World, Engine::Ref<Director>(), 1.0f, false, nullptr, "dbg");
    EXPECT_EQ(none, nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             std::to_string(Engine::Time::FrameCount()) + ", null arg director, stop, debugInfo:dbg"));

    auto item = manager.Add(World, &director, 2.0f, false, nullptr, "dbg");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->Disposed());
    EXPECT_EQ(item->TimeScale(), 2.0f);
    Tick(0.1f);
    EXPECT_EQ(item->GetState(), State::Played);
    // CreateTickableItem leaves the new item stopped, whereas one made by Add is already attached
    // and plays on the next tick.
    EXPECT_EQ(Game::TickableManager::CreateTickableItem(&director, 1.0f, false, nullptr, "")->GetState(),
              State::Stopped);
}

TEST_F(DirectorTickableItemTest, OwnersAreWarnedOfHandlersLeftOnTheEventsTheyName)
{
    TestSupport::LogCapture log;
    DirectorTickableItem item(&MakeDirector(), 1.0f, false, nullptr, "dbg");
    auto played = item.Played().Subscribe([](const Engine::Ref<Director>&) {});
    auto paused = item.Paused().Subscribe([](const Engine::Ref<Director>&) {});
    auto stopped = item.Stopped().Subscribe([](const Engine::Ref<Director>&, const StopedEventArgs&) {});
    // The flags stand for Played, Paused and Stopped in that order; Paused has a handler too, but
    // its false keeps it out of the warnings.
    item.CheckOnEmptyForEvents("Owner", true, false, true);
    const auto warnings = log.Messages(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("Owner:dbg - Played"), std::string::npos);
    EXPECT_NE(warnings[1].find("Owner:dbg - Stopped"), std::string::npos);
    played.Dispose();
    stopped.Dispose();
    item.CheckOnEmptyForEvents("Owner", true, false, true);
    // Still 2 because the log accumulates: the second check added nothing, though the Paused
    // handler remains.
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 2u);
    EXPECT_EQ(StopedEventArgs{true}.ToString(), "[StopedEventArgs, Completed=True]");
}

} // namespace

// The director items on the full sequencer: what the timeline's clips see while a tick group drives it.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Timeline/Director.h"
#include "Game/Extensions/DirectorGraphExtension.h"
#include "Game/Subsystems/Tickable/DirectorTickableItem.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Support/EngineTestSupport.h"
#include "Support/TimelineRecording.h"

using Engine::Director;
using Engine::GameObject;
using Game::DirectorTickableItem;
using ::testing::ElementsAre;
using TestSupport::RecordingTrack;

namespace {

constexpr int World = static_cast<int>(Game::GlobalTickableGroupIds::World);

class DirectorTickableItemTimelineTest : public TestSupport::RuntimeTest {
protected:
    Director& MakeDirector(std::shared_ptr<Engine::TimelineAsset> timeline, const char* name = "Director")
    {
        Director& director = *GameObject::Create(name)->AddComponent<Director>();
        director.SetTimeline(std::move(timeline));
        return director;
    }
    RecordingTrack& Track(Engine::TimelineAsset& timeline, const char* name)
    {
        auto& track = timeline.CreateTrack<RecordingTrack>(name);
        track.trace = &trace;
        return track;
    }
    std::unique_ptr<DirectorTickableItem> Play(Director& director)
    {
        auto item = std::make_unique<DirectorTickableItem>(&director, 1.0f, false, nullptr, "test");
        subscriptions.push_back(
            item->Played().Subscribe([this](const Engine::Ref<Director>&) { trace.push_back("item.Played"); }));
        subscriptions.push_back(
            item->Stopped().Subscribe([this](const Engine::Ref<Director>&, const Game::StopedEventArgs& args) {
                trace.push_back(args.Completed ? "item.Stopped:1" : "item.Stopped:0");
            }));
        item->Play(World);
        return item;
    }
    void Tick(float delta) { Game::TickableManagerSingleton::Component().GetOrCreateGroup(World).SimpleTick(delta); }
    // Only what the clips' behaviours did while playing, and the item's events.
    std::vector<std::string> Played() const
    {
        std::vector<std::string> kept;
        for (const std::string& line : trace)
            if (line.find("Play@") != std::string::npos || line.find("Pause@") != std::string::npos ||
                line.rfind("item.", 0) == 0)
                kept.push_back(line);
        return kept;
    }

    TestSupport::TimelineTrace trace;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(DirectorTickableItemTimelineTest, AMarkerClipAtTheEndCompletesBeforeTheItemReportsCompletion)
{
    // The shape of the timelines run-time code builds: the work, then a 0.1 s marker whose end is the end.
    auto timeline = std::make_shared<Engine::TimelineAsset>();
    Track(*timeline, "Work").Add("work", 0.0, 1.0);
    Track(*timeline, "Marker").Add("marker", 0.9, 1.0);
    Director& director = MakeDirector(timeline);
    auto item = Play(director);
    for (int i = 0; i < 5; ++i) Tick(0.25f);
    // The last step passes the whole marker: it is played and completed, after the clips that ended.
    EXPECT_THAT(Played(), ElementsAre("work.Play@0.00", "item.Played", "work.Pause@1.00,end", "marker.Play@0.00",
                                      "marker.Pause@0.10,end", "item.Stopped:1"));
    EXPECT_TRUE(item->IsCompleted());
}

TEST_F(DirectorTickableItemTimelineTest, AZeroLengthTimelineCompletesTheItemOnTheTickThatStartsIt)
{
    Director& director = MakeDirector(std::make_shared<Engine::TimelineAsset>());
    auto item = Play(director);
    Tick(0.1f);
    EXPECT_THAT(Played(), ElementsAre("item.Played", "item.Stopped:1"));
    EXPECT_TRUE(item->IsCompleted());
    EXPECT_TRUE(item->Disposed());
}

TEST_F(DirectorTickableItemTimelineTest, TheItemDrivesTheNestedDirectorOfAControlClipAtTheGroupsSpeed)
{
    auto inner = std::make_shared<Engine::TimelineAsset>();
    Track(*inner, "Inner").Add("inner", 0.0, 1.0);
    Director& nested = MakeDirector(inner, "Nested");
    auto outer = std::make_shared<Engine::TimelineAsset>();
    Game::DirectorGraphExtension::CreateControlClip(outer->CreateTrack<Engine::ControlTrack>("Controls"), nested, "n",
                                                    false);
    Director& director = MakeDirector(outer, "Outer");
    auto item = Play(director); // both directors off the frame clock now
    Game::TickableManagerSingleton::Component().GetOrCreateGroup(World).SetTimeCoef(0.5f);
    Tick(0.5f); // started: the nested timeline starts with the control clip
    Tick(0.5f); // 0.25 s
    EXPECT_DOUBLE_EQ(nested.Time(), 0.25);
    EXPECT_EQ(nested.TimeUpdateMode(), Engine::DirectorUpdateMode::Manual);
    for (int i = 0; i < 3; ++i) Tick(0.5f);
    EXPECT_THAT(Played(), ElementsAre("inner.Play@0.00", "item.Played", "inner.Pause@1.00,end", "item.Stopped:1"));
    // A control clip made at run time leaves its source as it found it (active here), so particles that go on
    // after the clip are not frozen.
    EXPECT_TRUE(nested.GetGameObject().ActiveSelf());
}

} // namespace

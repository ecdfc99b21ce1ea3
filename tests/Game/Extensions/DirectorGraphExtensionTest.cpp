/*
 * Checks building control clips around a director and asking whether a graph's root time falls
 * within a clip. The fixture makes a director whose length comes from a real timeline, sets it to
 * manual play, and hands it to both tests. One test places it on another track and inspects the
 * resulting clip; the other starts it, moves its time by hand and queries the root node.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Objects/GameObject.h"
#include "Engine/Timeline/Director.h"
#include "Game/Extensions/DirectorGraphExtension.h"
#include "Game/Extensions/OtherExtension.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"

using Engine::Director;
using Game::DirectorGraphExtension;

namespace {

class DirectorGraphExtensionTest : public TestSupport::RuntimeTest {
protected:
    Director& MakeDirector(double duration)
    {
        Director& director = *Engine::GameObject::Create("Played")->AddComponent<Director>();
        auto timeline = std::make_shared<Engine::TimelineAsset>();
        // This single clip starts at zero, so its duration becomes the length of the whole
        // timeline.
        timeline->CreateTrack<Engine::ControlTrack>("T").CreateDefaultClip().SetDuration(duration);
        director.SetTimeline(std::move(timeline));
        Game::OtherExtension::AdjustToManualPlayableDirector(director);
        return director;
    }
};

TEST_F(DirectorGraphExtensionTest, ControlClipsPlayTheDirectorsObjectOneAfterAnother)
{
    Director& played = MakeDirector(1.5);
    Engine::TimelineAsset timeline;
    auto& track = timeline.CreateTrack<Engine::ControlTrack>("Controls");
    track.CreateDefaultClip().SetDuration(0.5);

    // The track already holds a clip ending at 0.5, so the new one starts there and takes its 1.5
    // from the played director.
    Engine::TimelineClip& clip = Game::TimelinePlayableExtension::CreateControlClip(track, played, "birth", false);
    EXPECT_EQ(clip.Start(), 0.5);
    EXPECT_EQ(clip.Duration(), 1.5);
    EXPECT_EQ(clip.DisplayName(), "birthControlClip");
    auto* asset = dynamic_cast<Engine::ControlClipAsset*>(clip.Asset().get());
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->sourceGameObject.defaultValue.Get(), &played.GetGameObject());
    EXPECT_TRUE(asset->sourceGameObject.exposedName.empty());
    EXPECT_FALSE(asset->updateParticle);
    // Made around a template's own directors: the source keeps its activity after the clip.
    EXPECT_EQ(asset->postPlayback, Engine::ControlPostPlayback::Revert);

    // This director has no timeline. The refusal must come before a clip is added, hence the count
    // of two afterwards.
    Director& empty = *Engine::GameObject::Create("Empty")->AddComponent<Director>();
    EXPECT_THROW(DirectorGraphExtension::CreateControlClip(track, empty, "x", false), Game::ArgumentException);
    EXPECT_EQ(track.Clips().size(), 2u);
}

TEST_F(DirectorGraphExtensionTest, TheRootTimeIsInsideAClipAtItsBoundsAndWithinFloatTolerance)
{
    Director& director = MakeDirector(3.0);
    director.Play();
    Engine::TimelineClip clip;
    clip.SetStart(0.1);
    clip.SetDuration(0.2);
    const Engine::TimelineNode& node = director.Graph()->Root();
    EXPECT_EQ(DirectorGraphExtension::GetRootPlayable(node), &node);

    struct Case {
        double time;
        bool inside;
    };
    // Bounds are inclusive, with slack for float rounding: 0.3 + 1e-7 still counts as inside,
    // while 0.3001, off by 1e-4, does not.
    for (const Case& c : {Case{0.1, true}, Case{0.3, true}, Case{0.2, true}, Case{0.1 - 5e-8, true},
                          Case{0.3 + 1e-7, true}, Case{0.0999, false}, Case{0.3001, false}}) {
        director.SetTime(c.time);
        EXPECT_FLOAT_EQ(DirectorGraphExtension::GetRootPlayableTime(node), static_cast<float>(c.time));
        EXPECT_EQ(DirectorGraphExtension::IsRootPlayableInsideClip(node, clip), c.inside) << c.time;
    }
}

} // namespace

/*
 * Plays a timeline whose clip draws a line between two points and checks the line's positions
 * during and after the clip. A shared helper builds the director and decides two things
 * separately: whether the line is bound and whether run arguments exist. Leaving out either one
 * shows how the clip behaves without it.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/World/LineRenderer.h"
#include "Game/Playables/Args/AnimationPlayerArgs.h"
#include "Game/Playables/Clips/DrawLine.h"
#include "PlayablesFixture.h"

using namespace PlayablesTest;
using Engine::Vector3;
using Game::Playables::AnimationPlayerArgs;
using Game::Playables::FromToArgs;
using ::testing::ElementsAre;

namespace {

class DrawLineClipTest : public PlayablesFixture {
protected:
    // The line begins with one odd point, so a clip that leaves it alone can be told from one that
    // draws or empties it.
    void SetUp() override
    {
        PlayablesFixture::SetUp();
        line = Engine::GameObject::Create("Beam")->AddComponent<Engine::LineRenderer>();
        line->SetPositions({Vector3(7, 7, 7)});
    }
    // A beam clip over [0, 1] of a 2 s timeline; the director resolves "beam" to the line when `bind`.
    Engine::Director& Prepare(bool bind, std::shared_ptr<const AnimationPlayerArgs> args)
    {
        // The beam ends at 1 s, while the second track keeps the timeline going to 2 s, so the
        // director is still playing when the clip stops.
        timeline = Engine::TimelineAsset::Read(nlohmann::json::parse(R"({"kind": "timeline", "tracks": [
            {"type": "DrawLine", "clips": [{"start": 0, "duration": 1, "asset": {"lineRenderer": {"exposed": "beam"}}}]},
            {"type": "CallAction", "clips": [{"start": 0, "duration": 2}]}]})"),
                                               "Test", runtime->Animation().Tracks());
        Engine::Director& director = MakeDirector(timeline);
        if (bind) director.SetReferenceValue("beam", line);
        // The arguments have to be on the director before Play, because the clip looks for them
        // when its behaviour is made.
        if (args) Game::Playables::AnimationPlayerArgsComponent::Init(director, std::move(args));
        return director;
    }
    Engine::LineRenderer* line = nullptr;
};

TEST_F(DrawLineClipTest, TheLineRunsFromTheStartToTheTargetWhileTheClipPlaysAndIsEmptiedAtItsStop)
{
    Engine::Director& director =
        Prepare(true, std::make_shared<AnimationPlayerArgs>(nullptr, Game::Playables::GetActionByCallActionClipTag{},
                                                            FromToArgs{Vector3(1, 2, 3), Vector3(4, 5, 6)}));
    director.Play();
    Run(director, 0.5, 0.25f);
    EXPECT_THAT(line->Positions(), ElementsAre(Vector3(1, 2, 3), Vector3(4, 5, 6)));
    // Another 1.0 s brings the time to 1.5 s, past the clip's end at 1 s but short of the
    // timeline's end at 2 s.
    Run(director, 1.0, 0.25f);
    EXPECT_EQ(line->PositionCount(), 0);
    EXPECT_TRUE(director.IsPlaying());
}

TEST_F(DrawLineClipTest, WithoutALineNothingIsDrawnAndTheStopSaysSo)
{
    TestSupport::LogCapture log;
    Engine::Director& director = Prepare(false, std::make_shared<AnimationPlayerArgs>());
    director.Play();
    Run(director, 1.5, 0.25f);
    // The whole clip is played in several steps, yet there is a single warning, because it comes
    // from the stop and not from each frame.
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "null LineRenderer, "), 1);
    EXPECT_THAT(line->Positions(), ElementsAre(Vector3(7, 7, 7)));
}

TEST_F(DrawLineClipTest, WithoutRunArgumentsTheClipGetsNoBehaviour)
{
    TestSupport::LogCapture log;
    Engine::Director& director = Prepare(true, nullptr);
    director.Play();
    Run(director, 1.5, 0.25f);
    // The line is bound in this test, but without a behaviour there is no stop either, so it is
    // not even emptied.
    EXPECT_THAT(line->Positions(), ElementsAre(Vector3(7, 7, 7)));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "not argsInited"));
}

} // namespace

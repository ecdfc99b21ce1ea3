/*
 * Plays transform clips on a director and compares the object's position, rotation and scale with
 * values worked out by hand. The Play helper wraps one clip's JSON into a track and starts it;
 * tests then advance the director to chosen times. References and custom frames must be set before
 * the clip starts, so tests that need them stop and replay the director or build it themselves.
 * The angle rule behind rotation is also checked by itself with a table of cases.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "Engine/Animation/AnimationSystem.h"
#include "Game/Playables/Clips/TransformClips.h"
#include "PlayablesFixture.h"

using Game::Playables::ChangeTransformBehaviour;
using namespace PlayablesTest;

namespace {

// Angles in degrees, before and after the call.
struct TurnCase {
    float from, to, expectedFrom, expectedTo;
};

class ShortestTurnTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(ShortestTurnTest, EachAxisTurnsTheShorterWay)
{
    float from = GetParam().from;
    float to = GetParam().to;
    // Both angles are passed by reference and may be rewritten; a plain interpolation between the
    // results then turns the shorter way.
    ChangeTransformBehaviour::ShortestTurn(from, to);
    EXPECT_FLOAT_EQ(from, GetParam().expectedFrom);
    EXPECT_FLOAT_EQ(to, GetParam().expectedTo);
}

// Angles are first brought into one turn, so -90 becomes 270 and -720 becomes 0. If they then lie
// more than 180 apart, the smaller gains 360: 350 to 10 becomes 350 to 370, a turn of 20 instead
// of 340. Exactly 180 apart, as with 0 and 180, they stay as they are.
INSTANTIATE_TEST_SUITE_P(Rotations, ShortestTurnTest,
                         ::testing::Values(TurnCase{350, 10, 350, 370}, TurnCase{10, 350, 370, 350},
                                           TurnCase{-90, 90, 270, 90}, TurnCase{0, 180, 0, 180},
                                           TurnCase{-720, 30, 0, 30}, TurnCase{90, 91, 90, 91}));

class TransformClipsTest : public PlayablesFixture {
protected:
    // The asset text is pasted into the clip as it stands, so it must be valid JSON. Doubled
    // braces are the format string's way to write a single one.
    Engine::Director& Play(const char* kind, const char* assetJson, Engine::Object* bound, double duration = 2.0)
    {
        return PlayTrack(kind, fmt::format(R"([{{"start": 0, "duration": {}, "asset": {}}}])", duration, assetJson),
                         bound, 3.0);
    }
};

TEST_F(TransformClipsTest, PositionRotationAndScaleTweenAndSnapToTheirEndsWhenCompleted)
{
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    // The parent is moved to x 10 so that local and world positions differ; the checks below
    // expect the local ones.
    parent->GetTransform().SetPosition({10, 0, 0});
    Engine::GameObject* cube = Engine::GameObject::Create("Cube", parent->GetTransform());
    cube->GetTransform().SetLocalEulerAngles({0, 350, 0});
    Engine::Director& director = Play("ChangeTransform", R"({
        "position": {"use": true, "changeY": false, "to": {"provider": "Value", "value": [2, 5, 4]}},
        "rotation": {"use": true, "changeX": false, "changeZ": false, "to": {"provider": "Value", "value": [0, 10, 0]}},
        "scale": {"use": true, "ease": "InQuad", "to": {"provider": "Value", "value": [3, 3, 3]}}})",
                                      cube);
    // Halfway through the 2 s clip, x is 1 of 2 and z is 2 of 4. Scale runs from 1 to 3 with a
    // quadratic ease, so it reaches 1 + 2 * 0.25 = 1.5.
    director.Advance(1.0f);
    Engine::Transform& t = cube->GetTransform();
    EXPECT_NEAR(t.LocalPosition().x, 1.0f, 1e-4);
    EXPECT_NEAR(t.LocalPosition().y, 0.0f, 1e-4) << "an axis left alone follows the object";
    EXPECT_NEAR(t.LocalPosition().z, 2.0f, 1e-4);
    EXPECT_NEAR(t.LocalEulerAngles().y, 0.0f, 1e-3) << "350 to 370: through 0";
    EXPECT_NEAR(t.LocalScale().x, 1.5f, 1e-4) << "in-quad at half: a quarter of the way";
    // Steps past the end of the clip, where the values must sit on their targets and not on the
    // last interpolated ones.
    Run(director, 2.0, 0.5f);
    EXPECT_NEAR(t.LocalPosition().x, 2.0f, 1e-4);
    EXPECT_NEAR(t.LocalEulerAngles().y, 10.0f, 1e-3);
    EXPECT_NEAR(t.LocalScale().z, 3.0f, 1e-4);
}

TEST_F(TransformClipsTest, AnInterruptedClipLeavesTheObjectWhereTheLastTickPutIt)
{
    Engine::GameObject* cube = Engine::GameObject::Create("Cube");
    Engine::Director& director =
        Play("ChangeTransform", R"({"position": {"use": true, "to": {"provider": "Value", "value": [4, 0, 0],
            "space": "World"}}})",
             cube);
    director.Advance(1.0f);
    // The clip ends at 2.0, so this jumps over its end without a tick in its last part. The zero
    // advance evaluates the new time, and x stays at 2, halfway to 4, instead of snapping to the
    // target.
    director.SetTime(2.5);
    director.Advance(0.0f);
    EXPECT_NEAR(cube->GetTransform().LocalPosition().x, 2.0f, 1e-4) << "a parentless object: the world frame";
}

TEST_F(TransformClipsTest, ValuesInACustomParentsFrameAndTargetsFromTheReferenceTable)
{
    Engine::GameObject* cutscene = Engine::GameObject::Create("Cutscene");
    cutscene->GetTransform().SetPosition({0, 0, 5});
    Engine::GameObject* cube = Engine::GameObject::Create("Cube");
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    target->GetTransform().SetPosition({0, 3, 0});
    Engine::Director& director = Play("ChangeTransform", R"({
        "position": {"use": true, "from": {"provider": "Value", "value": [1, 0, 0]},
                     "to": {"provider": "Transform", "transform": {"exposed": "target"}}}})",
                                      cube);
    // Play has already started the director. It is stopped so that the reference and the custom
    // parent are in place when the clip starts again.
    director.Stop();
    director.SetReferenceValue("target", target);
    auto& clip =
        static_cast<Game::Playables::ChangeTransformClip&>(*timeline->GetOutputTracks()[0]->Clips()[0]->Asset());
    Engine::Transform* frame = &cutscene->GetTransform();
    // The start value (1, 0, 0) is now read in the frame of the cutscene object at z 5, which puts
    // the cube at x 1, z 5 in the world. The end comes from the target's transform and is not
    // shifted: y 3, z 0.
    clip.SetCustomParentForCalc([frame] { return frame; });
    director.Play();
    director.Advance(0.0f);
    EXPECT_NEAR(cube->GetTransform().Position().z, 5.0f, 1e-4);
    EXPECT_NEAR(cube->GetTransform().Position().x, 1.0f, 1e-4);
    Run(director, 2.0, 0.5f);
    EXPECT_NEAR(cube->GetTransform().Position().y, 3.0f, 1e-4);
    EXPECT_NEAR(cube->GetTransform().Position().z, 0.0f, 1e-4);
    // A copy holds the authored settings only.
    auto copy = std::static_pointer_cast<Game::Playables::ChangeTransformClip>(clip.Clone());
    EXPECT_FALSE(copy->DataField().CustomParentForCalc);
}

TEST_F(TransformClipsTest, HexPositionsWithoutABoardEndTheStartAndANullBindingIsTold)
{
    Engine::GameObject* cube = Engine::GameObject::Create("Cube");
    TestSupport::LogCapture log;
    Engine::Director& director =
        Play("ChangeTransform",
             R"({"position": {"use": true, "to": {"provider": "HexValueXZ", "value": [2.9, 5, -1.7]}}})", cube);
    Run(director, 3.0, 0.5f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "null HexGrid, stop"));
    EXPECT_NEAR(cube->GetTransform().LocalPosition().x, 0.0f, 1e-6);

    Engine::Director& unbound = Play("ChangeTransform", R"({"scale": {"use": true}})", nullptr);
    Run(unbound, 3.0, 0.5f);
    // One error from each of the two directors: the failing clip reports once, not on every one of
    // its half-second ticks.
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "null TrackBinding, stop, hierarchy:[Owner]"));
}

TEST_F(TransformClipsTest, AnAlignedObjectTurnsAlongTheRunArgumentsAndBack)
{
    Engine::GameObject* body = Engine::GameObject::Create("Body");
    body->GetTransform().SetEulerAngles({0, 30, 0});
    auto timeline = Engine::TimelineAsset::Read(
        nlohmann::json::parse(R"({"kind": "timeline", "tracks": [{"type": "AlignToObjectDirection",
            "clips": [{"start": 0, "duration": 1, "asset": {"objectToAlign": {"exposed": "body"}}}]}]})"),
        "Align", runtime->Animation().Tracks());
    Engine::Director& director = MakeDirector(timeline);
    director.SetReferenceValue("body", body);
    // The arguments are attached before Play so the clip can read them when it starts. From (1, 0,
    // 1) to (2, 0, 1) is the +x direction, a yaw of 90 degrees.
    Game::Playables::AnimationPlayerArgsComponent::Init(
        director,
        std::make_shared<Game::Playables::AnimationPlayerArgs>(nullptr, Game::Playables::GetActionByCallActionClipTag{},
                                                               Game::Playables::FromToArgs{{1, 0, 1}, {2, 0, 1}}));
    director.Play();
    director.Advance(0.5f);
    EXPECT_NEAR(body->GetTransform().EulerAngles().y, 90.0f, 1e-3);
    // Time is now 1.5 s, beyond the 1 s clip, and the yaw of 30 from before the clip must be back.
    director.Advance(1.0f);
    EXPECT_NEAR(body->GetTransform().EulerAngles().y, 30.0f, 1e-3);
}

} // namespace

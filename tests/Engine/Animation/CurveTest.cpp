/*
 * Checks how animation curves evaluate, wrap, keep their keys in order and read from JSON, and
 * that Perlin noise is continuous and bounded. A key is written as time, value, in tangent and out
 * tangent, and an infinite out tangent turns the segment after it into a step. The curve tests
 * share no state: each builds its own curves and compares them with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/Noise.h"

using Engine::AnimationCurve;
using Engine::CurveWrapMode;
using Engine::Keyframe;

namespace {

// With flat tangents at both ends the curve is 3t² - 2t³. At t = 0.25 that is 0.1875 - 0.03125 =
// 0.15625.
TEST(AnimationCurveTest, TheDefaultTwoKeyCurveIsTheSmoothStep)
{
    const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f})
        EXPECT_NEAR(curve.Evaluate(t), 3 * t * t - 2 * t * t * t, 1e-6f) << t;
    EXPECT_EQ(curve.Evaluate(-1.0f), 0.0f); // clamped on both sides
    EXPECT_EQ(curve.Evaluate(3.0f), 1.0f);
}

// Each segment is shaped by the out tangent of its left key and the in tangent of its right key.
// In "second segment", time 2 lies halfway between the keys (1, 2) and (3, 0), so the value is 1.
TEST(AnimationCurveTest, SegmentsFollowTheirTangentsAndInfiniteOnesStep)
{
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time;
        float expected;
    };
    const Case cases[] = {
        {"linear middle", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
        {"linear past the end", AnimationCurve::Linear(0, 0, 2, 4), 5.0f, 4.0f},
        {"constant", AnimationCurve::Constant(0, 3, 7), 1.5f, 7.0f},
        {"step holds the left key", AnimationCurve({{0, 1, 0, inf}, {1, 5, 0, 0}}), 0.99f, 1.0f},
        {"step reaches the right key at its time", AnimationCurve({{0, 1, 0, inf}, {1, 5, 0, 0}}), 1.0f, 5.0f},
        {"one key", AnimationCurve({{2, 9, 0, 0}}), -4.0f, 9.0f},
        {"no keys", AnimationCurve(), 1.0f, 0.0f},
        // Three keys with flat tangents: each segment is its own smooth step.
        {"second segment", AnimationCurve({{0, 0, 0, 0}, {1, 2, 0, 0}, {3, 0, 0, 0}}), 2.0f, 1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

// The keys span times 1 to 3, so a lap is 2 long. Looping, 3.5 falls back to 1.5 with value 0.5,
// and 6 to 2 with value 1. Mirrored at time 1, 0.5 becomes 1.5; -2 lies 3 before the first key,
// one lap and 1 back, which is time 2.
TEST(AnimationCurveTest, WrapModesRepeatOrMirrorOutsideTheKeys)
{
    AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 2);
    curve.SetPostWrapMode(CurveWrapMode::Loop);
    curve.SetPreWrapMode(CurveWrapMode::PingPong);
    EXPECT_NEAR(curve.Evaluate(3.5f), 0.5f, 1e-5f); // a lap later
    EXPECT_NEAR(curve.Evaluate(6.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-5f); // mirrored at the first key
    EXPECT_NEAR(curve.Evaluate(-2.0f), 1.0f, 1e-5f);
}

// AddKey and MoveKey return the index where the key ends up, so an index held from before may be
// stale after either. A time already taken gives -1 from AddKey, and the old value 10 stays.
TEST(AnimationCurveTest, KeysStaySortedAndUniqueInTime)
{
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    EXPECT_EQ(curve.AddKey(0, 5), 0);
    EXPECT_EQ(curve.AddKey(2, 1), 2);
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    EXPECT_EQ(curve[1].value, 10.0f);
    // The times go from 0, 1, 2 to 1, 2, 3, so the moved key is now last and index 0 means the key
    // at time 1.
    EXPECT_EQ(curve.MoveKey(0, Keyframe{3, 7, 0, 0}), 2); // moves past the others
    EXPECT_EQ(curve.MoveKey(0, Keyframe{2, 7, 0, 0}), 0); // another key sits there: nothing changes
    EXPECT_EQ(curve[0].time, 1.0f);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.Length(), 2u);
    EXPECT_THROW(curve.RemoveKey(5), std::out_of_range);
}

// "tangents" fills in the keys given as plain pairs. The third key brings its own, so its in
// tangent stays 0 where the straight line from (1, 2) would give -2.
TEST(AnimationCurveTest, ContentCurvesReadTheirKeysTangentsAndWraps)
{
    const auto curve = AnimationCurve::FromJson(
        nlohmann::json::parse(R"({"keys": [[0, 0], [1, 2], [2, 0, 0, "inf"], [3, 4]], "tangents": "linear",
                                 "postWrap": "pingPong"})"),
        "clip.curves[0]");
    EXPECT_NEAR(curve.Evaluate(0.5f), 1.0f, 1e-5f);
    EXPECT_EQ(curve[2].inTangent, 0.0f); // given keys keep their tangents
    // The "inf" out tangent holds the value 0 until the key at time 3.
    EXPECT_EQ(curve.Evaluate(2.5f), 0.0f);
    EXPECT_EQ(curve.PostWrapMode(), CurveWrapMode::PingPong);

    struct Case {
        const char* json;
        const char* message;
    };
    // Errors name the path down to the element: [2] in the last case is the third entry of the key
    // itself. Equal times are refused just like decreasing ones.
    for (const Case& c : {Case{R"({"keys": [[0, 0], [0, 1]]})", "curves[0].keys[1]: keys go in increasing time"},
                          Case{R"({"keys": [[0]]})", "curves[0].keys[0]: expected [time, value]"},
                          Case{R"({"keys": [], "tangents": "wavy"})", "curves[0].tangents: expected one of"},
                          Case{R"({"keys": [], "postWrap": "bounce"})", "curves[0].postWrap: expected one of"},
                          Case{R"({"keys": [], "colour": 1})", "curves[0].colour: not a setting of a curve"},
                          Case{R"({"keys": [[0, 0, "up", 0]]})", "curves[0].keys[0][2]: expected a number"}}) {
        try {
            AnimationCurve::FromJson(nlohmann::json::parse(c.json), "clip.curves[0]");
            ADD_FAILURE() << c.json;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(NoiseTest, PerlinNoiseIsAContinuousPatternFromZeroToOne)
{
    // The limits start at the wrong ends, so the first sample replaces both.
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 400; ++i) {
        // x runs from -20 to about 49, so negative coordinates are covered too.
        const float x = static_cast<float>(i) * 0.173f - 20.0f;
        const float y = static_cast<float>(i % 37) * 0.291f;
        const float value = Engine::Noise::Perlin2(x, y);
        low = std::min(low, value);
        high = std::max(high, value);
        // A small move changes it a little: no jumps.
        EXPECT_NEAR(Engine::Noise::Perlin2(x + 0.001f, y), value, 0.01f);
    }
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 1.0f);
    EXPECT_LT(low, 0.35f); // it does spread over the range
    EXPECT_GT(high, 0.65f);
    EXPECT_EQ(Engine::Noise::Perlin2(3.0f, -7.0f), 0.5f); // lattice points
    // The pattern repeats after 256 units in x.
    EXPECT_NEAR(Engine::Noise::Perlin2(1.25f, 2.75f), Engine::Noise::Perlin2(1.25f + 256.0f, 2.75f), 1e-6f);
}

} // namespace

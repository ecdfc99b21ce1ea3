/*
 * Checks the easing functions by their end points, by single known values and by properties that
 * tie the kinds to each other. Loops over the list of all kinds cover a newly listed kind without
 * a change here, while the value and mirror tables have to be extended by hand.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "Engine/Tween/Ease.h"

namespace {

using Engine::Ease;
using Engine::EvaluateEase;

// Loose enough for float rounding in the power, sine and root terms, and far below the gap between
// neighbouring kinds at the sampled points.
constexpr float tolerance = 1e-5f;

TEST(EaseTest, EveryKindRunsFromZeroToOne)
{
    for (Ease ease : Engine::allEases) {
        EXPECT_NEAR(EvaluateEase(ease, 0.0f), 0.0f, tolerance) << Engine::EaseName(ease);
        EXPECT_NEAR(EvaluateEase(ease, 1.0f), 1.0f, tolerance) << Engine::EaseName(ease);
    }
}

TEST(EaseTest, KnownValues)
{
    struct Case {
        Ease ease;
        float v;
        float expected;
    };
    // The values can be worked out by hand: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InCirc at
    // 0.6 is 1 - sqrt(1 - 0.36) = 0.2. InOutQuart has points on both sides of 0.5, so both of its
    // branches are covered.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::OutQuad, 0.5f, 0.75f},          {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutQuart, 0.25f, 0.03125f},   {Ease::InOutQuart, 0.5f, 0.5f},
        {Ease::InOutQuart, 0.75f, 0.96875f}, {Ease::InQuint, 0.5f, 0.03125f},       {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::InCirc, 0.6f, 0.2f},          {Ease::InOutExpo, 0.25f, 0.015625f},   {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutBack, 0.5f, 1.375f},       {Ease::OutBounce, 4.0f / 11.0f, 1.0f}, {Ease::OutBounce, 0.5f, 0.71875f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.v), c.expected, tolerance) << Engine::EaseName(c.ease) << " at " << c.v;
}

// Out(v) = 1 - In(1 - v), and each in-out kind is point-symmetric about (0.5, 0.5): a wrong sign or
// constant in any branch breaks one of these.
TEST(EaseTest, InOutAndInOutKindsMirrorEachOther)
{
    const std::pair<Ease, Ease> inOut[] = {
        {Ease::InQuad, Ease::OutQuad},     {Ease::InCubic, Ease::OutCubic},     {Ease::InQuart, Ease::OutQuart},
        {Ease::InQuint, Ease::OutQuint},   {Ease::InSine, Ease::OutSine},       {Ease::InCirc, Ease::OutCirc},
        {Ease::InExpo, Ease::OutExpo},     {Ease::InElastic, Ease::OutElastic}, {Ease::InBack, Ease::OutBack},
        {Ease::InBounce, Ease::OutBounce},
    };
    const Ease symmetric[] = {Ease::InOutQuad, Ease::InOutCubic,  Ease::InOutQuart, Ease::InOutQuint,
                              Ease::InOutSine, Ease::InOutCirc,   Ease::InOutExpo,  Ease::InOutElastic,
                              Ease::InOutBack, Ease::InOutBounce, Ease::Linear};
    // The points lie on both sides of 0.5. For OutQuad at 0.3 the mirror gives 1 - 0.7 * 0.7 =
    // 0.51.
    for (float v : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
        for (const auto& [in, out] : inOut)
            EXPECT_NEAR(EvaluateEase(out, v), 1.0f - EvaluateEase(in, 1.0f - v), tolerance)
                << Engine::EaseName(out) << " at " << v;
        for (Ease ease : symmetric)
            EXPECT_NEAR(EvaluateEase(ease, v) + EvaluateEase(ease, 1.0f - v), 1.0f, tolerance)
                << Engine::EaseName(ease) << " at " << v;
    }
}

TEST(EaseTest, BounceArcsMeetAtTheirThresholds)
{
    for (float threshold : {0.36363637f, 0.72727275f, 0.9f}) {
        // Compares the value just before a joint with the value at it. The step of 1e-6 is larger
        // than the float spacing here, so the two inputs really differ, and a jump between arcs
        // above 1e-4 fails.
        EXPECT_NEAR(Engine::BounceOut(threshold - 1e-6f), Engine::BounceOut(threshold), 1e-4f) << threshold;
    }
}

// Results outside 0 to 1 are intended for these kinds, so clamping them inside the evaluation
// would break this test.
TEST(EaseTest, OvershootingKindsLeaveTheUnitRange)
{
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.5f), 1.0f);
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.5f), 0.0f);
    EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(EaseTest, EveryKindHasItsOwnName)
{
    std::set<std::string> names;
    for (Ease ease : Engine::allEases) names.emplace(Engine::EaseName(ease));
    // The set drops duplicates, so equal sizes mean that no two kinds share a name.
    EXPECT_EQ(names.size(), Engine::allEases.size());
    // Needed besides the size check: a single kind named "Unknown" would still be unique.
    EXPECT_EQ(names.count("Unknown"), 0u);
}

} // namespace

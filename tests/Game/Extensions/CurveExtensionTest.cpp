/*
 * Flattens a curve that had three keys and a looping wrap mode, and one that had no keys, and
 * expects two flat zero keys either way.
 */
#include <gtest/gtest.h>

#include "Game/Extensions/CurveExtension.h"

namespace {

TEST(CurveExtensionTest, AnyCurveBecomesAFlatZeroFromZeroToOne)
{
    Engine::AnimationCurve curve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    curve.AddKey(0.5f, 7.0f);
    curve.SetPostWrapMode(Engine::CurveWrapMode::Loop);
    Game::CurveExtension::ToHorizontalFrom0To0(curve);
    ASSERT_EQ(curve.Length(), 2u);
    EXPECT_EQ(curve[0], (Engine::Keyframe{0, 0, 0, 0}));
    EXPECT_EQ(curve[1], (Engine::Keyframe{1, 0, 0, 0}));
    // Samples at -1 and 2.5 lie outside the keys.
    for (float t : {-1.0f, 0.3f, 0.5f, 2.5f}) EXPECT_EQ(curve.Evaluate(t), 0.0f) << t;

    Engine::AnimationCurve empty;
    Game::CurveExtension::ToHorizontalFrom0To0(empty);
    EXPECT_EQ(empty.Length(), 2u);
}

} // namespace

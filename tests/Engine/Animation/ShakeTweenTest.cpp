/*
 * Runs position shakes frame by frame and measures how far the object strays from its start. The
 * main test checks the limit, the fading, the snapping to whole numbers, the exact return and a
 * replay; the second checks that a shake with no duration or no strength moves nothing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Animation/ShakeTween.h"
#include "Engine/Math/Random.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Support/EngineTestSupport.h"

using Engine::GameObject;
using Engine::ShakeTween;
using Engine::Vector3;

namespace {

class ShakeTweenTest : public TestSupport::RuntimeTest {};

float Distance(Vector3 a, Vector3 b)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

TEST_F(ShakeTweenTest, AShakeStaysWithinItsStrengthFadesAndEndsWhereItStarted)
{
    struct Case {
        const char* name;
        bool snapping;
        bool fadeOut;
    };
    const Case cases[] = {{"Fading", false, true}, {"Steady", false, false}, {"Snapping", true, true}};
    for (const Case& c : cases) {
        // The same seed for each case makes the random directions repeatable, so the lower limits
        // below cannot pass or fail by chance.
        Engine::Random::InitState(7);
        GameObject& object = *GameObject::Create("Alert");
        object.AddComponent<Engine::RectTransform>();
        // Whole coordinates, because the snapping check also covers the frames after the end, when
        // the object is back here.
        const Vector3 start{12.0f, -4.0f, 0.0f};
        object.GetTransform().SetLocalPosition(start);
        auto shake = ShakeTween::ShakePosition(object.GetTransform(), 1.0f, 30.0f, 10, 90.0f, c.snapping, c.fadeOut);
        // Keeps the shake after it completes, for the Restart further down.
        shake->SetAutoKill(false);
        float widest = 0.0f;
        float lateWidest = 0.0f;
        bool whole = true;
        // 55 frames of 0.02 s are 1.1 s, a little past the shake's 1 s.
        for (int frame = 1; frame <= 55; ++frame) {
            Frame(0.02f);
            const Vector3 at = object.GetTransform().LocalPosition();
            const float distance = Distance(at, start);
            widest = std::max(widest, distance);
            // Frames 41 to 50 cover the last fifth of the shake. Fading has to hold it within 30 *
            // 0.3 + 0.5 = 9.5 there, while a steady one must still go beyond 10.
            if (frame > 40 && frame <= 50) lateWidest = std::max(lateWidest, distance);
            whole &= at.x == std::round(at.x) && at.y == std::round(at.y);
        }
        EXPECT_LE(widest, 30.0f + 0.5f) << c.name;
        EXPECT_GT(widest, 10.0f) << c.name << ": it hardly shook";
        if (c.fadeOut) {
            EXPECT_LE(lateWidest, 30.0f * 0.3f + 0.5f) << c.name;
        } else {
            EXPECT_GT(lateWidest, 10.0f) << c.name;
        }
        if (c.snapping) {
            EXPECT_TRUE(whole) << c.name;
        }
        EXPECT_TRUE(shake->IsComplete()) << c.name;
        // Compared exactly: the end puts the start back instead of leaving a rounding error that
        // would add up over replays.
        EXPECT_EQ(object.GetTransform().LocalPosition().x, start.x) << c.name;
        EXPECT_EQ(object.GetTransform().LocalPosition().y, start.y) << c.name;

        // A kept shake plays again from where it stands.
        shake->Restart();
        Frame(0.02f);
        Frame(0.02f);
        EXPECT_GT(Distance(object.GetTransform().LocalPosition(), start), 0.0f) << c.name;
        // 1.2 s more, enough for the second run to finish.
        for (int frame = 0; frame < 60; ++frame) Frame(0.02f);
        EXPECT_EQ(object.GetTransform().LocalPosition().x, start.x) << c.name;
    }
}

TEST_F(ShakeTweenTest, AShakeWithoutTimeOrStrengthLeavesThePositionAlone)
{
    GameObject& object = *GameObject::Create("Alert");
    object.GetTransform().SetLocalPosition({3.0f, 4.0f, 5.0f});
    ShakeTween::ShakePosition(object.GetTransform(), 0.0f, 30.0f, 10);
    ShakeTween::ShakePosition(object.GetTransform(), 1.0f, 0.0f, 0);
    // Runs for 1.2 s, longer than the second shake's 1 s, so its ending is covered as well.
    for (int frame = 0; frame < 60; ++frame) {
        Frame(0.02f);
        EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 3.0f);
        EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().y, 4.0f);
    }
}

} // namespace

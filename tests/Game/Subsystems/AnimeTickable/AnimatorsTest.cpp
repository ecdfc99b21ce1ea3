/*
 * Checks the easing curves and the animators that Easing builds on them. A curve maps the fraction
 * of time gone to a progress value; an animator turns a time into a pair of the value there and a
 * done flag. The time given to Update counts from the start, it is not a step. Done turns true
 * only past the end time, so the exact end is a case of its own: the value is already final, the
 * flag still false. Unusable durations, velocities and paths are refused by the factories, before
 * an animator exists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Game/Subsystems/AnimeTickable/Easing.h"
#include "Game/Subsystems/AnimeTickable/EasingKinds.h"
#include "Game/Utils/Exceptions.h"
#include "Support/MathMatchers.h"

using Engine::Vector3;
using TestSupport::NearVector;
using namespace Game::AnimeTickable;

namespace {

// Every kind against its formula, computed apart in double precision.
TEST(EasingKindsTest, EachKindFollowsItsFormula)
{
    struct Case {
        std::shared_ptr<IEasing> easing;
        float at03;
        float at08;
    };
    // The two inputs lie on either side of 0.5, so both halves of the InOut kinds are reached.
    // InOutQuad, for one: 2 * 0.3^2 = 0.18 in the first half, 1 - 2 * 0.2^2 = 0.92 in the second.
    const Case cases[] = {
        {std::make_shared<Linear>(), 0.3000000f, 0.8000000f},
        {std::make_shared<InQuad>(), 0.0900000f, 0.6400000f},
        {std::make_shared<OutQuad>(), 0.5100000f, 0.9600000f},
        {std::make_shared<InOutQuad>(), 0.1800000f, 0.9200000f},
        {std::make_shared<InCubic>(), 0.0270000f, 0.5120000f},
        {std::make_shared<OutCubic>(), 0.6570000f, 0.9920000f},
        {std::make_shared<InOutCubic>(), 0.1080000f, 0.9680000f},
        {std::make_shared<InQuart>(), 0.0081000f, 0.4096000f},
        {std::make_shared<OutQuart>(), 0.7599000f, 0.9984000f},
        {std::make_shared<InOutQuart>(), 0.0648000f, 0.9872000f},
        {std::make_shared<InQuint>(), 0.0024300f, 0.3276800f},
        {std::make_shared<OutQuint>(), 0.8319300f, 0.9996800f},
        {std::make_shared<InOutQuint>(), 0.0388800f, 0.9948800f},
        {std::make_shared<InSine>(), 0.1089935f, 0.6909830f},
        {std::make_shared<OutSine>(), 0.4539905f, 0.9510565f},
        {std::make_shared<InOutSine>(), 0.2061074f, 0.9045085f},
        {std::make_shared<InCirc>(), 0.0460608f, 0.4000000f},
        {std::make_shared<OutCirc>(), 0.7141428f, 0.9797959f},
        {std::make_shared<InOutCirc>(), 0.1000000f, 0.9582576f},
        {std::make_shared<InExpo>(), 0.0078125f, 0.2500000f},
        {std::make_shared<OutExpo>(), 0.8750000f, 0.9960938f},
        {std::make_shared<InOutExpo>(), 0.0312500f, 0.9921875f},
        {std::make_shared<InElastic>(), -0.0012221f, -0.1469463f},
        {std::make_shared<OutElastic>(), 0.8765390f, 1.0031602f},
        {std::make_shared<InOutElastic>(), -0.0096568f, 0.9925699f},
        {std::make_shared<InBack>(), -0.2157051f, 0.0417718f},
        {std::make_shared<OutBack>(), 1.2233119f, 1.1095571f},
        {std::make_shared<InOutBack>(), -0.1773170f, 1.1582113f},
        {std::make_shared<InBounce>(), 0.0832500f, 0.6975000f},
        {std::make_shared<OutBounce>(), 0.6806250f, 0.9122438f},
        {std::make_shared<InOutBounce>(), 0.0540000f, 0.8635000f},
    };
    ASSERT_EQ(std::size(cases), 31u);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_NEAR(cases[i].easing->Function(0.3f), cases[i].at03, 2e-6f) << "kind " << i;
        EXPECT_NEAR(cases[i].easing->Function(0.8f), cases[i].at08, 2e-6f) << "kind " << i;
    }
    // The first arc is 7.5625 * t^2 and reaches 1 at 4/11, where the next arc takes over: 7.5625 *
    // 16 / 121 = 1.
    EXPECT_FLOAT_EQ(OutBounce::Bounce(4.0f / 11.0f), 1.0f);
    EXPECT_FLOAT_EQ(InBounce::Bounce(0.3f), InBounce().Function(0.3f));
}

TEST(EasingAnimatorTest, IsDoneOnlyPastItsDurationAndOvershootsWhereItsKindDoes)
{
    auto animator = Easing::Create<Linear>(Vector3(0, 0, 0), Vector3(2, 4, 0), 1.0f);
    animator->Start();
    EXPECT_THAT(animator->Update(0.5f).first, NearVector(Vector3(1, 2, 0)));
    EXPECT_FALSE(animator->Update(0.5f).second);
    for (float time : {1.0f, 1.2f}) EXPECT_THAT(animator->Update(time).first, NearVector(Vector3(2, 4, 0)));
    // Asked after 1.2, time 1.0 is not done: the flag follows from the time passed in, and 1.0 is
    // at the duration, not past it.
    EXPECT_FALSE(animator->Update(1.0f).second);
    EXPECT_TRUE(animator->Update(1.2f).second);

    auto back = Easing::Create<OutBack>(0.0f, 10.0f, 1.0f);
    // The value is not held between its two ends: halfway OutBack gives 1.375, so 0 to 10 reads
    // 13.75. With both ends given, Update works without a Start.
    EXPECT_NEAR(back->Update(0.5f).first, 13.75f, 1e-4f);

    auto flat = Easing::Create<InQuad>(Engine::Vector2(1, 1), Engine::Vector2(3, 5), 2.0f);
    // Halfway in time InQuad is at 0.25: x = 1 + 0.25 * 2 = 1.5 and y = 1 + 0.25 * 4 = 2.
    const auto [value, done] = flat->Update(1.0f);
    EXPECT_FLOAT_EQ(value.x, 1.5f);
    EXPECT_FLOAT_EQ(value.y, 2.0f);
    EXPECT_FALSE(done);

    auto fromStart = Easing::Create<Linear>(Vector3(10, 0, 0), 1.0f);
    fromStart->Start(Vector3(0, 0, 0));
    EXPECT_THAT(fromStart->Update(0.25f).first, NearVector(Vector3(2.5f, 0, 0)));
}

TEST(MotionAnimatorTest, MovesAtItsVelocityAndAZeroLengthMoveIsAlreadyThere)
{
    // The duration follows from the distance: a length of 5 at velocity 2 takes 2.5 s, so 1.25 s
    // is halfway.
    auto motion = Easing::CreateMotion<Linear>(Vector3(0, 0, 0), Vector3(3, 4, 0), 2.0f);
    EXPECT_FLOAT_EQ(motion->FinishTime(), 2.5f);
    EXPECT_THAT(motion->Update(1.25f).first, NearVector(Vector3(1.5f, 2, 0)));
    EXPECT_THAT(motion->Update(9.0f).first, NearVector(Vector3(3, 4, 0)));
    EXPECT_TRUE(motion->Update(2.6f).second);

    // No distance means a finish time of 0, where a plain time / duration would be 0 / 0. At 0 the
    // value is the target but the move is not done; 0.01 is past the end.
    auto still = Easing::CreateMotion<OutQuad>(Vector3(1, 1, 1), Vector3(1, 1, 1), 2.0f);
    const auto [at, done] = still->Update(0.0f);
    EXPECT_THAT(at, NearVector(Vector3(1, 1, 1)));
    EXPECT_FALSE(done);
    EXPECT_TRUE(still->Update(0.01f).second);
}

TEST(PathAnimatorTest, GivesThePointApproachedAndThePositionClampedAtTheEnd)
{
    auto path = Easing::CreateByPathMotion<InQuad>({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}}, 1.0f);
    path->Start();
    struct Case {
        float time;
        int index;
        Vector3 position;
        bool done;
    };
    // The segments are 1 and 2 long, so at velocity 1 the corner is reached at 1.0 and the end at
    // 3.0; at 2.0 the position is 1 into the second segment, (1, 1, 0). On the corner the index
    // already names the next point, and at the end it stays on the last one, 2.
    for (const Case& c :
         {Case{0.0f, 1, {0, 0, 0}, false}, Case{0.5f, 1, {0.5f, 0, 0}, false}, Case{1.0f, 2, {1, 0, 0}, false},
          Case{2.0f, 2, {1, 1, 0}, false}, Case{3.0f, 2, {1, 2, 0}, false}, Case{3.05f, 2, {1, 2, 0}, true}}) {
        const auto [value, done] = path->Update(c.time);
        EXPECT_EQ(value.first, c.index) << c.time;
        EXPECT_THAT(value.second, NearVector(c.position)) << c.time;
        EXPECT_EQ(done, c.done) << c.time;
    }

    // Repeated points, at the end too, are passed at once and never give a NaN.
    auto repeated = Easing::CreateByPathMotion<Linear>({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 0, 0}}, 1.0f);
    repeated->Start();
    // These times meet both zero-length segments, where dividing by the segment's length could
    // give 0 / 0.
    for (float time : {0.0f, 1.0f, 2.0f, 5.0f}) {
        const Vector3 at = repeated->Update(time).first.second;
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << time;
    }
    EXPECT_THAT(repeated->Update(5.0f).first.second, NearVector(Vector3(2, 0, 0)));
    auto still = Easing::CreateByPathMotion<Linear>({{1, 1, 1}, {1, 1, 1}}, 1.0f);
    EXPECT_THAT(still->Update(0.0f).first.second, NearVector(Vector3(1, 1, 1)));
}

TEST(AnimatorInputTest, ShortPathsAndNonPositiveDurationsOrVelocitiesAreRefusedAtCreation)
{
    const float nan = std::nanf("");
    // NaN fails every ordered comparison, so a check written as bad <= 0 would let it by; infinity
    // is positive and needs refusing as well.
    for (float bad : {0.0f, -1.0f, nan, INFINITY}) {
        EXPECT_THROW(Easing::Create<Linear>(0.0f, 1.0f, bad), Game::ArgumentOutOfRangeException) << bad;
        EXPECT_THROW(Easing::Create<Linear>(Vector3(), bad), Game::ArgumentOutOfRangeException) << bad;
        EXPECT_THROW(Easing::CreateMotion<Linear>(Vector3(), Vector3(1, 0, 0), bad), Game::ArgumentOutOfRangeException)
            << bad;
        EXPECT_THROW(Easing::CreateByPathMotion<Linear>({{0, 0, 0}, {1, 0, 0}}, bad), Game::ArgumentOutOfRangeException)
            << bad;
    }
    // The velocity is valid here, so the refusal can only come from the points: a segment needs
    // two.
    EXPECT_THROW(Easing::CreateByPathMotion<Linear>({}, 1.0f), Game::ArgumentException);
    EXPECT_THROW(Easing::CreateByPathMotion<Linear>({{0, 0, 0}}, 1.0f), Game::ArgumentException);
}

} // namespace

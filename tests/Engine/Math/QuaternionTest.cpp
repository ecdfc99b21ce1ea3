/*
 * Checks that Quaternion keeps to one convention: angles in degrees, Z as forward, Y as up, X as
 * right. The tables send forward or another direction through a rotation and compare where it
 * lands. The plain tests cover product order, inverses and input without a direction.
 */
#include <gmock/gmock.h>

#include "Support/MathMatchers.h"
#include "Support/ParamNames.h"

namespace TestSupport {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

constexpr Vector3 forward{0.0f, 0.0f, 1.0f};
constexpr Vector3 up{0.0f, 1.0f, 0.0f};
constexpr Vector3 right{1.0f, 0.0f, 0.0f};

struct EulerCase {
    const char* name;
    Vector3 degrees;
    // Where forward lands. Roll is applied first and turns about forward itself, so RollOnly
    // leaves this vector unchanged.
    Vector3 forwardBecomes;
};

class EulerTest : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerTest, AnglesRotateAsYawPitchRollAndComeBack)
{
    const Quaternion q = Quaternion::Euler(GetParam().degrees);
    EXPECT_THAT(q * forward, NearVector(GetParam().forwardBecomes));
    // Rotations are compared, not angles, because several triples describe one rotation: at a
    // pitch of 90, yaw and roll turn about the same axis.
    EXPECT_THAT(Quaternion::Euler(q.EulerAngles()), SameRotation(q));
}

// With pitch p and yaw y, forward lands on (sin y cos p, -sin p, cos y cos p). AllThree has p = 30
// and y = 45, which gives 0.7071 * 0.8660 = 0.6124 for x and z, and -0.5 for y.
INSTANTIATE_TEST_SUITE_P(
    Cases, EulerTest,
    ::testing::Values(EulerCase{"None", {0, 0, 0}, forward}, EulerCase{"YawRight", {0, 90, 0}, right},
                      EulerCase{"YawLeft", {0, -90, 0}, -right}, EulerCase{"PitchDown", {90, 0, 0}, -up},
                      EulerCase{"PitchUp", {-90, 0, 0}, up}, EulerCase{"RollOnly", {0, 0, 90}, forward},
                      EulerCase{"AllThree", {30, 45, 60}, Vector3{0.612372f, -0.5f, 0.612372f}},
                      EulerCase{"PitchDownThenYaw", {90, 30, 0}, -up},
                      EulerCase{"BeyondHalfTurns", {10, 200, 350}, Vector3{-0.336824f, -0.173648f, -0.925417f}}),
    NamedCase{});

TEST(QuaternionTest, ProductsApplyTheRightOperandFirst)
{
    const Quaternion yaw = Quaternion::Euler(0, 90, 0);
    const Quaternion pitch = Quaternion::Euler(90, 0, 0);
    // Pitch sends forward down, where yaw about Y no longer moves it. In the other order yaw sends
    // it right, where pitch about X no longer moves it.
    EXPECT_THAT((yaw * pitch) * forward, NearVector(-up));
    EXPECT_THAT((pitch * yaw) * forward, NearVector(right));
    EXPECT_THAT(yaw.Inverse() * yaw, SameRotation(Quaternion::Identity()));
    EXPECT_NEAR(Quaternion::Angle(yaw, Quaternion::Identity()), 90.0f, 1e-3f);
}

struct LookCase {
    const char* name;
    Vector3 direction;
    Vector3 expectedForward;
};

class LookRotationTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookRotationTest, TurnsForwardOntoTheDirection)
{
    const Quaternion q = Quaternion::LookRotation(GetParam().direction);
    EXPECT_THAT(q * forward, NearVector(GetParam().expectedForward));
}

// The directions need not have unit length, and a zero direction leaves forward where it was.
INSTANTIATE_TEST_SUITE_P(Cases, LookRotationTest,
                         ::testing::Values(LookCase{"Forward", {0, 0, 5}, forward}, LookCase{"Right", {3, 0, 0}, right},
                                           LookCase{"Back", {0, 0, -1}, -forward},
                                           LookCase{"UpAndRight", {1, 1, 0}, Vector3{0.707107f, 0.707107f, 0}},
                                           // Straight up: parallel to the up axis, still a valid rotation.
                                           LookCase{"StraightUp", {0, 2, 0}, up},
                                           LookCase{"NoDirection", {0, 0, 0}, forward}),
                         NamedCase{});

TEST(QuaternionTest, LookRotationKeepsUpAsUpAsItCan)
{
    const Quaternion q = Quaternion::LookRotation({1, 0, 1});
    EXPECT_THAT(q * up, NearVector(up));
    // A zero axis names no direction to turn about, so the 45 degrees are ignored.
    EXPECT_THAT(Quaternion::AngleAxis(45, {0, 0, 0}), SameRotation(Quaternion::Identity()));
}

TEST(QuaternionFromToTest, TurnsTheFirstDirectionOntoTheSecondTheShortestWay)
{
    struct Case {
        const char* name;
        Vector3 from;
        Vector3 to;
        // A negative value skips the angle check, as in the Slanted case.
        float degrees;
    };
    const Case cases[] = {
        {"Same", forward, forward * 3.0f, 0.0f},       {"Quarter", forward, right, 90.0f},
        {"AnyLengths", {0, 0, 5}, {0, 2, 2}, 45.0f},   {"OppositeOnZ", forward, -forward, 180.0f},
        {"OppositeOnX", right, -right * 2.0f, 180.0f}, {"Slanted", {1, 2, 3}, {-2, 0.5f, 1}, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        // A rotation keeps lengths, so both sides are normalized before they are compared.
        EXPECT_THAT(q * c.from.Normalized(), NearVector(c.to.Normalized()));
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
        if (c.degrees >= 0.0f) {
            EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), c.degrees, 1e-3f);
        }
    }
}

TEST(QuaternionFromToTest, AZeroVectorGivesTheIdentity)
{
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), forward), Quaternion::Identity());
    EXPECT_EQ(Quaternion::FromToRotation(forward, Vector3::Zero()), Quaternion::Identity());
}

} // namespace
} // namespace TestSupport

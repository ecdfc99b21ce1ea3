/*
 * Checks the arithmetic of a flight apart from timelines: duration from distance, speed and time
 * scale, position from the muzzle's curves, and the end point. A trajectory is built from a muzzle
 * and two points, or from an object that supplies the points, and is then asked to move a
 * transform for a given passed time. The last test reads muzzles from JSON and checks their
 * defaults, their refusals and that clones keep the settings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Game/Playables/Args/ShootArgs.h"
#include "Game/Playables/Projectiles/Muzzle.h"
#include "Game/Playables/Projectiles/ProjectileTrajectory.h"
#include "PlayablesFixture.h"

using namespace PlayablesTest;
using Engine::Vector3;
using Game::Playables::Muzzle;
using Game::Playables::ProjectileTrajectory;

namespace {

// Compares each axis separately, so a failure tells which one is off. Callers in loops add a
// SCOPED_TRACE, because the failing line reported is in here.
void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Points that a shot's arguments would resolve.
class FixedPoints final : public Game::Playables::IProjectileTrajectoryData {
public:
    Vector3 TargetPosition() const override { return {10, 0, 0}; }
    Vector3 StartPosition(const Engine::Transform& muzzle) const override { return muzzle.Position(); }
    // One unit below the target, so the end position shows which of the two points was used.
    Vector3 DeathPosition() const override { return {10, -1, 0}; }
};

class ProjectileTrajectoryTest : public PlayablesFixture {
protected:
    void TearDown() override
    {
        // The time scale is static and would carry over into later tests. Resetting it here also
        // covers a test that stopped early.
        Engine::Time::SetTimeScale(1.0f);
        PlayablesFixture::TearDown();
    }
    Muzzle& MakeMuzzle(float velocity, bool useMaxVelocity = false)
    {
        auto* muzzle = Engine::GameObject::Create("Gun")->AddComponent<Muzzle>();
        muzzle->SetVelocity(velocity);
        muzzle->SetUseMaxVelocity(useMaxVelocity);
        return *muzzle;
    }
    Engine::GameObject& Build(const std::string& json)
    {
        auto made = std::make_shared<Engine::ObjectTemplate>(
            "test", Engine::ObjectDescription::Parse(nlohmann::json::parse(json)));
        // Keeps the template alive as long as the fixture, beyond this call that makes the
        // instance.
        templates.push_back(made);
        return made->Instantiate();
    }
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> templates;
};

TEST_F(ProjectileTrajectoryTest, DefaultCurvesEaseAlongTheStraightLineOverTheDistanceOverTheSpeed)
{
    // Ten units at a speed of 5 take 2 seconds.
    ProjectileTrajectory trajectory(MakeMuzzle(5.0f), Vector3(0, 0, 0), Vector3(10, 0, 0));
    EXPECT_FLOAT_EQ(trajectory.Duration(), 2.0f);
    auto* projectile = &Engine::GameObject::Create("Projectile")->GetTransform();
    trajectory.MoveToStart(*projectile);
    ExpectNear(projectile->Position(), Vector3(0, 0, 0));
    struct Case {
        float passed;
        // At 0.5 s of 2 s, t is 0.25, which gives 0.1875 - 0.03125 = 0.15625 and so x = 1.5625.
        // The last case passes 3 s, beyond the end, and must stay at 1.
        float progress; // 3t^2 - 2t^3
    };
    for (const Case& c : {Case{0.5f, 0.15625f}, Case{1.0f, 0.5f}, Case{1.5f, 0.84375f}, Case{3.0f, 1.0f}}) {
        SCOPED_TRACE(c.passed);
        trajectory.RefreshProjectilePosition(c.passed, *projectile);
        ExpectNear(projectile->Position(), Vector3(10 * c.progress, 0, 0));
        ExpectNear(projectile->Forward(), Vector3(1, 0, 0));
    }
    // True here because the last case above went past the duration.
    EXPECT_TRUE(trajectory.IsFinished());

    // At twice the time scale the same 10 units at speed 5 take half as long: 10 / 5 / 2 = 1.
    Engine::Time::SetTimeScale(2.0f);
    EXPECT_FLOAT_EQ(ProjectileTrajectory(MakeMuzzle(5.0f), Vector3(), Vector3(0, 0, 10)).Duration(), 1.0f);
}

TEST_F(ProjectileTrajectoryTest, OffsetCurvesAddToTheWorldXAndYOnly)
{
    Muzzle& muzzle = MakeMuzzle(1.0f);
    muzzle.SetCurves(Engine::AnimationCurve::Linear(0, 0, 1, 1), Engine::AnimationCurve::Constant(0, 1, 0.5f),
                     Engine::AnimationCurve::EaseInOut(0, 0, 1, 2));
    ProjectileTrajectory trajectory(muzzle, Vector3(0, 0, 0), Vector3(0, 0, 4));
    // The argument is normalised time. Halfway, the easing curve from 0 to 2 gives the y offset of
    // 1, x is offset by 0.5, and z is half of the 4 units to the target.
    ExpectNear(trajectory.CalcPosition(0.5f), Vector3(0.5f, 1.0f, 2.0f));
    // CalcPosition only computes a point; asking for one does not advance the flight.
    EXPECT_FALSE(trajectory.IsFinished());
}

TEST_F(ProjectileTrajectoryTest, AtMaximumVelocityTheFlightTakesNoTimeAndIsOnItsArrivalFromTheFirstMove)
{
    // A speed of 0 is accepted here because maximum velocity leaves it unused.
    ProjectileTrajectory trajectory(MakeMuzzle(0.0f, true), Vector3(0, 0, 0), Vector3(0, 0, 6));
    EXPECT_EQ(trajectory.Duration(), 0.0f);
    // Already 1 before any move, so a zero duration is never a case of dividing 0 by 0.
    EXPECT_EQ(trajectory.GetNormalizedTime(), 1.0f);
    auto* projectile = &Engine::GameObject::Create("Projectile")->GetTransform();
    trajectory.RefreshProjectilePosition(0.0f, *projectile);
    ExpectNear(projectile->Position(), Vector3(0, 0, 6));
    EXPECT_TRUE(trajectory.IsFinished());
}

// A speed or time scale that is not positive gave an endless flight whose hit never came.
TEST_F(ProjectileTrajectoryTest, ABadSpeedOrTimeScaleIsAnErrorNamingTheMuzzleAndTheFlightTakesNoTime)
{
    struct Case {
        float velocity;
        float timeScale;
    };
    // NaN is false in every ordered comparison, so a plain test for "zero or less" would let it
    // through. Infinity is positive and still refused. The last case has a good speed and fails on
    // the time scale alone.
    for (const Case& c : {Case{0.0f, 1.0f}, Case{-2.0f, 1.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 1.0f},
                          Case{std::numeric_limits<float>::infinity(), 1.0f}, Case{4.0f, 0.0f}}) {
        SCOPED_TRACE(::testing::Message() << c.velocity << " " << c.timeScale);
        // A new capture for each case, so the count of one error below is per trajectory.
        TestSupport::LogCapture log;
        Engine::Time::SetTimeScale(c.timeScale);
        ProjectileTrajectory trajectory(MakeMuzzle(c.velocity), Vector3(0, 0, 0), Vector3(0, 0, 8));
        // Put back before the checks: the duration stays 0 afterwards, so the time scale counts
        // when the trajectory is constructed, not when it is asked.
        Engine::Time::SetTimeScale(1.0f);
        EXPECT_EQ(trajectory.Duration(), 0.0f);
        EXPECT_EQ(trajectory.GetNormalizedTime(), 1.0f);
        EXPECT_EQ(log.Count(Engine::LogType::Error, "the flight takes no time, muzzle:Gun"), 1);
    }
}

TEST_F(ProjectileTrajectoryTest, AProjectileThatDiesOnTheFloorEndsOnTheDeathPointUnturned)
{
    struct Case {
        const char* projectileSettings;
        bool onFloor;
    };
    // The empty settings show that the flag is off unless given.
    for (const Case& c : {Case{R"({"playDeathOnFloor": true})", true}, Case{R"({"playDeathOnFloor": false})", false},
                          Case{"{}", false}}) {
        SCOPED_TRACE(c.projectileSettings);
        Muzzle& muzzle = MakeMuzzle(10.0f);
        // Read from the template only: no instance is made, so the type need not even be known yet.
        muzzle.SetProjectilePrefab(std::make_shared<Engine::ObjectTemplate>(
            "Projectiles/Dart",
            Engine::ObjectDescription::Parse(nlohmann::json::parse(
                std::string(R"({"name": "Dart", "components": [{"type": "Projectile", "settings": )") +
                c.projectileSettings + "}]}"))));
        // The FixedPoints temporary is gone after this statement while the trajectory is used
        // below, so the constructor has to take the points it needs and not keep a reference.
        ProjectileTrajectory trajectory(muzzle, FixedPoints());
        // An end position of its own exists only for the floor case; otherwise the flight ends at
        // the target.
        EXPECT_EQ(trajectory.EndPosition().has_value(), c.onFloor);
        auto* projectile = &Engine::GameObject::Create("Projectile")->GetTransform();
        trajectory.MoveToStart(*projectile);
        // Halfway through a flight of 1 second, so the projectile has already been moved along its
        // path when MoveToEnd is called.
        trajectory.RefreshProjectilePosition(0.5f, *projectile);
        trajectory.MoveToEnd(*projectile);
        if (c.onFloor) {
            ExpectNear(projectile->Position(), Vector3(10, -1, 0));
            // The rotation has to be exactly identity at the death point, whereas the other branch
            // ends facing along the flight.
            EXPECT_EQ(projectile->Rotation(), Engine::Quaternion::Identity());
        } else {
            ExpectNear(projectile->Position(), Vector3(10, 0, 0));
            ExpectNear(projectile->Forward(), Vector3(1, 0, 0));
        }
    }
}

TEST_F(ProjectileTrajectoryTest, MuzzlesReadTheirSettingsStrictlyAndCopiesKeepThem)
{
    // Gives some settings and leaves out others, so the checks below cover both the values read
    // and the defaults.
    Engine::GameObject& gun = Build(R"({"name": "Gun", "components": [{"type": "Muzzle", "settings": {
        "isInvisibleProjectile": true, "velocity": 7.5,
        "curveY": {"keys": [[0, 0], [1, 3]]}}}]})");
    const Muzzle& muzzle = *gun.GetComponent<Muzzle>();
    EXPECT_TRUE(muzzle.IsInvisibleProjectile());
    EXPECT_FLOAT_EQ(muzzle.Velocity(), 7.5f);
    EXPECT_FALSE(muzzle.UseMaxVelocity());
    EXPECT_EQ(muzzle.ProjectilePrefab(), nullptr);
    EXPECT_FLOAT_EQ(muzzle.CurveY().Evaluate(1.0f), 3.0f);
    // curveZ was not given; its default is at one half halfway through, in line with the easing
    // used for default flights.
    EXPECT_FLOAT_EQ(muzzle.CurveZ().Evaluate(0.5f), 0.5f);

    // Velocity, flag and curve are checked again on the clone, since each of them would otherwise
    // fall back to its default.
    const Muzzle& copied = *Engine::ObjectCloner::Clone(gun).GetComponent<Muzzle>();
    EXPECT_TRUE(copied.IsInvisibleProjectile());
    EXPECT_FLOAT_EQ(copied.Velocity(), 7.5f);
    EXPECT_FLOAT_EQ(copied.CurveY().Evaluate(1.0f), 3.0f);

    // The same zero velocity that is refused below is accepted with maximum velocity on, so the
    // check looks at both settings together.
    EXPECT_NO_THROW(
        Build(R"({"components": [{"type": "Muzzle", "settings": {"useMaxVelocity": true, "velocity": 0}}]})"));
    struct Case {
        const char* settings;
        const char* message;
    };
    // The misspelt-looking case is a setting the muzzle does not know: it is refused by name
    // instead of being ignored.
    for (const Case& c : {Case{R"({"velocity": 0})", "settings.velocity: a flight without maximum velocity"},
                          Case{R"({"velocity": -3})", "settings.velocity: a flight without maximum velocity"},
                          Case{R"({"speed": 3})", "unknown setting \"speed\""}}) {
        try {
            Build(std::string(R"({"components": [{"type": "Muzzle", "settings": )") + c.settings + "}]}");
            ADD_FAILURE() << c.settings;
        } catch (const std::exception& error) {
            // Looks for a fragment, so the message may carry more text around it, such as where
            // the setting was found.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

} // namespace

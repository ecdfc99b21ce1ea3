/*
 * Tests particle systems and line renderers in small worlds built from JSON. Particles are
 * advanced either by hand with Simulate, which leaves the system paused, or by Play or Emit
 * followed by frames, as in a running game. Table tests build a fresh runtime for each case, so
 * neither objects nor counts carry over. The expected numbers follow from rate, time and lifetime,
 * and the drawing test compares the resulting triangles in screen pixels.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "Engine/World/LineRenderer.h"
#include "Engine/World/ParticleSystem.h"
#include "Engine/World/WorldTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Engine::ParticleSystem;

// Counts the stops its particle system reports.
class StopCounter final : public Engine::Component, public Engine::IParticleSystemStoppedHandler {
public:
    // Called on components that share the particle system's object when its stop action is
    // "callback"; the tests add this one from code.
    void OnParticleSystemStopped() override { ++stops; }
    int stops = 0;
};

class ParticleSystemTest : public WorldTest {
protected:
    // `settings` is the inside of the settings object, without its braces. The reference belongs
    // to the runtime of the moment, so it must not be used after the next MakeRuntime.
    ParticleSystem& Make(const std::string& settings, const char* name = "Sparks")
    {
        LoadWorld(std::string(R"([{"name": ")") + name +
                  R"(", "components": [{"type": "ParticleSystem", "settings": {)" + settings + "}}]}]");
        return *Get<ParticleSystem>(name);
    }
};

TEST_F(ParticleSystemTest, RatesAndBurstsEmitTheirCounts)
{
    struct Case {
        const char* name;
        const char* settings;
        int steps;
        float step;
        int expected;
        // Longer than any case runs, so particles die only in the case that sets its own value.
        float lifetime = 10.0f;
    };
    // Keeps the clock out of it: the system does not start by itself, and only the calls to
    // Simulate move it on.
    const char* still = R"("playOnAwake": false, "startSpeed": 0, )";
    // Most counts are rate times time, 10 a second for 1 second being 10. Three cycles half a
    // second apart fire at 0, 0.5 and 1.0, all within 1.2 seconds: 15. With lives of 0.5 seconds
    // only the last half second is still there: 5. A loop of 1 second run for 2.5 starts three
    // times: 30. Without the loop, emission ends after 1 second although 3 are simulated: 10.
    const Case cases[] = {
        {"ten a second", R"("duration": 5, "emission": {"rateOverTime": 10})", 10, 0.1f, 10},
        {"rate in one long step", R"("duration": 5, "emission": {"rateOverTime": 10})", 1, 1.0f, 10},
        {"a burst at the start", R"("duration": 5, "emission": {"rateOverTime": 0, "bursts": [{"count": 30}]})", 1,
         0.1f, 30},
        {"a burst of three cycles", R"("duration": 5, "emission": {"rateOverTime": 0,
            "bursts": [{"count": 5, "cycles": 3, "interval": 0.5}]})",
         12, 0.1f, 15},
        {"a late burst not yet",
         R"("duration": 5, "emission": {"rateOverTime": 0, "bursts": [{"time": 2, "count": 4}]})", 10, 0.1f, 0},
        {"capped by the maximum", R"("duration": 5, "maxParticles": 20, "emission": {"rateOverTime": 100})", 10, 0.1f,
         20},
        {"short lives die", R"("duration": 5, "emission": {"rateOverTime": 10})", 20, 0.1f, 5, 0.5f},
        {"a loop fires its bursts again", R"("duration": 1, "loop": true, "emission": {"rateOverTime": 0,
            "bursts": [{"count": 10}]})",
         25, 0.1f, 30},
        {"no more after the end", R"("duration": 1, "loop": false, "emission": {"rateOverTime": 10})", 30, 0.1f, 10},
        {"emission off", R"("duration": 5, "emission": {"enabled": false, "rateOverTime": 10})", 10, 0.1f, 0},
    };
    for (const Case& c : cases) {
        MakeRuntime();
        ParticleSystem& system =
            Make(std::string(still) + R"("startLifetime": )" + std::to_string(c.lifetime) + ", " + c.settings);
        // Starts over at time zero without advancing. The steps after it pass false for the
        // restart, so their times add up.
        system.Simulate(0.0f, true, true, false);
        for (int i = 0; i < c.steps; ++i) system.Simulate(c.step, true, false, false);
        EXPECT_EQ(system.ParticleCount(), c.expected) << c.name;
        // Simulating by hand leaves the system paused, so it takes a Play to go on with the clock.
        EXPECT_TRUE(system.IsPaused()) << c.name;
    }
}

TEST_F(ParticleSystemTest, TheSameSeedAndStepsGiveTheSameParticlesAndARestartClearsFirst)
{
    const std::string settings = R"("playOnAwake": false, "seed": 7, "startSpeed": [1, 4], "startLifetime": [1, 2],
        "startSize": [0.1, 0.3], "gravityModifier": 1, "shape": {"type": "sphere", "radius": 2},
        "emission": {"rateOverTime": 50, "bursts": [{"count": 5}]})";
    // Restarts, then runs 0.25 + 5 * 0.05 = 0.5 seconds, about 30 particles from the rate and the
    // burst. The shortest life is 1 second, so none has died. The result is returned by value, to
    // be compared after later runs.
    auto run = [&](ParticleSystem& system) {
        system.Simulate(0.25f, true, true, false);
        for (int i = 0; i < 5; ++i) system.Simulate(0.05f, true, false, false);
        return system.Particles();
    };
    ParticleSystem& first = Make(settings, "First");
    const auto once = run(first);
    ASSERT_GT(once.size(), 10u);
    // The same system run again: the restart has to clear the old particles and take the random
    // numbers from the beginning, or the sizes and values would differ.
    const auto again = run(first);
    MakeRuntime();
    // A new runtime and another object name, to show that the result depends on neither.
    const auto elsewhere = run(Make(settings, "Second"));
    for (const auto* other : {&again, &elsewhere}) {
        ASSERT_EQ(other->size(), once.size());
        for (std::size_t i = 0; i < once.size(); ++i) {
            // Compared for exact equality, not closeness, since the same steps have to repeat the
            // same arithmetic.
            EXPECT_EQ((*other)[i].position, once[i].position) << i;
            EXPECT_EQ((*other)[i].velocity, once[i].velocity) << i;
            EXPECT_EQ((*other)[i].lifetime, once[i].lifetime) << i;
        }
    }
    MakeRuntime();
    ParticleSystem& reseeded = Make(settings, "Third");
    // The counterpart of the checks above: with only the seed changed, the first particle already
    // starts somewhere else.
    reseeded.SetSeed(8);
    EXPECT_NE(run(reseeded)[0].position, once[0].position);
}

TEST_F(ParticleSystemTest, ASystemThatRunsOutReportsItsStopOnce)
{
    struct Case {
        const char* name;
        // Before the frames: by hand for half a second (as a timeline clip), then playing on by itself.
        bool simulateFirst;
        bool stopEarly;
    };
    const Case cases[] = {{"on the clock", false, false},
                          {"played on after a clip", true, false},
                          {"stopped early, the rest dying out", false, true}};
    for (const Case& c : cases) {
        MakeRuntime();
        ParticleSystem& system = Make(R"("duration": 1, "loop": false, "playOnAwake": false, "startLifetime": 0.5,
            "stopAction": "callback", "emission": {"rateOverTime": 20})");
        // Added before anything plays, so no stop can go by uncounted.
        auto* counter = system.GetGameObject().AddComponent<StopCounter>();
        if (c.simulateFirst) {
            system.Simulate(0.5f, true, true, false);
            // Half of the duration has been simulated, and a system merely paused by that has not
            // stopped.
            EXPECT_EQ(counter->stops, 0) << c.name;
        }
        // After a simulated start this goes on from the paused state, which must still end in
        // exactly one report.
        system.Play();
        if (c.stopEarly) {
            Frame(0.1f);
            // Stops emitting only. The particles of the first 0.1 seconds live 0.5 seconds, so the
            // system still counts as playing, and its report waits for the last of them.
            system.Stop();
            EXPECT_FALSE(system.IsEmitting());
            EXPECT_TRUE(system.IsPlaying()) << c.name << ": its particles still live";
        }
        // Two seconds, longer than the 1 second of emission and the last particle's 0.5 seconds of
        // life together.
        for (int i = 0; i < 40; ++i) Frame(0.05f);
        EXPECT_EQ(counter->stops, 1) << c.name;
        EXPECT_TRUE(system.IsStopped()) << c.name;
        EXPECT_FALSE(system.IsAlive()) << c.name;
        // Goes on past the end, to catch a report repeated on each frame in the stopped state.
        for (int i = 0; i < 10; ++i) Frame(0.05f);
        EXPECT_EQ(counter->stops, 1) << c.name;
    }
}

TEST_F(ParticleSystemTest, StopActionsDisableDestroyOrCallAtOnceWhenCleared)
{
    struct Case {
        const char* action;
        // The expected state a frame after the stop. `active` is not looked at when the object is
        // destroyed.
        bool active;
        bool destroyed;
        int calls;
    };
    const Case cases[] = {{"none", true, false, 0},
                          {"disable", false, false, 0},
                          {"destroy", false, true, 0},
                          {"callback", true, false, 1}};
    for (const Case& c : cases) {
        MakeRuntime();
        ParticleSystem& system = Make(std::string(R"("stopAction": ")") + c.action + R"(", "startLifetime": 5)");
        auto* counter = system.GetGameObject().AddComponent<StopCounter>();
        // The Ref can be asked after the object is gone and then gives null, which a plain pointer
        // could not tell.
        const Engine::Ref<Engine::GameObject> object(&system.GetGameObject());
        Frame(0.1f);
        // Makes sure there is something to clear; lives of 5 seconds rule out that the particles
        // died by themselves.
        ASSERT_GT(system.ParticleCount(), 0) << c.action;
        system.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
        // Read before the next frame for two reasons: the callback has to come within Stop itself,
        // and in the "destroy" case the counter goes away with its object.
        EXPECT_EQ(counter->stops, c.calls) << c.action;
        Frame(0.1f);
        EXPECT_EQ(object.Get() == nullptr, c.destroyed) << c.action;
        if (!c.destroyed) {
            EXPECT_EQ(object->ActiveSelf(), c.active) << c.action;
        }
    }
}

TEST_F(ParticleSystemTest, EmittedParticlesFlyTheirGivenWayAndDieOnArrival)
{
    ParticleSystem& system = Make(R"("playOnAwake": false, "stopAction": "callback", "emission": {"rateOverTime": 0})");
    auto* counter = system.GetGameObject().AddComponent<StopCounter>();
    // Towards a point 2 units away at 4 units a second: half a second of life.
    ParticleSystem::EmitParams params;
    params.position = Engine::Vector3{0, 0, 0};
    params.velocity = Engine::Vector3{4, 0, 0};
    params.startLifetime = 0.5f;
    // The system was not playing; emitting by hand sets it going, as the next check shows.
    system.Emit(params, 1);
    EXPECT_TRUE(system.IsPlaying());
    Frame(0.25f);
    ASSERT_EQ(system.ParticleCount(), 1);
    EXPECT_FLOAT_EQ(system.Particles()[0].position.x, 1.0f);
    // Two steps of 0.25 add up to exactly 0.5 in floating point, so the particle dies in this
    // frame. With a rate of 0 none takes its place, and the stop is reported at once.
    Frame(0.25f);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_EQ(counter->stops, 1);
}

TEST_F(ParticleSystemTest, ShapesAndSpacesPlaceTheParticles)
{
    ParticleSystem& sphere = Make(R"("playOnAwake": false, "startSpeed": 1, "startLifetime": 10,
        "shape": {"type": "sphere", "radius": 2}, "emission": {"rateOverTime": 0, "bursts": [{"count": 50}]})",
                                  "Sphere");
    // Long enough to fire the burst at time 0, but so short that a particle at speed 1 moves only
    // 0.0001. The positions are therefore nearly those of birth, and the limit of 2.001 allows for
    // the rest.
    sphere.Simulate(0.0001f, true, true, false);
    ASSERT_EQ(sphere.ParticleCount(), 50);
    for (const Engine::Particle& p : sphere.Particles()) {
        EXPECT_LE(p.position.Magnitude(), 2.001f);
        EXPECT_NEAR(p.velocity.Magnitude(), 1.0f, 1e-4f);
    }

    MakeRuntime();
    ParticleSystem& cone = Make(R"("playOnAwake": false, "startSpeed": 1, "startLifetime": 10, "simulationSpace":
        "world", "shape": {"type": "cone", "radius": 0, "angle": 30}, "emission": {"rateOverTime": 0,
        "bursts": [{"count": 50}]})",
                                "Cone");
    // Moved before the particles are born, so that world positions can be told from local ones.
    // With a radius of 0 they all start at the object's own position, x 5.
    cone.GetTransform().SetPosition({5, 0, 0});
    cone.Simulate(0.0001f, true, true, false);
    for (const Engine::Particle& p : cone.Particles()) {
        // The cone opens along z, so the angle to its axis is the arc cosine of the z part of the
        // unit velocity.
        const float angle = std::acos(p.velocity.Normalized().z) * 180.0f / 3.14159265f;
        EXPECT_LE(angle, 30.01f);
        EXPECT_NEAR(p.position.x, 5.0f, 1e-3f) << "world space: where the object was";
    }
    cone.GetTransform().SetPosition({0, 0, 0});
    EXPECT_NEAR(cone.Particles()[0].position.x, 5.0f, 1e-3f) << "moving the object leaves them";
}

TEST_F(ParticleSystemTest, ParticlesAndLinesDrawFacingTheCamera)
{
    LoadWorld("[" + EyeAt("Eye") + R"(,
        {"name": "Sparks", "position": [0, 0, 10], "components": [
            {"type": "ParticleSystem", "settings": {"playOnAwake": false, "startSpeed": 0, "startSize": 0.4,
                "startColor": "#FF8000", "emission": {"rateOverTime": 0, "bursts": [{"count": 3}]},
                "shape": {"type": "point"}}},
            {"type": "ParticleSystemRenderer", "settings": {"flip": [1, 0, 0],
                "material": {"shader": "Particles/Standard Unlit", "textures": {"_MainTex": "Textures/spark.png"}}}}]},
        {"name": "Outline", "position": [0, 0, 10], "components": [{"type": "LineRenderer", "settings": {
            "useWorldSpace": false, "loop": true, "startWidth": 0.2, "endWidth": 0.2, "startColor": "red",
            "endColor": "blue", "positions": [[-1, -1, 0], [1, -1, 0], [1, 1, 0]]}}]}])");
    auto* sparks = Get<ParticleSystem>("Sparks");
    ASSERT_NE(sparks, nullptr);
    // A short step fires the burst. The point shape and a speed of 0 keep all three particles at
    // the object's place, so their squares cover each other and share one set of bounds.
    sparks->Simulate(0.01f);
    const Engine::DrawList list = Draw();
    const std::string dump = list.Dump();
    // Three squares of 10 pixels at the centre, mirrored across; a closed line of three segments.
    EXPECT_THAT(dump, testing::HasSubstr("triangles \"Sparks\" texture=Textures/spark.png tris=6 "
                                         "bounds=(495,245)-(505,255) color=#FF8000FF"));
    const auto& command = list.Commands().at(0);
    // A command points into the index list, and the index there points into the vertices, so two
    // lookups lead to its first corner.
    const Engine::DrawVertex& lowerLeft = list.Vertices()[list.Indices()[command.firstIndex]];
    EXPECT_EQ(lowerLeft.position, (Engine::Vector2{495, 245}));
    // Unflipped, the lower left corner would have u = 0; the flip of 1 on x exchanges left and
    // right and leaves v alone.
    EXPECT_EQ(lowerLeft.uv, (Engine::Vector2{1, 0})) << "flipped across x";
    // Three points give two segments, and the loop adds the one back to the start: three segments
    // of two triangles each.
    EXPECT_THAT(dump, testing::HasSubstr("triangles \"Outline\" plain tris=6 bounds="));
}

TEST_F(ParticleSystemTest, LinePointsAreCheckedAndFollowTheirSpace)
{
    LogCapture log;
    auto* line = Engine::GameObject::Create("Line")->AddComponent<Engine::LineRenderer>();
    // Two points, so 0 and 1 are the valid indices.
    line->SetPositionCount(2);
    line->SetPosition(1, {1, 0, 0});
    // Past the end: this write and the read of index 3 below each log one error, and the read
    // gives a zero vector.
    line->SetPosition(2, {5, 5, 5});
    EXPECT_EQ(line->GetPosition(3), (Engine::Vector3{}));
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 2u);
    line->GetTransform().SetPosition({0, 10, 0});
    // In world space the points are taken as given, so moving the object by 10 does not shift
    // them. In local space the same point becomes (1, 10, 0).
    EXPECT_EQ(line->WorldPositions()[1], (Engine::Vector3{1, 0, 0}));
    line->SetUseWorldSpace(false);
    EXPECT_EQ(line->WorldPositions()[1], (Engine::Vector3{1, 10, 0}));
    line->SetPositionCount(0);
    EXPECT_EQ(line->PositionCount(), 0);
}

} // namespace
} // namespace TestSupport

/*
 * Follows a projectile from creation to destruction. Muzzle and trajectory settle the flight time,
 * and Projectile::Run builds a timeline on the projectile's own director that puts birth, move,
 * arrival and death in order. Callbacks and the destroyed event append words to a shared trace, so
 * a test compares the whole order of events at once. Other tests cover failed creation, stopping,
 * hiding, and waiting for particles that outlive their clip.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Engine/Timeline/Director.h"
#include "Engine/World/ParticleSystem.h"
#include "Game/Playables/Clips/CallAction.h"
#include "Game/Playables/Clips/ParticleSystemClip.h"
#include "Game/Playables/Clips/ProjectileMove.h"
#include "Game/Playables/Projectiles/Muzzle.h"
#include "Game/Playables/Projectiles/Projectile.h"
#include "Game/Playables/Projectiles/ProjectileTrajectory.h"
#include "Game/Playables/Projectiles/ProjectilesContainer.h"
#include "PlayablesFixture.h"

using namespace PlayablesTest;
using namespace Game::Playables;
using Engine::Vector3;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class ProjectileTest : public PlayablesFixture {
protected:
    // A gun at the origin shooting at 10 units a second.
    Muzzle& Gun(bool useMaxVelocity = false)
    {
        // With the default target 10 units away, a speed of 10 makes the flight last 10 / 10 = 1
        // second.
        auto* muzzle = Engine::GameObject::Create("Gun")->AddComponent<Muzzle>();
        muzzle->SetVelocity(10.0f);
        muzzle->SetUseMaxVelocity(useMaxVelocity);
        return *muzzle;
    }
    // An animation on a child of the projectile: a timeline of `length` seconds telling its start.
    Engine::Director& Animation(Projectile& projectile, const std::string& name, double length)
    {
        auto timeline = std::make_shared<Engine::TimelineAsset>();
        auto& track = timeline->CreateTrack<CallActionTrack>("Tell");
        // The name is captured by value because the callback runs long after this call has
        // returned.
        CallActionClip::Create(track, length, [this, name] { trace.push_back(name + " starts"); });
        return Child(projectile, name, timeline);
    }
    Engine::Director& Child(Projectile& projectile, const std::string& name,
                            std::shared_ptr<Engine::TimelineAsset> timeline)
    {
        Engine::GameObject* object = Engine::GameObject::Create(name, projectile.GetTransform());
        // The child is left inactive, unlike the object in MakeDirector, so its director does not
        // start alone; the projectile's run-time timeline is what plays it.
        object->SetActive(false);
        auto* director = object->AddComponent<Engine::Director>();
        director->SetPlayOnAwake(false);
        director->SetTimeline(std::move(timeline));
        return *director;
    }
    Projectile& Make(const char* name = "Arrow")
    {
        // Parented to the container because StopAll and SetVisibilityForChilds work on the
        // container's children.
        Engine::GameObject* object = Engine::GameObject::Create(name, ProjectilesContainer::Singleton().GetTransform());
        auto* projectile = object->AddComponent<Projectile>();
        watch.push_back(projectile->Destroyed().Subscribe([this](Projectile&) { trace.push_back("destroyed"); }));
        return *projectile;
    }
    // Hides the fixture's static Run, which steps a director; in these tests Run means firing the
    // projectile.
    void Run(Projectile& projectile, Muzzle& muzzle, Vector3 target = {10, 0, 0})
    {
        projectile.Run(
            muzzle, std::make_shared<ProjectileTrajectory>(muzzle, Vector3(), target), nullptr,
            [this, &projectile] {
                trace.push_back("arrived");
                // The position is copied at the moment of arrival, because the projectile is
                // destroyed before the test gets to check it.
                arrivedAt = projectile.Position();
            },
            [this] { trace.push_back("completed"); });
    }
    void Frames(int count, float step = 0.05f)
    {
        for (int i = 0; i < count; ++i) Frame(step);
    }
    // An empty prefix matches any name and so gives the track's first clip. The result is null
    // when no track has that name or no clip on it matches.
    static const Engine::TimelineClip* ClipOn(const Engine::TimelineAsset& timeline, const std::string& track,
                                              const std::string& prefix)
    {
        for (Engine::TrackAsset* t : timeline.GetOutputTracks()) {
            if (t->Name() != track) continue;
            for (const auto& clip : t->Clips())
                if (clip->DisplayName().rfind(prefix, 0) == 0) return clip.get();
        }
        return nullptr;
    }

    Trace trace;
    Vector3 arrivedAt;
    // Declared after the trace and so destroyed before it: the subscriptions' callbacks write to
    // the trace.
    std::vector<Engine::Subscription> watch;
};

// One mix of animations with the result expected of it. The move starts at 0.5 when there is a
// birth, which lasts that long, and at 0 otherwise. The events must match exactly and in order.
struct ShapeCase {
    const char* name;
    bool birth, flight, death;
    double moveStart;
    std::vector<std::string> events;
};

class ProjectileShapes : public ProjectileTest, public ::testing::WithParamInterface<ShapeCase> {};

// Birth 0.5 s, a flight of 1 s over 10 units (the flight animation lasts the move), death 0.5 s.
TEST_P(ProjectileShapes, TheRunTimeTimelinePlacesTheMoveAfterTheBirthAndTheDeathAfterTheMove)
{
    const ShapeCase& c = GetParam();
    Muzzle& muzzle = Gun();
    Projectile& projectile = Make();
    if (c.birth) projectile.birthAnimation = {true, &Animation(projectile, "birth", 0.5)};
    // Three seconds long on purpose: the checks below expect its clip to be cut to the move's 1
    // second.
    if (c.flight) projectile.flightAnimation = {true, &Animation(projectile, "flight", 3.0)};
    if (c.death) projectile.deathAnimation = {true, &Animation(projectile, "death", 0.5)};
    Run(projectile, muzzle);

    // Looked up after Run, as the timeline examined here is the one built for this shot.
    Engine::Director& own = *projectile.GetGameObject().GetComponent<Engine::Director>();
    const Engine::TimelineAsset& timeline = *own.Timeline();
    // Three tracks even in the Bare case, where no animation is given.
    ASSERT_EQ(timeline.TrackCount(), 3u);
    EXPECT_EQ(timeline.GetOutputTracks()[1]->Name(), "MoveFinished CallActionTrack") << "the arrival before the death";
    // With everything set, birth takes 0 to 0.5, the move 0.5 to 1.5, and the arrival and the
    // death both start at 1.5. Since those two share a start time, the track order checked above
    // decides which is told first.
    const Engine::TimelineClip* move = ClipOn(timeline, "ProjectileMoveTrack", "");
    ASSERT_NE(move, nullptr);
    EXPECT_DOUBLE_EQ(move->Start(), c.moveStart);
    EXPECT_DOUBLE_EQ(move->Duration(), 1.0);
    if (c.flight) {
        EXPECT_DOUBLE_EQ(ClipOn(timeline, "ControlTrack", "flight")->Duration(), 1.0);
    }
    if (c.death) {
        // Compared with the move's own end rather than a fixed number, so it holds with and
        // without a birth.
        EXPECT_DOUBLE_EQ(ClipOn(timeline, "ControlTrack", "death")->Start(), move->End());
    }
    const Engine::TimelineClip* arrival = ClipOn(timeline, "MoveFinished CallActionTrack", "");
    ASSERT_NE(arrival, nullptr);
    EXPECT_DOUBLE_EQ(arrival->Start(), move->End());
    // Compared with a tolerance wide enough for a length that passed through a float, where 0.1 is
    // not exact.
    EXPECT_NEAR(arrival->Duration(), 0.1, 1e-6);
    EXPECT_EQ(own.WrapMode(), Engine::DirectorWrapMode::None);
    // No frame has run since Run, so this shows that Run itself places the projectile.
    EXPECT_EQ(projectile.Position(), Vector3()) << "on the path's start before anything plays";

    // 60 frames of 0.05 s are 3 seconds, past the longest case, which ends at 2.
    Frames(60);
    EXPECT_THAT(trace, ElementsAreArray(c.events));
    EXPECT_NEAR(arrivedAt.x, 10.0f, 1e-4f);
}

// The function at the end turns each case's name into the test's name, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectileShapes,
    ::testing::Values(
        ShapeCase{"Bare", false, false, false, 0.0, {"arrived", "completed", "destroyed"}},
        ShapeCase{"BirthOnly", true, false, false, 0.5, {"birth starts", "arrived", "completed", "destroyed"}},
        ShapeCase{"DeathOnly", false, false, true, 0.0, {"arrived", "death starts", "completed", "destroyed"}},
        ShapeCase{"All",
                  true,
                  true,
                  true,
                  0.5,
                  {"birth starts", "flight starts", "arrived", "death starts", "completed", "destroyed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectileTest, AtMaximumVelocityTheArrivalFollowsTheBirthAtOnce)
{
    Muzzle& muzzle = Gun(true);
    Projectile& projectile = Make();
    projectile.birthAnimation = {true, &Animation(projectile, "birth", 0.5)};
    TestSupport::LogCapture log;
    Run(projectile, muzzle);
    // Three frames of 0.2 s. Only the birth may have reported by now, which shows that a flight
    // taking no time still waits for the birth animation.
    Frames(3, 0.2f);
    EXPECT_THAT(trace, ElementsAre("birth starts"));
    Frames(10, 0.2f);
    EXPECT_THAT(trace, ElementsAre("birth starts", "arrived", "completed", "destroyed"));
    // Compared exactly: the projectile has to be on the target itself, not merely near it.
    EXPECT_EQ(arrivedAt, Vector3(10, 0, 0));
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
    EXPECT_THAT(log.Messages(Engine::LogType::Error), ::testing::IsEmpty());
}

TEST_F(ProjectileTest, CreationNeedsATemplateWithAProjectileAtItsRoot)
{
    TestSupport::LogCapture log;
    // Creation fails in two ways: a null template logs an error and gives null, while a template
    // without a projectile throws.
    EXPECT_EQ(Projectile::Create(std::shared_ptr<const Engine::ObjectTemplate>()), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Create Projectile -> passed null prefab"));

    auto rock = std::make_shared<Engine::ObjectTemplate>(
        "Rock", Engine::ObjectDescription::Parse(nlohmann::json::parse(R"({"name": "Rock"})")));
    try {
        Projectile::Create(rock);
        // Reached only when nothing was thrown. An exception of another type is not caught here
        // and fails the test as well.
        ADD_FAILURE() << "a template without a projectile makes none";
    } catch (const Projectile::ProjectileError& e) {
        EXPECT_STREQ(e.what(), "Error while create projectil 'Rock'");
    }
    // The reference names a child of the same template. The template is parsed once, but the
    // reference has to end up at the child of the instance that is made.
    auto arrow = std::make_shared<Engine::ObjectTemplate>(
        "Arrow", Engine::ObjectDescription::Parse(nlohmann::json::parse(R"({"name": "Arrow",
            "components": [{"type": "Projectile", "settings": {"birthAnimation": {"ref": "Pop", "component":
            "Director"}, "playDeathOnFloor": true}}], "children": [{"name": "Pop", "components": [{"type":
            "Director"}]}]})")));
    Projectile* made = Projectile::Create(arrow);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->PlayDeathOnFloor());
    // Stops here when the animation is missing, since Value() is read next.
    ASSERT_TRUE(made->birthAnimation.HasValue());
    // Compares addresses, so an equal object elsewhere would not pass.
    EXPECT_EQ(&made->birthAnimation.Value()->GetGameObject(),
              Engine::GameObject::Find("ProjectilesContainer/Arrow/Pop"));
    EXPECT_FALSE(made->deathAnimation.HasValue());

    // This muzzle has no prefab set; the invisible flag alone is enough for a projectile to be
    // made.
    auto* invisible = Engine::GameObject::Create("Ghost")->AddComponent<Muzzle>();
    invisible->SetInvisibleProjectile(true);
    Projectile* ghost = Projectile::Create(*invisible);
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->GetGameObject().Name(), "Invisible Projectile");
    EXPECT_EQ(ghost->GetTransform().Parent(), &ProjectilesContainer::Singleton().GetTransform());
}

TEST_F(ProjectileTest, StopAllEndsFlightsWithoutArrivalOrCompletionAndVisibilityUsesTheScaleAtCreation)
{
    Muzzle& muzzle = Gun();
    Projectile& first = Make("First");
    first.GetTransform().SetLocalScale(Vector3(2, 2, 2));
    // Recorded separately from the current scale. Hiding sets the current scale to zero, so
    // showing again needs this stored value to get back to 2.
    first.SetStartedLocalScale(Vector3(2, 2, 2));
    Run(first, muzzle);
    ProjectilesContainer::Singleton().SetVisibilityForChilds(false);
    Projectile& later = Make("Later");
    EXPECT_EQ(first.GetTransform().LocalScale(), Vector3());
    EXPECT_EQ(later.GetTransform().LocalScale(), Vector3(1, 1, 1)) << "made after the hiding";
    ProjectilesContainer::Singleton().SetVisibilityForChilds(true);
    EXPECT_EQ(first.GetTransform().LocalScale(), Vector3(2, 2, 2));

    // Five frames of 0.05 s are 0.25 s into a flight of 1 s, so the first projectile is stopped in
    // the air.
    Frames(5);
    ProjectilesContainer::Singleton().StopAll();
    // Two more seconds, well past the time the flight would have ended, so an arrival that still
    // came would be in the trace.
    Frames(40);
    // One entry for each projectile: the second was never fired, yet StopAll removes it too.
    EXPECT_THAT(trace, ElementsAre("destroyed", "destroyed"));
}

// Two instances share their template's death timeline: each waits only for its own lingering particles.
TEST_F(ProjectileTest, TheObjectGoesOnlyAfterItsOwnLingeringParticlesDieOut)
{
    auto death = std::make_shared<Engine::TimelineAsset>();
    auto& track = death->CreateTrack<ParticleSystemTrack>("Trail");
    Engine::TimelineClip& clip = track.CreateClip(std::make_shared<ParticleSystemClip>());
    clip.SetDuration(0.2);
    // Continuing past its end is what makes the clip a lingering one, whose particles the
    // projectile waits for.
    clip.SetPostExtrapolation(Engine::ClipExtrapolation::Continue);
    struct Shot {
        Projectile* projectile;
        // A Ref rather than a raw pointer, so it can be tested for whether the system is still
        // there.
        Engine::Ref<Engine::ParticleSystem> system;
        bool completed = false;
        // -1 means completion was never reported, and -2 that the system was already gone when it
        // was.
        int particlesAtCompletion = -1;
    };
    auto make = [&](const char* name, float lifetime) {
        Projectile& projectile = Make(name);
        Engine::Director& director = Child(projectile, "Death", death);
        projectile.deathAnimation = {true, &director};
        Engine::GameObject* fx = Engine::GameObject::Create("Fx", projectile.GetTransform());
        auto* system = fx->AddComponent<Engine::ParticleSystem>();
        system->Main().duration = 0.2f;
        system->Main().loop = false;
        system->Main().startLifetime = lifetime;
        // With a rate of zero the burst is the only source, so the particles are born together and
        // die one lifetime later.
        system->Emission().rateOverTime = 0.0f;
        system->Emission().bursts = {Engine::ParticleSystem::Burst{0.0f, 5, 1, 0.01f}};
        // The binding is kept by the director and not by the shared timeline, which lets one track
        // drive a different system for each projectile.
        director.SetGenericBinding(track, system);
        return Shot{&projectile, Engine::Ref<Engine::ParticleSystem>(system)};
    };
    Shot nearShot = make("Near", 0.3f);
    Shot farShot = make("Far", 2.0f);
    Muzzle& muzzle = Gun();
    // The near one's death starts first, while the far one already watches the shared clip.
    for (auto [shot, target] : {std::pair{&farShot, Vector3(10, 0, 0)}, std::pair{&nearShot, Vector3(2, 0, 0)}}) {
        shot->projectile->Run(muzzle, std::make_shared<ProjectileTrajectory>(muzzle, Vector3(), target), nullptr, {},
                              [shot] {
                                  // The callback holds a pointer to the local Shot, which
                                  // therefore has to stay in place until both projectiles are
                                  // done.
                                  shot->completed = true;
                                  shot->particlesAtCompletion = shot->system ? shot->system->ParticleCount() : -2;
                              });
    }
    // Stops as soon as the far one completes; the limit of 10 seconds keeps a failure from looping
    // for ever.
    for (int i = 0; i < 200 && !farShot.completed; ++i) Frame(0.05f);
    EXPECT_TRUE(nearShot.completed);
    ASSERT_TRUE(farShot.completed);
    EXPECT_EQ(farShot.particlesAtCompletion, 0) << "its trail had died out";
    EXPECT_EQ(nearShot.particlesAtCompletion, 0);
}

// A flight animation longer than the flight is cut at the arrival: a lingering clip it never reached holds
// nothing up.
TEST_F(ProjectileTest, ALingeringClipTheFlightNeverReachedDoesNotKeepTheProjectile)
{
    auto flight = std::make_shared<Engine::TimelineAsset>();
    auto& track = flight->CreateTrack<ParticleSystemTrack>("Trail");
    Engine::TimelineClip& late = track.CreateClip(std::make_shared<ParticleSystemClip>());
    // The flight lasts 1 second, so a clip starting at 2 is never reached, although its
    // extrapolation would make it linger.
    late.SetStart(2.0);
    late.SetDuration(0.5);
    late.SetPostExtrapolation(Engine::ClipExtrapolation::Continue);
    Projectile& projectile = Make();
    Engine::Director& director = Child(projectile, "Flight", flight);
    auto* system = Engine::GameObject::Create("Fx", projectile.GetTransform())->AddComponent<Engine::ParticleSystem>();
    director.SetGenericBinding(track, system);
    projectile.flightAnimation = {true, &director};
    Run(projectile, Gun());
    // Three seconds go past the clip's own start, so waiting for it would show as missing events.
    Frames(60);
    EXPECT_THAT(trace, ElementsAre("arrived", "completed", "destroyed"));
}

} // namespace

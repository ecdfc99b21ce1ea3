/*
 * Plays shoot clips on a real timeline and checks when shots start, which sets they take and how
 * their projectiles land. `Gun` makes the muzzle, `Battle` the numbered sets, and `Play` reads the
 * clips from JSON, binds both to a director and starts it. Advancing the director fires the shots,
 * and the engine projectiles write starts and hits to the fixture's journal, stamped with the
 * director's time. Projectiles that have an object land later, as frames pass. The journal and the
 * clock belong to the fixture and are shared by all the projectiles of a test.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Game/Playables/Args/AnimationPlayerArgs.h"
#include "Game/Playables/Args/ShootArgs.h"
#include "Game/Playables/Clips/Shoot.h"
#include "Game/Playables/Projectiles/Muzzle.h"
#include "Game/Playables/Projectiles/Projectile.h"
#include "Game/Playables/Projectiles/ProjectilesContainer.h"
#include "Game/Playables/Projectiles/TargetStubSingleton.h"
#include "PlayablesFixture.h"

using namespace PlayablesTest;
using namespace Game::Playables;
using Engine::Vector3;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
namespace BL = Game::BattleLogic;

namespace {

// An engine projectile writing "start <id> (<passed>, <need>)" with the clip's time, and "hit <id>".
class StubEngineProjectile final : public BL::IProjectile {
public:
    // The clock is a reference to the fixture's pointer, not a copy of it: projectiles are built
    // before `Play` has a director, and see the one it sets later.
    StubEngineProjectile(std::int64_t id, Trace& journal, const Engine::Director*& clock)
        : id(id), journal(journal), clock(clock)
    {
    }
    std::int64_t Id() const override { return id; }
    void Start(const BL::ShootEventArgs& e) override
    {
        std::string line = fmt::format("start {}", id);
        // Period info is absent for a clip of a single shot, so its line reads "start 1 @0.25"
        // with no brackets.
        if (e.PeriodInfoAtStart)
            line += fmt::format(" ({}, {})", e.PeriodInfoAtStart->PassedPeriods, e.PeriodInfoAtStart->NeedPeriods);
        if (clock) line += fmt::format(" @{:.2f}", clock->Time());
        // The duration is written when the shot carries a trajectory; the lines of shots from an
        // invisible muzzle have none.
        if (e.TrajectoryInfo) line += fmt::format(" flight {:.2f}", e.TrajectoryInfo->duration);
        journal.push_back(line);
    }
    void OnHit() override { journal.push_back(fmt::format("hit {}", id)); }
    std::shared_ptr<BL::IProjectiles> NextProjectiles() const override { return nullptr; }
    // Ten units along x from a gun at the origin: at the velocity of 10 set in `Gun`, a flight of
    // 1.00 s.
    BL::ProjectileTarget PTarget() const override { return Vector3(10, 0, 0); }

private:
    std::int64_t id;
    Trace& journal;
    const Engine::Director*& clock;
};

// Expects a point target; `std::get` throws if the target holds another kind.
Vector3 TargetOf(const Vector3&, const BL::IProjectile& projectile)
{
    return std::get<Vector3>(projectile.PTarget());
}

// Holds the journal and clock that the stub projectiles refer to, and builds the muzzle, the
// arguments and the playing timeline.
class ShootClipTest : public PlayablesFixture {
protected:
    void TearDown() override
    {
        // The switch is static and one test turns it off; left so, later tests in the process
        // would fire nothing.
        ShootBehaviour::RunProjectiles = true;
        PlayablesFixture::TearDown();
    }
    // A muzzle whose shots have no object and land at once, unless told otherwise.
    Muzzle& Gun(bool invisibleAtOnce = true)
    {
        auto* muzzle = Engine::GameObject::Create("Gun")->AddComponent<Muzzle>();
        // Both switches go together: passing false gives a shot that needs a projectile object and
        // takes time to fly.
        muzzle->SetInvisibleProjectile(invisibleAtOnce);
        muzzle->SetUseMaxVelocity(invisibleAtOnce);
        muzzle->SetVelocity(10.0f);
        return *muzzle;
    }
    // `sets` sets of `perSet` projectiles, numbered from 1.
    std::shared_ptr<ShootArgs> Battle(int sets, int perSet = 1)
    {
        auto description = std::make_shared<BL::Projectiles>();
        // Counts on across the sets, so two sets of two hold ids 1, 2 and 3, 4.
        int id = 0;
        for (int i = 0; i < sets; ++i) {
            BL::ProjectileTrack track;
            for (int k = 0; k < perSet; ++k)
                track.push_back(std::make_shared<StubEngineProjectile>(++id, journal, clock));
            description->AddNextTrackProjectiles(std::move(track));
        }
        return BattleArgs<Vector3>::CreateClipShootArgs(Vector3(), description, TargetOf);
    }
    // Shoot clips (a JSON array) with the muzzle "gun", and a call-action clip keeping the timeline for `length`.
    Engine::Director& Play(const std::string& clipsJson, Muzzle& muzzle, std::shared_ptr<ShootArgs> args,
                           double length = 2.0)
    {
        // Doubled braces are literal ones for `fmt::format`; the two single pairs take the clips
        // and the length. The call-action track outlasts the shoot clips, so the director is still
        // running when they end.
        timeline = Engine::TimelineAsset::Read(
            nlohmann::json::parse(fmt::format(R"({{"kind": "timeline", "tracks": [{{"type": "Shoot", "name": "T",
                "clips": {}}}, {{"type": "CallAction", "clips": [{{"start": 0, "duration": {}}}]}}]}})",
                                              clipsJson, length)),
            "Test", runtime->Animation().Tracks());
        Engine::Director& director = MakeDirector(timeline);
        // Binds the name that the clips' JSON gives as the exposed muzzle. This and the arguments
        // are in place before the director plays.
        director.SetReferenceValue("gun", &muzzle);
        AnimationPlayerArgsComponent::Init(director, std::make_shared<const AnimationPlayerArgs>(std::move(args)));
        // Set ahead of `Play`, so a shot started from here on finds a time to write.
        clock = &director;
        director.Play();
        return director;
    }

    Trace journal;
    // Null until `Play` runs, and afterwards the director of the latest call.
    const Engine::Director* clock = nullptr;
};

// `steps` are the lengths of the advances, not absolute times, and `journal` is the complete
// expected record, so an extra shot fails the case too.
struct ScheduleCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    int shots;
    std::vector<float> steps;
    std::vector<std::string> journal;
};

class ShootSchedule : public ShootClipTest, public ::testing::WithParamInterface<ScheduleCase> {};

// A 1 s clip from 0: the first shot at its start (in the first step), the others one per tick once their slot
// has come. The times are the director's after each step.
TEST_P(ShootSchedule, ShotsAreSpreadOverTheClipAndCatchUpOnePerTick)
{
    const ScheduleCase& c = GetParam();
    // One set more than the clip has shots: a surplus shot would find a projectile and show up in
    // the journal instead of passing unnoticed.
    Engine::Director& director =
        Play(fmt::format(R"([{{"start": 0, "duration": 1, "asset": {{"muzzle": {{"exposed": "gun"}},
            "shotsNumber": {}}}}}])",
                         c.shots),
             Gun(), Battle(c.shots + 1));
    for (float step : c.steps) director.Advance(step);
    EXPECT_THAT(journal, ElementsAreArray(c.journal));
}

// Slots divide the clip by the shots less one: three shots in 1 s fall at 0, 0.5 and 1.0, so the
// step to 0.75 fires nothing. The brackets hold periods passed and needed, (0, 2) to (2, 2). Five
// shots fall at 0, 0.25, 0.5, 0.75 and 1.0; at 0.9 three are owed but one goes out, and after the
// clip's last tick at 1.45 the step to 1.95 adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShootSchedule,
    ::testing::Values(ScheduleCase{"One", 1, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, {"start 1 @0.25", "hit 1"}},
                      ScheduleCase{"ThreeOnTheSlots",
                                   3,
                                   {0.25f, 0.25f, 0.25f, 0.25f, 0.25f},
                                   {"start 1 (0, 2) @0.25", "hit 1", "start 2 (1, 2) @0.50", "hit 2",
                                    "start 3 (2, 2) @1.00", "hit 3"}},
                      // A jump from 0.2 to 0.9: one shot for it, then one a tick, the clip's last tick at its end
                      // included; the shot still owed at the stop is never fired.
                      ScheduleCase{"FiveCatchingUp",
                                   5,
                                   {0.2f, 0.7f, 0.05f, 0.5f, 0.5f},
                                   {"start 1 (0, 4) @0.20", "hit 1", "start 2 (1, 4) @0.90", "hit 2",
                                    "start 3 (2, 4) @0.95", "hit 3", "start 4 (3, 4) @1.45", "hit 4"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShootClipTest, ClipsReserveTheirSetsInTheOrderTheirBehavioursAreMade)
{
    // The clips overlap: the first has slots at 0 and 1.0, the second at 0.1, 0.6 and 1.1. Their
    // shots therefore interleave although the sets were shared out beforehand.
    Engine::Director& director = Play(R"([{"start": 0, "duration": 1, "asset": {"muzzle": {"exposed": "gun"},
        "shotsNumber": 2}}, {"start": 0.1, "duration": 1, "asset": {"muzzle": {"exposed": "gun"},
        "shotsNumber": 3}}])",
                                      Gun(), Battle(4));
    // Twelve steps reach 1.2 s, past the end of the second clip at 1.1.
    for (int i = 0; i < 12; ++i) director.Advance(0.1f);
    std::vector<std::string> starts;
    // Hits are dropped and the time is cut off, leaving the id and the periods, which is all that
    // the order of sets depends on.
    for (const std::string& line : journal)
        if (line.rfind("start", 0) == 0) starts.push_back(line.substr(0, line.find(" @")));
    // Sets 0-1 for the first clip, 2-4 for the second, of which 4 is past the last.
    EXPECT_THAT(starts, ElementsAre("start 1 (0, 1)", "start 3 (0, 2)", "start 4 (1, 2)", "start 2 (1, 1)"));
    EXPECT_TRUE(ProjectilesContainer::Singleton().GetTransform().ChildCount() == 0) << "no object flew";
}

// Without an object the hit would never come: it lands at once, and the set's other projectiles still fly.
TEST_F(ShootClipTest, AShotWithoutAProjectileObjectLandsAtOnceAndTheOthersStillFly)
{
    // A template with no `Projectile` component, which has to be treated just like having no
    // template.
    auto rock = std::make_shared<Engine::ObjectTemplate>(
        "Rock", Engine::ObjectDescription::Parse(nlohmann::json::parse(R"({"name": "Rock"})")));
    auto arrow = std::make_shared<Engine::ObjectTemplate>(
        "Arrow", Engine::ObjectDescription::Parse(nlohmann::json::parse(R"({"name": "Arrow", "components": [{"type":
            "Projectile"}]})")));
    struct Case {
        const char* name;
        std::shared_ptr<const Engine::ObjectTemplate> prefab;
        const char* told;
    };
    // Runs the missing and the unsuitable template through the same checks; `told` is how the
    // error names the template.
    for (const Case& c : {Case{"none", nullptr, "template:null"}, Case{"rock", rock, "template:Rock"}}) {
        SCOPED_TRACE(c.name);
        // Cleared because the journal belongs to the fixture and would still hold the previous
        // round's lines.
        journal.clear();
        Muzzle& muzzle = Gun(false);
        muzzle.SetProjectilePrefab(c.prefab);
        TestSupport::LogCapture log;
        Engine::Director& director =
            Play(R"([{"start": 0, "duration": 1, "asset": {"muzzle": {"exposed": "gun"}}}])", muzzle, Battle(1, 2));
        director.Advance(0.1f);
        // The start still reports the full flight of 1.00 s, yet the hit follows within the same
        // step. Projectile 1 is finished before 2 starts, so the missing object does not break off
        // the set.
        EXPECT_THAT(journal, ElementsAre("start 1 @0.10 flight 1.00", "hit 1", "start 2 @0.10 flight 1.00", "hit 2"));
        // Two errors, one per projectile of the set and not one per shot.
        EXPECT_EQ(log.Count(Engine::LogType::Error, "no projectile object, it lands at once, muzzle:Gun"), 2);
        EXPECT_EQ(log.Count(Engine::LogType::Error, c.told), 2);
    }

    journal.clear();
    Muzzle& muzzle = Gun(false);
    muzzle.SetProjectilePrefab(arrow);
    Engine::Director& director =
        Play(R"([{"start": 0, "duration": 1, "asset": {"muzzle": {"exposed": "gun"}}}])", muzzle, Battle(1, 2));
    director.Advance(0.1f);
    // With a usable template both projectiles start in the step and neither has hit yet, in
    // contrast to the rounds above.
    EXPECT_THAT(journal, ElementsAre("start 1 @0.10 flight 1.00", "start 2 @0.10 flight 1.00"));
    EXPECT_EQ(ProjectilesContainer::Singleton().GetGameObject().GetComponentsInChildren<Projectile>(true).size(), 2u);
    // Four seconds of frames, well beyond the one second of flight, leave time for landing and for
    // the objects to be removed.
    for (int i = 0; i < 80; ++i) Frame(0.05f);
    EXPECT_THAT(journal, ElementsAre("start 1 @0.10 flight 1.00", "start 2 @0.10 flight 1.00", "hit 1", "hit 2"));
    EXPECT_EQ(ProjectilesContainer::Singleton().GetTransform().ChildCount(), 0u) << "gone after landing";
}

TEST_F(ShootClipTest, ContentRefusesFewerThanOneShotAndAShotNeedsItsMuzzle)
{
    // The count is refused while the timeline is being read, before a director or a muzzle is
    // involved.
    EXPECT_THROW(Engine::TimelineAsset::Read(nlohmann::json::parse(R"({"kind": "timeline", "tracks": [{"type":
        "Shoot", "clips": [{"asset": {"muzzle": {"exposed": "gun"}, "shotsNumber": 0}}]}]})"),
                                             "Test", runtime->Animation().Tracks()),
                 Engine::SceneFormatError);
    // A null muzzle is refused when the clip's data is built, not when the shot is due.
    EXPECT_THROW(ShootClipData(nullptr, 1), Game::ArgumentNullException);
}

// Stub shots go to free stub targets; a target is free again once its projectile has gone, however it went.
TEST_F(ShootClipTest, StubShotsReserveFreeTargetsUntilTheirProjectilesAreGone)
{
    // Two targets for three shots, so the last one finds no free target and has to share.
    Engine::GameObject* holder = Engine::GameObject::Create("Stubs");
    Engine::GameObject* left = Engine::GameObject::Create("Left", holder->GetTransform());
    Engine::GameObject* right = Engine::GameObject::Create("Right", holder->GetTransform());
    left->GetTransform().SetPosition(Vector3(-5, 0, 0));
    right->GetTransform().SetPosition(Vector3(5, 0, 0));
    holder->AddComponent<TargetStubSingleton>();
    auto arrow = std::make_shared<Engine::ObjectTemplate>(
        "Arrow", Engine::ObjectDescription::Parse(nlohmann::json::parse(R"({"name": "Arrow", "components": [{"type":
            "Projectile"}]})")));
    Muzzle& muzzle = Gun(false);
    muzzle.SetProjectilePrefab(arrow);
    // Arguments made with no battle are stubs, which sends the shots to the stub targets. The
    // slots fall at 0, 0.1 and 0.2.
    Engine::Director& director = Play(R"([{"start": 0, "duration": 0.2, "asset": {"muzzle": {"exposed": "gun"},
        "shotsNumber": 3}}])",
                                      muzzle, std::make_shared<ShootArgs>());
    director.Advance(0.1f);
    // Two steps are enough for three shots: the first step fires the one at the clip's start and
    // the one due at 0.1, the second the one due at 0.2.
    director.Advance(0.1f);
    auto reserved = ShootBehaviour::ReservedStubTargets();
    // A reservation is listed per projectile, so three are counted although there are two targets.
    ASSERT_EQ(reserved.size(), 3u);
    EXPECT_NE(reserved[0].Get(), reserved[1].Get()) << "the first two go to different targets";
    ProjectilesContainer::Singleton().StopAll();
    // The reservations are read after one more short frame, too short for a projectile to have
    // landed by itself.
    Frame(0.01f);
    EXPECT_TRUE(ShootBehaviour::ReservedStubTargets().empty()) << "destroyed early, their targets are free";

    // With projectiles switched off, a replay from the start neither reserves a target nor creates
    // an object. `TearDown` switches them on again.
    ShootBehaviour::RunProjectiles = false;
    director.Stop();
    director.Play();
    director.Advance(0.1f);
    EXPECT_TRUE(ShootBehaviour::ReservedStubTargets().empty());
    EXPECT_EQ(ProjectilesContainer::Singleton().GetTransform().ChildCount(), 0u);
}

} // namespace

/*
 * Checks when animations, their shots and the projectiles they fire start, land and end on a
 * simulated clock. Timing records are built as JSON, read by the same code that reads the data
 * files, and played on a Simulator; Probe projectiles and the Note coroutine write time-stamped
 * lines into a shared journal, which is then compared as a whole, so order matters as much as
 * time. Records give seconds and the clock counts whole milliseconds, with one added to a duration
 * that is not zero. Shots and ends are counted from the moment of Play. The later tests cover the
 * records and the container that loads them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Battle/FastBattleSimulation/Animations/Animations.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

using namespace Game::FastSimulation;
using namespace Game::FastSimulation::Animations;
using Game::BattleLogic::IProjectile;
using Game::BattleLogic::IProjectiles;
using Game::BattleLogic::Projectiles;
using Json = nlohmann::ordered_json;

namespace {

// A projectile that notes when it starts and lands; its target is a point given as a hex (the resolver of the
// tests puts hex (x, y) at world point (x, 0, 0)).
class Probe final : public IProjectile {
public:
    Probe(std::int64_t id, Game::Position target, std::vector<std::string>& journal, const Simulator& simulator)
        : id(id), target(target), journal(journal), simulator(simulator)
    {
    }
    std::int64_t Id() const override { return id; }
    // The word flying is added when a trajectory is passed. In these tests visible projectiles get
    // one and invisible ones do not, even if they take time to arrive.
    void Start(const Game::BattleLogic::ShootEventArgs& args) override
    {
        journal.push_back(std::to_string(simulator.CurrentTime()) + " start " + std::to_string(id) +
                          (args.TrajectoryInfo ? " flying" : ""));
    }
    void OnHit() override
    {
        journal.push_back(std::to_string(simulator.CurrentTime()) + " hit " + std::to_string(id));
        // Runs after the line is written, so anything the callback fires appears below this hit in
        // the journal. It may also fill next, since the follow-ups are taken after the hit.
        if (onHit) onHit();
    }
    std::shared_ptr<IProjectiles> NextProjectiles() const override { return next; }
    Game::BattleLogic::ProjectileTarget PTarget() const override { return target; }

    std::shared_ptr<Projectiles> next;
    std::function<void()> onHit;

private:
    std::int64_t id;
    Game::Position target;
    // Refers to the fixture's journal and clock. Times noted by a probe are those of this
    // simulator, whichever one the animation is played on.
    std::vector<std::string>& journal;
    const Simulator& simulator;
};

// The shooter stands at zero and its transform changes nothing, so the x of a target hex is also
// the length of the flight in units.
class Origin final : public ITransform {
public:
    Engine::Vector3 WorldPosition() const override { return {}; }
    Engine::Vector3 ApplyTransform(Engine::Vector3 point) const override { return point; }
};

// The type name makes the reader build a shoot clip; a clip without it is read as a plain one. All
// times are in seconds.
Json Shoot(double start, double duration, int shots, Json muzzle)
{
    return Json{{"$type", std::string(AnimationsInfo::ShootClipTypeName)},
                {"Start", start},
                {"End", start + duration},
                {"Duration", duration},
                {"Muzzle", std::move(muzzle)},
                {"ShotsNumber", shots}};
}

// A missing projectile name leaves the member out altogether and does not write a null.
Json Muzzle(bool invisible, bool maxVelocity, float velocity, const char* projectile = nullptr)
{
    Json muzzle{{"IsInvisibleProjectile", invisible}, {"UseMaxVelocity", maxVelocity}, {"Velocity", velocity}};
    if (projectile) muzzle["ProjectileTemplateName"] = projectile;
    return muzzle;
}

// The shoot track is there even with no clips, so an animation without shots still passes through
// the same reading of tracks.
Json Animation(const std::string& name, double duration, std::vector<Json> shootClips)
{
    return Json{{"Name", name},
                {"Duration", duration},
                {"Tracks", Json::array({Json{{"Type", std::string(AnimationsInfo::ShootTrackType)},
                                             {"Name", "shots"},
                                             {"Clips", shootClips}}})}};
}

class AnimationsTest : public ::testing::Test {
protected:
    // Stands in for the file system: the path is counted before the lookup, so misses count too,
    // and nullopt tells the container that there is no such file. The files are looked up at the
    // time of the read, so a test may add some after the container is made.
    AnimationsTest()
        : container([this](std::string_view path) -> std::optional<std::string> {
              ++reads[std::string(path)];
              auto it = files.find(std::string(path));
              if (it == files.end()) return std::nullopt;
              return it->second;
          })
    {
        // Three projectiles for three courses: the arrow has no animations of its own, the rock
        // has a birth animation of 0.25 s, and the bomb's death animation fires an arrow 0.1 s
        // after it begins.
        files["AnimationsInfo/projectiles"] =
            Json{{"arrow", Json::object()},
                 {"rock", Json{{"BirthAnimation", Animation("rock_birth", 0.25, {})}}},
                 {"bomb",
                  Json{{"DeathAnimation",
                        Animation("bomb_death", 0.5, {Shoot(0.1, 0, 1, Muzzle(false, false, 10.0f, "arrow"))})}}}}
                .dump();
    }

    // Reading the record and building the player both happen here, so bad clips or shot counts
    // throw from this call, before anything is played.
    std::shared_ptr<ComplexAnimation> Complex(const Json& json)
    {
        return std::make_shared<ComplexAnimation>(
            "un_test", std::make_shared<AnimationsInfo::ComplexAnimation>(AnimationsInfo::ReadComplexAnimation(json)),
            container);
    }
    // The target is (targetX, 0), so with the origin at zero targetX is the distance to fly.
    std::shared_ptr<Probe> Make(std::int64_t id, int targetX)
    {
        return std::make_shared<Probe>(id, Game::Position(targetX, 0), journal, simulator);
    }
    AnimationArgs Args(std::shared_ptr<IProjectiles> projectiles)
    {
        return {std::make_shared<ProjectilesArg>(std::make_shared<Origin>(), std::move(projectiles),
                                                 [](const ITransform&, const IProjectile& projectile) {
                                                     const auto hex = std::get<Game::Position>(projectile.PTarget());
                                                     return Engine::Vector3(static_cast<float>(hex.X), 0.0f, 0.0f);
                                                 })};
    }
    // The same, noting every target it resolves.
    AnimationArgs NotedArgs(std::shared_ptr<IProjectiles> projectiles)
    {
        return {std::make_shared<ProjectilesArg>(std::make_shared<Origin>(), std::move(projectiles),
                                                 [this](const ITransform&, const IProjectile& projectile) {
                                                     journal.push_back("resolve " + std::to_string(projectile.Id()));
                                                     const auto hex = std::get<Game::Position>(projectile.PTarget());
                                                     return Engine::Vector3(static_cast<float>(hex.X), 0.0f, 0.0f);
                                                 })};
    }
    // Milliseconds from the start of the animation at speed 1, one entry per shot and not per
    // record clip: a clip with three shots gives three times.
    std::vector<std::int64_t> ShotTimes(const ComplexAnimation& animation)
    {
        std::vector<std::int64_t> times;
        for (const auto& clip : animation.Clips()) times.push_back(clip->ShotTime());
        return times;
    }

    std::map<std::string, std::string> files;
    std::map<std::string, int> reads;
    DataContainer container;
    // Tests that play several animations on it do not start again at 0; their times carry on from
    // the end of the run before.
    Simulator simulator{false};
    std::vector<std::string> journal;
};

// Resumes when the play ends: true is written as end, false as stopped. The journal and simulator
// are held by reference in the coroutine frame, so both must outlive the play.
Engine::Task<> Note(Engine::Task<bool> play, std::vector<std::string>& journal, const Simulator& simulator)
{
    const bool done = co_await play;
    journal.push_back(std::to_string(simulator.CurrentTime()) + (done ? " end" : " stopped"));
}

} // namespace

TEST_F(AnimationsTest, ASimpleAnimationLastsItsMillisecondsPlusOneDividedByItsSpeed)
{
    struct Case {
        float seconds;
        float speed;
        std::int64_t due;
    };
    // 20,000 s last 20,000,001 ms, which a float does not hold: at speed 1 too they fall due by the float quotient,
    // 20,000,000 (the nearest float, its mantissa even).
    for (const Case c :
         {Case{0.5f, 1.0f, 501}, Case{0.5f, 2.0f, 251}, Case{0.0f, 1.0f, 0}, Case{20000.0f, 1.0f, 20000000}}) {
        Simulator sim(false);
        auto animation = std::make_shared<SimpleAnimation>("un_test", AnimationsInfo::SimpleAnimation{"a", c.seconds});
        auto play = animation->Play(sim, c.speed, {});
        sim.Run();
        EXPECT_TRUE(play.GetResult());
        EXPECT_EQ(sim.CurrentTime(), c.due) << c.seconds << " s at speed " << c.speed;
    }
}

// The due time is the ceiling of the float quotient at every speed, speed 1 included, up to where a float stops
// holding every whole number: 2^24 + 1 milliseconds round to 2^24 on the way.
TEST(AnimationDueTimeTest, TheDueTimeIsTheCeilingOfTheFloatQuotient)
{
    struct Case {
        std::int64_t ms;
        float speed;
        std::int64_t due;
    };
    // A quotient that comes out whole is not pushed up: 3 / 1.5 is 2. Speed 0 still gives a finite
    // time, a hundred times the length, where a plain division would be infinite.
    for (const Case c : {Case{501, 1.0f, 501}, Case{501, 2.0f, 251}, Case{0, 1.0f, 0}, Case{1001, 0.5f, 2002},
                         Case{3, 1.5f, 2}, Case{1000, 0.0f, 100000}, Case{16777216, 1.0f, 16777216},
                         Case{16777217, 1.0f, 16777216}, Case{-16777217, 1.0f, -16777216}})
        EXPECT_EQ(DueAfter(c.ms, c.speed), c.due) << c.ms << " ms at speed " << c.speed;
}

TEST_F(AnimationsTest, HalvingTheSpeedHalfWayRetimesTheRest)
{
    auto animation = std::make_shared<SimpleAnimation>("un_test", AnimationsInfo::SimpleAnimation{"a", 1.0f});
    auto play = Note(animation->Play(simulator, 1.0f, {}), journal, simulator);
    // At 500 ms of 1001 there are 501 left; at half speed they take 1002, and 500 + 1002 = 1502.
    simulator.ScheduleAction(std::int64_t{500}, [&] { animation->UpdateSpeed(0.5f); });
    simulator.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"1502 end"}));
    EXPECT_EQ(animation->Name(), "un_test:a");
}

TEST_F(AnimationsTest, ShotsAreSpreadEvenlyOverTheirClip)
{
    const auto muzzle = Muzzle(true, true, 0);
    // Three shots over 0.5 s are two steps of 0.25 s, the last falling on the end of the clip. The
    // first takes the clip's start plus one millisecond, 250 + 1; the later ones are rounded up
    // with nothing added, hence 500 and 750.
    EXPECT_EQ(ShotTimes(*Complex(Animation("a", 1.0, {Shoot(0.25, 0.5, 3, muzzle)}))),
              (std::vector<std::int64_t>{251, 500, 750}));
    // A single shot goes off at the start of the clip, whatever the clip's length; with no second
    // shot there is no step to work out.
    EXPECT_EQ(ShotTimes(*Complex(Animation("a", 1.0, {Shoot(0.25, 0.5, 1, muzzle)}))),
              (std::vector<std::int64_t>{251}));
    // A start of 0 stays 0 and gets no extra millisecond.
    EXPECT_EQ(ShotTimes(*Complex(Animation("a", 1.0, {Shoot(0.0, 0.5, 2, muzzle)}))),
              (std::vector<std::int64_t>{0, 500}));
    // 0.4 / 2 * 2 + 0.2 is a little more than 0.6 in double precision.
    EXPECT_EQ(ShotTimes(*Complex(Animation("a", 1.0, {Shoot(0.2, 0.4, 3, muzzle)}))),
              (std::vector<std::int64_t>{201, 400, 601}));
    // A clip with no shots is refused when the player is built, not when it is played.
    EXPECT_THROW(Complex(Animation("a", 1.0, {Shoot(0.2, 0.4, 0, muzzle)})), Game::Logger::AssertException);
}

TEST_F(AnimationsTest, AShootTrackHoldsOnlyShots)
{
    // This clip has no type name, so it is read as a plain clip. Reading accepts it; the refusal
    // comes when the player is built on the record.
    Json animation = Animation("a", 1.0, {Json{{"Start", 0.1}, {"End", 0.2}, {"Duration", 0.1}}});
    try {
        Complex(animation);
        FAIL() << "a plain clip on a shoot track was taken";
    } catch (const Game::Logger::AssertException& e) {
        EXPECT_NE(std::string(e.what()).find("Shoot track but not shoot clip. a:Tarnwick.Playables.ShootTrack:"),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(AnimationsTest, ShotsFireTheirTracksAndProjectilesFlyByTheirMuzzle)
{
    // Shot 0 at 101 ms: an invisible projectile at maximum velocity hits inside the shot; shot 1 at 301: a
    // visible arrow flying 10 units at 20 lands 501 ms later; shot 2 at 501: a rock with a birth animation of
    // 0.25 s at maximum velocity lands 251 ms later.
    auto animation = Complex(Json{
        {"Name", "atk"},
        {"Duration", 2.0},
        {"Tracks", Json::array({Json{{"Type", std::string(AnimationsInfo::ShootTrackType)},
                                     {"Name", "s"},
                                     {"Clips", Json::array({Shoot(0.1, 0, 1, Muzzle(true, true, 0)),
                                                            Shoot(0.3, 0, 1, Muzzle(false, false, 20.0f, "arrow")),
                                                            Shoot(0.5, 0, 1, Muzzle(false, true, 0, "rock"))})}}})}});
    // The shots take the tracks in order of time: shot 0 fires projectile 1, shot 1 projectile 2,
    // shot 2 projectile 3.
    auto shot = Projectiles::MultiTrackShot({Make(1, 3), Make(2, 10), Make(3, 40)});
    auto play = Note(animation->PlayWithArgs(simulator, Args(shot), 1.0f, {}), journal, simulator);
    simulator.Run();
    // The rock leaves last but lands before the arrow: 501 + 251 = 752 against 301 + 501 = 802.
    // Landing order comes from the clock and not from the order of firing.
    EXPECT_EQ(journal, (std::vector<std::string>{"101 start 1", "101 hit 1", "301 start 2 flying", "501 start 3 flying",
                                                 "752 hit 3", "802 hit 2", "2001 end"}));
}

// A timeline's shots and end fall due by the same rule as a simple animation's, at speed 1 too, where a time beyond a
// float's whole numbers (20,000,001 ms) rounds to the even 20,000,000.
TEST_F(AnimationsTest, ATimelinesShotsAndEndFallDueByTheCeilingOfTheFloatQuotient)
{
    struct Case {
        double seconds;
        float speed;
        std::int64_t hit;
        std::int64_t end;
    };
    // The shot at 0.1 s is at 101 ms: 50.5 rounds up to 51 at speed 2, and half speed doubles it
    // to 202. Shot and end are divided separately, so each is rounded by itself.
    for (const Case c : {Case{1.0, 1.0f, 101, 1001}, Case{1.0, 2.0f, 51, 501}, Case{1.0, 0.5f, 202, 2002},
                         Case{20000.0, 1.0f, 101, 20000000}}) {
        journal.clear();
        // The clock runs on from case to case, so the expected times are offsets from here. The
        // journal is cleared for the same reason.
        const std::int64_t start = simulator.CurrentTime();
        auto animation = Complex(Animation("atk", c.seconds, {Shoot(0.1, 0, 1, Muzzle(true, true, 0))}));
        auto play = Note(animation->PlayWithArgs(simulator, Args(Projectiles::OneShot(Make(1, 0))), c.speed, {}),
                         journal, simulator);
        simulator.Run();
        EXPECT_EQ(journal, (std::vector<std::string>{std::to_string(start + c.hit) + " start 1",
                                                     std::to_string(start + c.hit) + " hit 1",
                                                     std::to_string(start + c.end) + " end"}))
            << c.seconds << " s at speed " << c.speed;
    }
}

TEST_F(AnimationsTest, TheNumberOfShotsMustEqualTheNumberOfTracks)
{
    // Two clips of two shots each make four shots, and the three tracks below cannot serve them.
    // What counts is the sum over all clips, not the number of clips.
    auto animation = Complex(Animation(
        "twice", 1.0, {Shoot(0.1, 0.2, 2, Muzzle(true, true, 0)), Shoot(0.5, 0.2, 2, Muzzle(true, true, 0))}));
    auto shot = Projectiles::MultiTrackShot({Make(1, 0), Make(2, 0), Make(3, 0)});
    try {
        (void)animation->PlayWithArgs(simulator, Args(shot), 1.0f, {});
        FAIL() << "four shots played three tracks";
    } catch (const Game::Logger::AssertException& e) {
        // The mismatch is thrown by the call itself, before a task exists, so nothing has fired or
        // been scheduled for the caller to undo by then. The message gives shots first, then
        // tracks, then the animation's name.
        EXPECT_NE(std::string(e.what()).find("Incorrect number of projectiles 4 <> 3 in twice"), std::string::npos);
    }
}

TEST_F(AnimationsTest, AStoppedAnimationFiresNoMoreShots)
{
    // Two shots over 0.4 s fall at 101 and 500 ms, so the stop at 300 comes between them.
    auto animation = Complex(Animation("a", 1.0, {Shoot(0.1, 0.4, 2, Muzzle(true, true, 0))}));
    std::vector<bool> ends;
    animation->OnStop().Add([&](IAnimationPlayer&, bool completed) { ends.push_back(completed); });
    auto play =
        Note(animation->PlayWithArgs(simulator, Args(Projectiles::MultiTrackShot({Make(1, 0), Make(2, 0)})), 1.0f, {}),
             journal, simulator);
    simulator.ScheduleAction(std::int64_t{300}, [&] { animation->Stop(); });
    simulator.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"101 start 1", "101 hit 1", "300 stopped"}));
    EXPECT_EQ(ends, (std::vector<bool>{false}));
    // The stop takes the second shot and the end off the clock as well. If they stayed, they would
    // still fire for a play that is already over.
    EXPECT_EQ(simulator.WaitingCount(), 0);
}

// A player its owner holds for good (an animation set's) takes no hold on itself while it plays; going while it
// plays, it ends the play as a stop does and leaves the clock, shots included. One that nobody holds for good
// keeps itself while it plays.
TEST_F(AnimationsTest, AnAnimationItsOwnerHoldsTakesNoHoldOnItselfAndEndsItsPlayWhenItGoes)
{
    struct Case {
        const char* name;
        bool complex;
        bool held;
    };
    for (const Case c : {Case{"simple, held", false, true}, Case{"complex, held", true, true},
                         Case{"simple, not held", false, false}, Case{"complex, not held", true, false}}) {
        SCOPED_TRACE(c.name);
        journal.clear();
        Simulator sim(false);
        std::shared_ptr<IAnimationPlayer> player;
        if (c.complex) {
            auto complex = Complex(Animation("a", 1.0, {Shoot(0.1, 0.4, 2, Muzzle(true, true, 0))}));
            if (c.held) complex->SetHeldByOwner();
            // The inner handle goes out of scope with its block, which leaves player as the last
            // outside handle. The reset below depends on that.
            player = complex;
        } else {
            auto simple = std::make_shared<SimpleAnimation>("un_test", AnimationsInfo::SimpleAnimation{"a", 1.0f});
            if (c.held) simple->SetHeldByOwner();
            player = simple;
        }
        auto play = Note(player->Play(sim, 1.0f, {}), journal, sim);
        // Two shots and the end wait for the complex animation, just the end for the simple one.
        EXPECT_EQ(sim.WaitingCount(), c.complex ? 3 : 1);
        const std::weak_ptr<IAnimationPlayer> watch = player;
        player.reset();
        if (c.held || c.complex) {
            // A complex animation is not an event itself: it always goes with its last handle.
            EXPECT_TRUE(watch.expired());
            // The clock has not moved yet, hence time 0: dropping the handle ended the play at
            // once and resumed the waiting coroutine with false.
            EXPECT_EQ(journal, (std::vector<std::string>{"0 stopped"}));
            EXPECT_EQ(sim.WaitingCount(), 0);
        } else {
            // A simple animation nobody holds is its own event: it lives on to its end.
            EXPECT_FALSE(watch.expired());
            sim.Run();
            EXPECT_EQ(journal, (std::vector<std::string>{"1001 end"}));
        }
        sim.Run();
        EXPECT_TRUE(watch.expired());
    }
}

// The view's animation set hears of the end by a plain call: before the handlers, and no more once it let go.
TEST_F(AnimationsTest, TheListenerHearsTheEndBeforeTheHandlersWhileItIsSet)
{
    struct Listener final : IAnimationStopListener {
        std::vector<std::string>* heard = nullptr;
        void OnAnimationStop(IAnimationPlayer&, bool completed) override
        {
            heard->push_back(completed ? "listener completed" : "listener stopped");
        }
    };
    auto animation = Complex(Animation("a", 1.0, {}));
    std::vector<std::string> heard;
    Listener listener;
    listener.heard = &heard;
    animation->OnStop().Add([&](IAnimationPlayer&, bool completed) {
        heard.push_back(completed ? "handler completed" : "handler stopped");
    });
    // Set after the handler was added and still heard first, so the order does not come from the
    // order of registration.
    animation->OnStop().SetListener(&listener);
    auto first = animation->Play(simulator, 1.0f, {});
    simulator.Run();
    // The listener is held by plain pointer, so whoever sets it has to take it back before it goes
    // away. The second play then reaches the handler alone.
    animation->OnStop().SetListener(nullptr);
    auto second = animation->Play(simulator, 1.0f, {});
    animation->Stop();
    EXPECT_EQ(heard, (std::vector<std::string>{"listener completed", "handler completed", "handler stopped"}));
}

TEST_F(AnimationsTest, FollowUpsFlyOnFromThePointOfImpact)
{
    // A visible bomb plays its death animation where it lands; its shot fires the follow-up arrow from there.
    auto bomb = Make(1, 10);
    bomb->next = Projectiles::OneShot(Make(2, 20));
    // The flight of 1001 ms begins at 101 and outlasts the animation, which ends at 1001: a
    // projectile in the air does not need the animation that fired it.
    auto animation = Complex(Animation("throw", 1.0, {Shoot(0.1, 0, 1, Muzzle(false, false, 10.0f, "bomb"))}));
    auto play =
        Note(animation->PlayWithArgs(simulator, Args(Projectiles::OneShot(bomb)), 1.0f, {}), journal, simulator);
    simulator.Run();
    // Bomb: 10 units at 10 -> 1001 ms after 101. Death shot 101 ms later, arrow 10 units at 10 -> 1001 ms.
    EXPECT_EQ(journal, (std::vector<std::string>{"101 start 1 flying", "1001 end", "1102 hit 1", "1203 start 2 flying",
                                                 "2204 hit 2"}));
    EXPECT_EQ(simulator.ProjectilesCount(), 0u);
}

TEST_F(AnimationsTest, ADeathAnimationGoesByItsProjectilesNameKeptWithTheRecords)
{
    const auto record = [](const char* name) {
        return std::make_shared<const AnimationsInfo::ComplexAnimation>(
            AnimationsInfo::ReadComplexAnimation(Animation(name, 0.5, {})));
    };
    const auto bomb = container.GetProjectile("bomb")->DeathAnimation;
    const auto added = record("spark_death");
    // Added by hand and not read from the file, to show that both ways into the container give a
    // record a kept name.
    container.AddProjectiles(
        {{"spark", std::make_shared<const AnimationsInfo::Projectile>(AnimationsInfo::Projectile{nullptr, added})}});
    // This record is not given to the container, so it has no name stored there; the text is built
    // alike, but by each player for itself.
    const auto stray = record("stray_death");
    struct Case {
        std::shared_ptr<const AnimationsInfo::ComplexAnimation> death;
        const char* name;
        bool kept;
    };
    for (const Case& c : {Case{bomb, "projectile:bomb_death", true}, Case{added, "projectile:spark_death", true},
                          Case{stray, "projectile:stray_death", false}}) {
        const DeathAnimationPlayer first(c.death, container);
        const DeathAnimationPlayer second(c.death, container);
        EXPECT_EQ(first.Name(), c.name);
        EXPECT_EQ(second.Name(), c.name);
        // Kept with the records, the players of one record share one name; any other record's player has its own.
        EXPECT_EQ(&first.Name() == &second.Name(), c.kept) << c.name;
    }
}

TEST_F(AnimationsTest, AnInvisibleProjectileFiresItsFollowUpsFromItsTarget)
{
    auto hammer = Make(1, 5);
    hammer->next = Projectiles::OneShot(Make(2, 8));
    // Invisible but with a velocity: it still takes its travel time before the hit, only without a
    // trajectory.
    auto animation = Complex(Animation("hammer", 1.0, {Shoot(0.1, 0, 1, Muzzle(true, false, 5.0f))}));
    auto play =
        Note(animation->PlayWithArgs(simulator, Args(Projectiles::OneShot(hammer)), 1.0f, {}), journal, simulator);
    simulator.Run();
    // 5 units at 5 -> 1001 ms; the follow-up starts there and flies 3 units: 0.6f s is a little more than
    // 600 ms, so 601 + 1.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"101 start 1", "1001 end", "1102 hit 1", "1102 start 2", "1704 hit 2"}));
}

// An invisible projectile at top speed lands as it is fired: its target is resolved only when it has a follow-up
// list, before it lands, and the follow-ups its hit puts there fly on from that point.
TEST_F(AnimationsTest, AnInvisibleProjectileAtTopSpeedResolvesItsTargetOnlyForItsFollowUps)
{
    auto plain = Make(1, 3);
    auto chain = Make(2, 5);
    // The list exists but is empty when the shot is fired. It is filled during the hit, so a look
    // at its contents beforehand would miss the follow-up.
    chain->next = std::make_shared<Projectiles>();
    // Captures chain by reference, so the probe does not own itself through its own callback;
    // chain stays in scope until the run is over.
    chain->onHit = [&] { chain->next->AddNextTrackProjectiles({Make(3, 9)}); };
    auto empty = Make(4, 7);
    empty->next = std::make_shared<Projectiles>();
    auto animation = Complex(Animation("punch", 1.0, {Shoot(0.1, 0, 1, Muzzle(true, true, 0))}));
    auto play =
        Note(animation->PlayWithArgs(simulator, NotedArgs(Projectiles::MultiShot({plain, chain, empty})), 1.0f, {}),
             journal, simulator);
    simulator.Run();
    // The follow-up lands at once as well, and without a list of its own nothing resolves its target.
    EXPECT_EQ(journal, (std::vector<std::string>{"101 start 1", "101 hit 1", "resolve 2", "101 start 2", "101 hit 2",
                                                 "101 start 3", "101 hit 3", "resolve 4", "101 start 4", "101 hit 4",
                                                 "1001 end"}));
}

TEST_F(AnimationsTest, FlightsInProgressAreCancelledWithTheBattle)
{
    // Ten units at 1 a second take about ten seconds, so the arrow is still far from landing when
    // the animation has ended at 201 ms and the flights are stopped at 500.
    auto animation = Complex(Animation("a", 0.2, {Shoot(0.1, 0, 1, Muzzle(false, false, 1.0f, "arrow"))}));
    auto play =
        Note(animation->PlayWithArgs(simulator, Args(Projectiles::OneShot(Make(1, 10))), 1.0f, {}), journal, simulator);
    simulator.ScheduleAction(std::int64_t{500}, [&] {
        EXPECT_EQ(simulator.ProjectilesCount(), 1u);
        simulator.StopAllProjectiles();
    });
    simulator.Run();
    // There is no hit line: a cancelled flight does not count as a landing, and the run ends
    // without waiting for it.
    EXPECT_EQ(journal, (std::vector<std::string>{"101 start 1 flying", "201 end"}));
}

// The simulator keeps a shot's flight for the next one: a flight lets go of its argument once it is cancelled or lands,
// and one cancelled serves the next shot as a new one would.
TEST_F(AnimationsTest, AFlightLetsGoOfItsArgumentWhenCancelledOrLandedAndTheNextFliesAsANewOne)
{
    // The arrow flies 10 units at 10 a second: it lands 1001 ms after its shot at 101 ms.
    auto animation = Complex(Animation("a", 0.2, {Shoot(0.1, 0, 1, Muzzle(false, false, 10.0f, "arrow"))}));
    const AnimationArgs cancelled = Args(Projectiles::OneShot(Make(1, 10)));
    auto play = Note(animation->PlayWithArgs(simulator, cancelled, 1.0f, {}), journal, simulator);
    simulator.ScheduleAction(std::int64_t{500}, [&] { simulator.StopAllProjectiles(); });
    simulator.Run();
    // The test's own handle is the one left. A flight kept for reuse that still held the argument
    // would keep its projectiles alive until the next shot.
    EXPECT_EQ(cancelled.Projectiles.use_count(), 1);

    // The clock stands at 500 after the first run, so this shot goes off at 601, the animation
    // ends at 701 and the arrow lands at 601 + 1001 = 1602. Any time left over from the cancelled
    // flight would show in that last figure.
    const AnimationArgs landed = Args(Projectiles::OneShot(Make(2, 10)));
    auto again = Note(animation->PlayWithArgs(simulator, landed, 1.0f, {}), journal, simulator);
    simulator.Run();
    EXPECT_EQ(landed.Projectiles.use_count(), 1);
    EXPECT_EQ(simulator.ProjectilesCount(), 0u);
    EXPECT_EQ(journal, (std::vector<std::string>{"101 start 1 flying", "201 end", "601 start 2 flying", "701 end",
                                                 "1602 hit 2"}));
}

TEST_F(AnimationsTest, AFlightDroppedByAResetLetsGoOfItsArgument)
{
    auto animation = Complex(Animation("a", 0.2, {Shoot(0.1, 0, 1, Muzzle(false, false, 10.0f, "arrow"))}));
    const AnimationArgs args = Args(Projectiles::OneShot(Make(1, 10)));
    auto play = Note(animation->PlayWithArgs(simulator, args, 1.0f, {}), journal, simulator);
    // Stop halts the run but leaves the flight in place, unlike StopAllProjectiles; the count of 1
    // below confirms it, so Reset has something to drop.
    simulator.ScheduleAction(std::int64_t{500}, [&] { simulator.Stop(); });
    simulator.Run();
    ASSERT_EQ(simulator.ProjectilesCount(), 1u);
    simulator.Reset();
    EXPECT_EQ(args.Projectiles.use_count(), 1);
    EXPECT_EQ(simulator.ProjectilesCount(), 0u);
    EXPECT_EQ(journal, (std::vector<std::string>{"101 start 1 flying", "201 end"}));
}

TEST_F(AnimationsTest, ASimpleAnimationCannotShoot)
{
    auto animation = std::make_shared<SimpleAnimation>("un_test", AnimationsInfo::SimpleAnimation{"a", 1.0f});
    // Thrown by the call itself and not through the returned task, so the caller sees it without
    // awaiting.
    EXPECT_THROW((void)animation->PlayWithArgs(simulator, {}, 1.0f, {}), Game::NotImplementedException);
}

// ---- the timing records and their container ----

TEST_F(AnimationsTest, TimingRecordsReadBackAsTheyWereWritten)
{
    AnimationsInfo::Character character;
    character.Name = "un_test";
    character.MoveSpeed = 2.5f;
    character.EffectPoint = {0.0f, 1.1f, 0.0f};
    character.SimpleAnimations = {{"idle", 1.2f, true}, {"death", 0.9f, false}};
    auto complex = std::make_shared<AnimationsInfo::ComplexAnimation>();
    complex->Name = "atk_r1";
    complex->Duration = 1.25;
    AnimationsInfo::Track track{std::string(AnimationsInfo::ShootTrackType), "shots", 0.1, 0.5, 0.4, {}};
    AnimationsInfo::Muzzle muzzle{false, "arrow", false, 12.5f, {0.1f, 1.0f, 0.5f}};
    track.Clips.push_back(std::make_shared<AnimationsInfo::ShootClip>(0.5, 0.5, 0.0, muzzle, 1));
    track.Clips.push_back(
        std::make_shared<AnimationsInfo::CallActionClip>(1.0, 1.0, 0.0, AnimationsInfo::CallActionClipTag::AnimFinish));
    track.Clips.push_back(std::make_shared<AnimationsInfo::Clip>(0.0, 1.0, 1.0));
    // The track is copied into the record here, so its clips have to be filled in before this
    // line.
    complex->Tracks.push_back(track);
    character.ComplexAnimations.push_back(complex);

    const Json written = AnimationsInfo::Write(character);
    const Json& clips = written["ComplexAnimations"][0]["Tracks"][0]["Clips"];
    // The JSON type keeps members in the order they were written, so the type name can be relied
    // on to come first. The plain clip, index 2, has none.
    EXPECT_EQ(clips[0].begin().key(), "$type");
    EXPECT_EQ(clips[1]["tag"], "AnimFinish");
    EXPECT_FALSE(clips[2].contains("$type"));
    EXPECT_EQ(written["MoveSpeed"].dump(), "2.5");
    // 1.1 has no exact float; widened to double it would print as 1.10000002 and more digits. The
    // writer has to give the short form that reads back as the same float.
    EXPECT_EQ(written["EffectPoint"]["y"].dump(), "1.1");

    const auto read = AnimationsInfo::ReadCharacter(written.dump());
    // Compares the records by writing the one read back and matching the JSON, which covers each
    // member that is written without naming them here.
    EXPECT_EQ(AnimationsInfo::Write(read), written);
    // Clips are held through their base type, so the cast succeeds only if reading built a real
    // shoot clip from the type name.
    const auto* shot =
        dynamic_cast<const AnimationsInfo::ShootClip*>(read.ComplexAnimations[0]->Tracks[0].Clips[0].get());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Muzzle.ProjectileTemplateName, std::optional<std::string>("arrow"));
    EXPECT_FLOAT_EQ(shot->Muzzle.Velocity, 12.5f);

    muzzle.ProjectileTemplateName.reset();
    AnimationsInfo::ComplexAnimation plain{"a", 1.0, {}, false};
    AnimationsInfo::Track tr{std::string(AnimationsInfo::ShootTrackType), "s", 0, 0, 0, {}};
    tr.Clips.push_back(std::make_shared<AnimationsInfo::ShootClip>(0, 0, 0, muzzle, 1));
    plain.Tracks.push_back(tr);
    // An absent name is left out of the output and not written as null.
    EXPECT_FALSE(AnimationsInfo::Write(plain)["Tracks"][0]["Clips"][0]["Muzzle"].contains("ProjectileTemplateName"));
}

TEST_F(AnimationsTest, ATimingRecordWithoutARequiredMemberFailsNamingIt)
{
    struct Case {
        const char* text;
        const char* param;
    };
    // Each text has what is checked before the missing member, so one member is at fault at a
    // time. The error names it in lower camel case, name for Name, and the nested cases show that
    // the check reaches down to a clip's muzzle.
    for (
        const Case c :
        {Case{R"({"SimpleAnimations":[],"ComplexAnimations":[]})", "name"},
         Case{R"({"Name":"a","ComplexAnimations":[]})", "simpleAnimations"},
         Case{R"({"Name":"a","SimpleAnimations":[],"ComplexAnimations":[{"Name":"x"}]})", "tracks"},
         Case{
             R"({"Name":"a","SimpleAnimations":[],"ComplexAnimations":[{"Name":"x","Tracks":[{"Name":"t","Clips":[]}]}]})",
             "type"},
         Case{
             R"({"Name":"a","SimpleAnimations":[],"ComplexAnimations":[{"Name":"x","Tracks":[{"Type":"t","Name":"t"}]}]})",
             "clips"},
         Case{
             R"({"Name":"a","SimpleAnimations":[],"ComplexAnimations":[{"Name":"x","Tracks":[{"Type":"t","Name":"t","Clips":[{"$type":"FastSimulation.AnimationsInfo.ShootClip"}]}]}]})",
             "muzzle"}}) {
        try {
            AnimationsInfo::ReadCharacter(c.text);
            // Reports and goes on, so one accepted text does not hide the results of the cases
            // after it.
            ADD_FAILURE() << c.text;
        } catch (const Game::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), c.param);
        }
    }
    // An unknown type name is refused; it does not fall back to a plain clip as a missing one
    // does.
    EXPECT_THROW(
        AnimationsInfo::ReadCharacter(
            R"({"Name":"a","SimpleAnimations":[],"ComplexAnimations":[{"Name":"x","Tracks":[{"Type":"t","Name":"t","Clips":[{"$type":"System.IO.File"}]}]}]})"),
        Game::ArgumentException);
    // An object where a list belongs and a text that breaks off both come out as
    // ArgumentException, so callers do not have to catch the JSON parser's own exceptions.
    EXPECT_THROW(AnimationsInfo::ReadCharacter(R"({"Name":"a","SimpleAnimations":{}})"), Game::ArgumentException);
    EXPECT_THROW(AnimationsInfo::ReadCharacter(R"({"Name":"a",)"), Game::ArgumentException);
}

TEST_F(AnimationsTest, TheContainerReadsEachFileOnceAndLoadsWhatAKindsBattlesAdd)
{
    const std::string character = R"({"Name":"k","SimpleAnimations":[],"ComplexAnimations":[]})";
    for (const char* kind : {"un_wolf", "sm_robo", "un_pyromancer", "sm_handy_lizard"})
        files[std::string("AnimationsInfo/") + kind] = character;
    container.LoadFighters({"un_wolf"});
    // sm_robo was not asked for: loading un_wolf brought it along. The second load names it and
    // still does not read its file again, as the count of 1 below shows.
    EXPECT_TRUE(container.HasFighter("sm_robo"));
    container.LoadFighters({"sm_robo", "un_pyromancer"});
    EXPECT_TRUE(container.HasFighter("sm_handy_lizard"));
    const auto first = container.LoadFighter("un_wolf");
    EXPECT_EQ(container.LoadFighter("un_wolf"), first);
    EXPECT_EQ(reads["AnimationsInfo/un_wolf"], 1);
    EXPECT_EQ(reads["AnimationsInfo/sm_robo"], 1);

    EXPECT_EQ(container.GetProjectile("rock")->BirthAnimation->Duration, 0.25);
    // The whole projectiles file is read on the first request and serves every later one, so it is
    // a single read however many names are looked up.
    EXPECT_EQ(reads["AnimationsInfo/projectiles"], 1);
    try {
        container.GetProjectile("ghost");
        FAIL();
    } catch (const Game::KeyNotFoundException& e) {
        // A name missing from a file that was read is a KeyNotFoundException; a missing file, as
        // for the fighter below, is a failed assertion that gives the path.
        EXPECT_STREQ(e.what(), "projectile ghost not found");
    }
    try {
        container.LoadFighter("un_nobody");
        FAIL();
    } catch (const Game::Logger::AssertException& e) {
        EXPECT_NE(std::string(e.what()).find("Can't find file AnimationsInfo/un_nobody"), std::string::npos);
    }
    // The file appears only now and is still found, because the container reads effects on first
    // request and not when it is made.
    files["AnimationsInfo/effects"] = Json{{"glow", Animation("glow", 0.5, {})}}.dump();
    EXPECT_EQ(container.LoadEffect("glow")->Name, "glow");
    EXPECT_THROW(container.LoadEffect("spark"), Game::KeyNotFoundException);
}

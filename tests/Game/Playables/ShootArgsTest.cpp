/*
 * Checks how the arguments of a shot hand out projectile sets, and how a projectile taken from
 * them finds its start, target and death positions. A test builds a description of numbered sets,
 * wraps it in battle arguments with resolver callbacks, and lets clips reserve runs of sets before
 * shots draw from them. Projectiles then call back through those arguments to the engine
 * projectile, which writes to the fixture's journal. Reserving comes before taking, since the
 * reservations decide which set a clip starts from.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Game/Playables/Args/ShootArgs.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

using ::testing::ElementsAre;
using namespace Game::Playables;
namespace BL = Game::BattleLogic;

namespace {

// An engine projectile that writes what the shot does to it into a shared journal; it lands on a point.
class JournalProjectile final : public BL::IProjectile {
public:
    // The journal is held by reference and has to outlive the projectile; `next` stays null unless
    // a test wants follow-ups.
    JournalProjectile(std::int64_t id, Engine::Vector3 target, std::vector<std::string>& journal,
                      std::shared_ptr<BL::IProjectiles> next = nullptr)
        : id(id), target(target), journal(journal), next(std::move(next))
    {
    }
    std::int64_t Id() const override { return id; }
    void Start(const BL::ShootEventArgs& eventArgs) override
    {
        // Period info is optional, so a start without it leaves the bare "start <id>" with no
        // trailing space.
        journal.push_back("start " + std::to_string(id) +
                          (eventArgs.PeriodInfoAtStart ? " " + eventArgs.PeriodInfoAtStart->ToString() : ""));
    }
    void OnHit() override { journal.push_back("hit " + std::to_string(id)); }
    // This description is where the follow-ups come from that starting a battle projectile
    // returns.
    std::shared_ptr<BL::IProjectiles> NextProjectiles() const override { return next; }
    BL::ProjectileTarget PTarget() const override { return target; }

private:
    std::int64_t id;
    Engine::Vector3 target;
    std::vector<std::string>& journal;
    std::shared_ptr<BL::IProjectiles> next;
};

using PointArgs = BattleArgs<Engine::Vector3>;

// Works for targets that hold a point; `std::get` throws on a target holding anything else.
Engine::Vector3 TargetOf(const Engine::Vector3&, const BL::IProjectile& projectile)
{
    return std::get<Engine::Vector3>(projectile.PTarget());
}

// Owns the journal that the projectiles from `Description` write to, so those of one test share a
// single ordered record.
class ShootArgsTest : public TestSupport::RuntimeTest {
protected:
    // `sets` sets of one projectile each, numbered from 1 by set.
    std::shared_ptr<BL::Projectiles> Description(int sets, std::shared_ptr<BL::IProjectiles> next = nullptr)
    {
        auto description = std::make_shared<BL::Projectiles>();
        // Set index i holds id i + 1 aimed at (i, 0, 0), so index 0 is projectile 1 at the origin.
        // The same `next` is shared by all the sets.
        for (int i = 0; i < sets; ++i)
            description->AddNextTrackProjectiles(BL::ProjectileTrack{std::make_shared<JournalProjectile>(
                i + 1, Engine::Vector3(static_cast<float>(i), 0, 0), journal, next)});
        return description;
    }
    // An absent set and an empty one both give an empty list, which lets a table write {} for a
    // shot that releases nothing.
    static std::vector<std::int64_t> Ids(const std::optional<BattleProjectileSet>& set)
    {
        std::vector<std::int64_t> ids;
        if (set)
            for (const auto& projectile : *set) ids.push_back(projectile->Id());
        return ids;
    }
    std::vector<std::string> journal;
};

TEST_F(ShootArgsTest, NumberedArgumentsCountOnAndStubArgumentsTakeNoNumber)
{
    ShootArgs first(std::make_shared<PointArgs>(Engine::Vector3(), nullptr, TargetOf));
    // Compared with the running count and not with a fixed number, because arguments made by
    // earlier tests in the same process have counted too.
    EXPECT_EQ(first.Id, ShootArgs::CreatedCount());
    ShootArgs stub;
    EXPECT_EQ(stub.Id, 0);
    EXPECT_TRUE(stub.IsStub());
    ShootArgs second(std::make_shared<PointArgs>(Engine::Vector3(), nullptr, TargetOf));
    // The stub was made between the two numbered ones, so a difference of exactly one shows that
    // it used up no number.
    EXPECT_EQ(second.Id, first.Id + 1);
    EXPECT_FALSE(second.IsStub());
    EXPECT_EQ(stub.ToString(), "[ShootArgs: Id=0, BattleArgs=");
    EXPECT_EQ(second.ToString(),
              "[ShootArgs: Id=" + std::to_string(second.Id) + ", BattleArgs=[BattleArgs: From=(0.00, 0.00, 0.00)");
}

// Clips reserve in the order their behaviours are made; each shot then takes the clip's next set.
TEST_F(ShootArgsTest, ClipsReserveDisjointRunsAndShotsPastTheLastSetReleaseNothing)
{
    // `shotsPerClip` is what the clips ask for in order, `shotsOfClips` what their shots should
    // get, and `errors` how many requests are reported for a count below one.
    struct Case {
        std::vector<int> shotsPerClip;
        int sets;
        std::vector<std::vector<std::vector<std::int64_t>>> shotsOfClips; // projectile ids per shot per clip
        int errors;
    };
    // In the first case the clips reserve indices 0-2 and 3-4 of four sets: the first gets ids 1,
    // 2, 3, the second gets 4 and then nothing, as index 4 is past the end. Running short is not
    // counted as an error. In the last case -2 is taken as one set, so the second clip begins at
    // index 1 with id 2.
    const std::vector<Case> cases = {
        {{3, 2}, 4, {{{1}, {2}, {3}}, {{4}, {}}}, 0},
        {{2, 3}, 5, {{{1}, {2}}, {{3}, {4}, {5}}}, 0},
        {{1}, 0, {{{}}}, 0},
        // A count below one still takes a set of its own, so the next clip never shares it.
        {{0, 1}, 3, {{{1}}, {{2}}}, 1},
        {{-2, 2}, 3, {{{1}}, {{2}, {3}}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.shotsPerClip));
        TestSupport::LogCapture log;
        // New arguments for each case, so reserving begins again at the first set.
        ShootArgs args(std::make_shared<PointArgs>(Engine::Vector3(), Description(c.sets), TargetOf));
        std::vector<ShootClipArgs> clips;
        // All clips reserve before a shot is taken; drawing in between would not show that the
        // runs are fixed by the reservation.
        for (int shots : c.shotsPerClip) clips.push_back(args.GetShootClipArgs(shots));
        for (std::size_t k = 0; k < clips.size(); ++k) {
            std::vector<std::vector<std::int64_t>> shots;
            // The number of shots comes from the expected table, so a clip that asked for 0 or -2
            // still draws once and shows the set it was given.
            for (std::size_t s = 0; s < c.shotsOfClips[k].size(); ++s) shots.push_back(Ids(clips[k].GetProjectiles()));
            EXPECT_EQ(shots, c.shotsOfClips[k]) << "clip " << k;
        }
        EXPECT_EQ(log.Count(Engine::LogType::Error, "reserves one set"), c.errors);
    }
}

TEST_F(ShootArgsTest, PeekingKeepsTheSetAndTakingMovesOn)
{
    ShootArgs args(std::make_shared<PointArgs>(Engine::Vector3(), Description(3), TargetOf));
    // Starts at index 1, and thus at id 2, without reserving: the used count stays at 0.
    ShootClipArgs fromOne = args.CreateShootClipArgs(1);
    EXPECT_EQ(args.UsedCount(), 0);
    // `Projectiles` can be asked repeatedly for the same set, while `GetProjectiles` returns the
    // current one and steps on: 2, then 3, then nothing, as index 3 is past three sets.
    EXPECT_EQ(Ids(fromOne.Projectiles()), std::vector<std::int64_t>{2});
    EXPECT_EQ(Ids(fromOne.Projectiles()), std::vector<std::int64_t>{2});
    EXPECT_EQ(Ids(fromOne.GetProjectiles()), std::vector<std::int64_t>{2});
    EXPECT_EQ(Ids(fromOne.GetProjectiles()), std::vector<std::int64_t>{3});
    EXPECT_FALSE(fromOne.GetProjectiles().has_value());

    // The clip's arguments are used after the temporary they came from is gone, and still answer
    // as a stub.
    ShootClipArgs stub = ShootArgs().GetShootClipArgs(2);
    EXPECT_TRUE(stub.IsStub());
    EXPECT_FALSE(stub.GetProjectiles().has_value());
    EXPECT_FALSE(PointArgs(Engine::Vector3(), nullptr, TargetOf).GetProjectiles(0).has_value());
}

TEST_F(ShootArgsTest, TheStartResolverPlacesOnlyTheFirstShotsAndFollowUpsLeaveTheirMuzzles)
{
    // The follow-up is numbered 1 as well, so the journal's ids cannot tell it from the first
    // projectile; the count of entries below does.
    auto follow = Description(1);
    // The fourth argument resolves the death position and the fifth the start. The start resolver
    // lifts (9, 9, 9) to (9, 10, 9), far from the muzzle at (5, 0, 0), so the two possible origins
    // cannot be confused.
    auto args = std::make_shared<PointArgs>(
        Engine::Vector3(9, 9, 9), Description(1, follow), TargetOf,
        [](const Engine::Vector3&, const BL::IProjectile&) { return Engine::Vector3(0, -1, 0); },
        [](const Engine::Vector3& from) { return from + Engine::Vector3(0, 1, 0); });
    auto muzzle = Engine::GameObject::Create("Muzzle");
    muzzle->GetTransform().SetPosition(Engine::Vector3(5, 0, 0));

    auto projectile = (*args->GetProjectiles(0))[0];
    EXPECT_EQ(projectile->StartPosition(muzzle->GetTransform()), Engine::Vector3(9, 10, 9));
    EXPECT_EQ(projectile->TargetPosition(), Engine::Vector3(0, 0, 0));
    EXPECT_EQ(projectile->DeathPosition(), Engine::Vector3(0, -1, 0));

    // Starting writes the first journal entry and returns the follow-ups as arguments of their
    // own. These ignore the start resolver but keep the death resolver.
    auto followUps = projectile->Start(BL::ShootEventArgs{BL::ShootPeriodInfo{1, 2}, std::nullopt});
    auto next = (*followUps->GetProjectiles(0))[0];
    EXPECT_EQ(next->StartPosition(muzzle->GetTransform()), Engine::Vector3(5, 0, 0));
    EXPECT_EQ(next->DeathPosition(), Engine::Vector3(0, -1, 0));
    EXPECT_FALSE(followUps->GetProjectiles(1).has_value());
    projectile->OnMoveFinished();
    // Two entries, the start and the hit: the follow-up was fetched but not started.
    EXPECT_EQ(journal.size(), 2u);
    // A prefix match that ends in a space proves that period info was passed on without fixing how
    // it is written.
    EXPECT_EQ(journal[0].rfind("start 1 ", 0), 0u);
    EXPECT_EQ(journal[1], "hit 1");
}

TEST_F(ShootArgsTest, WithoutADeathResolverProjectilesEndWhereTheyLand)
{
    // No description is needed, since the projectile is handed straight to the resolver; the death
    // position falls back to what `TargetOf` returns.
    PointArgs args(Engine::Vector3(), nullptr, TargetOf);
    JournalProjectile projectile(1, Engine::Vector3(3, 4, 5), journal);
    EXPECT_EQ(args.ResolveDeathPosition(projectile), Engine::Vector3(3, 4, 5));
    EXPECT_FALSE(args.HasStartResolver());
}

// A projectile in flight calls back into its arguments after the caller has let go of them.
TEST_F(ShootArgsTest, AProjectileKeepsItsArgumentsAlive)
{
    // Declared outside the block so that it outlives `args`, the test's own handle on the
    // arguments.
    std::shared_ptr<IBattleProjectile> projectile;
    {
        auto args = std::make_shared<ShootArgs>(
            std::make_shared<PointArgs>(Engine::Vector3(), Description(1), TargetOf, nullptr,
                                        [](const Engine::Vector3&) { return Engine::Vector3(1, 1, 1); }));
        projectile = (*args->GetShootClipArgs(1).GetProjectiles())[0];
    }
    auto muzzle = Engine::GameObject::Create("Muzzle");
    // The answer comes from the start resolver stored in the arguments, so it can be right only
    // while they are still alive.
    EXPECT_EQ(projectile->StartPosition(muzzle->GetTransform()), Engine::Vector3(1, 1, 1));
    projectile->OnMoveFinished();
    EXPECT_THAT(journal, ElementsAre("hit 1"));
}

} // namespace

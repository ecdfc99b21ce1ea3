#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/Message.h"
#include "Game/Battle/BattleLogic/BattleStats.h"
#include "Game/Battle/BattleLogic/Projectiles.h"
#include "Game/Utils/Exceptions.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using TestSupport::BattleFixtures;
using TestSupport::PreparedBattle;

namespace {

class ProjectilesTest : public ::testing::Test {
protected:
    std::unique_ptr<PreparedBattle> Prepare()
    {
        return std::make_unique<PreparedBattle>(fixtures.Config(
            {fixtures.Fighter("melee", 1, {3, 2})},
            {fixtures.Fighter("enemy_melee", 2, {3, 3}), fixtures.Fighter("enemy_range", 3, {1, 5})}, 5));
    }
    BattleFixtures fixtures;
    TestSupport::LogCapture logs;
};

// The makers of a shot's list: one projectile, a track per projectile, or one track of them all.
enum class Shape { One, Tracks, Together };

std::shared_ptr<Projectiles> ListOf(Shape shape, ProjectileTrack projectiles)
{
    switch (shape) {
    case Shape::One:
        return Projectiles::OneShot(std::move(projectiles.front()));
    case Shape::Tracks:
        return Projectiles::MultiTrackShot(std::move(projectiles));
    case Shape::Together:
        break;
    }
    return Projectiles::MultiShot(std::move(projectiles));
}

} // namespace

TEST_F(ProjectilesTest, ShotsAreTracksOfProjectilesWithBattleWideIds)
{
    auto b = Prepare();
    Battle& battle = *b->Battle;
    auto first = battle.CreateFighterProjectile(b->Fighter(2), true, nullptr, {}, nullptr, nullptr);
    auto hex = battle.CreateHexProjectile({1, 1}, [](HexProjectile&) {});
    auto self = battle.CreateSelfProjectile([] {});
    auto aiming = battle.CreateTargetingToFighterProjectile(b->Fighter(3));
    EXPECT_EQ(first->Id(), 0);
    EXPECT_EQ(hex->Id(), 1);
    EXPECT_EQ(self->Id(), 2);
    EXPECT_EQ(aiming->Id(), 3);

    const ProjectileTrack three{first, hex, self};
    const auto tracks = Projectiles::MultiTrackShot(three);
    EXPECT_EQ(tracks->Count(), 3);
    EXPECT_EQ((*tracks)[2].size(), 1u);
    const auto together = Projectiles::MultiShot(three);
    EXPECT_EQ(together->Count(), 1);
    EXPECT_EQ((*together)[0].size(), 3u);
    EXPECT_EQ(together->Get(1), nullptr);
    EXPECT_THROW((*together)[1], Game::ArgumentOutOfRangeException);
    together->AddNextTrackProjectiles({});
    EXPECT_EQ(together->Count(), 2);
}

TEST_F(ProjectilesTest, EachKindSaysWhomItIsAimedAtAndWhetherItLandsOnItsShooter)
{
    auto b = Prepare();
    Battle& battle = *b->Battle;
    auto fighter = battle.CreateFighterProjectile(b->Fighter(2), true, nullptr, {}, nullptr, nullptr);
    auto aiming = battle.CreateTargetingToFighterProjectile(b->Fighter(3));
    auto hex = battle.CreateHexProjectile({1, 1}, [](HexProjectile&) {});
    auto self = battle.CreateSelfProjectile([] {});
    const TargetProjectileStub<CFighter*> nobody(9, nullptr);
    const TargetProjectileStub<Game::Position> place(10, Game::Position{2, 2});

    EXPECT_EQ(fighter->AimedFighter(), std::optional<CFighter*>(&b->Fighter(2)));
    EXPECT_EQ(aiming->AimedFighter(), std::optional<CFighter*>(&b->Fighter(3)));
    EXPECT_EQ(nobody.AimedFighter(), std::optional<CFighter*>(nullptr));
    EXPECT_EQ(hex->AimedFighter(), std::nullopt);
    EXPECT_EQ(place.AimedFighter(), std::nullopt);
    EXPECT_EQ(self->AimedFighter(), std::nullopt);
    EXPECT_TRUE(self->LandsOnShooter());
    for (const IProjectile* other :
         std::initializer_list<const IProjectile*>{fighter.get(), aiming.get(), hex.get(), &nobody, &place})
        EXPECT_FALSE(other->LandsOnShooter());
}

namespace {

// A projectile known only by its interface: its follow-up test is the default one, through its list.
class ListedOnly final : public IProjectile {
public:
    explicit ListedOnly(std::shared_ptr<IProjectiles> next) : next(std::move(next)) {}
    std::int64_t Id() const override { return 0; }
    void Start(const ShootEventArgs&) override {}
    void OnHit() override {}
    std::shared_ptr<IProjectiles> NextProjectiles() const override { return next; }
    ProjectileTarget PTarget() const override { return {}; }

private:
    std::shared_ptr<IProjectiles> next;
};

} // namespace

TEST_F(ProjectilesTest, EachKindHasAFollowUpShotExactlyWhenItHoldsAFollowUpList)
{
    auto b = Prepare();
    Battle& battle = *b->Battle;
    for (const bool withNext : {false, true}) {
        SCOPED_TRACE(withNext);
        const auto next = [&] { return withNext ? std::make_shared<Projectiles>() : nullptr; };
        const std::shared_ptr<IProjectile> kinds[] = {
            battle.CreateFighterProjectile(b->Fighter(2), true, nullptr, {}, nullptr, next()),
            battle.CreateHexProjectile(
                {1, 1}, [](HexProjectile&) {}, {}, next()),
            std::make_shared<TargetProjectileStub<Game::Position>>(7, Game::Position{2, 2}, nullptr, next()),
            std::make_shared<ListedOnly>(next()),
        };
        for (const auto& projectile : kinds) {
            EXPECT_EQ(projectile->HasNextProjectiles(), withNext);
            EXPECT_EQ(projectile->NextProjectiles() != nullptr, withNext);
        }
    }
    EXPECT_FALSE(battle.CreateSelfProjectile([] {})->HasNextProjectiles());
}

namespace {

// A projectile known only by its interface, which notes what is asked of it.
class Journaled final : public IProjectile {
public:
    Journaled(std::vector<std::string>& journal, std::shared_ptr<IProjectiles> next)
        : journal(&journal), next(std::move(next))
    {
    }
    std::int64_t Id() const override { return 0; }
    void Start(const ShootEventArgs& eventArgs) override
    {
        journal->push_back(eventArgs.TrajectoryInfo || eventArgs.PeriodInfoAtStart ? "start with args" : "start");
    }
    void OnHit() override { journal->push_back("hit"); }
    std::shared_ptr<IProjectiles> NextProjectiles() const override { return next; }
    ProjectileTarget PTarget() const override { return {}; }

private:
    std::vector<std::string>* journal;
    std::shared_ptr<IProjectiles> next;
};

} // namespace

TEST_F(ProjectilesTest, AProjectileLandsAtOnceOnlyWithoutAFollowUpShot)
{
    // What a blow of no flight asks: fired without a trajectory, then landed; one with follow-ups is left alone.
    for (const bool withNext : {false, true}) {
        SCOPED_TRACE(withNext);
        const auto next = [&] { return withNext ? std::make_shared<Projectiles>() : nullptr; };
        std::vector<std::string> journal;
        Journaled listed(journal, next());
        EXPECT_EQ(listed.LandAtOnce(), !withNext);
        const std::vector<std::string> landed{"start", "hit"};
        EXPECT_EQ(journal, withNext ? std::vector<std::string>() : landed);

        for (const bool isMelee : {true, false}) {
            SCOPED_TRACE(isMelee);
            auto b = Prepare();
            CFighter& target = b->Fighter(3);
            int hits = 0;
            auto projectile = b->Battle->CreateFighterProjectile(
                target, isMelee, [&](FighterProjectile&) { ++hits; }, {}, nullptr, next());
            EXPECT_EQ(projectile->LandAtOnce(), !withNext);
            EXPECT_EQ(projectile->Started(), !withNext);
            EXPECT_EQ(hits, withNext ? 0 : 1);
            // Fired where its target stands: a ranged one aims at the hex as it is fired, and hits there.
            EXPECT_EQ(projectile->TargetPosition(),
                      withNext && !isMelee ? std::nullopt : std::optional(target.HexPosition()));
            EXPECT_TRUE(b->Performer.Errors.empty());
        }
    }
}

TEST_F(ProjectilesTest, ARangedProjectileMissesATargetThatLeftTheHexItWasFiredAt)
{
    auto b = Prepare();
    CFighter& target = b->Fighter(3);
    int hits = 0;
    int misses = 0;
    auto ranged = b->Battle->CreateFighterProjectile(
        target, false, [&](FighterProjectile&) { ++hits; }, {}, [&](FighterProjectile&) { ++misses; }, nullptr);
    ranged->Start({});
    b->Battle->Board().MoveOccupant(target, {2, 5});
    ranged->OnHit();
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(misses, 1);

    // A melee projectile aims at the hex the target held when it was made.
    auto melee = b->Battle->CreateFighterProjectile(
        target, true, [&](FighterProjectile&) { ++hits; }, {}, nullptr, nullptr);
    b->Battle->Board().MoveOccupant(target, {1, 5});
    melee->Start({});
    melee->OnHit();
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(misses, 1);
}

TEST_F(ProjectilesTest, AFailingHandlerIsReportedAndDoesNotBreakTheShot)
{
    auto b = Prepare();
    auto projectile = b->Battle->CreateFighterProjectile(
        b->Fighter(2), true, [](FighterProjectile&) { throw std::runtime_error("broken hit"); }, {}, nullptr, nullptr);
    projectile->Start({});
    EXPECT_NO_THROW(projectile->OnHit());
    ASSERT_EQ(b->Performer.Errors.size(), 1u);
    EXPECT_NE(b->Performer.Errors[0].find("broken hit"), std::string::npos);
    // Landing before it was fired is a fault of the same kind.
    auto unfired = b->Battle->CreateFighterProjectile(b->Fighter(3), false, nullptr, {}, nullptr, nullptr);
    unfired->OnHit();
    EXPECT_EQ(b->Performer.Errors.size(), 2u);
}

TEST_F(ProjectilesTest, AShootersMissShowsAfterTheMissHandlerAndNotWhenTheHandlerFails)
{
    struct Case {
        const char* name;
        bool showDefaultMiss;
        bool handlerThrows;
        int shownMisses;
        std::size_t errors;
    };
    const Case cases[] = {
        {"shown after the handler", true, false, 1, 0},
        {"not asked for", false, false, 0, 0},
        {"handler fails first", true, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = Prepare();
        CFighter& shooter = b->Fighter(1);
        CFighter& target = b->Fighter(3);
        int handled = 0;
        int shownBeforeHandler = -1;
        auto projectile = shooter.CreateProjectile(
            target, false, [](FighterProjectile&) { FAIL() << "no hit expected"; }, c.showDefaultMiss, {},
            [&](FighterProjectile&) {
                ++handled;
                shownBeforeHandler = b->Performer.Count({"Message 1", "miss"});
                if (c.handlerThrows) throw std::runtime_error("broken miss");
            });
        projectile->Start({});
        b->Battle->Board().MoveOccupant(target, {2, 5});
        projectile->OnHit();
        EXPECT_EQ(handled, 1);
        EXPECT_EQ(shownBeforeHandler, 0);
        EXPECT_EQ(b->Performer.Count({"Message 1", "miss"}), c.shownMisses);
        EXPECT_EQ(b->Performer.Errors.size(), c.errors);
    }
}

TEST_F(ProjectilesTest, ARenewedProjectileIsTheOneANewShotWouldMakeUnderTheNextId)
{
    // Each case renews a landed projectile of the other range: nothing of the old shot may show through.
    struct Case {
        const char* name;
        bool wasMelee;
        bool isMelee;
    };
    const Case cases[] = {{"ranged renewed as melee", false, true}, {"melee renewed as ranged", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = Prepare();
        CFighter& shooter = b->Fighter(1);
        CFighter& oldTarget = b->Fighter(2);
        CFighter& newTarget = b->Fighter(3);
        std::vector<int> hits;
        auto oldCapture = std::make_shared<int>(7);
        const std::weak_ptr<int> oldHeld = oldCapture;
        CFighter::HitHandler oldHit = [&hits, held = std::move(oldCapture)](FighterProjectile&) {
            hits.push_back(*held);
        };
        ShotData oldData = 1;
        CFighter::HitHandler noMiss;
        auto projectile = shooter.CreateProjectile(FighterShot{&oldTarget, c.wasMelee, &oldHit, &oldData, &noMiss});
        projectile->Start({});
        projectile->OnHit();
        ASSERT_EQ(hits, std::vector<int>{7});

        CFighter::HitHandler newHit = [&hits](FighterProjectile& p) { hits.push_back(p.Data.Get<int>()); };
        ShotData newData = 2;
        shooter.RenewProjectile(*projectile, FighterShot{&newTarget, c.isMelee, &newHit, &newData, &noMiss});
        // The old handler went with the renewal; ids 0 and 1 are the first projectile's and the renewed one's.
        EXPECT_TRUE(oldHeld.expired());
        EXPECT_EQ(projectile->Id(), 1);
        EXPECT_EQ(b->Battle->CreateTargetingToFighterProjectile(newTarget)->Id(), 2);
        EXPECT_EQ(&projectile->GetTarget(), &newTarget);
        EXPECT_EQ(projectile->IsMelee, c.isMelee);
        EXPECT_FALSE(projectile->Started());
        EXPECT_FALSE(projectile->HasNextProjectiles());
        // A melee one aims at the hex its target holds now, a ranged one at none until it is fired.
        EXPECT_EQ(projectile->TargetPosition(), c.isMelee ? std::optional(newTarget.HexPosition()) : std::nullopt);
        projectile->Start({});
        projectile->OnHit();
        EXPECT_EQ(hits, (std::vector<int>{7, 2}));
        // Its miss is the shooter's, as a new one's is.
        b->Battle->Board().MoveOccupant(newTarget, {2, 5});
        projectile->OnHit();
        EXPECT_EQ(b->Performer.Count({"Message 1", "miss"}), 1);
        EXPECT_EQ(hits.size(), 2u);
    }
}

TEST_F(ProjectilesTest, AShotMadeAnewRenewsEachTracksLandedProjectileAndMakesTheOthers)
{
    // The last shot's list, then a described shot of `after` tracks: which tracks keep their projectile, renewed.
    struct Case {
        const char* name;
        Shape before;
        int beforeCount;
        bool secondHeldElsewhere;
        std::vector<bool> renewed;
    };
    const Case cases[] = {
        {"two tracks after one", Shape::One, 1, false, {true, false}},
        {"one after two tracks", Shape::Tracks, 2, false, {true}},
        {"two tracks after two, the second held elsewhere", Shape::Tracks, 2, true, {true, false}},
        {"two tracks after a track of two", Shape::Together, 2, false, {false, false}},
        {"none after one", Shape::One, 1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = Prepare();
        CFighter& shooter = b->Fighter(1);
        CFighter& target = b->Fighter(2);
        CFighter::HitHandler none;
        ShotData noData;
        const FighterShot old{&target, true, &none, &noData, &none};
        ProjectileTrack made;
        std::vector<std::weak_ptr<IProjectile>> olds;
        for (int i = 0; i < c.beforeCount; ++i) {
            made.push_back(shooter.CreateProjectile(old));
            olds.push_back(made.back());
        }
        const std::shared_ptr<IProjectile> elsewhere = c.secondHeldElsewhere ? made[1] : nullptr;
        const auto list = ListOf(c.before, std::move(made));

        const std::size_t tracks = c.renewed.size();
        std::vector<CFighter::HitHandler> hits(tracks);
        std::vector<ShotData> data(tracks);
        std::vector<FighterShot> shots;
        for (std::size_t i = 0; i < tracks; ++i) shots.push_back({&target, false, &hits[i], &data[i], &none});
        list->SetTracks(shooter, shots);

        ASSERT_EQ(list->Count(), static_cast<int>(tracks));
        for (std::size_t i = 0; i < tracks; ++i) {
            const auto& track = (*list)[static_cast<int>(i)];
            ASSERT_EQ(track.size(), 1u);
            // Renewed or made, the shot's projectiles take the next ids in track order.
            EXPECT_EQ(track.front()->Id(), c.beforeCount + static_cast<int>(i));
            const bool same = i < olds.size() && track.front() == olds[i].lock();
            EXPECT_EQ(same, c.renewed[i]) << "track " << i;
        }
        // What was not renewed went, unless something else holds it.
        for (std::size_t i = 0; i < olds.size(); ++i) {
            const bool kept = (i < tracks && c.renewed[i]) || (i == 1 && c.secondHeldElsewhere);
            EXPECT_EQ(!olds[i].expired(), kept) << "old projectile " << i;
        }
    }
}

TEST_F(ProjectilesTest, AMultiShotShowsOneMissForTheWholeShot)
{
    auto b = Prepare();
    CFighter& shooter = b->Fighter(1);
    // Melee projectiles aim when they are made; both targets step away before the shot lands (at 300 ms, before
    // the fighters' own loops begin).
    auto shot = shooter.MultiShot("atk_m1", {&b->Fighter(2), &b->Fighter(3)}, true, nullptr, {}, true);
    b->Battle->Board().MoveOccupant(b->Fighter(2), {4, 4});
    b->Battle->Board().MoveOccupant(b->Fighter(3), {2, 5});
    b->Performer.Advance(310);
    EXPECT_EQ(b->Performer.Count({"300 Message 1", "miss"}), 1);
    EXPECT_EQ(b->Performer.Count({"300 Hit"}), 2);
    EXPECT_TRUE(b->Performer.RunUntil(shot, 1000));
}

TEST_F(ProjectilesTest, MessagesCompareByKindSkinAndContent)
{
    auto b = Prepare();
    auto a = Message::Info("x", std::string("red"));
    auto c = Message::Info("x", std::nullopt);
    EXPECT_TRUE(a == c);
    EXPECT_FALSE(a == Message::PositiveInfo("x"));
    EXPECT_FALSE(Message::Heal(3) == Message::Info("3", std::nullopt));
    EXPECT_EQ(Message::Debug("d").NeedConvert, false);

    Damage damage(b->Fighter(1), b->Fighter(2), 10, {});
    EXPECT_EQ(Message::Damage(damage).Skin, Message::Skin::EnemyDamage);
    Damage toPlayer(b->Fighter(2), b->Fighter(1), 10, {});
    EXPECT_EQ(Message::Damage(toPlayer).Skin, Message::Skin::Damage);
    EXPECT_EQ(Message::Dodge(toPlayer).Skin, Message::Skin::PositiveInfo);

    b->Fighter(1).SetCharacteristics({}, 120, {}, 3, {}, {});
    EXPECT_EQ(BattleDataJsonConverters::FighterShort(b->Fighter(1)), "1:un_melee:120:3:[3:2]");
}

namespace {

// The ids of a track's projectiles in its order.
std::vector<std::int64_t> IdsOf(const ProjectileTrack& track)
{
    std::vector<std::int64_t> ids;
    for (const auto& projectile : track) ids.push_back(projectile->Id());
    return ids;
}

} // namespace

TEST(ProjectileHandlerTest, CallsWhatItHoldsThroughCopiesAndMovesAndLetsItGoWithItsLastCopy)
{
    // A lambda of a pointer is kept in place, one holding a shared pointer on the heap: both behave alike.
    using Stub = TargetProjectileStub<Game::Position>;
    Stub projectile(5, Game::Position{});
    int calls = 0;
    auto held = std::make_shared<int>(10);
    const std::weak_ptr<int> heldAlive = held;
    using Handler = ProjectileHandler<Stub>;
    Handler inPlace = [&calls](Stub& p) { calls += static_cast<int>(p.Id()); };
    Handler onHeap = [&calls, held = std::move(held)](Stub&) { calls += *held; };
    for (Handler* handler : {&inPlace, &onHeap}) {
        Handler copy = *handler;
        Handler moved = std::move(copy);
        EXPECT_FALSE(copy);
        ASSERT_TRUE(moved);
        moved(projectile);
        (*handler)(projectile);
    }
    // 5 + 5 from the pointer's copies, 10 + 10 from the heap's.
    EXPECT_EQ(calls, 30);
    EXPECT_FALSE(heldAlive.expired());
    onHeap = nullptr;
    EXPECT_TRUE(heldAlive.expired());

    // Whatever is empty itself makes an empty handler, which fails as an empty std::function does.
    void (*none)(Stub&) = nullptr;
    const Handler empties[] = {Handler(), Handler(nullptr), Handler(std::function<void(Stub&)>()), Handler(none)};
    for (const Handler& empty : empties) {
        EXPECT_FALSE(empty);
        EXPECT_THROW(empty(projectile), std::bad_function_call);
    }
}

TEST(ProjectileTrackTest, KeepsItsProjectilesInOrderThroughGrowthCopiesAndMoves)
{
    // One projectile stays in place; a second moves them to a pooled array, which then doubles: every size on
    // either side of those steps.
    for (int size = 0; size <= 5; ++size) {
        SCOPED_TRACE(size);
        std::vector<std::shared_ptr<IProjectile>> made;
        std::vector<std::int64_t> expected;
        ProjectileTrack track;
        for (int i = 0; i < size; ++i) {
            made.push_back(std::make_shared<TargetProjectileStub<Game::Position>>(10 + i, Game::Position{i, 0}));
            expected.push_back(10 + i);
            track.push_back(made.back());
        }
        EXPECT_EQ(track.size(), static_cast<std::size_t>(size));
        EXPECT_EQ(track.empty(), size == 0);
        EXPECT_EQ(IdsOf(track), expected);
        // The track and the list hold each projectile.
        for (const auto& projectile : made) EXPECT_EQ(projectile.use_count(), 2);

        ProjectileTrack copy(track);
        EXPECT_EQ(IdsOf(copy), expected);
        for (const auto& projectile : made) EXPECT_EQ(projectile.use_count(), 3);

        ProjectileTrack moved(std::move(copy));
        EXPECT_TRUE(copy.empty()); // NOLINT(bugprone-use-after-move): a moved-from track is empty
        EXPECT_EQ(IdsOf(moved), expected);
        for (const auto& projectile : made) EXPECT_EQ(projectile.use_count(), 3);

        // Assigned over a track of one (in place) and over one of three (in an array).
        for (int over : {1, 3}) {
            ProjectileTrack target;
            for (int i = 0; i < over; ++i) target.push_back(std::make_shared<SelfProjectile>(90 + i, [] {}));
            target = moved;
            EXPECT_EQ(IdsOf(target), expected);
            ProjectileTrack other;
            for (int i = 0; i < over; ++i) other.push_back(std::make_shared<SelfProjectile>(90 + i, [] {}));
            other = std::move(target);
            EXPECT_TRUE(target.empty()); // NOLINT(bugprone-use-after-move): emptied as above
            EXPECT_EQ(IdsOf(other), expected);
        }
        for (const auto& projectile : made) EXPECT_EQ(projectile.use_count(), 3);

        moved.clear();
        track = ProjectileTrack();
        EXPECT_TRUE(track.empty());
        for (const auto& projectile : made) EXPECT_EQ(projectile.use_count(), 1);
    }
}

TEST(ProjectileTrackTest, AnAppendedCopyOfItsOwnProjectileSurvivesTheGrowth)
{
    // The new projectile is read before the room moves: a track of one appending its own first, then one of two.
    for (int size : {1, 2}) {
        SCOPED_TRACE(size);
        ProjectileTrack track;
        for (int i = 0; i < size; ++i) track.push_back(std::make_shared<SelfProjectile>(i, [] {}));
        track.push_back(track.front());
        ASSERT_EQ(track.size(), static_cast<std::size_t>(size + 1));
        EXPECT_EQ(track.back(), track.front());
        EXPECT_EQ(track.front().use_count(), 2);
    }
}

TEST_F(ProjectilesTest, AShotOfSeveralTracksGivesEachProjectileItsOwnTrackInOrder)
{
    // A multi-track shot of n projectiles: n tracks of one, the first in place, the others listed; made of a track
    // and of projectiles moved from the maker's own handles, which it leaves empty.
    for (int size = 1; size <= 4; ++size) {
        for (const bool fromHandles : {false, true}) {
            SCOPED_TRACE(testing::Message() << size << (fromHandles ? " from handles" : " from a track"));
            ProjectileTrack projectiles;
            for (int i = 0; i < size; ++i) projectiles.push_back(std::make_shared<SelfProjectile>(20 + i, [] {}));
            std::shared_ptr<Projectiles> shot;
            if (fromHandles) {
                std::vector<std::shared_ptr<IProjectile>> handles(projectiles.begin(), projectiles.end());
                projectiles.clear();
                shot = Projectiles::MultiTrackShot(std::span(handles));
                for (const auto& handle : handles) EXPECT_EQ(handle, nullptr);
            } else {
                shot = Projectiles::MultiTrackShot(std::move(projectiles));
            }
            ASSERT_EQ(shot->Count(), size);
            std::vector<std::int64_t> ids;
            for (const ProjectileTrack& track : *shot) {
                EXPECT_EQ(track.size(), 1u);
                EXPECT_EQ(track.front().use_count(), 1);
                ids.push_back(track.front()->Id());
            }
            std::vector<std::int64_t> expected;
            for (int i = 0; i < size; ++i) expected.push_back(20 + i);
            EXPECT_EQ(ids, expected);
        }
    }
}

namespace {

// A projectile that writes its id down as it goes, so that a test sees which went and in what order.
class NotedProjectile final : public Projectile {
public:
    NotedProjectile(std::int64_t id, std::vector<std::int64_t>& gone) : Projectile(id), gone(&gone) {}
    ~NotedProjectile() override { gone->push_back(Id()); }
    void OnHit() override {}
    ProjectileTarget PTarget() const override { return {}; }

private:
    std::vector<std::int64_t>* gone;
};

// The list's tracks as the ids of their projectiles.
std::vector<std::vector<std::int64_t>> TracksOf(const Projectiles& shot)
{
    std::vector<std::vector<std::int64_t>> tracks;
    for (const ProjectileTrack& track : shot) tracks.push_back(IdsOf(track));
    return tracks;
}

} // namespace

TEST(ProjectilesRefillTest, AListMadeAnewHoldsTheNewShotOnlyAndLetsTheLastOneGoInTrackOrder)
{
    // A list made by one maker, then anew by SetOne or SetTracks: the same shape (replaced in place) and every
    // other. The last shot's projectiles go at the call, the first track's first, as the list's end lets them go.
    struct Case {
        const char* name;
        Shape before;
        int beforeCount;
        Shape after; // One or Tracks: the two ways a list is made anew
        int afterCount;
    };
    const Case cases[] = {
        {"one after one", Shape::One, 1, Shape::One, 1},
        {"two tracks after two tracks", Shape::Tracks, 2, Shape::Tracks, 2},
        {"three tracks after one", Shape::One, 1, Shape::Tracks, 3},
        {"one after three tracks", Shape::Tracks, 3, Shape::One, 1},
        {"two tracks after a track of two", Shape::Together, 2, Shape::Tracks, 2},
        {"three tracks after two tracks", Shape::Tracks, 2, Shape::Tracks, 3},
        {"two tracks after three tracks", Shape::Tracks, 3, Shape::Tracks, 2},
        {"one after an empty list", Shape::Tracks, 0, Shape::One, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::int64_t> gone;
        ProjectileTrack old;
        for (int i = 0; i < c.beforeCount; ++i) old.push_back(std::make_shared<NotedProjectile>(10 + i, gone));
        const std::shared_ptr<Projectiles> shot = ListOf(c.before, std::move(old));
        ASSERT_TRUE(gone.empty());

        ProjectileTrack fresh;
        for (int i = 0; i < c.afterCount; ++i) fresh.push_back(std::make_shared<NotedProjectile>(20 + i, gone));
        if (c.after == Shape::One)
            shot->SetOne(std::move(fresh.front()));
        else
            shot->SetTracks(std::span(fresh.data(), fresh.size()));
        fresh.clear();

        std::vector<std::int64_t> expectedGone;
        for (int i = 0; i < c.beforeCount; ++i) expectedGone.push_back(10 + i);
        EXPECT_EQ(gone, expectedGone);
        std::vector<std::vector<std::int64_t>> expectedTracks;
        for (int i = 0; i < c.afterCount; ++i) expectedTracks.push_back({20 + i});
        EXPECT_EQ(shot->Count(), c.afterCount);
        EXPECT_EQ(TracksOf(*shot), expectedTracks);
        EXPECT_EQ(shot->Get(c.afterCount), nullptr);
        EXPECT_EQ(shot->AsBattleList(), shot.get());
    }
}

// A shot's data reads back only as the very type it was given, as a std::any does: an int is no float, a pointer to
// tags no pointer to const tags, and nothing is no type at all.
TEST(ShotDataTest, ReadsBackOnlyAsTheTypeItWasGiven)
{
    Game::BattleCommon::Tags tags;
    struct Case {
        const char* name;
        ShotData data;
        std::optional<int> asInt;
        std::optional<float> asFloat;
        const Game::BattleCommon::Tags* asConstTags;
    };
    const Case cases[] = {
        {"nothing", {}, std::nullopt, std::nullopt, nullptr},
        {"an int", 7, 7, std::nullopt, nullptr},
        {"a float", 0.8f, std::nullopt, 0.8f, nullptr},
        {"const tags", &std::as_const(tags), std::nullopt, std::nullopt, &tags},
        {"tags", &tags, std::nullopt, std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ShotData copy = c.data;
        EXPECT_EQ(copy.has_value(), std::string_view(c.name) != "nothing");
        const int* asInt = copy.TryGet<int>();
        EXPECT_EQ(asInt ? std::optional<int>(*asInt) : std::nullopt, c.asInt);
        const float* asFloat = copy.TryGet<float>();
        EXPECT_EQ(asFloat ? std::optional<float>(*asFloat) : std::nullopt, c.asFloat);
        auto* const* asConstTags = copy.TryGet<const Game::BattleCommon::Tags*>();
        EXPECT_EQ(asConstTags ? *asConstTags : nullptr, c.asConstTags);
        if (c.asInt) {
            EXPECT_EQ(copy.Get<int>(), *c.asInt);
        } else {
            EXPECT_THROW((void)copy.Get<int>(), std::bad_any_cast);
        }
    }
}

#include <gtest/gtest.h>

#include <stdexcept>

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

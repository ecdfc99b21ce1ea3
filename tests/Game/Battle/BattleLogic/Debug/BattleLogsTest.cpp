/*
 * Checks the battle log records: that each survives a trip through JSON text, which of its fields
 * count for equality, and when it owns no memory outside its arena. Snapshot, Stamped and
 * RoundTrip supply the common steps: build a fighter, set the three stamps, then write the record
 * and read it back through ReadLog. Further tests cover projectile groups, delay lengths beyond 32
 * bits and stored records that ReadLog must refuse. Apart from the counter behind new timer ids,
 * the tests share no state.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Game/Battle/BattleLogic/Debug/BattleLogs.h"
#include "Game/Battle/BattleLogic/Debug/FighterSnapshots.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using namespace Game::BattleLogic::Debug::BattleLogs;
using Game::Position;

namespace {

// Builds a fighter whose content depends only on the two arguments, so two calls with the same
// arguments give equal snapshots and a changed id or health is the sole difference. One state ends
// with a number and the other with nullopt, which sends both forms through the JSON.
LFighter Snapshot(int id, int health = 100)
{
    LFighter fighter;
    fighter.ID = id;
    fighter.Kind = "un_test";
    fighter.Health = health;
    fighter.Endurance = 30;
    fighter.Hex = {2, 3};
    fighter.States = {{StateKind::stun, "7:en_bandit", id, 1500}, {StateKind::sleep, "7:en_bandit", id, std::nullopt}};
    fighter.CurrentTarget = "7:en_bandit:90";
    return fighter;
}

// Sets the stamps on the given record and returns the same pointer, so it can wrap a make_shared
// call in place. Being a template, it keeps the concrete record type. Tests of equality rely on
// the defaults giving both sides the same stamps.
template <class T>
std::shared_ptr<T> Stamped(std::shared_ptr<T> log, std::int64_t time = 100, std::int64_t ticks = 4, int index = 3)
{
    log->Time = time;
    log->Ticks = ticks;
    log->LogIndex = index;
    return log;
}

// Goes through real text instead of handing the JSON object straight to ReadLog, so whatever is
// lost in writing or parsing shows up. The tags must be on, because ReadLog picks the class from
// them.
std::shared_ptr<BattleLog> RoundTrip(const BattleLog& log)
{
    return ReadLog(Json::parse(log.ToJson(true).dump()));
}

} // namespace

TEST(BattleLogsTest, EveryRecordReadsBackEqualToItself)
{
    // One group mixes a targeted projectile with a null entry and the other holds a self
    // projectile, so both projectile classes and the empty place are written and read back.
    LProjectileGroups groups(2);
    groups[0] = {std::make_shared<LFighterProjectile>(5, Snapshot(2)), nullptr};
    groups[1] = {std::make_shared<LSelfProjectile>(6)};
    // Two entries are looked up by position after the loop: 10 is the stop-animation record and 18
    // the message with the number 25. A new record therefore belongs after index 18, or those
    // indices must move along.
    const std::vector<std::shared_ptr<BattleLog>> logs{
        Stamped(std::make_shared<StartBattleLog>(true)),
        Stamped(std::make_shared<ActivateFighterLog>(Snapshot(1), "resurrect", "debuff_fx")),
        Stamped(std::make_shared<PlaceFighterLog>(Snapshot(1), Position(4, 5))),
        Stamped(std::make_shared<MoveFighterLog>(Snapshot(1), Position(4, 6), true, false)),
        Stamped(std::make_shared<PlayAnimationLog>(Snapshot(1), "idle")),
        Stamped(std::make_shared<PlayAnimationAsyncLog>(Snapshot(1), "tired")),
        Stamped(std::make_shared<ShootLog>(Snapshot(1), "atk_r1", groups, false)),
        Stamped(std::make_shared<AddStateLog>(Snapshot(1), LState{StateKind::stun, "2:un_x", 1, 900})),
        Stamped(std::make_shared<RemoveStateLog>(Snapshot(1), StateKind::refill_endurance)),
        Stamped(std::make_shared<PlayAdditionalAnimationLog>(Snapshot(1), "heal_fx")),
        Stamped(std::make_shared<StopAdditionalAnimationLog>(Snapshot(1), "heal_fx")),
        Stamped(std::make_shared<DeathLog>(Snapshot(1), std::nullopt)),
        Stamped(std::make_shared<DeathLog>(Snapshot(1), CustomDeathArgLog{"explode", groups})),
        Stamped(std::make_shared<DelayLog>(12u, 500, DelayLog::Kind::WithTime, "cooldown")),
        Stamped(std::make_shared<DelayFinishLog>(12u, true)),
        Stamped(std::make_shared<LookToLog>(Snapshot(1), Snapshot(2))),
        Stamped(std::make_shared<LookToHexLog>(Snapshot(1), Position(1, 1))),
        Stamped(std::make_shared<FighterUpdateSpeedLog>(Snapshot(1))),
        Stamped(std::make_shared<ShowMessageLog>(
            Snapshot(1), Message::Data{std::int32_t{25}, Message::Kind::Health, Message::Skin::Damage, "red", true})),
        Stamped(std::make_shared<ShowMessageLog>(Snapshot(1), Message::Info("miss", std::nullopt))),
        Stamped(std::make_shared<PlayEffectLog>(Snapshot(1), "spark", groups)),
        Stamped(std::make_shared<StartDieLog>(Snapshot(1))),
        Stamped(std::make_shared<SwitchPauseAnimationLog>(Snapshot(1), true)),
        Stamped(std::make_shared<ProjectileHitLog>(77)),
        Stamped(std::make_shared<ProjectileStartLog>("1:un_test", 77, 0.25f, Engine::Vector3(1, 2, 3),
                                                     Engine::Vector3(4, 5, 6))),
        Stamped(std::make_shared<ProjectileStartLog>("1:un_test", 78, std::nullopt, std::nullopt, std::nullopt)),
        Stamped(std::make_shared<ReplaceFighterViewLog>(Snapshot(1), "un_vampire_mutant")),
        Stamped(std::make_shared<BattleFinishLog>()),
    };
    for (const auto& log : logs) {
        const auto read = RoundTrip(*log);
        EXPECT_TRUE(read->Equals(*log)) << log->ToJson(true).dump();
        EXPECT_EQ(read->Command, log->Command);
        // Records that compare equal must also hash equal, or hashed containers would treat them
        // as different.
        EXPECT_EQ(read->HashCode(), log->HashCode()) << log->ClassName();
        EXPECT_EQ(log->ToJson(true).begin().key(), "$type");
        // Searches the whole text, so nested snapshots and projectiles must drop their tags as
        // well, not just the record itself.
        EXPECT_FALSE(log->ToJson(false).dump().find("$type") != std::string::npos) << log->ClassName();
    }
    // The number message comes back as a 32-bit integer.
    const auto message = std::dynamic_pointer_cast<ShowMessageLog>(RoundTrip(*logs[18]));
    // std::get throws if the variant holds another alternative, so this checks the type that was
    // read as well as the value.
    EXPECT_EQ(std::get<std::int32_t>(message->MessageData.Message), 25);
    EXPECT_EQ(RoundTrip(*logs[10])->Command, LogCommand::StopAdditionalAnimation);
    EXPECT_EQ(std::dynamic_pointer_cast<StopAdditionalAnimationLog>(RoundTrip(*logs[10]))->Animation, "heal_fx");
}

// A recording's record owns nothing (its arena lets it go undestroyed) only while every part is its arena's or
// held in place: a snapshot, text, group or message of its own makes it one to destroy.
TEST(BattleLogsTest, ARecordOwnsNothingOnlyWhileEveryPartIsItsArenasOrInPlace)
{
    // Declared first and therefore destroyed last: the pointers made with Unowned below do not
    // keep their objects alive, so the arena has to outlast them all.
    RecordArena arena;
    const SharedSnapshot recorded(RecordArena::Unowned<const LFighter>(arena.Make<LFighter>()));
    // Takes everything from the arena: the outer list, the inner group and the projectile. Leaving
    // out any one of the three allocators would give the record a part of its own and turn the
    // expected answer around.
    const auto arenaGroups = [&](SharedSnapshot target) {
        LProjectileGroups groups{LProjectileGroups::allocator_type(&arena)};
        groups.emplace_back(LProjectileGroup::allocator_type(&arena))
            .push_back(RecordArena::Unowned<const LProjectile>(arena.Make<LFighterProjectile>(5, std::move(target))));
        return groups;
    };
    // Built without the arena and holding just a null entry, so when the record is found to own
    // something, the reason can only be the storage of the groups.
    LProjectileGroups pooled(1);
    pooled[0].push_back(nullptr);
    // One character more than fits in place, the shortest text that has to be stored elsewhere.
    const std::string longName(SnapshotText::InlineSize + 1, 'a');
    const Message::Data number{std::int32_t{25}, Message::Kind::Health, Message::Skin::Damage, std::nullopt, true};
    // Differs from the plain number message in its colour key alone, so the opposite answers below
    // are due to that text.
    Message::Data coloured = number;
    coloured.ColorKey = "red";

    EXPECT_TRUE(ShootLog(recorded, "atk_r1", arenaGroups(recorded), false).OwnsNothing());
    EXPECT_TRUE(ShootLog(recorded, "atk_r1", {}, false).OwnsNothing());
    EXPECT_FALSE(ShootLog(Snapshot(1), "atk_r1", arenaGroups(recorded), false).OwnsNothing()) << "its own snapshot";
    // Starts from groups that pass and replaces a single entry, so one shared projectile is enough
    // to change the answer.
    LProjectileGroups ownEntry = arenaGroups(recorded);
    ownEntry[0][0] = std::make_shared<LSelfProjectile>(6);
    EXPECT_FALSE(ShootLog(recorded, "atk_r1", ownEntry, false).OwnsNothing()) << "an entry of its own";
    // An entry in the arena with a snapshot of its own is destroyed by the arena itself.
    EXPECT_TRUE(LFighterProjectile(5, recorded).OwnsNothing());
    EXPECT_FALSE(LFighterProjectile(5, Snapshot(2)).OwnsNothing());
    EXPECT_FALSE(ShootLog(recorded, "atk_r1", pooled, false).OwnsNothing()) << "groups from the pool";
    EXPECT_FALSE(ShootLog(recorded, longName, {}, false).OwnsNothing()) << "a long name";
    EXPECT_TRUE(ShowMessageLog(recorded, number).OwnsNothing());
    EXPECT_FALSE(ShowMessageLog(recorded, coloured).OwnsNothing());
    // No colour here, so it is the message text itself that counts as owned, whereas a number sits
    // inside the record.
    EXPECT_FALSE(ShowMessageLog(recorded, Message::Info("miss", std::nullopt)).OwnsNothing());
    EXPECT_TRUE(LookToLog(recorded, recorded).OwnsNothing());
    // Both fighters of the record count: the first is the arena's, yet the second brings its own
    // snapshot.
    EXPECT_FALSE(LookToLog(recorded, Snapshot(2)).OwnsNothing());
    EXPECT_TRUE(AddStateLog(recorded, LState{StateKind::stun, "2:un_x", 1, 900}).OwnsNothing());
    // Same record as above except for the long text inside the state, so the check has to reach
    // into nested parts.
    EXPECT_FALSE(AddStateLog(recorded, LState{StateKind::stun, longName, 1, 900}).OwnsNothing());
    EXPECT_TRUE(DelayLog(3u, 500, DelayLog::Kind::WithTime, "cooldown").OwnsNothing());
    EXPECT_FALSE(DelayLog(3u, 500, DelayLog::Kind::WithTime, longName).OwnsNothing());
    EXPECT_FALSE(Snapshot(1).OwnsNothing()) << "states in the pool";
    EXPECT_TRUE(recorded->OwnsNothing()) << "no states, texts in place";
}

TEST(BattleLogsTest, StampsCountAndTheCommandDoesNot)
{
    // Carries the default stamps 100, 4 and 3. Each comparison below changes just one of them, to
    // 101, 5 and 4 in turn, so every stamp is shown to matter by itself.
    const auto a = Stamped(std::make_shared<StartDieLog>(Snapshot(1)));
    EXPECT_FALSE(a->Equals(*Stamped(std::make_shared<StartDieLog>(Snapshot(1)), 101)));
    EXPECT_FALSE(a->Equals(*Stamped(std::make_shared<StartDieLog>(Snapshot(1)), 100, 5)));
    EXPECT_FALSE(a->Equals(*Stamped(std::make_shared<StartDieLog>(Snapshot(1)), 100, 4, 4)));
    // A stored command is not taken: the class sets it.
    Json json = a->ToJson(true);
    // Plants a command that contradicts the class tag; the record read back must still report
    // StartDie and equal the original.
    json["LogCommand"] = "Shoot";
    const auto read = ReadLog(json);
    EXPECT_EQ(read->Command, LogCommand::StartDie);
    EXPECT_TRUE(read->Equals(*a));
    // An idle call is a PlayAnimationLog of "idle", never of the command PlayIdle; the async record is another
    // class and never equal.
    const auto idle = Stamped(std::make_shared<PlayAnimationLog>(Snapshot(1), "idle"));
    EXPECT_EQ(idle->Command, LogCommand::PlayAnimation);
    EXPECT_FALSE(idle->Equals(*Stamped(std::make_shared<PlayAnimationAsyncLog>(Snapshot(1), "idle"))));
}

TEST(BattleLogsTest, WhatARecordComparesIsWhatItsClassSays)
{
    // Timer id and text differ here and the records are still equal; the next two pairs show that
    // the length (300 against 301) and the kind do count.
    EXPECT_TRUE(Stamped(std::make_shared<DelayLog>(1u, 300, DelayLog::Kind::Async, "a"))
                    ->Equals(*Stamped(std::make_shared<DelayLog>(2u, 300, DelayLog::Kind::Async, "b"))));
    EXPECT_FALSE(Stamped(std::make_shared<DelayLog>(1u, 300, DelayLog::Kind::Async, "a"))
                     ->Equals(*Stamped(std::make_shared<DelayLog>(1u, 301, DelayLog::Kind::Async, "a"))));
    EXPECT_FALSE(Stamped(std::make_shared<DelayLog>(1u, 300, DelayLog::Kind::Async, "a"))
                     ->Equals(*Stamped(std::make_shared<DelayLog>(1u, 300, DelayLog::Kind::Simple, "a"))));
    // Differs in both the timer id and the flag and still compares equal, so with the same stamps
    // any two of these records match.
    EXPECT_TRUE(Stamped(std::make_shared<DelayFinishLog>(1u, true))
                    ->Equals(*Stamped(std::make_shared<DelayFinishLog>(2u, false))));

    // Durations 0.0004 apart pass as equal, while a whole 0.001 apart does not. A missing duration
    // matches only another missing one.
    EXPECT_TRUE(ProjectileStartLog::FlyDurationsEqual(0.0015f, 0.0019f));
    EXPECT_FALSE(ProjectileStartLog::FlyDurationsEqual(0.001f, 0.002f));
    EXPECT_FALSE(ProjectileStartLog::FlyDurationsEqual(0.001f, std::nullopt));
    EXPECT_TRUE(ProjectileStartLog::FlyDurationsEqual(std::nullopt, std::nullopt));
    // Source and positions are not compared.
    EXPECT_TRUE(Stamped(std::make_shared<ProjectileStartLog>("a", 1, 0.5f, Engine::Vector3(1, 1, 1), std::nullopt))
                    ->Equals(*Stamped(
                        std::make_shared<ProjectileStartLog>("b", 1, 0.5f, std::nullopt, Engine::Vector3(2, 2, 2)))));

    // Life and busy state are left out of the comparison, so a snapshot taken while dying equals
    // an idle one if the rest agrees.
    LFighter busy = Snapshot(1);
    busy.LifeState = CFighter::LifeState::Dying;
    busy.BusyState = CFighter::BusyState::DoUltimate;
    EXPECT_TRUE(busy.Equals(Snapshot(1)));
    LFighter reordered = Snapshot(1);
    // The same two states in another order make the snapshots unequal: the list is compared by
    // position, not as a set.
    std::swap(reordered.States[0], reordered.States[1]);
    EXPECT_FALSE(reordered.Equals(Snapshot(1)));
    EXPECT_FALSE(Snapshot(1, 99).Equals(Snapshot(1)));

    // Messages compare by message, kind and skin; colour and translation are not looked at.
    const auto red = Message::Data{std::int32_t{5}, Message::Kind::Health, Message::Skin::Damage, "red", true};
    const auto plain =
        Message::Data{std::int32_t{5}, Message::Kind::Health, Message::Skin::Damage, std::nullopt, false};
    EXPECT_TRUE(Stamped(std::make_shared<ShowMessageLog>(Snapshot(1), red))
                    ->Equals(*Stamped(std::make_shared<ShowMessageLog>(Snapshot(1), plain))));
}

TEST(BattleLogsTest, ProjectilesOfOtherKindsLeaveAnEmptyPlace)
{
    TestSupport::LogCapture logs;
    // A projectile aimed at a hex, for which there is no log counterpart. Its callback does
    // nothing because the shot is only converted, never flown.
    Projectiles shot(ProjectileTrack{std::make_shared<HexProjectile>(3, Position(1, 1), [](HexProjectile&) {})});
    Debug::FighterSnapshots snapshots;
    const auto groups = LProjectiles::Create(&shot, snapshots);
    ASSERT_EQ(groups.size(), 1u);
    ASSERT_EQ(groups[0].size(), 1u);
    // The unsupported projectile becomes a null entry instead of being dropped, so the group keeps
    // its size and the others would keep their positions.
    EXPECT_EQ(groups[0][0], nullptr);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "Unrpocessed projectile Game::BattleLogic::HexProjectile"));
    // Converting the same shot again gives equal groups, which means two null entries count as
    // equal; the check below shows that null and a real projectile do not.
    EXPECT_TRUE(LProjectiles::Equal(groups, LProjectiles::Create(&shot, snapshots)));
    LProjectileGroups self(1);
    self[0].push_back(std::make_shared<LSelfProjectile>(3));
    EXPECT_FALSE(LProjectiles::Equal(groups, self));
    // Targets count, ids do not.
    EXPECT_TRUE(LProjectile::Equal(std::make_shared<LFighterProjectile>(1, Snapshot(2)).get(),
                                   std::make_shared<LFighterProjectile>(9, Snapshot(2)).get()));
    EXPECT_FALSE(LProjectile::Equal(std::make_shared<LFighterProjectile>(1, Snapshot(2)).get(),
                                    std::make_shared<LFighterProjectile>(1, Snapshot(3)).get()));
}

TEST(BattleLogsTest, ADelayBeyondThirtyTwoBitsReadsBackWhole)
{
    // Three times 2147483647 is 6442450941, which needs more than 32 bits. The factor is widened
    // before multiplying, since the product would overflow an int.
    const std::int64_t long_ = std::int64_t{std::numeric_limits<std::int32_t>::max()} * 3;
    const auto log = Stamped(std::make_shared<DelayLog>(4u, long_, DelayLog::Kind::Simple, ""));
    const auto read = std::dynamic_pointer_cast<DelayLog>(RoundTrip(*log));
    EXPECT_EQ(read->Miliseconds, long_);
    EXPECT_EQ(read->TimerId, 4u);
    // New delays take their ids from one counter.
    const auto first = DelayLog(10, DelayLog::Kind::Simple, "");
    const auto second = DelayLog(10, DelayLog::Kind::Simple, "");
    // Expects consecutive numbers, which holds because no other new delay is made between the two.
    // The records above pass their timer id explicitly, as reading a stored one must also preserve
    // it.
    EXPECT_EQ(second.TimerId, first.TimerId + 1);
}

TEST(BattleLogsTest, AStoredRecordOfAnUnknownClassIsRefused)
{
    // In order: an unknown class, no tag at all, a projectile class where a record belongs, a
    // record class where a projectile belongs, and text in a numeric field. Knowing the class is
    // not enough; it also has to fit its place.
    for (
        const char* text :
        {R"({"$type":"System.Diagnostics.Process, System","LogIndex":0})", R"({"LogIndex":0})",
         R"({"$type":"BattleLogic.Debug.BattleLogs.LSelfProjectile, hm_battle"})",
         R"({"$type":"BattleLogic.Debug.BattleLogs.ShootLog, hm_battle","Projectiles":[[{"$type":"BattleLogic.Debug.BattleLogs.ShootLog"}]]})",
         R"({"$type":"BattleLogic.Debug.BattleLogs.ShootLog, hm_battle","Ticks":"soon"})"})
        EXPECT_THROW(ReadLog(Json::parse(text)), Game::ArgumentException) << text;
    // Tags written by another module are read by their class.
    EXPECT_NO_THROW(ReadLog(Json::parse(R"({"$type":"BattleLogic.Debug.BattleLogs.BattleFinishLog, Assembly"})")));
}

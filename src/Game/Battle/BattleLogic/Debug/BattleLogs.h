#pragma once

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Math/Vector3.h"
#include "Engine/Tasks/FramePool.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Events.h"
#include "Game/Battle/BattleLogic/Message.h"
#include "Game/Battle/BattleLogic/Debug/RecordArena.h"
#include "Game/Battle/BattleLogic/Debug/SnapshotText.h"
#include "Game/Battle/BattleLogic/Projectiles.h"
#include "Game/Battle/BattleLogic/StateKind.h"
#include "Game/Common/Hexes/Position.h"
#include "Game/Utils/Exceptions.h"

// The records of a battle log: one small immutable record per observable call the battle makes on its
// performer, with a snapshot of the fighters it is about. A replay must reproduce them by the equality rules
// of each class, which say what counts: stamps (time, ticks, index), the fighters' snapshots and the record's
// own fields, never the command tag.
namespace Game::BattleLogic::Debug {
class FighterSnapshots;
} // namespace Game::BattleLogic::Debug

namespace Game::BattleLogic::Debug::BattleLogs {

using Json = nlohmann::ordered_json;

enum class LogCommand : std::int32_t {
    StartBattle = 0,
    ActivateFighter = 1,
    PlaceFighter = 2,
    MoveFighter = 3,
    PlayIdle = 4,
    PlayAnimation = 5,
    Shoot = 6,
    AddState = 7,
    RemoveState = 8,
    PlayAdditionalAnimation = 9,
    Death = 10,
    Delay = 11,
    DelayFinish = 12,
    LookTo = 13,
    UpdateSpeed = 14,
    ShowMessage = 15,
    PlayEffect = 16,
    StartDie = 17,
    SwithPauseAnimations = 18,
    ProjectileHit = 19,
    ProjectileStart = 20,
    ReplaceFighterView = 21,
    EndBattle = 22,
    StopAdditionalAnimation = 23,
};
std::string_view LogCommandName(LogCommand command);

// A state a fighter holds, as a record sees it.
struct LState {
    StateKind Kind = StateKind::stun;
    // "<id>:<kind>" of the fighter that applied it.
    SnapshotText Applier;
    std::int32_t Owner = 0;
    std::optional<std::int32_t> Duration;

    static LState From(const State& state);
    // The same written into a state seen already (in place, where it is kept).
    static void Write(const State& state, LState& seen);
    friend bool operator==(const LState&, const LState&) = default;
    std::int32_t HashCode() const;
    Json ToJson() const;
    static LState FromJson(const Json& json);
};

// The states of a snapshot, in the fighter's order: a list that, in a recording, may read the list of an earlier
// snapshot of the same arena in place (`Borrow`): most new snapshots of a fighter show the states of its previous
// one, and a copy of each state cost more than the rest of the snapshot's check.
class LStates {
public:
    LStates() = default;
    // Its storage in the arena's blocks (or, without one, from the thread's frame pool).
    explicit LStates(RecordArena* arena) : allocator(arena) {}
    LStates(std::initializer_list<LState> states);
    // A copy has storage of its own from the frame pool, a borrowed list's too.
    LStates(const LStates& other);
    // A borrowed list moved is copied: the list it reads may go first.
    LStates(LStates&& other) noexcept;
    LStates& operator=(const LStates& other);
    LStates& operator=(LStates&& other) noexcept;
    LStates& operator=(std::initializer_list<LState> states);
    ~LStates() { Release(); }

    // Reads `other`'s states in place; `other`, made in the same arena, lives as long as this list. Empty before.
    void Borrow(const LStates& other)
    {
        items = other.items;
        count = other.count;
        room = 0;
        borrowed = true;
    }

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    const LState* begin() const { return items; }
    const LState* end() const { return items + count; }
    LState* begin() { return items; }
    LState* end() { return items + count; }
    const LState& operator[](std::size_t i) const { return items[i]; }
    // A borrowed list is read only.
    LState& operator[](std::size_t i) { return items[i]; }
    void reserve(std::size_t n)
    {
        if (n > room) Grow(n);
    }
    // A borrowed list has no room of its own: it refuses to grow.
    LState& emplace_back()
    {
        if (count >= room) Grow(room == 0 ? 2 : 2 * static_cast<std::size_t>(room));
        return *::new (static_cast<void*>(items + count++)) LState();
    }
    void push_back(LState state) { emplace_back() = std::move(state); }
    friend bool operator==(const LStates& a, const LStates& b);

    // Nothing to give back when it goes: borrowed, or in its arena with every text in place.
    bool OwnsNothing() const
    {
        if (borrowed || count == 0) return room == 0 || allocator.Arena();
        if (!allocator.Arena()) return false;
        for (const LState& state : *this)
            if (!state.Applier.OwnsNothing()) return false;
        return true;
    }

private:
    void Grow(std::size_t n);
    void Release() noexcept;
    void CopyFrom(const LStates& other);

    LState* items = nullptr;
    std::uint32_t count = 0;
    std::uint32_t room = 0; // 0 for a borrowed list
    bool borrowed = false;
    RecordArena::Allocator<LState> allocator;
};

// A fighter at the moment a record was made. Life and busy state are kept but not compared.
struct LFighter {
    std::int32_t ID = 0;
    SnapshotText Kind;
    std::int32_t Health = 0;
    CFighter::LifeState LifeState = CFighter::LifeState::Alive;
    std::int32_t Endurance = 0;
    CFighter::BusyState BusyState = CFighter::BusyState::NotStarted;
    // In the arena of a recording's snapshot (or read in place from an earlier one), else from the frame pool.
    LStates States;
    // The current target's "<id>:<kind>:<health>".
    std::optional<SnapshotText> CurrentTarget;
    Position Hex;

    LFighter() = default;
    // The fighter as it is now, every member made once in its place (a recording takes a snapshot for about every
    // second record); with `targetText`, the current target's text as the caller keeps it (WriteTargetText) is
    // copied instead of written anew, and with `sameStates`, an earlier snapshot of the fighter whose states and
    // hex it still shows (CFighter::ShownChanges), those are taken from it instead of read from every state;
    // with `arena`, the one it is made in (and `sameStates` too), its states are kept in that arena's storage, or
    // read in place from `sameStates`.
    explicit LFighter(const CFighter& fighter, const SnapshotText* targetText = nullptr,
                      const LFighter* sameStates = nullptr, RecordArena* arena = nullptr);
    static LFighter From(const CFighter& fighter) { return LFighter(fighter); }
    // Nothing to give back when it goes: its states in its arena (or none) and its texts in place. A recording's
    // snapshots nearly all are so, and their arena then lets them go with its blocks, not one by one.
    bool OwnsNothing() const
    {
        return Kind.OwnsNothing() && (!CurrentTarget || CurrentTarget->OwnsNothing()) && States.OwnsNothing();
    }
    bool Equals(const LFighter& other) const;
    std::int32_t HashCode() const;
    Json ToJson() const;
    static LFighter FromJson(const Json& json);
};
bool SnapshotsEqual(const std::optional<LFighter>& a, const std::optional<LFighter>& b);
// A target's text in a snapshot: "<id>:<kind>:<health>" (CFighter::Desc), written in place.
void WriteTargetText(const CFighter& target, SnapshotText& into);

// Inline: a recording's snapshots, some five hundred a battle, are written in one pass with their check.
inline LFighter::LFighter(const CFighter& fighter, const SnapshotText* targetText, const LFighter* sameStates,
                          RecordArena* arena)
    : ID(fighter.Id()), Kind(fighter.KindRef()), Health(fighter.Health()), LifeState(fighter.LState()),
      Endurance(fighter.Endurance()), BusyState(fighter.BState()), States(arena),
      Hex(sameStates ? sameStates->Hex : fighter.HexPosition())
{
    const auto& states = fighter.States();
    if (sameStates) {
        // Made in the same arena as the earlier snapshot, which lives as long: its states are read in place. A
        // state read anew asks its applier for its name.
        if (!sameStates->States.empty()) {
            if (arena)
                States.Borrow(sameStates->States);
            else
                States = sameStates->States;
        }
    } else if (!states.empty()) {
        States.reserve(states.size());
        for (const auto& state : states) LState::Write(*state, States.emplace_back());
    }
    if (const CFighter* target = fighter.CurrentTarget()) {
        if (targetText) {
            CurrentTarget.emplace(*targetText);
        } else {
            WriteTargetText(*target, CurrentTarget.emplace());
        }
    }
}

// A record's snapshot of a fighter: none, or one snapshot that every record made while the fighter showed the
// same is given (the recording performer makes a new one only when something a snapshot shows has changed).
// Read like a `std::optional<LFighter>`.
class SharedSnapshot {
public:
    SharedSnapshot() = default;
    SharedSnapshot(std::nullopt_t) {}
    SharedSnapshot(LFighter fighter) : shared(std::make_shared<const LFighter>(std::move(fighter))) {}
    SharedSnapshot(std::optional<LFighter> fighter)
    {
        if (fighter) shared = std::make_shared<const LFighter>(std::move(*fighter));
    }
    explicit SharedSnapshot(std::shared_ptr<const LFighter> fighter) : shared(std::move(fighter)) {}

    bool has_value() const { return shared != nullptr; }
    explicit operator bool() const { return has_value(); }
    // Whether it holds no share of its snapshot: none, or a recording's, which the recording's log keeps.
    bool OwnsNothing() const { return shared.use_count() == 0; }
    const LFighter& operator*() const { return *shared; }
    const LFighter* operator->() const { return shared.get(); }
    const LFighter& value() const
    {
        if (!shared) throw InvalidOperationException("SharedSnapshot: no snapshot");
        return *shared;
    }

private:
    std::shared_ptr<const LFighter> shared;
};
bool SnapshotsEqual(const SharedSnapshot& a, const SharedSnapshot& b);
// Whether a state's applier text is the applier's "<id>:<kind>" (read in place for a fighter).
bool ApplierTextIs(std::string_view text, const Fighter& applier);

// A projectile of a shot.
class LProjectile {
public:
    explicit LProjectile(std::int64_t id) : ProjectileId(id) {}
    virtual ~LProjectile() = default;
    const std::int64_t ProjectileId;

    virtual std::string_view ClassName() const = 0;
    // The other is of the same class.
    virtual bool EqualsSameClass(const LProjectile& other) const = 0;
    virtual std::int32_t HashCode() const = 0;
    virtual void WriteFields(Json& json) const;

    // A projectile aimed at a fighter, or a self projectile; any other kind logs "Unrpocessed projectile {0}"
    // and gives null. The target's snapshot comes from the recording's snapshots, so a shot at a fighter that
    // has not changed since its last record shares that record's snapshot; the entry is made in the arena of
    // those snapshots and lives as long as it (a handle that owns nothing).
    static std::shared_ptr<const LProjectile> Create(const IProjectile& projectile, FighterSnapshots& snapshots);
    // Both null, or of one class and equal.
    static bool Equal(const LProjectile* a, const LProjectile* b);
};

class LFighterProjectile final : public LProjectile {
public:
    LFighterProjectile(std::int64_t id, SharedSnapshot target) : LProjectile(id), Target(std::move(target)) {}
    const SharedSnapshot Target;
    bool OwnsNothing() const { return Target.OwnsNothing(); }
    std::string_view ClassName() const override { return "LFighterProjectile"; }
    bool EqualsSameClass(const LProjectile& other) const override;
    std::int32_t HashCode() const override;
    void WriteFields(Json& json) const override;
};

class LSelfProjectile final : public LProjectile {
public:
    using LProjectile::LProjectile;
    bool OwnsNothing() const { return true; }
    std::string_view ClassName() const override { return "LSelfProjectile"; }
    bool EqualsSameClass(const LProjectile&) const override { return true; }
    std::int32_t HashCode() const override { return 0; }
};

// The projectiles of a call: one group per track, in track order; an entry of another kind is null. Every shot
// record makes them: a recording's are kept in its log's arena, others in the thread's frame pool.
using LProjectileGroup =
    std::vector<std::shared_ptr<const LProjectile>, RecordArena::Allocator<std::shared_ptr<const LProjectile>>>;
using LProjectileGroups = std::vector<LProjectileGroup, RecordArena::Allocator<LProjectileGroup>>;
namespace LProjectiles {
// In the arena of the snapshots, entries and groups alike.
LProjectileGroups Create(const IProjectiles* projectiles, FighterSnapshots& snapshots);
bool Equal(const LProjectileGroups& a, const LProjectileGroups& b);
// Whether the groups give nothing back when they go: their storage in an arena and their entries owned by it.
bool OwnNothing(const LProjectileGroups& groups);
// What a recording makes a shot record's groups from: they are then made in the record's own member (by value
// they would be made, moved into it, and both left-over lists destroyed, for every shot).
struct Source {
    const IProjectiles* projectiles;
    FighterSnapshots& snapshots;
};
} // namespace LProjectiles

struct CustomDeathArgLog {
    std::string AnimationName;
    LProjectileGroups Projectiles;
    bool Equals(const CustomDeathArgLog& other) const;
};

// ---- records ----
// A record's texts are taken as views and copied once, into the record (the recording passes the battle's own);
// its names (animations, a view's kind) are held in place as a snapshot's texts are.
//
// A recording's records are made in its log's arena, which destroys them when it goes unless a record's class
// tells that the record owns nothing (`OwnsNothing()`, see RecordArena::Make): a class whose members may own
// storage checks them in its own, and a class without one is always destroyed.

class BattleLog {
public:
    explicit BattleLog(LogCommand command) : Command(command) {}
    virtual ~BattleLog() = default;

    const LogCommand Command;
    std::int64_t Ticks = 0;
    std::int64_t Time = 0;
    std::int32_t LogIndex = 0;

    virtual std::string_view ClassName() const = 0;
    // Same class (exactly), same stamps, then the class's own fields; the command is not compared.
    bool Equals(const BattleLog& other) const;
    std::int32_t HashCode() const;
    // The members in their stored order; with `typeName`, a first "$type".
    Json ToJson(bool typeName) const;

protected:
    virtual bool EqualsOwn(const BattleLog& other) const = 0;
    virtual std::int32_t HashOwn(std::int32_t h) const { return h; }
    virtual void WriteOwn(Json& json) const = 0;
};

// A record about one fighter, with its snapshot.
class BattleFighterLog : public BattleLog {
public:
    BattleFighterLog(LogCommand command, SharedSnapshot fighter) : BattleLog(command), Fighter(std::move(fighter)) {}
    const SharedSnapshot Fighter;

protected:
    bool FighterOwnsNothing() const { return Fighter.OwnsNothing(); }
    bool EqualsOwn(const BattleLog& other) const override;
    std::int32_t HashOwn(std::int32_t h) const override;
    void WriteOwn(Json& json) const override;
    virtual bool EqualsFields(const BattleFighterLog&) const { return true; }
    virtual std::int32_t HashFields(std::int32_t h) const { return h; }
    virtual void WriteFields(Json&) const {}
};

#define HM_BATTLE_LOG_CLASS(Name)                                                                                      \
    std::string_view ClassName() const override                                                                        \
    {                                                                                                                  \
        return #Name;                                                                                                  \
    }

class StartBattleLog final : public BattleLog {
public:
    explicit StartBattleLog(bool debugMode) : BattleLog(LogCommand::StartBattle), DebugMode(debugMode) {}
    HM_BATTLE_LOG_CLASS(StartBattleLog)
    const bool DebugMode;
    bool OwnsNothing() const { return true; }

protected:
    bool EqualsOwn(const BattleLog& other) const override;
    std::int32_t HashOwn(std::int32_t h) const override;
    void WriteOwn(Json& json) const override;
};

class ActivateFighterLog final : public BattleFighterLog {
public:
    ActivateFighterLog(SharedSnapshot fighter, std::string_view animation, std::string_view additionalAnimation)
        : BattleFighterLog(LogCommand::ActivateFighter, std::move(fighter)), Animation(animation),
          AdditionalAnimation(additionalAnimation)
    {
    }
    HM_BATTLE_LOG_CLASS(ActivateFighterLog)
    const SnapshotText Animation;
    const SnapshotText AdditionalAnimation;
    bool OwnsNothing() const
    {
        return FighterOwnsNothing() && Animation.OwnsNothing() && AdditionalAnimation.OwnsNothing();
    }

protected:
    bool EqualsFields(const BattleFighterLog& other) const override;
    std::int32_t HashFields(std::int32_t h) const override;
    void WriteFields(Json& json) const override;
};

// The records of a fighter and a hex: one hex.
class FighterHexLog : public BattleFighterLog {
public:
    FighterHexLog(LogCommand command, SharedSnapshot fighter, Position hex)
        : BattleFighterLog(command, std::move(fighter)), Hex(hex)
    {
    }
    const Position Hex;
    bool OwnsNothing() const { return FighterOwnsNothing(); }

protected:
    bool EqualsFields(const BattleFighterLog& other) const override;
    std::int32_t HashFields(std::int32_t h) const override;
    void WriteFields(Json& json) const override;
};

class PlaceFighterLog final : public FighterHexLog {
public:
    PlaceFighterLog(SharedSnapshot fighter, Position hex)
        : FighterHexLog(LogCommand::PlaceFighter, std::move(fighter), hex)
    {
    }
    HM_BATTLE_LOG_CLASS(PlaceFighterLog)
};

class MoveFighterLog final : public BattleFighterLog {
public:
    MoveFighterLog(SharedSnapshot fighter, Position hex, bool hasOnMove, bool animated)
        : BattleFighterLog(LogCommand::MoveFighter, std::move(fighter)), HasOnMove(hasOnMove), Animated(animated),
          Hex(hex)
    {
    }
    HM_BATTLE_LOG_CLASS(MoveFighterLog)
    const bool HasOnMove;
    const bool Animated;
    const Position Hex;
    bool OwnsNothing() const { return FighterOwnsNothing(); }

protected:
    bool EqualsFields(const BattleFighterLog& other) const override;
    std::int32_t HashFields(std::int32_t h) const override;
    void WriteFields(Json& json) const override;
};

class ShootLog final : public BattleFighterLog {
public:
    ShootLog(SharedSnapshot fighter, std::string_view animation, LProjectileGroups projectiles, bool ultimate)
        : BattleFighterLog(LogCommand::Shoot, std::move(fighter)), Animation(animation),
          Projectiles(std::move(projectiles)), Ultimate(ultimate)
    {
    }
    ShootLog(SharedSnapshot fighter, std::string_view animation, LProjectiles::Source projectiles, bool ultimate)
        : BattleFighterLog(LogCommand::Shoot, std::move(fighter)), Animation(animation),
          Projectiles(LProjectiles::Create(projectiles.projectiles, projectiles.snapshots)), Ultimate(ultimate)
    {
    }
    HM_BATTLE_LOG_CLASS(ShootLog)
    const SnapshotText Animation;
    const LProjectileGroups Projectiles;
    const bool Ultimate;
    bool OwnsNothing() const
    {
        return FighterOwnsNothing() && Animation.OwnsNothing() && LProjectiles::OwnNothing(Projectiles);
    }

protected:
    bool EqualsFields(const BattleFighterLog& other) const override;
    std::int32_t HashFields(std::int32_t h) const override;
    void WriteFields(Json& json) const override;
};

class AddStateLog final : public BattleFighterLog {
public:
    AddStateLog(SharedSnapshot fighter, LState state)
        : BattleFighterLog(LogCommand::AddState, std::move(fighter)), State(std::move(state))
    {
    }
    HM_BATTLE_LOG_CLASS(AddStateLog)
    const LState State;
    bool OwnsNothing() const { return FighterOwnsNothing() && State.Applier.OwnsNothing(); }

protected:
    bool EqualsFields(const BattleFighterLog& other) const override;
    std::int32_t HashFields(std::int32_t h) const override;
    void WriteFields(Json& json) const override;
};

class RemoveStateLog final : public BattleFighterLog {
public:
    RemoveStateLog(SharedSnapshot fighter, BattleLogic::StateKind kind)
        : BattleFighterLog(LogCommand::RemoveState, std::move(fighter)), StateKind(kind)
    {
    }
    HM_BATTLE_LOG_CLASS(RemoveStateLog)
    const BattleLogic::StateKind StateKind;
    bool OwnsNothing() const { return FighterOwnsNothing(); }

protected:
    bool EqualsFields(const BattleFighterLog& other) const override;
    std::int32_t HashFields(std::int32_t h) const override;
    void WriteFields(Json& json) const override;
};

// The records of one animation name: an animation played, or an overlay animation started or stopped.
class AnimationNameLog : public BattleFighterLog {
public:
    AnimationNameLog(LogCommand command, SharedSnapshot fighter, std::string_view animation)
        : BattleFighterLog(command, std::move(fighter)), Animation(animation)
    {
    }
    const SnapshotText Animation;
    bool OwnsNothing() const { return FighterOwnsNothing() && Animation.OwnsNothing(); }

protected:
    bool EqualsFields(const BattleFighterLog& other) const override;
    std::int32_t HashFields(std::int32_t h) const override;
    void WriteFields(Json& json) const override;
};

class PlayAnimationLog : public AnimationNameLog {
public:
    PlayAnimationLog(SharedSnapshot fighter, std::string_view animation)
        : AnimationNameLog(LogCommand::PlayAnimation, std::move(fighter), animation)
    {
    }
    HM_BATTLE_LOG_CLASS(PlayAnimationLog)
};

class PlayAnimationAsyncLog final : public PlayAnimationLog {
public:
    using PlayAnimationLog::PlayAnimationLog;
    HM_BATTLE_LOG_CLASS(PlayAnimationAsyncLog)
};

class PlayAdditionalAnimationLog final : public AnimationNameLog {
public:
    PlayAdditionalAnimationLog(SharedSnapshot fighter, std::string_view animation)
        : AnimationNameLog(LogCommand::PlayAdditionalAnimation, std::move(fighter), animation)
    {
    }
    HM_BATTLE_LOG_CLASS(PlayAdditionalAnimationLog)
};

class StopAdditionalAnimationLog final : public AnimationNameLog {
public:
    StopAdditionalAnimationLog(SharedSnapshot fighter, std::string_view animation)
        : AnimationNameLog(LogCommand::StopAdditionalAnimation, std::move(fighter), animation)
    {
    }
    HM_BATTLE_LOG_CLASS(StopAdditionalAnimationLog)
};

class DeathLog final : public BattleFighterLog {
public:
    DeathLog(SharedSnapshot fighter, std::optional<CustomDeathArgLog> customDeathArg)
        : BattleFighterLog(LogCommand::Death, std::move(fighter)), CustomDeathArg(std::move(customDeathArg))
    {
    }
    HM_BATTLE_LOG_CLASS(DeathLog)
    const std::optional<CustomDeathArgLog> CustomDeathArg;

protected:
    bool EqualsFields(const BattleFighterLog& other) const override;
    std::int32_t HashFields(std::int32_t h) const override;
    void WriteFields(Json& json) const override;
};

class DelayLog final : public BattleLog {
public:
    enum class Kind : std::int32_t { Simple = 0, WithTime = 1, Async = 2 };

    // kept-name: miliseconds (and the field Miliseconds, a key of the stored form), spelled so on purpose.
    // A new timer id from the process-wide counter.
    DelayLog(std::int64_t miliseconds, Kind kind, std::string_view reason)
        : DelayLog(NextTimerId(), miliseconds, kind, reason)
    {
    }
    // A record read back keeps its id.
    DelayLog(std::uint32_t timerId, std::int64_t miliseconds, Kind kind, std::string_view reason)
        : BattleLog(LogCommand::Delay), TimerId(timerId), Miliseconds(miliseconds), DelayKind(kind), Reason(reason)
    {
    }
    HM_BATTLE_LOG_CLASS(DelayLog)
    const std::uint32_t TimerId;
    const std::int64_t Miliseconds;
    const Kind DelayKind;
    // A caller's name, such as an ultimate's cooldown: in place, as a snapshot's texts.
    const SnapshotText Reason;
    bool OwnsNothing() const { return Reason.OwnsNothing(); }

    // Read then increased; shared by every performer of the process, so it is atomic.
    static std::uint32_t NextTimerId();

protected:
    bool EqualsOwn(const BattleLog& other) const override;
    std::int32_t HashOwn(std::int32_t h) const override;
    void WriteOwn(Json& json) const override;
};
std::string_view DelayKindName(DelayLog::Kind kind);

class DelayFinishLog final : public BattleLog {
public:
    DelayFinishLog(std::uint32_t timerId, bool result)
        : BattleLog(LogCommand::DelayFinish), TimerId(timerId), Result(result)
    {
    }
    HM_BATTLE_LOG_CLASS(DelayFinishLog)
    const std::uint32_t TimerId;
    const bool Result;
    bool OwnsNothing() const { return true; }

protected:
    bool EqualsOwn(const BattleLog&) const override { return true; }
    void WriteOwn(Json& json) const override;
};

class LookToLog final : public BattleLog {
public:
    LookToLog(SharedSnapshot fighter1, SharedSnapshot fighter2)
        : BattleLog(LogCommand::LookTo), Fighter1(std::move(fighter1)), Fighter2(std::move(fighter2))
    {
    }
    HM_BATTLE_LOG_CLASS(LookToLog)
    const SharedSnapshot Fighter1;
    const SharedSnapshot Fighter2;
    bool OwnsNothing() const { return Fighter1.OwnsNothing() && Fighter2.OwnsNothing(); }

protected:
    bool EqualsOwn(const BattleLog& other) const override;
    std::int32_t HashOwn(std::int32_t h) const override;
    void WriteOwn(Json& json) const override;
};

class LookToHexLog final : public FighterHexLog {
public:
    LookToHexLog(SharedSnapshot fighter, Position hex) : FighterHexLog(LogCommand::LookTo, std::move(fighter), hex) {}
    HM_BATTLE_LOG_CLASS(LookToHexLog)
};

class FighterUpdateSpeedLog final : public BattleFighterLog {
public:
    explicit FighterUpdateSpeedLog(SharedSnapshot fighter)
        : BattleFighterLog(LogCommand::UpdateSpeed, std::move(fighter))
    {
    }
    HM_BATTLE_LOG_CLASS(FighterUpdateSpeedLog)
    bool OwnsNothing() const { return FighterOwnsNothing(); }
};

class ShowMessageLog final : public BattleFighterLog {
public:
    // The recording copies the battle's message straight into the record (a message by value would be copied,
    // then moved).
    ShowMessageLog(SharedSnapshot fighter, const Message::Data& data)
        : BattleFighterLog(LogCommand::ShowMessage, std::move(fighter)), MessageData(data)
    {
    }
    ShowMessageLog(SharedSnapshot fighter, Message::Data&& data)
        : BattleFighterLog(LogCommand::ShowMessage, std::move(fighter)), MessageData(std::move(data))
    {
    }
    HM_BATTLE_LOG_CLASS(ShowMessageLog)
    const Message::Data MessageData;
    // A number without a colour key, as nearly every message is (a damage, a heal).
    bool OwnsNothing() const
    {
        return FighterOwnsNothing() && std::holds_alternative<std::int32_t>(MessageData.Message) &&
               !MessageData.ColorKey;
    }

protected:
    bool EqualsFields(const BattleFighterLog& other) const override;
    std::int32_t HashFields(std::int32_t h) const override;
    void WriteFields(Json& json) const override;
};

class PlayEffectLog final : public BattleFighterLog {
public:
    PlayEffectLog(SharedSnapshot fighter, std::string_view animation, LProjectileGroups projectiles)
        : BattleFighterLog(LogCommand::PlayEffect, std::move(fighter)), Animation(animation),
          Projectiles(std::move(projectiles))
    {
    }
    PlayEffectLog(SharedSnapshot fighter, std::string_view animation, LProjectiles::Source projectiles)
        : BattleFighterLog(LogCommand::PlayEffect, std::move(fighter)), Animation(animation),
          Projectiles(LProjectiles::Create(projectiles.projectiles, projectiles.snapshots))
    {
    }
    HM_BATTLE_LOG_CLASS(PlayEffectLog)
    const SnapshotText Animation;
    const LProjectileGroups Projectiles;
    bool OwnsNothing() const
    {
        return FighterOwnsNothing() && Animation.OwnsNothing() && LProjectiles::OwnNothing(Projectiles);
    }

protected:
    bool EqualsFields(const BattleFighterLog& other) const override;
    std::int32_t HashFields(std::int32_t h) const override;
    void WriteFields(Json& json) const override;
};

class StartDieLog final : public BattleFighterLog {
public:
    explicit StartDieLog(SharedSnapshot fighter) : BattleFighterLog(LogCommand::StartDie, std::move(fighter)) {}
    HM_BATTLE_LOG_CLASS(StartDieLog)
    bool OwnsNothing() const { return FighterOwnsNothing(); }
};

class SwitchPauseAnimationLog final : public BattleFighterLog {
public:
    SwitchPauseAnimationLog(SharedSnapshot fighter, bool isPaused)
        : BattleFighterLog(LogCommand::SwithPauseAnimations, std::move(fighter)), IsPaused(isPaused)
    {
    }
    HM_BATTLE_LOG_CLASS(SwitchPauseAnimationLog)
    const bool IsPaused;
    bool OwnsNothing() const { return FighterOwnsNothing(); }

protected:
    bool EqualsFields(const BattleFighterLog& other) const override;
    std::int32_t HashFields(std::int32_t h) const override;
    void WriteFields(Json& json) const override;
};

class ProjectileHitLog final : public BattleLog {
public:
    explicit ProjectileHitLog(std::int64_t projectileId)
        : BattleLog(LogCommand::ProjectileHit), ProjectileId(projectileId)
    {
    }
    HM_BATTLE_LOG_CLASS(ProjectileHitLog)
    const std::int64_t ProjectileId;
    bool OwnsNothing() const { return true; }

protected:
    bool EqualsOwn(const BattleLog& other) const override;
    std::int32_t HashOwn(std::int32_t h) const override;
    void WriteOwn(Json& json) const override;
};

class ProjectileStartLog final : public BattleLog {
public:
    ProjectileStartLog(std::string_view from, std::int64_t projectileId, std::optional<float> flyDuration,
                       std::optional<Engine::Vector3> startPosition, std::optional<Engine::Vector3> targetPosition)
        : BattleLog(LogCommand::ProjectileStart), From(from), ProjectileId(projectileId), FlyDuration(flyDuration),
          StartPosition(startPosition), TargetPosition(targetPosition)
    {
    }
    // From the shot's event arguments: the trajectory's positions and duration when it has one; made in the
    // arena of the log it is for.
    static ProjectileStartLog* Create(RecordArena& arena, std::string_view from, const IProjectile& projectile,
                                      const ShootEventArgs& eventArgs);
    HM_BATTLE_LOG_CLASS(ProjectileStartLog)
    // The shooter's identificator, in place.
    const SnapshotText From;
    const std::int64_t ProjectileId;
    const std::optional<float> FlyDuration;
    const std::optional<Engine::Vector3> StartPosition;
    const std::optional<Engine::Vector3> TargetPosition;
    bool OwnsNothing() const { return From.OwnsNothing(); }

    // Equal when both are absent, or both present with the same whole milliseconds (single precision,
    // truncated).
    static bool FlyDurationsEqual(std::optional<float> a, std::optional<float> b);

protected:
    bool EqualsOwn(const BattleLog& other) const override;
    std::int32_t HashOwn(std::int32_t h) const override;
    void WriteOwn(Json& json) const override;
};

class ReplaceFighterViewLog final : public BattleFighterLog {
public:
    ReplaceFighterViewLog(SharedSnapshot fighter, std::string_view kind)
        : BattleFighterLog(LogCommand::ReplaceFighterView, std::move(fighter)), Kind(kind)
    {
    }
    HM_BATTLE_LOG_CLASS(ReplaceFighterViewLog)
    const SnapshotText Kind;
    bool OwnsNothing() const { return FighterOwnsNothing() && Kind.OwnsNothing(); }

protected:
    bool EqualsFields(const BattleFighterLog& other) const override;
    std::int32_t HashFields(std::int32_t h) const override;
    void WriteFields(Json& json) const override;
};

class BattleFinishLog final : public BattleLog {
public:
    BattleFinishLog() : BattleLog(LogCommand::EndBattle) {}
    HM_BATTLE_LOG_CLASS(BattleFinishLog)
    bool OwnsNothing() const { return true; }

protected:
    bool EqualsOwn(const BattleLog&) const override { return true; }
    void WriteOwn(Json&) const override {}
};

#undef HM_BATTLE_LOG_CLASS

// ---- stored forms ----

// The "$type" text of a record or projectile class: "BattleLogic.Debug.BattleLogs.<class>, hm_battle".
std::string TypeName(std::string_view className);
// The class named by a "$type" text (the part before a comma), if it is one of the records or projectile
// snapshots.
std::optional<std::string> ClassOfTypeName(std::string_view typeName);

// A record rebuilt from its stored members (matched in any letter case); the class comes from "$type", and a
// "$type" outside the record classes is refused (ArgumentException).
std::shared_ptr<BattleLog> ReadLog(const Json& json);
std::shared_ptr<const LProjectile> ReadProjectile(const Json& json);
Json WriteProjectiles(const LProjectileGroups& groups, bool typeNames);
LProjectileGroups ReadProjectiles(const Json& json);
Json WriteMessage(const Message::Data& data);
// An integer message reads back as a 32-bit integer, a text as a text.
Message::Data ReadMessage(const Json& json);

// The names the stored forms use.
std::string_view LifeStateName(CFighter::LifeState state);
std::string_view BusyStateName(CFighter::BusyState state);

} // namespace Game::BattleLogic::Debug::BattleLogs

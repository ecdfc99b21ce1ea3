/*
 * Takes snapshots of live states and projectiles, and gives battle records the equality and hash
 * by which two runs can be compared. Projectile snapshots are made in the RecordArena of the
 * FighterSnapshots passed in and do not own their memory. A comparison starts in
 * BattleLog::Equals, which settles class, time, ticks and index before EqualsOwn; for fighter
 * records that step compares the fighter snapshot and goes on to EqualsFields. Hashing takes the
 * same path through HashOwn and HashFields. The class test at the start is what makes the
 * unchecked casts further down valid.
 */
#include "Game/Battle/BattleLogic/Debug/BattleLogs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cxxabi.h>
#include <functional>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "Game/Battle/BattleLogic/Debug/FighterSnapshots.h"
#include "Game/Battle/BattleLogic/Debug/RecordArena.h"
#include "Game/Battle/BattleLogic/States/State.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic::Debug::BattleLogs {

namespace {

Logger& logger = Logger::Create("BattleLogic.Debug.BattleLogs");

// LogCommandName uses the command's value as the index, so the order must follow LogCommand. The
// size is fixed at 24: a dropped entry would still compile, shift the names after it and leave an
// empty one at the end.
constexpr std::array<std::string_view, 24> CommandNames{"StartBattle",
                                                        "ActivateFighter",
                                                        "PlaceFighter",
                                                        "MoveFighter",
                                                        "PlayIdle",
                                                        "PlayAnimation",
                                                        "Shoot",
                                                        "AddState",
                                                        "RemoveState",
                                                        "PlayAdditionalAnimation",
                                                        "Death",
                                                        "Delay",
                                                        "DelayFinish",
                                                        "LookTo",
                                                        "UpdateSpeed",
                                                        "ShowMessage",
                                                        "PlayEffect",
                                                        "StartDie",
                                                        "SwithPauseAnimations",
                                                        "ProjectileHit",
                                                        "ProjectileStart",
                                                        "ReplaceFighterView",
                                                        "EndBattle",
                                                        "StopAdditionalAnimation"};

// Depends on order, so the same fields folded in another sequence give another hash. The
// arithmetic is unsigned because it overflows routinely, which wraps there but is undefined for
// signed integers.
std::int32_t Fold(std::int32_t h, std::int32_t next)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(h) * 397u ^ static_cast<std::uint32_t>(next));
}

// Keeps the low 32 bits of std::hash. The standard promises equal results only within one run of a
// program, so hashes built on this must not be stored or compared between processes.
std::int32_t HashOf(std::string_view text)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::hash<std::string_view>{}(text)));
}

// Combines both halves so that the high bits count too: 5 stays 5, while 2^32 + 5 gives 5 ^ 1 = 4.
// For -1 both halves are all ones, and the result is 0, the same as for 0.
std::int32_t HashOf(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) ^ static_cast<std::uint32_t>(value >> 32));
}

// X and Y are not interchangeable: (1, 2) gives 397 ^ 2 = 399, and (2, 1) gives 794 ^ 1 = 795.
std::int32_t HashOf(Position p)
{
    return Fold(p.X, p.Y);
}

std::string ClassNameOf(const std::type_info& type)
{
    int status = 0;
    // The returned buffer comes from malloc, so it has to go back through free, and only after the
    // name was copied out of it. On failure the raw type name is used, and free accepts the null
    // pointer.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

// A state's applier: a fighter's "<id>:<kind>" is read in place.
void WriteApplierText(const Fighter& applier, SnapshotText& into)
{
    if (const CFighter* fighter = applier.AsCFighter())
        into.Assign(fighter->IdentificatorRef());
    else
        into.Assign(applier.Identificator());
}

// Counts the delays of every performer of the process.
std::atomic<std::uint32_t> timerCounter{0};

} // namespace

std::string_view LogCommandName(LogCommand command)
{
    // A negative value turns into a very large index here, so one bounds test covers both ends and
    // an unknown command gives an empty name.
    const auto index = static_cast<std::size_t>(command);
    return index < CommandNames.size() ? CommandNames[index] : std::string_view{};
}

std::string_view LifeStateName(CFighter::LifeState state)
{
    static constexpr std::array<std::string_view, 4> names{"Alive", "Dying", "Died", "Resurrecting"};
    const auto index = static_cast<std::size_t>(state);
    return index < names.size() ? names[index] : std::string_view{};
}

std::string_view BusyStateName(CFighter::BusyState state)
{
    // kept-name: the busy-state text "Resurecting", spelled so on purpose.
    static constexpr std::array<std::string_view, 13> names{
        "NotStarted", "UnderControl",    "WaitResurection", "WaitEnemies",      "Buggy",
        "Die",        "ScheduledAction", "DoUltimate",      "TargetingDefault", "Wait",
        "DoDefault",  "Finished",        "Resurecting"};
    // The names stand in the order of BusyState's values, and a value outside the 13 gives an
    // empty text.
    const auto index = static_cast<std::size_t>(state);
    return index < names.size() ? names[index] : std::string_view{};
}

std::string_view DelayKindName(DelayLog::Kind kind)
{
    static constexpr std::array<std::string_view, 3> names{"Simple", "WithTime", "Async"};
    const auto index = static_cast<std::size_t>(kind);
    return index < names.size() ? names[index] : std::string_view{};
}

// ---- snapshots ----

// Put together by hand into the snapshot's own text, on the stack for the usual kinds: a formatted text per
// snapshot would cost more than the rest of the record.
void WriteTargetText(const CFighter& target, SnapshotText& into)
{
    // The longest 32-bit number, -2147483648, takes 11 characters, so 12 are enough for each. Two
    // numbers, two colons and a kind of up to 64 characters make 90.
    constexpr std::size_t NumberSize = 12;
    char text[2 * NumberSize + 2 + 64];
    const std::string& kind = target.KindRef();
    // A longer kind would run past the buffer; the slower path writes the same form.
    if (kind.size() > 64) {
        into.Assign(fmt::format("{}:{}:{}", target.Id(), kind, target.Health()));
        return;
    }
    // to_chars writes no terminator and returns the end of what it wrote, where the next part
    // starts. Id 7, kind "Orc" and health 120 give "7:Orc:120", with `end` moving through 1, 2, 5,
    // 6 and 9.
    char* end = std::to_chars(text, text + NumberSize, target.Id()).ptr;
    *end++ = ':';
    end = std::copy(kind.begin(), kind.end(), end);
    *end++ = ':';
    end = std::to_chars(end, end + NumberSize, target.Health()).ptr;
    into.Assign(std::string_view(text, static_cast<std::size_t>(end - text)));
}

LState LState::From(const State& state)
{
    LState seen;
    Write(state, seen);
    return seen;
}

// Fills an existing object so that a slot can be used again. Duration is reset to none when the
// state has none, or the slot would keep the one from its former use.
void LState::Write(const State& state, LState& seen)
{
    seen.Kind = state.Kind;
    WriteApplierText(state.Applier(), seen.Applier);
    seen.Owner = state.Owner().Id();
    seen.Duration = state.Duration ? std::optional<std::int32_t>(*state.Duration) : std::nullopt;
}

// A state without a duration hashes like one with a duration of 0.
std::int32_t LState::HashCode() const
{
    std::int32_t h = static_cast<std::int32_t>(Kind);
    h = Fold(h, HashOf(Applier));
    h = Fold(h, Owner);
    return Fold(h, Duration.value_or(0));
}

LStates::LStates(std::initializer_list<LState> states)
{
    reserve(states.size());
    for (const LState& state : states) emplace_back() = state;
}

// The copy owns its elements even when `other` is borrowed, and it does not take over the other
// list's allocator.
LStates::LStates(const LStates& other)
{
    CopyFrom(other);
}

// Leaves the work to the move assignment, whose Release finds an empty list here.
LStates::LStates(LStates&& other) noexcept
{
    *this = std::move(other);
}

LStates& LStates::operator=(const LStates& other)
{
    // Without this test Release would destroy the very elements that are about to be copied.
    if (this == &other) return *this;
    Release();
    CopyFrom(other);
    return *this;
}

LStates& LStates::operator=(LStates&& other) noexcept
{
    if (this == &other) return *this;
    Release();
    // A borrowed list does not own its block, so the block cannot be handed over; the elements are
    // copied and `other` stays as it was.
    if (other.borrowed) {
        // Its copy cannot throw but for want of memory, which ends the program anyway.
        CopyFrom(other);
        return *this;
    }
    // Takes the block over and leaves `other` empty but usable. The allocator must come along,
    // because Grow and Release later give the block back through it.
    items = std::exchange(other.items, nullptr);
    count = std::exchange(other.count, 0);
    room = std::exchange(other.room, 0);
    allocator = other.allocator;
    return *this;
}

LStates& LStates::operator=(std::initializer_list<LState> states)
{
    // The initializer list holds copies of its own, so releasing first does no harm even if they
    // were made from this list's elements. It also ends a borrowed state, in which Grow would
    // throw.
    Release();
    reserve(states.size());
    for (const LState& state : states) emplace_back() = state;
    return *this;
}

// Appends, so the list has to be empty: callers use it on a new object or straight after Release.
void LStates::CopyFrom(const LStates& other)
{
    reserve(other.count);
    for (const LState& state : other) emplace_back() = state;
}

// Moves the elements into a larger block, so pointers into the old one become invalid. `n` must be
// at least `count`, as every present element is moved.
void LStates::Grow(std::size_t n)
{
    // The elements of a borrowed list belong to its lender, and moving them out would leave the
    // lender with emptied ones.
    if (borrowed) throw InvalidOperationException("LStates: a borrowed list is read only");
    LState* fresh = allocator.allocate(n);
    for (std::uint32_t i = 0; i < count; ++i) {
        ::new (static_cast<void*>(fresh + i)) LState(std::move(items[i]));
        items[i].~LState();
    }
    // The old block is returned with the size it was allocated with, so `room` may change only
    // afterwards.
    if (items) allocator.deallocate(items, room);
    items = fresh;
    room = static_cast<std::uint32_t>(n);
}

void LStates::Release() noexcept
{
    // Borrowed elements are only forgotten, not destroyed. In both cases the list ends up empty
    // and no longer borrowed, ready to be filled again.
    if (!borrowed) {
        for (std::uint32_t i = 0; i < count; ++i) items[i].~LState();
        if (items) allocator.deallocate(items, room);
    }
    items = nullptr;
    count = 0;
    room = 0;
    borrowed = false;
}

bool operator==(const LStates& a, const LStates& b)
{
    // The form of std::equal with four iterators compares the lengths too, so a list that is only
    // the beginning of the other is not equal to it.
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

bool LFighter::Equals(const LFighter& other) const
{
    return ID == other.ID && Kind == other.Kind && Health == other.Health && Endurance == other.Endurance &&
           States == other.States && CurrentTarget == other.CurrentTarget && Hex == other.Hex;
}

std::int32_t LFighter::HashCode() const
{
    std::int32_t h = ID;
    h = Fold(h, HashOf(Kind));
    h = Fold(h, Health);
    h = Fold(h, Endurance);
    // States are folded in their order, in line with Equals, for which the same states in another
    // order make a different fighter.
    for (const auto& state : States) h = Fold(h, state.HashCode());
    h = Fold(h, CurrentTarget ? HashOf(*CurrentTarget) : 0);
    return Fold(h, HashOf(Hex));
}

bool SnapshotsEqual(const std::optional<LFighter>& a, const std::optional<LFighter>& b)
{
    if (a.has_value() != b.has_value()) return false;
    // Reached only when both are present or both absent: two absent snapshots are equal, and two
    // present ones can be dereferenced.
    return !a || a->Equals(*b);
}

// Must choose the applier's text in the same way as WriteApplierText, since it tells whether a
// text written there belongs to this applier.
bool ApplierTextIs(std::string_view text, const Fighter& applier)
{
    if (const CFighter* fighter = applier.AsCFighter()) return SnapshotText::Same(text, fighter->IdentificatorRef());
    return text == applier.Identificator();
}

bool SnapshotsEqual(const SharedSnapshot& a, const SharedSnapshot& b)
{
    if (a.has_value() != b.has_value()) return false;
    // Two holders of the same snapshot are recognised by its address, which spares the comparison
    // field by field.
    return !a || &*a == &*b || a->Equals(*b);
}

std::shared_ptr<const LProjectile> LProjectile::Create(const IProjectile& projectile, FighterSnapshots& snapshots)
{
    // There are two levels here: the outer value says that the projectile aims at a fighter, the
    // inner one may still be null. In that case the projectile gets an empty target and is not
    // treated as another class.
    if (const auto aimed = projectile.AimedFighter())
        return RecordArena::Unowned<const LProjectile>(snapshots.Arena().Make<LFighterProjectile>(
            projectile.Id(), *aimed ? snapshots.Of(**aimed) : SharedSnapshot()));
    if (projectile.LandsOnShooter())
        return RecordArena::Unowned<const LProjectile>(snapshots.Arena().Make<LSelfProjectile>(projectile.Id()));
    // A projectile of neither sort leaves a warning and a null entry. Equal and the hash of
    // ShootLog both allow for null.
    logger.LogWarning(fmt::format("Unrpocessed projectile {0}", ClassNameOf(typeid(projectile))));
    return nullptr;
}

bool LProjectile::Equal(const LProjectile* a, const LProjectile* b)
{
    if (a == b) return true;
    if (!a || !b) return false;
    // EqualsSameClass casts without a check, so different classes have to be turned away first.
    if (typeid(*a) != typeid(*b)) return false;
    return a->EqualsSameClass(*b);
}

void LProjectile::WriteFields(Json& json) const
{
    json["ProjectileId"] = ProjectileId;
}

// The target alone decides: two projectiles with different ids aimed at equal snapshots are equal.
bool LFighterProjectile::EqualsSameClass(const LProjectile& other) const
{
    return SnapshotsEqual(Target, static_cast<const LFighterProjectile&>(other).Target);
}

std::int32_t LFighterProjectile::HashCode() const
{
    return Target ? Target->HashCode() : 0;
}

void LFighterProjectile::WriteFields(Json& json) const
{
    LProjectile::WriteFields(json);
    // The key is left out when there is no target, so its absence stands for an empty one.
    if (Target) json["Target"] = Target->ToJson();
}

namespace LProjectiles {

// Mirrors the tracks by position: group i belongs to track i, and an empty place becomes a null
// entry so that later ones do not move up. Without projectiles the result has no groups.
LProjectileGroups Create(const IProjectiles* projectiles, FighterSnapshots& snapshots)
{
    RecordArena* arena = &snapshots.Arena();
    LProjectileGroups groups{LProjectileGroups::allocator_type(arena)};
    if (!projectiles) return groups;
    const int count = projectiles->Count();
    groups.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Each inner vector is given the arena explicitly, so that its block also comes from there
        // and OwnNothing holds for the result.
        auto& group = groups.emplace_back(LProjectileGroup::allocator_type(arena));
        const ProjectileTrack& track = (*projectiles)[i];
        group.reserve(track.size());
        for (const auto& projectile : track)
            group.push_back(projectile ? LProjectile::Create(*projectile, snapshots) : nullptr);
    }
    return groups;
}

// True when dropping the groups without running their destructors would leak nothing. A vector
// with capacity 0 has no block, so its allocator does not matter, and a projectile that is null or
// unowned has a use count of 0.
bool OwnNothing(const LProjectileGroups& groups)
{
    if (groups.capacity() != 0 && !groups.get_allocator().Arena()) return false;
    for (const auto& group : groups) {
        if (group.capacity() != 0 && !group.get_allocator().Arena()) return false;
        for (const auto& projectile : group)
            if (projectile.use_count() != 0) return false;
    }
    return true;
}

bool Equal(const LProjectileGroups& a, const LProjectileGroups& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The division into groups counts as well: one group of two projectiles is not equal to
        // two groups of one.
        if (a[i].size() != b[i].size()) return false;
        for (std::size_t j = 0; j < a[i].size(); ++j)
            if (!LProjectile::Equal(a[i][j].get(), b[i][j].get())) return false;
    }
    return true;
}

} // namespace LProjectiles

bool CustomDeathArgLog::Equals(const CustomDeathArgLog& other) const
{
    return AnimationName == other.AnimationName && LProjectiles::Equal(Projectiles, other.Projectiles);
}

// ---- records ----

bool BattleLog::Equals(const BattleLog& other) const
{
    if (this == &other) return true;
    if (typeid(*this) != typeid(other)) return false;
    if (Time != other.Time || Ticks != other.Ticks || LogIndex != other.LogIndex) return false;
    return EqualsOwn(other);
}

// Time takes part in Equals but not in the hash. Equal records still hash alike; records that
// differ only in time share a hash.
std::int32_t BattleLog::HashCode() const
{
    std::int32_t h = HashOf(Ticks);
    h = Fold(h, LogIndex);
    return HashOwn(h);
}

bool BattleFighterLog::EqualsOwn(const BattleLog& other) const
{
    const auto& that = static_cast<const BattleFighterLog&>(other);
    return SnapshotsEqual(Fighter, that.Fighter) && EqualsFields(that);
}

// A missing fighter is folded as 0 and not skipped, so the fields after it keep their place in the
// hash.
std::int32_t BattleFighterLog::HashOwn(std::int32_t h) const
{
    return HashFields(Fold(h, Fighter ? Fighter->HashCode() : 0));
}

bool StartBattleLog::EqualsOwn(const BattleLog& other) const
{
    return DebugMode == static_cast<const StartBattleLog&>(other).DebugMode;
}

std::int32_t StartBattleLog::HashOwn(std::int32_t h) const
{
    return Fold(h, DebugMode ? 1 : 0);
}

bool ActivateFighterLog::EqualsFields(const BattleFighterLog& other) const
{
    const auto& that = static_cast<const ActivateFighterLog&>(other);
    return Animation == that.Animation && AdditionalAnimation == that.AdditionalAnimation;
}

std::int32_t ActivateFighterLog::HashFields(std::int32_t h) const
{
    return Fold(Fold(h, HashOf(Animation)), HashOf(AdditionalAnimation));
}

bool FighterHexLog::EqualsFields(const BattleFighterLog& other) const
{
    return Hex == static_cast<const FighterHexLog&>(other).Hex;
}

std::int32_t FighterHexLog::HashFields(std::int32_t h) const
{
    return Fold(h, HashOf(Hex));
}

bool MoveFighterLog::EqualsFields(const BattleFighterLog& other) const
{
    const auto& that = static_cast<const MoveFighterLog&>(other);
    return HasOnMove == that.HasOnMove && Animated == that.Animated && Hex == that.Hex;
}

std::int32_t MoveFighterLog::HashFields(std::int32_t h) const
{
    return Fold(Fold(Fold(h, HasOnMove ? 1 : 0), Animated ? 1 : 0), HashOf(Hex));
}

bool ShootLog::EqualsFields(const BattleFighterLog& other) const
{
    const auto& that = static_cast<const ShootLog&>(other);
    return Animation == that.Animation && Ultimate == that.Ultimate &&
           LProjectiles::Equal(Projectiles, that.Projectiles);
}

std::int32_t ShootLog::HashFields(std::int32_t h) const
{
    // The groups are flattened here, so a different division of the same projectiles gives the
    // same hash, and only EqualsFields tells them apart.
    h = Fold(h, HashOf(Animation));
    for (const auto& group : Projectiles)
        for (const auto& projectile : group) h = Fold(h, projectile ? projectile->HashCode() : 0);
    return Fold(h, Ultimate ? 1 : 0);
}

bool AddStateLog::EqualsFields(const BattleFighterLog& other) const
{
    return State == static_cast<const AddStateLog&>(other).State;
}

std::int32_t AddStateLog::HashFields(std::int32_t h) const
{
    return Fold(h, State.HashCode());
}

bool RemoveStateLog::EqualsFields(const BattleFighterLog& other) const
{
    return StateKind == static_cast<const RemoveStateLog&>(other).StateKind;
}

std::int32_t RemoveStateLog::HashFields(std::int32_t h) const
{
    return Fold(h, static_cast<std::int32_t>(StateKind));
}

bool AnimationNameLog::EqualsFields(const BattleFighterLog& other) const
{
    return Animation == static_cast<const AnimationNameLog&>(other).Animation;
}

std::int32_t AnimationNameLog::HashFields(std::int32_t h) const
{
    return Fold(h, HashOf(Animation));
}

bool DeathLog::EqualsFields(const BattleFighterLog& other) const
{
    const auto& that = static_cast<const DeathLog&>(other);
    // Settles the case where only one record has the argument, so the last line can dereference
    // both.
    if (CustomDeathArg.has_value() != that.CustomDeathArg.has_value()) return false;
    return !CustomDeathArg || CustomDeathArg->Equals(*that.CustomDeathArg);
}

std::int32_t DeathLog::HashFields(std::int32_t h) const
{
    // Only the animation name is folded; deaths that differ in their projectiles share a hash.
    return Fold(h, CustomDeathArg ? HashOf(CustomDeathArg->AnimationName) : 0);
}

std::uint32_t DelayLog::NextTimerId()
{
    // Returns the value before the increment, so the first id is 0. The atomic step gives
    // concurrent callers different numbers until 32 bits wrap around; relaxed order is enough,
    // because no other data is published through the counter.
    return timerCounter.fetch_add(1, std::memory_order_relaxed);
}

bool DelayLog::EqualsOwn(const BattleLog& other) const
{
    const auto& that = static_cast<const DelayLog&>(other);
    // Length and kind decide. Ids from NextTimerId depend on how many were handed out earlier in
    // the process, so they take no part here.
    return Miliseconds == that.Miliseconds && DelayKind == that.DelayKind;
}

std::int32_t DelayLog::HashOwn(std::int32_t h) const
{
    return Fold(Fold(h, HashOf(Miliseconds)), static_cast<std::int32_t>(DelayKind));
}

bool LookToLog::EqualsOwn(const BattleLog& other) const
{
    const auto& that = static_cast<const LookToLog&>(other);
    // The two fighters have fixed roles: the same pair the other way round is a different record,
    // and the hash keeps that order too.
    return SnapshotsEqual(Fighter1, that.Fighter1) && SnapshotsEqual(Fighter2, that.Fighter2);
}

std::int32_t LookToLog::HashOwn(std::int32_t h) const
{
    return Fold(Fold(h, Fighter1 ? Fighter1->HashCode() : 0), Fighter2 ? Fighter2->HashCode() : 0);
}

bool ShowMessageLog::EqualsFields(const BattleFighterLog& other) const
{
    const auto& that = static_cast<const ShowMessageLog&>(other).MessageData;
    return MessageData.EqualsMessage(that.Message) && MessageData.Kind == that.Kind && MessageData.Skin == that.Skin;
}

// The message itself is not folded, so records that differ only in it share a hash, and
// EqualsFields separates them.
std::int32_t ShowMessageLog::HashFields(std::int32_t h) const
{
    h = Fold(h, static_cast<std::int32_t>(MessageData.Kind));
    return Fold(h, static_cast<std::int32_t>(MessageData.Skin));
}

bool PlayEffectLog::EqualsFields(const BattleFighterLog& other) const
{
    const auto& that = static_cast<const PlayEffectLog&>(other);
    return Animation == that.Animation && LProjectiles::Equal(Projectiles, that.Projectiles);
}

std::int32_t PlayEffectLog::HashFields(std::int32_t h) const
{
    // Projectiles are compared in EqualsFields but left out here, so effects with the same
    // animation and fighter, ticks and index collide.
    return Fold(h, HashOf(Animation));
}

bool SwitchPauseAnimationLog::EqualsFields(const BattleFighterLog& other) const
{
    return IsPaused == static_cast<const SwitchPauseAnimationLog&>(other).IsPaused;
}

std::int32_t SwitchPauseAnimationLog::HashFields(std::int32_t h) const
{
    return Fold(h, IsPaused ? 1 : 0);
}

bool ProjectileHitLog::EqualsOwn(const BattleLog& other) const
{
    return ProjectileId == static_cast<const ProjectileHitLog&>(other).ProjectileId;
}

std::int32_t ProjectileHitLog::HashOwn(std::int32_t h) const
{
    return Fold(h, HashOf(ProjectileId));
}

// The record is made in the arena, and the returned pointer does not own it. Without trajectory
// data the duration and both positions are none, which keeps an unknown duration distinct from one
// of 0.
ProjectileStartLog* ProjectileStartLog::Create(RecordArena& arena, std::string_view from, const IProjectile& projectile,
                                               const ShootEventArgs& eventArgs)
{
    if (!eventArgs.TrajectoryInfo)
        return arena.Make<ProjectileStartLog>(from, projectile.Id(), std::nullopt, std::nullopt, std::nullopt);
    const auto& trajectory = *eventArgs.TrajectoryInfo;
    return arena.Make<ProjectileStartLog>(from, projectile.Id(), trajectory.duration, trajectory.startPosition,
                                          trajectory.targetPosition);
}

bool ProjectileStartLog::FlyDurationsEqual(std::optional<float> a, std::optional<float> b)
{
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    // Compares whole milliseconds, cut off and not rounded: 0.5004 and 0.5009 both give 500 and
    // are equal. It is not a tolerance, as 0.4996 gives 499 and differs from 0.5004.
    return static_cast<std::int64_t>(*a * 1000.0f) == static_cast<std::int64_t>(*b * 1000.0f);
}

// The start and target positions are not compared, so a replay may show other coordinates and
// still match.
bool ProjectileStartLog::EqualsOwn(const BattleLog& other) const
{
    const auto& that = static_cast<const ProjectileStartLog&>(other);
    return ProjectileId == that.ProjectileId && FlyDurationsEqual(FlyDuration, that.FlyDuration);
}

std::int32_t ProjectileStartLog::HashOwn(std::int32_t h) const
{
    h = Fold(h, HashOf(ProjectileId));
    // Cuts the duration to milliseconds exactly as FlyDurationsEqual does. The two must change
    // together, or durations that count as equal would get different hashes.
    return Fold(h, FlyDuration ? HashOf(static_cast<std::int64_t>(*FlyDuration * 1000.0f)) : 0);
}

bool ReplaceFighterViewLog::EqualsFields(const BattleFighterLog& other) const
{
    return Kind == static_cast<const ReplaceFighterViewLog&>(other).Kind;
}

std::int32_t ReplaceFighterViewLog::HashFields(std::int32_t h) const
{
    return Fold(h, HashOf(Kind));
}

} // namespace Game::BattleLogic::Debug::BattleLogs

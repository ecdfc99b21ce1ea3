/*
 * Records what a battle asks of its performer, hands each call on to the wrapped performer, and
 * can check the records against an earlier dump as they are made. A record is built in the log's
 * arena, stamped and appended by Append, and, when a dump is set, compared by Validate with the
 * dump's record at the same position. Differences go through ThrowError to the overridable
 * ProcessValidationError. Projectiles given to ShootAsync and PlayEffect are replaced by wrappers,
 * so their later starts and hits come back into the same log. StartBattle has to come first,
 * because it sets the zero point for the stamps.
 */
#include "Game/Battle/BattleLogic/Debug/BattleDebugPerformer.h"

#include <typeinfo>

#include <fmt/format.h>

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Debug/BattleDump.h"
#include "Game/Battle/BattleLogic/States/State.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic::Debug {

using namespace BattleLogs;

namespace {

Logger& logger = Logger::Create("BattleLogic.Debug.Performer");

} // namespace

// ---- projectile wrappers ----

class BattleDebugPerformerBase::DebugProjectile final : public IProjectile {
public:
    // Stores the addresses of parent and from, so both must stay in place for as long as the
    // wrapper is used.
    DebugProjectile(BattleDebugPerformerBase& parent, std::shared_ptr<IProjectile> projectile,
                    const BattleLogs::SnapshotText& from)
        : parent(&parent), projectile(std::move(projectile)), from(&from)
    {
    }
    std::int64_t Id() const override { return projectile->Id(); }
    ProjectileTarget PTarget() const override { return projectile->PTarget(); }
    void Start(const ShootEventArgs& eventArgs) override
    {
        // The factory builds the record in the parent's arena, so it goes through AddLog rather
        // than Log. It is appended before the wrapped start runs: whatever that start logs in turn
        // gets a higher index.
        parent->AddLog(ProjectileStartLog::Create(*parent->arena, *from, *projectile, eventArgs));
        projectile->Start(eventArgs);
    }
    void OnHit() override
    {
        // The id is enough here, as the start record before it describes the projectile in full.
        parent->Log<ProjectileHitLog>(projectile->Id());
        projectile->OnHit();
    }
    // As the default lands, with this wrapper's own start and hit called in place.
    bool LandAtOnce() override
    {
        // Tested before anything else, so a refused landing leaves no record and has started
        // nothing.
        if (projectile->HasNextProjectiles()) return false;
        // Calling the wrapped projectile's own LandAtOnce would skip both records. The qualified
        // names call this class's Start and OnHit directly, giving a start record followed by a
        // hit record, with value-initialised event arguments.
        DebugProjectile::Start({});
        DebugProjectile::OnHit();
        return true;
    }
    std::shared_ptr<IProjectiles> NextProjectiles() const override;
    // Asked of the wrapped one: no wrapper of its follow-ups made for the test.
    bool HasNextProjectiles() const override { return projectile->HasNextProjectiles(); }

private:
    BattleDebugPerformerBase* parent;
    std::shared_ptr<IProjectile> projectile;
    // The shooter's identificator, written once per shot into the log's arena: the wrappers, as their pointer to
    // the performer says, do not outlive it.
    const BattleLogs::SnapshotText* from;
};

// Stands in for a list of tracks and wraps each track on first request. The wrapped tracks are
// cached, so asking twice for the same index gives the same DebugProjectile objects. The cache is
// mutable because the interface asks through const methods.
class BattleDebugPerformerBase::DebugProjectiles final : public IProjectiles {
public:
    DebugProjectiles(BattleDebugPerformerBase& parent, std::shared_ptr<IProjectiles> projectiles,
                     const BattleLogs::SnapshotText& from)
        : parent(&parent), projectiles(std::move(projectiles)), from(&from)
    {
    }
    int Count() const override { return projectiles->Count(); }
    // The wrapped track with every projectile wrapped, made when first asked for.
    const ProjectileTrack* Get(int i) const override
    {
        // Asked on each call, even when the slot is already filled: a null answer returns here,
        // before Further could be given an index that has no slot.
        const ProjectileTrack* track = projectiles->Get(i);
        if (!track) return nullptr;
        // Index 0 uses the slot held in place, the others are shifted down by one: index 2 lands
        // in further[1].
        auto& slot = i == 0 ? first : Further(i);
        if (!slot) {
            // Engaged before it is filled, so a track with no projectiles is cached as well and
            // not built again. Null entries stay null, which keeps positions equal to those of the
            // wrapped track.
            slot.emplace();
            slot->reserve(track->size());
            for (const auto& projectile : *track)
                slot->push_back(projectile ? Engine::MakePooled<DebugProjectile>(*parent, projectile, *from) : nullptr);
        }
        // Points into this object's cache, so it is valid only while this list lives.
        return &*slot;
    }
    const ProjectileTrack& operator[](int index) const override
    {
        (void)(*projectiles)[index]; // an index past the end fails as the wrapped list fails
        return *Get(index);
    }

private:
    // Slot for a track after the first; i must be at least 1 and below Count().
    std::optional<ProjectileTrack>& Further(int i) const
    {
        const auto index = static_cast<std::size_t>(i - 1);
        // Sized once for all the remaining tracks, not just up to the one asked for. With three
        // tracks, asking for index 1 makes two slots, and index 2 then finds its slot without a
        // resize. Growing slot by slot would move the optionals and leave pointers already
        // returned by Get dangling.
        if (further.size() <= index) further.resize(static_cast<std::size_t>(Count() - 1));
        return further[index];
    }

    BattleDebugPerformerBase* parent;
    std::shared_ptr<IProjectiles> projectiles;
    const BattleLogs::SnapshotText* from;
    // Nearly every shot has one track: the first in place, the others in a list made when one is asked for.
    mutable std::optional<ProjectileTrack> first;
    mutable std::vector<std::optional<ProjectileTrack>,
                        Engine::Detail::FramePoolAllocator<std::optional<ProjectileTrack>>>
        further;
};

// Defined down here because making a DebugProjectiles needs that class complete.
std::shared_ptr<IProjectiles> BattleDebugPerformerBase::DebugProjectile::NextProjectiles() const
{
    auto next = projectile->NextProjectiles();
    if (!next) return nullptr;
    // The follow-ups get the same shooter text, so a whole chain of projectiles is logged under
    // the fighter that fired the first. The result is not cached: a second call makes a second set
    // of wrappers.
    return Engine::MakePooled<DebugProjectiles>(*parent, std::move(next), *from);
}

// ---- the decorator ----

// The arena first: the list, which refers into it, goes before it.
struct BattleDebugPerformerBase::RecordedLog {
    RecordArena arena;
    LogList list;
};

// Makes the RecordedLog and delegates, so that the other constructor can set both the list handle
// and the arena pointer from one object.
BattleDebugPerformerBase::BattleDebugPerformerBase(IBattlePerformer& wrapped,
                                                   std::shared_ptr<const BattleDump> battleDump)
    : BattleDebugPerformerBase(wrapped, std::move(battleDump), std::make_shared<RecordedLog>())
{
}

// The handle on the list uses shared_ptr's aliasing form: it points at the list but owns the whole
// RecordedLog, so whoever copies Logs() keeps the arena alive too. The plain arena pointer is
// valid because logs is held beside it. In the class, arena must stay declared before snapshots,
// which is constructed from it.
BattleDebugPerformerBase::BattleDebugPerformerBase(IBattlePerformer& wrapped,
                                                   std::shared_ptr<const BattleDump> battleDump,
                                                   const std::shared_ptr<RecordedLog>& recorded)
    : dump(std::move(battleDump)), performer(&wrapped), clockOwner(&wrapped), logs(recorded, &recorded->list),
      arena(&recorded->arena), snapshots(*arena)
{
    // A 5v5 battle makes a thousand records and more: room for them at once spares the copies of a growing list.
    logs->reserve(InitialLogCapacity);
}

BattleDebugPerformerBase::~BattleDebugPerformerBase() = default;

// Default clock reader. It fits only a clockOwner that was stored from an IBattlePerformer
// pointer, as the constructor does.
BattleDebugPerformerBase::Clock BattleDebugPerformerBase::InterfaceClock(const void* wrapped)
{
    // The cast from void* adjusts nothing, so a pointer stored as another type would be read
    // wrongly. This is why ReadClockWith replaces the reader and its pointer together.
    const auto& inner = *static_cast<const IBattlePerformer*>(wrapped);
    return Clock{inner.Ticks(), inner.Time()};
}

// Stamps the record, appends it and returns its position, which Validate uses to find the dump's
// counterpart.
std::size_t BattleDebugPerformerBase::Append(BattleLog& log)
{
    // The stamps first: across the call only the record and the performer are kept.
    const Clock now = clockReader(clockOwner);
    // Relative to StartBattle, so runs that begin at different clock values can be compared: with
    // StartTick at 120 and the clock at 150, the record gets 30.
    log.Ticks = now.ticks - StartTick;
    log.Time = now.time - StartTime;
    LogList& list = *logs;
    // Taken before the append, so LogIndex equals the record's place in the list and the first
    // record has index 0.
    const std::size_t index = list.size();
    log.LogIndex = static_cast<std::int32_t>(index);
    // A handle that owns nothing: the list's own handle keeps the arena (no count to raise per record, nor to
    // drop when the list goes).
    if (index == list.capacity()) [[unlikely]]
        AppendGrowing(list, log);
    else
        list.emplace_back(RecordArena::Unowned<const BattleLog>(&log));
    return index;
}

// Reached whenever the list is full; with room for exactly 2048 records, the one with index 2048
// is the first to come here. Growing moves the handles only: the records stay at their addresses
// in the arena.
void BattleDebugPerformerBase::AppendGrowing(LogList& list, const BattleLog& log)
{
    list.emplace_back(RecordArena::Unowned<const BattleLog>(&log));
}

// Compares by position, with no attempt to realign. One extra record at index 10 sets each later
// one against its neighbour's counterpart, so the first report is usually the one to look at. The
// dump must be set, which AddLog checks.
template <class T>
void BattleDebugPerformerBase::Validate(const T& added, std::size_t index)
{
    // A run longer than its dump is compared as far as the dump goes: with 500 records in it,
    // indexes 0 to 499 are checked and the rest pass without a report.
    if (index >= dump->Logs->size()) return;
    const auto& old = (*dump->Logs)[index];
    // A replay's record is nearly always of the very class of the new one: the exact type is compared first, and
    // the cast (which also takes a class derived from the new one) only when it differs.
    const BattleLog& oldLog = *old;
    if (typeid(oldLog) == typeid(T) || dynamic_cast<const T*>(&oldLog)) {
        // Reached only when the old record is a T, so a difference here lies in the contents and
        // not in the class.
        if (!added.Equals(*old)) ThrowError(&added, *old, "logs not equal");
        return;
    }
    // Records of unrelated classes are not compared field by field; the message names both
    // classes, the new one first.
    ThrowError(&added, *old,
               fmt::format("[{0}] Log Type Error: {1} <> {2}", index,
                           "BattleLogic.Debug.BattleLogs." + std::string(added.ClassName()),
                           "BattleLogic.Debug.BattleLogs." + std::string(old->ClassName())));
}

// Despite its name it throws nothing itself: it builds the report and passes it on. The new
// record's JSON comes before the dump's, and is left out when newLog is null.
void BattleDebugPerformerBase::ThrowError(const BattleLog* newLog, const BattleLog& oldLog, const std::string& message)
{
    std::string text = message;
    if (newLog) text += "\n<color=#A500FF>" + newLog->ToJson(false).dump() + "</color>";
    text += "\n<color=#A500FF>" + oldLog.ToJson(false).dump() + "</color>";
    // Counted before the hook runs, so an override sees a ValidationErrors() that includes this
    // difference, and the count holds even if the override throws.
    ++validationErrors;
    ProcessValidationError(DumpValidationException(text));
}

// Wraps the exception for the logger without throwing it, so the battle call that caused the
// record carries on. An override may treat differences more strictly.
void BattleDebugPerformerBase::ProcessValidationError(const DumpValidationException& exception)
{
    logger.LogException(std::make_exception_ptr(exception));
}

void BattleDebugPerformerBase::StartBattle(BattleLogic::Battle& b, bool debugMode)
{
    // Both start values must be set before the first record, which is stamped against them. Read
    // later, they would give StartBattleLog the raw clock instead of an offset.
    StartTick = performer->Ticks();
    StartTime = performer->Time();
    battle = &b;
    Log<StartBattleLog>(debugMode);
    // Called after the record, so anything logged while the battle starts follows StartBattleLog.
    performer->StartBattle(b, debugMode);
}

// Answered by the wrapped performer, not from the battle field that StartBattle fills.
BattleLogic::Battle* BattleDebugPerformerBase::Battle() const
{
    return performer->Battle();
}

// The wrapped performer's own count; unlike the stamps in the records, it is not reduced by
// StartTick.
std::int64_t BattleDebugPerformerBase::Ticks() const
{
    return performer->Ticks();
}

std::int64_t BattleDebugPerformerBase::Time() const
{
    return performer->Time();
}

// Subscriptions to ticks and beats are forwarded without a record, and the callback is passed on
// as it is. What a callback does shows up in the log only through the logged calls it makes.
IBattlePerformer::Disposable BattleDebugPerformerBase::OnTick(std::function<void(float)> onTick, int estimateFinish,
                                                              std::string_view debugInfo)
{
    return performer->OnTick(std::move(onTick), estimateFinish, debugInfo);
}

void BattleDebugPerformerBase::ListenTicks(TickListener& listener, std::string_view debugInfo)
{
    performer->ListenTicks(listener, debugInfo);
}

IBattlePerformer::Disposable BattleDebugPerformerBase::OnTick(int miliseconds, std::function<void(std::int64_t)> onTick)
{
    return performer->OnTick(miliseconds, std::move(onTick));
}

void BattleDebugPerformerBase::ListenBeats(BeatListener& listener, int miliseconds)
{
    performer->ListenBeats(listener, miliseconds);
}

// Second half of DelayAsync. The task is taken by value so that the coroutine owns it while
// waiting, and this performer must still exist when the wait ends, as the finish record is written
// then.
Engine::Task<bool> BattleDebugPerformerBase::FinishDelay(Engine::Task<bool> wait, std::uint32_t timerId)
{
    const bool result = co_await wait;
    // Appended at the moment the wait ends, so other records may stand between it and its
    // DelayLog; the timer id ties the two together. If the wait throws, no finish record is made.
    Log<DelayFinishLog>(timerId, result);
    co_return result;
}

Engine::Task<bool> BattleDebugPerformerBase::DelayAsync(std::int64_t miliseconds,
                                                        Engine::CancellationToken cancellationToken,
                                                        std::string_view debugInfo)
{
    // Made by hand rather than through Log, because the record's TimerId is needed afterwards for
    // the finish record.
    auto* log = arena->Make<DelayLog>(miliseconds, DelayLog::Kind::Async, debugInfo);
    const std::uint32_t timerId = log->TimerId;
    AddLog(log);
    // The DelayLog is already in the list by now, so a wait that ends at once still has its finish
    // record after its start.
    return FinishDelay(performer->DelayAsync(miliseconds, std::move(cancellationToken), debugInfo), timerId);
}

std::shared_ptr<ITimer> BattleDebugPerformerBase::StartTimer(std::int64_t miliseconds,
                                                             Engine::CancellationToken cancellationToken,
                                                             std::string_view debugInfo)
{
    // Shares the Async kind with DelayAsync, but the timer is returned unwrapped, so no
    // DelayFinishLog follows from here.
    Log<DelayLog>(miliseconds, DelayLog::Kind::Async, debugInfo);
    return performer->StartTimer(miliseconds, std::move(cancellationToken), {});
}

IBattlePerformer::Disposable BattleDebugPerformerBase::Delay(std::int64_t miliseconds, std::function<void()> onDelay,
                                                             std::string_view debugInfo)
{
    // The callback is not wrapped: the log shows that the delay was asked for, not when it fired.
    Log<DelayLog>(miliseconds, DelayLog::Kind::Simple, debugInfo);
    return performer->Delay(miliseconds, std::move(onDelay), debugInfo);
}

std::shared_ptr<ITimeDisposable> BattleDebugPerformerBase::DelayWithTime(std::int64_t miliseconds,
                                                                         std::function<void()> onDelay,
                                                                         std::string_view debugInfo)
{
    Log<DelayLog>(miliseconds, DelayLog::Kind::WithTime, debugInfo);
    // The wrapped performer's own handle is returned, which lets DelayWithTimeAgain pass it
    // straight back down.
    return performer->DelayWithTime(miliseconds, std::move(onDelay), debugInfo);
}

bool BattleDebugPerformerBase::DelayWithTimeAgain(ITimeDisposable& delay, std::int64_t miliseconds,
                                                  std::string_view debugInfo)
{
    // Logged as the new delay it stands for; a delay that is not restarted is logged by the new one instead.
    if (!performer->DelayWithTimeAgain(delay, miliseconds, debugInfo)) return false;
    // Logged after the call, unlike the other delays, since only the answer tells whether a delay
    // was started.
    Log<DelayLog>(miliseconds, DelayLog::Kind::WithTime, debugInfo);
    return true;
}

void BattleDebugPerformerBase::ListenDelay(DelayListener& listener, std::int64_t miliseconds,
                                           std::string_view debugInfo)
{
    // One record per start, as a new delay or one started again is logged.
    Log<DelayLog>(miliseconds, DelayLog::Kind::WithTime, debugInfo);
    performer->ListenDelay(listener, miliseconds, debugInfo);
}

void BattleDebugPerformerBase::ListenSimpleDelay(DelayListener& listener, std::int64_t miliseconds,
                                                 std::string_view debugInfo)
{
    // Logged as the delay it stands for.
    Log<DelayLog>(miliseconds, DelayLog::Kind::Simple, debugInfo);
    performer->ListenSimpleDelay(listener, miliseconds, debugInfo);
}

Engine::Task<> BattleDebugPerformerBase::ActivateFighterAsync(std::shared_ptr<CFighter> fighter,
                                                              Engine::CancellationToken cancellationToken,
                                                              bool showStatus, std::string animation,
                                                              std::string additionalAnimation)
{
    // Has to precede the forwarding line, which moves the fighter and both animation names away.
    // The fighter must not be null, as it is dereferenced for its snapshot. showStatus is
    // forwarded but not recorded.
    Log<ActivateFighterLog>(snapshots.Of(*fighter), animation, additionalAnimation);
    return performer->ActivateFighterAsync(std::move(fighter), std::move(cancellationToken), showStatus,
                                           std::move(animation), std::move(additionalAnimation));
}

// Forwarded without a record, as are ShowBattleStatus and ShowSpeech. Adding a record to such a
// method shifts the index of all that follow, so dumps made before the change would no longer line
// up.
void BattleDebugPerformerBase::DeactivateFighter(CFighter& fighter, bool destroy)
{
    performer->DeactivateFighter(fighter, destroy);
}

void BattleDebugPerformerBase::ShowBattleStatus(CFighter& fighter, bool show)
{
    performer->ShowBattleStatus(fighter, show);
}

void BattleDebugPerformerBase::LookTo(CFighter& fighter1, CFighter& fighter2)
{
    Log<LookToLog>(snapshots.Of(fighter1), snapshots.Of(fighter2));
    performer->LookTo(fighter1, fighter2);
}

void BattleDebugPerformerBase::LookTo(CFighter& fighter, Position hex)
{
    Log<LookToHexLog>(snapshots.Of(fighter), hex);
    performer->LookTo(fighter, hex);
}

void BattleDebugPerformerBase::UpdateFighterSpeed(CFighter& fighter)
{
    Log<FighterUpdateSpeedLog>(snapshots.Of(fighter));
    performer->UpdateFighterSpeed(fighter);
}

Engine::Task<> BattleDebugPerformerBase::ReplaceFighterView(std::shared_ptr<CFighter> fighter, std::string kind)
{
    // Logged while fighter and kind still hold their values; the next line moves both.
    Log<ReplaceFighterViewLog>(snapshots.Of(*fighter), kind);
    return performer->ReplaceFighterView(std::move(fighter), std::move(kind));
}

// A question that changes nothing, so it leaves no record; HasAnimation and AnimationDuration are
// treated alike.
bool BattleDebugPerformerBase::IsPaused(CFighter& fighter)
{
    return performer->IsPaused(fighter);
}

void BattleDebugPerformerBase::SwitchIsPaused(CFighter& fighter, bool isPausedTickable)
{
    Log<SwitchPauseAnimationLog>(snapshots.Of(fighter), isPausedTickable);
    performer->SwitchIsPaused(fighter, isPausedTickable);
}

void BattleDebugPerformerBase::PlaceFighter(CFighter& fighter, Position hex)
{
    Log<PlaceFighterLog>(snapshots.Of(fighter), hex);
    performer->PlaceFighter(fighter, hex);
}

Engine::Task<bool> BattleDebugPerformerBase::MoveAsync(std::shared_ptr<CFighter> fighter, Position position,
                                                       Engine::CancellationToken cancellationToken, bool animated,
                                                       bool lookTo, std::function<void(Position)> onMove,
                                                       std::optional<int> speed)
{
    // Of the callback only its presence is recorded, read before the move below empties it. lookTo
    // and speed are not passed to the record.
    Log<MoveFighterLog>(snapshots.Of(*fighter), position, static_cast<bool>(onMove), animated);
    return performer->MoveAsync(std::move(fighter), position, std::move(cancellationToken), animated, lookTo,
                                std::move(onMove), speed);
}

void BattleDebugPerformerBase::PlayIdle(CFighter& fighter)
{
    // Gives the same record as PlayAnimation called with "idle", though the wrapped performer is
    // still asked through PlayIdle.
    Log<PlayAnimationLog>(snapshots.Of(fighter), "idle");
    performer->PlayIdle(fighter);
}

bool BattleDebugPerformerBase::HasAnimation(CFighter& fighter, const std::string& animation)
{
    return performer->HasAnimation(fighter, animation);
}

std::optional<double> BattleDebugPerformerBase::AnimationDuration(CFighter& fighter, const std::string& animation)
{
    return performer->AnimationDuration(fighter, animation);
}

void BattleDebugPerformerBase::PlayAnimation(CFighter& fighter, const std::string& animation)
{
    Log<PlayAnimationLog>(snapshots.Of(fighter), animation);
    performer->PlayAnimation(fighter, animation);
}

Engine::Task<bool> BattleDebugPerformerBase::PlayAnimationAsync(CFighter& fighter, const std::string& animation,
                                                                Engine::CancellationToken cancellationToken, bool force)
{
    // force is passed on but not given to the record.
    Log<PlayAnimationAsyncLog>(snapshots.Of(fighter), animation);
    return performer->PlayAnimationAsync(fighter, animation, std::move(cancellationToken), force);
}

Engine::Task<bool>
BattleDebugPerformerBase::PlayStoppableAnimationAsync(CFighter& fighter, const std::string& animation,
                                                      const Engine::CancellationToken& cancellationToken,
                                                      AnimationStop& stop)
{
    // The same record type and arguments as in PlayAnimationAsync, so a switch between the two
    // ways of playing does not show up as a difference in a replay.
    Log<PlayAnimationAsyncLog>(snapshots.Of(fighter), animation);
    return performer->PlayStoppableAnimationAsync(fighter, animation, cancellationToken, stop);
}

Engine::Task<bool> BattleDebugPerformerBase::ShootAsync(CFighter& fighter, const std::string& animation,
                                                        std::shared_ptr<IProjectiles> projectiles,
                                                        Engine::CancellationToken cancellationToken)
{
    // Describes the original projectiles, before they are moved into the wrapper. The last
    // argument is what sets this record apart from that of ShootUltimateAsync, which passes true.
    Log<ShootLog>(snapshots.Of(fighter), animation, LProjectiles::Source{projectiles.get(), snapshots}, false);
    std::shared_ptr<IProjectiles> wrapped;
    // A missing list stays null instead of becoming a wrapper around nothing, so the wrapped
    // performer sees the same absence. Otherwise the shooter's text is written to the arena once
    // and shared by all wrappers of this shot.
    if (projectiles)
        wrapped = Engine::MakePooled<DebugProjectiles>(*this, std::move(projectiles),
                                                       *arena->Make<SnapshotText>(fighter.IdentificatorRef()));
    return performer->ShootAsync(fighter, animation, std::move(wrapped), std::move(cancellationToken));
}

Engine::Task<bool> BattleDebugPerformerBase::ShootUltimateAsync(std::shared_ptr<CFighter> fighter,
                                                                const std::string& animation,
                                                                std::shared_ptr<Projectiles> projectiles,
                                                                Engine::CancellationToken cancellationToken)
{
    Log<ShootLog>(snapshots.Of(*fighter), animation, LProjectiles::Source{projectiles.get(), snapshots}, true);
    // The list goes on unwrapped: the parameter is a Projectiles, and DebugProjectiles implements
    // only IProjectiles. The starts and hits of these projectiles therefore are not logged by the
    // wrappers.
    return performer->ShootUltimateAsync(std::move(fighter), animation, std::move(projectiles),
                                         std::move(cancellationToken));
}

void BattleDebugPerformerBase::AddState(CFighter& owner, State& state)
{
    // The state is captured before the wrapped performer gets it.
    Log<AddStateLog>(snapshots.Of(owner), LState::From(state));
    performer->AddState(owner, state);
}

void BattleDebugPerformerBase::RemoveState(CFighter& owner, State& state)
{
    // The kind alone is recorded here, whereas AddState records the state through LState.
    Log<RemoveStateLog>(snapshots.Of(owner), state.Kind);
    performer->RemoveState(owner, state);
}

void BattleDebugPerformerBase::PlayAdditionalAnimation(CFighter& fighter, const std::string& animation)
{
    Log<PlayAdditionalAnimationLog>(snapshots.Of(fighter), animation);
    performer->PlayAdditionalAnimation(fighter, animation);
}

void BattleDebugPerformerBase::StopAdditionalAnimation(CFighter& fighter, const std::string& animation)
{
    Log<StopAdditionalAnimationLog>(snapshots.Of(fighter), animation);
    performer->StopAdditionalAnimation(fighter, animation);
}

void BattleDebugPerformerBase::PlayEffect(CFighter& fighter, const std::string& animation,
                                          std::shared_ptr<IProjectiles> projectiles)
{
    // Handled as in ShootAsync: the original list is logged first, then wrapped, so an effect's
    // projectiles report their starts and hits too.
    Log<PlayEffectLog>(snapshots.Of(fighter), animation, LProjectiles::Source{projectiles.get(), snapshots});
    std::shared_ptr<IProjectiles> wrapped;
    if (projectiles)
        wrapped = Engine::MakePooled<DebugProjectiles>(*this, std::move(projectiles),
                                                       *arena->Make<SnapshotText>(fighter.IdentificatorRef()));
    performer->PlayEffect(fighter, animation, std::move(wrapped));
}

void BattleDebugPerformerBase::StartDie(CFighter& fighter)
{
    Log<StartDieLog>(snapshots.Of(fighter));
    performer->StartDie(fighter);
}

Engine::Task<> BattleDebugPerformerBase::DeathAsync(std::shared_ptr<CFighter> fighter,
                                                    std::optional<CustomDeathArgs> customDeathArgs)
{
    // Stays empty when no custom death was given, which keeps that case apart from a custom death
    // without projectiles.
    std::optional<CustomDeathArgLog> custom;
    if (customDeathArgs)
        custom = CustomDeathArgLog{customDeathArgs->AnimationName,
                                   LProjectiles::Create(customDeathArgs->Projectiles.get(), snapshots)};
    // Built and appended before the forwarding line moves fighter and customDeathArgs. The
    // projectiles of a custom death are described in this record but forwarded unwrapped.
    Log<DeathLog>(snapshots.Of(*fighter), std::move(custom));
    return performer->DeathAsync(std::move(fighter), std::move(customDeathArgs));
}

void BattleDebugPerformerBase::ShowMessage(CFighter& fighter, const Message::Data& data)
{
    Log<ShowMessageLog>(snapshots.Of(fighter), data);
    performer->ShowMessage(fighter, data);
}

void BattleDebugPerformerBase::ShowSpeech(CFighter& fighter, const std::string& message, std::optional<float> duration)
{
    performer->ShowSpeech(fighter, message, duration);
}

// Forwarded without a record. Unlike most of the interface it is not final, so a derived performer
// can add its own handling.
void BattleDebugPerformerBase::ProcessError(const std::string& message, std::exception_ptr exception)
{
    performer->ProcessError(message, std::move(exception));
}

void BattleDebugPerformerBase::EndBattle(BattleResult battleResult)
{
    // Takes no arguments, so the battle's result is not part of the record. It is appended before
    // the wrapped EndBattle, so the log already has its closing record while that call runs.
    Log<BattleFinishLog>();
    performer->EndBattle(battleResult);
}

} // namespace Game::BattleLogic::Debug

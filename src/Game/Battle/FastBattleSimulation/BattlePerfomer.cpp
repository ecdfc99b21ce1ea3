#include "Game/Battle/FastBattleSimulation/BattlePerfomer.h"

#include <exception>
#include <type_traits>

#include <fmt/format.h>

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/DumpData.h"
#include "Game/Battle/BattleLogic/Events.h"
#include "Game/Battle/BattleLogic/Exceptions.h"
#include "Game/Battle/BattleLogic/Projectiles.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::FastSimulation {

using BattleLogic::CFighter;

namespace {

Logger& logger = Logger::Create("FastSimulation.BattlePerfomer");

// Both handles of a tick subscription with an expected end. Dropping it keeps both, as dropping either would.
struct TickWithEnd final : Engine::IDisposable {
    std::shared_ptr<Engine::IDisposable> tick;
    std::shared_ptr<Engine::IDisposable> end;
    void Dispose() override
    {
        tick->Dispose();
        end->Dispose();
    }
};

// A view as a projectile source the arguments do not own: views live as long as the battle.
std::shared_ptr<const Animations::ITransform> Unowned(const Animations::ITransform& transform)
{
    return std::shared_ptr<const Animations::ITransform>(std::shared_ptr<void>(), &transform);
}

} // namespace

BattlePerfomer::BattlePerfomer(Simulator& sim, std::shared_ptr<DataContainer> container)
    : simulator(&sim), data(std::move(container)), pool(*data)
{
}

BattlePerfomer::~BattlePerfomer()
{
    DisposeViews();
}

FighterView* BattlePerfomer::FindListedView(int id) const
{
    for (const auto& [viewId, view] : fighters)
        if (viewId == id) {
            recentViews[SlotOf(id)] = {id, view.get()};
            return view.get();
        }
    return nullptr;
}

void BattlePerfomer::ThrowViewNotFound(const CFighter& fighter)
{
    throw KeyNotFoundException(fmt::format("FView not found {0}:{1}", fighter.Id(), fighter.KindRef()));
}

FighterView& BattlePerfomer::GetFighterView(const CFighter& fighter) const
{
    FighterView* view = FindView(fighter.Id());
    if (!view) ThrowViewNotFound(fighter);
    return *view;
}

void BattlePerfomer::DisposeViews()
{
    recentViews.fill({});
    for (auto it = fighters.rbegin(); it != fighters.rend(); ++it) it->second->Dispose();
    fighters.clear();
    for (auto it = retired.rbegin(); it != retired.rend(); ++it) it->second->Dispose();
    retired.clear();
}

void BattlePerfomer::RetireViews()
{
    recentViews.fill({});
    for (auto it = retired.rbegin(); it != retired.rend(); ++it) it->second->Dispose();
    retired.clear();
    for (auto it = fighters.rbegin(); it != fighters.rend(); ++it) it->second->Retire();
    // The two lists trade their room.
    retired.swap(fighters);
}

std::shared_ptr<FighterView> BattlePerfomer::TakeRetired(int id, std::string_view kind, Position hex)
{
    for (auto it = retired.begin(); it != retired.end(); ++it) {
        if (it->first != id || it->second->Kind() != kind) continue;
        auto view = std::move(it->second);
        *it = std::move(retired.back());
        retired.pop_back();
        view->Renew(hex);
        return view;
    }
    return nullptr;
}

namespace {

// ViewKind, read in place for stored data (every fighter of a series): a view is looked for at every fighter's
// activation, and only a view made anew keeps a copy of its kind. Other data give their template name into `made`.
[[gnu::always_inline]] inline std::string_view ViewKindOf(const CFighter& fighter, std::string& made)
{
    std::string_view prefab;
    if (const BattleLogic::DFighterData* stored = fighter.Data()->AsStored()) {
        if (stored->prefabName) prefab = *stored->prefabName;
    } else {
        prefab = made = fighter.PrefabName();
    }
    return prefab.empty() ? std::string_view(fighter.KindRef()) : prefab;
}

} // namespace

std::string BattlePerfomer::ViewKind(const CFighter& fighter)
{
    std::string made;
    return std::string(ViewKindOf(fighter, made));
}

std::shared_ptr<FighterView> BattlePerfomer::ViewPtr(const CFighter& fighter) const
{
    return GetFighterView(fighter).shared_from_this();
}

FighterView& BattlePerfomer::GetOrCreateFighterView(const CFighter& fighter)
{
    std::string made;
    const std::string_view kind = ViewKindOf(fighter, made);
    if (FighterView* view = FindView(fighter.Id())) {
        Logger::Assert(view->Kind() == kind);
        view->SetHex(fighter.HexPosition());
        return *view;
    }
    auto kept = TakeRetired(fighter.Id(), kind, fighter.HexPosition());
    fighters.emplace_back(fighter.Id(), kept ? std::move(kept)
                                             : Engine::MakePooled<FighterView>(fighter.Id(), std::string(kind),
                                                                               fighter.HexPosition(), pool));
    FighterView& view = *fighters.back().second;
    recentViews[SlotOf(fighter.Id())] = {fighter.Id(), &view};
    return view;
}

Engine::Vector3 BattlePerfomer::ResolveProjectileTarget(const Animations::ITransform& from,
                                                        const BattleLogic::IProjectile& projectile) const
{
    const BattleLogic::ProjectileTarget target = projectile.PTarget();
    if (std::holds_alternative<std::monostate>(target)) return from.WorldPosition();
    if (const auto* fighter = std::get_if<CFighter*>(&target)) {
        // The lookup in place, as in the shots (a flight's target is looked up as it starts).
        FighterView* view = FindView((*fighter)->Id());
        if (!view) ThrowViewNotFound(**fighter);
        return view->ShotTargetPosition();
    }
    if (const auto* hex = std::get_if<Position>(&target)) return Utils::WorldPointFromHex(*hex);
    throw NotImplementedException("Not implemented resolver for : " + std::to_string(projectile.Id()));
}

std::shared_ptr<Animations::ProjectilesArg>
BattlePerfomer::MakeArg(std::shared_ptr<const Animations::ITransform> from,
                        std::shared_ptr<BattleLogic::IProjectiles> projectiles)
{
    return Engine::MakePooled<Animations::ProjectilesArg>(
        std::move(from), std::move(projectiles),
        [this](const Animations::ITransform& source, const BattleLogic::IProjectile& projectile) {
            return ResolveProjectileTarget(source, projectile);
        });
}

void BattlePerfomer::Reset()
{
    if (battle) {
        // A battle that did not end (a fault stopped the simulator) stops first, so its loops run out.
        battle->Stop();
        battle->Dispose();
    }
    battle = nullptr;
    // The simulator ends the waits still pending while the views they may reach still stand.
    simulator->Reset();
    RetireViews();
}

void BattlePerfomer::StartBattle(BattleLogic::Battle& b, bool)
{
    battle = &b;
}

BattlePerfomer::Disposable BattlePerfomer::OnTick(std::function<void(float)> onTick, int estimateFinish,
                                                  std::string_view)
{
    auto subscription = simulator->OnTick().Subscribe(std::move(onTick), 100);
    if (estimateFinish < 1) return subscription;
    auto both = Engine::MakePooled<TickWithEnd>();
    both->tick = std::move(subscription);
    // The clock reaches the expected end even when nothing else falls due before it.
    both->end = simulator->ScheduleAction(std::int64_t{estimateFinish}, [] {});
    return both;
}

void BattlePerfomer::ListenTicks(TickListener& listener, std::string_view)
{
    simulator->OnTick().Subscribe(listener, 100);
}

BattlePerfomer::Disposable BattlePerfomer::OnTick(int miliseconds, std::function<void(std::int64_t)> onTick)
{
    return simulator->SchedulePeriodicAction(std::int64_t{miliseconds}, std::move(onTick));
}

Engine::Task<bool> BattlePerfomer::DelayAsync(std::int64_t miliseconds, Engine::CancellationToken cancellationToken,
                                              std::string_view)
{
    return simulator->ScheduleAsync(miliseconds, std::move(cancellationToken));
}

std::shared_ptr<ITimer> BattlePerfomer::StartTimer(std::int64_t miliseconds,
                                                   Engine::CancellationToken cancellationToken, std::string_view)
{
    return simulator->StartTimer(miliseconds, std::move(cancellationToken));
}

BattlePerfomer::Disposable BattlePerfomer::Delay(std::int64_t miliseconds, std::function<void()> onDelay,
                                                 std::string_view)
{
    return simulator->ScheduleAction(miliseconds, std::move(onDelay));
}

std::shared_ptr<ITimeDisposable> BattlePerfomer::DelayWithTime(std::int64_t miliseconds, std::function<void()> onDelay,
                                                               std::string_view)
{
    return simulator->ScheduleActionWithTimeDisposable(miliseconds, std::move(onDelay));
}

Engine::Task<> BattlePerfomer::ActivateFighterAsync(std::shared_ptr<CFighter> fighter, Engine::CancellationToken, bool,
                                                    std::string animation, std::string)
{
    // Nearly every activation (a battle's start) plays nothing: the routine is made only for the one that plays, and
    // a failure to make the view is handed over in the task as the routine would.
    FighterView* view = nullptr;
    try {
        view = &GetOrCreateFighterView(*fighter);
    } catch (...) {
        return Engine::Task<>::FromException(std::current_exception());
    }
    if (animation.empty()) return Engine::Task<>::CompletedTask();
    return PlayActivation(view->shared_from_this(), animation);
}

Engine::Task<> BattlePerfomer::PlayActivation(std::shared_ptr<FighterView> view, std::string animation)
{
    co_await view->PlayAnimationAsync(*simulator, animation, {}, true);
}

void BattlePerfomer::DeactivateFighter(CFighter&, bool) {}

void BattlePerfomer::ShowBattleStatus(CFighter&, bool) {}

void BattlePerfomer::LookTo(CFighter& fighter1, CFighter& fighter2)
{
    GetFighterView(fighter1).LookTo(GetFighterView(fighter2).WorldPosition());
}

void BattlePerfomer::LookTo(CFighter& fighter, Position hex)
{
    GetFighterView(fighter).LookToHex(hex);
}

void BattlePerfomer::UpdateFighterSpeed(CFighter& fighter)
{
    GetFighterView(fighter).SetAnimationSpeed(fighter.Speed());
}

Engine::Task<> BattlePerfomer::ReplaceFighterView(std::shared_ptr<CFighter> fighter, std::string kind)
{
    GetFighterView(*fighter).ReplaceView(kind);
    return Engine::Task<>::CompletedTask();
}

bool BattlePerfomer::IsPaused(CFighter&)
{
    throw NotImplementedException("IsPaused of the headless performer");
}

void BattlePerfomer::SwitchIsPaused(CFighter& fighter, bool isPausedTickable)
{
    GetFighterView(fighter).SetIsPaused(isPausedTickable);
}

void BattlePerfomer::PlaceFighter(CFighter& fighter, Position hex)
{
    GetFighterView(fighter).SetHex(hex);
}

Engine::Task<bool> BattlePerfomer::MoveAsync(std::shared_ptr<CFighter> fighter, Position position,
                                             Engine::CancellationToken cancellationToken, bool, bool lookTo,
                                             std::function<void(Position)> onMove, std::optional<int> speed)
{
    return GetFighterView(*fighter).MoveAsync(*simulator, position, speed, lookTo, std::move(cancellationToken),
                                              std::move(onMove));
}

void BattlePerfomer::PlayIdle(CFighter&) {}

bool BattlePerfomer::HasAnimation(CFighter& fighter, const std::string& animation)
{
    return GetFighterView(fighter).HasAnimation(animation);
}

std::optional<double> BattlePerfomer::AnimationDuration(CFighter& fighter, const std::string& animation)
{
    return GetFighterView(fighter).AnimationDuration(animation);
}

void BattlePerfomer::PlayAnimation(CFighter&, const std::string&) {}

Engine::Task<bool> BattlePerfomer::PlayAnimationAsync(CFighter& fighter, const std::string& animation,
                                                      Engine::CancellationToken cancellationToken, bool force)
{
    // The caller's token goes with this call, as its waits hold it only by their registrations: a fighter's
    // action source serves the next action only when nothing else holds its token.
    const Engine::CancellationToken token = std::move(cancellationToken);
    return GetFighterView(fighter).PlayAnimationAsync(*simulator, animation, token, force);
}

Engine::Task<bool> BattlePerfomer::PlayStoppableAnimationAsync(CFighter& fighter, const std::string& animation,
                                                               const Engine::CancellationToken& cancellationToken,
                                                               BattleLogic::AnimationStop& stop)
{
    FighterView& view = GetFighterView(fighter);
    auto task = view.PlayAnimationAsync(*simulator, animation, cancellationToken, true);
    // The set's current player is the one just started, unless the play ended inside the call (a token cancelled
    // already); then there is nothing to stop. The set's table keeps the player as long as the performer lives.
    if (Animations::IAnimationPlayer* player = view.AnimationsSet().Current())
        stop.Set([](void* playing) { static_cast<Animations::IAnimationPlayer*>(playing)->Stop(); }, player);
    return task;
}

namespace {

// The list of tracks of a view's argument that nothing but the argument holds, when it is the battle's own list.
// Inline, forced so, into every shot: a call of its own cost more than its few tests.
[[gnu::always_inline]] inline BattleLogic::Projectiles*
KeptList(const std::shared_ptr<Animations::ProjectilesArg>& argument)
{
    if (!argument || argument.use_count() != 1) return nullptr;
    const auto& shot = argument->Shot();
    return shot && shot.use_count() == 1 ? shot->AsBattleList() : nullptr;
}

} // namespace

template <class Refill, class Make>
Engine::Task<bool> BattlePerfomer::PlayShot(CFighter& fighter, const std::string& animation,
                                            Engine::CancellationToken cancellationToken, Refill&& refill, Make&& make)
{
    // The lookup in place, as in the other shots: a call of GetFighterView's own cost more than its two lines.
    FighterView* shooter = FindView(fighter.Id());
    if (!shooter) ThrowViewNotFound(fighter);
    FighterView& view = *shooter;
    auto& argument = view.ShotArgument();
    // The last shot's argument is bound anew when no shot or flight holds it any more.
    const auto bind = [&] {
        if (argument && argument.use_count() == 1)
            argument->Rebind(make());
        else
            argument = MakeArg(Unowned(view), make());
    };
    // The last shot's list lets its projectiles go here, as it would have gone itself at its argument's rebinding.
    if constexpr (std::is_null_pointer_v<std::remove_cvref_t<Refill>>)
        bind();
    else if (BattleLogic::Projectiles* list = KeptList(argument))
        refill(*list);
    else
        bind();
    // As in PlayAnimationAsync, the caller's token goes with the call.
    const Engine::CancellationToken token = std::move(cancellationToken);
    return view.PlayAnimationAsync(*simulator, animation, view.ShotArgs(), token);
}

Engine::Task<bool> BattlePerfomer::ShootAsync(CFighter& fighter, const std::string& animation,
                                              std::shared_ptr<BattleLogic::IProjectiles> projectiles,
                                              Engine::CancellationToken cancellationToken)
{
    return PlayShot(fighter, animation, std::move(cancellationToken), nullptr, [&] { return std::move(projectiles); });
}

Engine::Task<bool> BattlePerfomer::ShootOneAsync(CFighter& fighter, const std::string& animation,
                                                 std::shared_ptr<BattleLogic::IProjectile>&& projectile,
                                                 Engine::CancellationToken cancellationToken)
{
    return PlayShot(
        fighter, animation, std::move(cancellationToken),
        [&](BattleLogic::Projectiles& list) { list.SetOne(std::move(projectile)); },
        [&] { return BattleLogic::Projectiles::OneShot(std::move(projectile)); });
}

Engine::Task<bool> BattlePerfomer::ShootTracksAsync(CFighter& fighter, const std::string& animation,
                                                    std::span<std::shared_ptr<BattleLogic::IProjectile>> projectiles,
                                                    Engine::CancellationToken cancellationToken)
{
    return PlayShot(
        fighter, animation, std::move(cancellationToken),
        [&](BattleLogic::Projectiles& list) { list.SetTracks(projectiles); },
        [&] { return BattleLogic::Projectiles::MultiTrackShot(projectiles); });
}

Engine::Task<bool> BattlePerfomer::ShootAtAsync(CFighter& fighter, const std::string& animation,
                                                const BattleLogic::FighterShot& shot,
                                                Engine::CancellationToken cancellationToken)
{
    return PlayShot(
        fighter, animation, std::move(cancellationToken),
        [&](BattleLogic::Projectiles& list) {
            // Nearly every shot renews the last one's projectile: in place here, without SetOne's call.
            if (BattleLogic::FighterProjectile* kept = list.RenewableOne())
                fighter.RenewProjectile(*kept, shot);
            else
                list.SetOne(fighter, shot);
        },
        [&] { return BattleLogic::Projectiles::OneShot(fighter.CreateProjectile(shot)); });
}

Engine::Task<bool> BattlePerfomer::ShootAtTracksAsync(CFighter& fighter, const std::string& animation,
                                                      std::span<const BattleLogic::FighterShot> shots,
                                                      Engine::CancellationToken cancellationToken)
{
    return PlayShot(
        fighter, animation, std::move(cancellationToken),
        [&](BattleLogic::Projectiles& list) { list.SetTracks(fighter, shots); },
        [&] {
            return fighter.WithProjectiles(shots, [](std::span<std::shared_ptr<BattleLogic::IProjectile>> made) {
                return BattleLogic::Projectiles::MultiTrackShot(made);
            });
        });
}

Engine::Task<bool> BattlePerfomer::ShootUltimateAsync(std::shared_ptr<CFighter>, const std::string&,
                                                      std::shared_ptr<BattleLogic::Projectiles>,
                                                      Engine::CancellationToken)
{
    throw NotImplementedException("ShootUltimateAsync of the headless performer");
}

void BattlePerfomer::AddState(CFighter&, BattleLogic::State&) {}

void BattlePerfomer::RemoveState(CFighter&, BattleLogic::State&) {}

void BattlePerfomer::PlayAdditionalAnimation(CFighter&, const std::string&) {}

void BattlePerfomer::StopAdditionalAnimation(CFighter&, const std::string&) {}

void BattlePerfomer::PlayEffect(CFighter& fighter, const std::string& animation,
                                std::shared_ptr<BattleLogic::IProjectiles> projectiles)
{
    auto effect = GetFighterView(fighter).CreateEffect(animation);
    Animations::AnimationArgs args{MakeArg(effect, std::move(projectiles))};
    effect->Play(*simulator, args, 1.0f);
}

void BattlePerfomer::StartDie(CFighter&) {}

Engine::Task<> BattlePerfomer::DeathAsync(std::shared_ptr<CFighter> fighter,
                                          std::optional<BattleLogic::CustomDeathArgs> customDeathArgs)
{
    auto view = ViewPtr(*fighter);
    if (customDeathArgs) {
        // The arguments go once the shots hold them, not with the wait.
        auto play = view->PlayAnimationAsync(
            *simulator, customDeathArgs->AnimationName,
            Animations::AnimationArgs{MakeArg(Unowned(*view), customDeathArgs->Projectiles)}, {});
        co_await play;
    } else {
        co_await view->PlayAnimationAsync(*simulator, "death", {}, true);
    }
}

void BattlePerfomer::ShowMessage(CFighter&, const BattleLogic::Message::Data&) {}

void BattlePerfomer::ShowSpeech(CFighter& fighter, const std::string& message, std::optional<float>)
{
    throw InvalidOperationException(fighter.Desc() + ":" + message);
}

void BattlePerfomer::ProcessError(const std::string& message, std::exception_ptr exception)
{
    logger.LogError(fmt::format("[{0}] Battle error {1}", simulator->Ticks(), message));
    simulator->Stop();
    throw BattleLogic::Exceptions::FighterException(message, std::move(exception));
}

void BattlePerfomer::EndBattle(BattleLogic::BattleResult)
{
    simulator->StopAllProjectiles();
}

} // namespace Game::FastSimulation

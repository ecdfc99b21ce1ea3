#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Battle/BattleCommon/Utils.h"
#include "Game/Battle/BattleLogic/Abilities/AbilityEvents.h"
#include "Game/Battle/BattleLogic/Events.h"
#include "Game/Battle/BattleLogic/FighterWait.h"
#include "Game/Battle/BattleLogic/Fighter.h"
#include "Game/Battle/BattleLogic/IBattlePerformer.h"
#include "Game/Battle/BattleLogic/IFighterData.h"
#include "Game/Battle/BattleLogic/ModifiersList.h"
#include "Game/Battle/BattleLogic/MyQueue.h"
#include "Game/Battle/BattleLogic/PriorityEvent.h"
#include "Game/Battle/BattleLogic/Projectiles.h"
#include "Game/Battle/BattleLogic/StateKind.h"
#include "Game/Battle/BattleLogic/States/ControllingStateRunner.h"
#include "Game/Battle/BattleLogic/WatchableValue.h"
#include "Game/Common/Hexes/IHexPositionHolder.h"
#include "Game/Subsystems/Tickable/ITimer.h"

namespace Game::BattleLogic {

class Ability;
class DefaultAbility;
class UltimateAbility;
class ITargetsProvider;
class TargetsProvider;
class IBattlePerformer;
class ControllingState;

namespace Passives {
class PassiveState;
}
namespace Debug {
class DebugFighterCommands;
}

// The state as T, else null. A final state class that names its one kind (`OwnKind`, the kind its constructor
// gives) is told by that kind and its exact type, without the library's walk of the class hierarchy: a fall's
// start looks for a sleep among its owner's states, and a fall's rule asks every incoming state if it is a hit.
template <class T, class S>
T* StateAs(S& state)
{
    if constexpr (requires { T::OwnKind; }) {
        static_assert(std::is_final_v<T>);
        if (state.Kind != T::OwnKind || typeid(state) != typeid(T)) return nullptr;
        return static_cast<T*>(&state);
    } else {
        return dynamic_cast<T*>(&state);
    }
}

// One fighter on the board during a battle. Each fighter runs its own asynchronous loop (`Start`) for the
// whole battle: it acts, waits for its animations and timers through the performer, and acts again. Once per
// cycle it decides whether it is dying, dead, under a controlling state, has a queued action, can use an
// ultimate, attacks with its basic attack or waits for enemies.
//
// Fighters are always held by shared pointers (the performer keeps them across its waits); the battle owns
// them. The board position lives in the fighter's data object.
class CFighter final : public Fighter, public IHexPositionHolder, public std::enable_shared_from_this<CFighter> {
public:
    // A byte each, as the flags beside them: the fighter's block has no room to spare.
    enum class LifeState : std::uint8_t { Alive = 0, Dying = 1, Died = 2, Resurrecting = 3 };
    enum class BusyState : std::uint8_t {
        NotStarted = 0,
        UnderControl = 1,
        WaitResurection = 2,
        WaitEnemies = 3,
        Buggy = 4,
        Die = 5,
        ScheduledAction = 6,
        DoUltimate = 7,
        TargetingDefault = 8,
        Wait = 9,
        DoDefault = 10,
        Finished = 11,
        // kept-name: Resurecting, spelled so on purpose.
        Resurecting = 12,
    };
    struct ResurectData {
        int Health = 0;
        std::optional<int> Endurance;
    };
    // An action queued for the fighter's next cycles, run in place of an ultimate or a basic attack.
    using ScheduledAction = std::function<Engine::Task<>(TargetsProvider&, Engine::CancellationToken)>;

    static constexpr std::string_view BuggySpeech = "I'am buggy, I must die!";

    CFighter(std::shared_ptr<IFighterData> data, BattleLogic::Team& team, bool boardReplace, Fighter* summoner);
    ~CFighter() override;

    // ---- Fighter ----
    std::string ToString() const override;
    std::string Identificator() const override { return IdentificatorRef(); }
    // The same without a copy. Made at the first call: a bare battle never reads it.
    const std::string& IdentificatorRef() const override
    {
        if (identificator.empty()) MakeIdentificator();
        return identificator;
    }
    // The name of this fighter's rest tick, built once.
    const std::string& RestReason() const
    {
        if (refillWaitReason.empty()) refillWaitReason = IdentificatorRef() + "->rest";
        return refillWaitReason;
    }
    int Intelligence() const override;
    int Lucky() const override { return defaultLucky; }
    float MissProbability() const override;
    float CritProbability() const override;
    int Strength() const override { return strength; }
    std::string Kind() const override { return kind; }
    bool IsMelee() const override;
    void Dispose() override;
    void ShowMessage(const std::string& message, bool positive) override;
    CFighter* AsCFighter() override { return this; }
    const CFighter* AsCFighter() const override { return this; }

    // ---- board occupant (kept in the data too) ----
    // The hex and the shape are the fighter's own copies of the data's: every turn reads them for every enemy, and
    // through the data each read was a virtual call. Only this fighter moves itself once made.
    Position HexPosition() const override { return hex; }
    void SetHexPosition(Position position) override
    {
        ++shownChanges;
        hex = position;
        data->SetHexPosition(position);
        PlaceChanged();
    }
    bool HasBoardHexes() const override { return multiHex; }
    std::vector<Position> BoardHexes() const override { return data->BoardHexes(); }

    // ---- identity ----
    const std::shared_ptr<IFighterData>& Data() const { return data; }
    int Id() const { return id; }
    const std::string& KindRef() const { return kind; }
    std::string Race() const { return data->Race(); }
    int Level() const { return data->Level(); }
    std::string PrefabName() const { return data->PrefabName(); }
    const BattleCommon::Tags& Tags() const { return tags; }
    bool IsBoss() const;
    bool IsMiniBoss() const;
    // "{id}:{kind}:{health}"
    std::string Desc() const;
    bool IsSummoned() const { return summoner != nullptr; }
    CFighter* Summoner() const;
    bool IsDied() const { return lifeState == LifeState::Dying || lifeState == LifeState::Died; }
    bool IsAlive() const { return Health() >= 1 && lifeState == LifeState::Alive; }
    // A fighter whose loop failed: it stays Dying and counts as dead for the result.
    bool IsFaulted() const { return faulted; }
    Engine::CancellationToken StopToken() const;
    int ScheduledActionsCount() const { return scheduledActionsQueue->Count(); }

    LifeState LState() const { return lifeState; }
    BusyState BState() const { return busyState; }
    // Whether debug commands drive the fighter in place of its own loop.
    bool DebugMode() const { return debugMode; }
    // The fighter its basic attack last chose (a battle log shows it; ultimates prefer it).
    CFighter* CurrentTarget() const { return currentTarget; }
    void SetCurrentTarget(CFighter* target)
    {
        if (target == currentTarget) return;
        ++shownChanges;
        currentTarget = target;
        PlaceChanged();
    }
    // Counts the changes of the fighter's states, target and hex: a recording hands out its last snapshot of the
    // fighter again while the count stands, comparing in place only the plain values it shows besides (health,
    // endurance, life and busy state, the target's health), which change far more often.
    std::uint32_t ShownChanges() const { return shownChanges; }
    // Where the fighter shows itself: its hex once a move has been played out.
    Position HexPositionVisual() const { return hexPositionVisual; }

    BattleLogic::DefaultAbility& DefaultAbility() const { return *defaultAbility; }
    const std::vector<std::unique_ptr<UltimateAbility>>& Ultimates() const { return ultimates; }
    const std::vector<std::unique_ptr<Passives::PassiveState>>& Passives() const { return passives; }
    // The first passive of class T, or null.
    template <class T>
    T* TryGetPassive() const
    {
        for (const auto& passive : passives)
            if (auto* typed = dynamic_cast<T*>(passive.get())) return typed;
        return nullptr;
    }
    // The execute events of the basic attack followed by those of every ultimate, in the order they happen.
    Engine::Observable<AbilityExecutingEventArgs> OnAbilityExecuting() const;
    void PublishAbilityExecuting(const AbilityExecutingEventArgs& args);
    bool HasAbilityExecutingObservers() const { return abilityExecuting && abilityExecuting->HasObservers(); }

    // ---- the loop ----
    Engine::Task<> Start(Engine::CancellationToken battleStopToken);
    // A wait that pauses with the fighter, awaited in place (`FighterWait`).
    // kept-name: miliseconds, spelled so on purpose.
    FighterWait Wait(int miliseconds, const Engine::CancellationToken& cancellationToken,
                     std::string_view debugInfo = {});
    void Pause();
    void Resume();
    bool IsPausedFighter() const { return paused > 0; }
    void ScheduleAction(ScheduledAction action);
    void BreakCurrentAction();
    [[nodiscard]] Engine::Subscription OnLifeCycle(std::function<void(ITargetsProvider&)> handler);
    void LifecycleEvent(ITargetsProvider& targetsProvider) { lifeCycleEvent.Raise(targetsProvider); }
    void EnableDebugMode(Debug::DebugFighterCommands& commands);
    // One run of the basic attack (states that make the fighter attack).
    Engine::Task<> Attack(ITargetsProvider& targetsProvider, Engine::CancellationToken cancellationToken);
    void SetCharacteristics(std::optional<int> strength, std::optional<int> health, std::optional<int> maxHealth,
                            std::optional<int> endurance, std::optional<int> intelligence, std::optional<int> luck);

    // ---- presentation, forwarded to the performer ----
    // Asked for at nearly every step: inline, as the battle's.
    IBattlePerformer& Performer() const { return GetBattle().Performer(); }
    void PlayIdle();
    void PlayAnimation(const std::string& animation);
    Engine::Task<bool> PlayAnimationAsync(const std::string& animation, Engine::CancellationToken cancellationToken,
                                          bool force = false);
    void PlayAdditionalAnimation(const std::string& animation);
    void StopAdditionalAnimation(const std::string& animation);
    void PlayEffect(const std::string& animation, std::shared_ptr<IProjectiles> projectiles = nullptr);
    // Milliseconds, passed on as whole seconds.
    void ShowSpeech(const std::string& message, std::optional<int> duration);
    void ShowDebugMessage(const std::string& message);

    // ---- vitals ----
    int RealHealth() const { return realHealthRP.Value(); }
    int Armor() const { return armorRP.Value(); }
    int Health() const { return healthRP.Value(); }
    const Engine::ReactiveProperty<int>& RealHealthRP() const { return realHealthRP.Property(); }
    const Engine::ReactiveProperty<int>& ArmorRP() const { return armorRP.Property(); }
    const Engine::ReactiveProperty<int>& HealthRP() const { return healthRP.Property(); }
    int MaxHealth = 0;
    float HealthPct() const;
    int Endurance() const { return enduranceRP.Value(); }
    const Engine::ReactiveProperty<int>& EnduranceRP() const { return enduranceRP.Property(); }
    int MaxEndurance() const { return maxEndurance; }
    float EndurancePct() const;
    float ManaCapacity() const { return manaCapacityRP.Value(); }
    int ManaCapacityInt() const { return static_cast<int>(manaCapacityRP.Value()); }
    const Engine::ReactiveProperty<float>& ManaCapacityRP() const { return manaCapacityRP.Property(); }
    int MaxManaCapacity() const { return data->ManaCapacity(); }
    int DefaultIntellegence() const { return defaultIntelligence; }
    int DefaultLucky() const { return defaultLucky; }
    float DoodgeProbability() const;
    bool HasDoodgeProbabilityModifiers() const { return dodgeProbabilityModifiers != nullptr; }
    float Speed() const;
    float EnduranceModifier() const;
    float ManaModifier() const { return manaModifiers ? manaModifiers->Value() : 1.0f; }

    [[nodiscard]] Engine::Subscription AddIntelligenceModifier(float value);
    [[nodiscard]] Engine::Subscription AddMissProbabilityModifier(float value);
    [[nodiscard]] Engine::Subscription AddDodgeProbabilityModifier(float value);
    [[nodiscard]] Engine::Subscription AddCritProbabilityModifier(float value);
    [[nodiscard]] Engine::Subscription AddSpeedModifier(float value);
    [[nodiscard]] Engine::Subscription AddEnduranceModifier(float value);
    [[nodiscard]] Engine::Subscription AddManaModifier(float value);

    void ApplyDamage(Damage& damage);
    void DecHealth(int deltaHealth);
    int AddHealth(int deltaHealth);
    void Heal(int heal);
    void ResetArmor();
    void StartDie();
    void Kill() { StartDie(); }
    void KillSummoned();
    void Resurrect(int health, std::optional<Position> nearHex = std::nullopt,
                   std::optional<int> endurance = std::nullopt);
    Engine::Task<ResurectData> WhenResurrectedAsync();
    int AddEndurance(int deltaEndurance);
    int DecEndurance(int deltaEndurance);
    // Inline, as AddMana: every attack's end spends and gains.
    inline bool SpendEndurance(int value);
    // A rest's step at a tick (some 420 a battle), with what it tells: inline, so that the rest's tick listener does
    // it in its own call.
    inline bool RefillEndurance(std::int64_t msecs);
    // RefillEndurance's step when it tells nobody and leaves the endurance short of full, as nearly every tick of a
    // rest does: the endurance set, true. False, with nothing changed, otherwise.
    inline bool TryRefillEnduranceQuietly(std::int64_t msecs);
    Engine::Task<> StartRefillEndurance(Engine::CancellationToken cancellationToken);
    void EnduranceAutoRecoveryStart();
    void EnduranceAutoRecoveryStop();
    int EnduranceRefillEstimateTime() const;
    inline void AddMana(float value, bool spend);

    // ---- events ----
    [[nodiscard]] Engine::Subscription OnCalcGetDamage(std::function<void(DamageCalcEvent&)> handler);
    void CalcGetDamageEvent(DamageCalcEvent& e) { calcGetDamageEvent.Raise(e); }
    [[nodiscard]] Engine::Subscription OnBeforeGetDamage(std::function<void(Damage&)> handler, int priority = 100);
    void BeforeGetDamageEvent(Damage& damage) { beforeGetDamageEvent.Raise(damage); }
    [[nodiscard]] Engine::Subscription OnAfterGetDamage(std::function<void(Damage&)> handler, int priority = 100);
    // Also raises the team's after-get-damage event.
    // The fighter's own listeners; the damage then tells the team's.
    void AfterGetDamageEvent(Damage& damage) { afterGetDamageEvent.Raise(damage); }
    [[nodiscard]] Engine::Subscription OnCalcHeal(std::function<void(HealCalcEvent&)> handler);
    void CalcHealEvent(HealCalcEvent& e) { healCalcEvent.Raise(e); }
    [[nodiscard]] Engine::Subscription OnGetHeal(std::function<void(BattleLogic::Heal&)> handler, int priority = 100);
    void GetHealEvent(BattleLogic::Heal& heal) { getHealEvent.Raise(heal); }
    [[nodiscard]] Engine::Subscription OnBeforeDie(std::function<void(DieEvent&)> handler);
    [[nodiscard]] Engine::Subscription OnDied(std::function<void(CFighter&)> handler);
    void DiedEvent() { diedEvent.Raise(*this); }
    [[nodiscard]] Engine::Subscription OnStartEnduranceRefill(std::function<void(EnduranceRefillEvent&)> handler);
    void StartEnduranceRefillEvent(EnduranceRefillEvent& e) { startEnduranceRefillEvent.Raise(e); }
    [[nodiscard]] Engine::Subscription OnEnduranceRefill(std::function<void()> handler);
    void EnduranceRefillEvent() { enduranceRefillEvent.Raise(); }

    // ---- states, passives, target priorities ----
    const std::vector<std::shared_ptr<State>>& States() const { return states; }
    // The state's share that its Apply took, moved into the list: the list's copy of it is the one that stays.
    void AddState(std::shared_ptr<State> state);
    void AddControllingState(ControllingState& cState);
    // The list's share of the state, moved out: its caller (the state's Dispose) holds the state with it for the
    // rest of its end instead of taking a share of its own first.
    [[nodiscard]] std::shared_ptr<State> RemoveState(State& state);
    void ClearStates();
    bool HasState(StateKind kind) const;
    bool HasStateWithTag(BattleCommon::Tag tag) const;
    template <class T>
    std::vector<T*> GetStates() const
    {
        std::vector<T*> result;
        for (const auto& state : states)
            if (auto* typed = StateAs<T>(*state)) result.push_back(typed);
        return result;
    }
    template <class T>
    int GetStatesCount() const
    {
        int count = 0;
        for (const auto& state : states)
            if (StateAs<T>(*state)) ++count;
        return count;
    }
    bool HasPendingControllingStates() const { return controllingStatePromise.has_value(); }
    bool CanApplyState(const Fighter& target, float probability);
    [[nodiscard]] Engine::Subscription OnGetState(std::function<void(State&)> handler, int priority = 100);
    void GetStateEvent(State& state) { getStateEvent.Raise(state); }
    void ClearMain(bool dispose);
    [[nodiscard]] Engine::Subscription OnCalcEnemyTargetPriority(std::function<void(TargetPriorityEvent&)> handler);
    [[nodiscard]] Engine::Subscription OnCalcMyTargetPriority(std::function<void(TargetPriorityEvent&)> handler);
    // Asked for every enemy of every turn, mostly of fighters without such handlers: that test is inline.
    TargetPriority CalcEnemyTargetPriority(CFighter& enemy, TargetPriority priority)
    {
        return enemyTargetPriorityEvent.HasListeners() ? RaisePriority(enemyTargetPriorityEvent, enemy, priority)
                                                       : priority;
    }
    TargetPriority CalcMyTargetPriority(CFighter& enemy, TargetPriority priority)
    {
        return myTargetPriorityEvent.HasListeners() ? RaisePriority(myTargetPriorityEvent, enemy, priority) : priority;
    }
    // Whether either answer above may differ from the priority it is given.
    bool ListensToEnemyTargetPriority() const { return enemyTargetPriorityEvent.HasListeners(); }
    bool ListensToMyTargetPriority() const { return myTargetPriorityEvent.HasListeners(); }

    // ---- movement ----
    void LookTo(CFighter& target);
    Position LookToHex() const { return lookToHex; }
    void SetLookToHex(Position hex);
    void PlaceToHex(Position hex);
    Engine::Task<bool> MoveToHex(Position hex, bool animated, bool lookTo, Engine::CancellationToken cancellationToken,
                                 std::optional<int> speed = std::nullopt);
    // The move of MoveToHex without its routine: the fighter takes the hex and its view's move is handed back as
    // it is. The caller keeps the fighter alive until the move ends and checks the arrival (`Arrived`), as a walk
    // does, one move per step.
    Engine::Task<bool> StartMoveToHex(Position hex, bool animated, bool lookTo,
                                      Engine::CancellationToken cancellationToken,
                                      std::optional<int> speed = std::nullopt);
    // A move that ended with `moved` left the view on the fighter's hex.
    bool Arrived(bool moved) const;
    void OnMoved(Position position);
    Engine::Task<> PushBack(Position from, Engine::CancellationToken cancellationToken);

    // ---- shots ----
    using HitHandler = FighterProjectile::Handler;
    Engine::Task<bool> Shot(const std::string& animation, std::shared_ptr<Projectiles> projectiles,
                            Engine::CancellationToken cancellationToken);
    std::shared_ptr<FighterProjectile> CreateProjectile(CFighter& target, bool isMelee, HitHandler&& onHit,
                                                        bool showDefaultMiss, ShotData&& data = {},
                                                        HitHandler&& onMiss = nullptr,
                                                        std::shared_ptr<Projectiles>&& nextProjectiles = nullptr);
    // The projectile of a shot its performer makes (`IBattlePerformer::ShootAtAsync`), this fighter showing its
    // misses; and the same made anew in place of one whose shot is over.
    std::shared_ptr<FighterProjectile> CreateProjectile(const FighterShot& shot);
    // Inline, forced so, into the renewals of a shot's tracks (`Projectiles::SetOne`, `SetTracks`): nearly every
    // shot renews its projectile, and the call cost a fifth of the renewal.
    [[gnu::always_inline]] void RenewProjectile(FighterProjectile& projectile, const FighterShot& shot)
    {
        projectile.Renew(GetBattle().NextProjectileId(), *shot.target, shot.isMelee, std::move(*shot.onHit),
                         std::move(*shot.data), std::move(*shot.onMiss), shot.showMiss ? this : nullptr);
    }
    // Makes the projectiles of `shots` in their order and hands them to `use`, moved from: in room on the stack for a
    // shot of at most `Projectiles::MostDescribedTracks`, where only the handles made are made and let go.
    template <class Use>
    auto WithProjectiles(std::span<const FighterShot> shots, Use&& use)
    {
        if (shots.size() <= Projectiles::MostDescribedTracks) {
            using Handle = std::shared_ptr<IProjectile>;
            struct Made {
                alignas(Handle) unsigned char room[sizeof(Handle) * Projectiles::MostDescribedTracks];
                std::size_t count = 0;
                Handle* Data() { return std::launder(reinterpret_cast<Handle*>(room)); }
                ~Made() { std::destroy_n(Data(), count); }
            } made;
            for (const FighterShot& shot : shots) {
                ::new (static_cast<void*>(made.room + sizeof(Handle) * made.count)) Handle(CreateProjectile(shot));
                ++made.count;
            }
            return use(std::span(made.Data(), made.count));
        }
        ProjectileTrack made;
        made.reserve(shots.size());
        for (const FighterShot& shot : shots) made.push_back(CreateProjectile(shot));
        return use(std::span(made.data(), made.size()));
    }
    // Inline, forced so, into the attacks that shoot (nearly every basic attack): a performer that keeps its lists
    // makes the projectile itself, renewing the last one in place, and a call of this layer's own cost more than
    // the line that hands the shot over.
    [[gnu::always_inline]] Engine::Task<bool> OneShot(const std::string& animation, CFighter& target, bool isMelee,
                                                      HitHandler&& whenHit, Engine::CancellationToken cancellationToken,
                                                      ShotData&& data = {}, HitHandler&& whenShotMiss = nullptr)
    {
        IBattlePerformer& performer = Performer();
        if (performer.KeepsShotLists())
            return performer.ShootAtAsync(*this, animation,
                                          FighterShot{&target, isMelee, &whenHit, &data, &whenShotMiss},
                                          std::move(cancellationToken));
        return OneShotInList(animation, target, isMelee, std::move(whenHit), std::move(cancellationToken),
                             std::move(data), std::move(whenShotMiss));
    }
    Engine::Task<bool> OneShot(const std::string& animation, std::shared_ptr<Projectile> projectile,
                               Engine::CancellationToken cancellationToken);
    Engine::Task<bool> ChainShot(const std::string& animation, CFighter& target, bool isMelee, HitHandler&& whenHit,
                                 Engine::CancellationToken cancellationToken, ShotData&& data = {},
                                 HitHandler&& whenShotMiss = nullptr);
    Engine::Task<bool> ShotUltimate(const std::string& animation, CFighter& target, bool isMelee, HitHandler&& whenHit,
                                    Engine::CancellationToken cancellationToken, HitHandler&& whenShotMiss = nullptr);
    Engine::Task<bool> SelfShot(const std::string& animation, std::function<void()> whenHit,
                                Engine::CancellationToken cancellationToken);
    Engine::Task<bool> MultiTrackShot(const std::string& animation, const std::vector<CFighter*>& targets, bool isMelee,
                                      HitHandler onHit, Engine::CancellationToken cancellationToken);
    Engine::Task<bool> MultiTrackShot(const std::string& animation,
                                      const std::vector<std::pair<CFighter*, HitHandler>>& targets, bool isMelee,
                                      Engine::CancellationToken cancellationToken);
    Engine::Task<bool> MultiTrackShot(const std::string& animation, ProjectileTrack projectiles,
                                      Engine::CancellationToken cancellationToken);
    // Of a fixed few projectiles moved from where the caller holds them, with no track of their own made.
    Engine::Task<bool> MultiTrackShot(const std::string& animation, std::span<std::shared_ptr<IProjectile>> projectiles,
                                      Engine::CancellationToken cancellationToken);
    // Of the projectiles the shots describe, which a performer that keeps its lists makes itself, renewing the last
    // shot's projectiles in place. Inline into the attacks, as OneShot is.
    [[gnu::always_inline]] Engine::Task<bool> MultiTrackShot(const std::string& animation,
                                                             std::span<const FighterShot> shots,
                                                             Engine::CancellationToken cancellationToken)
    {
        IBattlePerformer& performer = Performer();
        if (performer.KeepsShotLists())
            return performer.ShootAtTracksAsync(*this, animation, shots, std::move(cancellationToken));
        return MultiTrackShotInList(animation, shots, std::move(cancellationToken));
    }
    Engine::Task<bool> MultiShot(const std::string& animation, const std::vector<CFighter*>& targets, bool isMelee,
                                 HitHandler whenHit, Engine::CancellationToken cancellationToken, bool showMiss);
    Engine::Task<bool> MultiShot(const std::string& animation, ProjectileTrack projectiles,
                                 Engine::CancellationToken cancellationToken);
    void ChainShotNext(Projectiles& nextProjectiles, CFighter& target, bool isMelee, HitHandler whenHit,
                       ShotData data = {});
    void OneShotNext(Projectiles& nextProjectiles, CFighter& target, bool isMelee, HitHandler whenHit,
                     ShotData data = {});
    void MultiShotNext(Projectiles& nextProjectiles, const std::vector<CFighter*>& targets, bool isMelee,
                       HitHandler whenHit, bool showMiss);
    // The default miss display: this fighter shows "miss", positive when the target is a player fighter.
    void WhenShotMiss(FighterProjectile& projectile);
    void ProcessProjectileError(FighterProjectile& projectile, std::exception_ptr exception);

private:
    friend class ControllingState;
    friend class FighterWait;

    // OneShot for a performer that keeps no lists: the shooter makes the projectile and its list.
    Engine::Task<bool> OneShotInList(const std::string& animation, CFighter& target, bool isMelee, HitHandler&& whenHit,
                                     Engine::CancellationToken cancellationToken, ShotData&& data,
                                     HitHandler&& whenShotMiss);
    // The same of MultiTrackShot.
    Engine::Task<bool> MultiTrackShotInList(const std::string& animation, std::span<const FighterShot> shots,
                                            Engine::CancellationToken cancellationToken);

    // The action source of one cycle of the loop: taken before the action, kept or dropped after it.
    void BeginAction(const Engine::CancellationToken& lifeToken);
    void EndAction();
    // The last ultimate that can be used now, with its targets; null for none.
    UltimateAbility* ChooseUltimate(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets);
    // A death's and a rise's steps around what the loop awaits between them (the death's animation, the wait for
    // the rise and its animation), in the loop's own frame: the death's task, or none when the fighter leaves
    // without one.
    Engine::Task<> BeginDeath();
    void EndDeath();
    void Rise(const ResurectData& data);
    Engine::Task<> DebugAction(TargetsProvider& targetsProvider, Engine::CancellationToken token);
    void EndLoop();
    // The checks, the health and the abilities and passives, from the data's own lists or from copies of them;
    // stored data are read through their own final type, without a virtual call.
    template <class Source, class Abilities, class PassiveList>
    void SetUpParts(const Source& from, const Abilities& abilities, const PassiveList& passiveData);
    // Only this class's own file sets the real health, and every damage does: inlined there.
    [[gnu::always_inline]] inline void SetRealHealth(int value);
    // DecHealth's work, inlined into a damage's application.
    [[gnu::always_inline]] inline void LoseHealth(int deltaHealth);
    void SetArmor(int value);
    // The health through both setters above and the life state: they tell the team when IsAlive changes.
    [[gnu::always_inline]] inline void SetHealth(int value);
    void SetLifeState(LifeState state);
    // Tells the team of a new hex or target (`Team::PlacesStamp`).
    void PlaceChanged();
    // Held within 0 and the maximum; inline, as the spend of every attack that sets it.
    void SetEndurance(int value) { enduranceRP.SetValue(std::clamp(value, 0, std::max(0, maxEndurance))); }
    // The endurance after a refill's step of that many milliseconds.
    inline int RefilledEndurance(std::int64_t msecs) const;
    void MakeIdentificator() const;
    FloatModifiersList& FloatList(std::unique_ptr<FloatModifiersList>& list, float defaultValue, float minValue);

    // The members are ordered so that no padding sits between them: a fighter with its counts fits a block of
    // the frame pool (see Battle's fighters), and a larger one would come from the heap.
    int paused = 0;
    std::shared_ptr<IFighterData> data;
    int id;
    // Kept beside the id, where it takes no room of its own.
    std::uint32_t shownChanges = 0;
    std::string kind;
    // "<id>:<kind>", empty until first asked for.
    mutable std::string identificator;
    BattleCommon::Tags tags;

    // The running waits of Wait, linked in place (see FighterWait).
    FighterWait* waits = nullptr;
    PriorityEvent<ITargetsProvider&> lifeCycleEvent;
    PriorityEvent<HealCalcEvent&> healCalcEvent;
    PriorityEvent<BattleLogic::Heal&> getHealEvent;
    PriorityEvent<TargetPriorityEvent&> enemyTargetPriorityEvent;
    PriorityEvent<TargetPriorityEvent&> myTargetPriorityEvent;
    static TargetPriority RaisePriority(PriorityEvent<TargetPriorityEvent&>& event, CFighter& enemy,
                                        TargetPriority priority);
    PriorityEvent<DamageCalcEvent&> calcGetDamageEvent;
    PriorityEvent<Damage&> beforeGetDamageEvent;
    PriorityEvent<Damage&> afterGetDamageEvent;
    PriorityEvent<DieEvent&> beforeDieEvent;
    PriorityEvent<CFighter&> diedEvent;
    // Made at the first subscription (only tests and tools listen): ten fighters a battle would make one each.
    mutable std::unique_ptr<Engine::Subject<AbilityExecutingEventArgs>> abilityExecuting;
    PriorityEvent<BattleLogic::EnduranceRefillEvent&> startEnduranceRefillEvent;
    PriorityEvent<> enduranceRefillEvent;
    PriorityEvent<State&> getStateEvent;

    std::unique_ptr<Engine::CancellationTokenSource> lifeCycleCancellationTokenSource;
    std::unique_ptr<Engine::CancellationTokenSource> currentActionCancellationTokenSource;
    // The last action's source, kept for the next action of the same loop when nothing holds its token any more.
    std::unique_ptr<Engine::CancellationTokenSource> spareActionCancellationTokenSource;
    // The fighter's own queue is held in place and takes room only when an action is first scheduled (most
    // fighters never get one); the debug tools put a queue of theirs in its place for a while.
    Internal::MyQueue<ScheduledAction> ownActionsQueue{0};
    std::unique_ptr<Internal::IQueue<ScheduledAction>> debugActionsQueue;
    Internal::IQueue<ScheduledAction>* scheduledActionsQueue = &ownActionsQueue;
    // Built at the first rest: a fighter that never rests needs none.
    mutable std::string refillWaitReason;
    Debug::DebugFighterCommands* debugCommands = nullptr;
    std::shared_ptr<Engine::IDisposable> enduranceRecoverer;
    static constexpr std::size_t StatesCapacity = 4;
    std::vector<std::shared_ptr<State>> states;
    // In place: a fighter is put under control again and again.
    std::optional<ControllingStateRunner> controllingStatePromise;

    std::unique_ptr<FloatModifiersList> speedModifiers;
    std::unique_ptr<FloatModifiersList> enduranceModifiers;
    std::unique_ptr<FloatModifiersList> manaModifiers;
    std::unique_ptr<IntModifiersList> intelligenceModifiers;
    std::unique_ptr<FloatModifiersList> missProbabilityModifiers;
    std::unique_ptr<FloatModifiersList> dodgeProbabilityModifiers;
    std::unique_ptr<FloatModifiersList> critProbabilityModifiers;
    // In place: the properties to watch them by are made only when asked for.
    WatchableValue<int> enduranceRP;
    WatchableValue<float> manaCapacityRP;
    WatchableValue<int> armorRP;
    WatchableValue<int> realHealthRP;
    WatchableValue<int> healthRP;
    int maxEndurance;
    int enduranceRefillTime;
    int defaultIntelligence;
    int defaultLucky;
    int enduranceAutoRecoveryValue;
    int strength;

    std::vector<std::unique_ptr<Passives::PassiveState>> passives;
    std::vector<std::unique_ptr<UltimateAbility>> ultimates;
    std::unique_ptr<BattleLogic::DefaultAbility> defaultAbility;
    Fighter* summoner;
    Position lookToHex;
    std::optional<Engine::TaskCompletionSource<ResurectData>> resurrectCompletionSource;
    LifeState lifeState = LifeState::Alive;
    BusyState busyState = BusyState::NotStarted;
    bool debugMode = false;
    bool loopRunning = false;
    bool faulted = false;
    bool multiHex;
    Position hex;
    CFighter* currentTarget = nullptr;
    Position hexPositionVisual;
};

inline int CFighter::RefilledEndurance(std::int64_t msecs) const
{
    int add = 0;
    if (msecs > 0) {
        const double step =
            static_cast<double>(maxEndurance) / (static_cast<double>(enduranceRefillTime) / static_cast<double>(msecs));
        // Rounded up by hand: the build's target has no rounding instruction, so std::ceil is some twenty
        // instructions, at every tick of every rest. Truncation is the ceiling but for a positive fraction.
        const int truncated = static_cast<int>(step);
        add = std::max(1, static_cast<double>(truncated) < step ? truncated + 1 : truncated);
    }
    // AddEndurance's value, the add being positive.
    return std::clamp(Endurance() + add, 0, std::max(0, maxEndurance));
}

inline bool CFighter::RefillEndurance(std::int64_t msecs)
{
    enduranceRP.SetValue(RefilledEndurance(msecs));
    EnduranceRefillEvent();
    return Endurance() >= maxEndurance;
}

inline bool CFighter::TryRefillEnduranceQuietly(std::int64_t msecs)
{
    const int next = RefilledEndurance(msecs);
    if (next >= maxEndurance || enduranceRP.HasObservers() || enduranceRefillEvent.HasListeners()) return false;
    enduranceRP.SetUnwatchedValue(next);
    return true;
}

inline bool CFighter::SpendEndurance(int value)
{
    // Without modifiers the factor is 1, and a cost a float holds exactly comes back from the product and its
    // rounding as it went in: every attack spends, and nearly no fighter has a modifier.
    constexpr int ExactInFloat = 1 << 24;
    const int amount =
        !enduranceModifiers && value <= ExactInFloat
            ? value
            : BattleCommon::Utils::Round(static_cast<double>(static_cast<float>(value) * EnduranceModifier()));
    if (amount <= 0) return true;
    // DecEndurance's work for a positive amount.
    const int old = Endurance();
    SetEndurance(old - amount);
    return old - Endurance() == amount;
}

inline void CFighter::AddMana(float value, bool spend)
{
    if (spend) {
        const float capacity = ManaCapacity();
        if (capacity <= 0) return;
        value = std::min(ManaModifier() * value, capacity);
        manaCapacityRP.SetValue(capacity - value);
    }
    GetTeam().AddMana(value);
}

} // namespace Game::BattleLogic

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Battle/BattleLogic/IBattlePerformer.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"
#include "Game/Battle/FastBattleSimulation/FighterView.h"
#include "Game/Battle/FastBattleSimulation/Simulator.h"

namespace Game::FastSimulation {

// The performer of battles computed without presentation: every delay, timer, tick, move, animation, shot
// and death of the battle becomes an event of its simulator, timed by the animation timing data, so that a
// whole battle runs in virtual time when the caller runs the simulator. What only shows something (status
// bars, messages, states, idle and overlay animations) does nothing.
//
// One battle at a time: StartBattle, the battle's calls, EndBattle; Reset prepares it for the next battle on
// the same simulator. Its pool of animation sets lives as long as the performer.
// kept-name: BattlePerfomer, spelled so on purpose.
class BattlePerfomer : public BattleLogic::IBattlePerformer {
public:
    BattlePerfomer(Simulator& simulator, std::shared_ptr<DataContainer> data);
    ~BattlePerfomer() override;

    Simulator& GetSimulator() const { return *simulator; }
    DataContainer& Data() const { return *data; }
    // "FView not found {id}:{kind}" (KeyNotFoundException) for a fighter that was never activated.
    FighterView& GetFighterView(const BattleLogic::CFighter& fighter) const;
    FighterView& GetOrCreateFighterView(const BattleLogic::CFighter& fighter);
    bool HasFighterView(int id) const { return FindView(id) != nullptr; }
    // The point a projectile flies to: the source itself without a target, the shot target point of a
    // fighter's view, the world point of a hex.
    Engine::Vector3 ResolveProjectileTarget(const Animations::ITransform& from,
                                            const BattleLogic::IProjectile& projectile) const;
    // Stops (when it did not end) and disposes the battle, resets the simulator, retires every view and
    // forgets them (a fighter of the next battle with a retired view's id and kind gets that view made new).
    // Call it before the battle goes: it is not owned.
    void Reset();
    // kept-name: MilisecondsToTime, spelled so on purpose.
    static double MilisecondsToTime(std::int64_t ms) { return static_cast<double>(ms) / 1000.0; }
    // The character kind of a fighter's view: its data's template name, else its kind.
    static std::string ViewKind(const BattleLogic::CFighter& fighter);

    // ---- IBattlePerformer ----
    void StartBattle(BattleLogic::Battle& battle, bool debugMode) override;
    BattleLogic::Battle* Battle() const override { return battle; }
    // Final, so that a recording that knows this type reads the clock without a virtual call.
    std::int64_t Ticks() const final { return simulator->Ticks(); }
    std::int64_t Time() const final { return simulator->CurrentTime(); }
    // Its views and its simulator keep no names.
    bool ReadsDebugTexts() const override { return false; }
    // Nor shows messages.
    bool ShowsMessages() const override { return false; }
    Disposable OnTick(std::function<void(float)> onTick, int estimateFinish, std::string_view debugInfo) override;
    void ListenTicks(TickListener& listener, std::string_view debugInfo) override;
    // kept-name: miliseconds, spelled so on purpose.
    Disposable OnTick(int miliseconds, std::function<void(std::int64_t)> onTick) override;
    void ListenBeats(BeatListener& listener, int miliseconds) override
    {
        simulator->ListenBeats(listener, std::int64_t{miliseconds});
    }
    Engine::Task<bool> DelayAsync(std::int64_t miliseconds, Engine::CancellationToken cancellationToken,
                                  std::string_view debugInfo) override;
    std::shared_ptr<ITimer> StartTimer(std::int64_t miliseconds, Engine::CancellationToken cancellationToken,
                                       std::string_view debugInfo) override;
    Disposable Delay(std::int64_t miliseconds, std::function<void()> onDelay, std::string_view debugInfo) override;
    std::shared_ptr<ITimeDisposable> DelayWithTime(std::int64_t miliseconds, std::function<void()> onDelay,
                                                   std::string_view debugInfo) override;
    bool DelayWithTimeAgain(ITimeDisposable& delay, std::int64_t miliseconds, std::string_view) override
    {
        return delay.Restart(miliseconds);
    }
    void ListenDelay(DelayListener& listener, std::int64_t miliseconds, std::string_view) override
    {
        simulator->ListenDelay(listener, miliseconds);
    }
    // A plain delay is one of the simulator's kept delays as well: it tells the time left to nobody.
    void ListenSimpleDelay(DelayListener& listener, std::int64_t miliseconds, std::string_view) override
    {
        simulator->ListenDelay(listener, miliseconds);
    }
    Engine::Task<> ActivateFighterAsync(std::shared_ptr<BattleLogic::CFighter> fighter,
                                        Engine::CancellationToken cancellationToken, bool showStatus,
                                        std::string animation, std::string additionalAnimation) override;
    void DeactivateFighter(BattleLogic::CFighter& fighter, bool destroy) override;
    void ShowBattleStatus(BattleLogic::CFighter& fighter, bool show) override;
    void LookTo(BattleLogic::CFighter& fighter1, BattleLogic::CFighter& fighter2) override;
    void LookTo(BattleLogic::CFighter& fighter, Position hex) override;
    void UpdateFighterSpeed(BattleLogic::CFighter& fighter) override;
    Engine::Task<> ReplaceFighterView(std::shared_ptr<BattleLogic::CFighter> fighter, std::string kind) override;
    // Not implemented headless.
    bool IsPaused(BattleLogic::CFighter& fighter) override;
    void SwitchIsPaused(BattleLogic::CFighter& fighter, bool isPausedTickable) override;
    void PlaceFighter(BattleLogic::CFighter& fighter, Position hex) override;
    Engine::Task<bool> MoveAsync(std::shared_ptr<BattleLogic::CFighter> fighter, Position position,
                                 Engine::CancellationToken cancellationToken, bool animated, bool lookTo,
                                 std::function<void(Position)> onMove, std::optional<int> speed) override;
    void PlayIdle(BattleLogic::CFighter& fighter) override;
    bool HasAnimation(BattleLogic::CFighter& fighter, const std::string& animation) override;
    std::optional<double> AnimationDuration(BattleLogic::CFighter& fighter, const std::string& animation) override;
    void PlayAnimation(BattleLogic::CFighter& fighter, const std::string& animation) override;
    Engine::Task<bool> PlayAnimationAsync(BattleLogic::CFighter& fighter, const std::string& animation,
                                          Engine::CancellationToken cancellationToken, bool force) override;
    // The play's stop is its player's own, as the token's cancellation would reach it: no source is linked.
    Engine::Task<bool> PlayStoppableAnimationAsync(BattleLogic::CFighter& fighter, const std::string& animation,
                                                   const Engine::CancellationToken& cancellationToken,
                                                   BattleLogic::AnimationStop& stop) override;
    Engine::Task<bool> ShootAsync(BattleLogic::CFighter& fighter, const std::string& animation,
                                  std::shared_ptr<BattleLogic::IProjectiles> projectiles,
                                  Engine::CancellationToken cancellationToken) override;
    // The view's last list of tracks is made anew when nothing but its argument holds it.
    bool KeepsShotLists() const override { return true; }
    Engine::Task<bool> ShootOneAsync(BattleLogic::CFighter& fighter, const std::string& animation,
                                     std::shared_ptr<BattleLogic::IProjectile>&& projectile,
                                     Engine::CancellationToken cancellationToken) override;
    Engine::Task<bool> ShootTracksAsync(BattleLogic::CFighter& fighter, const std::string& animation,
                                        std::span<std::shared_ptr<BattleLogic::IProjectile>> projectiles,
                                        Engine::CancellationToken cancellationToken) override;
    Engine::Task<bool> ShootAtAsync(BattleLogic::CFighter& fighter, const std::string& animation,
                                    const BattleLogic::FighterShot& shot,
                                    Engine::CancellationToken cancellationToken) override;
    Engine::Task<bool> ShootAtTracksAsync(BattleLogic::CFighter& fighter, const std::string& animation,
                                          std::span<const BattleLogic::FighterShot> shots,
                                          Engine::CancellationToken cancellationToken) override;
    // Not implemented headless.
    Engine::Task<bool> ShootUltimateAsync(std::shared_ptr<BattleLogic::CFighter> fighter, const std::string& animation,
                                          std::shared_ptr<BattleLogic::Projectiles> projectiles,
                                          Engine::CancellationToken cancellationToken) override;
    void AddState(BattleLogic::CFighter& owner, BattleLogic::State& state) override;
    void RemoveState(BattleLogic::CFighter& owner, BattleLogic::State& state) override;
    void PlayAdditionalAnimation(BattleLogic::CFighter& fighter, const std::string& animation) override;
    void StopAdditionalAnimation(BattleLogic::CFighter& fighter, const std::string& animation) override;
    void PlayEffect(BattleLogic::CFighter& fighter, const std::string& animation,
                    std::shared_ptr<BattleLogic::IProjectiles> projectiles) override;
    void StartDie(BattleLogic::CFighter& fighter) override;
    Engine::Task<> DeathAsync(std::shared_ptr<BattleLogic::CFighter> fighter,
                              std::optional<BattleLogic::CustomDeathArgs> customDeathArgs) override;
    void ShowMessage(BattleLogic::CFighter& fighter, const BattleLogic::Message::Data& data) override;
    // Fails naming the fighter and the speech: a headless battle has nobody to speak to.
    void ShowSpeech(BattleLogic::CFighter& fighter, const std::string& message, std::optional<float> duration) override;
    // Logs "[{ticks}] Battle error {message}", stops the simulator and throws a FighterException with the
    // exception inside.
    void ProcessError(const std::string& message, std::exception_ptr exception) override;
    // Cancels every projectile flight and projectile death animation in progress.
    void EndBattle(BattleLogic::BattleResult battleResult) override;

private:
    std::shared_ptr<Animations::ProjectilesArg> MakeArg(std::shared_ptr<const Animations::ITransform> from,
                                                        std::shared_ptr<BattleLogic::IProjectiles> projectiles);
    std::shared_ptr<FighterView> ViewPtr(const BattleLogic::CFighter& fighter) const;
    // The animation an activation plays, the view held until it ends.
    Engine::Task<> PlayActivation(std::shared_ptr<FighterView> view, std::string animation);
    FighterView* FindView(int id) const
    {
        const ViewSlot& slot = recentViews[SlotOf(id)];
        return slot.view && slot.id == id ? slot.view : FindListedView(id);
    }
    // Through the list; a view found there takes its slot.
    FighterView* FindListedView(int id) const;
    [[noreturn]] static void ThrowViewNotFound(const BattleLogic::CFighter& fighter);
    // A shot of the fighter's view: its argument bound to the shot's list (the last shot's list filled anew in place
    // by `refill` when nothing else holds it, a null `refill` for a shot whose list is given; else the list `make`
    // makes), then its animation played with the argument.
    template <class Refill, class Make>
    Engine::Task<bool> PlayShot(BattleLogic::CFighter& fighter, const std::string& animation,
                                Engine::CancellationToken cancellationToken, Refill&& refill, Make&& make);
    static std::size_t SlotOf(int id) { return static_cast<unsigned>(id) % RecentViews; }
    // Every view goes back to the pool, the last made first.
    void DisposeViews();
    // After a battle: its views are kept for the next battle's fighters of the same ids and kinds (a series fights
    // team after team on the same places), the ones kept before and not taken go.
    void RetireViews();
    // A kept view of the id and kind made new on the hex, or null.
    std::shared_ptr<FighterView> TakeRetired(int id, std::string_view kind, Position hex);

    Simulator* simulator;
    std::shared_ptr<DataContainer> data;
    FighterView::AnimationsPool pool;
    // The views by fighter id, in the order they were made: a battle has a dozen, and the list keeps its room
    // from one battle to the next.
    std::vector<std::pair<int, std::shared_ptr<FighterView>>> fighters;
    // The last battle's views, retired, that no fighter of this battle took yet.
    std::vector<std::pair<int, std::shared_ptr<FighterView>>> retired;
    // The views by the low bits of their fighter's id, in front of the list: nearly every call of a battle asks for
    // a view, and a battle's ids run on from a start per side (the roster's 1 and 101), so that a dozen of them
    // rarely share a slot and one probe finds the view.
    struct ViewSlot {
        int id = 0;
        FighterView* view = nullptr;
    };
    static constexpr std::size_t RecentViews = 64;
    mutable std::array<ViewSlot, RecentViews> recentViews{};
    BattleLogic::Battle* battle = nullptr;
};

} // namespace Game::FastSimulation

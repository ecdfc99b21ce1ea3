#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Game/Battle/BattleLogic/Message.h"
#include "Game/Battle/BattleLogic/IBattlePerformer.h"
#include "Game/Battle/BattleLogic/Projectiles.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/Playables/Args/AnimationPlayerArgs.h"
#include "Game/Playables/Args/ShootArgs.h"
#include "Game/Presentation/Battle/BattleClock.h"
#include "Game/Presentation/Battle/IBattleUIModeController.h"
#include "Game/Presentation/Status/CharacterStateIconTypes.h"
#include "Game/Subsystems/Tickable/TickableManager.h"
#include "game_proto.battle.pb.h"

namespace Game {
class FlyingMessageSkin;
class FlyingMessageSkinsBank;
} // namespace Game

namespace Game::Playables {
class ObjectAnimations;
class OnyraCardEffect;
} // namespace Game::Playables

namespace Game::Presentation::Views {
class CharacterView;
class CharacterViewsContainer;
} // namespace Game::Presentation::Views

namespace Game::Presentation {

// Shows a computed battle on the scene's character views: every wait of the battle runs on the World tick
// group's clock (so the battle follows that group's time coefficient and pause), every action is forwarded to
// the fighter's view. Made for one battle by whoever starts it; its clock's pending waits and timers end with
// it, while `EndBattle` leaves them to their callers.
class BattlePerformer : public BattleLogic::IBattlePerformer {
public:
    using CFighter = BattleLogic::CFighter;
    // Switches the scene's UI to the battle's mode for this performer and answers that mode's controller (null:
    // no battle mode on this scene).
    using UIModeActivator = std::function<IBattleUIModeController*(BattlePerformer&)>;

    static constexpr int WorldGroupId = 1;
    // What a state's parameters may ask of its owner's character while it lasts.
    static constexpr const char* StateAnimationKey = "animation";
    static constexpr const char* StateIdleKey = "idle";
    static constexpr const char* StateShaderKey = "shader";
    static constexpr float CameraTransitionSeconds = 1.0f;
    // How far above the status anchor a speech bubble sits.
    static constexpr float SpeechRaise = 0.5f;

    BattlePerformer(Views::CharacterViewsContainer& viewsDataContainer, PBattleType battleType);
    ~BattlePerformer() override;
    BattlePerformer(const BattlePerformer&) = delete;
    BattlePerformer& operator=(const BattlePerformer&) = delete;

    Views::CharacterViewsContainer& ViewsContainer() const { return viewsDataContainer; }
    PBattleType BattleType() const { return battleType; }
    TickableManager::Group& TickableGroup() const { return clock.Group(); }
    static constexpr int TickableGroupId() { return WorldGroupId; }
    IBattleUIModeController* UIController() const { return uiController; }
    // Without an activator of its own the performer asks the UI modes for their battle mode.
    void SetUIModeActivator(UIModeActivator activator) { uiModeActivator = std::move(activator); }
    // Expires when the performer goes: what outlives a battle checks it before reaching the performer.
    std::weak_ptr<const bool> AliveHandle() const { return alive; }

    BattleLogic::BattleResult CalcBattleResult() const;
    // CharacterViewNotFound for a fighter without a view.
    const std::shared_ptr<Views::CharacterView>& GetCharacterView(std::int32_t id) const;

    // ---- where shots go ----
    // A fighter's shot-target point or a hex's centre; a shot without a target goes back to the shooter. Any
    // other target is a NotImplementedException "Not implemented resolver for : ".
    Engine::Vector3 ResolveProjectileTargetPosition(const CFighter& from, const BattleLogic::IProjectile& projectile);
    // The same with the fighters' own positions.
    Engine::Vector3 ResolveProjectileDeathPosition(const CFighter& from, const BattleLogic::IProjectile& projectile);
    // A special card's shot: a fighter's shot-target point (or its position) or a hex's centre; any other target,
    // none included, is a NotImplementedException "Not implemented resolver for : ".
    Engine::Vector3 ResolveOnyraEffectProjectileTargetPosition(const Playables::OnyraCardEffect& from,
                                                               const BattleLogic::IProjectile& projectile);
    Engine::Vector3 ResolveOnyraEffectProjectileDeathPosition(const Playables::OnyraCardEffect& from,
                                                              const BattleLogic::IProjectile& projectile);
    // Casts the special card of the key: false when the deck refuses it (with its message above the card when
    // it gives one), true once the cast plays. The skill card carries no model of its own yet, so its key
    // comes with the call.
    bool ApplyOnyraCard(Playables::OnyraCardEffect& effect, const std::string& objectKey);
    // The shot arguments of a fighter's shot, numbered.
    std::shared_ptr<Playables::ShootArgs> CreateShootArgs(const CFighter& fighter,
                                                          std::shared_ptr<BattleLogic::IProjectiles> projectiles);

    // ---- what states asked of a fighter: lists made on first use, kept while the performer lives ----
    std::vector<std::string>& StateAdditionalAnimations(std::int32_t fighterId);
    std::vector<std::string>& CustomIdles(std::int32_t fighterId);
    // The idle in use: the first state's.
    static std::optional<std::string> SelectCustomIdle(const std::vector<std::string>& stateIdles);

    // ---- the battle's contract ----
    void StartBattle(BattleLogic::Battle& battle, bool debugMode) override;
    BattleLogic::Battle* Battle() const override { return battle; }
    std::int64_t Ticks() const override { return clock.Ticks(); }
    std::int64_t Time() const override { return clock.Time(); }
    Disposable OnTick(std::function<void(float)> onTick, int estimateFinish, std::string_view debugInfo) override;
    Disposable OnTick(int miliseconds, std::function<void(std::int64_t)> onTick) override;
    Engine::Task<bool> DelayAsync(std::int64_t miliseconds, Engine::CancellationToken cancellationToken,
                                  std::string_view debugInfo) override;
    std::shared_ptr<ITimer> StartTimer(std::int64_t miliseconds, Engine::CancellationToken cancellationToken,
                                       std::string_view debugInfo) override;
    Disposable Delay(std::int64_t miliseconds, std::function<void()> onDelay, std::string_view debugInfo) override;
    std::shared_ptr<ITimeDisposable> DelayWithTime(std::int64_t miliseconds, std::function<void()> onDelay,
                                                   std::string_view debugInfo) override;
    Engine::Task<> ActivateFighterAsync(std::shared_ptr<CFighter> fighter, Engine::CancellationToken cancellationToken,
                                        bool showStatus, std::string animation,
                                        std::string additionalAnimation) override;
    void DeactivateFighter(CFighter& fighter, bool destroy) override;
    void ShowBattleStatus(CFighter& fighter, bool show) override;
    void LookTo(CFighter& fighter1, CFighter& fighter2) override;
    void LookTo(CFighter& fighter, Position hex) override;
    void UpdateFighterSpeed(CFighter& fighter) override;
    Engine::Task<> ReplaceFighterView(std::shared_ptr<CFighter> fighter, std::string kind) override;
    bool IsPaused(CFighter& fighter) override;
    void SwitchIsPaused(CFighter& fighter, bool isPausedTickable) override;
    void PlaceFighter(CFighter& fighter, Position hex) override;
    Engine::Task<bool> MoveAsync(std::shared_ptr<CFighter> fighter, Position position,
                                 Engine::CancellationToken cancellationToken, bool animated, bool lookTo,
                                 std::function<void(Position)> onMove, std::optional<int> speed) override;
    void PlayIdle(CFighter& fighter) override;
    bool HasAnimation(CFighter& fighter, const std::string& animation) override;
    std::optional<double> AnimationDuration(CFighter& fighter, const std::string& animation) override;
    void PlayAnimation(CFighter& fighter, const std::string& animation) override;
    Engine::Task<bool> PlayAnimationAsync(CFighter& fighter, const std::string& animation,
                                          Engine::CancellationToken cancellationToken, bool force) override;
    Engine::Task<bool> ShootAsync(CFighter& fighter, const std::string& animation,
                                  std::shared_ptr<BattleLogic::IProjectiles> projectiles,
                                  Engine::CancellationToken cancellationToken) override;
    Engine::Task<bool> ShootUltimateAsync(std::shared_ptr<CFighter> fighter, const std::string& animation,
                                          std::shared_ptr<BattleLogic::Projectiles> projectiles,
                                          Engine::CancellationToken cancellationToken) override;
    void AddState(CFighter& owner, BattleLogic::State& state) override;
    void RemoveState(CFighter& owner, BattleLogic::State& state) override;
    void PlayAdditionalAnimation(CFighter& fighter, const std::string& animation) override;
    void StopAdditionalAnimation(CFighter& fighter, const std::string& animation) override;
    void PlayEffect(CFighter& fighter, const std::string& animation,
                    std::shared_ptr<BattleLogic::IProjectiles> projectiles) override;
    void StartDie(CFighter& fighter) override;
    Engine::Task<> DeathAsync(std::shared_ptr<CFighter> fighter,
                              std::optional<BattleLogic::CustomDeathArgs> customDeathArgs) override;
    void ShowMessage(CFighter& fighter, const BattleLogic::Message::Data& data) override;
    void ShowSpeech(CFighter& fighter, const std::string& message, std::optional<float> duration) override;
    void ProcessError(const std::string& message, std::exception_ptr exception) override;
    void EndBattle(BattleLogic::BattleResult battleResult) override;

protected:
    // The item that ticks the animation playing now, which the close-up moves out of the paused world.
    virtual TickableManager::Tickables::Item* UltimateAnimationItem(Playables::ObjectAnimations& animations);

private:
    // Where a special card's shot comes from, as the shot arguments name it.
    struct OnyraShotSource {
        Playables::OnyraCardEffect* effect = nullptr;
        std::string ToString() const;
    };
    // A look shown for a state, while that state lives.
    struct StateLook {
        std::weak_ptr<const BattleLogic::State> state;
        Disposable subscription;
    };

    // The fighter is held by the caller's frame across the wait.
    Engine::Task<std::shared_ptr<Views::CharacterView>>
    GetOrCreateCharacterView(CFighter* fighter, Engine::CancellationToken cancellationToken, bool isEnemy);
    Views::CharacterView& ViewOf(const CFighter& fighter) const;
    // The special card's position for a fighter or a hex target.
    Engine::Vector3 ResolveOnyraPosition(const BattleLogic::IProjectile& projectile,
                                         Engine::Vector3 (Views::CharacterView::*point)() const) const;
    // The ultimate's animation in its close-up; an animation that ends without ending its close-up ends it.
    static Engine::Task<bool> PlayUltimate(Engine::Task<bool> played, std::shared_ptr<bool> closeUpStopped);
    // Runs on its own: the battle waits only for `completion`.
    static Engine::Task<> PlayDeath(std::shared_ptr<Views::CharacterView> view,
                                    Engine::TaskCompletionSource<> completion,
                                    std::shared_ptr<Playables::ShootArgs> shootArgs, std::string animation,
                                    std::string fighterText);
    // A fighter's point of its view (a fighter target, or the shooter without a target), or a hex's centre.
    Engine::Vector3 ResolvePosition(const CFighter& from, const BattleLogic::IProjectile& projectile,
                                    Engine::Vector3 (Views::CharacterView::*point)() const) const;
    // A position resolver on this performer that refuses once the performer is gone.
    Playables::BattleArgs<const CFighter*>::ResolveTargetPositionFunc
        Resolver(Engine::Vector3 (BattlePerformer::*resolve)(const CFighter&, const BattleLogic::IProjectile&));

    // The first subscription of a state stays: a second add of the same state is a warning.
    void ApplyStateShader(Views::CharacterView& view, BattleLogic::State& state, const std::string& shader);
    static void SetCustomIdle(Views::CharacterView& view, const std::optional<std::string>& idle);
    void StateMessage(Views::CharacterView& view, const BattleLogic::State& state);
    // A floating text over the view on the battle's clock, with the skin the function picks from the bank.
    void DisplayOver(Views::CharacterView& view, Engine::Vector2 (Views::CharacterView::*position)() const,
                     std::string text,
                     const std::function<const FlyingMessageSkin&(const FlyingMessageSkinsBank&)>& skin,
                     BattleLogic::Message::Kind kind);

    std::map<std::int32_t, std::vector<std::string>> stateAdditionalAnimations;
    std::map<std::int32_t, std::vector<std::string>> customIdles;
    std::map<const BattleLogic::State*, StateLook> stateShaderEffects;
    BattleLogic::Battle* battle = nullptr;
    Views::CharacterViewsContainer& viewsDataContainer;
    PBattleType battleType;
    BattleClock clock;
    IBattleUIModeController* uiController = nullptr;
    UIModeActivator uiModeActivator;
    // Lets shot arguments still in flight tell whether this performer is still there.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Game::Presentation

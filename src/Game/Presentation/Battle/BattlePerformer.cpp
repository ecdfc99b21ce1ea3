/*
 * Turns what the battle logic asks for into what is seen: views that move and play animations,
 * shots, deaths, states, messages and the camera. StartBattle supplies the battle and the UI
 * controller that later calls read; without them those calls fall back to a plainer result or
 * throw. Fighter calls mostly find the view by the fighter's id through ViewOf and hand the work
 * to it, while timers go to the clock of the world's tickable group. Callbacks that may run late
 * hold weak references, either to the performer's alive flag or to a view, and test them before
 * use.
 */
#include "Game/Presentation/Battle/BattlePerformer.h"

#include <algorithm>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Tween/Ease.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Events.h"
#include "Game/Battle/BattleLogic/Projectiles.h"
#include "Game/Battle/BattleLogic/StateKind.h"
#include "Game/Battle/BattleLogic/States/State.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Camera/States/StateItem.h"
#include "Game/Global/GameConfig.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Playables/Projectiles/ProjectilesContainer.h"
#include "Game/Presentation/Battle/BattleErrors.h"
#include "Game/Presentation/CloseUp/BattleUltimateSceneEffect.h"
#include "Game/Playables/CastEffects/OnyraCardEffect.h"
#include "Game/Battle/BattleLogic/Onyra.h"
#include "Game/Battle/BattleLogic/OnyraCards/OnyraCardApplicationResult.h"
#include "Game/UI/Framework/Modes/GlobalUIModeController.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Presentation/Battle/BattleMessages.h"
#include "Game/Presentation/Messages/ColoredMessageText.h"
#include "Game/Presentation/Messages/FlyingMessagesManager.h"
#include "Game/Presentation/Looks/ShaderEffects.h"
#include "Game/Presentation/Overlay/BossPanel.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Presentation/Views/FighterArgs.h"
#include "Game/Presentation/Views/CharacterViewsContainer.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Elements/Speech/ObjectSpeechManager.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessagesSettings.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIColors.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Presentation {

namespace {

using Playables::CallActionClipTag;

// The logger is looked up on the first call and its reference kept. ProcessBattleError logs under
// the same name, so both kinds of entry appear together.
Logger& Log()
{
    static Logger& log = Logger::Create("BattlePerformer");
    return log;
}

// The scene's camera rig, or null on a scene without one (a headless battle).
Camera::CameraController* SceneCameraController()
{
    auto& scenes = Engine::Runtime::Current().Scenes();
    // The scenes are searched first, disabled objects included, so that Component() is asked for
    // only when there is one to find.
    if (scenes.FindObjectsOfTypeIncludingDisabled<Camera::CameraControllerSingleton>().empty()) return nullptr;
    Camera::CameraController& rig = Camera::CameraControllerSingleton::Component();
    // A rig without a state data bank counts as no rig, which is why StartBattle may dereference
    // StateDataBank() without testing it again.
    return rig.StateDataBank() ? &rig : nullptr;
}

// A view whose character object is gone cannot play anything.
Playables::ObjectAnimations& AnimationsOf(const Views::CharacterView& view)
{
    Playables::ObjectAnimations* animations = view.Animations();
    if (!animations) throw InvalidOperationException(fmt::format("The character of view '{0}' is gone", view.Kind()));
    return *animations;
}

// Ends a position lookup for a target that has no place. Because it never returns, functions that
// must give a position can finish with this call and need no made-up value after it.
[[noreturn]] void NoResolver(const BattleLogic::IProjectile& projectile)
{
    throw NotImplementedException(fmt::format("Not implemented resolver for : [Projectile: Id={0}]", projectile.Id()));
}

} // namespace

// The clock is bound here to the group WorldGroupId, which is created if it does not exist yet, so
// the tickable manager singleton has to be available by the time a performer is built.
BattlePerformer::BattlePerformer(Views::CharacterViewsContainer& viewsDataContainer, PBattleType battleType)
    : viewsDataContainer(viewsDataContainer), battleType(battleType),
      clock(TickableManagerSingleton::Component().GetOrCreateGroup(WorldGroupId))
{
}

BattlePerformer::~BattlePerformer() = default;

// Before StartBattle has supplied a battle the answer is None, not a failure.
BattleLogic::BattleResult BattlePerformer::CalcBattleResult() const
{
    return battle ? battle->CalcResult() : BattleLogic::BattleResult::None;
}

const std::shared_ptr<Views::CharacterView>& BattlePerformer::GetCharacterView(std::int32_t id) const
{
    return viewsDataContainer.GetCharacterView(id);
}

// The view is dereferenced without a test, so the fighter must already have one. Code that may
// meet a fighter without a view asks TryGetCharacterView instead, as DeactivateFighter and
// ShootUltimateAsync do.
Views::CharacterView& BattlePerformer::ViewOf(const CFighter& fighter) const
{
    return *GetCharacterView(fighter.Id());
}

// ---- clock ----

BattlePerformer::Disposable BattlePerformer::OnTick(std::function<void(float)> onTick, int estimateFinish,
                                                    std::string_view debugInfo)
{
    // The debug text is copied into a string here, as in the other clock calls that take one, so
    // the caller's characters are not needed once the call returns.
    return clock.OnTick(std::move(onTick), estimateFinish, std::string(debugInfo));
}

BattlePerformer::Disposable BattlePerformer::OnTick(int miliseconds, std::function<void(std::int64_t)> onTick)
{
    return clock.OnTick(miliseconds, std::move(onTick));
}

Engine::Task<bool> BattlePerformer::DelayAsync(std::int64_t miliseconds, Engine::CancellationToken cancellationToken,
                                               std::string_view debugInfo)
{
    return clock.DelayAsync(miliseconds, std::move(cancellationToken), std::string(debugInfo));
}

std::shared_ptr<ITimer> BattlePerformer::StartTimer(std::int64_t miliseconds,
                                                    Engine::CancellationToken cancellationToken,
                                                    std::string_view debugInfo)
{
    return clock.StartTimer(miliseconds, std::move(cancellationToken), std::string(debugInfo));
}

BattlePerformer::Disposable BattlePerformer::Delay(std::int64_t miliseconds, std::function<void()> onDelay,
                                                   std::string_view debugInfo)
{
    return clock.Delay(miliseconds, std::move(onDelay), std::string(debugInfo));
}

std::shared_ptr<ITimeDisposable> BattlePerformer::DelayWithTime(std::int64_t miliseconds, std::function<void()> onDelay,
                                                                std::string_view debugInfo)
{
    return clock.DelayWithTime(miliseconds, std::move(onDelay), std::string(debugInfo));
}

// A null exception is allowed: then the message alone is logged.
void BattlePerformer::ProcessError(const std::string& message, std::exception_ptr exception)
{
    ProcessBattleError(message, exception);
}

// ---- start and end ----

void BattlePerformer::StartBattle(BattleLogic::Battle& startedBattle, bool debugMode)
{
    (void)debugMode;
    // The pointer does not own the battle, and EndBattle does not clear it. The battle must
    // therefore stay alive for as long as CalcBattleResult, ShootUltimateAsync or ApplyOnyraCard
    // may be called.
    battle = &startedBattle;
    // The speed is set on the tickable group, not on this performer, so it stays in force until
    // EndBattle puts 1.0 back.
    TickableGroup().SetTimeCoef(GameConfig::BattleNormalSpeedScale());
    if (Camera::CameraController* rig = SceneCameraController()) {
        Camera::CameraStatesControllerInternal& states = rig->StatesController();
        const Camera::StateItem battleState(rig->StateDataBank()->BattleState(), this);
        // This call and the pop in EndBattle both pass this as the key, so the two must go on
        // naming the same object.
        states.ApplyState(this, battleState, CameraTransitionSeconds, true, Engine::Ease::Linear,
                          states.CreateCurrentStateItem(this), false, {});
    }
    // An activator, when one is set, takes the place of the global UI mode. The cast gives null if
    // the activated mode is not a battle controller, so each use of uiController has to test it.
    uiController =
        uiModeActivator
            ? uiModeActivator(*this)
            : dynamic_cast<IBattleUIModeController*>(GlobalUIModeController::Singleton().ActivateBattle(*this));
}

void BattlePerformer::EndBattle(BattleLogic::BattleResult battleResult)
{
    Playables::ProjectilesContainer::Singleton().StopAll();
    TickableGroup().SetTimeCoef(1.0f);
    if (Camera::CameraController* rig = SceneCameraController()) {
        // Only a win lets the camera glide back over CameraTransitionSeconds. Any other result,
        // None included, gives a duration of 0.
        const float duration = battleResult == BattleLogic::BattleResult::Win ? CameraTransitionSeconds : 0.0f;
        rig->StatesController().PopAndApplyNotDefaultStates(this, duration, Engine::Ease::Linear, true, {});
    }
    // From here on a boss is treated like a fighter without a shared panel: activation shows the
    // status over its view, and DeathAsync has no panel to hide.
    uiController = nullptr;
}

// ---- fighter views ----

Engine::Task<std::shared_ptr<Views::CharacterView>>
BattlePerformer::GetOrCreateCharacterView(CFighter* fighter, Engine::CancellationToken cancellationToken, bool isEnemy)
{
    return viewsDataContainer.GetOrCreateCharacterView(*fighter->Data(), std::move(cancellationToken),
                                                       isEnemy ? Views::CharacterView::BattleSide::Enemy
                                                               : Views::CharacterView::BattleSide::Player);
}

// Waits for the view, which may have to be created first, then activates it, shows its status and
// starts its animations, in that order. The shared pointer keeps the fighter alive across the
// wait, after which it is read again. A fighter that is not the player's gets a view on the enemy
// side.
Engine::Task<> BattlePerformer::ActivateFighterAsync(std::shared_ptr<CFighter> fighter,
                                                     Engine::CancellationToken cancellationToken, bool showStatus,
                                                     std::string animation, std::string additionalAnimation)
{
    const std::shared_ptr<Views::CharacterView> view =
        co_await GetOrCreateCharacterView(fighter.get(), std::move(cancellationToken), !fighter->IsPlayer());
    view->Activate();
    if (showStatus) {
        // Without the battle's UI mode there is no overlay: a boss shows its panel over itself like anyone.
        if (fighter->IsBoss() && uiController) {
            view->SetBossPanel(uiController->InitAndDisplayBossPanel(fighter->Kind(), fighter->Level(),
                                                                     fighter->HealthRP(), fighter->MaxHealth,
                                                                     fighter->EnduranceRP(), fighter->MaxEndurance()));
        } else {
            // The container may hand back a view that already existed, so the panel is cleared
            // explicitly before the view shows its own status.
            view->SetBossPanel(nullptr);
            view->ShowFightMode(*fighter);
        }
    }
    // An empty name means none was asked for. With an empty animation and the additional animation
    // "glow", the view plays "glow" and its idle together.
    if (!additionalAnimation.empty()) PlayAdditionalAnimation(*fighter, additionalAnimation);
    if (!animation.empty())
        view->PlayAnimation(animation, true);
    else
        view->PlayIdleAnimation(true);
}

void BattlePerformer::DeactivateFighter(CFighter& fighter, bool destroy)
{
    std::shared_ptr<Views::CharacterView> view;
    // With destroy false nothing happens at all, and a fighter without a view is passed over
    // silently, where ViewOf would need one.
    if (!destroy || !viewsDataContainer.TryGetCharacterView(fighter.Id(), view)) return;
    view->Destroy();
}

void BattlePerformer::ShowBattleStatus(CFighter& fighter, bool show)
{
    Views::CharacterView& view = ViewOf(fighter);
    if (show)
        view.ShowFightMode(fighter);
    else
        view.HideFightMode();
}

void BattlePerformer::LookTo(CFighter& fighter1, CFighter& fighter2)
{
    Views::CharacterView& view = ViewOf(fighter1);
    // Both fighters need a view here, since the direction comes from where the second one's view
    // stands, not from its hex in the battle logic.
    view.LookTo(ViewOf(fighter2).LocalPosition(), false, false);
}

void BattlePerformer::LookTo(CFighter& fighter, Position hex)
{
    ViewOf(fighter).LookTo(hex, false);
}

void BattlePerformer::UpdateFighterSpeed(CFighter& fighter)
{
    ViewOf(fighter).SetAnimationSpeed(fighter.Speed());
}

Engine::Task<> BattlePerformer::ReplaceFighterView(std::shared_ptr<CFighter> fighter, std::string kind)
{
    ViewOf(*fighter);
    // The view cannot change its model yet: the fighter goes on with the one it has.
    Log().LogWarning(
        fmt::format("stop because the view of fighter {0} cannot change its model to '{1}' yet", fighter->Id(), kind));
    co_return;
}

bool BattlePerformer::IsPaused(CFighter& fighter)
{
    return ViewOf(fighter).IsPaused();
}

void BattlePerformer::SwitchIsPaused(CFighter& fighter, bool isPausedTickable)
{
    ViewOf(fighter).SetIsPaused(isPausedTickable);
}

void BattlePerformer::PlaceFighter(CFighter& fighter, Position hex)
{
    ViewOf(fighter).Place(hex, true);
}

Engine::Task<bool> BattlePerformer::MoveAsync(std::shared_ptr<CFighter> fighter, Position position,
                                              Engine::CancellationToken cancellationToken, bool animated, bool lookTo,
                                              std::function<void(Position)> onMove, std::optional<int> speed)
{
    // This is not a coroutine: it returns the view's own task, so its shared pointer to the
    // fighter is released at once. Whoever needs the fighter during the move must hold it.
    return ViewOf(*fighter).MoveAsync(position, speed, animated, lookTo, std::move(cancellationToken),
                                      std::move(onMove));
}

void BattlePerformer::PlayIdle(CFighter& fighter)
{
    ViewOf(fighter).PlayIdleAnimation(false);
}

bool BattlePerformer::HasAnimation(CFighter& fighter, const std::string& animation)
{
    return ViewOf(fighter).HasAnimation(animation);
}

std::optional<double> BattlePerformer::AnimationDuration(CFighter& fighter, const std::string& animation)
{
    return ViewOf(fighter).AnimationDuration(animation);
}

void BattlePerformer::PlayAnimation(CFighter& fighter, const std::string& animation)
{
    ViewOf(fighter).PlayAnimation(animation, true);
}

Engine::Task<bool> BattlePerformer::PlayAnimationAsync(CFighter& fighter, const std::string& animation,
                                                       Engine::CancellationToken cancellationToken, bool force)
{
    // Unlike PlayAnimation this goes straight to the character's animations, so it throws
    // InvalidOperationException when the character object is gone. The null arguments mean that
    // the play carries no shot and no clip actions.
    return AnimationsOf(ViewOf(fighter)).PlayAsync(animation, nullptr, std::move(cancellationToken), force);
}

void BattlePerformer::PlayAdditionalAnimation(CFighter& fighter, const std::string& animation)
{
    ViewOf(fighter).PlayAdditionalAnimation(animation);
}

void BattlePerformer::StopAdditionalAnimation(CFighter& fighter, const std::string& animation)
{
    ViewOf(fighter).StopAdditionalAnimation(animation);
}

// ---- shots, effects and death ----

Engine::Vector3 BattlePerformer::ResolveProjectileTargetPosition(const CFighter& from,
                                                                 const BattleLogic::IProjectile& projectile)
{
    // A projectile flies at the view's shot target point, while the place of its death is taken
    // from the view's Position.
    return ResolvePosition(from, projectile, &Views::CharacterView::ShotTargetPosition);
}

Engine::Vector3 BattlePerformer::ResolveProjectileDeathPosition(const CFighter& from,
                                                                const BattleLogic::IProjectile& projectile)
{
    return ResolvePosition(from, projectile, &Views::CharacterView::Position);
}

// Chooses the place by the kind of target: no target means the shooter's own view, a fighter means
// that fighter's view, and a hex means its point on the grid. The point argument selects which
// spot of a view is read. A projectile aimed at a fighter thus gets two different spots for flight
// and death, while one aimed at a hex gets the same point for both.
Engine::Vector3 BattlePerformer::ResolvePosition(const CFighter& from, const BattleLogic::IProjectile& projectile,
                                                 Engine::Vector3 (Views::CharacterView::*point)() const) const
{
    const BattleLogic::ProjectileTarget target = projectile.PTarget();
    if (std::holds_alternative<std::monostate>(target)) return (ViewOf(from).*point)();
    if (const auto* fighter = std::get_if<CFighter*>(&target)) return (ViewOf(**fighter).*point)();
    if (const auto* hex = std::get_if<Position>(&target)) return viewsDataContainer.HexGrid->HexToPoint(*hex);
    NoResolver(projectile);
}

Playables::BattleArgs<const BattleLogic::CFighter*>::ResolveTargetPositionFunc
BattlePerformer::Resolver(Engine::Vector3 (BattlePerformer::*resolve)(const CFighter&, const BattleLogic::IProjectile&))
{
    // The callable is handed to the shot's arguments and may be called after the performer is
    // destroyed. It therefore carries a weak copy of alive, and the expiry test must stay ahead of
    // any use of this, or the call would reach into a dead object.
    return [this, resolve, alive = std::weak_ptr<bool>(alive)](const CFighter* const& from,
                                                               const BattleLogic::IProjectile& projectile) {
        if (alive.expired())
            throw InvalidOperationException(fmt::format(
                "The battle's presentation has ended: no place for projectile {0} any more", projectile.Id()));
        return (this->*resolve)(*from, projectile);
    };
}

std::shared_ptr<Playables::ShootArgs>
BattlePerformer::CreateShootArgs(const CFighter& fighter, std::shared_ptr<BattleLogic::IProjectiles> projectiles)
{
    // The arguments carry just the fighter's address, so the fighter must live for as long as a
    // projectile of this shot may still ask for a position.
    return Playables::BattleArgs<const CFighter*>::CreateClipShootArgs(
        &fighter, std::move(projectiles), Resolver(&BattlePerformer::ResolveProjectileTargetPosition),
        Resolver(&BattlePerformer::ResolveProjectileDeathPosition));
}

Engine::Task<bool> BattlePerformer::ShootAsync(CFighter& fighter, const std::string& animation,
                                               std::shared_ptr<BattleLogic::IProjectiles> projectiles,
                                               Engine::CancellationToken cancellationToken)
{
    Views::CharacterView& view = ViewOf(fighter);
    auto args =
        std::make_shared<const Playables::AnimationPlayerArgs>(CreateShootArgs(fighter, std::move(projectiles)));
    // The final true forces the play, the same flag that PlayAnimationAsync leaves to its caller.
    return AnimationsOf(view).PlayAsync(animation, std::move(args), std::move(cancellationToken), true);
}

// Starts the ultimate as an ordinary forced shot and only then tries to build the close-up around
// it. When the close-up cannot be shown, the shot is already under way and its task is returned as
// it is. Otherwise the task is wrapped by PlayUltimate, which sees to it that the close-up ends.
Engine::Task<bool> BattlePerformer::ShootUltimateAsync(std::shared_ptr<CFighter> fighter, const std::string& animation,
                                                       std::shared_ptr<BattleLogic::Projectiles> projectiles,
                                                       Engine::CancellationToken cancellationToken)
{
    Views::CharacterView& view = ViewOf(*fighter);
    auto args = std::make_shared<const Playables::AnimationPlayerArgs>(
        CreateShootArgs(*fighter, std::move(projectiles)), [](CallActionClipTag tag) -> std::function<void()> {
            // The close-up ends where the timeline carries the UltimateEnd tag, which may be
            // before the animation itself is over. For other tags the empty function means that
            // there is nothing to call.
            if (tag == CallActionClipTag::UltimateEnd)
                return [] { CloseUp::BattleUltimateSceneEffect::Singleton().Stop(); };
            return {};
        });
    Engine::Task<bool> played =
        AnimationsOf(view).PlayAsync(animation, std::move(args), std::move(cancellationToken), true);
    // Everyone else, ally or enemy, shrinks away while the close-up lasts; a fighter whose view is gone is skipped.
    std::vector<Engine::Ref<Playables::ObjectAnimations>> others;
    // Without a battle the list stays empty and nobody is scaled, but the close-up can still run.
    if (battle) {
        for (const std::shared_ptr<CFighter>& other : battle->Fighters()) {
            std::shared_ptr<Views::CharacterView> otherView;
            if (other->Id() == fighter->Id() || !viewsDataContainer.TryGetCharacterView(other->Id(), otherView))
                continue;
            // The references are gathered now and tested again at each use, because a character
            // object may disappear between the start and the end of the close-up.
            if (Playables::ObjectAnimations* animations = otherView->Animations()) others.emplace_back(animations);
        }
    }
    // This has to follow PlayAsync, because it asks for the item of the animation that is current
    // at this moment. Asked earlier, it would not be the ultimate's.
    TickableManager::Tickables::Item* item = UltimateAnimationItem(AnimationsOf(view));
    CloseUp::BattleUltimateSceneEffect& closeUp = CloseUp::BattleUltimateSceneEffect::Singleton();
    // Without a camera rig there is no close-up to show: the ultimate plays like any shot.
    if (played.IsCompleted() || !item || !view.Collider || closeUp.IsRunned() || !SceneCameraController()) {
        // A play that has completed already has nothing left to show close up and passes without a
        // warning; the other reasons are logged.
        if (!played.IsCompleted())
            Log().LogWarning(fmt::format("stop because the ultimate of {0} cannot be shown close up", fighter->Id()));
        return played;
    }
    // The flag lives on the heap because the end callback and PlayUltimate share it, and both may
    // run after this method has returned.
    auto stopped = std::make_shared<bool>(false);
    closeUp.Run(
        view.Transform(), view.Collider.Get(), item,
        [others] {
            for (const auto& animations : others)
                if (animations) animations->SetLocalScale(Engine::Vector3{0, 0, 0});
        },
        [others, stopped] {
            *stopped = true;
            // Each character goes back to the scale it started with. One that started at (2, 2, 2)
            // is shrunk to 0 and returns to 2, and only one without a recorded scale gets 1.
            for (const auto& animations : others)
                if (animations)
                    animations->SetLocalScale(animations->StartedLocalScale().value_or(Engine::Vector3{1, 1, 1}));
        });
    return PlayUltimate(std::move(played), std::move(stopped));
}

// Passes on the result of the animation unchanged, after making sure the close-up is over. The
// flag is read after the wait, not before, since the UltimateEnd clip normally ends the close-up
// while the animation is still playing.
Engine::Task<bool> BattlePerformer::PlayUltimate(Engine::Task<bool> played, std::shared_ptr<bool> closeUpStopped)
{
    const bool completed = co_await played;
    // The world must never stay paused behind an ultimate whose timeline had no end of its close-up.
    if (!*closeUpStopped) CloseUp::BattleUltimateSceneEffect::Singleton().Stop();
    co_return completed;
}

// A null result makes ShootUltimateAsync do without the close-up.
TickableManager::Tickables::Item* BattlePerformer::UltimateAnimationItem(Playables::ObjectAnimations& animations)
{
    return animations.CurrentAnimationTickableItem();
}

// Nothing is returned to wait on, unlike ShootAsync: the effect gets the same kind of shot
// arguments but plays through the view, and the caller goes on at once.
void BattlePerformer::PlayEffect(CFighter& fighter, const std::string& animation,
                                 std::shared_ptr<BattleLogic::IProjectiles> projectiles)
{
    ViewOf(fighter).PlayEffect(animation, CreateShootArgs(fighter, std::move(projectiles)));
}

// Only the status over the fighter is taken down here; the animation and the hiding of the view
// belong to DeathAsync.
void BattlePerformer::StartDie(CFighter& fighter)
{
    ViewOf(fighter).HideFightMode();
}

// The returned task ends when the battle may go on, which can be before the animation is over. If
// the AnimComplete clip sits at 1 second of a 3 second death, the task ends after 1 second while
// PlayDeath keeps running to the end and then deactivates the view.
Engine::Task<> BattlePerformer::DeathAsync(std::shared_ptr<CFighter> fighter,
                                           std::optional<BattleLogic::CustomDeathArgs> customDeathArgs)
{
    const std::shared_ptr<Views::CharacterView> view = GetCharacterView(fighter->Id());
    Engine::TaskCompletionSource<> completion;
    std::shared_ptr<Playables::ShootArgs> shootArgs;
    std::string animation = Views::CharacterView::DeathAnimation;
    // Without custom arguments the standard death animation plays and shootArgs stays null, so the
    // death fires no projectiles.
    if (customDeathArgs) {
        animation = customDeathArgs->AnimationName;
        shootArgs = CreateShootArgs(*fighter, customDeathArgs->Projectiles);
    }
    // Nobody waits for this routine itself, so it has to deal with its own failures and report
    // through completion. The fighter's text is made here because the routine is given the view
    // but not the fighter.
    PlayDeath(view, completion, std::move(shootArgs), std::move(animation), fighter->ToString()).Forget();
    // The shared panel goes away without waiting for the death animation.
    if (fighter->IsBoss() && uiController) uiController->ClearAndHideBossPanel();
    return completion.GetTask();
}

Engine::Task<> BattlePerformer::PlayDeath(std::shared_ptr<Views::CharacterView> view,
                                          Engine::TaskCompletionSource<> completion,
                                          std::shared_ptr<Playables::ShootArgs> shootArgs, std::string animation,
                                          std::string fighterText)
{
    // The play's arguments may outlive this routine on the character's timeline.
    const std::weak_ptr<Views::CharacterView> shown = view;
    auto args = std::make_shared<const Playables::AnimationPlayerArgs>(
        std::move(shootArgs), [completion, shown](CallActionClipTag tag) -> std::function<void()> {
            // The completion can be set here and again at the end of the routine. TrySetResult
            // lets the first one count and the second pass without effect.
            if (tag == CallActionClipTag::AnimComplete) return [completion]() mutable { completion.TrySetResult(); };
            // With this tag the view can disappear before the play has ended. The later Deactivate
            // in the routine may then be a second call on the same view.
            if (tag == CallActionClipTag::AnimFinish)
                return [shown] {
                    if (const std::shared_ptr<Views::CharacterView> dying = shown.lock()) dying->Deactivate();
                };
            return {};
        });
    try {
        // The empty token means that the battle's cancellation does not reach a death that has
        // begun.
        const bool completed = co_await AnimationsOf(*view).PlayAsync(animation, std::move(args), {}, true);
        // A play that reports false was not completed, and the view is then left as it is.
        if (completed) view->Deactivate();
    } catch (...) {
        // The battle must not wait for ever on a death that cannot be shown.
        ProcessBattleError(fmt::format("Death of {0} failed", fighterText), std::current_exception());
    }
    // Reached after success, after an incomplete play and after a caught failure alike. Without
    // it, a timeline that has no AnimComplete clip would leave the battle waiting.
    completion.TrySetResult();
}

// A source without an effect gives an empty text, so it can be printed without a test.
std::string BattlePerformer::OnyraShotSource::ToString() const
{
    return effect ? std::string(effect->Name()) : std::string();
}

// The effect is part of the signature that the shot arguments call, but the place depends on the
// projectile alone.
Engine::Vector3 BattlePerformer::ResolveOnyraEffectProjectileTargetPosition(const Playables::OnyraCardEffect& from,
                                                                            const BattleLogic::IProjectile& projectile)
{
    (void)from;
    return ResolveOnyraPosition(projectile, &Views::CharacterView::ShotTargetPosition);
}

Engine::Vector3 BattlePerformer::ResolveOnyraEffectProjectileDeathPosition(const Playables::OnyraCardEffect& from,
                                                                           const BattleLogic::IProjectile& projectile)
{
    (void)from;
    return ResolveOnyraPosition(projectile, &Views::CharacterView::Position);
}

// Works like ResolvePosition except that there is no shooter's view to fall back on, so a
// projectile without a target ends in the exception.
Engine::Vector3 BattlePerformer::ResolveOnyraPosition(const BattleLogic::IProjectile& projectile,
                                                      Engine::Vector3 (Views::CharacterView::*point)() const) const
{
    const BattleLogic::ProjectileTarget target = projectile.PTarget();
    if (const auto* fighter = std::get_if<CFighter*>(&target)) return (ViewOf(**fighter).*point)();
    if (const auto* hex = std::get_if<Position>(&target)) return viewsDataContainer.HexGrid->HexToPoint(*hex);
    NoResolver(projectile);
}

// True means the card was played; a rejected card and one that only shows a message both give
// false. A battle without a deck, or no battle at all, is an error and throws, so callers should
// offer cards only where there is a deck.
bool BattlePerformer::ApplyOnyraCard(Playables::OnyraCardEffect& effect, const std::string& objectKey)
{
    BattleLogic::Onyra* deck = battle ? battle->GetOnyra() : nullptr;
    if (!deck) throw InvalidOperationException("No special cards in this battle: " + objectKey);
    // The battle logic decides first and the presentation only follows its result, so the card has
    // been applied before anything is shown.
    const BattleLogic::OnyraCards::OnyraCardApplicationResult result = deck->ApplyCard(objectKey);
    using Kind = BattleLogic::OnyraCards::OnyraCardApplicationResult::Kind;
    switch (result.ResultKind) {
    case Kind::Reject:
        return false;
    case Kind::ShowMessage: {
        Messages::FlyingMessagesManager& manager = Messages::FlyingMessagesManager::Singleton();
        Engine::RectTransform* card = effect.CardRectTransform();
        // The message needs both the settings and the card's place on the screen. If either is
        // missing it is dropped, and the answer is still false.
        if (manager.Settings() && card) {
            // The banks outlive the message: it holds them without owning them.
            GlobalUIModeController::Singleton().DisplayMessage(
                *card, GlobalUIConstants::Translate(result.Message()),
                std::shared_ptr<const FlyingMessageSkin>(std::shared_ptr<void>(), &manager.SkinsBank().StateSkin()),
                std::shared_ptr<const FlyingMessageEmitterSettings>(std::shared_ptr<void>(),
                                                                    &manager.EmitterSettingsBank().Mana()));
        }
        return false;
    }
    case Kind::Play: {
        auto weak = std::weak_ptr<bool>(alive);
        // Resolver is typed for shots that come from a fighter, so the same guard is built here
        // for an effect as the source: alive is tested before this is touched. The generic
        // parameter lets one lambda serve both the target and the death position.
        auto resolver = [this, weak](auto resolve) {
            return [this, weak, resolve](const OnyraShotSource& from, const BattleLogic::IProjectile& projectile) {
                if (weak.expired())
                    throw InvalidOperationException(fmt::format(
                        "The battle's presentation has ended: no place for projectile {0} any more", projectile.Id()));
                return (this->*resolve)(*from.effect, projectile);
            };
        };
        // The source holds the effect by its address, so the effect must outlive the shot. It also
        // supplies the start position, since no fighter's model stands behind this shot.
        auto args = std::make_shared<Playables::BattleArgs<OnyraShotSource>>(
            OnyraShotSource{&effect}, result.Projectiles(),
            resolver(&BattlePerformer::ResolveOnyraEffectProjectileTargetPosition),
            resolver(&BattlePerformer::ResolveOnyraEffectProjectileDeathPosition),
            [](const OnyraShotSource& from) { return Playables::OnyraCardEffect::ResolveStartPosition(*from.effect); });
        effect.Play(std::make_shared<Playables::ShootArgs>(std::move(args)));
        return true;
    }
    }
    // Each case above returns, so this is reached only by a result kind outside the three.
    throw ArgumentOutOfRangeException("ResultKind",
                                      fmt::format("No card result {0}", static_cast<int>(result.ResultKind)));
}

// ---- states and messages ----

std::vector<std::string>& BattlePerformer::StateAdditionalAnimations(std::int32_t fighterId)
{
    // Asking for a fighter with no entry yet creates an empty list, so callers can add or search
    // without a test.
    return stateAdditionalAnimations[fighterId];
}

std::vector<std::string>& BattlePerformer::CustomIdles(std::int32_t fighterId)
{
    return customIdles[fighterId];
}

// The oldest idle still in force wins. If one state brings "sit" and a later one "float", the
// fighter sits; when the first state goes it floats, and when both are gone there is no custom
// idle.
std::optional<std::string> BattlePerformer::SelectCustomIdle(const std::vector<std::string>& stateIdles)
{
    if (stateIdles.empty()) return std::nullopt;
    return stateIdles.front();
}

// Applies the looks a state names in its parameters, each of them optional, and then its icon and
// message. RemoveState takes the same parts back by the same keys, so a part added here needs its
// counterpart there.
void BattlePerformer::AddState(CFighter& owner, BattleLogic::State& state)
{
    Views::CharacterView& view = ViewOf(owner);
    const BattleCommon::VariadicArgs& params = state.Params();
    if (const auto animation = params.GetString(StateAnimationKey)) {
        PlayAdditionalAnimation(owner, *animation);
        // Duplicates are kept on purpose of counting: each state adds its own entry, and
        // RemoveState takes away one at a time.
        StateAdditionalAnimations(owner.Id()).push_back(*animation);
    }
    if (const auto idle = params.GetString(StateIdleKey)) {
        std::vector<std::string>& idles = CustomIdles(owner.Id());
        idles.push_back(*idle);
        SetCustomIdle(view, SelectCustomIdle(idles));
    }
    if (const auto shader = params.GetString(StateShaderKey)) ApplyStateShader(view, state, *shader);
    // Hidden states stop here, after their animation, idle and shader have been applied, so only
    // the icon and the message are withheld. The same holds for a view that is neither in fight
    // mode nor a boss's.
    if (state.Tags().Has(BattleCommon::Tag::hidden) || !view.InFightModeOrBoss()) return;
    view.AddStateIcon(CharacterStateIconTypes::State(state.shared_from_this()));
    StateMessage(view, state);
}

void BattlePerformer::RemoveState(CFighter& owner, BattleLogic::State& state)
{
    Views::CharacterView& view = ViewOf(owner);
    const CharacterStateIconTypes::StateBaseInfo key(std::string(BattleLogic::StateKindName(state.Kind)),
                                                     state.shared_from_this());
    const BattleCommon::VariadicArgs& params = state.Params();
    if (const auto animation = params.GetString(StateAnimationKey)) {
        std::vector<std::string>& animations = StateAdditionalAnimations(owner.Id());
        // Only one entry is erased, because other states may have added the same name.
        if (const auto found = std::find(animations.begin(), animations.end(), *animation); found != animations.end())
            animations.erase(found);
        // The animation stops with its last user. With two states that both play "burn", the list
        // goes from two entries to one and "burn" plays on; removing the second state empties it
        // and stops the animation.
        if (std::find(animations.begin(), animations.end(), *animation) == animations.end())
            StopAdditionalAnimation(owner, *animation);
    }
    if (const auto idle = params.GetString(StateIdleKey)) {
        std::vector<std::string>& idles = CustomIdles(owner.Id());
        if (const auto found = std::find(idles.begin(), idles.end(), *idle); found != idles.end()) idles.erase(found);
        // The choice is made again from what is left, so the next oldest idle takes over, or the
        // custom idle is cleared when none remains.
        SetCustomIdle(view, SelectCustomIdle(idles));
    }
    if (params.GetString(StateShaderKey)) {
        const auto found = stateShaderEffects.find(&state);
        if (found == stateShaderEffects.end()) {
            Log().LogWarning(fmt::format("stop because state {0} shows no look", state.ToString()));
        } else {
            // The subscription is moved out because erasing the entry destroys what it holds. The
            // entry is gone from the map before the effect is disposed of.
            const Disposable subscription = std::move(found->second.subscription);
            stateShaderEffects.erase(found);
            if (subscription) subscription->Dispose();
        }
    }
    if (state.Tags().Has(BattleCommon::Tag::hidden) || !view.InFightModeOrBoss()) return;
    view.RemoveStateIcon(key);
}

// Keeps at most one look for each state, stored under the state's address, which is the key
// RemoveState uses to find and end it.
void BattlePerformer::ApplyStateShader(Views::CharacterView& view, BattleLogic::State& state, const std::string& shader)
{
    auto found = stateShaderEffects.find(&state);
    // An entry whose state is gone belongs to another object that happened to live at this address.
    if (found != stateShaderEffects.end() && found->second.state.expired()) {
        stateShaderEffects.erase(found);
        found = stateShaderEffects.end();
    }
    if (found != stateShaderEffects.end()) {
        Log().LogWarning(fmt::format("stop because state {0} shows its look already", state.ToString()));
        return;
    }
    Subsystems::ShaderEffects* looks = view.ShaderEffects.Get();
    // A model without looks shows the state by its icon and message only.
    if (!looks) return;
    // The weak pointer does not keep the state alive, but it lets a later call tell whether the
    // entry still belongs to a living state.
    stateShaderEffects.emplace(&state, StateLook{state.weak_from_this(), looks->ApplyEffect(shader)});
}

void BattlePerformer::SetCustomIdle(Views::CharacterView& view, const std::optional<std::string>& idle)
{
    if (idle)
        view.SetCustomIdle(*idle);
    else
        view.ClearCustomIdle();
}

// The colour of the name tells a positive state from a negative one; the skin is the same for
// both.
void BattlePerformer::StateMessage(Views::CharacterView& view, const BattleLogic::State& state)
{
    DisplayOver(
        view, &Views::CharacterView::StateMessagePosition,
        GlobalUIConstants::GetColoredStateName(BattleLogic::StateKindName(state.Kind), state.IsPositive()),
        [](const FlyingMessageSkinsBank& skins) -> const FlyingMessageSkin& { return skins.StateSkin(); },
        BattleLogic::Message::Kind::State);
}

void BattlePerformer::ShowMessage(CFighter& fighter, const BattleLogic::Message::Data& data)
{
    Views::CharacterView& view = ViewOf(fighter);
    const std::optional<std::string> text =
        Messages::ColoredMessageText(BattleMessageText(data.Message, data.NeedConvert), data.ColorKey);
    // A message without a text is dropped quietly, since some values have no text form when
    // conversion is off.
    if (!text) return;
    // Health messages rise from their own point of the view, and every other kind shares the point
    // used for state names.
    const auto position = data.Kind == BattleLogic::Message::Kind::Health ? &Views::CharacterView::HealthMessagePosition
                                                                          : &Views::CharacterView::StateMessagePosition;
    DisplayOver(
        view, position, *text,
        [skin = data.Skin](const FlyingMessageSkinsBank& skins) -> const FlyingMessageSkin& {
            return SkinOf(skins, skin);
        },
        data.Kind);
}

// Shared by state names and battle messages. The skin comes as a function so that the manager's
// bank is read only after the settings are known to exist, and the caller need not fetch the
// manager itself.
void BattlePerformer::DisplayOver(Views::CharacterView& view, Engine::Vector2 (Views::CharacterView::*position)() const,
                                  std::string text,
                                  const std::function<const FlyingMessageSkin&(const FlyingMessageSkinsBank&)>& skin,
                                  BattleLogic::Message::Kind kind)
{
    Messages::FlyingMessagesManager& manager = Messages::FlyingMessagesManager::Singleton();
    if (!manager.Settings()) {
        Log().LogWarning("stop because the floating messages have no settings: " + text);
        return;
    }
    // A message may outlive its view: then it stays where it was last.
    const std::weak_ptr<Views::CharacterView> weak = view.weak_from_this();
    manager.DisplayMessage(
        TickableGroup(), &view,
        [weak, position] {
            const std::shared_ptr<Views::CharacterView> shown = weak.lock();
            return shown && shown->HasView() ? ((*shown).*position)() : Engine::Vector2{};
        },
        [weak] {
            const std::shared_ptr<Views::CharacterView> shown = weak.lock();
            return shown && shown->HasView() && shown->IsVisible();
        },
        std::move(text), skin(manager.SkinsBank()), EmitterOf(manager.EmitterSettingsBank(), kind));
}

void BattlePerformer::ShowSpeech(CFighter& fighter, const std::string& message, std::optional<float> duration)
{
    Views::CharacterView& view = ViewOf(fighter);
    // A model without its own anchor speaks from its feet.
    Engine::Transform* target = view.StatusTarget() ? view.StatusTarget() : view.Transform();
    // The view's offset counts even when the speech falls back to the view's own transform. With
    // an offset of 1.5 the height is 1.5 plus SpeechRaise. An empty duration is passed on, leaving
    // the length to the speech manager.
    Elements::ObjectSpeechManager::Singleton().ShowSpeech(target, view.StatusTargetOffsetY() + SpeechRaise, message,
                                                          duration);
}

} // namespace Game::Presentation

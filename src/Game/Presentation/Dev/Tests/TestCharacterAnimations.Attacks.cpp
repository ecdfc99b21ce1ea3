/*
 * Drives the animation test scene's simulated attacks, battle effects and special cards. An attack
 * simulation is a coroutine that plays attack after attack until the player reports that one was
 * not played; each attack carries a projectile whose hit calls back into the simulator to show a
 * damage number. Effects and cards work in two stages: names are loaded asynchronously into
 * dropdowns, then the buttons are bound, and a click turns the chosen option back into a name.
 * Code that resumes after an await, or runs as a stored callback, looks its objects up again
 * through references, because they may be gone by then.
 */
#include <typeinfo>

#include <fmt/format.h>

#include "Engine/Addressables/Addressables.h"
#include "Engine/Math/Random.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Game/Playables/Args/AnimationPlayerArgs.h"
#include "Game/Playables/Args/ShootArgs.h"
#include "Game/Playables/CastEffects/OnyraCardEffect.h"
#include "Game/Playables/CastEffects/SkillCard.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Playables/Effects/EffectsManager.h"
#include "Game/Presentation/Dev/Tests/TestCharacterAnimationsParts.h"
#include "Game/Presentation/Messages/FlyingMessagesManager.h"
#include "Game/Presentation/Overlay/BattleUI.h"
#include "Game/Presentation/Overlay/BossPanel.h"
#include "Game/Presentation/Overlay/ManaProgressbar.h"
#include "Game/Presentation/Overlay/SkillCardsPanel.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessagesSettings.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Tests {

namespace {
using Detail::Constant;
using Detail::Log;
using Detail::NameOf;
} // namespace

// ---- projectiles ----

TestCharacterAnimations::TestProjectile::TestProjectile(std::int64_t id, Playables::ObjectAnimations& target,
                                                        HitAction onHit)
    : Projectile(id), Target(&target), onHit(std::move(onHit))
{
}

// A hit whose target has gone, or that was made without an action, passes silently.
void TestCharacterAnimations::TestProjectile::OnHit()
{
    Playables::ObjectAnimations* hit = Target.Get();
    if (hit && onHit) onHit(*hit);
}

TestCharacterAnimations::TransformProjectileStub::TransformProjectileStub(std::int64_t id, Engine::Transform& target)
    : Projectile(id), Target(&target)
{
}

// The series has no end, so users may index it but must not ask for its length or loop up to it.
int TestCharacterAnimations::EndlessProjectiles::Count() const
{
    throw NotImplementedException("EndlessProjectiles: the same projectiles come at every index, without end");
}

// ---- the test shot of an animation ----

namespace {

// The argument is a reference to the base, and typeid reports the type of the actual object behind
// it. The spelling of the name depends on the compiler, so it suits messages but not comparisons.
std::string ProjectileTypeName(const BattleLogic::IProjectile& projectile)
{
    return typeid(projectile).name();
}

// CreateShootArgs puts nothing but stubs into its track, so another type here means the resolvers
// were paired with foreign projectiles. That ends in an exception that names the type.
const TestCharacterAnimations::TransformProjectileStub& StubOf(const BattleLogic::IProjectile& projectile)
{
    const auto* stub = dynamic_cast<const TestCharacterAnimations::TransformProjectileStub*>(&projectile);
    if (!stub) throw NotImplementedException("Not implemented resolver for : " + ProjectileTypeName(projectile));
    return *stub;
}

// Aims at the target's child named BoundsName. A target without one is still usable: the miss is
// logged and the target's own position serves instead. A target that is gone throws, since there
// is no position left to give.
Engine::Vector3 StubTargetPosition(const TestCharacterAnimations::ShotSource&,
                                   const BattleLogic::IProjectile& projectile)
{
    Engine::Transform* target = StubOf(projectile).Target.Get();
    if (!target) throw ArgumentException("The projectile's target is gone");
    if (Engine::Transform* bounds = target->Find(Playables::ObjectAnimations::BoundsName)) return bounds->Position();
    Log().LogError(std::string(target->GetGameObject().Name()) + " can't find bounds");
    return target->Position();
}

// Uses the target's own position even when it has a bounds child, so the death point and the aim
// point can differ.
Engine::Vector3 StubDeathPosition(const TestCharacterAnimations::ShotSource&,
                                  const BattleLogic::IProjectile& projectile)
{
    Engine::Transform* target = StubOf(projectile).Target.Get();
    if (!target) throw ArgumentException("The projectile's target is gone");
    return target->Position();
}

} // namespace

std::shared_ptr<Playables::ShootArgs>
TestCharacterAnimations::CreateShootArgs(Engine::Transform& from, const std::vector<Engine::Transform*>& targets)
{
    BattleLogic::ProjectileTrack projectiles;
    // Null targets are skipped, so the track can be shorter than the list and is empty if none
    // remain. The stubs all get the id 0, so an id does not tell them apart.
    for (Engine::Transform* target : targets)
        if (target) projectiles.push_back(std::make_shared<TransformProjectileStub>(0, *target));
    // The name is copied along with the reference, so it can still be read once the shooter itself
    // has gone.
    ShotSource source{Engine::Ref<Engine::Transform>(&from), std::string(from.GetGameObject().Name())};
    return Playables::BattleArgs<ShotSource>::CreateClipShootArgs(
        std::move(source), std::make_shared<EndlessProjectiles>(std::move(projectiles)), &StubTargetPosition,
        &StubDeathPosition);
}

// ---- attack simulations ----

TestCharacterAnimations::AttackSimulator::AttackSimulator(std::shared_ptr<IPlayer> anyPlayer,
                                                          Playables::ObjectAnimations& target)
    : player(std::dynamic_pointer_cast<ObjectAnimationsPlayer>(anyPlayer)), myTarget(&target)
{
    // The cast gives null for a null player as well as for one of another kind. The check has to
    // come before IsMelee below, and StartSimulation turns the exception into a log line.
    if (!player) throw ArgumentException("The attack simulation needs a character as its player (Parameter 'player')");
    // The offset raises the damage number above the target and plays no part in where the
    // projectile flies.
    targetOffset = {0.0f, target.statusTargetOffsetY + TargetOffsetRaise, 0.0f};
    // This is just the stem of the animation's name. The Run methods append "1" or "2" to it.
    atkAnimation = player->IsMelee() ? MeleeAttack : RangedAttack;
}

// Called anew for each attack, so each one gets its own projectile. If the target or the player's
// transform is gone, the arguments come back without a shot and the animation can still be asked
// for.
std::shared_ptr<const Playables::AnimationPlayerArgs> TestCharacterAnimations::AttackSimulator::CreateAttackArgs()
{
    Playables::ObjectAnimations* target = myTarget.Get();
    Engine::Transform* source = player->Transform();
    if (!target || !source) return std::make_shared<const Playables::AnimationPlayerArgs>();
    // The projectile holds the simulator weakly, so a shot still in flight does not keep it alive,
    // and a late hit then shows no number. This needs the simulator to be owned by a shared_ptr,
    // as StartSimulation makes it.
    const std::weak_ptr<const AttackSimulator> weak = weak_from_this();
    auto projectile = std::make_shared<TestProjectile>(0, *target, [weak](Playables::ObjectAnimations& hit) {
        if (const auto simulator = weak.lock()) simulator->ShowDamage(hit);
    });
    ShotSource from{Engine::Ref<Engine::Transform>(source), std::string(source->GetGameObject().Name())};
    auto shoot = Playables::BattleArgs<ShotSource>::CreateClipShootArgs(
        std::move(from), BattleLogic::Projectiles::OneShot(std::move(projectile)), &ResolveTargetPosition,
        &ResolveDeathPosition);
    return std::make_shared<const Playables::AnimationPlayerArgs>(std::move(shoot));
}

namespace {

// The counterpart of StubOf for the simulators' own projectiles, which carry a character instead
// of a bare transform.
const TestCharacterAnimations::TestProjectile& TestProjectileOf(const BattleLogic::IProjectile& projectile)
{
    const auto* test = dynamic_cast<const TestCharacterAnimations::TestProjectile*>(&projectile);
    if (!test) throw ArgumentException("bad projectile");
    return *test;
}

} // namespace

// Prefers the character's status anchor and falls back to its root. The simulator's offset is not
// added here.
Engine::Vector3
TestCharacterAnimations::AttackSimulator::ResolveTargetPosition(const ShotSource&,
                                                                const BattleLogic::IProjectile& projectile)
{
    Playables::ObjectAnimations* target = TestProjectileOf(projectile).Target.Get();
    if (!target) throw ArgumentException("The projectile's target is gone");
    if (Engine::Transform* status = target->statusTarget.Get()) return status->Position();
    return target->GetTransform().Position();
}

Engine::Vector3
TestCharacterAnimations::AttackSimulator::ResolveDeathPosition(const ShotSource&,
                                                               const BattleLogic::IProjectile& projectile)
{
    Playables::ObjectAnimations* target = TestProjectileOf(projectile).Target.Get();
    if (!target) throw ArgumentException("The projectile's target is gone");
    return target->GetTransform().Position();
}

// Reached from a projectile's hit. Without settings there is nothing to draw the number with, so
// it stops with a warning before the skin and emitter banks are asked for.
void TestCharacterAnimations::AttackSimulator::ShowDamage(Playables::ObjectAnimations& hitTarget) const
{
    Presentation::Messages::FlyingMessagesManager& manager = Presentation::Messages::FlyingMessagesManager::Singleton();
    if (!manager.Settings()) {
        Log().LogWarning("stop because the floating messages have no settings");
        return;
    }
    // The number outlives neither its target nor the scene's camera: without them it is no longer available.
    const Engine::Ref<Playables::ObjectAnimations> target(&hitTarget);
    // Copied into a local so that the callback below does not capture `this`: the number may still
    // be on screen after the simulator has gone.
    const Engine::Vector3 offset = targetOffset;
    manager.DisplayMessage(
        DamageTickableGroupId, &hitTarget,
        [target, offset] {
            // Worked out afresh on each call, so the number follows a moving character or camera.
            // The zero returned without a target or camera is a mere placeholder, as the
            // availability check passed next tests the same two conditions.
            Playables::ObjectAnimations* alive = target.Get();
            Engine::Camera* camera = Engine::Camera::Main();
            if (!alive || !camera) return Engine::Vector2{};
            Engine::Transform* anchor = alive->statusTarget.Get();
            const Engine::Vector3 point = (anchor ? anchor->Position() : alive->GetTransform().Position()) + offset;
            const Engine::Vector3 viewport = camera->WorldToViewportPoint(point);
            return Engine::Vector2{viewport.x, viewport.y};
        },
        [target] { return target.Get() != nullptr && Engine::Camera::Main() != nullptr; }, DamageText,
        manager.SkinsBank().EnemyDamageSkin(), manager.EmitterSettingsBank().Damage());
}

// Plays attacks back to back until PlayAsync returns false. The arguments are created inside the
// loop, so a target that has gone since the last attack is noticed at the next one.
Engine::Task<> TestCharacterAnimations::SimpleAttackSimulator::Run(Engine::CancellationToken token)
{
    // Holds the simulator alive across the awaits, even if the scene's list drops it meanwhile.
    const auto self = shared_from_this();
    running = true;
    for (;;) {
        // A draw below FirstAttackProbability picks the first variant and any other draw the
        // second, so the name is the stem followed by "1" or "2".
        const std::string name = atkAnimation + (Engine::Random::Value() < FirstAttackProbability ? "1" : "2");
        const bool played = co_await player->PlayAsync(name, CreateAttackArgs(), token);
        if (!played) break;
    }
    running = false;
}

// Alternates the first attack variant with the tired animation, and a false from either ends the
// loop. The custom idle is set once, before the first attack, and the rest is played without
// arguments because it fires no shot.
Engine::Task<> TestCharacterAnimations::TiredAttackSimulator::Run(Engine::CancellationToken token)
{
    const auto self = shared_from_this();
    running = true;
    player->SetCustomIdle(TiredAnimation);
    for (;;) {
        const bool attacked = co_await player->PlayAsync(atkAnimation + "1", CreateAttackArgs(), token);
        if (!attacked) break;
        const bool rested = co_await player->PlayAsync(TiredAnimation, nullptr, token);
        if (!rested) break;
    }
    running = false;
}

// ---- the scene's simulations ----

void TestCharacterAnimations::SimulateAttack(int)
{
    StartSimulation<SimpleAttackSimulator>();
}

void TestCharacterAnimations::SimulateTiredAttack(int)
{
    StartSimulation<TiredAttackSimulator>();
}

// Checks what can be wrong with the target before building a simulator: no target ends quietly
// after the first log line, and a target that is no character is logged as an error. The
// definition stands in this source file, so another source file that wants a simulator type needs
// it instantiated here.
template <class TSimulator>
void TestCharacterAnimations::StartSimulation()
{
    Log().Log(fmt::format("Simulate attack {0}, currentTarget:{1}", NameOf(currentPlayerObject.Get()),
                          NameOf(currentTarget.Get())));
    Engine::GameObject* target = currentTarget.Get();
    if (!target) return;
    auto* animations = target->GetComponent<Playables::ObjectAnimations>();
    if (!animations) {
        Log().LogError("Simulate attack: the target is no character, target:" + NameOf(target));
        return;
    }
    try {
        // The constructor throws when the current player is no character, and the handler below
        // turns that into a log line.
        StartSimulation(std::make_shared<TSimulator>(currentPlayer, *animations));
    } catch (const std::exception& error) {
        Log().LogError(std::string("Simulate attack: ") + error.what());
    }
}

// Drops the finished simulators before adding the new one, so the list does not grow with every
// click. The order matters: a simulator that has not started yet does not count as running and
// would be erased too. Those still running are left alone, so several can attack side by side,
// sharing the scene's lifetime token.
void TestCharacterAnimations::StartSimulation(std::shared_ptr<AttackSimulator> simulator)
{
    std::erase_if(simulators, [](const std::shared_ptr<AttackSimulator>& old) { return !old->IsRunning(); });
    simulators.push_back(simulator);
    simulator->Run(lifetime.Token()).Forget();
}

// Counts by state and not by the size of the list, since finished simulators stay in it until the
// next start.
std::size_t TestCharacterAnimations::RunningSimulations() const
{
    std::size_t count = 0;
    for (const auto& simulator : simulators)
        if (simulator->IsRunning()) ++count;
    return count;
}

// ---- battle effects ----

std::vector<std::string> TestCharacterAnimations::OptionsFromKeys(const std::vector<std::string>& keys,
                                                                  std::size_t prefixLength)
{
    // The none entry comes first, so the key at index i becomes option i + 1 and the dropdown's
    // value can be used directly as an index into its options.
    std::vector<std::string> options{NoneOption};
    for (const std::string& key : keys) {
        // Keys no longer than the prefix are kept whole. With a prefix of 3, "abcd" becomes "d",
        // but "abc" would become an empty option and "ab" would make substr throw.
        if (key.size() <= prefixLength) {
            Log().LogWarning(
                fmt::format("The key '{0}' is not longer than its prefix of {1}, listed whole", key, prefixLength));
            options.push_back(key);
            continue;
        }
        options.push_back(key.substr(prefixLength));
    }
    return options;
}

namespace {

// The label is taken by value, so the coroutine owns it across the await. Null locations are
// skipped, and a failed lookup reaches the caller as an exception at its co_await.
Engine::Task<std::vector<std::string>> LocationKeys(std::string label)
{
    std::vector<std::string> labels{std::move(label)};
    auto handle = Engine::Addressables::LoadResourceLocationsAsync(std::move(labels), Engine::MergeMode::Union);
    const std::vector<Engine::ResourceLocationPtr> locations = co_await handle;
    std::vector<std::string> keys;
    for (const auto& location : locations)
        if (location) keys.push_back(location->PrimaryKey());
    co_return keys;
}

} // namespace

// Fills the effects dropdown and then binds the play button, so the button does nothing until the
// names are there, or if loading them failed. A second run would bind a second listener, and one
// click would then start the effect twice.
Engine::Task<> TestCharacterAnimations::LoadEffectNames()
{
    const Engine::Ref<TestCharacterAnimations> self(this);
    std::vector<std::string> keys;
    try {
        keys = co_await LocationKeys(BattleEffectLabel);
    } catch (const std::exception& error) {
        Log().LogError(std::string("LoadEffectNames: the locations of battle_effect cannot be had: ") + error.what());
        co_return;
    }
    // The scene may have been destroyed during the await, so from here on members are reached
    // through `alive` and not through `this`.
    TestCharacterAnimations* alive = self.Get();
    if (!alive) co_return;
    if (Engine::Dropdown* dropdown = alive->effectsDropdown.Get()) {
        dropdown->ClearOptions();
        dropdown->AddOptions(OptionsFromKeys(keys, BattleEffectPrefixLength));
        // Set without notice, so that filling the list does not pass for a choice by the user.
        dropdown->SetValueWithoutNotify(NoneDropdownIndex);
    }
    if (Engine::Button* button = alive->playEffectButton.Get())
        alive->subscriptions.push_back(button->AddListener([self] {
            if (TestCharacterAnimations* scene = self.Get()) scene->PlayEffectButton_Clicked().Forget();
        }));
}

// Everything the click depends on is read before the await: the effect's name is copied and the
// target kept by reference. Changing the dropdown or the current target during loading therefore
// does not redirect this click.
Engine::Task<> TestCharacterAnimations::PlayEffectButton_Clicked()
{
    const Engine::Ref<TestCharacterAnimations> self(this);
    Engine::Dropdown* dropdown = effectsDropdown.Get();
    // Besides the none entry this turns away a value past the end of the options, which the
    // indexing below could not take.
    if (!dropdown || dropdown->Value() == NoneDropdownIndex ||
        dropdown->Value() >= static_cast<int>(dropdown->Options().size())) {
        Log().Log("stop because none");
        DisplayMessage("stop because none");
        co_return;
    }
    Engine::GameObject* target = currentTarget.Get();
    if (!target) {
        Log().Log("stop because no target");
        DisplayMessage("stop because no target");
        co_return;
    }
    const std::string name = dropdown->Options()[static_cast<std::size_t>(dropdown->Value())].text;
    const Engine::Ref<Engine::GameObject> targetRef(target);
    Engine::Ref<Playables::Effect> effect;
    try {
        effect = co_await Playables::EffectsManager::Singleton().Get(name);
    } catch (const std::exception& error) {
        Log().LogError("PlayEffect: the effect " + name + " cannot be had: " + error.what());
        co_return;
    }
    Playables::Effect* played = effect.Get();
    Engine::GameObject* placed = targetRef.Get();
    // If the target or the scene went away during loading, the effect has already been handed out,
    // so it is stopped instead of being left behind.
    if (!played || !placed || !self.Get()) {
        if (played) played->Stop();
        co_return;
    }
    Engine::Vector3 position = placed->GetTransform().Position();
    // A floor effect stays at the target's root. Others move up to the status anchor, if the
    // target is a character that has one.
    if (!played->PlayOnFloor()) {
        auto* animations = placed->GetComponent<Playables::ObjectAnimations>();
        if (Engine::Transform* status = animations ? animations->statusTarget.Get() : nullptr)
            position = status->Position();
    }
    played->SetPosition(position);
    played->Play();
}

// ---- special cards ----

Engine::Task<> TestCharacterAnimations::LoadOnyraCardNames()
{
    const Engine::Ref<TestCharacterAnimations> self(this);
    std::vector<std::string> keys;
    try {
        keys = co_await LocationKeys(OnyraCardEffectLabel);
    } catch (const std::exception& error) {
        Log().LogError(std::string("LoadOnyraCardNames: the locations of onyra_card_effect cannot be had: ") +
                       error.what());
        co_return;
    }
    TestCharacterAnimations* alive = self.Get();
    if (!alive) co_return;
    const std::vector<std::string> options = OptionsFromKeys(keys, OnyraCardEffectPrefixLength);
    // The option list is built once for all the dropdowns, so a key shorter than its prefix is
    // warned about once and not per dropdown.
    for (const Engine::Ref<Engine::Dropdown>& dropdown : alive->onyraCardDropdowns) {
        if (Engine::Dropdown* shown = dropdown.Get()) {
            shown->ClearOptions();
            shown->AddOptions(options);
            shown->SetValueWithoutNotify(NoneDropdownIndex);
        }
    }
    if (Engine::Button* button = alive->toggleOnyraCardsSelectionDialogButton.Get())
        alive->subscriptions.push_back(button->AddListener([self] {
            if (TestCharacterAnimations* scene = self.Get()) scene->ToggleOnyraCardsSelectionDialogButton_Clicked();
        }));
    if (Engine::Button* button = alive->onyraCardsOkButton.Get())
        alive->subscriptions.push_back(button->AddListener([self] {
            if (TestCharacterAnimations* scene = self.Get()) scene->OnyraCardsOkButton_Clicked();
        }));
}

// The battle overlay and its card panel are put away on opening and on closing alike, so the cards
// shown by an earlier OK do not stay behind the dialog.
void TestCharacterAnimations::ToggleOnyraCardsSelectionDialogButton_Clicked()
{
    if (Presentation::BattleUI* overlay = battleUI.Get()) {
        overlay->Hide();
        if (Presentation::SkillCardsPanel* panel = overlay->SkillCardsPanel()) panel->CloseAndHide();
    }
    if (Engine::GameObject* dialog = onyraCardsSelectionDialog.Get()) dialog->SetActive(!dialog->ActiveSelf());
}

// Reads the dropdowns in their order, leaving out those that are missing, set to none or out of
// range. Duplicates are kept: the same kind chosen in two dropdowns gives two cards.
std::vector<std::string> TestCharacterAnimations::ChosenOnyraCardKinds() const
{
    std::vector<std::string> kinds;
    for (const Engine::Ref<Engine::Dropdown>& dropdown : onyraCardDropdowns) {
        const Engine::Dropdown* shown = dropdown.Get();
        if (!shown || shown->Value() == NoneDropdownIndex) continue;
        if (shown->Value() >= static_cast<int>(shown->Options().size())) continue;
        kinds.push_back(shown->Options()[static_cast<std::size_t>(shown->Value())].text);
    }
    return kinds;
}

void TestCharacterAnimations::OnyraCardsOkButton_Clicked()
{
    if (Engine::GameObject* dialog = onyraCardsSelectionDialog.Get()) dialog->SetActive(false);
    const std::vector<std::string> kinds = ChosenOnyraCardKinds();
    std::vector<Playables::SkillCard::ModelPtr> cards;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        Game::SimpleProgressbarView::Model energy(Constant<int>(Engine::Random::Range(0, 11)), Constant<int>(10),
                                                  nullptr, {});
        // The card's index goes in as its first argument, which tells two cards of the same kind
        // apart. Random values are drawn once per card here, on each press of OK.
        cards.push_back(std::make_shared<const Playables::SkillCard::Model>(
            static_cast<int>(i), kinds[i], Engine::Random::Range(0, 11),
            Constant<float>(Engine::Random::Range(0.0f, 11.0f)), Constant<int>(10), std::move(energy), 1,
            Engine::Random::Range(1, 11), true, Constant<bool>(false)));
    }
    auto model = std::make_shared<const Presentation::SkillCardsPanel::Model>(
        std::move(cards),
        [](Playables::OnyraCardEffect& effect) {
            // The test has no battle to take targets from, so a click on a card plays its effect
            // on random debug targets.
            effect.OnClick(Playables::OnyraCardEffect::Debug_GetRandomTargets(false));
            return true;
        },
        [] { return BattleLogic::BattleResult::None; }, false, [] { return false; }, false);
    // The dialog is already closed at this point, so without an overlay the press ends with just
    // the logged error.
    Presentation::BattleUI* overlay = battleUI.Get();
    if (!overlay) {
        Log().LogError("OnyraCardsOk: the scene has no battle overlay");
        return;
    }
    // Both callbacks hold the overlay by reference and look it up when they run, so they do
    // nothing if it has gone. The second also shares ownership of the card model, which keeps it
    // alive after this method returns.
    const Engine::Ref<Presentation::BattleUI> overlayRef(overlay);
    overlay->DisplayBattleMode(
        PBattleType_None,
        [overlayRef] {
            Presentation::BattleUI* shown = overlayRef.Get();
            if (!shown) return;
            if (Presentation::ManaProgressbar* mana = shown->ManaProgressbar())
                mana->Display(std::make_shared<Presentation::ManaProgressbar::Model>(5.0f, 10));
            if (Presentation::BossPanel* boss = shown->BossPanel()) boss->ClearAndHide();
        },
        [overlayRef, model] {
            Presentation::BattleUI* shown = overlayRef.Get();
            if (!shown) return;
            if (Presentation::SkillCardsPanel* panel = shown->SkillCardsPanel()) {
                panel->InitAndDisplay(model, true).Forget();
            }
        });
}

} // namespace Game::Tests

/*
 * Assembles a small shooting range in a scene and keeps it running: Build creates the objects, a
 * looping timeline and an on-screen label, Start hands the director to a tickable item, and Update
 * polls the keys and refreshes the label. Effects and cards are requested through coroutines that
 * are started and forgotten, so each of them catches and logs its own exceptions. The first cast
 * that succeeds leaves its card effect in `cast`, and later casts click that same effect while the
 * reference resolves. Projectiles and effects live in the shared ProjectilesContainer and
 * EffectsManager, which the label counts and the K key stops.
 */
#include "Game/Playables/Dev/PlayablesShooter.h"

#include <array>
#include <exception>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/World/LineRenderer.h"
#include "Engine/World/ShapeRenderer.h"
#include "Game/Playables/Args/AnimationPlayerArgs.h"
#include "Game/Playables/Args/ShootArgs.h"
#include "Game/Playables/CastEffects/OnyraCardEffectPool.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Playables/Effects/EffectsManager.h"
#include "Game/Playables/Projectiles/Muzzle.h"
#include "Game/Playables/Projectiles/Projectile.h"
#include "Game/Playables/Projectiles/ProjectilesContainer.h"
#include "Game/Playables/Projectiles/TargetStubSingleton.h"
#include "Game/Utils/Logger.h"

namespace Game::Playables::Dev {

namespace {
// Four seconds: three shots over 1.2 s, a beam, then a heal at the shooter's bounds.
constexpr const char* shooterTimeline = R"({"kind": "timeline", "name": "Shooter", "tracks": [
  {"type": "Shoot", "name": "Shots", "clips": [{"start": 0.2, "duration": 1.2, "name": "volley",
    "asset": {"muzzle": {"exposed": "muzzle"}, "shotsNumber": 3}}]},
  {"type": "DrawLine", "name": "Beam", "clips": [{"start": 1.8, "duration": 0.8, "name": "beam",
    "asset": {"lineRenderer": {"exposed": "beam"}}}]},
  {"type": "PlayEffect", "name": "Heal", "clips": [{"start": 2.8, "duration": 0.5, "name": "heal",
    "asset": {"effectName": "heal_fx"}}]},
  {"type": "CallAction", "name": "Keep", "clips": [{"start": 0, "duration": 4}]}]})";

Logger& ShooterLogger()
{
    // A function-local static is created on the first call, so it does not depend on the order in
    // which static objects of different source files are set up.
    static Logger& logger = Logger::Create("PlayablesShooter");
    return logger;
}

// Nobody awaits these: their failures are told.
Engine::Task<> PlayEffect(std::string name, Engine::Vector3 position)
{
    // The await sits inside the try block, so an exception thrown when the task resumes is caught
    // as well as one thrown by the call itself. The name is taken by value because the coroutine
    // may outlive the caller's string.
    try {
        co_await EffectsManager::Singleton().Play(name, position);
    } catch (const std::exception& e) {
        ShooterLogger().LogError(fmt::format("cannot play {0}: {1}", name, e.what()));
    }
}

// Takes a Ref instead of a plain reference because the shooter may be destroyed while the pool is
// still being awaited.
Engine::Task<> CastCard(Engine::Ref<PlayablesShooter> shooter)
{
    try {
        Engine::Ref<OnyraCardEffect> effect =
            co_await OnyraCardEffectPoolSingleton::Component().Get(PlayablesShooter::castKind);
        // The Ref is resolved after the await, as a pointer taken before it could have gone stale
        // by now.
        PlayablesShooter* alive = shooter.Get();
        if (!alive || !effect) co_return;
        // The slot is optional: without one the card is not moved, but the effect is still stored
        // and clicked.
        if (Engine::Transform* slot = alive->cardSlot.Get()) effect->MoveCardAndReturn(*slot);
        // Stored before the click, so a click that throws still leaves the effect for the next
        // cast to reuse.
        alive->cast = effect;
        effect->OnClick(OnyraCardEffect::Debug_GetRandomTargets(false));
    } catch (const std::exception& e) {
        ShooterLogger().LogError(fmt::format("cannot cast {0}: {1}", PlayablesShooter::castKind, e.what()));
    }
}

// Callers pass scene coordinates even though the cube has a parent: "Body" repeats the shooter's x
// of -1.9 and z of -1.6 instead of using zeros.
Engine::GameObject& Cube(Engine::Transform& parent, const char* name, Engine::Vector3 position, Engine::Color colour)
{
    Engine::GameObject* cube = Engine::GameObject::Create(name, parent);
    cube->GetTransform().SetPosition(position);
    auto* shape = cube->AddComponent<Engine::ShapeRenderer>();
    shape->SetSize({0.4f, 0.4f, 0.4f});
    shape->SetColor(colour);
    return *cube;
}
} // namespace

PlayablesShooter& PlayablesShooter::Build(Engine::Scene& scene, Engine::GameObject& canvas)
{
    // The director comes first, so it goes before what its clips reach when the scene goes.
    Engine::GameObject& shooter = *scene.CreateGameObject("Shooter");
    shooter.GetTransform().SetPosition({-1.9f, 0.0f, -1.6f});

    // The stub cubes the shots fly at.
    Engine::GameObject& stubs = *scene.CreateGameObject("TargetStubs");
    // The middle entry, places[1], is used again further down as the far end of the beam, so
    // reordering the array moves the beam too.
    const std::array<Engine::Vector3, 3> places = {
        Engine::Vector3(0.8f, 0.2f, -1.9f), Engine::Vector3(1.4f, 0.2f, -1.7f), Engine::Vector3(2.0f, 0.2f, -1.9f)};
    // Names run from Stub0 to Stub2. The temporary string behind c_str() lives until the whole
    // Cube call has finished, so the pointer stays valid inside it.
    for (std::size_t i = 0; i < places.size(); ++i)
        Cube(stubs.GetTransform(), fmt::format("Stub{}", i).c_str(), places[i],
             Engine::Color::FromBytes(230, 140, 200));
    stubs.AddComponent<TargetStubSingleton>();

    // The shooter: a character with its bounds, a muzzle whose shots arc up, and a beam.
    Cube(shooter.GetTransform(), "Body", {-1.9f, 0.25f, -1.6f}, Engine::Color::FromBytes(90, 160, 230));
    Engine::GameObject* bounds = Engine::GameObject::Create("bounds", shooter.GetTransform());
    bounds->GetTransform().SetPosition({-1.9f, 0.9f, -1.6f});
    shooter.AddComponent<ObjectAnimations>();
    Engine::GameObject* gun = Engine::GameObject::Create("Muzzle", shooter.GetTransform());
    // The position has to be set before the args are built below, because it is read there as the
    // start of the beam, which then runs from (-1.6, 0.5, -1.6) to (1.4, 0.2, -1.7).
    gun->GetTransform().SetPosition({-1.6f, 0.5f, -1.6f});
    auto* muzzle = gun->AddComponent<Muzzle>();
    muzzle->SetVelocity(4.0f);
    muzzle->SetProjectilePrefab(Engine::ObjectTemplate::Load("Projectiles/dev_arrow"));
    // The third curve is the arc. Its keys and slopes are those of 6t(1 - t): 0 with slope 6 at
    // the start, 1.5 with slope 0 halfway, 0 with slope -6 at the end. A change of the 1.5 peak
    // therefore needs the end slopes changed to four times the new peak to keep the parabola.
    muzzle->SetCurves(
        Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f),
        Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f),
        Engine::AnimationCurve({{0.0f, 0.0f, 6.0f, 6.0f}, {0.5f, 1.5f, 0.0f, 0.0f}, {1.0f, 0.0f, -6.0f, -6.0f}}));
    Engine::GameObject* beamObject = Engine::GameObject::Create("Beam", shooter.GetTransform());
    auto* beam = beamObject->AddComponent<Engine::LineRenderer>();
    beam->SetWidth(0.06f);
    beam->SetStartColor(Engine::Color::FromBytes(120, 220, 255));
    beam->SetEndColor(Engine::Color::FromBytes(255, 255, 255));
    // With no points the line has nothing to draw until some are set.
    beam->SetPositionCount(0);

    auto* director = shooter.AddComponent<Engine::Director>();
    // Start plays the director through the tickable item, so it must not also begin by itself.
    director->SetPlayOnAwake(false);
    director->SetWrapMode(Engine::DirectorWrapMode::Loop);
    director->SetTimeline(Engine::TimelineAsset::Read(nlohmann::json::parse(shooterTimeline),
                                                      "Dev/PlayablesShowcase/Shooter",
                                                      scene.GetRuntime().Animation().Tracks()));
    // These two names must equal the "exposed" names in the timeline text, which is how the clips
    // refer to objects that JSON cannot hold.
    director->SetReferenceValue("muzzle", muzzle);
    director->SetReferenceValue("beam", beam);
    // Stub shots: the shots fly at the stub cubes; the beam goes from the muzzle to the middle cube.
    AnimationPlayerArgsComponent::Init(*director, std::make_shared<const AnimationPlayerArgs>(
                                                      std::make_shared<ShootArgs>(), GetActionByCallActionClipTag{},
                                                      FromToArgs{gun->GetTransform().Position(), places[1]}));

    // The count and the slot the cast's card slides into, on the screen.
    Engine::GameObject& label = *Engine::GameObject::Create("ShooterCounts", canvas.GetTransform());
    auto* labelRect = label.AddComponent<Engine::RectTransform>();
    labelRect->SetAnchorMin({0.6f, 0.22f});
    labelRect->SetAnchorMax({0.96f, 0.3f});
    labelRect->SetSizeDelta({0.0f, 0.0f});
    auto* text = label.AddComponent<Engine::Text>();
    text->SetFontSize(28.0f);
    text->SetRaycastTarget(false);
    Engine::GameObject& slot = *Engine::GameObject::Create("CardSlot", canvas.GetTransform());
    auto* slotRect = slot.AddComponent<Engine::RectTransform>();
    slotRect->SetAnchorMin({0.12f, 0.3f});
    // Both anchors are the same point, so the slot's size comes entirely from the size delta, 120
    // by 160. The label above does the reverse: its anchors span an area and its delta is zero.
    slotRect->SetAnchorMax({0.12f, 0.3f});
    slotRect->SetSizeDelta({120.0f, 160.0f});

    auto* component = shooter.AddComponent<PlayablesShooter>();
    // The fields are filled after AddComponent returns, so Start has to run later than this; with
    // an empty director it would create no item.
    component->director = Engine::Ref<Engine::Director>(director);
    component->counts = Engine::Ref<Engine::Text>(text);
    component->cardSlot = Engine::Ref<Engine::Transform>(&slot.GetTransform());
    // Gives the label its text before the first Update. CountsText can be called this early
    // because it reports zeros while the managers do not exist.
    text->SetText(component->CountsText());
    return *component;
}

void PlayablesShooter::Start()
{
    if (Engine::Director* shown = director.Get()) {
        item = std::make_unique<DirectorTickableItem>(Engine::Ref<Engine::Director>(shown), 1.0f, false, nullptr,
                                                      "PlayablesShooter");
        item->Play(1);
    }
}

void PlayablesShooter::Cast()
{
    // While the lent effect is alive it is clicked again with newly drawn targets, and the pool is
    // not asked for another one.
    if (OnyraCardEffect* lent = cast.Get()) {
        lent->OnClick(OnyraCardEffect::Debug_GetRandomTargets(false));
        return;
    }
    CastCard(Engine::Ref<PlayablesShooter>(this)).Forget();
}

std::string PlayablesShooter::CountsText() const
{
    // Counts the Projectile components found under the container by walking its children, and
    // Update repeats that walk each frame.
    const int projectiles =
        ProjectilesContainer::HasSingleton()
            ? static_cast<int>(
                  ProjectilesContainer::Singleton().GetGameObject().GetComponentsInChildren<Projectile>(true).size())
            : 0;
    const int inUse = EffectsManager::HasSingleton() ? EffectsManager::Singleton().InUseCount() : 0;
    const int total = EffectsManager::HasSingleton() ? EffectsManager::Singleton().TotalCount() : 0;
    return fmt::format("projectiles {0} | effects {1} in use / {2}", projectiles, inUse, total);
}

void PlayablesShooter::Update()
{
    static constexpr std::array<Engine::Key, 6> effectKeys = {Engine::Key::Alpha1, Engine::Key::Alpha2,
                                                              Engine::Key::Alpha3, Engine::Key::Alpha4,
                                                              Engine::Key::Alpha5, Engine::Key::Alpha6};
    // Paired with effectKeys by index, so both arrays must keep the same order and length. Storing
    // addresses means each name is read when its key is pressed, not when this array is set up.
    static const std::array<const EffectsManager::EffectInfo*, 6> effects = {
        &EffectsManager::Bleeding, &EffectsManager::Fire,   &EffectsManager::Heal,
        &EffectsManager::Injury,   &EffectsManager::Poison, &EffectsManager::Stun};
    for (std::size_t i = 0; i < effectKeys.size(); ++i) {
        if (!Engine::Input::GetKeyDown(effectKeys[i])) continue;
        // Spreads the effects along x by key: key 1 plays at -1.5, key 3 at -1.5 + 2 * 0.6 = -0.3
        // and key 6 at 1.5.
        const float x = -1.5f + static_cast<float>(i) * 0.6f;
        PlayEffect(effects[i]->Name, Engine::Vector3(x, 0.6f, -1.9f)).Forget();
    }
    if (Engine::Input::GetKeyDown(Engine::Key::C)) Cast();
    if (Engine::Input::GetKeyDown(Engine::Key::V)) {
        projectilesShown = !projectilesShown;
        ProjectilesContainer::Singleton().SetVisibilityForChilds(projectilesShown);
    }
    if (Engine::Input::GetKeyDown(Engine::Key::K)) {
        ProjectilesContainer::Singleton().StopAll();
        EffectsManager::Singleton().StopAll();
    }
    // Comes after the key handling, so changes made directly by a key this frame are already in
    // the text.
    if (Engine::Text* shown = counts.Get()) shown->SetText(CountsText());
}

void PlayablesShooter::OnDestroy()
{
    item.reset();
}

// Leaves out `cast`, `projectilesShown` and the item: the copy starts with no lent card and makes
// its own item in Start.
Engine::Component* PlayablesShooter::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<PlayablesShooter>();
    copy->director = director;
    copy->counts = counts;
    copy->cardSlot = cardSlot;
    return copy;
}

// A fresh copy still holds the original's references. Passing them through the map points them at
// the cloned counterparts; otherwise a cloned shooter would play the original's director and write
// to its label.
void PlayablesShooter::RemapReferences(const Engine::CloneMap& map)
{
    director = map.Remap(director);
    counts = map.Remap(counts);
    cardSlot = map.Remap(cardSlot);
}

} // namespace Game::Playables::Dev

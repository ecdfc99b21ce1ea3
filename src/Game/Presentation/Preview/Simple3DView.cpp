/*
 * Runs one character preview from request to teardown. Display hands over to Show, which clears
 * the previous preview, applies the world settings when opening, loads a model and passes it to
 * Place, which parents it, moves it to the container's layer and starts the idle cycle. Both waits
 * in Show can be overtaken, so it compares its own number with the `displays` counter that Hide
 * raises. The animation routines share one cancellation source, so starting one cancels the one
 * before. Coroutines that need the view after a wait check their Ref to it first.
 */
#include "Game/Presentation/Preview/Simple3DView.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Shader.h"
#include "Game/Extensions/SceneObjectExtension.h"
#include "Game/Playables/Characters/AnimationPlayers.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Presentation::Preview {

using Playables::ObjectAnimations;

namespace {

Logger& PreviewLogger()
{
    static Logger& logger = Logger::Create("Simple3DView");
    return logger;
}

} // namespace

// Not a coroutine itself, so the argument errors are thrown at the call and not when the task is
// awaited.
Engine::Task<> Simple3DView::Display(const void* owner, std::string kind, int tickableGroupId,
                                     bool isDestroyCharacterImmediately)
{
    if (!owner) throw ArgumentNullException("owner");
    if (kind.empty()) throw ArgumentNullException("kind");
    // A second owner asking for the shown kind does not take it over: `currentOwner` stays the
    // first one, and the second one's TryHide has no effect.
    if (currentKind == kind) return Engine::Task<>::CompletedTask();
    return Show(Engine::Ref<Simple3DView>(this), owner, std::move(kind), tickableGroupId,
                isDestroyCharacterImmediately);
}

Engine::Task<> Simple3DView::Show(Engine::Ref<Simple3DView> self, const void* owner, std::string kind,
                                  int tickableGroupId, bool isDestroyCharacterImmediately)
{
    Simple3DView* view = self.Get();
    // Read before the Hide below, which switches the object off. Changing kinds while shown must
    // not remember again, or the snapshot would hold the preview's fog and lightmaps instead of
    // the world's.
    const bool opening = !view->GetGameObject().ActiveSelf();
    if (opening) view->worldSettings.Remember();
    view->Hide(nullptr, true, isDestroyCharacterImmediately, false);
    // Taken after Hide, which raises the counter; taken earlier, this display would count itself
    // as stale. If Hide moves it from 4 to 5, this display is number 5, and the next Hide makes it
    // 6, so 5 no longer matches.
    const std::uint64_t display = view->displays;
    if (opening) {
        co_await view->worldSettings.Apply(view->parts.FogState.get());
        view = self.Get();
        if (!view || !view->IsCurrent(display)) co_return;
    }
    view->GetGameObject().SetActive(true);
    view->currentOwner = owner;
    view->currentKind = kind;
    // The local copy keeps the provider alive across the wait, and a stale model goes back to the
    // provider it came from even if SetCharacters has installed another since.
    std::shared_ptr<IPreviewCharacters> characters = view->characters;
    if (!characters) {
        view->Characters();
        characters = view->characters;
    }
    const Model loaded = co_await Load(characters, kind);
    view = self.Get();
    if (!view || !view->IsCurrent(display)) {
        // A newer display (or a hide) came meanwhile: this model is nobody's.
        if (loaded) characters->Release(loaded);
        co_return;
    }
    view->Place(loaded, kind, tickableGroupId);
}

// Tries the greeting variant first ("fox_hi" for the kind "fox"), then the plain kind. C++ allows
// no co_await inside a catch handler, so the handler only sets a flag and the last attempt runs
// after it. An error from that attempt reaches the caller.
Engine::Task<Simple3DView::Model> Simple3DView::Load(std::shared_ptr<IPreviewCharacters> characters, std::string kind)
{
    bool failed = false;
    try {
        Model greeting = co_await characters->TryGet(kind + "_hi");
        if (greeting) co_return greeting;
        co_return co_await characters->Get(kind);
    } catch (...) {
        failed = true;
    }
    if (failed) co_return co_await characters->Get(kind);
    co_return Model{};
}

void Simple3DView::Place(const Model& loaded, const std::string& kind, int tickableGroupId)
{
    // Hide may have been told to keep the old model, which then stays until its replacement has
    // loaded. It goes here, before `character` and the layer list are overwritten.
    DestroyCharacter();
    character = loaded;
    characterSet = static_cast<bool>(loaded);
    Engine::Transform* container = parts.characterContainer.Get();
    if (character && container) character->GetTransform().SetParent(container, false);
    TryFixShader();
    if (!character) throw NullReferenceException("Character is null; kind = " + kind);
    // Moves the whole model to the container's layer and keeps the former layers, which
    // DestroyCharacter puts back before the model is released.
    character->InitLayers_Custom([this, &kind] {
        obj_BaseLayer_Dict.emplace();
        Engine::Transform* layers = parts.characterContainer.Get();
        if (!layers) throw NullReferenceException("CharacterContainer is null; kind = " + kind);
        if (!character) throw NullReferenceException("Character is null; kind = " + kind);
        SceneObjectExtension::LayerMap former;
        SceneObjectExtension::SetLayerOnAll(character->GetGameObject(), layers->GetGameObject().Layer(), &former);
        for (const auto& [object, layer] : former)
            obj_BaseLayer_Dict->emplace_back(Engine::Ref<Engine::GameObject>(const_cast<Engine::GameObject*>(object)),
                                             layer);
    });
    character->SetTickableGroupId(tickableGroupId);
    Engine::Transform& placed = character->GetTransform();
    placed.SetLocalPosition(character->PositionOffset_Collection());
    placed.SetLocalRotation(Engine::Quaternion::Identity());
    placed.SetLocalScale(character->Scale_Collection());
    // Not awaited: the cycle runs until it is cancelled or its character goes, so Display would
    // not complete while the preview is up.
    PlayIdle(Engine::Ref<Simple3DView>(this), true, CreateCancellationTokenSource()).Forget();
    if (Engine::Transform* pivot = parts.cameraPivot.Get()) {
        // The rotation found at the first placement is kept, and each later character starts from
        // it, however the pivot was turned in between.
        if (!startedCameraPivotRotation) startedCameraPivotRotation = pivot->LocalRotation();
        pivot->SetLocalRotation(*startedCameraPivotRotation);
    }
}

void Simple3DView::TryHide(const void* owner)
{
    if (!owner) throw ArgumentNullException("owner");
    Hide(owner, false, true, true);
}

void Simple3DView::ForceHide(bool isDestroyCharacter, bool needReturnSerrings)
{
    // The forced flag skips the owner check, so the null owner passed here matters to nobody.
    Hide(nullptr, true, isDestroyCharacter, needReturnSerrings);
}

void Simple3DView::Hide(const void* owner, bool force, bool isDestroyCharacter, bool needReturnSettings)
{
    if (owner != currentOwner && !force) return;
    // Makes any display still waiting in Show stale, so it stops or gives its model back when it
    // resumes.
    ++displays;
    if (needReturnSettings) worldSettings.Restore();
    // Cancelled before the release below, so a routine that resumes on the cancel still finds the
    // model in place.
    ClearCancellationTokenSource();
    currentOwner = nullptr;
    currentKind.reset();
    GetGameObject().SetActive(false);
    if (isDestroyCharacter) DestroyCharacter();
}

// Puts the layers back, releases the model, then looks for leftovers in the container. The layers
// go first, because after the release the objects belong to the provider again.
void Simple3DView::DestroyCharacter()
{
    if (obj_BaseLayer_Dict) {
        for (const auto& [object, layer] : *obj_BaseLayer_Dict) {
            if (!object) {
                PreviewLogger().LogWarning(fmt::format("skip obj because IsDestroyed, {0}='{1}'", "obj", "null"));
                continue;
            }
            object->SetLayer(layer);
        }
        obj_BaseLayer_Dict.reset();
    }
    if (character) {
        Characters().Release(character);
        character = Model{};
    }
    // Cleared even if the model was destroyed from outside and there was nothing to release;
    // otherwise Character_IsDestroyed would go on answering true.
    characterSet = false;
    Engine::Transform* container = parts.characterContainer.Get();
    if (!container || container->ChildCount() == 0) return;
    PreviewLogger().LogWarning(
        fmt::format("need 0 child in {0} after release {1}, but now={2}, trying to release other objects...",
                    "characterContainer", "character", container->ChildCount()));
    for (ObjectAnimations* stray : container->GetGameObject().GetComponentsInChildren<ObjectAnimations>(true))
        Characters().Release(Model(stray));
}

void Simple3DView::TryFixShader()
{
    if (!character) return;
    for (Engine::Renderer* renderer : character->GetGameObject().GetComponentsInChildren<Engine::Renderer>(true)) {
        const std::shared_ptr<Engine::Material> shared = renderer->SharedMaterial();
        if (!shared || shared->ShaderName() != BorderShaderName) continue;
        // When the shader can't be found, the material is still given its name. NewShader keeps
        // only a successful find, so a failed one is tried again at the next call.
        const std::shared_ptr<const Engine::Shader> replacement = NewShader();
        renderer->GetMaterial()->SetShaderName(replacement ? replacement->Name() : std::string(NewShaderName));
    }
}

std::shared_ptr<const Engine::Shader> Simple3DView::NewShader()
{
    if (!newShader) newShader = Engine::Shader::Find(NewShaderName);
    return newShader;
}

Engine::Task<bool> Simple3DView::PlayAsync(Engine::Ref<Simple3DView> self, std::string animName,
                                           Engine::CancellationToken cancellationToken)
{
    Simple3DView* view = self.Get();
    if (!view || !view->character) co_return false;
    Model playing = view->character;
    // Without its wrap mode even a looped animation ends.
    Playables::IAnimationPlayer* player = playing->GetAnimation(animName);
    std::optional<Playables::AnimationWrapMode> wrapMode;
    if (player) {
        wrapMode = player->PlayableDirectorExtrapolationMode();
        player->SetPlayableDirectorExtrapolationMode(Playables::AnimationWrapMode::None);
    }
    const bool ended = co_await playing->PlayAsync(animName, nullptr, cancellationToken, true);
    // `player` is a raw pointer held across the wait. It is used again only if the character is
    // alive and still answers with the same player for this name.
    if (playing && wrapMode && playing->GetAnimation(animName) == player)
        player->SetPlayableDirectorExtrapolationMode(*wrapMode);
    co_return ended;
}

Engine::Task<> Simple3DView::PlayIdle(Engine::Ref<Simple3DView> self, bool playBegin,
                                      Engine::CancellationToken cancellationToken)
{
    Simple3DView* view = self.Get();
    if (!view || !view->character) co_return;
    const Model playing = view->character;
    // A character without this animation gets its own idle instead, and the cycle ends here.
    if (!playing->HasAnimation(idle_collection)) {
        playing->PlayIdle(false);
        co_return;
    }
    // The cycle ends when cancelled, and when its character is gone (whose plays answer at once) or switched
    // off (being torn down with its scene, where a next play would fail).
    const auto over = [&] {
        return cancellationToken.IsCancellationRequested() || !self || !playing || !playing->IsActiveAndEnabled();
    };
    if (playBegin) {
        co_await PlayAsync(self, idle_collection_begin, cancellationToken);
        if (over()) co_return;
    }
    // A play also returns when it was cut short, so each one is followed by the check. Without it
    // the loop would spin on a character whose plays answer at once.
    while (true) {
        for (int i = 0; i < NeedIterationsForPhase3; ++i) {
            co_await PlayAsync(self, idle_collection, cancellationToken);
            if (over()) co_return;
        }
        co_await PlayAsync(self, collection_action, cancellationToken);
        if (over()) co_return;
    }
}

Engine::Task<> Simple3DView::PlayVictoryAndThenIdle(std::function<void()> onVictoryFinished)
{
    return Victory(Engine::Ref<Simple3DView>(this), CreateCancellationTokenSource(), std::move(onVictoryFinished));
}

Engine::Task<> Simple3DView::Victory(Engine::Ref<Simple3DView> self, Engine::CancellationToken cancellationToken,
                                     std::function<void()> onVictoryFinished)
{
    // With no character this answers at once, and the callback still runs.
    co_await PlayAsync(self, victory, cancellationToken);
    if (onVictoryFinished) onVictoryFinished();
    // Checked after the callback, which may itself hide the preview or start another routine.
    if (cancellationToken.IsCancellationRequested() || !self) co_return;
    // The same token is passed on, so the next hide or routine stops this cycle too. A new source
    // made here would cancel a routine started meanwhile.
    PlayIdle(self, false, cancellationToken).Forget();
}

Engine::CancellationToken Simple3DView::CreateCancellationTokenSource()
{
    ClearCancellationTokenSource();
    cancellationTokenSource = std::make_unique<Engine::CancellationTokenSource>();
    return cancellationTokenSource->Token();
}

void Simple3DView::ClearCancellationTokenSource()
{
    if (!cancellationTokenSource) return;
    // Moved out before the cancel, which may run code that comes back here or makes a new source.
    // The field is empty by then, so nothing is cancelled twice and a new source is not lost.
    auto cancelling = std::move(cancellationTokenSource);
    cancelling->Cancel();
}

void Simple3DView::FixRenderTexture(std::shared_ptr<Engine::RenderTexture> renderTexture)
{
    if (Engine::Camera* camera = parts.camera.Get()) camera->SetTargetTexture(std::move(renderTexture));
}

void Simple3DView::SetCharacters(std::shared_ptr<IPreviewCharacters> value)
{
    if (!value) throw ArgumentNullException("value");
    characters = std::move(value);
}

// Built on first need, so installing a provider beforehand means no pool is made.
IPreviewCharacters& Simple3DView::Characters()
{
    if (!characters) {
        Engine::GameObject& free = *Engine::GameObject::Create("FreeCharacters", GetTransform());
        free.SetActive(false);
        characters = std::make_shared<PooledPreviewCharacters>(free.GetTransform());
    }
    return *characters;
}

void Simple3DView::OnDestroy()
{
    // Stops a running cycle before the base class does its own teardown.
    ClearCancellationTokenSource();
    MonoSingleton<Simple3DView>::OnDestroy();
}

} // namespace Game::Presentation::Preview

/*
 * Builds a developers' scene in which a preview rig shows one character and a key replays its
 * victory move. Build makes the rig, hands it a ShowcaseCharacters as its source, hides it and
 * adds the keys component; the character is asked for only when that component starts. The source
 * makes a new instance for each successful request and destroys it on release, so nothing is kept
 * for reuse. Templates without ObjectAnimations get clips put together in code.
 */
#include "Game/Presentation/Preview/Dev/CharacterPreviewShowcase.h"

#include <fmt/format.h>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Input/Input.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/World/Light.h"
#include "Engine/World/ShapeRenderer.h"
#include "Game/Presentation/Preview/Simple3DView.h"
#include "Game/Presentation/Preview/Simple3DViewScene.h"
#include "Game/Subsystems/Tickable/ITickable.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Presentation::Preview::Dev {

using Playables::AnimationWrapMode;
using Playables::ObjectAnimations;

namespace {

// The length is set apart from the curve, so callers keep the two in step: each clip below has its
// last key exactly at its length.
std::shared_ptr<Engine::AnimationClip> Clip(float length, Engine::AnimatedProperty property,
                                            Engine::AnimationCurve curve)
{
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->SetLength(length);
    clip->AddCurve("", property, std::move(curve));
    return clip;
}

Engine::AnimationCurve Keys(std::initializer_list<std::pair<float, float>> keys)
{
    Engine::AnimationCurve curve;
    for (const auto& [time, value] : keys) curve.AddKey(time, value);
    return curve;
}

} // namespace

Engine::Task<IPreviewCharacters::Model> ShowcaseCharacters::TryGet(const std::string& kind)
{
    // A kind without a template is an ordinary answer here, an empty model, whereas `Get` turns
    // the same case into a failed task.
    if (!Engine::ObjectTemplate::Load("Characters/" + kind)) return Engine::Task<Model>::FromResult(Model{});
    return Get(kind);
}

Engine::Task<IPreviewCharacters::Model> ShowcaseCharacters::Get(const std::string& kind)
{
    // The model is made during the call and the task returned is already finished. Exceptions are
    // carried in the task, so callers meet a failure in one place, where they take the result.
    try {
        return Engine::Task<Model>::FromResult(Make(kind));
    } catch (...) {
        return Engine::Task<Model>::FromException(std::current_exception());
    }
}

IPreviewCharacters::Model ShowcaseCharacters::Make(const std::string& kind)
{
    const auto found = Engine::ObjectTemplate::Load("Characters/" + kind);
    if (!found) throw KeyNotFoundException("no character template 'Characters/" + kind + "'");
    Engine::GameObject& object = found->Instantiate();
    // A template with animations of its own is returned as instantiated; none of the moves below
    // are added to it.
    if (auto* shipped = object.GetComponent<ObjectAnimations>()) return Model(shipped);
    // Kept inactive while the components and moves are added, so the object comes active with its
    // full list.
    object.SetActive(false);
    object.AddComponent<Engine::Animator>();
    auto* animations = object.AddComponent<ObjectAnimations>();
    using P = Engine::AnimatedProperty;
    auto& moves = animations->simpleAnimations;
    // Looping clips end on the value they start with, so there is no jump at the seam: here -8
    // degrees at 0, 8 at 1 and -8 again at 2 seconds.
    moves.emplace_back("idle", AnimationWrapMode::Loop,
                       Clip(2.0f, P::LocalRotationY, Keys({{0, -8}, {1, 8}, {2, -8}})));
    moves.emplace_back("idle_collection", AnimationWrapMode::Loop,
                       Clip(1.6f, P::LocalRotationY, Keys({{0, -15}, {0.8f, 15}, {1.6f, -15}})));
    // Grows from 0.4 to full height and ends at 1, so the move that follows starts from the normal
    // size.
    moves.emplace_back("idle_collection_begin", AnimationWrapMode::None,
                       Clip(0.8f, P::LocalScaleY, Keys({{0, 0.4f}, {0.8f, 1.0f}})));
    // One whole turn: 360 degrees faces the same way as 0, so the end matches the start.
    moves.emplace_back("collection_action", AnimationWrapMode::None,
                       Clip(1.2f, P::LocalRotationY, Keys({{0, 0}, {1.2f, 360}})));
    // Two hops, the first to 1.2 and the second to 0.4, landing at 0.8 and 1.2 seconds; ending at
    // 0 leaves the character on the ground.
    moves.emplace_back("victory", AnimationWrapMode::None,
                       Clip(1.2f, P::LocalPositionY, Keys({{0, 0}, {0.4f, 1.2f}, {0.8f, 0}, {1.0f, 0.4f}, {1.2f, 0}})));
    object.SetActive(true);
    return Model(animations);
}

void ShowcaseCharacters::Release(const Model& model)
{
    // Destroys the whole instance, not just its animation component. An empty model, as `TryGet`
    // may give, is ignored.
    if (model) Engine::Object::Destroy(&model->GetGameObject());
}

void CharacterPreviewKeys::Start()
{
    if (Simple3DView* shown = preview.Get())
        shown->Display(this, CharacterPreviewShowcase::kind, static_cast<int>(GlobalTickableGroupIds::UI), false)
            .Forget();
}

void CharacterPreviewKeys::Update()
{
    Simple3DView* shown = preview.Get();
    if (!shown || !Engine::Input::GetKeyDown(Engine::Key::V)) return;
    // The count is taken at the key press and stored by value, so each callback writes the number
    // of its own press even if another press follows. The caption is held as a reference and
    // checked when the callback runs, since it may be gone by then.
    shown
        ->PlayVictoryAndThenIdle([label = caption, count = ++victories] {
            if (Engine::Text* text = label.Get()) text->SetText(fmt::format("V plays \"victory\" (played {0})", count));
        })
        .Forget();
}

// The victory count is not copied; a clone counts from zero.
Engine::Component* CharacterPreviewKeys::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CharacterPreviewKeys>();
    copy->preview = preview;
    copy->caption = caption;
    return copy;
}

void CharacterPreviewShowcase::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(std::string(sceneName), &CharacterPreviewShowcase::Build);
}

void CharacterPreviewShowcase::Build(Engine::Scene& scene)
{
    Simple3DView* preview = &Simple3DViewScene::BuildRig(scene);
    Engine::GameObject& root = preview->GetGameObject();
    // The search includes inactive objects. The result is used unchecked, so the rig must have a
    // camera under its pivot.
    Engine::Camera* camera = preview->CameraPivot()->GetGameObject().GetComponentInChildren<Engine::Camera>(true);
    camera->SetMainCamera(true);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Engine::Color::FromBytes(30, 26, 40));
    Engine::GameObject& sun = *Engine::GameObject::Create("Sun", root.GetTransform());
    sun.GetTransform().SetEulerAngles({45.0f, -30.0f, 0.0f});
    sun.AddComponent<Engine::Light>();
    Engine::GameObject& stand = *Engine::GameObject::Create("Stand", root.GetTransform());
    auto* standShape = stand.AddComponent<Engine::ShapeRenderer>();
    // With a thickness of 0.05 centred at -0.03, the top lies at -0.03 + 0.025 = -0.005, just
    // below height zero, so it does not coincide with a surface there.
    standShape->SetSize({2.4f, 0.05f, 2.4f});
    standShape->SetCenter({0.0f, -0.03f, 0.0f});
    standShape->SetColor(Engine::Color::FromBytes(70, 60, 96));
    preview->SetCharacters(std::make_shared<ShowcaseCharacters>());
    // As the game starts it: hidden until a display, the world as it is.
    preview->ForceHide(true, false);

    Engine::GameObject& canvas = *scene.CreateGameObject("Canvas");
    canvas.AddComponent<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::CanvasScaler>();
    Engine::GameObject& captionObject = *Engine::GameObject::Create("Caption", canvas.GetTransform());
    auto* captionRect = captionObject.AddComponent<Engine::RectTransform>();
    // With a size delta of zero the anchors alone set the rectangle: 4% to 96% of the canvas width
    // and 2% to 10% of its height, whatever the screen size.
    captionRect->SetAnchorMin({0.04f, 0.02f});
    captionRect->SetAnchorMax({0.96f, 0.1f});
    captionRect->SetSizeDelta({0.0f, 0.0f});
    auto* caption = captionObject.AddComponent<Engine::Text>();
    caption->SetFontSize(32.0f);
    caption->SetRaycastTarget(false);
    caption->SetText("V plays \"victory\"");

    Engine::GameObject& keys = *scene.CreateGameObject("Keys");
    auto* keysComponent = keys.AddComponent<CharacterPreviewKeys>();
    // Must be filled in before the component's `Start`, which shows no character when `preview` is
    // empty.
    keysComponent->preview = Engine::Ref<Simple3DView>(preview);
    keysComponent->caption = Engine::Ref<Engine::Text>(caption);
}

} // namespace Game::Presentation::Preview::Dev

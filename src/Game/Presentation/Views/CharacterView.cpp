#include "Game/Presentation/Views/CharacterView.h"

#include <fmt/format.h>

#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Presentation/Views/CharacterViewDebug.h"
#include "Game/Presentation/Views/CharacterViewsContainer.h"
#include "Game/Utils/Logger.h"

namespace Game::Presentation::Views {

namespace {

Logger& Log()
{
    static Logger& log = Logger::Create("CharacterView");
    return log;
}

// Near enough to count as the same point, as the engine's vector equality has it.
bool SamePoint(Engine::Vector3 a, Engine::Vector3 b)
{
    return (a - b).SqrMagnitude() < 9.99999944e-11f;
}

} // namespace

CharacterView::CharacterView(std::string kind, CharacterViewsContainer& dataContainer, std::optional<std::int32_t> id)
    : dataContainer(&dataContainer), id(id), kind(std::move(kind))
{
}

std::shared_ptr<CharacterView> CharacterView::Create(std::string kind, Playables::ObjectAnimations& animations,
                                                     CharacterViewsContainer& dataContainer,
                                                     std::optional<std::int32_t> id, std::optional<Game::Position> hex)
{
    std::shared_ptr<CharacterView> view(new CharacterView(std::move(kind), dataContainer, id));
    view->UpdateView(animations);
    dataContainer.AddCharacterView(id, view);
    if (hex) view->transform->SetLocalPosition(view->HexGrid().HexToLocalPoint(*hex));
    return view;
}

CharacterView::~CharacterView()
{
    DropTapHandlers();
}

Game::Camera::HexGrid& CharacterView::HexGrid() const
{
    return *Container().HexGrid;
}

void CharacterView::UpdateView(Playables::ObjectAnimations& newAnimations)
{
    Logger::Assert(!transform, fmt::format("Already has View, id={0},kind='{1}'", id ? std::to_string(*id) : "", kind));
    animations = Engine::Ref<Playables::ObjectAnimations>(&newAnimations);
    Engine::GameObject& object = newAnimations.GetGameObject();
    object.GetTransform().SetParent(Container().CharactersContainer.Get(), false);
    auto* mark = object.GetOrAddComponent<CharacterViewDebug>();
    mark->Kind = kind;
    if (id) mark->ID = *id;
    transform = Engine::Ref<Engine::Transform>(&object.GetTransform());
    transform->SetRotation(Engine::Quaternion::Identity());
    Collider = Engine::Ref<Engine::BoxCollider>(object.GetComponent<Engine::BoxCollider>());
    Engine::Transform* bounds = nullptr;
    for (std::size_t i = 0; i < transform->ChildCount() && !bounds; ++i)
        if (transform->GetChild(i)->GetGameObject().Name() == ShootTargetPointName) bounds = transform->GetChild(i);
    ShootTargetPoint = Engine::Ref<Engine::Transform>(bounds);
    ShaderEffects = Engine::Ref<Subsystems::ShaderEffects>(object.GetComponent<Subsystems::ShaderEffects>());
    auto& doubleTap = *object.GetOrAddComponent<DoubleTap>();
    DropTapHandlers();
    tapFailed = doubleTap.Failed().Subscribe([this](DoubleTap&) { tapped.Raise(*this); });
    tapCompleted = doubleTap.Completed().Subscribe([this](DoubleTap&) { doubleTapped.Raise(*this); });
}

void CharacterView::DropTapHandlers()
{
    tapFailed.Dispose();
    tapCompleted.Dispose();
}

void CharacterView::DestroyView()
{
    if (!transform) {
        Log().LogWarning("No View, stop");
        return;
    }
    DropTapHandlers();
    onDestroy.Raise(*this);
    if (autoManaged) Engine::Object::Destroy(&transform->GetGameObject());
    transform = {};
}

void CharacterView::Destroy()
{
    // The registry may hold the last owner of this view: keep it alive to the end of its own ending.
    const std::shared_ptr<CharacterView> self = shared_from_this();
    Container().RemoveCharacterView(*this);
    DestroyView();
}

void CharacterView::Activate()
{
    if (visible || !transform) return;
    transform->GetGameObject().SetActive(true);
    visible = true;
}

void CharacterView::Deactivate()
{
    if (!visible || !transform) return;
    transform->GetGameObject().SetActive(false);
    visible = false;
}

void CharacterView::SetPosition(Engine::Vector3 value)
{
    transform->SetPosition(value);
}

void CharacterView::SetLocalPosition(Engine::Vector3 value)
{
    transform->SetLocalPosition(value);
    lookToPoint = {};
}

Engine::Vector3 CharacterView::GetPositionByHex(Game::Position hex, bool isLocalPosition) const
{
    Game::Camera::HexGrid& grid = HexGrid();
    const Engine::Vector3 centre = grid.HexToLocalPoint(hex);
    if (isLocalPosition) return centre;
    const Engine::Vector3 world = grid.GetTransform().TransformPoint(centre);
    Engine::Transform* characters = Container().CharactersContainer.Get();
    return characters ? characters->InverseTransformPoint(world) : world;
}

void CharacterView::Place(Game::Position hex, bool isLocalPosition)
{
    SetLocalPosition(GetPositionByHex(hex, isLocalPosition));
}

Game::Position CharacterView::GetCurrentHex(Engine::Vector3 deltaPos) const
{
    return HexGrid().HexFromPoint(LocalPosition() + deltaPos);
}

Game::Position CharacterView::NextForwardHex() const
{
    return GetCurrentHex(transform->Forward() * (HexGrid().GetHexGridSettings().HexSize() * 1.5f));
}

void CharacterView::LookTo(Engine::Vector3 lookToPos, bool force, bool isGlobalPos)
{
    (void)force;
    if (SamePoint(lookToPoint, lookToPos)) return;
    const Engine::Vector3 from = isGlobalPos ? transform->Position() : transform->LocalPosition();
    const Engine::Vector3 level{lookToPos.x, from.y, lookToPos.z};
    const Engine::Vector3 direction = level - from;
    transform->SetRotation(direction.SqrMagnitude() > 0.0f ? Engine::Quaternion::LookRotation(direction)
                                                           : Engine::Quaternion::Identity());
    lookToPoint = level;
}

void CharacterView::LookTo(Game::Position hex, bool force)
{
    LookTo(HexGrid().HexToLocalPoint(hex), force);
}

void CharacterView::PlayAnimation(const std::string& name, bool force)
{
    animations->Play(name, nullptr, force);
}

void CharacterView::PlayAnimation(const std::string& name, std::shared_ptr<const Playables::AnimationPlayerArgs> args)
{
    animations->Play(name, std::move(args), true);
}

std::optional<double> CharacterView::AnimationDuration(const std::string& name) const
{
    return animations->GetAnimationDuration(name);
}

} // namespace Game::Presentation::Views

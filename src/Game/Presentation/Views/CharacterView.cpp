#include "Game/Presentation/Views/CharacterView.h"

#include <fmt/format.h>

#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Subsystems/AnimeTickable/Anime.h"
#include "Game/Subsystems/AnimeTickable/Animators.h"
#include "Game/Subsystems/AnimeTickable/EasingKinds.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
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

// Puts the character where the motion has got to.
class CharacterView::MoveTranslator final : public AnimeTickable::ITranslator<Engine::Vector3> {
public:
    explicit MoveTranslator(CharacterView& parent) : parent(&parent) {}
    void Update(Engine::Vector3 value) override { parent->SetLocalPosition(value); }

private:
    CharacterView* parent;
};

// The same, telling the caller the hex of every new position.
class CharacterView::MoveWithActionTranslator final : public AnimeTickable::ITranslator<Engine::Vector3> {
public:
    MoveWithActionTranslator(CharacterView& characterView, std::function<void(Game::Position)> action)
        : characterView(&characterView), action(std::move(action))
    {
    }
    void Update(Engine::Vector3 value) override
    {
        if (characterView->LocalPosition() == value) return;
        characterView->SetLocalPosition(value);
        action(characterView->HexGrid().HexFromLocalPoint(value));
    }

private:
    CharacterView* characterView;
    std::function<void(Game::Position)> action;
};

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
    StopMove();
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
    StopMove();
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
    PublishPosition();
}

Engine::IObservable<Engine::Vector3>& CharacterView::PositionObservable()
{
    if (!positionSubject) positionSubject = std::make_unique<Engine::ReactiveProperty<Engine::Vector3>>(Position());
    return *positionSubject;
}

void CharacterView::PublishPosition()
{
    if (positionSubject) positionSubject->SetValueAndForceNotify(transform->Position());
}

void CharacterView::SetLocalPosition(Engine::Vector3 value)
{
    transform->SetLocalPosition(value);
    lookToPoint = {};
    PublishPosition();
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

Engine::Task<bool> CharacterView::MoveAsync(Game::Position hex, std::optional<int> speed, bool animated, bool lookTo,
                                            Engine::CancellationToken cancellationToken,
                                            std::function<void(Game::Position)> onMove)
{
    StopMove();
    const Engine::Vector3 target = GetPositionByHex(hex, true);
    if (lookTo) LookTo(target);
    if (SamePoint(LocalPosition(), target)) co_return true;
    const float velocity = speed ? static_cast<float>(*speed) : MoveSpeed();
    std::shared_ptr<AnimeTickable::ITranslator<Engine::Vector3>> receiver;
    if (onMove) {
        receiver = std::make_shared<MoveWithActionTranslator>(*this, std::move(onMove));
    } else {
        if (!moveTranslator) moveTranslator = std::make_shared<MoveTranslator>(*this);
        receiver = moveTranslator;
    }
    if (velocity <= 0.0f) {
        // A motion at no speed would never end: the character lands at once.
        Log().LogWarning(fmt::format("Move with velocity {0}: landing at once, id={1},kind='{2}'", velocity,
                                     id ? std::to_string(*id) : "", kind));
        receiver->Update(target);
        co_return true;
    }
    if (animated) PlayMoveAnimation();
    auto motion = std::make_shared<AnimeTickable::Vector3MotionAnimator>(std::make_shared<AnimeTickable::Linear>(),
                                                                         LocalPosition(), target, velocity);
    std::shared_ptr<AnimeTickable::IPlayer> player =
        AnimeTickable::Anime::CreatePlayer(std::move(motion), receiver, std::move(cancellationToken));
    player->SetTimeScale(AnimationSpeed());
    mover = player;
    const std::weak_ptr<CharacterView> weak = weak_from_this();
    const bool arrived =
        co_await player->Play(TickableManagerSingleton::Component().GetOrCreateGroup(TickableGroupId()),
                              TickableManager::Group::Priority::High);
    // The view may have ended while it walked: then nothing of it is touched again.
    const std::shared_ptr<CharacterView> view = weak.lock();
    if (!view || !view->HasView()) co_return false;
    if (view->mover == player) view->mover.reset();
    if (arrived) co_return true;
    receiver->Update(target);
    if (animated && view->animations) view->animations->Stop();
    co_return false;
}

void CharacterView::StopMove()
{
    const std::shared_ptr<AnimeTickable::IPlayer> running = std::move(mover);
    if (running) running->Stop();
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

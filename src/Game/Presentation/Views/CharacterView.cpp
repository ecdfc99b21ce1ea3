/*
 * Binds a character to a scene object and moves, turns and animates it there. UpdateView attaches
 * an object and DestroyView gives it up; between the two, transform is set, and most methods rely
 * on that. MoveAsync and MoveByPathAsync build a player whose translator writes each position back
 * through SetLocalPosition, and Walk runs it as the one current mover. Code that goes on after a
 * wait reaches the view through a weak pointer, because the view may have ended meanwhile.
 */
#include "Game/Presentation/Views/CharacterView.h"

#include <fmt/format.h>

#include "Engine/Animation/EasedStream.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Reactive/Select.h"
#include "Engine/UI/ObservablePointerClickTrigger.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Subsystems/AnimeTickable/Anime.h"
#include "Game/Subsystems/AnimeTickable/Animators.h"
#include "Game/Subsystems/AnimeTickable/EasingKinds.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Presentation/Views/CharacterViewDebug.h"
#include "Game/Presentation/Views/CharacterViewModes.h"
#include "Game/Presentation/Views/CharacterViewsContainer.h"
#include "Game/Presentation/Views/EffectPointObservable.h"
#include "Game/Utils/Logger.h"

namespace Game::Presentation::Views {

namespace {

Logger& Log()
{
    // Bound once, on the first call; later calls reuse the same logger.
    static Logger& log = Logger::Create("CharacterView");
    return log;
}

// Near enough to count as the same point, as the engine's vector equality has it.
bool SamePoint(Engine::Vector3 a, Engine::Vector3 b)
{
    // Squared lengths are compared, so the limit is a distance of about 0.00001. Points 0.000005
    // apart give 2.5e-11 and count as one; points 0.00002 apart give 4e-10 and do not.
    return (a - b).SqrMagnitude() < 9.99999944e-11f;
}

} // namespace

// Puts the character where the motion has got to.
class CharacterView::MoveTranslator final : public AnimeTickable::ITranslator<Engine::Vector3> {
public:
    explicit MoveTranslator(CharacterView& parent) : parent(&parent) {}
    void Update(Engine::Vector3 value) override { parent->SetLocalPosition(value); }

private:
    // A plain pointer, because the view owns this translator through moveTranslator and an owning
    // pointer back would keep both alive for good.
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
        // An unchanged position is not reported. A changed one is, even inside the same hex, so
        // the action may get one hex many times in a row.
        if (characterView->LocalPosition() == value) return;
        characterView->SetLocalPosition(value);
        action(characterView->HexGrid().HexFromLocalPoint(value));
    }

private:
    CharacterView* characterView;
    std::function<void(Game::Position)> action;
};

// Puts the character where the walk along the path has got to, facing the end of the stretch it walks. At the
// very end the point is the end itself: the character keeps the facing of the last stretch.
class CharacterView::MoveByPathTranslator final : public AnimeTickable::ITranslator<AnimeTickable::PathPoint> {
public:
    MoveByPathTranslator(CharacterView& parent, std::vector<Engine::Vector3> path)
        : parent(&parent), path(std::move(path))
    {
    }
    void Update(AnimeTickable::PathPoint value) override
    {
        const auto& [index, point] = value;
        // Moved first, since LookTo takes its direction from where the character stands now.
        parent->SetLocalPosition(point);
        // The index counts in the list that starts with the character's own starting point, as
        // MoveByPathAsync builds it. An index outside the list moves the character without turning
        // it.
        if (index < 0 || index >= static_cast<int>(path.size())) return;
        const Engine::Vector3 ahead = path[static_cast<std::size_t>(index)];
        const Engine::Vector3 flat{ahead.x - point.x, 0.0f, ahead.z - point.z};
        // Height is left out: a stretch going straight up, or a point within 0.0001 of its end,
        // gives no usable direction, and the old facing stays.
        if (flat.SqrMagnitude() > 1e-8f) parent->LookTo(ahead);
    }

private:
    CharacterView* parent;
    std::vector<Engine::Vector3> path;
};

CharacterView::CharacterView(std::string kind, CharacterViewsContainer& dataContainer, std::optional<std::int32_t> id)
    : dataContainer(&dataContainer), id(id), kind(std::move(kind))
{
}

std::shared_ptr<CharacterView> CharacterView::Create(std::string kind, Playables::ObjectAnimations& animations,
                                                     CharacterViewsContainer& dataContainer,
                                                     std::optional<std::int32_t> id, std::optional<Game::Position> hex)
{
    // The constructor is private, so std::make_shared cannot reach it. Shared ownership is needed
    // from the start, as weak_from_this and shared_from_this depend on it.
    std::shared_ptr<CharacterView> view(new CharacterView(std::move(kind), dataContainer, id));
    view->UpdateView(animations);
    // Registered only once the object is attached, so the container never gets a view without one
    // from here.
    dataContainer.AddCharacterView(id, view);
    // UpdateView has already put the object under the characters object, so the local point is
    // taken relative to that.
    if (hex) view->transform->SetLocalPosition(view->HexGrid().HexToLocalPoint(*hex));
    return view;
}

// Ends what still points at this view by plain pointer, namely the move translators and the tap
// handlers. The object is not given up here and onDestroy is not raised; that takes Destroy or
// DestroyView.
CharacterView::~CharacterView()
{
    StopMove();
    StopAllAdditionalAnimations();
    DropTapHandlers();
}

Game::Camera::HexGrid& CharacterView::HexGrid() const
{
    return *Container().HexGrid;
}

// Attaches an object to a view that has none; when swapping, DestroyView must come first.
// Collider, ShaderEffects and ShootTargetPoint are looked up afresh, so references to an earlier
// object do not linger.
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
    // Drops whatever rotation the object arrived with. Replace therefore restores the facing only
    // after this method.
    transform->SetRotation(Engine::Quaternion::Identity());
    Collider = Engine::Ref<Engine::BoxCollider>(object.GetComponent<Engine::BoxCollider>());
    Engine::Transform* bounds = nullptr;
    // Only direct children are searched, and the first one with the name wins. Without one,
    // ShootTargetPoint stays empty, and ShotTargetPosition needs it set.
    for (std::size_t i = 0; i < transform->ChildCount() && !bounds; ++i)
        if (transform->GetChild(i)->GetGameObject().Name() == ShootTargetPointName) bounds = transform->GetChild(i);
    ShootTargetPoint = Engine::Ref<Engine::Transform>(bounds);
    ShaderEffects = Engine::Ref<Subsystems::ShaderEffects>(object.GetComponent<Subsystems::ShaderEffects>());
    auto& doubleTap = *object.GetOrAddComponent<DoubleTap>();
    DropTapHandlers();
    // A double tap that failed to complete is a lone tap, so Tapped is raised from Failed and not
    // on the first touch.
    tapFailed = doubleTap.Failed().Subscribe([this](DoubleTap&) { tapped.Raise(*this); });
    tapCompleted = doubleTap.Completed().Subscribe([this](DoubleTap&) { doubleTapped.Raise(*this); });
}

// Needs an attached object. The trigger sits on that object, so a stream taken before ReplaceView
// stays with the old one.
Engine::Observable<std::shared_ptr<CharacterView>> CharacterView::OnPointerClickAsObservable()
{
    auto* trigger = transform->GetGameObject().GetOrAddComponent<Engine::ObservablePointerClickTrigger>();
    // Held weakly so that a subscriber does not keep the view alive; the lock is tried on each
    // click.
    const std::weak_ptr<CharacterView> weak = weak_from_this();
    return Engine::Select(trigger->OnPointerClickAsObservable(),
                          [weak](const Engine::PointerEventData&) { return weak.lock(); });
}

// May run several times for one view, for example in DestroyView and again in the destructor.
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
    // Raised while transform is still set, so handlers can reach the object. For a pooled view
    // this is the moment the model goes back.
    onDestroy.Raise(*this);
    if (autoManaged) Engine::Object::Destroy(&transform->GetGameObject());
    // Emptying this is what makes HasView false, which Walk, Move and Replace check before they
    // touch the view again.
    transform = {};
}

// Movement, modes and effects end first, while the object they work on is still attached. The view
// leaves the container before DestroyView, so onDestroy handlers run with it already out. The view
// must be owned by a shared pointer, or shared_from_this throws.
void CharacterView::Destroy()
{
    // The registry may hold the last owner of this view: keep it alive to the end of its own ending.
    const std::shared_ptr<CharacterView> self = shared_from_this();
    StopMove();
    DestroyFightMode();
    if (questMode) questMode->Destroy();
    questMode.reset();
    StopAllAdditionalAnimations();
    Container().RemoveCharacterView(*this);
    DestroyView();
}

// Does not bring back a fight mode that Deactivate hid. ShowFightMode does, and it asserts
// visibility, so it has to come after this call.
void CharacterView::Activate()
{
    if (visible || !transform) return;
    transform->GetGameObject().SetActive(true);
    visible = true;
}

void CharacterView::Deactivate()
{
    if (!visible || !transform) return;
    if (fightMode) fightMode->Hide(false);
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
    // Made on the first request and seeded with the current world position; until then
    // PublishPosition has nothing to notify.
    if (!positionSubject) positionSubject = std::make_unique<Engine::ReactiveProperty<Engine::Vector3>>(Position());
    return *positionSubject;
}

void CharacterView::PublishPosition()
{
    // Notifies even when the value is unchanged. The world position is sent even if the local one
    // was set.
    if (positionSubject) positionSubject->SetValueAndForceNotify(transform->Position());
}

void CharacterView::SetLocalPosition(Engine::Vector3 value)
{
    transform->SetLocalPosition(value);
    // The direction to a remembered point changes with the place. After facing (0,0,5) from the
    // origin and moving to (5,0,5), LookTo the same point must turn the character; with the point
    // still remembered it would return early.
    lookToPoint = {};
    PublishPosition();
}

// With isLocalPosition the centre is returned in the grid's own space. Without it the centre goes
// through world space into that of the characters object, or stays in world space if there is
// none. With an unturned, unscaled grid at (10,0,0) and characters at (4,0,0), the centre (1,0,2)
// becomes (11,0,2) in the world and (7,0,2) as the result.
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
    // Looks up the hex under a point one and a half hex sizes along the current facing: with a
    // size of 2, the point lies 3 units ahead.
    return GetCurrentHex(transform->Forward() * (HexGrid().GetHexGridSettings().HexSize() * 1.5f));
}

// Everything that needs the view itself is done before the wait. Afterwards the outcome of Walk
// decides: ended view, arrival, or interruption.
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
        // Built for each call, as it holds this call's onMove; the plain translator has no such
        // state and is reused.
        receiver = std::make_shared<MoveWithActionTranslator>(*this, std::move(onMove));
    } else {
        if (!moveTranslator) moveTranslator = std::make_shared<MoveTranslator>(*this);
        receiver = moveTranslator;
    }
    if (velocity <= 0.0f) {
        // A motion at no speed would never end: the character lands at once.
        WarnNoSpeed(velocity);
        // Goes through the receiver rather than straight to SetLocalPosition, so onMove also hears
        // of the landing.
        receiver->Update(target);
        co_return true;
    }
    if (animated) PlayMoveAnimation();
    auto motion = std::make_shared<AnimeTickable::Vector3MotionAnimator>(std::make_shared<AnimeTickable::Linear>(),
                                                                         LocalPosition(), target, velocity);
    std::shared_ptr<AnimeTickable::IPlayer> player =
        AnimeTickable::Anime::CreatePlayer(std::move(motion), receiver, std::move(cancellationToken));
    // Read once, at the start: SetAnimationSpeed during the walk changes the animation but not the
    // pace of this player.
    player->SetTimeScale(AnimationSpeed());
    const std::weak_ptr<CharacterView> weak = weak_from_this();
    const std::optional<bool> arrived = co_await Walk(weak, player);
    // The view has ended, and the receiver still holds a plain pointer to it, so it must not be
    // used.
    if (!arrived) co_return false;
    // An arrival leaves the move animation as it is; only an interrupted walk stops it below.
    if (*arrived) co_return true;
    receiver->Update(target);
    if (const auto view = weak.lock(); animated && view->animations) view->animations->Stop();
    co_return false;
}

Engine::Task<bool> CharacterView::MoveByPathAsync(std::vector<Engine::Vector3> path, std::string animation,
                                                  Engine::CancellationToken cancellationToken,
                                                  std::optional<float> moveSpeed)
{
    StopMove();
    const float velocity = moveSpeed ? *moveSpeed : MoveSpeed();
    // The current position comes first, so a path of three points gives four. An empty path leaves
    // one point and returns true below, with no animation started.
    std::vector<Engine::Vector3> points{LocalPosition()};
    points.insert(points.end(), path.begin(), path.end());
    if (points.size() < 2) co_return true;
    if (velocity <= 0.0f) {
        // A walk at no speed would never end: the character lands on the last point.
        WarnNoSpeed(velocity);
        SetLocalPosition(points.back());
        co_return true;
    }
    auto receiver = std::make_shared<MoveByPathTranslator>(*this, points);
    auto motion = std::make_shared<AnimeTickable::MotionByPathAnimator>(std::make_shared<AnimeTickable::Linear>(),
                                                                        points, velocity);
    std::shared_ptr<AnimeTickable::IPlayer> player =
        AnimeTickable::Anime::CreatePlayer(std::move(motion), std::move(receiver), std::move(cancellationToken));
    PlayAnimation(animation, false);
    const std::weak_ptr<CharacterView> weak = weak_from_this();
    const std::optional<bool> arrived = co_await Walk(weak, player);
    if (!arrived) co_return false;
    // Stops the animation on arrival and on interruption alike. The position is left alone, unlike
    // in MoveAsync, which jumps to its target.
    if (const auto view = weak.lock(); view->animations) view->animations->Stop();
    co_return *arrived;
}

// This walk is not stored in mover: StopMove does not end it and IsMoving does not report it. The
// starting point, the turn and the animation are taken when the method is called, not when the
// stream is subscribed to.
Engine::Observable<Engine::Vector3> CharacterView::Move(Engine::Vector3 toPoint, bool isLocalPosition, bool animated,
                                                        std::optional<int> speed, bool lookTo,
                                                        std::optional<std::string> customMoveAnimation)
{
    (void)isLocalPosition;
    if (lookTo) LookTo(toPoint);
    const float velocity = speed ? static_cast<float>(*speed) : MoveSpeed();
    const Engine::Vector3 from = LocalPosition();
    if (velocity <= 0.0f) WarnNoSpeed(velocity);
    // An eased stream needs a positive time: a walk of no length or at no speed lands on its first value.
    const float distance = (toPoint - from).Magnitude();
    // A distance of 6 at velocity 3 takes 2 seconds.
    const float duration = velocity > 0.0f && distance > 0.0f ? distance / velocity : 1e-6f;
    Engine::Observable<Engine::Vector3> positions =
        Engine::EasedStream::FromTo(from, toPoint, duration, Engine::Ease::Linear,
                                    &TickableManagerSingleton::Component().GetOrCreateGroup(TickableGroupId()),
                                    Engine::Ref<Engine::Object>(&transform->GetGameObject()));
    if (animated) PlayAnimation(customMoveAnimation ? *customMoveAnimation : std::string(MoveAnimation), false);
    const std::weak_ptr<CharacterView> weak = weak_from_this();
    return Engine::Select(positions, [weak](const Engine::Vector3& position) {
        // Once the view or its object is gone, positions still reach the subscriber but are no
        // longer applied.
        if (const auto view = weak.lock(); view && view->HasView()) view->SetLocalPosition(position);
        return position;
    });
}

Engine::Observable<Engine::Vector3> CharacterView::Move(Game::Position hex, bool animated, std::optional<int> speed,
                                                        bool lookTo, bool isLocalPosition)
{
    return Move(GetPositionByHex(hex, isLocalPosition), isLocalPosition, animated, speed, lookTo);
}

// Static and given a weak pointer, so the walk does not keep the view alive. The view must still
// exist when this is called, as the first line uses it unchecked.
Engine::Task<std::optional<bool>> CharacterView::Walk(std::weak_ptr<CharacterView> weak,
                                                      std::shared_ptr<AnimeTickable::IPlayer> player)
{
    weak.lock()->mover = player;
    const bool arrived =
        co_await player->Play(TickableManagerSingleton::Component().GetOrCreateGroup(TickableGroupId()),
                              TickableManager::Group::Priority::High);
    // The view may have ended while it walked: then nothing of it is touched again.
    const std::shared_ptr<CharacterView> view = weak.lock();
    if (!view || !view->HasView()) co_return std::nullopt;
    // A newer move may have stored its own player meanwhile; clearing that one would leave
    // StopMove with nothing to stop.
    if (view->mover == player) view->mover.reset();
    co_return arrived;
}

void CharacterView::WarnNoSpeed(float velocity) const
{
    Log().LogWarning(fmt::format("Move with velocity {0}: landing at once, id={1},kind='{2}'", velocity,
                                 id ? std::to_string(*id) : "", kind));
}

void CharacterView::StopMove()
{
    // Taken out of mover before stopping, so that whatever Stop sets going already sees the view
    // as not moving. The local pointer keeps the player alive until Stop returns.
    const std::shared_ptr<AnimeTickable::IPlayer> running = std::move(mover);
    if (running) running->Stop();
}

void CharacterView::LookTo(Engine::Vector3 lookToPos, bool force, bool isGlobalPos)
{
    (void)force;
    // Repeated calls for the point already faced end here; SetLocalPosition clears the memory when
    // the character moves.
    if (SamePoint(lookToPoint, lookToPos)) return;
    const Engine::Vector3 from = isGlobalPos ? transform->Position() : transform->LocalPosition();
    // The point is brought to the character's own height, so it never tilts. From (0,1,0), looking
    // to (3,7,4) becomes (3,1,4), and the direction is (3,0,4).
    const Engine::Vector3 level{lookToPos.x, from.y, lookToPos.z};
    const Engine::Vector3 direction = level - from;
    // A point straight above or below leaves no direction to look in, so the rotation falls back
    // to identity.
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
    // Always forced, whereas the overload without arguments lets the caller choose.
    animations->Play(name, std::move(args), true);
}

std::optional<double> CharacterView::AnimationDuration(const std::string& name) const
{
    return animations->GetAnimationDuration(name);
}

} // namespace Game::Presentation::Views

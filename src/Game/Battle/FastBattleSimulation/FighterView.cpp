#include "Game/Battle/FastBattleSimulation/FighterView.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"
#include "Game/Common/Hexes/HexMath.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::FastSimulation {

namespace {

// The walking speed a kind without one gets, as the battle's default move speed.
constexpr float DefaultMoveSpeed = 1.0f;

// The hexes whose cells `SetHexUnder` knows: those of the square from the origin.
constexpr int CellSquareSide = 64;

// The failures of an animation set, out of line and cold, so that a play and an end, which check for them every
// time, save no registers for the messages.
[[gnu::noinline, gnu::cold]] void FailWhileStopping(const Animations::IAnimationPlayer* current,
                                                    const std::string& animation, const std::string& kind)
{
    Logger::Assert(false, "SetCurrentAnimation while waitStop " + (current ? current->Name() : std::string()) + " -> " +
                              animation + " on " + kind);
}

[[noreturn, gnu::noinline, gnu::cold]] void ThrowNotFound(const std::string& animation, const std::string& kind)
{
    throw KeyNotFoundException(fmt::format("animation {0} not found in the animations of {1}", animation, kind));
}

[[gnu::noinline, gnu::cold]] void FailNotCurrent(const Animations::IAnimationPlayer* current,
                                                 const Animations::IAnimationPlayer& player)
{
    Logger::Assert(false,
                   "OnStopCurrentAnimation " + (current ? current->Name() : std::string()) + " != " + player.Name());
}

// Two vectors of the same bits (a zero's sign included): a function of the one gives the same for the other.
[[gnu::always_inline]] inline bool SameBits(Engine::Vector3 a, Engine::Vector3 b)
{
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    return ((bits(a.x) ^ bits(b.x)) | (bits(a.y) ^ bits(b.y)) | (bits(a.z) ^ bits(b.z))) == 0;
}

bool InCellSquare(Position hex)
{
    return hex.X >= 0 && hex.Y >= 0 && hex.X < CellSquareSide && hex.Y < CellSquareSide;
}

// The centre of the hex's cell, given as the hex's board point: infinite off the square.
Engine::Vector2 CellCentre(Position hex, Engine::Vector2 point)
{
    if (!InCellSquare(hex)) return {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    return point;
}

} // namespace

// ---- Utils ----

Engine::Vector2 Utils::Vector2FromHex(Position hex)
{
    const Engine::Vector2 unit = HexMath::Flat::ToPoint(hex);
    return {unit.x * SimulationSettings::HexSize - SimulationSettings::BoardHalfWidth,
            unit.y * SimulationSettings::HexSize - SimulationSettings::BoardHalfHeight};
}

Position Utils::HexFromVector2(Engine::Vector2 point)
{
    return HexMath::Flat::PointToHex({(point.x + SimulationSettings::BoardHalfWidth) / SimulationSettings::HexSize,
                                      (point.y + SimulationSettings::BoardHalfHeight) / SimulationSettings::HexSize});
}

// ---- RotationTable ----

Engine::Quaternion RotationTable::Make(Engine::Vector3 direction)
{
    return direction.Magnitude() <= Engine::Vector3::NormalizeEpsilon ? Engine::Quaternion::Identity()
                                                                      : Engine::Quaternion::LookRotation(direction);
}

std::size_t RotationTable::Start(Key key)
{
    // The bits mixed (y's are nearly always those of 0) and taken from the top of the product, where the mix is best.
    const std::uint64_t mixed =
        (std::uint64_t{key.x} << 32 | key.z) * 0x9E3779B97F4A7C15ull ^ std::uint64_t{key.y} * 0xC2B2AE3D27D4EB4Full;
    return static_cast<std::size_t>(mixed >> 40);
}

Engine::Quaternion RotationTable::Of(Engine::Vector3 direction)
{
    const Key key{std::bit_cast<std::uint32_t>(direction.x), std::bit_cast<std::uint32_t>(direction.y),
                  std::bit_cast<std::uint32_t>(direction.z)};
    for (std::size_t i = Start(key);; ++i) {
        const Slot& slot = slots[i & mask];
        if (!slot.used) break;
        if (slot.key == key) return slot.rotation;
    }
    return Add(direction, key);
}

Engine::Quaternion RotationTable::Add(Engine::Vector3 direction, Key key)
{
    const Engine::Quaternion rotation = Make(direction);
    if (count >= MaxCount) return rotation;
    if ((count + 1) * 2 > slots.size()) Grow();
    Place(Slot{key, true, rotation});
    ++count;
    return rotation;
}

void RotationTable::Place(const Slot& slot)
{
    std::size_t i = Start(slot.key);
    while (slots[i & mask].used) ++i;
    slots[i & mask] = slot;
}

void RotationTable::Grow()
{
    std::vector<Slot> old(slots.size() * 2);
    old.swap(slots);
    mask = slots.size() - 1;
    for (const Slot& kept : old)
        if (kept.used) Place(kept);
}

// ---- MoveEvent ----

class FighterView::MoveEvent final : public Animations::SpeedScaled<AsyncEvent> {
public:
    explicit MoveEvent(FighterView& view) : SpeedScaled<AsyncEvent>(EventType::TickableHight), view(&view) {}
    EventType EType() const override { return EventType::TickableHight; }

    FighterView* view;
    Engine::Vector2 start;
    Engine::Vector2 destination;
    Position toHex;
    float travel = 0;
    float elapsed = 0;
    std::function<void(Position)> onMove;

protected:
    void OnCompleting(bool) override
    {
        if (view) view->OnMoveEnd(*this);
    }
};

// ---- FighterView ----

FighterView::FighterView(int id, std::string viewKind, Position startHex, AnimationsPool& animationsPool)
    : Id(id), kind(std::move(viewKind)), pool(&animationsPool), animations(animationsPool.Get(kind))
{
    SetHex(startHex);
}

FighterView::~FighterView()
{
    Dispose();
}

// Inline into both its callers: a walk's end places the view so.
[[gnu::always_inline]] inline void FighterView::PlaceOn(Position value, Engine::Vector2 centre)
{
    stepped = false;
    hex = value;
    position = centre;
    hexCentre = CellCentre(value, centre);
}

void FighterView::SetHex(Position value)
{
    PlaceOn(value, Utils::Vector2FromHex(value));
}

void FighterView::SetHexThroughPartition(Engine::Vector2 point) const
{
    hex = Utils::HexFromVector2(point);
    hexCentre = CellCentre(hex, Utils::Vector2FromHex(hex));
}

Engine::Vector3 FighterView::ApplyTransform(Engine::Vector3 point) const
{
    const Engine::Quaternion& turn = Rotation();
    // Compared bit for bit: the same point turned the same way gives the same bits.
    if (facing.turnedPointDirty || !SameBits(point, facing.turnedFrom)) {
        facing.turnedFrom = point;
        facing.turnedPoint = turn * point;
        facing.turnedPointDirty = false;
    }
    return facing.turnedPoint + WorldPosition();
}

const Engine::Quaternion& FighterView::Rotation() const
{
    if (facing.rotationDirty) {
        facing.rotationDirty = false;
        facing.effectPointDirty = true;
        facing.turnedPointDirty = true;
        facing.rotation = pool->Rotations().Of(facing.lookDirection);
    }
    return facing.rotation;
}

void FighterView::LookTo(Engine::Vector3 point)
{
    facing.lookedHexValid = false;
    const Engine::Vector3 direction = point - WorldPosition();
    // A fighter mostly turns to the target it already faces: the same direction, bit for bit (a zero's sign
    // included), makes the same rotation, so the one made last serves on.
    if (SameBits(direction, facing.lookDirection)) return;
    facing.lookDirection = direction;
    facing.rotationDirty = true;
}

void FighterView::TurnToHex(Position target)
{
    // A turn to the hex it already faced from the same point makes the same direction, which LookTo tells. The
    // point is read after the turn, which works out a walk's point first and never moves it.
    LookTo(Utils::WorldPointFromHex(target));
    facing.lookedHex = target;
    facing.lookedFrom = std::bit_cast<std::uint64_t>(position);
    facing.lookedHexValid = true;
}

Engine::Vector3 FighterView::ShotTargetPosition() const
{
    const Engine::Quaternion& turn = Rotation();
    if (facing.effectPointDirty) {
        facing.turnedEffectPoint = turn * animations->EffectPoint();
        facing.effectPointDirty = false;
    }
    return facing.turnedEffectPoint + WorldPosition();
}

float FighterView::AnimationSpeed() const
{
    return animations->Speed();
}

void FighterView::SetAnimationSpeed(float speed)
{
    animations->SetSpeed(speed);
    if (mover && mover->IsScheduled()) mover->UpdateSpeed(speed);
}

bool FighterView::IsPaused() const
{
    return animations->IsPaused();
}

void FighterView::SetIsPaused(bool paused)
{
    if (animations->IsPaused() == paused) return;
    animations->SetIsPaused(paused);
    if (!mover || !mover->IsScheduled()) return;
    if (paused && !mover->IsPaused() && !mover->IsTaken())
        mover->Pause();
    else if (!paused && mover->IsPaused())
        mover->Resume();
}

bool FighterView::HasAnimation(const std::string& animation) const
{
    return animations->Has(animation);
}

std::optional<double> FighterView::AnimationDuration(const std::string& animation) const
{
    return animations->Duration(animation);
}

std::shared_ptr<FighterView::Effect> FighterView::CreateEffect(const std::string& name)
{
    return Engine::MakePooled<Effect>(name, shared_from_this(), pool->Container());
}

Engine::Task<bool> FighterView::MoveAsync(Simulator& simulator, Position toHex, std::optional<int> speed, bool lookTo,
                                          Engine::CancellationToken token, std::function<void(Position)> onMove)
{
    // The move in progress ends on its own destination before this one starts.
    // Its end leaves the view's point worked out: no walk steps it before this one.
    if (mover) StopMove();
    const Engine::Vector2 destination = Utils::Vector2FromHex(toHex);
    if (position == destination) return Engine::Task<bool>::FromResult(true);
    if (lookTo) LookTo(Utils::WorldPointFromVector2(destination));
    float walk = speed ? static_cast<float>(*speed) : animations->MoveSpeed();
    if (!(walk > 0.0f)) walk = DefaultMoveSpeed;
    const float travel = Engine::Vector2::Distance(position, destination) / walk;

    // The view's own event serves every move that finds it idle; one started while it is still busy (from inside
    // the end of the move it served) takes an event of its own.
    MoveEvent* event = ownMove.get();
    if (event && !event->IsScheduled() && event->IsCompleted()) {
        event->elapsed = 0;
    } else {
        auto made = Engine::MakePooled<MoveEvent>(*this);
        event = made.get();
        if (!ownMove) {
            made->SetHeldByOwner();
            ownMove = std::move(made);
        } else {
            busyMove = std::move(made);
        }
    }
    event->start = position;
    event->destination = destination;
    event->toHex = toHex;
    event->travel = travel;
    event->onMove = std::move(onMove);
    // A move that the last one's end started while this one stopped it still listens: this move takes the view
    // over, that one goes on unseen and steps no more.
    moveTick.StopListening();
    moveTick.event = event;
    simulator.OnTick().Subscribe(moveTick, 100);
    mover = event;
    event->Schedule(simulator, ConvertTime(static_cast<double>(travel)), animations->Speed());
    if (animations->IsPaused()) event->Pause();
    return event->Wait(std::move(token));
}

// The listener steps the move it was last given, which is the view's current move while it listens.
void FighterView::MoveTick::OnTick(float seconds)
{
    MoveEvent& move = *event;
    FighterView& view = *move.view;
    if (view.animations->IsPaused()) return;
    move.elapsed += view.animations->Speed() * seconds;
    view.stepped = true;
}

// The point the tick would have set, of the move that stepped: only the current move steps, and its end (or a point
// set in place) settles the view before another move can start.
void FighterView::SettleWalk() const
{
    stepped = false;
    const MoveEvent& move = *moveTick.event;
    const float t = std::clamp(move.elapsed / move.travel, 0.0f, 1.0f);
    position = move.start + (move.destination - move.start) * t;
    SetHexUnder(position);
}

void FighterView::OnMoveEnd(MoveEvent& event)
{
    if (mover != &event) return;
    moveTick.StopListening();
    mover = nullptr;
    // An event of its own lets go of it here, as the view's own event is let go of by nobody.
    const auto keep = busyMove.get() == &event ? std::move(busyMove) : nullptr;
    // The destination is its hex's centre, which the look at the centre gives to that hex without the partition.
    if (InCellSquare(event.toHex))
        PlaceOn(event.toHex, event.destination);
    else
        SetBoardPoint(event.destination);
    // Taken out first: the view's own event keeps nothing of a move that ended, and the call may start the next.
    const auto onMove = std::move(event.onMove);
    event.onMove = nullptr;
    if (onMove) onMove(hex);
}

void FighterView::StopMove()
{
    if (!mover) return;
    MoveEvent& move = *mover;
    // An event of its own lets go of it while it stops: it lives on to the end of the stop.
    const auto keep = busyMove.get() == &move ? busyMove : nullptr;
    if (move.GetStatus() == AsyncEvent::Status::Pending && move.IsScheduled())
        move.Stop();
    else
        OnMoveEnd(move);
}

void FighterView::ReplaceView(const std::string& newKind)
{
    auto next = pool->Get(newKind);
    next->SetSpeed(animations->Speed());
    next->SetIsPaused(animations->IsPaused());
    auto old = std::exchange(animations, std::move(next));
    facing.effectPointDirty = true;
    pool->Release(std::move(old));
}

void FighterView::Dispose()
{
    StopMove();
    if (animations) pool->Release(std::exchange(animations, nullptr));
    facing.effectPointDirty = true;
}

void FighterView::Retire()
{
    StopMove();
    if (animations) {
        if (animations->Kind() == kind)
            animations->Reset();
        else
            pool->Release(std::exchange(animations, nullptr));
    }
    // The argument itself stays for the next battle's first shot when nothing else holds it.
    if (shotArgs.Projectiles && shotArgs.Projectiles.use_count() == 1)
        shotArgs.Projectiles->Rebind(nullptr);
    else
        shotArgs.Projectiles.reset();
}

void FighterView::Renew(Position startHex)
{
    facing = {};
    if (!animations) animations = pool->Get(kind);
    SetHex(startHex);
}

// ---- AnimationSet ----

FighterView::AnimationSet::AnimationSet(const std::string& setKind, DataContainer& container) : kind(setKind)
{
    const auto data = container.LoadFighter(kind);
    moveSpeed = data->MoveSpeed;
    effectPoint = data->EffectPoint;
    // The set's table holds its players as long as the set lives, and the set lives as long as its pool, that is
    // the performer: a play holds nothing of them.
    animations.reserve(data->SimpleAnimations.size() + data->ComplexAnimations.size());
    for (const auto& simple : data->SimpleAnimations) {
        auto player = std::make_shared<Animations::SimpleAnimation>(kind, simple);
        player->SetHeldByOwner();
        Animations::SimpleAnimation* plain = player.get();
        Add(simple.Name, std::move(player), nullptr, plain);
    }
    for (const auto& complex : data->ComplexAnimations) {
        auto player = std::make_shared<Animations::ComplexAnimation>(kind, complex, container);
        player->SetHeldByOwner();
        Animations::ComplexAnimation* timeline = player.get();
        Add(complex->Name, std::move(player), timeline, nullptr);
    }
    // The timeline animations first: they are the attacks, played far more often than the rest, and a shot's search
    // goes in the table's order (a play without arguments starts at the simple ones, which come next).
    std::rotate(animations.begin(), animations.begin() + static_cast<std::ptrdiff_t>(data->SimpleAnimations.size()),
                animations.end());
    simpleFrom = data->ComplexAnimations.size();
}

void FighterView::AnimationSet::Add(const std::string& name, std::shared_ptr<Animations::IAnimationPlayer> player,
                                    Animations::ComplexAnimation* complex, Animations::SimpleAnimation* simple)
{
    if (Find(name)) throw ArgumentException("An item with the same key has already been added. Key: " + name);
    Animations::AnimationStopEvent* onStop = &player->OnStop();
    animations.push_back(Entry{name, std::move(player), complex, simple, onStop, KeyOf(name), WordsOf(name)});
}

const FighterView::AnimationSet::Entry* FighterView::AnimationSet::FindLong(std::string_view name) const
{
    const std::uint32_t key = KeyOf(name);
    for (const Entry& entry : animations)
        if (entry.key == key && entry.name == name) return &entry;
    return nullptr;
}

std::optional<double> FighterView::AnimationSet::Duration(const std::string& animation) const
{
    const Entry* entry = Find(animation);
    if (!entry) return std::nullopt;
    return entry->player->Duration();
}

void FighterView::AnimationSet::StopCurrent()
{
    waitStop = true;
    const Entry* playing = current;
    playing->player->Stop();
    waitStop = false;
    // A player that was not playing any more leaves no stop notice behind.
    if (current == playing) Release();
}

void FighterView::AnimationSet::FailToSetCurrent(const std::string& animation) const
{
    if (waitStop) FailWhileStopping(current ? current->player.get() : nullptr, animation, kind);
    ThrowNotFound(animation, kind);
}

void FighterView::AnimationSet::Release()
{
    current->onStop->SetListener(nullptr);
    current = nullptr;
}

void FighterView::AnimationSet::OnAnimationStop(Animations::IAnimationPlayer& player, bool)
{
    if (!current || current->player.get() != &player) FailNotCurrent(current ? current->player.get() : nullptr, player);
    Release();
}

Engine::Task<bool> FighterView::AnimationSet::PlayAsync(Simulator& simulator, const std::string& animation,
                                                        const Engine::CancellationToken& token, bool force)
{
    if (!SetCurrent(animation, force, simpleFrom)) return current->player->Wait(token);
    const Entry* playing = current;
    auto task = playing->simple ? playing->simple->PlayHere(simulator, speed, token)
                                : playing->player->Play(simulator, speed, token);
    if (paused && current == playing) playing->player->Pause();
    return task;
}

Engine::Task<bool> FighterView::AnimationSet::PlayAsync(Simulator& simulator, const std::string& animation,
                                                        const Animations::AnimationArgs& args,
                                                        const Engine::CancellationToken& token)
{
    Logger::Assert(SetCurrent(animation, true));
    const Entry* playing = current;
    auto task = playing->complex ? playing->complex->PlayWith(simulator, args, speed, token)
                                 : playing->player->PlayWithArgs(simulator, args, speed, token);
    if (paused && current == playing) playing->player->Pause();
    return task;
}

void FighterView::AnimationSet::Reset()
{
    if (current) current->player->Stop();
    if (current) Release();
    paused = false;
    waitStop = false;
    speed = 1.0f;
}

void FighterView::AnimationSet::SetSpeed(float value)
{
    speed = value;
    if (current) current->player->UpdateSpeed(value);
}

void FighterView::AnimationSet::SetIsPaused(bool value)
{
    if (paused == value) return;
    paused = value;
    if (!current) return;
    if (value)
        current->player->Pause();
    else
        current->player->Resume();
}

// ---- AnimationsPool ----

std::shared_ptr<FighterView::AnimationSet> FighterView::AnimationsPool::CreateObj(const std::string& kind)
{
    return std::make_shared<AnimationSet>(kind, *container);
}

std::string FighterView::AnimationsPool::ClearObj(AnimationSet& set)
{
    set.Reset();
    return set.Kind();
}

// ---- Effect ----

FighterView::Effect::Effect(const std::string& name, std::shared_ptr<FighterView> effectOwner, DataContainer& container)
    : Animations::ComplexAnimation(effectOwner->Kind(), container.LoadEffect(name), container),
      owner(std::move(effectOwner))
{
}

void FighterView::Effect::Play(Simulator& simulator, const Animations::AnimationArgs& args, float speed)
{
    PlayClips(simulator, args, speed);
}

} // namespace Game::FastSimulation

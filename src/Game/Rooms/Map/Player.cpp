/*
 * Drives one character view over the hexes of a room and keeps the state of its current walk.
 * MoveAsync is the centre: it joins, replaces or starts a walk, takes the points from FindPath,
 * waits for the view to follow them and ends through FinishMove. The shared completion source
 * `walk` is both what joined callers wait on and the mark of which walk is current. Init has to
 * bind a view before the plain forwarding methods are called, and SetBoard has to give a board
 * before FindPath can be used.
 */
#include "Game/Rooms/Map/Player.h"

#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Rooms/Input/GlobalParams.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms::Map {

namespace {

const Logger& logger()
{
    static const Logger& instance = Logger::Create("Player");
    return instance;
}

void SetLayerAll(Engine::Transform& transform, int layer)
{
    transform.GetGameObject().SetLayer(layer);
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) SetLayerAll(*transform.GetChild(i), layer);
}

} // namespace

// A null view is stored too and unbinds the old one; MoveAsync then ends with false and
// ObjectAnimations returns null.
void Player::Init(std::shared_ptr<CharacterView> view)
{
    player = std::move(view);
    if (!player) return;
    player->PlayIdleAnimation(false);
    if (Playables::ObjectAnimations* animations = player->Animations()) SetLayerAll(animations->GetTransform(), 0);
}

Position Player::Hex() const
{
    return player->CurrentHex();
}

bool Player::IsVisible() const
{
    return player->IsVisible();
}

Engine::Vector3 Player::WorldPosition() const
{
    return player->Position();
}

Engine::Vector3 Player::LocalPosition() const
{
    return player->LocalPosition();
}

void Player::SetLocalPosition(Engine::Vector3 value)
{
    player->SetLocalPosition(value);
}

Playables::ObjectAnimations* Player::ObjectAnimations() const
{
    return player ? player->Animations() : nullptr;
}

void Player::Activate()
{
    player->Activate();
}

void Player::Deactivate()
{
    player->Deactivate();
}

void Player::Place(Position hex)
{
    player->Place(hex, false);
}

Engine::Observable<Engine::Vector3> Player::Move(Engine::Vector3 toPoint, bool isLocalPosition, bool animated,
                                                 std::optional<int> speed, bool lookTo,
                                                 std::optional<std::string> customMoveAnimation)
{
    return player->Move(toPoint, isLocalPosition, animated, speed, lookTo, std::move(customMoveAnimation));
}

Engine::Task<bool> Player::MoveAsync(Position toPos, std::function<void()> finishCallback, bool toNeighbour,
                                     bool isWalk)
{
    // Keeps the avatar alive across the co_await below, so it must already be owned by a
    // shared_ptr.
    auto self = shared_from_this();
    // Stored before the join test, so a joined walk runs the newest callback and the earlier one
    // is dropped.
    finishMoveCallback = std::move(finishCallback);
    // Both are tested because a walk stopped inside the view clears `walk` but leaves movingToHex
    // set; asking for that hex again then starts afresh.
    if (movingToHex == toPos && walk) {
        // The walk heading there goes on and will run the new callback.
        const auto joined = walk;
        co_return co_await joined->GetTask();
    }
    // Has to come before the two assignments below, which it would otherwise wipe. It clears the
    // old `walk`, so the earlier call finds on resuming that it is no longer current.
    CancelMovePlayer(true, true);
    movingToHex = toPos;
    const auto done = std::make_shared<Engine::TaskCompletionSource<bool>>();
    walk = done;
    if (!player || !player->HasView()) {
        logger().LogWarning(fmt::format("stop because no avatar yet: MoveAsync({0})", toPos.ToString()));
        walk.reset();
        movingToHex.reset();
        done->TrySetResult(false);
        co_return false;
    }
    std::vector<Engine::Vector3> path;
    const bool there = player->CurrentHex() == toPos || player->LocalPosition() == player->HexGrid().HexToPoint(toPos);
    if (!there) {
        if (board) {
            path = FindPath(toPos, toNeighbour);
        } else {
            logger().LogWarning(fmt::format("stop because no room board yet: MoveAsync({0})", toPos.ToString()));
        }
    }
    // With no points to follow, the avatar does not move and the call goes straight to the finish:
    // the callback runs and the result is true.
    if (!path.empty()) {
        const bool arrived = co_await player->MoveByPathAsync(std::move(path), isWalk ? WalkAnimation : RunAnimation,
                                                              {}, static_cast<float>(isWalk ? WalkSpeed : RunSpeed));
        // If a walk to B replaced this one to A, `walk` holds B's source here, so A completes only
        // its own source and leaves B's state alone.
        if (!arrived || walk != done) {
            // Stopped inside the view, or a walk elsewhere took this one's place: no callback.
            if (walk == done) walk.reset();
            done->TrySetResult(false);
            co_return false;
        }
    }
    // Cleared before FinishMove, because the callback may start the next walk and a later reset
    // would erase it. Joined callers are completed last, after the callback has run.
    walk.reset();
    FinishMove();
    done->TrySetResult(true);
    co_return true;
}

// Needs both a view and a board, which MoveAsync checks first. The neighbour search yields whole
// hexes and the smooth search yields sub-grid points, so each has its own conversion.
std::vector<Engine::Vector3> Player::FindPath(Position toPos, bool toNeighbour) const
{
    Camera::HexGrid& grid = player->HexGrid();
    std::vector<Engine::Vector3> path;
    const Position from = player->CurrentHex();
    if (toNeighbour) {
        for (const Position hex : board->FindPathToNeighbour(from, toPos)) path.push_back(grid.HexToPoint(hex));
    } else {
        for (const Engine::Vector2 point : board->FindSmoothPath(from, toPos, true))
            path.push_back(grid.SubGridPointToPoint(point));
    }
    return path;
}

void Player::FinishMove()
{
    if (player) {
        player->StopMove();
        // No event here: an arrival must not be told as a cancel.
        CancelMovePlayer(true, false);
        player->PlayIdleAnimation(false);
    }
    // A copy: the callback may start the next walk, which replaces the stored one.
    if (auto callback = finishMoveCallback) callback();
}

// Without the event, `walk` is left to the caller: MoveAsync has cleared it before FinishMove, and
// ClearSingleton completes it afterwards.
void Player::CancelMovePlayer(bool returnToIdle, bool withFireEvent)
{
    movingToHex.reset();
    if (!playerMoveDisposable.IsEmpty()) {
        playerMoveDisposable.Dispose();
        if (withFireEvent) cancelMoveSubject.OnNext(Engine::Unit{});
    }
    if (player && player->HasView()) {
        // The walk in progress learns that it gave way when the view stops it.
        if (walk && withFireEvent) walk.reset();
        player->StopMove();
        if (returnToIdle) player->PlayIdleAnimation(false);
    }
}

void Player::LookTo(Position hex, bool force)
{
    const Engine::Vector3 point = player->HexGrid().HexToPoint(hex);
    Engine::Transform* container = GlobalParams::HexGridContainer();
    // The hex point is in the grid container's space and is turned into a world point; without a
    // container it is used as it is.
    player->LookTo(container ? container->TransformPoint(point) : point, force, true);
}

void Player::LookTo(Engine::Vector3 point, bool force)
{
    player->LookTo(point, force, true);
}

void Player::PlayAnimation(const std::string& name, bool force)
{
    player->PlayAnimation(name, force);
}

void Player::SetCustomIdle(std::string idle)
{
    player->SetCustomIdle(std::move(idle));
}

void Player::PlayIdleAnimation()
{
    const std::string cutscene = runningCutscene ? runningCutscene() : std::string{};
    if (!cutscene.empty()) {
        logger().LogError("Player.PlayIdleAnimation: stop because HasRunningCutscene " + cutscene);
        return;
    }
    if (Playables::ObjectAnimations* animations = player->Animations()) animations->Stop();
    player->PlayIdleAnimation(true);
}

Engine::Task<void> Player::AppearFromPortal()
{
    auto self = shared_from_this();
    player->Activate();
    if (Playables::ObjectAnimations* animations = player->Animations())
        co_await animations->PlayAsync(AppearAnimation, nullptr, {}, true);
}

Engine::Task<void> Player::DisappearIntoPortal()
{
    auto self = shared_from_this();
    if (Playables::ObjectAnimations* animations = player->Animations())
        co_await animations->PlayAsync(DisappearAnimation, nullptr, {}, true);
    // Hidden only after the animation has ended, and tested again because Init may have unbound
    // the view during the wait.
    if (player) player->Deactivate();
}

void Player::ClearSingleton()
{
    CancelMovePlayer(false, false);
    // Callers that joined the walk get false instead of waiting on; no finish callback runs.
    if (walk) walk->TrySetResult(false);
    walk.reset();
    ObjectSingleton<Player>::ClearSingleton();
}

} // namespace Game::Rooms::Map

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Math/Vector3.h"
#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Reactive/Unit.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/Common/Hexes/Position.h"
#include "Game/Rooms/Views/IRoomAvatar.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "game_proto.pb.h"

namespace Game {
class HexBoard;
}

namespace Game::Playables {
class ObjectAnimations;
}

namespace Game::Presentation::Views {
class CharacterView;
}

namespace Game::Rooms::Map {

// The player's avatar on the room map: one character view on the hexes of the room shown, walking along hex
// paths to a tapped hex or a touched giver, turning, appearing and disappearing through a portal, idling.
class Player final : public ObjectSingleton<Player>,
                     public Views::IRoomAvatar,
                     public std::enable_shared_from_this<Player> {
public:
    using CharacterView = Presentation::Views::CharacterView;

    static constexpr int WalkSpeed = 3;
    static constexpr int RunSpeed = 5;
    static constexpr const char* WalkAnimation = "walk";
    static constexpr const char* RunAnimation = "move";
    static constexpr const char* AppearAnimation = "appear";
    static constexpr const char* DisappearAnimation = "disappear";
    // The avatar's model: without the eclipse until the intro is over.
    static constexpr const char* AvatarKind = "ch_onyra";
    static constexpr const char* AvatarKindNoEclipse = "ch_onyra_no_eclipse";
    static const char* AvatarKindForStage(PStage stage)
    {
        return stage < PStage_IntroFinish ? AvatarKindNoEclipse : AvatarKind;
    }

    // Binds the view: it idles (not forced) and its model draws in layer 0.
    void Init(std::shared_ptr<CharacterView> view);
    const std::shared_ptr<CharacterView>& View() const { return player; }

    // The board of the room shown, for the paths; none before the first room.
    HexBoard* Board() const { return board; }
    void SetBoard(HexBoard* value) { board = value; }

    Position Hex() const;
    bool IsVisible() const;
    Engine::Vector3 WorldPosition() const;
    Engine::Vector3 LocalPosition() const;
    void SetLocalPosition(Engine::Vector3 value);
    Playables::ObjectAnimations* ObjectAnimations() const;

    void Activate();
    void Deactivate();
    // On the hex's centre at once.
    void Place(Position hex);
    Engine::Observable<Engine::Vector3> Move(Engine::Vector3 toPoint, bool isLocalPosition, bool animated,
                                             std::optional<int> speed, bool lookTo,
                                             std::optional<std::string> customMoveAnimation);

    // Walks (speed 3, "walk") or runs (speed 5, "move") to the hex, or next to it; `finishCallback` runs on
    // arrival. A walk already heading there goes on and runs this callback instead; a walk elsewhere gives way.
    // True when the walk arrived, false when another took its place or the view stopped it.
    Engine::Task<bool> MoveAsync(Position toPos, std::function<void()> finishCallback, bool toNeighbour, bool isWalk);
    const std::optional<Position>& MovingToHex() const { return movingToHex; }
    Engine::Observable<Engine::Unit> OnCancelMove() const { return cancelMoveSubject.AsObservable(); }
    // Stops the walk; with `returnToIdle` the view idles, with `withFireEvent` a held movement's cancel is told.
    void CancelMovePlayer(bool returnToIdle, bool withFireEvent);

    // Turns towards the centre of a hex of the room board, or towards a world point.
    void LookTo(Position hex, bool force);
    void LookTo(Engine::Vector3 point, bool force) override;
    void PlayAnimation(const std::string& name, bool force) override;
    // A room view sends the avatar to what was touched: a walk without a callback.
    Engine::Task<bool> WalkTo(Position hex) override { return MoveAsync(hex, {}, false, true); }
    void SetCustomIdle(std::string idle);
    // Idles, unless a cutscene runs: it keeps the avatar's animation then.
    void PlayIdleAnimation();
    // The cutscene running now, or an empty text; none asked: no cutscene runs.
    void SetRunningCutscene(std::function<std::string()> query) { runningCutscene = std::move(query); }

    Engine::Task<void> AppearFromPortal();
    Engine::Task<void> DisappearIntoPortal();
    // kept-empty: Destroy the avatar lives as long as the game; its view goes with the room map's container.
    void Destroy() {}

    void ClearSingleton() override;

private:
    std::vector<Engine::Vector3> FindPath(Position toPos, bool toNeighbour) const;
    void FinishMove();

    std::shared_ptr<CharacterView> player;
    HexBoard* board = nullptr;
    std::optional<Position> movingToHex;
    std::function<void()> finishMoveCallback;
    // Completes the walk in progress: true on arrival, false when it gave way.
    std::shared_ptr<Engine::TaskCompletionSource<bool>> walk;
    Engine::Subject<Engine::Unit> cancelMoveSubject;
    Engine::Subscription playerMoveDisposable;
    std::function<std::string()> runningCutscene;
};

} // namespace Game::Rooms::Map

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Reactive/Unit.h"
#include "Engine/Tasks/Task.h"
#include "Game/Common/Direction.h"
#include "Game/Common/Hexes/Position.h"
#include "Game/GamePlay/Rooms/DoorTouchEvent.h"
#include "game_proto.pb.h"

namespace Game {
class Character;
class HexBoard;
class Pet;
} // namespace Game

namespace Game::BattleLogic {
class IBattlePerformer;
}

namespace Game::BattleLogic::Debug {
class IPerformerLogsHolder;
}

namespace Game::Rooms {

class Room;

// What the rooms controller does on the scene and asks of it: the room views of a visit (by room kind), the
// avatar, and the screen around them (dialogs, cutscenes, conversations, the HUD). The room map's scene side
// implements it and puts it in place; until then a stand-in (`RoomsDisplayStandIn`) shows nothing.
class IRoomsDisplay {
public:
    // What a room view reports: a door touched, an exit (the car, an exit decoration) touched at a hex.
    struct RoomTouches {
        std::function<void(const DoorTouchEvent&)> door;
        std::function<void(Position)> exit;
    };

    virtual ~IRoomsDisplay() = default;

    // ---- The visit ----
    // A visit begins: the room views left under the rooms' parent by an earlier visit go.
    virtual void BeginVisit() = 0;
    // A visit ends: the location loaded as a whole, the camera's room offset, the scene's lightmaps, the
    // resources the visit loaded and every object under the rooms' parent but the avatar's go.
    virtual void EndVisit() = 0;

    // ---- Room views ----
    // Makes the room's view at that local point under the rooms' parent and builds it from the room; false
    // (said) when it cannot be built, and then no view of the room stays.
    virtual Engine::Task<bool> CreateRoomView(std::shared_ptr<Room> room, Engine::Vector3 localPosition) = 0;
    virtual bool HasView(const std::string& roomKind) = 0;
    virtual std::vector<Position> BlockedHexes(const std::string& roomKind) = 0;
    // The view comes to the front: shown, its closed doors, quest marks and arrows refreshed.
    virtual void ShowView(const std::string& roomKind) = 0;
    // The view is left behind: its hidden objects show, its arrows and givers' panels hide.
    virtual void HideView(const std::string& roomKind) = 0;
    // Switches the view's object on or off.
    virtual void SetViewActive(const std::string& roomKind, bool active) = 0;
    virtual bool IsBaked(const std::string& roomKind) = 0;
    // The view's lightmap sets, and the index of its first one in the scene's list.
    virtual int LightmapCount(const std::string& roomKind) = 0;
    virtual void UpdateLightmaps(const std::string& roomKind, int index) = 0;
    // The scene's lightmaps become those of the views, in that order.
    virtual void SetSceneLightmaps(const std::vector<std::string>& roomKinds) = 0;
    // Shows the character in the view (an enemy on the enemies' side), facing the room's entrance; with
    // `withAnim` it rises.
    virtual Engine::Task<void> ShowCharacter(std::string roomKind, std::shared_ptr<Character> character, bool isEnemy,
                                             bool withAnim) = 0;
    // The point in front of the view's door on that side at the view's floor height, in the view's own space
    // when `isLocal`, else in the rooms' parent's; none without a view or a door part on that side.
    virtual std::optional<Engine::Vector3> DoorPoint(const std::string& roomKind, Direction direction,
                                                     bool isLocal) = 0;
    // A point of the view's own space in the rooms' parent's; none without a view.
    virtual std::optional<Engine::Vector3> PointInRoom(const std::string& roomKind, Engine::Vector3 point) = 0;
    virtual void SetVisibleArrows(const std::string& roomKind, bool visible) = 0;
    virtual void SetArrowEnabled(const std::string& roomKind, Direction direction, bool enabled) = 0;
    // Rebuilds the view's quest givers from its room's list.
    virtual Engine::Task<void> RefreshQuestGivers(std::string roomKind) = 0;
    // The touches of the view's quest givers as they stand now, until the subscription ends.
    virtual Engine::Subscription SubscribeQuestGivers(const std::string& roomKind,
                                                      std::function<void(const PQuestGiver&)> onTouch) = 0;
    virtual Engine::Subscription SubscribeTouches(const std::string& roomKind, RoomTouches touches) = 0;

    // ---- A location baked as one object ----
    // Makes the location's whole object ("Locations/Baked/<map>/<map>.prefab") under the rooms' parent at its
    // local zero and answers the names of its direct children, one per room, in their order; none when the
    // catalogue holds no such object. The lookups of a visit are kept, misses included, until it ends.
    virtual Engine::Task<std::optional<std::vector<std::string>>> LoadWholeLocation(std::string mapKind)
    {
        (void)mapKind;
        return Engine::Task<std::optional<std::vector<std::string>>>::FromResult(std::nullopt);
    }
    // The whole location's child at that position becomes the room's view, built as a part of the whole, with
    // its door arrows hidden; false (said) when it cannot be built.
    virtual Engine::Task<bool> CreateWholeRoomView(std::shared_ptr<Room> room, std::size_t child)
    {
        (void)room;
        (void)child;
        return Engine::Task<bool>::FromResult(false);
    }
    // The whole location's lightmap sets, numbered from 0 for as long as they are found, become the scene's and
    // its renderers use them from set 0; answers how many were found.
    virtual Engine::Task<int> LoadWholeLightmaps(std::string mapKind)
    {
        (void)mapKind;
        return Engine::Task<int>::FromResult(0);
    }
    // A whole location that could not be laid out goes again, with the views made from it.
    virtual void DropWholeLocation() {}

    // ---- The camera and the light ----
    virtual Engine::Vector3 CameraLocalPosition() = 0;
    virtual void SetCameraLocalPosition(Engine::Vector3 value) = 0;
    virtual void SetCameraGlobalOffset(Engine::Vector3 value) = 0;
    virtual void SetDirectionLight(bool active) = 0;
    // The curtain of a screen change goes, animated.
    virtual void HideCurtain() = 0;
    // An entry that failed gives the floor and the touches back to the player.
    virtual void ReleaseTouches() = 0;

    // ---- The avatar ----
    // The board the avatar's paths go on.
    virtual void SetAvatarBoard(HexBoard* board) = 0;
    // Walks (or runs) the avatar to the hex: true when it arrived and `onArrived` ran, false when another walk
    // took its place or the walk was stopped.
    virtual Engine::Task<bool> MoveAvatar(Position hex, std::function<void()> onArrived, bool isWalk) = 0;
    virtual void TurnAvatar(Position hex) = 0;

    // ---- Battles ----
    // A performer that plays a battle on a room view's characters and keeps its log.
    struct BattlePerformer {
        std::shared_ptr<BattleLogic::IBattlePerformer> performer;
        std::shared_ptr<BattleLogic::Debug::IPerformerLogsHolder> logs;
    };
    // None without a view of the room.
    virtual BattlePerformer CreateBattlePerformer(const std::string& roomKind, PBattleType battleType) = 0;
    // The character's view leaves the room view and goes; with an effect named, the effect plays first.
    virtual void RemoveCharacter(const std::string& roomKind, int characterId, const std::string& effect) = 0;
    // A pet of the player's team shows in the room view at its hex: with an appearance effect it stays hidden
    // for `firstPause` seconds while the effect plays, then rises for `secondPause`; with `fightMode` its fight
    // panel shows.
    virtual Engine::Task<void> ShowTeamMember(std::string roomKind, std::shared_ptr<Pet> pet,
                                              std::string appearanceEffect, double firstPause, double secondPause,
                                              bool fightMode) = 0;
    // The characters' fight panels go (before a battle takes them over).
    virtual void LeaveFightMode(const std::string& roomKind, int characterId) = 0;
    virtual void PlaceAvatar(Position hex) = 0;
    // The UI leaves the mode it is in (a battle's).
    virtual void DeactivateUIMode() = 0;
    // The battle team dialog, on its skills tab or its pets tab.
    virtual void OpenBattleTeamDialog(bool skillsTab) = 0;

    // ---- The screen around the room ----
    virtual bool HasDisplayedDialogs() = 0;
    virtual Engine::Observable<Engine::Unit> OnDialogsRefreshed() = 0;
    virtual bool HasRunningCutscene() = 0;
    virtual bool IsConversationActive() = 0;
    // The HUD's minimap button; an empty source without a HUD.
    virtual Engine::Observable<Engine::Unit> OnMinimapTouch() = 0;
};

// Warns "stop because no room views yet: <call>" for what it would do and answers that nothing is shown: no
// view, no dialog, no cutscene, no conversation, no HUD; the avatar's walks end where they start, not arrived.
std::shared_ptr<IRoomsDisplay> RoomsDisplayStandIn();

} // namespace Game::Rooms

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Addressables/ResourceLocation.h"
#include "Engine/Objects/Ref.h"
#include "Game/GamePlay/Rooms/RoomsDisplay.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Game::HUD {
class HUD;
}

namespace Game::Widgets {
class ChangeScreenUI;
}

namespace Game::Rooms {
class DirectionLightController;
}

namespace Game::Rooms::Views {
class RoomView;
}

namespace Game::Rooms::Map {

// The rooms controller's display on the room map's scene: the rooms' parent with the room views under it (one
// per room kind, held as references that read null once a view went), the avatar (`Player`), the camera rig,
// the dialogs manager and the main HUD.
class RoomMapDisplay final : public IRoomsDisplay {
public:
    // The avatar's object keeps its name, so that the end of a visit leaves it under the rooms' parent.
    static constexpr const char* AvatarObjectName = "ch_onyra";

    // The HUD, the light and the curtain are optional: without them nothing shows.
    struct Scene {
        HUD::HUD* hud = nullptr;
        DirectionLightController* directionLight = nullptr;
        Widgets::ChangeScreenUI* curtain = nullptr;
    };

    RoomMapDisplay(Engine::Transform& parentRooms, Scene scene);

    void BeginVisit() override;
    void EndVisit() override;

    Engine::Task<bool> CreateRoomView(std::shared_ptr<Room> room, Engine::Vector3 localPosition) override;
    bool HasView(const std::string& roomKind) override;
    std::vector<Position> BlockedHexes(const std::string& roomKind) override;
    void ShowView(const std::string& roomKind) override;
    void HideView(const std::string& roomKind) override;
    void SetViewActive(const std::string& roomKind, bool active) override;
    bool IsBaked(const std::string& roomKind) override;
    int LightmapCount(const std::string& roomKind) override;
    void UpdateLightmaps(const std::string& roomKind, int index) override;
    void SetSceneLightmaps(const std::vector<std::string>& roomKinds) override;
    Engine::Task<void> ShowCharacter(std::string roomKind, std::shared_ptr<Character> character, bool isEnemy,
                                     bool withAnim) override;
    std::optional<Engine::Vector3> DoorPoint(const std::string& roomKind, Direction direction, bool isLocal) override;
    std::optional<Engine::Vector3> PointInRoom(const std::string& roomKind, Engine::Vector3 point) override;
    void SetVisibleArrows(const std::string& roomKind, bool visible) override;
    void SetArrowEnabled(const std::string& roomKind, Direction direction, bool enabled) override;
    Engine::Task<void> RefreshQuestGivers(std::string roomKind) override;
    Engine::Subscription SubscribeQuestGivers(const std::string& roomKind,
                                              std::function<void(const PQuestGiver&)> onTouch) override;
    Engine::Subscription SubscribeTouches(const std::string& roomKind, RoomTouches touches) override;

    BattlePerformer CreateBattlePerformer(const std::string& roomKind, PBattleType battleType) override;
    void RemoveCharacter(const std::string& roomKind, int characterId, const std::string& effect) override;
    Engine::Task<void> ShowTeamMember(std::string roomKind, std::shared_ptr<Pet> pet, std::string appearanceEffect,
                                      double firstPause, double secondPause, bool fightMode) override;
    void LeaveFightMode(const std::string& roomKind, int characterId) override;
    void PlaceAvatar(Position hex) override;
    void DeactivateUIMode() override;
    void OpenBattleTeamDialog(bool skillsTab) override;

    Engine::Task<std::optional<std::vector<std::string>>> LoadWholeLocation(std::string mapKind) override;
    Engine::Task<bool> CreateWholeRoomView(std::shared_ptr<Room> room, std::size_t child) override;
    Engine::Task<int> LoadWholeLightmaps(std::string mapKind) override;
    void DropWholeLocation() override;

    Engine::Vector3 CameraLocalPosition() override;
    void SetCameraLocalPosition(Engine::Vector3 value) override;
    void SetCameraGlobalOffset(Engine::Vector3 value) override;
    void SetDirectionLight(bool active) override;
    void HideCurtain() override;
    void ReleaseTouches() override;

    void SetAvatarBoard(HexBoard* board) override;
    Engine::Task<bool> MoveAvatar(Position hex, std::function<void()> onArrived, bool isWalk) override;
    void TurnAvatar(Position hex) override;

    bool HasDisplayedDialogs() override;
    Engine::Observable<Engine::Unit> OnDialogsRefreshed() override;
    bool HasRunningCutscene() override { return false; }
    bool IsConversationActive() override { return false; }
    Engine::Observable<Engine::Unit> OnMinimapTouch() override;

    // The room's view, null while it has none.
    Views::RoomView* View(const std::string& roomKind) const;

    // The whole location's object while one is shown; null otherwise.
    Engine::GameObject* WholeLocation() const { return wholeLocation.Get(); }

private:
    Engine::Ref<Engine::Transform> parentRooms;
    void DestroyChildren(const std::function<bool(Engine::GameObject&)>& goes);
    // The first resource location at the address, looked up once a visit (a miss too); none when there is none.
    Engine::Task<Engine::ResourceLocationPtr> GetResource(std::string address);
    // Gives back what the visit's whole location loaded and forgets the lookups.
    void CleanAddressablesResources();
    // A room view on the object, with the avatar its quest objects send.
    Views::RoomView* MakeView(Engine::GameObject& object);

    // The lookups by address, misses included, and the loads to give back at the end of the visit.
    std::map<std::string, Engine::ResourceLocationPtr, std::less<>> lightmapsResources;
    std::vector<std::function<void()>> addressablesResources;
    Engine::Ref<Engine::GameObject> wholeLocation;
    // Counts the visits begun and ended, so that a whole location made after its visit ended does not stay.
    int visits = 0;

    std::map<std::string, Engine::Ref<Views::RoomView>, std::less<>> views;
    Engine::Ref<HUD::HUD> hud;
    Engine::Ref<DirectionLightController> directionLight;
    Engine::Ref<Widgets::ChangeScreenUI> curtain;
};

} // namespace Game::Rooms::Map

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Addressables/AsyncOperationHandle.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Tasks/Task.h"
#include "Game/Common/Direction.h"
#include "Game/Common/Hexes/Position.h"
#include "Game/Net/Controllers/IMapControllers.h"
#include "Game/Rooms/Touch/DoorTouchEvent.h"
#include "game_proto.pb.h"

namespace Engine {
class Texture;
class Transform;
} // namespace Engine

namespace Game {
class IQuestsController;
}

namespace Game::BattleLogic {
class IFighterData;
}

namespace Game::Presentation::Views {
class CharacterView;
class CharacterViewsContainer;
} // namespace Game::Presentation::Views

namespace Game::Rooms {
class ActorPlaceholder;
class CarController;
class DoorArrow;
class PatrolChest;
class PrefabLightmapManager;
class QuestGiverBehaviour;
class QuestTouchObject;
} // namespace Game::Rooms

namespace Game::Rooms::LocationConstructor {
class Door;
class Location;
} // namespace Game::Rooms::LocationConstructor

namespace Game::Rooms::Views {

class CloseDoorView;
class IRoomAvatar;

// One room of the room map on the scene: its template loaded once, a door or a wall on each side as the room
// has doors, its characters, quest givers and their marks, its lightmaps; door touches become the room's door
// events, the car's touch its way out.
//
// The first refresh with a room builds it; a refresh that comes while the build runs waits for it, and every
// refresh then updates only what changes (closed doors, quest marks, arrows, chests). The player's level, quest
// items and quests each refresh it.
class RoomView final : public Engine::Component {
public:
    // The avatar the view sends to the quest objects touched; none: the touch only warns.
    using AvatarLookup = std::function<IRoomAvatar*()>;
    // A directional and a colour lightmap, given back when the view loads others or goes.
    struct LightmapRecord {
        Engine::AsyncOperationHandle<std::shared_ptr<const Engine::Texture>> directional;
        Engine::AsyncOperationHandle<std::shared_ptr<const Engine::Texture>> color;
    };
    static constexpr int QuestGiverLayer = 10;
    static constexpr const char* QuestObjectAnimation = "look_about_introRoom";
    static constexpr const char* PatrolChestTemplate = "Patrol/PatrolChest";

    IRoomModel* Room() const { return room.get(); }
    Presentation::Views::CharacterViewsContainer* CharacterViewsContainer() const
    {
        return characterViewsContainer.get();
    }
    const std::vector<Engine::Ref<QuestGiverBehaviour>>& QuestGiverBehaviours() const { return questGiverBehaviours; }
    const std::vector<std::pair<PQuestGiver, std::shared_ptr<Presentation::Views::CharacterView>>>&
    QuestGiverViews() const
    {
        return questGiverViews;
    }
    std::vector<Engine::Ref<QuestTouchObject>> QuestTouchObjects() const;
    CarController* GetCarController() const;
    // Empty while no location is loaded.
    std::vector<Position> BlockedHexes() const;
    Position PlayerPos() const;
    // The floor's local height; 0 without a location or floor.
    float FloorHeight() const;
    PrefabLightmapManager* LightmapManager() const;
    const std::vector<LightmapRecord>& Lightmaps() const { return lightmaps; }
    bool IsBaked() const { return isBaked; }
    bool BakedIsWholly() const { return bakedIsWholly; }
    LocationConstructor::Location* GetLocation() const;
    const std::string& CurrentMap() const { return currentMap; }
    Engine::Event<const DoorTouchEvent&>& OnTouchDoor() { return touchDoorEvent; }
    Engine::Event<Position>& OnExitTouch() { return exitTapEvent; }
    void SetAvatar(AvatarLookup lookup) { avatar = std::move(lookup); }

    Engine::Task<void> SetViewModel(std::shared_ptr<IRoomModel> newRoom, bool isWhollyBaked);
    Engine::Task<void> Refresh();
    // Each giver of the room once: a later call supersedes one still placing its givers.
    Engine::Task<void> RefreshQuestGivers();
    Engine::Task<void> AddQuestGiver(PQuestGiver questGiver);
    Engine::Task<std::shared_ptr<Presentation::Views::CharacterView>>
    AddCharacter(const BattleLogic::IFighterData& character, bool isEnemy);
    bool RemoveCharacter(std::int32_t id, std::shared_ptr<Presentation::Views::CharacterView>& cview);
    std::shared_ptr<Presentation::Views::CharacterView> GetQuestGiverView(const std::string& kind) const;
    // None without a location, or when no room lies behind that side.
    LocationConstructor::Door* GetDoor(Direction direction) const;
    DoorArrow* GetArrow(Direction direction) const;
    void RefreshArrows();
    void SetVisibleArrows(bool visible);
    void RegisterCloseDoor(Direction direction, CloseDoorView& marker);
    void RefreshDoorsClosed();
    void RefreshQuestIcons();
    // The icon a giver of that kind shows, by the first rule that holds; empty for none.
    static std::string QuestIconFor(IQuestsController& quests, const std::string& giverKind);
    // A supply's chest is updated; none: every chest from its own supply.
    void RefreshPatrolChest(const std::optional<PPatrolSupply>& newSupply);
    // The chests of the room's patrol supplies, in the supplies' order; none outside patrol supply rooms.
    const std::vector<Engine::Ref<PatrolChest>>& PatrolChests() const { return patrolChest; }
    // Where the chests of that many supplies stand in the room.
    static std::vector<Engine::Vector3> PatrolChestPositions(std::size_t count);
    void Show();
    void Hide();
    void UpdateLightmaps(int index);
    void TouchDoor(const DoorTouchEvent& doorTouchEvent);
    void ExitTouch(Position hex) { exitTapEvent.Raise(hex); }
    void ExitFromMap(Position hex) { exitTapEvent.Raise(hex); }
    void DecorTapCompleted(Engine::Transform& decor, const ActorPlaceholder& actorPlaceHolder);
    void QuestTouchObjectTouches(QuestTouchObject& questTouchObject);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The first load of the room: its template, doors and walls, characters, givers and lightmaps.
    Engine::Task<void> Build();
    // Each refresh after the build.
    void RefreshShown();
    Engine::Task<void> LoadLightmaps();
    void ClearLight();
    void ClearQuestGivers();
    // Places one giver unless a later placing began meanwhile; false when it was superseded.
    Engine::Task<bool> PlaceQuestGiver(PQuestGiver questGiver, std::uint64_t placing);
    Engine::Task<Engine::Ref<Engine::GameObject>> InstantiateLocation();
    void RouteLocationTouches();
    void ShowSides();
    // One chest per patrol supply of the room; a touch on one with supply left opens the supply dialog.
    void PlacePatrolChests();
    static Engine::Task<void> WalkToQuestObject(Engine::Ref<RoomView> self, Engine::Ref<QuestTouchObject> target,
                                                Position hotPoint);

    std::shared_ptr<IRoomModel> room;
    Engine::Ref<LocationConstructor::Location> location;
    std::vector<Engine::Ref<QuestGiverBehaviour>> questGiverBehaviours;
    std::vector<std::pair<PQuestGiver, std::shared_ptr<Presentation::Views::CharacterView>>> questGiverViews;
    std::vector<std::pair<Direction, Engine::Ref<CloseDoorView>>> closeDoors;
    std::shared_ptr<Presentation::Views::CharacterViewsContainer> characterViewsContainer;
    Engine::Ref<Engine::GameObject> characters;
    std::vector<LightmapRecord> lightmaps;
    std::vector<Engine::Ref<PatrolChest>> patrolChest;
    std::string currentMap;
    Engine::CompositeDisposable disposables;
    Engine::Event<const DoorTouchEvent&> touchDoorEvent;
    Engine::Event<Position> exitTapEvent;
    AvatarLookup avatar;
    std::optional<Engine::Task<void>> build;
    std::uint64_t placings = 0;
    bool isBaked = false;
    bool bakedIsWholly = false;
};

} // namespace Game::Rooms::Views

#include "Game/Rooms/QuestScreen/RoomScene.h"

#include <exception>

#include "Game/Rooms/Map/MainMap.h"

namespace Game::Quests {

Rooms::Map::MainMap* RoomScene::MainMap()
{
    if (!Rooms::Map::MainMapSingleton::HasSingleton()) return nullptr;
    try {
        return &Rooms::Map::MainMapSingleton::Component();
    } catch (const std::exception&) {
        // A holder without its map: the scene has none to offer.
        return nullptr;
    }
}

Rooms::Views::RoomView* RoomScene::CurrentRoomView()
{
    Rooms::Map::MainMap* map = MainMap();
    return map ? map->CurrentView() : nullptr;
}

} // namespace Game::Quests

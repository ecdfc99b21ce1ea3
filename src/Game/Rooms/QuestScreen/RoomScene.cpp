#include "Game/Rooms/QuestScreen/RoomScene.h"

#include <exception>

#include "Game/Rooms/Map/MainMap.h"
#include "Game/Rooms/SceneSingletons.h"

namespace Game::Quests {

Rooms::Map::MainMap* RoomScene::MainMap()
{
    // The holder is known only once something has asked it for its map: until then (the intro's first room is
    // shown before anyone has) it is looked for in the scenes; asking a holder that is not there would make one.
    if (!Rooms::Map::MainMapSingleton::HasSingleton() && !Rooms::IsInScenes<Rooms::Map::MainMapSingleton>())
        return nullptr;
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

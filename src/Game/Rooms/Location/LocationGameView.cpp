/*
 * Builds a preview by instantiating a location template under the view and showing either the door
 * or the wall on each side. Starting the component does this once; a later change of the template
 * or of a side shows only after another refresh.
 */
#include "Game/Rooms/Location/LocationGameView.h"

#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Game/Rooms/Location/Location.h"

namespace Game::Rooms::Views {

void LocationGameView::RefreshPrefab()
{
    Engine::Transform& own = GetTransform();
    while (own.ChildCount() > 0) Engine::Object::DestroyImmediate(&own.GetChild(0)->GetGameObject());
    // Cleared before the early returns, so that GetLocation() gives null when no template is set.
    location = nullptr;
    if (!locationPrefab) return;
    Engine::GameObject& made = locationPrefab->Instantiate(&own);
    made.GetTransform().SetLocalPosition({});
    made.GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
    location = Engine::Ref<LocationConstructor::Location>(made.GetComponent<LocationConstructor::Location>());
    if (!location) return;
    const std::pair<Game::Direction, TypeWall> sides[] = {{Game::Direction::North, North},
                                                          {Game::Direction::South, South},
                                                          {Game::Direction::West, West},
                                                          {Game::Direction::East, East}};
    // Sides are matched by direction, not by index: this table begins with North, while Doors()
    // and Walls() begin with South.
    for (const auto& [direction, type] : sides) {
        for (const auto& [side, door] : location->Doors())
            if (side == direction && door) door->SetVisible(type == TypeWall::Door);
        for (const auto& [side, wall] : location->Walls())
            if (side == direction && wall) wall->SetVisible(type == TypeWall::Wall);
    }
}

// The built instance is not handed on; the copy makes its own when it starts.
Engine::Component* LocationGameView::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<LocationGameView>();
    copy->locationPrefab = locationPrefab;
    copy->South = South;
    copy->North = North;
    copy->West = West;
    copy->East = East;
    return copy;
}

} // namespace Game::Rooms::Views

#pragma once

#include <string>
#include <vector>

#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Unit.h"
#include "Game/GamePlay/Map/MapItemTypes.h"
#include "Game/GamePlay/Map/MapItemsFile.h"
#include "Game/Model/User/QuestPointForLocation.h"

namespace Game::Map {

// A point of the global map: its settings, whether it shows, its selection and what a tap on it means. The
// label over it follows the state kept here.
class MapItem {
public:
    // A map of the point was chosen.
    struct MapItemTouchEvent {
        std::string MapKind;
        Map::TypeItem TypeItem = Map::TypeItem::Location;
    };
    // The point was tapped, with the selection it has now.
    struct PointItemTouchEvent {
        std::string PointKind;
        Map::TypeItem TypeItem = Map::TypeItem::Location;
        TypeSelected Selected = TypeSelected::None;
        bool WithAnim = false;
    };

    explicit MapItem(MapItemJson settings);

    const std::string& PointKind() const { return settings.PointKind; }
    Map::TypeItem ItemType() const { return settings.TypeItem; }
    // The level at which the point's maps can be entered.
    int NeedLevel() const { return settings.NeedLevelToVisit; }
    const std::string& NeedQuest() const { return settings.NeedQuest; }
    int CountMaps() const { return static_cast<int>(settings.MapKinds.size()); }
    const std::vector<std::string>& MapKinds() const { return settings.MapKinds; }
    // The player's level reaches the level to visit.
    bool IsEnabled() const;
    const QuestPointForLocation& Location() const { return location; }
    MapItemJson ToJson() const { return settings; }

    TypeSelected IsSelected() const { return selected; }
    void SetSelected(TypeSelected value)
    {
        selected = value;
        changed.OnNext(Engine::Unit{});
    }
    bool IsVisible() const { return visible; }
    void SetVisible(bool value)
    {
        visible = value;
        changed.OnNext(Engine::Unit{});
    }
    // After every write of the selection or the visibility, for the label that shows them.
    Engine::Observable<Engine::Unit> OnChanged() const { return changed.AsObservable(); }

    // The maps an active quest is at now, for a point shown only for active quests; else all of them.
    std::vector<std::string> ActiveMaps() const;
    // A tap: an enabled, selected point enters its one map or, with several, lets go of the selection; any
    // other point becomes selected. Then the tap is told with the selection the point has.
    void SelectCurrentPoint(bool withAnim);
    void SelectLevel(const std::string& mapKind);

    Engine::Observable<MapItemTouchEvent> OnSelectMap() const { return selectMap.AsObservable(); }
    Engine::Observable<PointItemTouchEvent> OnSelectPoint() const { return selectPoint.AsObservable(); }

    // The icons the label shows, without repeats: the shop's or the arena's own; else what the active quests
    // ask here (a giver waiting for the quest's return, the current sub-tasks of a quest here or without place).
    std::vector<std::string> GetIcons() const;

    // The label's count of maps: the active ones, then the others in the light colour.
    static std::string CounterText(int current, int max);

private:
    MapItemJson settings;
    QuestPointForLocation location;
    TypeSelected selected = TypeSelected::None;
    bool visible = true;
    Engine::Subject<MapItemTouchEvent> selectMap;
    Engine::Subject<PointItemTouchEvent> selectPoint;
    Engine::Subject<Engine::Unit> changed;
};

} // namespace Game::Map

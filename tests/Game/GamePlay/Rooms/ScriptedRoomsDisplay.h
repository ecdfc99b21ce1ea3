/*
 * Stands in for the rooms' screen in tests by implementing IRoomsDisplay without drawing anything.
 * Commands are mostly written as text to `calls`, in the order they arrive, while queries are
 * answered from public fields that the test fills in. Work that takes time returns a task backed
 * by a completion source: the test can hold back views and team members, and it ends avatar walks
 * itself. Touch handlers are kept by room kind, so a test can play the player's part through the
 * Touch methods.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Reactive/Disposable.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/GamePlay/Rooms/Model/Room.h"
#include "Game/GamePlay/Rooms/RoomsDisplay.h"
#include "Game/Model/Characters/Pet.h"

namespace TestSupport {

// A display the test drives: the views it has by room kind, door points by room and side, what the screen
// shows; it writes what it is told to `calls`, hands the touches of a view to the test (`TouchDoor`,
// `TouchExit`, `TouchGiver`) while they are subscribed, and lets the test end each avatar walk (`EndWalk`).
class ScriptedRoomsDisplay final : public Game::Rooms::IRoomsDisplay {
public:
    // HasView, DoorPoint and PointInRoom all answer from this set. A test may fill it directly,
    // and finished view creations add to it unless the room is in `broken`.
    std::set<std::string> views;
    // Points are given in the view's own space; DoorPoint shifts them when the caller wants the
    // parent's space.
    std::map<std::pair<std::string, Game::Direction>, Engine::Vector3> doorPoints;
    std::map<std::string, std::vector<PQuestGiver>> viewGivers;
    bool dialogs = false;
    bool cutscene = false;
    bool conversation = false;
    // When false, OnMinimapTouch hands out a default-constructed observable in place of the
    // `minimap` stream.
    bool hasHud = true;
    Engine::Subject<Engine::Unit> dialogsRefreshed;
    Engine::Subject<Engine::Unit> minimap;
    // Tests compare these texts literally, so changing a format string here changes what they must
    // expect. Flags are printed as true or false.
    std::vector<std::string> calls;
    // Views made at once unless the test holds them back (then `FinishView` ends the making); rooms whose
    // views cannot be built; baked views with their number of lightmap sets.
    bool holdViews = false;
    std::set<std::string> broken;
    std::map<std::string, int> baked;
    // Creations not yet finished, one for each room kind. CreateRoomView adds the entry and
    // FinishView takes it out.
    std::map<std::string, std::shared_ptr<Engine::TaskCompletionSource<bool>>> making;
    Engine::Vector3 camera;
    // Counts the requests to CreateRoomView, including those that end in failure; views made from
    // the whole location are not counted.
    int viewsMade = 0;

    // Needs a creation in progress for this room, otherwise `at` throws. The entry is removed and
    // the view registered before the task completes, so code that resumes on completion already
    // finds HasView true and may ask for the same room again. A broken room completes with false
    // and gets no view.
    void FinishView(const std::string& roomKind)
    {
        auto done = making.at(roomKind);
        making.erase(roomKind);
        if (!broken.contains(roomKind)) views.insert(roomKind);
        done->TrySetResult(!broken.contains(roomKind));
    }

    // One request to move the avatar, kept with its callback and the source of its task so that
    // the test can settle it later.
    struct Walk {
        Game::Position hex;
        bool isWalk;
        std::function<void()> onArrived;
        std::shared_ptr<Engine::TaskCompletionSource<bool>> done;
    };
    // Entries are appended and not removed, so the index given to EndWalk is the order in which
    // the walks were asked for, starting at 0.
    std::vector<Walk> walks;

    // Ends the walk: arrived (its callback runs first) or given way.
    void EndWalk(std::size_t index, bool arrived)
    {
        Walk& walk = walks.at(index);
        if (arrived && walk.onArrived) walk.onArrived();
        walk.done->TrySetResult(arrived);
    }
    // A touch in a room that nobody listens to, or whose listener left out the door handler, is
    // dropped silently, as a touch on an inactive view would be.
    void TouchDoor(const std::string& room, Game::Direction direction, Engine::Vector3 point)
    {
        if (auto found = touches.find(room); found != touches.end() && found->second->door)
            found->second->door(Game::Rooms::DoorTouchEvent(direction, point));
    }
    void TouchExit(const std::string& room, Game::Position hex)
    {
        if (auto found = touches.find(room); found != touches.end() && found->second->exit) found->second->exit(hex);
    }
    void TouchGiver(const std::string& room, const PQuestGiver& giver)
    {
        if (auto found = giverTouches.find(room); found != giverTouches.end() && *found->second)
            (*found->second)(giver);
    }
    // A room subscribed for both its touches and its quest givers counts as two.
    std::size_t Subscribed() const { return touches.size() + giverTouches.size(); }

    Engine::Task<bool> CreateRoomView(std::shared_ptr<Game::Rooms::Room> room, Engine::Vector3 localPosition) override
    {
        ++viewsMade;
        const std::string kind = room->Kind;
        calls.push_back(fmt::format("CreateRoomView:{0},{1},{2}", kind, localPosition.x, localPosition.z));
        auto done = std::make_shared<Engine::TaskCompletionSource<bool>>();
        // Registered before FinishView is called, because FinishView looks the creation up here.
        making[kind] = done;
        // Without holding, the task is already complete when the caller receives it, so the caller
        // goes on without waiting.
        if (!holdViews) FinishView(kind);
        // FinishView may have erased the map's entry by now; the local pointer keeps the source
        // alive for this call.
        return done->GetTask();
    }
    // Every room reports the same single blocked hex, (0, 0), whatever its kind.
    std::vector<Game::Position> BlockedHexes(const std::string&) override { return {{0, 0}}; }
    void ShowView(const std::string& roomKind) override { calls.push_back("ShowView:" + roomKind); }
    void HideView(const std::string& roomKind) override { calls.push_back("HideView:" + roomKind); }
    void SetViewActive(const std::string& roomKind, bool active) override
    {
        calls.push_back(fmt::format("SetViewActive:{0},{1}", roomKind, active));
    }
    bool IsBaked(const std::string& roomKind) override { return baked.contains(roomKind); }
    // The lookup with brackets would insert a missing room with a count of 0, and IsBaked would
    // then call it baked; the check before it prevents that.
    int LightmapCount(const std::string& roomKind) override { return baked.contains(roomKind) ? baked[roomKind] : 0; }
    void UpdateLightmaps(const std::string& roomKind, int index) override
    {
        calls.push_back(fmt::format("UpdateLightmaps:{0},{1}", roomKind, index));
    }
    void SetSceneLightmaps(const std::vector<std::string>& roomKinds) override
    {
        // Each kind is followed by a semicolon, so rooms a and b give "SetSceneLightmaps:a;b;" and
        // an empty list gives just "SetSceneLightmaps:".
        std::string call = "SetSceneLightmaps:";
        for (const auto& kind : roomKinds) call += kind + ";";
        calls.push_back(call);
    }
    // The character itself is not recorded, and the task is complete at once, so this step cannot
    // be held back by a test.
    Engine::Task<void> ShowCharacter(std::string roomKind, std::shared_ptr<Game::Character>, bool isEnemy,
                                     bool withAnim) override
    {
        calls.push_back(fmt::format("ShowCharacter:{0},{1},{2}", roomKind, isEnemy, withAnim));
        return Engine::Task<void>::CompletedTask();
    }
    // The performer a battle is played with (none: the room has no view to play on).
    std::function<BattlePerformer(const std::string&)> performer;
    // Team members shown but not yet let go (`holdTeam`): the test finishes them with `FinishMember`.
    bool holdTeam = false;
    // One source for each ShowTeamMember call, stored whether or not the team is held, so the
    // index for FinishMember is the order of the calls.
    std::vector<std::shared_ptr<Engine::TaskCompletionSource<>>> members;
    void FinishMember(std::size_t index) { members.at(index)->TrySetResult(); }

    BattlePerformer CreateBattlePerformer(const std::string& roomKind, PBattleType battleType) override
    {
        // The battle type is written as its number, so the expected text depends on the order of
        // the enumeration.
        calls.push_back(fmt::format("CreateBattlePerformer:{0},{1}", roomKind, static_cast<int>(battleType)));
        return performer ? performer(roomKind) : BattlePerformer{};
    }
    void RemoveCharacter(const std::string& roomKind, int, const std::string& effect) override
    {
        calls.push_back(fmt::format("RemoveCharacter:{0},{1}", roomKind, effect));
    }
    Engine::Task<void> ShowTeamMember(std::string roomKind, std::shared_ptr<Game::Pet> pet, std::string effect,
                                      double firstPause, double secondPause, bool fightMode) override;
    void LeaveFightMode(const std::string& roomKind, int) override { calls.push_back("LeaveFightMode:" + roomKind); }
    void PlaceAvatar(Game::Position hex) override { calls.push_back("PlaceAvatar:" + hex.ToString()); }
    void DeactivateUIMode() override { calls.push_back("DeactivateUIMode"); }
    void OpenBattleTeamDialog(bool skillsTab) override
    {
        calls.push_back(fmt::format("OpenBattleTeamDialog:{0}", skillsTab));
    }

    Engine::Vector3 CameraLocalPosition() override { return camera; }
    // The position is only stored, so CameraLocalPosition reads it back; unlike the global offset
    // it leaves no entry in `calls`.
    void SetCameraLocalPosition(Engine::Vector3 value) override { camera = value; }
    void SetCameraGlobalOffset(Engine::Vector3 value) override
    {
        calls.push_back(fmt::format("SetCameraGlobalOffset:{0},{1}", value.x, value.z));
    }
    void SetDirectionLight(bool active) override { calls.push_back(fmt::format("SetDirectionLight:{0}", active)); }
    void HideCurtain() override { calls.push_back("HideCurtain"); }
    void ReleaseTouches() override { calls.push_back("ReleaseTouches"); }
    void SetAvatarBoard(Game::HexBoard*) override { calls.push_back("SetAvatarBoard"); }

    // The parts of the location's whole object (none: the catalogue has none), the parts that cannot become
    // views, and the number of its lightmap sets.
    std::optional<std::vector<std::string>> whole;
    int wholeLightmaps = 0;
    Engine::Task<std::optional<std::vector<std::string>>> LoadWholeLocation(std::string mapKind) override
    {
        calls.push_back("LoadWholeLocation:" + mapKind);
        // An empty `whole` is passed on as an empty optional, which differs from a location that
        // exists but has an empty list of parts.
        return Engine::Task<std::optional<std::vector<std::string>>>::FromResult(whole);
    }
    // Completes at once and ignores `holdViews`; only `broken` influences the result. A broken
    // part returns false and adds no view.
    Engine::Task<bool> CreateWholeRoomView(std::shared_ptr<Game::Rooms::Room> room, std::size_t child) override
    {
        calls.push_back(fmt::format("CreateWholeRoomView:{0},{1}", room->Kind, child));
        if (broken.contains(room->Kind)) return Engine::Task<bool>::FromResult(false);
        views.insert(room->Kind);
        return Engine::Task<bool>::FromResult(true);
    }
    Engine::Task<int> LoadWholeLightmaps(std::string mapKind) override
    {
        calls.push_back("LoadWholeLightmaps:" + mapKind);
        return Engine::Task<int>::FromResult(wholeLightmaps);
    }
    void DropWholeLocation() override
    {
        calls.push_back("DropWholeLocation");
        // The names of the parts serve as room kinds, so the views of those rooms disappear while
        // views of other rooms stay.
        if (whole)
            for (const auto& part : *whole) views.erase(part);
    }

    void BeginVisit() override { calls.push_back("BeginVisit"); }
    void EndVisit() override { calls.push_back("EndVisit"); }
    bool HasView(const std::string& roomKind) override { return views.contains(roomKind); }
    std::optional<Engine::Vector3> DoorPoint(const std::string& roomKind, Game::Direction direction,
                                             bool isLocal) override
    {
        // Both a view and a scripted point are needed; a point alone gives nothing. A point at (5,
        // 0, 0) is returned as it is when local, and as (105, 0, 0) otherwise.
        const auto found = doorPoints.find({roomKind, direction});
        if (!views.contains(roomKind) || found == doorPoints.end()) return std::nullopt;
        // The rooms' parent's space lies 100 units east of the view's.
        return isLocal ? found->second : found->second + Engine::Vector3{100, 0, 0};
    }
    std::optional<Engine::Vector3> PointInRoom(const std::string& roomKind, Engine::Vector3 point) override
    {
        if (!views.contains(roomKind)) return std::nullopt;
        // The same shift of 100 units as in DoorPoint, so points from both methods can be compared
        // with each other.
        return point + Engine::Vector3{100, 0, 0};
    }
    void SetVisibleArrows(const std::string& roomKind, bool visible) override
    {
        calls.push_back(fmt::format("SetVisibleArrows:{0},{1}", roomKind, visible));
    }
    void SetArrowEnabled(const std::string& roomKind, Game::Direction direction, bool enabled) override
    {
        calls.push_back(
            fmt::format("SetArrowEnabled:{0},{1},{2}", roomKind, Game::DirectionOperations::Name(direction), enabled));
    }
    Engine::Task<void> RefreshQuestGivers(std::string roomKind) override
    {
        calls.push_back("RefreshQuestGivers:" + roomKind);
        return Engine::Task<void>::CompletedTask();
    }
    Engine::Subscription SubscribeQuestGivers(const std::string& roomKind,
                                              std::function<void(const PQuestGiver&)> onTouch) override
    {
        // Functions cannot be compared with each other, but shared pointers can, so the pointer
        // also serves as the identity of this subscription.
        auto handler = std::make_shared<std::function<void(const PQuestGiver&)>>(std::move(onTouch));
        giverTouches[roomKind] = handler;
        return Until([this, roomKind, handler] {
            // A newer subscription for the same room replaces the entry. The comparison keeps the
            // older one, if it is disposed while the newer is in place, from removing it.
            if (giverTouches[roomKind] == handler) giverTouches.erase(roomKind);
        });
    }
    Engine::Subscription SubscribeTouches(const std::string& roomKind, RoomTouches roomTouches) override
    {
        // Held the same way as the quest giver handlers: the map and the subscription's dispose
        // action share one object, and its address tells whether the entry is still theirs.
        auto handler = std::make_shared<RoomTouches>(std::move(roomTouches));
        touches[roomKind] = handler;
        return Until([this, roomKind, handler] {
            if (touches[roomKind] == handler) touches.erase(roomKind);
        });
    }
    // The returned task stays pending until the test calls EndWalk. The move is recorded in
    // `walks`, not in `calls`, so its order relative to other commands is not visible there.
    Engine::Task<bool> MoveAvatar(Game::Position hex, std::function<void()> onArrived, bool isWalk) override
    {
        auto done = std::make_shared<Engine::TaskCompletionSource<bool>>();
        walks.push_back({hex, isWalk, std::move(onArrived), done});
        return done->GetTask();
    }
    void TurnAvatar(Game::Position hex) override { calls.push_back("TurnAvatar:" + hex.ToString()); }
    bool HasDisplayedDialogs() override { return dialogs; }
    Engine::Observable<Engine::Unit> OnDialogsRefreshed() override { return dialogsRefreshed.AsObservable(); }
    bool HasRunningCutscene() override { return cutscene; }
    bool IsConversationActive() override { return conversation; }
    Engine::Observable<Engine::Unit> OnMinimapTouch() override
    {
        return hasHud ? minimap.AsObservable() : Engine::Observable<Engine::Unit>{};
    }

private:
    // Wraps the clean-up action, so that disposing the subscription takes the handler out of its
    // map.
    static Engine::Subscription Until(std::function<void()> onDispose)
    {
        return Engine::Disposable::Create(std::move(onDispose));
    }

    std::map<std::string, std::shared_ptr<RoomTouches>> touches;
    std::map<std::string, std::shared_ptr<std::function<void(const PQuestGiver&)>>> giverTouches;
};

// Defined outside the class in a header, so `inline` is needed to let several test sources include
// it without duplicate definitions. The pauses are printed with three decimals, which hides
// rounding noise: a computed 0.1 + 0.2 appears as 0.300. The source goes into `members` even when
// it is completed straight away.
inline Engine::Task<void> ScriptedRoomsDisplay::ShowTeamMember(std::string roomKind, std::shared_ptr<Game::Pet> pet,
                                                               std::string effect, double firstPause,
                                                               double secondPause, bool fightMode)
{
    calls.push_back(fmt::format("ShowTeamMember:{0},{1},{2},{3:.3f},{4:.3f},{5}", roomKind, pet->Kind(), effect,
                                firstPause, secondPause, fightMode));
    auto done = std::make_shared<Engine::TaskCompletionSource<>>();
    members.push_back(done);
    if (!holdTeam) done->TrySetResult();
    return done->GetTask();
}

} // namespace TestSupport

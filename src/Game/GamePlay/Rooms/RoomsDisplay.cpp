/*
 * Answers the whole rooms display interface without touching a scene. Queries return empty, false
 * or zero, commands do nothing, and the task methods hand back tasks built on the spot, so a
 * caller gets through a visit with nothing shown. Some of the calls also pass through one helper
 * that logs a warning, while the rest stay silent. The camera's local position is the only state
 * kept between calls.
 */
#include "Game/GamePlay/Rooms/RoomsDisplay.h"

#include <source_location>
#include <string_view>

#include <fmt/format.h>

#include "Game/Utils/Logger.h"

namespace Game::Rooms {

namespace {

// The logger is created on the first call and the same reference is reused after that.
const Logger& logger()
{
    static const Logger& instance = Logger::Create("RoomsDisplay");
    return instance;
}

// `caller` has to stay a default argument: it is evaluated where `Stop` is called, so the warning
// points at the display method that was reached. Taken inside the body, it would point here each
// time.
void Stop(std::string_view call, std::source_location caller = std::source_location::current())
{
    logger().LogWarning(fmt::format("stop because no room views yet: {0}", call), caller);
}

// The whole-location methods are not overridden, so the interface's defaults apply: no child
// names, false, 0 lightmap sets and an empty drop.
class RoomsDisplayStandInImpl final : public IRoomsDisplay {
public:
    void BeginVisit() override {}
    void EndVisit() override {}

    Engine::Task<bool> CreateRoomView(std::shared_ptr<Room>, Engine::Vector3) override
    {
        Stop("CreateRoomView");
        return Engine::Task<bool>::FromResult(false);
    }
    // Stays false after `CreateRoomView` too, which matches its false result: no view is ever
    // recorded.
    bool HasView(const std::string&) override { return false; }
    std::vector<Position> BlockedHexes(const std::string&) override { return {}; }
    void ShowView(const std::string&) override {}
    void HideView(const std::string&) override {}
    void SetViewActive(const std::string&, bool) override {}
    bool IsBaked(const std::string&) override { return false; }
    int LightmapCount(const std::string&) override { return 0; }
    void UpdateLightmaps(const std::string&, int) override {}
    void SetSceneLightmaps(const std::vector<std::string>&) override {}
    Engine::Task<void> ShowCharacter(std::string, std::shared_ptr<Character>, bool, bool) override
    {
        return Engine::Task<void>::CompletedTask();
    }
    std::optional<Engine::Vector3> DoorPoint(const std::string&, Direction, bool) override { return std::nullopt; }
    std::optional<Engine::Vector3> PointInRoom(const std::string&, Engine::Vector3) override { return std::nullopt; }
    void SetVisibleArrows(const std::string& roomKind, bool visible) override
    {
        // With "cave" and true the log reads "stop because no room views yet:
        // SetVisibleArrows(cave, true)".
        Stop(fmt::format("SetVisibleArrows({0}, {1})", roomKind, visible));
    }
    void SetArrowEnabled(const std::string&, Direction, bool) override {}
    BattlePerformer CreateBattlePerformer(const std::string& roomKind, PBattleType) override
    {
        Stop(fmt::format("CreateBattlePerformer({0})", roomKind));
        // Both pointers in the result are null, so check `performer` and `logs` before using them.
        return {};
    }
    void RemoveCharacter(const std::string&, int, const std::string&) override {}
    Engine::Task<void> ShowTeamMember(std::string, std::shared_ptr<Pet>, std::string, double, double, bool) override
    {
        return Engine::Task<void>::CompletedTask();
    }
    void LeaveFightMode(const std::string&, int) override {}
    void PlaceAvatar(Position) override {}
    void DeactivateUIMode() override {}
    void OpenBattleTeamDialog(bool skillsTab) override { Stop(fmt::format("OpenBattleTeamDialog({0})", skillsTab)); }
    Engine::Task<void> RefreshQuestGivers(std::string roomKind) override
    {
        Stop(fmt::format("RefreshQuestGivers({0})", roomKind));
        return Engine::Task<void>::CompletedTask();
    }
    // The handler is dropped and never called.
    Engine::Subscription SubscribeQuestGivers(const std::string&, std::function<void(const PQuestGiver&)>) override
    {
        return {};
    }
    Engine::Subscription SubscribeTouches(const std::string&, RoomTouches) override { return {}; }

    Engine::Vector3 CameraLocalPosition() override { return camera; }
    void SetCameraLocalPosition(Engine::Vector3 value) override { camera = value; }
    void SetCameraGlobalOffset(Engine::Vector3) override {}
    void SetDirectionLight(bool) override {}
    void HideCurtain() override {}
    void ReleaseTouches() override {}

    void SetAvatarBoard(HexBoard*) override {}
    // `onArrived` is not run, in keeping with the false result.
    Engine::Task<bool> MoveAvatar(Position hex, std::function<void()>, bool) override
    {
        Stop(fmt::format("MoveAsync({0})", hex.ToString()));
        return Engine::Task<bool>::FromResult(false);
    }
    void TurnAvatar(Position) override {}

    bool HasDisplayedDialogs() override { return false; }
    Engine::Observable<Engine::Unit> OnDialogsRefreshed() override { return {}; }
    bool HasRunningCutscene() override { return false; }
    bool IsConversationActive() override { return false; }
    Engine::Observable<Engine::Unit> OnMinimapTouch() override { return {}; }

private:
    // Written and read back only through the local position pair; the global offset does not
    // affect it.
    Engine::Vector3 camera;
};

} // namespace

std::shared_ptr<IRoomsDisplay> RoomsDisplayStandIn()
{
    // Each call makes a separate object, so two callers do not share a camera position.
    return std::make_shared<RoomsDisplayStandInImpl>();
}

} // namespace Game::Rooms

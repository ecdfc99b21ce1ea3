#include "Game/GamePlay/Rooms/RoomsDisplay.h"

#include <source_location>
#include <string_view>

#include <fmt/format.h>

#include "Game/Utils/Logger.h"

namespace Game::Rooms {

namespace {

const Logger& logger()
{
    static const Logger& instance = Logger::Create("RoomsDisplay");
    return instance;
}

void Stop(std::string_view call, std::source_location caller = std::source_location::current())
{
    logger().LogWarning(fmt::format("stop because no room views yet: {0}", call), caller);
}

class RoomsDisplayStandInImpl final : public IRoomsDisplay {
public:
    void BeginVisit() override {}
    void EndVisit() override {}

    bool HasView(const std::string&) override { return false; }
    std::optional<Engine::Vector3> DoorPoint(const std::string&, Direction, bool) override { return std::nullopt; }
    std::optional<Engine::Vector3> PointInRoom(const std::string&, Engine::Vector3) override { return std::nullopt; }
    void SetVisibleArrows(const std::string& roomKind, bool visible) override
    {
        Stop(fmt::format("SetVisibleArrows({0}, {1})", roomKind, visible));
    }
    void SetArrowEnabled(const std::string&, Direction, bool) override {}
    Engine::Task<void> RefreshQuestGivers(std::string roomKind) override
    {
        Stop(fmt::format("RefreshQuestGivers({0})", roomKind));
        return Engine::Task<void>::CompletedTask();
    }
    Engine::Subscription SubscribeQuestGivers(const std::string&, std::function<void(const PQuestGiver&)>) override
    {
        return {};
    }
    Engine::Subscription SubscribeTouches(const std::string&, RoomTouches) override { return {}; }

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
};

} // namespace

std::shared_ptr<IRoomsDisplay> RoomsDisplayStandIn()
{
    return std::make_shared<RoomsDisplayStandInImpl>();
}

} // namespace Game::Rooms

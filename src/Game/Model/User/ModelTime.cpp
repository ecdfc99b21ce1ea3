#include "Game/Model/User/ModelTime.h"

#include <chrono>
#include <cstdint>
#include <string>

#include "Engine/Debug/Debug.h"
#include "Game/Extensions/OtherExtension.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Subsystems/Tickable/TickableManagerTimers.h"
#include "Game/Utils/NumberText.h"

namespace Game {

ModelTime::ModelTime() = default;

ModelTime::~ModelTime()
{
    Dispose();
}

DateTime ModelTime::NowDateTime() const
{
    return CreateDateTime(now.Value());
}

DateTime ModelTime::CreateDateTime(double seconds)
{
    return UnixTimeUtils::ToDateTime(seconds);
}

double ModelTime::CalcNowUnixTime()
{
    if (deviceClock) return deviceClock();
    return UnixTimeUtils::FromDateTime(DateTime::Now());
}

ModelTime::DeviceClock ModelTime::SetDeviceClock(DeviceClock clock)
{
    return std::exchange(deviceClock, std::move(clock));
}

TickableManager::Group& ModelTime::TickableGroup() const
{
    if (customGroup) return *customGroup;
    return TickableManagerSingleton::Component().GetOrCreateGroup(GlobalTickableGroupIds::ModelTime);
}

void ModelTime::Init(double newServerTime)
{
    Dispose();
    serverTime = newServerTime;
    initTime = CalcNowUnixTime();

    // The first run comes with the group's next tick, then one every second of the group's clock.
    // A subscriber of `Now` may restart the clock from inside the first run: only the run of the latest
    // `Init` goes on to start the periodic timer.
    const std::uint64_t run = ++initCount;
    auto& group = TickableGroup();
    firstTick = group.Schedule(Engine::TimeSpan::zero(), [this, run] {
        Step();
        if (run == initCount && serverTime)
            periodic = TickableGroup().SchedulePeriodic(std::chrono::seconds(1), [this] { Step(); });
    });
    Step();

    Engine::Debug::Log("ModelTime -> Init ok, serverTime=" + NumberText::Format(newServerTime) +
                       ", Now=" + NumberText::Format(now.Value()));
    initialized.OnNext(Engine::Unit{});
}

void ModelTime::Dispose()
{
    if (firstTick) std::exchange(firstTick, nullptr)->Dispose();
    if (periodic) std::exchange(periodic, nullptr)->Dispose();
    serverTime.reset();
    initTime.reset();
}

void ModelTime::Step()
{
    if (!serverTime || !initTime) return;
    now.SetValue(OtherExtension::TruncateMilliseconds(CalcNowUnixTime() - *initTime + *serverTime));
}

void ModelTime::ClearSingleton()
{
    Dispose();
    ObjectSingleton::ClearSingleton();
}

} // namespace Game

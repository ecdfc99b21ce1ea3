#include "Game/Global/MobileStatistic.h"

#include <utility>

#include "Engine/Platform/PlatformServices.h"
#include "Engine/Runtime/Runtime.h"
#include "Game/Global/GameConfig.h"

namespace Game {

MobileStatistic::Reporter& MobileStatistic::CurrentReporter()
{
    static Reporter reporter;
    return reporter;
}

MobileStatistic::Reporter MobileStatistic::SetReporter(Reporter reporter)
{
    return std::exchange(CurrentReporter(), std::move(reporter));
}

void MobileStatistic::SendNewLevel(int level)
{
    const Reporter& reporter = CurrentReporter();
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    // The service is asked first: without one, no configuration is read.
    if ((!reporter && !runtime) || !GameConfig::IsProductionBuild()) return;
    const std::string name = "Level" + std::to_string(level);
    if (reporter) {
        reporter(name);
    } else {
        runtime->Platform().analytics.LogEvent(name);
    }
}

} // namespace Game

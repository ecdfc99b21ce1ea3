#include "Game/Global/MobileStatistic.h"

#include <utility>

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
    // The service is asked first: without one, no configuration is read.
    if (!reporter || !GameConfig::IsProductionBuild()) return;
    reporter("Level" + std::to_string(level));
}

} // namespace Game

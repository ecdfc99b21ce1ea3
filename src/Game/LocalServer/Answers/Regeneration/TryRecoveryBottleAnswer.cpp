/*
 * Answers a request to refill one bottle by working out its new value and wrapping it in the
 * bottle-changed event. The level and the clock are read first, then the recovery end time decides
 * whether the refill is due. A request that is neither due nor forced still gets the event,
 * carrying the value the bottle already had, and only a warning in the log tells the two apart.
 */
#include "Game/Net/Requests/Regeneration/TryRecoveryBottleRequest.h"

#include <fmt/format.h>

#include "Game/Extensions/MathUtils.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Net/Events/Shop/BottleChangedProtoEvent.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/Utils/Logger.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Answers/Regeneration/RegenerationAnswers.h"
#include "Game/LocalServer/Events/ShopRelatedEvents.h"

namespace Game {

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const TryRecoveryBottleRequest& request)
{
    static const Logger& logger = Logger::Create("TryRecoveryBottleRequest");
    const auto type = request.ProtoData().type();
    // The override is tested for presence, not for its value, so a given level of 0 would still
    // win over the context's.
    const int level = request._LocalData() && request._LocalData()->OverrideLevel ? *request._LocalData()->OverrideLevel
                                                                                  : context.Level();
    const double now = context.Now();
    const auto recoveryEndTime = context.BottleRecoveryEndTime(type);
    // A bottle without an end time gets -1, which counts as not due. With an end time of 1000, a
    // clock of 1010 gives 10 and passes, while 990 gives -10 and does not.
    const double deltaTime = recoveryEndTime ? now - *recoveryEndTime : -1.0;
    const bool timeOk = MathUtils::IsGreaterOrEqual(static_cast<float>(deltaTime), 0.0f);

    // The value as this answer leaves it, against the capacity at the level that applies.
    const auto progress = context.User().CalcBottleProgress(type, level, context.BottleValue(type));
    int newValue = context.BottleValue(type);
    if (request.ProtoData().force() || timeOk) {
        const int cur = progress.Cur();
        const int max = progress.Max();
        // The refill never lowers a value: 3 of 10 becomes 10, but 12 of 10 stays 12.
        if (cur < max) {
            newValue = max;
            logger.Log(fmt::format("bottle new value, case 1 (cur value is small -> set to max), newValue={0}, "
                                   "progress={1}/{2}",
                                   newValue, cur, max));
        } else {
            newValue = cur;
            logger.Log(fmt::format("bottle new value, case 2 (cur value is big -> set to cur), newValue={0}, "
                                   "progress={1}/{2}",
                                   newValue, cur, max));
        }
    } else {
        logger.LogWarning(
            fmt::format("{0}={1}, {2}={3}, {4}={5}", "timeOk", "False", "Force", "False", "deltaTime", deltaTime));
    }
    return PResponseUtils::Create(
        RelatedEvents<BottleChangedProtoEvent>::Local_CreateWithRelatedEvents(context, type, newValue, now));
}

} // namespace Game

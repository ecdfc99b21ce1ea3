// The local server's builder of the alert deletion.
#include "Game/LocalServer/Events/AlertRelatedEvents.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Game/Model/User/User.h"
#include "Game/Net/Events/Alerts/UserAlertDeletedProtoEvent.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"

namespace Game {

// Deleting an alert yields exactly one event, the deletion itself, whatever kind of alert it is.
// The player's alert is looked up only to refuse an unknown id and to log an arena reward that is
// not granted; neither step adds an event. The finished list is written to the debug log before it
// is returned.
std::vector<PProtoEventArgs>
RelatedEvents<UserAlertDeletedProtoEvent>::Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                         std::int32_t alertId)
{
    static const Logger& logger = Logger::Create("UserAlertDeletedProtoEvent");
    std::vector<PProtoEventArgs> events;
    events.push_back(UserAlertDeletedProtoEvent::Local_CreateProtoEvent(alertId));

    const PUserAlert* alert = context.User().GetAlertOrDefault(alertId);
    // The throw also drops the event built above, so an unknown id leaves the caller with no list
    // at all.
    if (!alert) throw KeyNotFoundException(fmt::format("Not found alert, id={0}", alertId));
    if (alert->has_arenaalert()) {
        // The rewards of these alerts are not granted locally; the alert still goes.
        const auto dataCase = alert->arenaalert().Data_case();
        // Other arena cases, like alerts without an arena part, go through without an error line.
        if (dataCase == PArenaAlert::kDailyReward || dataCase == PArenaAlert::kCompetitionFinished)
            logger.LogError(fmt::format("not implemented arenaAlert.DataCase={0}",
                                        dataCase == PArenaAlert::kDailyReward ? "DailyReward" : "CompetitionFinished"));
    }

    std::string texts;
    for (const auto& event : events) {
        // The break goes before each text but the first, so a single event is logged without a
        // blank line.
        if (!texts.empty()) texts += "\n";
        texts += event.ToString();
    }
    Engine::Debug::Log(fmt::format("UserAlertDeletedProtoEvent: Local_CreateWithRelatedEvents end, alertId={0}, "
                                   "protoEvents=\n{1}",
                                   alertId, texts));
    return events;
}

} // namespace Game
